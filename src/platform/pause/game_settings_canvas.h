#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace platform {

// The pause panel, with the app's only music, sound and haptics switches. It stops no clock: that is up to each game.
// Its template is GameSettingsCanvasView, for Layer::GameOverlay. Leave it active: the panel in it opens when a game
// raises PlatformGameSessionHandler::OnSettingsClickedWithScore.
class GameSettingsCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isSettingsCanvasActive)
  SHOWN(int, score)
  SHOWN(bool, musicOn)
  SHOWN(bool, soundOn)
  SHOWN(bool, hapticOn)
  AUTHORED(QObject*, opening)
  AUTHORED(ui::Button*, musicButton)
  AUTHORED(ui::Button*, soundButton)
  AUTHORED(ui::Button*, hapticButton)
  AUTHORED(ui::Button*, continueButton)
  AUTHORED(ui::Button*, exitButton)

 public:
  // Kept in the preferences; on until they are switched off.
  static bool IsMusicOn();
  static bool IsSoundOn();
  static bool IsHapticOn();
  static void SetMusicOn(bool isOn);
  static void SetSoundOn(bool isOn);
  static void SetHapticOn(bool isOn);

  // When the hub starts: applies the kept switches.
  static void Initialize();

  // Never over the revive offer, and never twice.
  void ActivateSettings(int currentScore);
  void DeactivateSettings();

 protected:
  void OnEnabled() override;

 private:
  void ButtonSettings();
  void Exit();
};

}  // namespace platform
