/*
 * Counts, cuts, reverses and cleans text. Where a length or position matters, the text is
 * converted to UTF-32 and back, so that a surrogate pair is one unit and stays whole. The removals
 * work on a copy, and the counts without certain characters are taken from what they leave.
 */
#include "foundation/extensions/string_extensions.h"

#include <algorithm>
#include <string>

namespace foundation {

int CharacterCount(const QString& value) { return static_cast<int>(value.toStdU32String().size()); }

QString Truncate(const QString& value, int maxLength) { return Truncate(value, 0, maxLength); }

QString Truncate(const QString& value, int startIndex, int maxLength) {
  const std::u32string characters = value.toStdU32String();
  const int count = static_cast<int>(characters.size());
  if (count <= maxLength) return value;
  // Clamping the start keeps substr from throwing, and a negative length gives an empty text.
  // "abcdef" from 4 with a length of 3 gives "ef".
  return QString::fromStdU32String(characters.substr(std::clamp(startIndex, 0, count), std::max(0, maxLength)));
}

// The length counts from the front: "abcdef" with 2 gives "ab".
QString GetFirst(const QString& source, int tailLength) { return Truncate(source, tailLength); }

QString Reverse(const QString& value) {
  std::u32string characters = value.toStdU32String();
  std::ranges::reverse(characters);
  return QString::fromStdU32String(characters);
}

QString RemoveCharacters(const QString& value, QChar removalCharacter) {
  return QString(value).remove(removalCharacter);
}

QString RemoveWhiteSpaces(const QString& value) {
  // isSpace also matches tabs, line breaks and no-break spaces.
  return QString(value).removeIf([](QChar character) { return character.isSpace(); });
}

int ReturnCharCountWithoutRemovalCharacter(const QString& value, QChar removalCharacter) {
  return CharacterCount(RemoveCharacters(value, removalCharacter));
}

int ReturnCharCountWithoutWhiteSpace(const QString& value) { return CharacterCount(RemoveWhiteSpaces(value)); }

QString ReturnStringWithVerifiedIcon(const QString& source) { return source + LeaderboardTickString; }

QString ReturnLocalizedAdjustedString(const QString& source, const QString& placedString) {
  // Each occurrence of the marker is replaced, and a source without one comes back unchanged.
  return QString(source).replace(LocalizationAdjustString, placedString);
}

}  // namespace foundation
