/*
 * Writes numbers as text, by a default form, the shortest form or a digit pattern, and reads them
 * back without undefined conversions. The float and double versions of FormatNumber share one
 * routine and differ in how many significant digits they pass to it. That routine rounds on
 * decimal digits and then lays them out by the pattern. Only the decimal separator depends on the
 * culture.
 */
#include "engine/text/number_text.h"

#include <fmt/format.h>

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/device.h"

namespace engine {
namespace {

// A float keeps this limit even after widening to double: at 15 digits 0.1f would read
// 0.100000001490116.
constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

QString PointOf(Culture culture) { return culture == Culture::Device ? Device::Current().locale.decimalPoint() : "."; }

// Has to be asked before any digits are taken, since "nan" and "inf" have no exponent for
// ScaledDigits to split off.
std::optional<QString> SpecialText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

// The digits of the magnitude times 10^decimals, rounded. It goes by the value's significant decimal digits, so that
// 0.15f, which lies just beside the half, rounds as the half that it reads as.
QString ScaledDigits(double value, int significant, int decimals) {
  // For 9.996 with 7 digits and 2 decimals the parts are "9996000" and "+00". Then kept is 3, the
  // next digit is 6, and 999 becomes 1000, later written as "10.00".
  const QStringList parts = QString::number(std::abs(value), 'e', significant - 1).remove('.').split('e');
  const int kept = parts[1].toInt() + 1 + decimals;
  // Past the significant digits come zeros, not the binary remainder.
  if (kept >= significant) return value == 0 ? "0" : parts[0].leftJustified(kept, '0');
  // Less than a tenth of the last place cannot round up. With kept at 0 it still can: 0.05 to one
  // decimal gives 1.
  if (kept < 0) return "0";
  return QString::number(parts[0].left(kept).toLongLong() + (parts[0][kept] >= '5' ? 1 : 0));
}

QString ByPattern(double value, int significant, QString pattern, Culture culture) {
  if (const auto special = SpecialText(value)) return *special;
  // "F2" becomes "0.00", and "F0" becomes "0." with an empty fraction.
  if (pattern.startsWith('F') && ParseInt(pattern.mid(1))) pattern = "0." + QString(pattern.mid(1).toInt(), '0');

  static const QRegularExpression PARTS(R"(^([^0#]*)([0#]*)(?:\.([0#]*))?(.*)$)");
  const auto parts = PARTS.match(pattern);
  const QString fractionPattern = parts.captured(3);
  const int decimals = static_cast<int>(fractionPattern.size());

  const QString scaled = ScaledDigits(value, significant, decimals);
  // Pads for the forced integer digits: 0.02 by "$0.####" goes from "200" to "00200", and the
  // fraction "0200" is then cut to "02".
  const QString digits = scaled.rightJustified(decimals + parts.captured(2).count('0'), '0');
  QString fraction = digits.right(decimals);
  while (fraction.size() > fractionPattern.count('0') && fraction.endsWith('0')) fraction.chop(1);

  return (value < 0 && scaled != "0" ? "-" : "") + parts.captured(1) + digits.chopped(decimals) +
         (fraction.isEmpty() ? QString() : PointOf(culture) + fraction) + parts.captured(4);
}

}  // namespace

QString NumberText(float value, Culture culture) {
  if (const auto special = SpecialText(value)) return *special;
  // Catches negative zero as well, which would otherwise keep its sign.
  if (value == 0) return "0";
  return QString::fromStdString(fmt::format("{:.{}G}", value, FLOAT_DIGITS)).replace('.', PointOf(culture));
}

QString ShortestText(float value) {
  // The upper case is for the exponent's e; special texts bypass it, so "Infinity" keeps its small
  // letters.
  return SpecialText(value).value_or(QString::fromStdString(fmt::format("{}", value)).toUpper());
}

QString ShortestText(double value) {
  return SpecialText(value).value_or(QString::fromStdString(fmt::format("{}", value)).toUpper());
}

QString FormatNumber(float value, const QString& pattern, Culture culture) {
  return ByPattern(value, FLOAT_DIGITS, pattern, culture);
}

QString FormatNumber(double value, const QString& pattern, Culture culture) {
  return ByPattern(value, DOUBLE_DIGITS, pattern, culture);
}

std::optional<int> ParseInt(const QString& text) {
  bool isNumber = false;
  const int value = text.toInt(&isNumber);
  return isNumber ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseDouble(const QString& text) {
  bool isNumber = false;
  const double value = text.toDouble(&isNumber);
  return isNumber && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

std::optional<float> ParseFloat(const QString& text) {
  const auto value = ParseDouble(text);
  // Tested before the cast, which is undefined for a double beyond the range of float.
  if (!value || std::abs(*value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(*value);
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // The cast is undefined outside int, so the value is clamped first. NaN would pass through the
  // clamp and needs its own test.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString Fill(const QString& pattern, const QStringList& arguments) {
  static const QRegularExpression PLACEHOLDER(R"(\{(\d)\})");
  QString text;
  qsizetype copied = 0;
  for (const auto& slot : PLACEHOLDER.globalMatch(pattern)) {
    // A placeholder without an argument stays as it is written.
    text +=
        pattern.mid(copied, slot.capturedStart() - copied) + arguments.value(slot.captured(1).toInt(), slot.captured());
    copied = slot.capturedEnd();
  }
  return text + pattern.mid(copied);
}

}  // namespace engine
