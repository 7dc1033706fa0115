#pragma once

#include "backend/api/models/games.h"
#include "platform/boosters/booster_data.h"
#include "ui/controls/button.h"

namespace platform {

class BaseBoosterManager;

// One booster's button. BoosterButtonView is its template; a game's subclass puts a BoosterFace in its own. It starts
// non-usable. `interactable` is a second switch on top of the three states, for a game to use as it likes.
class BaseBoosterButton : public ui::Button {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(platform::BoosterData*, boosterData)
  SHOWN(QString, fee)  // empty until it is known
  SHOWN(bool, isUsable)
  SHOWN(bool, isLocked)
  SHOWN(bool, isUnlocking)  // the lock shakes and springs open, which takes half a second

 public:
  BoosterTier Tier() const { return boosterData ? boosterData->Tier() : BoosterTier{}; }
  void SetBoosterData(BoosterData* data);
  // False for a tier whose fee the backend did not name: such a button can never work, so skip its lesson.
  bool IsInitialized() const { return !boosterManager_.isNull(); }

  virtual void Initialize(BaseBoosterManager* boosterManager, const backend::BoosterTypeData& typeData,
                          engine::Callback<BoosterData*> onBoosterClicked);
  // A tap. When usable, it plays the click sound and calls back.
  virtual void OnBoosterClicked();

  // Takes a lock away too.
  virtual void SetButtonAsUsable();
  virtual void SetButtonAsNonUsable();
  virtual void SetButtonAsLocked();
  // The lock opens after 0.1 s. After 1.05 s the button is usable, and the manager's next use is the free one.
  virtual void SetButtonFromLockedToUsableForTutorial();

  // The two halves of that, for a game with timings of its own.
  void PlayUnlock();
  void RemoveLock();

 protected:
  void OnCreated() override;

  QPointer<BaseBoosterManager> boosterManager_;
  engine::Callback<BoosterData*> onBoosterClicked_;
};

}  // namespace platform
