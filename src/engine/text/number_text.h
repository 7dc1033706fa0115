#pragma once

#include <QString>
#include <concepts>
#include <optional>

namespace engine {

// Whose decimal separator to write. Numbers are shown with the device's, as the platform's own conversions write
// them; a text that is stored, sent or parsed again asks for the invariant one.
enum class Culture { Invariant, Device };

// The default form of a float: at most 7 significant digits, so "12.3", "10", "1.234568E+07", "1E-05".
QString NumberText(float value, Culture culture = Culture::Device);
// The shortest text that reads back as the same value; whole numbers have no fraction.
QString ShortestText(float value);
QString ShortestText(double value);

// By a pattern of forced (0) and optional (#) digits with any text around it, such as "00", "0.0" or "$0.####", or
// by "F2" for two decimals. Halves round away from zero, and what rounds to zero has no sign.
QString FormatNumber(float value, const QString& pattern, Culture culture = Culture::Device);
QString FormatNumber(double value, const QString& pattern, Culture culture = Culture::Device);
inline QString FormatNumber(int value, const QString& pattern) { return FormatNumber(double(value), pattern); }

// Invariant, with blanks around allowed; nothing for a text that is no finite number.
std::optional<int> ParseInt(const QString& text);
std::optional<double> ParseDouble(const QString& text);
std::optional<float> ParseFloat(const QString& text);

// Halves go to the even neighbour. Both saturate, and give 0 for what is not a number.
int RoundToInt(double value);
int TruncateToInt(double value);

// Replaces {0}, {1}... in one pass, so that an argument is never read as a pattern.
QString Fill(const QString& pattern, const QStringList& arguments);

namespace detail {
inline QString ArgumentText(const QString& text) { return text; }
inline QString ArgumentText(float value) { return NumberText(value); }
inline QString ArgumentText(double value) { return ShortestText(value); }
QString ArgumentText(std::integral auto value) { return QString::number(value); }
}  // namespace detail

// A float argument is written by NumberText, in the device's culture.
template <class... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments) {
  return Fill(pattern, {detail::ArgumentText(arguments)...});
}

}  // namespace engine
