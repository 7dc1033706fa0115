#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace backend {

// The backend's ways with texts: keys, IVs and plain texts all count as their UTF-8 bytes.

class HashHelper {
 public:
  // SHA-256, in lower-case hexadecimal.
  static QString CreateHash(const QString& input);
};

class AesEncryptionHelper {
 public:
  // Both give nothing for a key or IV of the wrong length, or for damaged input.
  static std::optional<QByteArray> AesEncrypt(const QString& plainText, const QString& key, const QString& iv);
  static std::optional<QString> AesDecrypt(const QByteArray& cipherText, const QString& key, const QString& iv);
};

// Keys are RSAKeyValue elements, and cipher texts are in Base64.
class RsaEncryptionHelper {
 public:
  // The first public key that could be read serves the whole run; the ones given later are not looked at.
  static std::optional<QString> RsaEncrypt(const QString& data, const QString& publicKey);
  static bool CreateInstance(const QString& publicKey);
  // Empty on failure.
  static QString RsaDecrypt(const QString& data, const QString& privateKey);
};

}  // namespace backend
