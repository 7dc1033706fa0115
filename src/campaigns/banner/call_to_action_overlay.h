#pragma once

#include "backend/api/models/game_settings.h"
#include "engine/time/routine.h"
#include "ui/controls/button.h"

namespace campaigns {

// The banner above the game cards: it leads to the exchange's task chain, or else to the jackpot.
class CallToActionOverlay : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, showsTasks)
  SHOWN(int, totalTaskCount)
  SHOWN(int, claimedTaskCount)
  AUTHORED(ui::Button*, callToActionButton)

 public:
  engine::Event<backend::C2AType> OnTypeDecided;
  engine::Event<> OnJackpotRequested;

  engine::Task<> Initialize();
  // Each time the games list is shown.
  engine::Task<> OnActivated();

 protected:
  void OnEnabled() override;

 private:
  engine::Task<> SetC2AType(backend::C2AType requested);
  engine::Task<> GetC2ATasks();
  void CallToActionButtonAction();

  int latestRequest_ = 0;
};

}  // namespace campaigns
