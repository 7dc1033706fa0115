/*
 * Does the untemplated half of the token files: it encrypts and writes, decrypts, and deletes. Key
 * and IV come from the settings at each call, and a file can be read back only with the pair that
 * wrote it.
 */
#include "backend/kit/token_manager.h"

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/crypto/crypto.h"

namespace backend {
namespace {

QByteArray DecodedSetting(const char* path) {
  return QByteArray::fromBase64(engine::Setting<QString>(path).toLatin1());
}

QByteArray Key() { return DecodedSetting("/secrets/tokenFiles/keyBase64"); }
QByteArray Iv() { return DecodedSetting("/secrets/tokenFiles/ivBase64"); }

}  // namespace

void TokenManager::Save(const QByteArray& plainText, const QString& fileName) {
  // Nothing is written unless the encryption succeeds, so a failure leaves an earlier file as it
  // is.
  if (const auto cipherText = engine::crypto::AesEncrypt(plainText, Key(), Iv())) {
    engine::storage::WriteAsync(fileName, *cipherText);
  } else {
    engine::log::Error(fileName + " is not written: the settings hold no usable key for it.");
  }
}

QByteArray TokenManager::Decrypt(const QByteArray& cipherText) {
  // A failure becomes an empty array, which ReadAndDecryptFromFile hands to the JSON parser like
  // any other text.
  return engine::crypto::AesDecrypt(cipherText, Key(), Iv()).value_or(QByteArray());
}

void TokenManager::DeleteCachedToken(const QString& fileName) { engine::storage::Delete(fileName); }

}  // namespace backend
