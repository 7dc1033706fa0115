#pragma once

#include <QByteArray>
#include <optional>

// Bytes in, bytes out. Whatever cannot be done (a key of the wrong length, damaged input) gives nothing.
namespace engine::crypto {

// The 32 bytes of the digest.
QByteArray Sha256(const QByteArray& bytes);

// CBC with PKCS#7 padding. The key has 16, 24 or 32 bytes, and the IV 16.
std::optional<QByteArray> AesEncrypt(const QByteArray& plain, const QByteArray& key, const QByteArray& iv);
std::optional<QByteArray> AesDecrypt(const QByteArray& cipher, const QByteArray& key, const QByteArray& iv);

// Standard Base64, which may be broken by white space.
std::optional<QByteArray> DecodeBase64(const QByteArray& text);

}  // namespace engine::crypto
