/*
 * Turns the text of an enum's declaration back into names and values.
 */
#include "engine/core/named_enum.h"

#include <QStringList>

namespace engine::detail {

std::vector<Enumerator> ParseEnumerators(const char* declaration) {
  std::vector<Enumerator> members;
  int value = -1;
  for (const QString& member : QString(declaration).remove(' ').split(',', Qt::SkipEmptyParts)) {
    const QStringList sides = member.split('=');
    // Counts on from the last value, as the language does: "A = 4, B" gives 4 and 5. Base 0 also
    // accepts hexadecimal literals.
    value = sides.size() > 1 ? sides[1].toInt(nullptr, 0) : value + 1;
    members.push_back({sides[0], value});
  }
  return members;
}

}  // namespace engine::detail
