/*
 * Checks the rules of the trivia game without playing it: the question clock, the replay of the
 * ladder, the settings, the pools and the run record. Most tests build the object directly and
 * feed it times or questions, and the pools draw from a random source that can be scripted. Only
 * the twinkling image needs a rig, which shows it and lets time pass.
 */
#include <gmock/gmock.h>

#include "engine/io/json.h"
#include "games/trivia/rules/ladder_rules.h"
#include "games/trivia/rules/question_clock.h"
#include "games/trivia/rules/question_pools.h"
#include "games/trivia/rules/run_record.h"
#include "games/trivia/scenery/fade_in_out.h"
#include "tests/robot/rig.h"

namespace trivia {
namespace {

using testing::ElementsAre;
using Pace = QuestionClock::Pace;

// A clock of 20 seconds, wound up and begun, so each whole second costs a twentieth of maxScore.
QuestionClock ClockFor(float maxScore) {
  QuestionClock clock(20);
  clock.WindUp();
  clock.Begin(maxScore);
  return clock;
}

TEST(QuestionClock, TheScoreMovesOnlyOnTheTickAndHalvesRoundToEven) {
  const struct {
    float away;
    float score;
  } cases[] = {{2.5f, 90}, {3.5f, 80}, {3, 85}, {25, 0}, {-2, 110}};
  // Halves go to the even second: 2.5 counts as 2 and leaves 90, 3.5 counts as 4 and leaves 80.
  // More than 20 seconds stops at 0, and a negative time gives points back, so -2 leads to 110.
  for (const auto& [away, score] : cases) {
    QuestionClock clock = ClockFor(100);
    clock.SkipAway(away);
    EXPECT_EQ(clock.QuestionScore(), score) << away;
  }

  QuestionClock clock = ClockFor(100);
  EXPECT_EQ(clock.Advance(0.75f, Pace::Normal).beat, QuestionClock::Beat::None);
  EXPECT_EQ(clock.QuestionScore(), 100);
  // The two steps add up to one whole second, which is when the score may drop to 95.
  EXPECT_EQ(clock.Advance(0.25f, Pace::Normal).beat, QuestionClock::Beat::Tick);
  // A frozen second still beats, but the score stays at 95.
  EXPECT_EQ(clock.Advance(1, Pace::Frozen).beat, QuestionClock::Beat::Tock);
  EXPECT_EQ(clock.QuestionScore(), 95);
}

TEST(QuestionClock, HurriesOnceAndRunsOutTwiceAsFastInTheEndlessMode) {
  QuestionClock clock = ClockFor(300);
  // At double pace 8.5 seconds count as 17, and the next 1.5 bring the clock to 20. The time taken
  // is therefore 20 and not the 10 that really passed.
  EXPECT_TRUE(clock.Advance(8.5f, Pace::Double).beginsHurry);
  const auto last = clock.Advance(1.5f, Pace::Double);
  EXPECT_TRUE(last.hasExpired);
  EXPECT_FALSE(last.beginsHurry);
  EXPECT_EQ(clock.WholeSecondsTaken(), 20);
}

TEST(Ladder, ReplaysGreenUpToTheLastCheckpointPassed) {
  const struct {
    int question;
    bool isKept;
    int greens;
  } cases[] = {{2, false, 1}, {3, false, 1}, {5, false, 3}, {7, false, 6}, {10, false, 6}, {10, true, 10}};
  // A missed checkpoint does not count as passed: a miss at 3 falls back to 1, and one at 10 to 6.
  // When the score is kept, all ten are green.
  for (const auto& [question, isKept, greens] : cases) {
    const Replay replay = PlanReplay(question, isKept);
    EXPECT_EQ(std::ssize(replay.lights), question);
    EXPECT_EQ(std::ranges::count(replay.lights, true, &Replay::Light::isGreen), greens) << question;
    EXPECT_EQ(replay.settlesOn, greens);
  }
  // The fraction is dropped first, and the last part takes the remainder: 28 + 28 + 29 = 85.
  EXPECT_THAT(SplitScore(85.9f, 3), ElementsAre(28, 28, 29));
}

TEST(TriviaData, GivesScoresEndTextsAndANameForEachDifficulty) {
  const auto data = engine::LoadAsset<TriviaData>("Trivia/data/trivia.json");
  // The formula goes on past the ten questions of the ladder, as the endless mode needs.
  EXPECT_EQ(data.ReturnQuestionMaxScore(Difficulty::Hard, 11), 900);
  const std::pair<int, QString> endings[] = {
      {3, data.youCanDoBetterKey}, {4, data.inspiringKey}, {9, data.impressiveKey}, {10, data.perfectKey}};
  for (const auto& [question, key] : endings) EXPECT_EQ(data.ReturnEndString(question), key);
  for (const Category category : engine::MembersOf<Category>()) EXPECT_TRUE(data.ReturnCategoryData(category));
  for (const Difficulty difficulty : engine::MembersOf<Difficulty>()) {
    const DifficultyData* named = data.ReturnDifficultyData(difficulty);
    // Stops the test here on a missing row, as the next line reads through the pointer.
    ASSERT_TRUE(named);
    EXPECT_FALSE(named->difficultyNameKey.isEmpty()) << static_cast<int>(difficulty);
  }
}

class Pools : public testing::Test {
 protected:
  // Gives back the pointer that was filed, so that a test can compare questions by address.
  QuestionPtr Add(int id, Difficulty difficulty, int answers = 3) {
    const auto question =
        std::make_shared<Question>(Question{id, difficulty, Category::Art, "?", QStringList(answers, "x")});
    pools.Add(question, Category::Art);
    return question;
  }

