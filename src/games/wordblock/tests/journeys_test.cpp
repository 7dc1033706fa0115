/*
 * Plays rounds through the whole app with a robot that taps, drags and waits, then checks the
 * screen, the score, the sounds and the wallet. Each test starts a player, opens a free game, a
 * tournament or a duel, and usually deals known words so that the points can be worked out by
 * hand. The waits let animations and the round's clock move on, so a check has to follow the wait
 * that its effect needs. The fixture holds one robot and a bot that plays through it.
 */
#include <gtest/gtest.h>

#include "foundation/language/language_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/wordblock/tests/wordblock_bot.h"
#include "games/wordblock/words/word_manager.h"
#include "platform/boosters/base_booster_button.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "tests/robot/ears.h"

namespace wordblock {
namespace {

using foundation::PlayerPrefsManager;
using robot::GameName;

constexpr auto DOWN = WordRotation::Vertical;

constexpr const char* END_EVENT = "game_seruna_end";

class Wordblock : public testing::Test {
 protected:
  // With 0 plays the game opens on its lesson; the tests that pass 3 go straight to a round.
  void Open(int plays) {
    robot.StartAsVeteran(plays);
    robot.OpenFreeGame(GameName::seruna);
    robot.Wait(1.5f);
  }
  void Place(int words) {
    // A failed ASSERT leaves only this helper, and the calling test runs on.
    for (int i = 0; i < words; ++i) ASSERT_TRUE(bot.PlaceOne());
  }
  void UseTaughtBooster(const QString& button) {
    // The clock must stand still while a lesson waits for its tap, so the text is read before and
    // after three seconds.
    const QString time = robot.TextOf("Hud/Time");
    robot.Wait(3);
    robot.Screenshot("wordblock-" + button);
    EXPECT_EQ(robot.TextOf("Hud/Time"), time);
    robot.TapAt(robot.CentreOf(button));
    robot.Wait(2.5f);
    EXPECT_FALSE(robot.Sees("Lesson"));
  }
  int Score() { return robot.Find("Wordblock")->property("score").toInt(); }
  WordManager& Manager() { return *engine::FindBelow<WordManager>(robot.Find("Wordblock")).front(); }
  // In place of the dealt candidates, on an empty board.
  std::vector<Word*> Deal(const QStringList& texts) {
    // The old words go first, so the list returned holds just the new ones, which the tests index
    // in the order of the texts.
    Manager().ResetWords();
    Manager().CreateWords(texts);
    robot.Wait(0.6f);
    return Manager().CurrentPlaceableWords();
  }
  void Drop(Word* word, Placement at) { bot.Drop(word, at); }
  // Every text that pops up meanwhile.
  QStringList PopupsFor(float seconds) {
    QStringList seen;
    // Looks after every step, as a popup may be gone before the time is up; 2.5 seconds make 150
    // looks.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      robot.Step();
      for (const QQuickItem* popup : robot.FindAll("ScorePopup")) {
        if (!seen.contains(popup->property("text").toString())) seen << popup->property("text").toString();
      }
    }
    return seen;
  }
  int PressureStage() { return robot.Find("Wordblock")->property("timePressureCount").toInt(); }
  // The letters on the board, each with its row.
  std::vector<std::pair<QQuickItem*, int>> PlacedLetters() {
    std::vector<std::pair<QQuickItem*, int>> letters;
    for (QQuickItem* letter : robot.FindAll("Wordblock/Letter")) {
      // A letter whose centre lies on no cell, such as one still in the hand, is left out.
      const auto spot =
          BoardManager::SpotAt(engine::FromCanvas(robot.Find("Wordblock/Board"), engine::CanvasCentre(letter)));
      if (spot) letters.emplace_back(letter, spot->row);
    }
    return letters;
  }
  // Painted later: by the stacking of the two branches where they part.
  static bool DrawsOver(QQuickItem* upper, QQuickItem* lower) {
    // Both paths run from the root down, and the first items that differ decide: the higher z
    // wins, and at equal z the later sibling. The two must share a root and neither may contain
    // the other, or the search for the split runs off a path.
    QList<QQuickItem*> upperPath, lowerPath;
    for (QQuickItem* item = upper; item; item = item->parentItem()) upperPath.prepend(item);
    for (QQuickItem* item = lower; item; item = item->parentItem()) lowerPath.prepend(item);
    qsizetype split = 0;
    while (upperPath[split] == lowerPath[split]) ++split;
    const QQuickItem* a = upperPath[split];
    const QQuickItem* b = lowerPath[split];
    if (a->z() != b->z()) return a->z() > b->z();
    const auto siblings = a->parentItem()->childItems();
    return siblings.indexOf(a) > siblings.indexOf(b);
  }
  // Read from the server's wallet, not from the screen.
  double Tokens() { return robot.Server().Wallet().zinto.ToDouble(); }

