#pragma once

#include "audio/sounds.h"
#include "engine/scene/component.h"
#include "foundation/core/scene_singleton.h"

namespace rewards {

class JackpotCanvas;

// Owns the jackpot's window, which can be opened for as long as its live event runs.
class JackpotManager : public engine::Component, public foundation::SceneSingleton<JackpotManager> {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, hasUnclaimedTasks)

 public:
  // Once, when the hub is ready.
  void Initialize();
  engine::Task<> ActivateCanvas();
  void DeactivateCanvas();
  bool IsCanvasOpen() const;
  // True when the window has taken the back key.
  bool OnBack();

  void SetJackpotDrawSFX(bool isOn) { SetLoop(drawSound_, "Rewards/lottery_spin", isOn); }
  void SetJackpotBgMusic(bool isOn) { SetLoop(music_, "Rewards/jackpot_bgmusic", isOn); }

  static inline engine::Event<> OnJackpotEventEnds;
  // Progress or claims may have changed.
  static inline engine::Event<> OnJackpotClaimTaskUpdate;

 protected:
  void OnCreated() override;

 private:
  static void SetLoop(std::optional<audio::SoundOperation>& loop, const QString& name, bool isOn);
  engine::Task<> CheckClaimableTasks();
  void OnJackpotEventEnd();

  QPointer<JackpotCanvas> jackpotCanvas_;
  std::optional<audio::SoundOperation> drawSound_;
  std::optional<audio::SoundOperation> music_;
  bool isActivateable_ = false;
  bool isLoading_ = false;
};

}  // namespace rewards
