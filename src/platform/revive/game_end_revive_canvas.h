#pragma once

#include <optional>

#include "foundation/core/scene_singleton.h"
#include "platform/revive/game_end_fail_table.h"
#include "platform/revive/game_end_revive_buttons.h"

namespace platform {

// The offer of a second chance, for tokens, a skip-ads credit or an ad. Its template is GameEndReviveCanvasView, for
// Layer::GameOverlay; it starts hidden.
class GameEndReviveCanvas : public engine::Component, public foundation::SceneSingleton<GameEndReviveCanvas> {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, infoTextKey)
  SHOWN(bool, isTimeOver)
  AUTHORED(QObject*, opening)
  AUTHORED(platform::GameEndReviveZintoButton*, gameEndReviveZintoButton)
  AUTHORED(platform::GameEndReviveRewardedButton*, gameEndReviveRewardedButton)
  AUTHORED(ui::Button*, popUpCloseButton)
  AUTHORED(ui::Button*, backCloseButton)

 public:
  static bool IsGameEndReviveOpen();

  // True when the revive was paid, false when it was declined.
  engine::Task<bool> ActivateCanvas(foundation::GameEndFailType gameEndFailType);
  // Declines, unless a payment or an ad is under way.
  void CloseButtonAction();

  // For the two buttons, of which one at a time may pay.
  ads::RewardedType ReturnReviveRewardedType() const { return row_.rewardedType; }
  bool IsReviveClickAvailable() const { return isRevived_ && !isPaying_; }
  void OnReviveClicked() { isPaying_ = true; }
  void OnReviveResultedFail() { isPaying_ = false; }
  void OnReviveUsed(const QString& reviveType);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void SendGameReviveEvents(const QString& reviveType) const;
  void Answer(bool isRevived);

  GameEndFailRewardedStruct row_;
  std::optional<engine::Promise<bool>> isRevived_;
  bool isPaying_ = false;
};

}  // namespace platform
