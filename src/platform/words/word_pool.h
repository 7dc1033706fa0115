#pragma once

#include <QSet>
#include <QStringList>
#include <map>

#include "engine/core/random.h"

namespace platform {

// The words of one language, by length. Letter case and duplicates stay as they were given.
class WordPool {
 public:
  static constexpr int MIN_WORD_LENGTH = 2;
  static constexpr int MAX_WORD_LENGTH = 10;
  // Given when no word will do.
  static inline const QString DEFAULT_WORD = "CANDY";

  WordPool() = default;
  explicit WordPool(const QStringList& words);

  // Never a word that is part of one in `sessionList`.
  QString ReturnWordByLength(int length, const QStringList& sessionList, engine::Random& random) const;
  bool IsWordExist(const QString& word) const { return words_.contains(word); }

 private:
  std::map<qsizetype, QStringList> wordDictionary_;
  QSet<QString> words_;
};

// Whether the word is part of one in the list, in any case.
bool ReturnIfContainsWord(const QString& word, const QStringList& wordList);

}  // namespace platform
