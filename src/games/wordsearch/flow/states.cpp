/*
 * Handles the stretches of a game around play: the first empty grid, the dealing of each board and
 * the end. Dealing picks words, asks for a reward word when one is due, places them, adds the
 * random letters and starts the opening animation, after which a delayed call takes the board into
 * play. The work is spread over frames, so a change of state can cut it off at a wait.
 */
#include "games/wordsearch/flow/states.h"

#include "audio/sounds.h"
#include "engine/text/terms.h"
#include "foundation/remote_config/remote_config_manager.h"
#include "games/wordsearch/flow/board.h"
#include "platform/money/conditional_reward_manager.h"
#include "platform/platform_manager.h"
#include "platform/words/word_resource_manager.h"

namespace wordsearch {

engine::Routine StartState::OnStateStart() {
  board_.ui.CloseTopObjects(0);
  board_.ui.CloseWordObjects();
  board_.ResetVariables();
  board_.ui.grid->CreateGrids();
  co_await engine::EndOfFrame();
}

engine::Routine PrepareState::OnStateStart() {
  const BoardData& data = board_.data;
  UiManager& ui = board_.ui;
  ui.grid->ClearBoard();
  ui.SetSessionTimeRate(1);
  board_.difficulty = data.ReturnSessionDifficulty(board_.tally.streakCount);

  // Maps the upper-case form used on the board back to the spelling that was drawn, for this board
  // only.
  spellings_.clear();
  QStringList words = ReturnTutorialWords();
  if (words.isEmpty()) {
    WordChooser chooser(data, [this](int length, const QStringList& chosen) { return DrawWord(length, chosen); });
    while (!chooser.IsDone()) {
      // A true result gives up the frame, so a long search does not hold up the screen.
      if (chooser.Next(engine::PlayRandom())) co_await engine::NextFrame();
    }
    words = chooser.Words();
  }
  // Kept in the drawn spelling, which DrawWord passes on as used. Tutorial words have no entry and
  // go in as they are.
  for (const QString& word : words) sessionWordList_.push_back(spellings_.value(word, word));
  std::vector<Session> sessions;
  for (const QString& word : words) sessions.push_back({.word = word});
  if (IsConditionalRewardAvailable()) {
    const bool isGranted = co_await platform::ConditionalRewardManager::CheckConditionalRewardAvailability(GAME);
    if (isGranted) {
      sessionWordList_.push_back(data.conditionalRewardWord);
      sessions.push_back({.word = data.conditionalRewardWord, .isConditionalReward = true});
    }
  }

  const Placement placement = board_.step == OnBoardingState::Mechanic            ? Placement::Tutorial
                              : board_.step == OnBoardingState::ConditionalReward ? Placement::RewardFacesEast
                                                                                  : Placement::Free;
  ui.grid->CreateGrids();
  co_await engine::EndOfFrame();
  board_.layout = PlaceLevelWords(data, std::move(sessions), placement, engine::PlayRandom());
  DistributeRandomChars(data, board_.difficulty.wordCharFoundRate, board_.layout, engine::PlayRandom(),
                        engine::terms::Current().code);

  audio::Sound("Wordsearch/letters").Play();
  engine::Play(ui.activationParticles);
  ui.grid->BoardTilesAnimation(board_.layout.letters);
  ui.ShowWords(board_.layout);
  ui.WordObjectsOpenAnimation(data.boardActivationTime);
  ui.ActivateTopUiObjects(data.boardActivationTime);
  // The extra 0.1 s lets the opening animations finish before play begins.
  handOver_ = engine::DelayedCall(&board_, data.boardActivationTime + 0.1f, &Board::OnBoardDealt);
}

QStringList PrepareState::ReturnTutorialWords() const {
  const BoardData& data = board_.data;
  QStringList words;
  // An empty list tells the caller to draw words instead.
  if (board_.step != OnBoardingState::Mechanic) return words;
  for (int index = 0; index < data.totalWordCount && !data.tutorialWords.isEmpty(); ++index) {
    words.push_back(data.ReturnTutorialWord(index));
  }
  return words;
}

QString PrepareState::DrawWord(int length, const QStringList& chosen) {
  // Words of earlier boards and those already chosen for this one both count as used. The chosen
  // ones come in upper case, so a drawn "apple" held as "APPLE" is turned back first.
  QStringList used = sessionWordList_;
  for (const QString& word : chosen) used.push_back(spellings_.value(word));
  const QString word = platform::WordResourceManager::ReturnWordByLength(length, used);
  const QString upper = UpperCase(word, engine::terms::Current().code);
  spellings_.insert(upper, word);
  return upper;
}

bool PrepareState::IsConditionalRewardAvailable() {
  // Tournament games get no reward word, whatever the step. Otherwise the onboarding board asks
  // for one without a draw.
  if (platform::PlatformManager::RequestedGameType() == foundation::GameType::Tournament) return false;
  if (board_.step == OnBoardingState::ConditionalReward) return true;
  const auto& chances = foundation::RemoteConfigManager::Records().lexovaGameConditionalRewardSettingsConfig;
  const int streakCount = board_.tally.streakCount;
  // The platform is asked only on the board whose starting streak was drawn.
  return rewards_.IsRewardAvailable(streakCount, chances, engine::PlayRandom()) &&
         rewards_.RewardStreakCount() == streakCount;
}

engine::Routine EndState::OnStateStart() {
  board_.ui.CloseTopObjects(0.35f);
  board_.ui.WordObjectsCloseAnimation(board_.data.boardActivationTime);
  board_.ui.grid->CloseTiles();
  // Lands the outstanding points before the wait, so the score is final when the end screen plays.
  board_.EndGame();
  co_await engine::Seconds(board_.data.boardActivationTime);
  audio::Sound("Wordsearch/end").Play();
  engine::Play(board_.ui.endScreen);
}

}  // namespace wordsearch
