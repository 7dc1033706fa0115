/*
 * Wraps AES in CBC mode, SHA-256 and strict Base64 as functions on byte arrays. Both AES
 * directions run through RunAes, which picks the cipher by key length and turns a failed step into
 * an empty optional.
 */
#include "engine/crypto/crypto.h"

#include <openssl/evp.h>

#include <QCryptographicHash>

#include "engine/crypto/handles.h"

namespace engine::crypto {
namespace {

constexpr int AES_BLOCK_BYTES = 16;

// The values are those that EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const EVP_CIPHER* AesFor(const QByteArray& key) {
  if (key.size() == 16) return EVP_aes_128_cbc();
  if (key.size() == 24) return EVP_aes_192_cbc();
  if (key.size() == 32) return EVP_aes_256_cbc();
  return nullptr;
}

std::optional<QByteArray> RunAes(Direction direction, const QByteArray& input, const QByteArray& key,
                                 const QByteArray& iv) {
  const EVP_CIPHER* cipher = AesFor(key);
  const Handle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
  // OpenSSL gets the IV as a bare pointer and reads a whole block from it, so the length has to be
  // checked here.
  if (!cipher || !context || iv.size() != AES_BLOCK_BYTES) return std::nullopt;

  // Padding adds 1 to 16 bytes: 16 bytes of plain text become 32, which just fits.
  QByteArray output(input.size() + AES_BLOCK_BYTES, '\0');
  int body = 0;
  int tail = 0;
  // The final step writes behind the body, and when decrypting it also fails on bad padding.
  const bool isDone =
      EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv), static_cast<int>(direction)) == 1 &&
      EVP_CipherUpdate(context.get(), Bytes(output), &body, Bytes(input), static_cast<int>(input.size())) == 1 &&
      EVP_CipherFinal_ex(context.get(), Bytes(output) + body, &tail) == 1;
  return isDone ? std::optional(output.left(body + tail)) : std::nullopt;
}

}  // namespace

QByteArray Sha256(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256); }

std::optional<QByteArray> AesEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv) {
  return RunAes(Direction::Encrypt, plain, key, iv);
}

std::optional<QByteArray> AesDecrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv) {
  return RunAes(Direction::Decrypt, cipher, key, iv);
}

std::optional<QByteArray> DecodeBase64(const QByteArray& text) {
  // Simplifying turns every run of white space, line breaks included, into one space, which the
  // replacement then removes.
  const auto result =
      QByteArray::fromBase64Encoding(text.simplified().replace(' ', ""), QByteArray::AbortOnBase64DecodingErrors);
  return result ? std::optional(result.decoded) : std::nullopt;
}

}  // namespace engine::crypto
