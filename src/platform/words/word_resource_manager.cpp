/*
 * Keeps one word pool per run for the current language, filled from a stored file or else from the
 * backend. Initialize arranges it once and again at a change of language. ArrangeWordResource
 * empties the pool, tries the file, and failing that deletes the former file and starts a
 * download. Until PrepareWordsForGames has run, IsWordPoolReady is false and lookups by length
 * give the default word.
 */
#include "platform/words/word_resource_manager.h"

#include "backend/kit/corvane_client_api.h"
#include "engine/core/log.h"
#include "engine/io/storage.h"
#include "engine/text/terms.h"
#include "foundation/language/language_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "foundation/remote_config/remote_config_manager.h"

namespace platform {
namespace {

using engine::terms::Language;
using foundation::PlayerPrefsManager;

// A QObject, so that it can stand as the listener of OnLanguageChanged.
struct State : QObject {
  WordPool pool;
  bool isReady = false;
};

State& Words() { return engine::PerRun<State>(); }

constexpr auto WORD_POOL_FILE_INIT_NAME = "WordPool";

// Version 3 of a language named English gives WordPool_English_3.csv, so a new version doesn't
// find the old file.
QString FileName(const Language& language, int version) {
  return engine::Format("{0}_{1}_{2}.csv", WORD_POOL_FILE_INIT_NAME, language.name, version);
}

// The version comes from the saved index, not from the remote configuration.
void DeleteStoredFile(const Language& language) {
  const QString file = FileName(language, PlayerPrefsManager::WordPoolIndex());
  const bool exists = engine::storage::Exists(file);
  engine::log::Info("WORD WORD WORD - For language: " + language.name +
                    (exists ? ", file exits! Deleting ..." : ", file not exits, cannot delete:/!"));
  if (exists) engine::storage::Delete(file);
}

void PrepareWordsForGames(const QStringList& words) {
  Words().pool = WordPool(words);
  Words().isReady = true;
}

// Takes the language by value, because ArrangeWordResource returns while the download is still
// under way.
engine::Task<> GetCurrentLanguageWordPool(Language language, int version) {
  engine::log::Info("Requestionnnn");
  const QString code = language.code.toLower();
  engine::log::Info("Requestionnnn, language: " + code);
  const auto answer = co_await backend::CorvaneClientApi::GetWordPool({code});
  // A failed or empty answer writes no file and leaves the pool and the saved index alone.
  if (!answer || answer->Words.isEmpty()) co_return;

  const QStringList& words = answer->Words;
  engine::storage::Write(FileName(language, version), words.join('\n').toUtf8() + '\n');
  // The language may have changed during the wait. The file is kept, but these words must not fill
  // the pool of another language.
  if (language.name != engine::terms::Current().name) co_return;
  PrepareWordsForGames(words);
  PlayerPrefsManager::SetWordPoolIndex(version);
}

}  // namespace

void WordResourceManager::Initialize() {
  foundation::LanguageManager::OnLanguageChanged.Replace(&Words(), ArrangeWordResource);
  ArrangeWordResource();
}

void WordResourceManager::ArrangeWordResource() {
  // Emptied first, so that words of the former language aren't dealt out during a download.
  Words().pool = {};
  Words().isReady = false;

  const Language language = engine::terms::Current();
  const int version = foundation::RemoteConfigManager::Records().wordPoolIndex;
  if (const auto text = engine::storage::Read(FileName(language, version)); text && !text->isEmpty()) {
    PrepareWordsForGames(QString::fromUtf8(*text).split('\n'));
    return;
  }
  // Must come before the download, which moves the saved index on to the new version.
  DeleteStoredFile(language);
  GetCurrentLanguageWordPool(language, version);
}

bool WordResourceManager::IsWordPoolReady() { return Words().isReady; }

const WordPool& WordResourceManager::Pool() { return Words().pool; }

QString WordResourceManager::ReturnWordByLength(int length, const QStringList& sessionList) {
  return Pool().ReturnWordByLength(length, sessionList, engine::PlayRandom());
}

void WordResourceManager::DeleteWordPoolCsvFiles() {
  const Language language = engine::terms::Current();
  const QString file = FileName(language, PlayerPrefsManager::WordPoolIndex());
  engine::log::Info("WORD WORD WORD - localTargetCsvFileName: " + file + " -- localTargetCsvFilePath: " + file +
                    " -- CurrentLanguage: " + language.name);
  DeleteStoredFile(language);
}

void WordResourceManager::DeleteAllLanguageWordPools() {
  for (const Language& language : engine::terms::Languages()) DeleteStoredFile(language);
}

}  // namespace platform
