/*
 * Writes flags, counters and wall dates as plain preference values, and reads wall dates back.
 */
#include "foundation/preferences/encodings.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/text/date_text.h"
#include "engine/time/clock.h"

namespace foundation::encodings {

namespace preferences = engine::preferences;

void SetFlag(const QString& key, bool value) { preferences::SetString(key, value ? "True" : "False"); }

void Increase(const QString& key) {
  const int count = preferences::GetInt(key);
  // A count at the largest int stays there instead of overflowing.
  if (count < std::numeric_limits<int>::max()) preferences::SetInt(key, count + 1);
}

QDateTime WallNow() {
  const QDateTime now = engine::clock::LocalNow();
  // Half past two in the afternoon stays 14:30, now marked as UTC; nothing is converted.
  return {now.date(), now.time(), Qt::UTC};
}

void SetWallDate(const QString& key, const QDateTime& date) {
  preferences::SetString(key, engine::UniversalText(date));
}

std::optional<QDateTime> WallDate(const QString& key) {
  if (!preferences::Has(key)) return std::nullopt;
  const QString text = preferences::GetString(key);
  const auto date = engine::ParseDate(text);
  // Writing the date again must give the same text, so one that parses but has another pattern is
  // refused.
  if (date && engine::UniversalText(*date) == text) return date;
  engine::log::Info(QString("The preference %1 is not a valid date: %2").arg(key, text));
  return std::nullopt;
}

}  // namespace foundation::encodings
