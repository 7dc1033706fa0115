/*
 * Wraps OpenSSL and Qt for the server's hashing, random digits, Base64, AES and RSA. Byte strings
 * travel as `std::string`, and small helpers cast or borrow them for the C interfaces and free
 * OpenSSL objects on every way out. Failed decoding or decryption gives an empty optional, while a
 * missing key or missing randomness throws. The RSA key is read or made on a background thread,
 * and both of its users wait on the same shared future.
 */
#include "server/core/crypto.h"

#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/sha.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryFile>
#include <stdexcept>

namespace server {
namespace {

using KeyPointer = std::shared_ptr<EVP_PKEY>;

constexpr unsigned RSA_BITS = 2048;
constexpr std::size_t AES_KEY_BYTES = 32;
constexpr std::size_t AES_BLOCK_BYTES = 16;

// Ties an OpenSSL object to its free function, so early returns and exceptions release it. A null
// object is simply not freed.
template <class Object, class Free>
auto Own(Object* object, Free free) {
  return std::unique_ptr<Object, Free>(object, free);
}

const unsigned char* Input(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Output(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
// Makes no copy: the result points into `text` and must not outlive it.
QByteArray Borrow(std::string_view text) { return QByteArray::fromRawData(text.data(), std::ssize(text)); }
std::string Hex(std::string_view bytes) { return Borrow(bytes).toHex().toStdString(); }

std::optional<std::string> Decode(std::string_view text, QByteArray::Base64Option alphabet) {
  // Without the abort option Qt would skip invalid characters and decode the rest; with it, one
  // bad character makes the whole text fail.
  const auto result = QByteArray::fromBase64Encoding(Borrow(text), alphabet | QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return result.decoded.toStdString();
}

KeyPointer ReadKey(const QString& path) {
  const auto file = Own(BIO_new_file(QFile::encodeName(path).constData(), "r"), BIO_free);
  // Given a password buffer, OpenSSL does not stop to ask for one on the terminal when the file is
  // encrypted. A file that cannot be opened or parsed gives a null key.
  char no_password[] = "";
  return {file ? PEM_read_bio_PrivateKey(file.get(), nullptr, nullptr, no_password) : nullptr, EVP_PKEY_free};
}

// Never replaces a file: of two servers that share one, the first to finish decides the key of both.
void WriteKey(const QString& path, const EVP_PKEY* key) {
  const auto memory = Own(BIO_new(BIO_s_mem()), BIO_free);
  if (!PEM_write_bio_PrivateKey(memory.get(), key, nullptr, nullptr, 0, nullptr, nullptr)) return;
  char* pem = nullptr;
  const long length = BIO_get_mem_data(memory.get(), &pem);
  // Readable by its owner only, and marked as the app's own drafts are, so that a start may clear one a kill left.
  QTemporaryFile draft(path + ".zinto-draft-XXXXXX");
  if (draft.open() && draft.write(pem, length) == length && draft.flush() && draft.rename(path)) {
    // After the rename the temporary file object stands for the key file itself, and its
    // destructor would delete that file.
    draft.setAutoRemove(false);
  }
}

KeyPointer ReadOrMakeKey(const QString& path) {
  if (QFile::exists(path)) {
    if (KeyPointer kept = ReadKey(path)) return kept;
    QFile::remove(path);  // Nothing is lost with a damaged key: each sign-in is told the current one.
  }
  const KeyPointer made(EVP_RSA_gen(RSA_BITS), EVP_PKEY_free);
  if (!made) throw std::runtime_error("no RSA key could be made");
  WriteKey(path, made.get());
  // Reads the file back instead of returning `made`, because another server may have put its key
  // there first and both must use the same one. If nothing could be written or read, the new key
  // serves from memory for this run.
  const KeyPointer kept = ReadKey(path);
  return kept ? kept : made;
}

// Gives a number of the public key as big-endian bytes without leading zeros, in Base64. The
// exponent 65537 is the bytes 01 00 01 and becomes AQAB.
std::string PublicNumber(const EVP_PKEY* key, const char* name) {
  BIGNUM* number = nullptr;
  if (!EVP_PKEY_get_bn_param(key, name, &number)) throw std::runtime_error("the server's key is no RSA key");
  const auto owner = Own(number, BN_free);
  std::string bytes(static_cast<std::size_t>(BN_num_bytes(number)), '\0');
  BN_bn2bin(number, Output(bytes));
  return EncodeBase64(bytes);
}

}  // namespace

// The result is 64 lowercase digits, two for each of the 32 bytes.
std::string Sha256Hex(std::string_view bytes) {
  std::string digest(SHA256_DIGEST_LENGTH, '\0');
  SHA256(Input(bytes), bytes.size(), Output(digest));
  return Hex(digest);
}

std::string SecureHex(std::size_t digits) {
  // Rounds up to whole bytes and cuts the surplus: 5 digits take 3 bytes, which spell 6 digits,
  // and the last is dropped.
  std::string bytes((digits + 1) / 2, '\0');
  if (RAND_bytes(Output(bytes), static_cast<int>(bytes.size())) != 1) throw std::runtime_error("no secure randomness");
  return Hex(bytes).substr(0, digits);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes must agree first, since `CRYPTO_memcmp` reads the same number of bytes from both.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string EncodeBase64(std::string_view bytes) { return Borrow(bytes).toBase64().toStdString(); }
std::optional<std::string> DecodeBase64(std::string_view text) { return Decode(text, QByteArray::Base64Encoding); }
std::optional<std::string> DecodeBase64Url(std::string_view text) {
  return Decode(text, QByteArray::Base64UrlEncoding);
}

std::optional<std::string> AesDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  if (key.size() != AES_KEY_BYTES || iv.size() != AES_BLOCK_BYTES) return std::nullopt;
  const auto context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // OpenSSL asks for room for one extra block while decrypting. The padding is known only at the
  // end: for 32 cipher bytes that hold 20 of text, the update writes 16, the final call writes 4,
  // and the string is cut to 20.
  std::string plain(cipher.size() + AES_BLOCK_BYTES, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Input(key), Input(iv)) ||
      !EVP_DecryptUpdate(context.get(), Output(plain), &body, Input(cipher), static_cast<int>(cipher.size())) ||
      !EVP_DecryptFinal_ex(context.get(), Output(plain) + body, &tail)) {
    // OpenSSL keeps errors in a queue per thread; one left here could be mistaken for the failure
    // of a later call.
    ERR_clear_error();
    return std::nullopt;
  }
  plain.resize(static_cast<std::size_t>(body + tail));
  return plain;
}

// Returns at once. If the key can be neither read nor made, the exception is kept in the future
// and thrown at each use.
RsaKey::RsaKey(const std::filesystem::path& file)
    : key_(std::async(std::launch::async, ReadOrMakeKey, QString::fromStdString(file.string()))) {}

std::string RsaKey::PublicXml() const {
  const EVP_PKEY* key = key_.get().get();
  return fmt::format("<RSAKeyValue><Modulus>{}</Modulus><Exponent>{}</Exponent></RSAKeyValue>",
                     PublicNumber(key, OSSL_PKEY_PARAM_RSA_N), PublicNumber(key, OSSL_PKEY_PARAM_RSA_E));
}

std::optional<std::string> RsaKey::Decrypt(std::string_view cipher) const {
  EVP_PKEY* key = key_.get().get();
  const auto context = Own(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
  // The length goes in as the room available, the full key size, and comes out as the size of the
  // plain text, to which the string is then cut.
  auto length = static_cast<std::size_t>(EVP_PKEY_get_size(key));
  std::string plain(length, '\0');
  if (EVP_PKEY_decrypt_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
      EVP_PKEY_decrypt(context.get(), Output(plain), &length, Input(cipher), cipher.size()) <= 0) {
    ERR_clear_error();
    return std::nullopt;
  }
  plain.resize(length);
  return plain;
}

}  // namespace server
