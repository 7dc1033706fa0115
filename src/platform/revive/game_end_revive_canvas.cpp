/*
 * Asks the player whether to pay for a second chance, and gives the caller a task that ends with
 * the answer. isRevived_ holds the promise for as long as the question is open, and isPaying_
 * keeps a second payment and the close buttons out while one is under way. A payment, a close
 * button and the end of the game all finish through Answer.
 */
#include "platform/revive/game_end_revive_canvas.h"

#include "audio/sounds.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/attribution/adjust_manager.h"
#include "foundation/core/custom_logger.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"

namespace platform {

using foundation::AnalyticsUtility;

bool GameEndReviveCanvas::IsGameEndReviveOpen() { return HasInstance() && Instance()->IsActive(); }

void GameEndReviveCanvas::OnEnabled() {
  ListenWhileActive(popUpCloseButton->OnClick, this, &GameEndReviveCanvas::CloseButtonAction);
  ListenWhileActive(backCloseButton->OnClick, this, &GameEndReviveCanvas::CloseButtonAction);
  // Nobody should pay for a game that has gone.
  ListenWhileActive(PlatformGameSessionHandler::OnGameEnd, this, [this] { Answer(false); });
}

void GameEndReviveCanvas::OnDisabled() { engine::StopAnimation(opening); }

engine::Task<bool> GameEndReviveCanvas::ActivateCanvas(foundation::GameEndFailType gameEndFailType) {
  // A second question while the offer is open shares its answer.
  if (isRevived_) return isRevived_->Result();

  foundation::CustomLogger::Log("GameEndCanvasActivated");
  // Held in a local because Answer empties isRevived_, after which the promise could not be asked
  // for its task.
  const engine::Task<bool> answer = isRevived_.emplace().Result();
  // A successful payment leaves this true, which would block the buttons of the next offer.
  isPaying_ = false;
  // Comes before the buttons are activated, since the rewarded one reads its ad type from this
  // row.
  row_ = FindFailRow(gameEndFailType);
  infoTextKey = row_.infoTextKey;
  isTimeOver = row_.gameEndStatus == foundation::GameEndStatus::timeover;
  gameEndReviveZintoButton->ActivateButton(this);
  gameEndReviveRewardedButton->ActivateButton(this);

  SetActive(true);
  Play(opening);
  audio::Sound("Platform/offer").Play();
  return answer;
}

void GameEndReviveCanvas::CloseButtonAction() {
  // Only the close buttons are held back by a payment; the end of the game calls Answer directly.
  if (!isPaying_) Answer(false);
}

void GameEndReviveCanvas::OnReviveUsed(const QString& reviveType) {
  // The game can end while a payment is under way, and the question is then already answered. No
  // revive is reported or played in that case.
  if (!isRevived_) return;
  SendGameReviveEvents(reviveType);
  audio::Sound("Platform/revive").Play();
  Answer(true);
}

void GameEndReviveCanvas::SendGameReviveEvents(const QString& reviveType) const {
  const auto gameName = CreatedGameOptions::Current().PlayedGame().value_or(foundation::GameName::none);
  foundation::AnalyticsManager::SendEvent(AnalyticsUtility::PlatformGameEndRevived,
                                          {AnalyticsUtility::GameTypeParameter(gameName),
                                           {"reason", row_.eventReasonParameter},
                                           {"revive_type", reviveType}});
  foundation::AdjustManager::SendAdjustEvent(foundation::AdjustEventType::game_continue_rewarded);
}

void GameEndReviveCanvas::Answer(bool isRevived) {
  // The promise is taken out and the canvas hidden before the answer goes out. Code that resumes
  // on the answer can then open a new offer, which neither gets the old promise nor is hidden by
  // this call. A second Answer finds no question and resolves nothing.
  const auto question = std::exchange(isRevived_, std::nullopt);
  SetActive(false);
  if (question) question->Resolve(isRevived);
}

}  // namespace platform
