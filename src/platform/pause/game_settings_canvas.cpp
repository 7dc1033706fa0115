/*
 * Opens and closes the pause panel on the game session's signals and keeps its three switches in
 * the preferences. The stored values are the source: a button press writes them, applies them to
 * audio or haptics, and then copies them back into the shown fields. Leaving the game passes on
 * the score received when the panel opened.
 */
#include "platform/pause/game_settings_canvas.h"

#include "audio/cadenzo.h"
#include "foundation/haptics/haptic_manager.h"
#include "foundation/preferences/player_prefs_manager.h"
#include "platform/revive/game_end_revive_canvas.h"
#include "platform/session/created_game_options.h"
#include "platform/session/platform_game_session_handler.h"

namespace platform {
namespace {

using foundation::HapticManager;
using foundation::PlayerPrefsManager;
using Sessions = PlatformGameSessionHandler;

constexpr char MUSIC_PLAYER_PREFS[] = "IsMusicOn";
constexpr char SOUND_PLAYER_PREFS[] = "IsSoundOn";
constexpr char HAPTIC_PLAYER_PREFS[] = "IsHapticOn";

// Only the exact text "False" means off; any other value reads as on.
bool ReadSwitch(const char* key) { return PlayerPrefsManager::GetStringPlayerData(key) != "False"; }
void WriteSwitch(const char* key, bool isOn) { PlayerPrefsManager::SetStringPlayerData(key, isOn ? "True" : "False"); }

void ApplyMutes() {
  // The switches say "on" while the mixer takes "mute", hence the negations. Both are set again on
  // each change, so the order of changes does not matter.
  audio::Cadenzo::Instance().ToggleMuteSfx(!GameSettingsCanvas::IsSoundOn());
  audio::Cadenzo::Instance().ToggleMuteMusic(!GameSettingsCanvas::IsMusicOn());
}

void GiveFeedback() {
  audio::Sound("Audio/click").Play();
  HapticManager::CallHaptic(foundation::HapticType::Selection);
}

}  // namespace

bool GameSettingsCanvas::IsMusicOn() { return ReadSwitch(MUSIC_PLAYER_PREFS); }
bool GameSettingsCanvas::IsSoundOn() { return ReadSwitch(SOUND_PLAYER_PREFS); }
bool GameSettingsCanvas::IsHapticOn() { return ReadSwitch(HAPTIC_PLAYER_PREFS); }

void GameSettingsCanvas::SetMusicOn(bool isOn) {
  WriteSwitch(MUSIC_PLAYER_PREFS, isOn);
  ApplyMutes();
}

void GameSettingsCanvas::SetSoundOn(bool isOn) {
  WriteSwitch(SOUND_PLAYER_PREFS, isOn);
  ApplyMutes();
}

void GameSettingsCanvas::SetHapticOn(bool isOn) {
  WriteSwitch(HAPTIC_PLAYER_PREFS, isOn);
  HapticManager::SetHaptic(isOn);
}

void GameSettingsCanvas::Initialize() {
  ApplyMutes();
  HapticManager::SetHaptic(IsHapticOn());
}

void GameSettingsCanvas::OnEnabled() {
  ListenWhileActive(Sessions::OnSettingsClickedWithScore, this, &GameSettingsCanvas::ActivateSettings);
  ListenWhileActive(Sessions::OnGameEnd, this, &GameSettingsCanvas::DeactivateSettings);

  // The action comes first, so that the fields are read after the change and the feedback falls
  // under the new setting: the press that turns sound on comes before its click is played.
  const auto wire = [this](ui::Button* button, auto action) {
    ListenWhileActive(button->OnClick, this, [this, action] {
      action();
      ButtonSettings();
      GiveFeedback();
    });
  };
  wire(musicButton, [] { SetMusicOn(!IsMusicOn()); });
  wire(soundButton, [] { SetSoundOn(!IsSoundOn()); });
  wire(hapticButton, [] { SetHapticOn(!IsHapticOn()); });
  wire(continueButton, [this] { DeactivateSettings(); });
  wire(exitButton, [this] { Exit(); });
}

void GameSettingsCanvas::ActivateSettings(int currentScore) {
  // Leaving before the counter below keeps refused requests out of the pause count.
  if (isSettingsCanvasActive || GameEndReviveCanvas::IsGameEndReviveOpen()) return;

  score = currentScore;
  ++CreatedGameOptions::Current().createdGamePauseCount;
  GiveFeedback();
  // Read before the panel is shown, so that it opens with the stored switches.
  ButtonSettings();
  isSettingsCanvasActive = true;
  Play(opening);
}

void GameSettingsCanvas::DeactivateSettings() {
  // A game's end also calls this, often with the panel closed; without the check, listeners would
  // hear of a closing that never happened.
  if (!isSettingsCanvasActive) return;
  isSettingsCanvasActive = false;
  Sessions::OnSettingsCanvasClosed.Raise();
}

void GameSettingsCanvas::ButtonSettings() {
  musicOn = IsMusicOn();
  soundOn = IsSoundOn();
  hapticOn = IsHapticOn();
}

void GameSettingsCanvas::Exit() {
  // Closing first means that OnSettingsCanvasClosed is raised before the exit signal.
  DeactivateSettings();
  Sessions::OnGameClosedSettingsExit.Raise(score);
}

}  // namespace platform
