#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Decoding gives nothing for a text that is not in the encoding.
namespace foundation {

QString ToHexString(const QByteArray& bytes);
// These two go through UTF-16, little-endian. An odd last digit is ignored.
QString ToHexString(const QString& text);
std::optional<QString> FromHexString(const QString& hex);

// These two go through UTF-8.
QString ToBase64String(const QString& text);
std::optional<QString> FromBase64String(const QString& base64);

}  // namespace foundation
