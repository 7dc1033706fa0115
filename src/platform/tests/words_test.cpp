/*
 * Checks how the word pool is downloaded, stored and swapped, by looking at both the files on disk
 * and the words that can be found. Each test prepares the server or the stored version first and
 * then calls Initialize, because that call starts the loading. A finished pool must survive a
 * restart, an answer without words must leave nothing behind, and a late answer must not disturb
 * the pool in use.
 */
#include "engine/io/storage.h"
#include "foundation/language/language_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/tests/platform_rig.h"
#include "platform/words/word_resource_manager.h"

namespace platform {
namespace {

using foundation::LanguageManager;
using server::Fault;

constexpr auto WORDS = "word/all";

TEST(WordResources, ANewVersionIsDownloadedOnceAndReplacesTheOld) {
  PlatformRig rig(engine::Json{{"WordPoolIndex", 2}});
  // Sets up an installation that already holds version 1, while the configuration asks for version
  // 2.
  foundation::PlayerPrefsManager::SetWordPoolIndex(1);
  engine::storage::Write("WordPool_English_1.csv", "ZZZZ\n");
  WordResourceManager::Initialize();
  rig.WaitUntil("the pool", WordResourceManager::IsWordPoolReady);
  EXPECT_FALSE(engine::storage::Exists("WordPool_English_1.csv"));
  EXPECT_EQ(foundation::PlayerPrefsManager::WordPoolIndex(), 2);

  // After the restart the words must come from the saved file, so the count of requests stays at
  // 1.
  rig.Restart();
  WordResourceManager::Initialize();
  EXPECT_TRUE(WordResourceManager::IsWordExist("BREAD"));
  EXPECT_EQ(WordResourceManager::ReturnWordByLength(7).size(), 7);
  EXPECT_EQ(rig.RequestsTo(WORDS), 1);
}

TEST(WordResources, AnAnswerWithoutWordsLeavesNoFileAndKeepsWordGamesShut) {
  PlatformRig rig;
  // The request itself succeeds with status 200, so only the content can tell that there are no
  // words.
  rig.Server().Force(WORDS, Fault::Answer(200, "{}"));
  WordResourceManager::Initialize();
  rig.Wait(1);
  WordGame game("Probe");
  EXPECT_FALSE(rig.Await(game.AvailableToOpen(GameType::Free)));
  EXPECT_FALSE(engine::storage::Exists("WordPool_English_1.csv"));
}

TEST(WordResources, ALateAnswerInTheOldLanguageOnlyWritesItsFile) {
  PlatformRig rig;
  rig.Server().Force(WORDS, Fault::HoldAnswer());
  WordResourceManager::Initialize();
  // Lets the English request go out before the language changes; it is this request whose answer
  // is held.
  rig.Step(2);
  LanguageManager::ChangeLanguage(static_cast<int>(LanguageManager::GetAllLanguages().indexOf("Turkish")));
  rig.WaitUntil("the Turkish pool", WordResourceManager::IsWordPoolReady);

  rig.Server().Release();
  // Waiting for the file makes sure that the late answer has been handled. Only then do the checks
  // show that the words in use are still the Turkish ones.
  rig.WaitUntil("the English file", [] { return engine::storage::Exists("WordPool_English_1.csv"); });
  EXPECT_TRUE(WordResourceManager::IsWordExist("EKMEK"));
  EXPECT_FALSE(WordResourceManager::IsWordExist("BREAD"));
}

}  // namespace
}  // namespace platform
