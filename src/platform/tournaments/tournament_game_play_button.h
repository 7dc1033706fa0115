#pragma once

#include "ads/skip_ads_base_button.h"
#include "platform/tournaments/tournament.h"
#include "ui/controls/button.h"

namespace platform {

// Shows what an entry costs; a tap settles that and opens the game. Its template is TournamentGamePlayButtonView.
class TournamentGamePlayButton : public ads::SkipAdsBaseButton {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class Entrance { Free, Zinto, SoftDollar, AdOrSkipAds };
  Q_ENUM(Entrance)

 private:
  SHOWN(Entrance, entrance)
  SHOWN(QString, fee)
  SHOWN(bool, isBusy)
  // It stands on the end overlay, and plays again.
  TUNED(bool, isGameEndButton)
  AUTHORED(ui::Button*, playButton)

 public:
  void ActivateButton(TournamentPtr tournament);
  void DeactivateButton() { SetActive(false); }

 protected:
  void OnCreated() override;
  void PrepareForAds() override;

 private:
  void ArrangeUi();
  void Show(Entrance shown, const QString& shownFee = {});
  engine::Task<> OnPlayButtonClicked();
  void SendTournamentGamePlayButtonEvent() const;

  TournamentPtr tournament_;
  bool isTournamentEntranceLimited_ = false;
};

}  // namespace platform
