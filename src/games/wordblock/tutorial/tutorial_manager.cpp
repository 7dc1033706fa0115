/*
 * Runs the lessons that the saved progress still calls for. A first game gets a scripted round on
 * the real board, written as a routine that waits for the player's moves; the booster lessons are
 * then started by the count of placed words and ended by the use of the booster taught. Progress
 * is saved when the first or third booster has been used, so a player who leaves earlier starts
 * that stage again.
 */
#include "games/wordblock/tutorial/tutorial_manager.h"

#include "engine/scene/items.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "games/wordblock/game_manager.h"
#include "platform/boosters/base_booster_button.h"

namespace wordblock {

namespace {

using foundation::AnalyticsManager;
using foundation::BoosterTier;
using foundation::PlayerPrefsManager;

constexpr auto GAME = foundation::GameName::seruna;
// With five letters this fills columns 2 to 6 of row 5. The second move runs down column 4 from
// row 7 to row 3, so it crosses at row 5 and its last letter covers the money cell.
constexpr Placement FIRST_MOVE{{5, 2}, WordRotation::Horizontal};
constexpr Placement SECOND_MOVE{{7, 4}, WordRotation::Vertical};
constexpr Spot MONEY_CELL{3, 4};
constexpr Spot CROSSING{5, 4};
constexpr int MONEY_SECONDS = 20;
// Where the finger holds the second word against the right strip.
constexpr QPointF TURNING_POINT{800, 600};

}  // namespace

// When everything is done the step stays at Done, and later placements start no lesson.
engine::Routine TutorialManager::Initialize(GameManager* game) {
  game_ = game;
  if (PlayerPrefsManager::IsGameTutorialDone(GAME)) co_return;
  if (!PlayerPrefsManager::IsGameTutorialAndOneBoosterTutorialDone(GAME)) {
    // This step matches no branch of OnWordPlaced, so words laid in the lesson cannot start a
    // booster lesson.
    tutorialStep_ = TutorialStep::GameTutorial;
    co_await PlayGameLesson();
    tutorialStep_ = TutorialStep::FirstBoosterTutorial;
  } else if (!PlayerPrefsManager::IsGameTwoBoosterTutorialDone(GAME)) {
    tutorialStep_ = TutorialStep::LastBoosterTutorial;
  }
}

engine::Routine TutorialManager::PlayGameLesson() {
  WordManager& words = *game_->wordManager;
  BoardManager& board = *words.board;
  AnalyticsManager::SendGameTutorialStepEvent(1);
  board.BeginGame();
  words.CreateWords({"ZINTO", "PRESENT", "HOTEL"});
  // Guarded, because this word is destroyed when its group explodes, and the lesson's last wait
  // looks for just that.
  const QPointer first = words.CurrentPlaceableWords().front();
  Word* second = words.CurrentPlaceableWords().back();
  // The second word is released in TeachTurning. The third stays locked until the reset removes
  // it.
  for (Word* word : words.CurrentPlaceableWords()) word->isSelectable = word == first;
  first->tutorialPlacement = FIRST_MOVE;
  second->tutorialPlacement = SECOND_MOVE;

  board.HighLightCellsSequence(FIRST_MOVE, first->Content().Length());
  ShowDrag("SVQImgTutorialText1", first->Slot(), FingerFor(*first));
  co_await Until([first] { return *first->isOnBoard; });

  Hide();
  game_->conditionalRewardController->SetTutorialConditionalRewardCell(MONEY_CELL, MONEY_SECONDS);
  // The cell lies at the screen's middle. Taller upwards, its hole sends the bubble below it, off the first word.
  const QRectF moneyCell = engine::CanvasRect(&board.CellAt(MONEY_CELL));
  co_await guide->Explain(
      {.term = "SVQConditionalRewardTutorial", .area = moneyCell.adjusted(0, -BoardManager::PITCH / 4, 0, 0)});
  co_await TeachTurning(second);

  Hide();
  headline = "SVQImgTutorialHeadline";
  text = "SVQImgTutorialText3";
  guide->Show({.target = &board.CellAt(CROSSING), .isShaded = false});
  // The tap may land on either word, since both belong to the group.
  co_await Until([first] { return first.isNull(); });

  Hide();
  // The words of a group start to explode 0.12 s apart, so the second may still be going when the
  // first is gone. ResetWords stops the routines and would cut it short.
  co_await RealSeconds(1);
  words.ResetWords();
  board.ResetBoard();
}

// Repeats both hints until the word lies on the board. A refused drop sends the word home and
// makes it horizontal again, which ends the second wait and starts the loop over with the turning
// hint.
engine::Routine TutorialManager::TeachTurning(Word* word) {
  word->isSelectable = true;
  game_->wordManager->board->HighLightCellsSequence(SECOND_MOVE, word->Content().Length());
  while (!word->isOnBoard) {
    showsTurnHint = true;
    ShowDrag("SVQImgTutorialText2", word->Slot(), TURNING_POINT);
    co_await Until([word] { return *word->isVertical; });
    showsTurnHint = false;
    ShowDrag("Wordblock/CrossHint", TURNING_POINT, FingerFor(*word));
    co_await Until([word] { return word->isOnBoard || !word->isVertical; });
  }
}

// The controller carries a word yOffset above the finger, so the finger's goal lies that far below
// the word's.
QPointF TutorialManager::FingerFor(const Word& word) const {
  return BoardManager::CentreOf(*word.tutorialPlacement, word.Content().Length()) +
         QPointF(0, game_->touchController->yOffset);
}

// Both points are in the word manager's space, as slots and board positions are, and are converted
// to the canvas for the guide.
void TutorialManager::ShowDrag(const QString& term, QPointF from, QPointF to) {
  headline = "SVQImgTutorialHeadline";
  text = term;
  const QQuickItem* space = game_->wordManager;
  guide->Show({.drag = {engine::ToCanvas(space, from), engine::ToCanvas(space, to)}, .isShaded = false});
}

void TutorialManager::Hide() {
  guide->Hide();
  headline = QString();
  // A length of 0 lights no cells, which clears the last highlight.
  game_->wordManager->board->HighLightCellsSequence({}, 0);
}

// The counts must match exactly: in the last stage the third word starts one lesson, the fourth
// none and the fifth the next.
void TutorialManager::OnWordPlaced(int placedWordCount) {
  if (tutorialStep_ == TutorialStep::FirstBoosterTutorial && placedWordCount == 5) {
    PlayBoosterTutorial(BoosterTier::Tier1Booster);
  } else if (tutorialStep_ == TutorialStep::LastBoosterTutorial) {
    if (placedWordCount == 3) PlayBoosterTutorial(BoosterTier::Tier2Booster);
    if (placedWordCount == 5) PlayBoosterTutorial(BoosterTier::Tier3Booster);
  }
}

// The game stands from here until OnBoosterUsed resumes it. Without a ready button nothing is
// taught, and no progress is saved.
void TutorialManager::PlayBoosterTutorial(BoosterTier tier) {
  BoosterManager* boosters = game_->boosterManager;
  platform::BaseBoosterButton* button = boosters->ReturnTierBoosterButton(tier);
  // The clock may still be standing from the lesson before.
  if (!button || !button->IsInitialized()) return game_->ResumeGame();

  taughtTier_ = tier;
  game_->PauseGame();
  boosters->DisableBoosterExcluded(tier);
  const QString number = QString::number(static_cast<int>(tier));
  headline = "SVQBoosterTutorialHeadline" + number;
  text = QString();
  guide->Show({.term = "SVQBoosterTutorialText" + number, .target = button});
  engine::DelayedGameCall(boosters, 0.5f, [boosters, tier] { boosters->UnlockBooster(tier); });
}

void TutorialManager::OnBoosterUsed(BoosterTier tier) {
  // Outside a lesson taughtTier_ is empty and equals no tier, so ordinary use of a booster ends
  // here.
  if (taughtTier_ != tier) return;
  taughtTier_.reset();
  Hide();
  // The step stays at LastBoosterTutorial after the second booster, so that the fifth word can
  // still start the third one's lesson.
  if (tier == BoosterTier::Tier2Booster) {
    // The clock stands until the last lesson is over.
    game_->boosterManager->ActivateSpecificBooster(BoosterTier::Tier1Booster);
  } else {
    tier == BoosterTier::Tier1Booster ? PlayerPrefsManager::SetGameTutorialAndOneBoosterTutorialDone(GAME)
                                      : PlayerPrefsManager::SetGameTwoBoosterTutorialDone(GAME);
    tutorialStep_ = TutorialStep::Done;
    game_->ResumeGame();
    game_->boosterManager->ActivateCheckBoosters();
  }
  AnalyticsManager::SendGameTutorialStepEvent(static_cast<int>(tier) + 1);
}

}  // namespace wordblock