  robot::Robot robot;
  // Must stay below the robot, since members are built in the order they are declared and the bot
  // is built on it.
  Bot bot{robot};
  // Filled by a listener in the test that needs it.
  int finalScore = 0;
};

TEST_F(Wordblock, TheFirstTwoGamesTeachTheMovesAndAllThreeBoostersForFree) {
  Open(0);
  robot.Screenshot("wordblock-lesson");
  // This row has room for the word on an empty board, but the lesson refuses it; the same word
  // then lands in row 5.
  bot.Drop(bot.Words().front(), {{2, 2}});
  EXPECT_TRUE(bot.Words("Placed").empty());
  bot.Drop(bot.Words().front(), {{5, 2}});
  robot.Screenshot("wordblock-money");
  bot.Tap({0, 0});
  robot.Wait(0.5f);
  // Laid downwards from row 7, its third letter falls on row 5 and crosses the first word, which
  // makes a group of two.
  bot.Drop(bot.Words().back(), {{7, 4}, WordRotation::Vertical});
  ASSERT_EQ(bot.Words("Placed").size(), 2u);
  EXPECT_TRUE(PopupsFor(0.1f).contains("X2"));
  bot.Tap({5, 4});
  robot.Wait(0.4f);
  EXPECT_EQ(robot.TextOf("GroupBanner"), "X2 POINT");
  // The L on the lesson's money cell has paid.
  EXPECT_EQ(platform::ConditionalRewardManager::EarnQuantity(), 1);
  robot.Wait(6);
  // The group exploded in the lesson adds nothing to the score.
  EXPECT_EQ(Score(), 0);
  for (const auto* button : engine::FindBelow<platform::BaseBoosterButton>(robot.Find("Wordblock")))
    EXPECT_TRUE(*button->isLocked);

  const double tokens = Tokens();
  // The fifth word of the first game brings the lesson of the first booster.
  Place(5);
  UseTaughtBooster("Booster1");
  EXPECT_EQ(bot.Words().size(), 3u);
  // A booster used in its lesson costs no tokens.
  EXPECT_EQ(Tokens(), tokens);
  robot.Tap("Hud/Pause");
  robot.Tap("PausePanel/Exit");
  robot.LeaveGameEnd();

  robot.OpenFreeGame(GameName::seruna);
  robot.Wait(1.5f);
  // In the second game the next lesson comes after three words, and the last one after two more.
  Place(3);
  UseTaughtBooster("Booster2");
  // The hammer clears the board, lone words included, and this time the points count.
  EXPECT_TRUE(bot.Words("Placed").empty());
  EXPECT_GT(Score(), 0);
  // Between the two lessons it ends neither.
  robot.Tap("Booster1");
  robot.Wait(2);
  EXPECT_FALSE(PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GameName::seruna));
  Place(2);
  UseTaughtBooster("Booster3");
  EXPECT_TRUE(PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GameName::seruna));
  EXPECT_TRUE(bot.Words().front()->property("isJokerWord").toBool());
}

TEST_F(Wordblock, TheBotPlaysARoundToAScore) {
  Open(3);
  // The listener has to be in place before the round is played, or the final score would stay at
  // 0.
  platform::PlatformGameSessionHandler::OnGameEnd.Listen(engine::App(), [this](int score) { finalScore = score; });
  Place(4);
  robot.Screenshot("wordblock-round");
  bot.PlayRound();
  EXPECT_GT(finalScore, 0);
  RecordProperty("score", finalScore);
  robot.LeaveGameEnd();
  // Counted after leaving, so that an end reported twice on the way out would show.
  EXPECT_EQ(robot.Events().Count(END_EVENT), 1);
}

