#pragma once

#include <QString>

// Lengths, cuts and counts go by character, so that no emoji is split in two.
namespace foundation {

// The `markup` of a Label shows it as an icon.
inline constexpr const char* LeaderboardTickString = " <sprite name=\"Tick\">";
inline constexpr const char* LocalizationAdjustString = "/*/";

int CharacterCount(const QString& value);
// A text that is no longer than maxLength comes back whole, wherever the cut would start.
QString Truncate(const QString& value, int maxLength);
QString Truncate(const QString& value, int startIndex, int maxLength);
QString GetFirst(const QString& source, int tailLength);
QString Reverse(const QString& value);

QString RemoveCharacters(const QString& value, QChar removalCharacter);
QString RemoveWhiteSpaces(const QString& value);
int ReturnCharCountWithoutRemovalCharacter(const QString& value, QChar removalCharacter);
int ReturnCharCountWithoutWhiteSpace(const QString& value);

QString ReturnStringWithVerifiedIcon(const QString& source);
QString ReturnLocalizedAdjustedString(const QString& source, const QString& placedString);

}  // namespace foundation
