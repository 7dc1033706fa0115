#include "engine/text/date_text.h"

#include <QRegularExpression>
#include <algorithm>

#include "engine/core/device.h"

namespace engine {
namespace {

constexpr const char* GENERAL_PATTERN = "MM/dd/yyyy HH:mm:ss";

QString TwoDigits(qint64 number) { return QString::number(number).rightJustified(2, '0'); }

}  // namespace

QString UniversalText(const QDateTime& time) { return time.toString("yyyy-MM-dd HH:mm:ss") + 'Z'; }

QString RoundTripText(const QDateTime& time) {
  const int minutes = time.offsetFromUtc() / 60;
  const QString offset = (minutes < 0 ? "-" : "+") + MinutesText(std::abs(minutes));
  return time.toString("yyyy-MM-ddTHH:mm:ss.zzz") + "0000" + (time.timeSpec() == Qt::UTC ? "Z" : offset);
}

QString GeneralText(const QDateTime& time, Culture culture) {
  return culture == Culture::Device ? Device::Current().locale.toString(time, QLocale::ShortFormat)
                                    : time.toString(GENERAL_PATTERN);
}

std::optional<QDateTime> ParseDate(const QString& text) {
  QString iso = text.trimmed();
  if (const QDate date = QDate::fromString(iso.left(10), "MM/dd/yyyy"); date.isValid())
    iso.replace(0, 10, date.toString(Qt::ISODate));
  if (iso.size() == 10) iso += "T00:00:00";
  // Read as local first, a time could fall into the hour that daylight saving skips.
  const QString clock = iso.mid(11);
  if (!clock.endsWith('Z') && !clock.contains('+') && !clock.contains('-')) iso += 'Z';

  const QDateTime time = QDateTime::fromString(iso, Qt::ISODateWithMs);
  return time.isValid() ? std::optional(time.toUTC()) : std::nullopt;
}

DateReading ParseUniversalText(const QString& text) {
  static const QRegularExpression UNIVERSAL(
      QRegularExpression::anchoredPattern(R"(([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})Z)"));
  const QRegularExpressionMatch fields = UNIVERSAL.match(text);
  if (!fields.hasMatch()) return {.error = Format("\"{0}\" is not a date of the form yyyy-MM-dd HH:mm:ssZ", text)};
  const auto field = [&](int index) { return fields.captured(index).toInt(); };
  const QDate date(field(1), field(2), field(3));
  const QTime clock(field(4), field(5), field(6));
  // Both are tested, as a time of day that is not one would be taken as midnight.
  if (!date.isValid() || !clock.isValid()) return {.error = Format("\"{0}\" is not a date that exists", text)};
  return {.time = QDateTime(date, clock, Qt::UTC)};
}

QDateTime MinDate() { return {QDate(1, 1, 1), QTime(0, 0), Qt::UTC}; }

// Every game's clock is written here. The minutes take the digits that they need, so that ten minutes read "10:00" and
// not "010:00", as a "0" set before the minutes would have it.
QString MinutesText(int seconds) {
  seconds = std::max(0, seconds);
  return TwoDigits(seconds / 60) + ':' + TwoDigits(seconds % 60);
}

QString HoursText(qint64 seconds) {
  seconds = std::max<qint64>(0, seconds);
  return TwoDigits(seconds / 3600) + ':' + MinutesText(static_cast<int>(seconds % 3600));
}

}  // namespace engine
