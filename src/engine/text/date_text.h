#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "engine/text/number_text.h"

namespace engine {

// The "u" pattern, "2026-03-01 18:05:09Z". The fields are written as they stand, also those of a local time.
QString UniversalText(const QDateTime& time);
// The "o" pattern, "2026-03-01T18:05:09.1230000Z", with the offset for a time that is not UTC.
QString RoundTripText(const QDateTime& time);
// The invariant general pattern, "03/01/2026 18:05:09"; in the device's culture its short date and time,
// "1.03.2026 18:05" in Turkish.
QString GeneralText(const QDateTime& time, Culture culture = Culture::Invariant);

// Reads those three and ISO 8601, and gives UTC. A text that names no zone is taken as UTC.
std::optional<QDateTime> ParseDate(const QString& text);

// The time that a text gave, or the error's message.
struct DateReading {
  std::optional<QDateTime> time;
  QString error;
};
// Reads the "u" pattern to the letter, for a store whose texts were all written so; anything else is an error.
DateReading ParseUniversalText(const QString& text);

// The first instant of the year 1.
QDateTime MinDate();

// "01:12" and "05:03:09"; the first field takes whatever does not fit the others, and less than nothing is zero.
QString MinutesText(int seconds);
QString HoursText(qint64 seconds);

}  // namespace engine
