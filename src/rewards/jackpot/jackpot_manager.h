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

  // Each loop plays once at most.
  void PlayJackpotDrawSFX() { SetLoop(drawSound_, "Rewards/lottery_spin", true); }
  void StopJackpotDrawSFX() { SetLoop(drawSound_, {}, false); }
  void PlayJackpotBgMusic() { SetLoop(music_, "Rewards/jackpot_bgmusic", true); }
  void StopJackpotBgMusic() { SetLoop(music_, {}, false); }

  // Whether some jackpot task is finished and not claimed; nothing when the tasks cannot be had.
  static engine::Task<std::optional<bool>> CheckClaimableTasks();

  static inline engine::Event<> OnJackpotEventEnds;
  // Progress or claims may have changed.
  static inline engine::Event<> OnJackpotClaimTaskUpdate;

 protected:
  void OnCreated() override;

 private:
  static void SetLoop(std::optional<audio::SoundOperation>& loop, const QString& name, bool isOn);
  // The badges' answer, kept until a check succeeds.
  engine::Task<> CheckJackpotInfo();
  void OnJackpotEventEnd();

  QPointer<JackpotCanvas> jackpotCanvas_;
  std::optional<audio::SoundOperation> drawSound_;
  std::optional<audio::SoundOperation> music_;
  bool isActivateable_ = false;
  bool isLoading_ = false;
};

}  // namespace rewards
