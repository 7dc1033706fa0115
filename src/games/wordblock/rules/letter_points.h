#pragma once

#include "games/wordblock/rules/board.h"

namespace wordblock {

// For the upper-case letters of both languages.
inline int GetLetterPoint(QChar letter) {
  static constexpr std::pair<QStringView, int> LETTER_POINTS[] = {
      {u"DMSUY", 2}, {u"BCGHKPÜ", 3}, {u"FVWÇŞ", 4}, {u"ZÖĞ", 5}, {u"JQX", 8}};
  for (const auto& [letters, point] : LETTER_POINTS) {
    if (letters.contains(letter)) return point;
  }
  return 1;
}

inline Candidate MakeCandidate(const QString& text) {
  Candidate word{text};
  for (const QChar letter : text) word.points += GetLetterPoint(letter);
  return word;
}

// It keeps what the old word was worth.
inline Candidate MakeJoker(const Candidate& old) {
  Candidate joker = MakeCandidate("-----");
  joker.points += old.points;
  joker.isJoker = true;
  return joker;
}

}  // namespace wordblock
