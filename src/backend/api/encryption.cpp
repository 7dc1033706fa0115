/*
 * Turns the QString interface of the helpers into the byte arrays that the crypto functions work
 * on, and their results back into texts. Hashing and AES keep no state. RSA encryption keeps one
 * public key per run, which CreateInstance sets and RsaEncrypt reads, while RSA decryption reads
 * its key anew on each call.
 */
#include "backend/api/encryption.h"

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/crypto/crypto.h"
#include "engine/crypto/rsa_key.h"

namespace backend {

namespace {

namespace crypto = engine::crypto;

struct State {
  std::optional<crypto::RsaKey> key;
};

std::optional<crypto::RsaKey>& HeldKey() { return engine::PerRun<State>().key; }

}  // namespace

QString HashHelper::CreateHash(const QString& input) {
  // The result has 64 characters for any input, an empty one included.
  return QString::fromLatin1(crypto::Sha256(input.toUtf8()).toHex());
}

std::optional<QByteArray> AesEncryptionHelper::AesEncrypt(const QString& plainText, const QString& key,
                                                          const QString& iv) {
  // Gives the raw cipher bytes, not Base64 as RsaEncrypt does.
  return crypto::AesEncrypt(plainText.toUtf8(), key.toUtf8(), iv.toUtf8());
}

std::optional<QString> AesEncryptionHelper::AesDecrypt(const QByteArray& cipherText, const QString& key,
                                                       const QString& iv) {
  const auto plain = crypto::AesDecrypt(cipherText, key.toUtf8(), iv.toUtf8());
  return plain ? std::optional(QString::fromUtf8(*plain)) : std::nullopt;
}

std::optional<QString> RsaEncryptionHelper::RsaEncrypt(const QString& data, const QString& publicKey) {
  // The key is parsed only while none is held, so after a failed attempt the next call tries again
  // with the key it was given.
  if (!HeldKey() && !CreateInstance(publicKey)) return std::nullopt;
  if (const auto cipher = HeldKey()->Encrypt(data.toUtf8())) return QString::fromLatin1(cipher->toBase64());
  engine::log::Error("The RSA encryption failed.");
  return std::nullopt;
}

bool RsaEncryptionHelper::CreateInstance(const QString& publicKey) {
  // Replaces the held key in any case: an unreadable text leaves none behind.
  HeldKey() = crypto::RsaKey::FromXml(publicKey);
  if (!HeldKey()) engine::log::Error("The RSA public key cannot be read.");
  return HeldKey().has_value();
}

QString RsaEncryptionHelper::RsaDecrypt(const QString& data, const QString& privateKey) {
  const auto key = crypto::RsaKey::FromXml(privateKey);
  const auto cipher = crypto::DecodeBase64(data.toLatin1());
  // An unreadable key, bad Base64 and a failed decryption all end in the same empty text.
  return key && cipher ? QString::fromUtf8(key->Decrypt(*cipher).value_or(QByteArray())) : QString();
}

}  // namespace backend
