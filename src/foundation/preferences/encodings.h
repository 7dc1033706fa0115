#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// How the preferences hold what is no plain number or text.
namespace foundation::encodings {

void SetFlag(const QString& key, bool value = true);
void Increase(const QString& key);

// A wall date is a calendar's and a clock's reading with no zone, although its text ends in Z. It is handled as if it
// were UTC, where no hour is skipped or repeated.
QDateTime WallNow();
void SetWallDate(const QString& key, const QDateTime& date);
// A text in another pattern is logged.
std::optional<QDateTime> WallDate(const QString& key);

}  // namespace foundation::encodings
