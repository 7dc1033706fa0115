#pragma once

#include "platform/words/word_pool.h"

namespace platform {

// The word pool of the current language. It is downloaded once for each version that the remote configuration names,
// and kept as a file.
class WordResourceManager {
 public:
  // After the remote configuration. From then on it follows the language.
  static void Initialize();
  // After a failed download the pool stays empty until this runs again.
  static void ArrangeWordResource();
  static bool IsWordPoolReady();

  // For a game's rules. A change of language replaces its contents.
  static const WordPool& Pool();
  static QString ReturnWordByLength(int length, const QStringList& sessionList = {});
  static bool IsWordExist(const QString& word) { return Pool().IsWordExist(word); }

  // The file of the current language, and those of all.
  static void DeleteWordPoolCsvFiles();
  static void DeleteAllLanguageWordPools();
};

}  // namespace platform
