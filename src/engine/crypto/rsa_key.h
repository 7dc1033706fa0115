#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

namespace engine::crypto {

// An RSA key that pads by PKCS#1 v1.5. Copies share it.
class RsaKey {
 public:
  // From an RSAKeyValue element: Modulus and Exponent, and for a private key also D. Nothing when it cannot be read.
  static std::optional<RsaKey> FromXml(const QString& xml);

  std::optional<QByteArray> Encrypt(const QByteArray& plain) const;
  // Nothing with a public key.
  std::optional<QByteArray> Decrypt(const QByteArray& cipher) const;

 private:
  struct Key;

  explicit RsaKey(std::shared_ptr<const Key> key) : key_(std::move(key)) {}

  std::shared_ptr<const Key> key_;
};

}  // namespace engine::crypto