TEST_F(Wordblock, TheClockRunsDownThroughItsStagesAndOnlyTheGroupsLeftScore) {
  Open(3);
  const auto dealt = Deal({"TEAR", "STAR", "TREND"});
  // TEAR and STAR share the T in row 5 and form a group, while TREND lies apart in row 1.
  Drop(dealt[0], {{5, 2}});
  Drop(dealt[1], {{6, 2}, DOWN});
  Drop(dealt[2], {{1, 0}});
  ASSERT_EQ(bot.Words("Placed").size(), 3u);
  const double tokens = Tokens();
  // Each stage is checked a second before it begins and as it begins: 9 seconds still show stage
  // 1, 8 show stage 2. The third stage lasts until zero.
  const struct {
    const char* shown;
    int stage;
  } ticks[] = {{"00:17", 0}, {"00:16", 1}, {"00:09", 1}, {"00:08", 2}, {"00:02", 2}, {"00:01", 3}, {"00:00", 3}};
  for (const auto& tick : ticks) {
    robot.WaitUntil(
        tick.shown, [&] { return robot.TextOf("Hud/Time").contains(tick.shown); }, 100);
    EXPECT_EQ(PressureStage(), tick.stage) << tick.shown;
    if (tick.stage == 2) robot.Screenshot("wordblock-pressure-shake");
  }
  robot.Wait(0.9f);
  // The offer is up, but its refusal does not take a tap yet.
  EXPECT_FALSE(robot.CanTap(robot::Term("Revive/Decline")));
  robot.Tap(robot::Term("Revive/Decline"));
  robot.WaitFor("EndBanner");
  robot.Wait(1.5f);
  robot.Screenshot("wordblock-end");
  // TEAR is worth 4 and STAR 5, each doubled by their group of two, which makes 18. TREND, worth
  // 6, is in no group and scores nothing.
  EXPECT_EQ(Score(), (4 + 5) * 2);
  // The hammer is tapped after the end and must change neither the score nor the wallet.
  robot.TapAt(robot.CentreOf("Booster2"));
  robot.Wait(1.7f);
  EXPECT_EQ(Score(), (4 + 5) * 2);
  EXPECT_EQ(Tokens(), tokens);
  robot.WaitUntil("the end of the game", [this] { return !robot.IsInGame(); });
  EXPECT_EQ(robot.TextOf("FreeEnd/Score"), "18");
}

TEST_F(Wordblock, ThreeCrossedWordsScoreTheirSumThreeTimesOverAndAMisfitFliesBackFlat) {
  Open(3);
  const auto dealt = Deal({"TEAR", "STAR", "TREND"});
  Drop(dealt[0], {{5, 2}});
  // A word on its own does not explode when tapped.
  bot.Tap({5, 3});
  robot.Wait(1);
  EXPECT_EQ(bot.Words("Placed").size(), 1u);
  // Its T would lie on the E: it is refused with its sound and flies home.
  const robot::Ears ears(robot);
  Drop(dealt[1], {{6, 3}, DOWN});
  EXPECT_EQ(ears.Count("Wordblock/failPlacement"), 1);
  EXPECT_FALSE(*dealt[1]->isOnBoard);
  EXPECT_FALSE(*dealt[1]->isVertical);
  // Home means within one unit of its slot.
  EXPECT_LT((dealt[1]->position() - dealt[1]->Slot()).manhattanLength(), 1);

  // Dropped on its cell while it is still turning, it is refused too.
  const auto onBoard = [&](QPointF point) { return engine::ToCanvas(robot.Find("Wordblock/Board"), point); };
  robot.Press(engine::CanvasCentre(dealt[1]));
  robot.Wait(0.35f);
  robot.MoveTo(onBoard({900, 550}), 0.1f);
  // The cell itself fits, as the next drop shows, so only the unfinished turn can refuse the word.
  robot.MoveTo(onBoard(BoardManager::CentreOf(Placement{{6, 2}, DOWN}, 4) + QPointF(0, 140)), 0.1f);
  robot.Release();
  robot.Wait(0.6f);
  EXPECT_EQ(ears.Count("Wordblock/rotation"), 2);
  EXPECT_FALSE(*dealt[1]->isOnBoard);

  Drop(dealt[1], {{6, 2}, DOWN});
  // Its R falls on the R of TEAR in row 5, which joins it to the other two and makes three.
  Drop(dealt[2], {{6, 5}, DOWN});
  EXPECT_TRUE(PopupsFor(0.1f).contains("X3"));
  robot.Wait(0.3f);
  robot.Screenshot("wordblock-group");
  // Each letter draws by its own row, the lower over the higher, also the letters of a word laid down the board.
  const auto letters = PlacedLetters();
  // A crossed cell holds a letter of both words, so 13 letters lie on 11 cells.
  EXPECT_EQ(letters.size(), 4u + 4 + 5);
  int misordered = 0;
  for (const auto& [lower, lowerRow] : letters) {
    // Letters of the same row are not compared, and a count keeps many wrong pairs to one failure.
    for (const auto& [higher, higherRow] : letters) misordered += lowerRow < higherRow && !DrawsOver(lower, higher);
  }
  EXPECT_EQ(misordered, 0);
  bot.Tap({5, 3});
  robot.Wait(0.3f);
  EXPECT_EQ(robot.TextOf("GroupBanner"), "X3 POINT");
  const QStringList points = PopupsFor(2.5f);
  // Worth 4, 5 and 6, the words pay 12, 15 and 18 in a group of three, 45 in all.
  for (const char* part : {"12", "15", "18"}) EXPECT_TRUE(points.contains(part)) << part;
  EXPECT_EQ(Score(), 45);
}