  QuestionPools pools;
  engine::Random random;
};

TEST(FadeInOut, FadesOutAsOftenAsItsChanceSaysAndAlwaysComesBack) {
  robot::Rig rig;
  rig.Start();
  for (const QByteArray chance : {"0", "1"}) {
    auto* image = rig.Show<FadeInOut>(
        "import Zinto.Trivia\nFadeInOut { width: 100; height: 100; maxImageAlpha: 0.5; "
        "startMinDelay: 0; startMaxDelay: 0; fadeMinDelay: 1; fadeMaxDelay: 1; "
        "fadeMinTime: 0.5; fadeMaxTime: 0.5; fadeProbability: " +
        chance + " }");
    rig.Step();
    EXPECT_DOUBLE_EQ(image->opacity(), 0.5);
    // Each cycle waits a second and then fades for half of one: out, back in, out.
    std::vector<qreal> seen;
    // Each look comes a tenth of a second after a fade would have ended: at 1.6, 3.1 and 4.6
    // seconds against 1.5, 3.0 and 4.5.
    for (const float wait : {1.6f, 1.5f, 1.5f}) {
      rig.Wait(wait);
      seen.push_back(image->opacity());
    }
    const std::vector<qreal> expected =
        chance == "0" ? std::vector<qreal>{0.5, 0.5, 0.5} : std::vector<qreal>{0, 0.5, 0};
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(Pools, NeverGiveAQuestionThatCannotFillTheCards) {
  for (int id = 1; id <= 2; ++id) Add(id, Difficulty::Easy, 2);
  const QuestionPtr sound = Add(3, Difficulty::Easy);
  // Each zero takes the front of the pool, so questions 1 and 2 are drawn and thrown away before 3
  // is given.
  random.Script({0, 0, 0});

  const auto draw = pools.ReturnRandomQuestion(Difficulty::Easy, random);
  EXPECT_EQ(draw.question, sound);
  EXPECT_TRUE(draw.wantsReload);
  EXPECT_FALSE(pools.ReturnRandomQuestion(Difficulty::Easy, random).question);

  Add(4, Difficulty::Easy, 1);
  Add(5, Difficulty::Hard);
  // Question 4 has too few answers and 5 is of another difficulty, so the same question comes
  // back.
  EXPECT_EQ(pools.ReturnQuestionWithSameCategoryAndDifficulty(sound, random), sound);
  const QuestionPtr spare = Add(6, Difficulty::Easy);
  EXPECT_EQ(pools.ReturnQuestionWithSameCategoryAndDifficulty(sound, random), spare);
}

TEST_F(Pools, TheEndlessModeTakesTheThirdOrElseTheLast) {
  for (int id = 1; id <= 4; ++id) Add(id, Difficulty::Hard);
  std::vector<int> order;
  while (const auto question = pools.ReturnEndlessModeQuestion(Difficulty::Hard).question)
    order.push_back(question->id);
  // From 1, 2, 3, 4 the third is 3, and from 1, 2, 4 it is 4. With two or fewer left the last is
  // taken: 2, then 1.
  EXPECT_THAT(order, ElementsAre(3, 4, 2, 1));
}

TEST(RunRecord, ListsBoosterUsesByQuestion) {
  RunRecord record;
  EXPECT_EQ(record.Ids(), "-");
  // An empty record gives an empty text here, not the "-" of the other lists.
  EXPECT_EQ(record.BoosterUses(), "");

  record.NoteResolved(1, 99.9f, 1);
  record.NoteBoosterUse(2, 3);
  record.NoteResolved(2, 0, 20);
  record.NoteBoosterUse(3, 1);
  record.NoteBoosterUse(3, 2);
  // Question 3 is listed although it was never resolved, while the scores hold only the two that
  // were, with 99.9 cut to 99.
  EXPECT_EQ(record.BoosterUses(), "0,t3,t1-t2");
  EXPECT_EQ(record.Scores(), "99,0");
}

}  // namespace
}  // namespace trivia
