/*
 * Reads an RSA key from XML and runs PKCS#1 v1.5 encryption and decryption with it through
 * OpenSSL. FromXml collects the Base64 numbers by element name, MakeKey builds an OpenSSL key from
 * them, and the result is held in a shared, constant Key. Encrypt and Decrypt both go through
 * RunRsa and differ in the pair of OpenSSL functions they hand it.
 */
#include "engine/crypto/rsa_key.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <QXmlStreamReader>
#include <map>

#include "engine/crypto/crypto.h"
#include "engine/crypto/handles.h"

namespace engine::crypto {
namespace {

using KeyHandle = Handle<EVP_PKEY, EVP_PKEY_free>;
using Context = Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using Number = Handle<BIGNUM, BN_clear_free>;
using Numbers = std::map<QString, Number>;

// By the names of their elements; none at all when the text is damaged.
Numbers ReadNumbers(const QString& xml) {
  QXmlStreamReader reader(xml);
  if (!reader.readNextStartElement() || reader.name() != u"RSAKeyValue") return {};

  Numbers numbers;
  // Reading an element's text also moves past its end tag, so each turn finds the next sibling. An
  // element that is not valid Base64, or is empty, rejects the whole key, even if its name is not
  // one that FromXml uses.
  while (reader.readNextStartElement()) {
    const QString name = reader.name().toString();
    const auto bytes = DecodeBase64(reader.readElementText().toLatin1());
    if (!bytes || bytes->isEmpty()) return {};
    // The bytes are read as a big-endian number. If a name occurs twice, the later number replaces
    // and frees the earlier one.
    numbers[name].reset(BN_bin2bn(Bytes(*bytes), static_cast<int>(bytes->size()), nullptr));
  }
  // The loop ends in the same way at the closing tag and at malformed XML; only the error flag
  // tells them apart.
  if (reader.hasError()) numbers.clear();
  return numbers;
}

// The numbers are borrowed: the builder refers to them until the parameters are made, so the
// caller must keep them alive through this call. Gives null when the modulus or exponent is
// missing or OpenSSL refuses.
KeyHandle MakeKey(const BIGNUM* modulus, const BIGNUM* exponent, const BIGNUM* secret) {
  const Handle<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  const auto add = [&builder](const char* name, const BIGNUM* number) {
    return builder && number && OSSL_PARAM_BLD_push_BN(builder.get(), name, number) == 1;
  };
  if (!add(OSSL_PKEY_PARAM_RSA_N, modulus) || !add(OSSL_PKEY_PARAM_RSA_E, exponent)) return nullptr;
  // Without D the lambda gives false, and the key is built from the public numbers alone.
  const int kind = add(OSSL_PKEY_PARAM_RSA_D, secret) ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY;

  const Handle<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
  const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  if (parameters && context && EVP_PKEY_fromdata_init(context.get()) == 1) {
    EVP_PKEY_fromdata(context.get(), &key, kind, parameters.get());
  }
  return KeyHandle(key);
}

// The begin function must match the transform, and has to run before the padding is set, since it
// decides the operation that the context is for.
std::optional<QByteArray> RunRsa(EVP_PKEY* key, auto begin, auto transform, const QByteArray& input) {
  const Context context(EVP_PKEY_CTX_new(key, nullptr));
  QByteArray output(EVP_PKEY_get_size(key), '\0');
  // Goes in as the room in the buffer and comes back as the bytes written. With a 2048-bit key the
  // room is 256 bytes, and a decrypted text is shorter, hence the cut at the end.
  auto length = static_cast<std::size_t>(output.size());
  const bool isDone =
      context && begin(context.get()) == 1 && EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) == 1 &&
      transform(context.get(), Bytes(output), &length, Bytes(input), static_cast<std::size_t>(input.size())) == 1;
  return isDone ? std::optional(output.left(static_cast<qsizetype>(length))) : std::nullopt;
}

}  // namespace

struct RsaKey::Key {
  KeyHandle handle;
  bool isPrivate;
};

std::optional<RsaKey> RsaKey::FromXml(const QString& xml) {
  Numbers numbers = ReadNumbers(xml);
  // Looking up an absent name adds an empty handle, so a missing element reads as null here and on
  // the next line.
  const BIGNUM* secret = numbers["D"].get();
  KeyHandle handle = MakeKey(numbers["Modulus"].get(), numbers["Exponent"].get(), secret);
  if (!handle) return std::nullopt;
  return RsaKey(std::make_shared<const Key>(Key{std::move(handle), secret != nullptr}));
}

std::optional<QByteArray> RsaKey::Encrypt(const QByteArray& plain) const {
  return RunRsa(key_->handle.get(), EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain);
}

std::optional<QByteArray> RsaKey::Decrypt(const QByteArray& cipher) const {
  if (!key_->isPrivate) return std::nullopt;
  return RunRsa(key_->handle.get(), EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, cipher);
}

}  // namespace engine::crypto