TEST_F(Wordblock, AJokerCrossesAnyLetterAndTheHammerScoresEachWordByItsGroup) {
  Open(3);
  const auto dealt = Deal({"TREND", "TEAR", "STAR"});
  const double tokens = Tokens();
  robot.Tap("Booster3");
  robot.Wait(1);
  EXPECT_EQ(*dealt[0]->text, "-----");
  EXPECT_TRUE(*dealt[0]->isJokerWord);
  Drop(dealt[1], {{5, 2}});
  // Laid downwards from row 7, the joker meets the E of TEAR with its third dash.
  Drop(dealt[0], {{7, 3}, DOWN});
  ASSERT_TRUE(*dealt[0]->isOnBoard);
  robot.Screenshot("wordblock-joker");
  // STAR stays alone, yet the hammer pays it too, once over: 5 on top of the doubled pair's 30.
  Drop(dealt[2], {{1, 0}});
  robot.Tap("Booster2");
  robot.Wait(0.5f);
  robot.Screenshot("wordblock-hammer");
  robot.Wait(2.5f);
  EXPECT_TRUE(bot.Words("Placed").empty());
  // The joker is worth the old word's 6 and its own 5.
  EXPECT_EQ(Score(), (4 + 11) * 2 + 5);
  // The two boosters together cost 80 tokens.
  EXPECT_EQ(Tokens(), tokens - 50 - 30);
}

TEST_F(Wordblock, ALessonOfABoosterWithNoFeeIsSkippedAndTheClockRunsOn) {
  robot.StartAsVeteran(1);
  PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GameName::seruna, false);
  // Takes out the second entry of the table, which leaves the second booster without a fee. It has
  // to happen before the game opens.
  robot.Server().EditSeed("boosters", [](nlohmann::json& table) { table.erase(1); });
  robot.OpenFreeGame(GameName::seruna);
  robot.Wait(1.5f);
  Place(3);
  const QString time = robot.TextOf("Hud/Time");
  robot.Wait(2);
  EXPECT_FALSE(robot.Sees("Lesson"));
  // A skipped lesson must not leave the clock paused.
  EXPECT_NE(robot.TextOf("Hud/Time"), time);
  EXPECT_FALSE(robot.Find("Booster2")->property("isUsable").toBool());
  // The lesson of the third booster still comes at the fifth word.
  Place(2);
  UseTaughtBooster("Booster3");
  EXPECT_TRUE(bot.Words().front()->property("isJokerWord").toBool());
}

TEST_F(Wordblock, ATouchThatIsCutShortSendsTheWordHome) {
  Open(3);
  const auto dealt = Deal({"TEAR", "STAR", "TREND"});
  // The word hangs over a spot that would take it, as the last drop shows, so a release that still
  // counted would place it.
  const QPointF overFit =
      engine::ToCanvas(robot.Find("Wordblock/Board"), BoardManager::CentreOf(Placement{{5, 2}}, 4) + QPointF(0, 140));
  for (const QEvent::Type cut : {QEvent::TouchCancel, QEvent::FocusOut}) {
    robot.Press(engine::CanvasCentre(dealt[0]));
    robot.MoveTo(overFit, 0.4f);
    QEvent event(cut);
    QCoreApplication::sendEvent(dealt[0]->window(), &event);
    robot.Wait(0.1f);
    // The finger lifts after the cut and must find nothing left to drop.
    robot.Release();
    robot.Wait(1);
    EXPECT_FALSE(*dealt[0]->isOnBoard) << cut;
    EXPECT_LT((dealt[0]->position() - dealt[0]->Slot()).manhattanLength(), 1) << cut;
  }
  // The word can be dragged again after both cuts.
  Drop(dealt[0], {{5, 2}});
  EXPECT_TRUE(*dealt[0]->isOnBoard);
}

