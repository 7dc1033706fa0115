/*
 * Writes text as hexadecimal or Base64 digits and reads it back, with each decoder sending what it
 * refuses through one helper that logs it and yields an empty optional.
 */
#include "foundation/extensions/encoding_extensions.h"

#include <QStringConverter>

#include "engine/core/log.h"
#include "foundation/extensions/string_extensions.h"

namespace foundation {
namespace {

std::nullopt_t Refuse(const QString& encoding) {
  engine::log::Error(QString("A text is not valid %1.").arg(encoding));
  return std::nullopt;
}

}  // namespace

QString ToHexString(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex()); }

QString ToHexString(const QString& text) {
  const QByteArray bytes = QStringEncoder(QStringConverter::Utf16LE).encode(text);
  return ToHexString(bytes);
}

std::optional<QString> FromHexString(const QString& hex) {
  // Cutting to an even length drops an odd last digit, so "410" is read as "41". Lower case is
  // what toHex writes, and the comparison below relies on it.
  const QByteArray digits = hex.left(hex.size() / 2 * 2).toLatin1().toLower();
  const QByteArray bytes = QByteArray::fromHex(digits);
  // Qt skips what is no digit.
  if (bytes.toHex() != digits) return Refuse("hex");
  // Without ConvertInitialBom a leading byte order mark would be swallowed, and such a text would
  // not survive the round trip.
  return QString(QStringDecoder(QStringConverter::Utf16LE, QStringConverter::Flag::ConvertInitialBom).decode(bytes));
}

QString ToBase64String(const QString& text) { return QString::fromLatin1(text.toUtf8().toBase64()); }

std::optional<QString> FromBase64String(const QString& base64) {
  const QByteArray digits = RemoveWhiteSpaces(base64).toLatin1();
  const auto bytes = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
  // Digits without their padding still decode, so the length is tested too: "QUI" would give "AB"
  // but is refused, while "QUI=" passes.
  if (!bytes || digits.size() % 4 != 0) return Refuse("Base64");
  return QString::fromUtf8(*bytes);
}

}  // namespace foundation