TEST_F(Wordblock, ATournamentRoundThatRunsOutUnderThePausePanelEndsOnce) {
  robot.StartAsVeteran();
  robot.OpenTournament(GameName::seruna);
  robot.Wait(1.5f);
  Place(2);
  robot.Tap("Hud/Pause");
  // The time away comes off the clock on return, so the round runs out while the panel is still
  // open.
  robot.Minimise(200);
  robot.Tap(robot::Term("Revive/Decline"));
  robot.WaitUntil("the end of the game", [this] { return !robot.IsInGame(); });
  // The extra seconds give a second ending the time to show itself.
  robot.Wait(5);
  EXPECT_FALSE(robot.Sees("PausePanel"));
  EXPECT_FALSE(robot.Sees("Wordblock"));
}

TEST_F(Wordblock, MinimisingMidDragSendsTheWordHomeInADuel) {
  robot.StartAsVeteran();
  robot.OpenDuel(GameName::seruna);
  robot.Wait(1.5f);
  robot.Press(engine::CanvasCentre(bot.Words().back()));
  robot.MoveTo({540, 900}, 0.4f);
  // Leaving the app ends the drag, so the release that follows must place nothing.
  robot.Minimise(1);
  robot.Release();
  robot.Wait(1);
  EXPECT_TRUE(bot.Words("Placed").empty());
  Place(3);
  EXPECT_EQ(bot.Words("Placed").size(), 3u);
}

TEST_F(Wordblock, TheReviveOfADeadBoardScoresEveryWordAndPlayGoesOn) {
  Open(3);
  const double tokens = Tokens();
  WordManager& words = *engine::FindBelow<WordManager>(robot.Find("Wordblock")).front();
  // Fills every other row from edge to edge. The words are laid without a test of fit, and the
  // empty rows between keep each in a group of its own.
  for (int row = 0; row < Board::SIZE; row += 2) {
    words.CreateWords({"QQQQQQQQQ"});
    words.PlaceWord(*words.CurrentPlaceableWords().back(), {{row, 0}});
  }
  const QString time = robot.TextOf("Hud/Time");
  robot.Tap("Revive/Tokens");
  // The clock stands still while the offer is open.
  EXPECT_EQ(robot.TextOf("Hud/Time"), time);
  // Nine letters at 8 points make 72 a word, and five lone words make 360.
  robot.WaitUntil("the points", [this] { return Score() == 5 * 9 * 8; });
  robot.Wait(1);
  EXPECT_EQ(Tokens(), tokens - 200);
  Place(1);
  // The revive has cleared the board, so the new word is the only one on it.
  EXPECT_EQ(bot.Words("Placed").size(), 1u);
}

TEST_F(Wordblock, PlaysInTurkishThroughTheLastSeconds) {
  robot.StartAsVeteran();
  using foundation::LanguageManager;
  LanguageManager::ChangeLanguage(static_cast<int>(LanguageManager::GetAllLanguages().indexOf("Turkish")));
  robot.Wait(3);
  robot.OpenFreeGame(GameName::seruna);
  robot.Wait(1.5f);
  Place(5);
  // The time away comes off the clock, which brings the last seconds close without waiting out the
  // round.
  robot.Minimise(68);
  robot.WaitUntil("the last seconds", [this] { return robot.TextOf("Hud/Time").contains("00:04"); });
  robot.Screenshot("wordblock-pressure");
  robot.Tap("Revive/Decline");
  robot.Wait(1.2f);
  robot.Screenshot("wordblock-turkish-end");
  EXPECT_EQ(robot.TextOf("EndBanner"), "OYUN BİTTİ");
}

// A round of ten minutes or more reads as one of less does; the clock drops what it holds below a second.
TEST(WordblockClock, ShowsTheMinutesWithTheDigitsTheyNeed) {
  for (const auto& [seconds, shown] : robot::LONG_CLOCKS) {
    // A new robot for each length, so that no round carries over into the next.
    robot::Robot robot;
    EXPECT_EQ(robot::FirstClockOf(robot, GameName::seruna, seconds), QString(shown)) << seconds;
  }
}

}  // namespace
}  // namespace wordblock
