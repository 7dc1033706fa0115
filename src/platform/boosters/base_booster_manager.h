#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/core/scene_singleton.h"
#include "platform/boosters/base_booster_button.h"
#include "platform/boosters/platform_boosters.h"

namespace platform {

// A game's boosters: what they cost, whether one may be used, and the charge. Its buttons are those that lie under it
// in its template, usually in a BoosterBar. An override of a hook calls this one.
class BaseBoosterManager : public engine::Component, public foundation::SceneSingleton<BaseBoosterManager> {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Each game has its own")
  // Lowered at once by a use, and set right by every wallet update.
  SHOWN(float, localZintoAmount)
  Q_PROPERTY(QString zintoAmountText READ ZintoAmountText NOTIFY localZintoAmountChanged)

 public:
  virtual void GameStartActivateBoosters() = 0;
  // Each button that is not locked becomes usable or not, as IsBoosterUseAvailable says.
  virtual void ActivateCheckBoosters();
  // Every button becomes non-usable.
  virtual void DeactivateBoosters();
  virtual void GameEndDeactivateBoosters() {}
  virtual void OnBoosterClicked(BoosterData* boosterData) = 0;

  // Charges and counts a use. False, and nothing happens, for a paid one after the time has run out.
  bool OnBoosterUsed(const BoosterData* boosterData, bool isForTutorial);
  // The session allows another use and the balance covers the fee.
  bool IsBoosterUseAvailable(BoosterTier tier) const;
  float ReturnBoosterTierUseFee(BoosterTier tier) const;
  std::optional<backend::BoosterTypeData> ReturnBoosterTypeData(BoosterTier tier) const;

  static float BackendZintoAmount();
  float ReturnZintoAmount() const { return localZintoAmount; }
  // In the device's culture, unless a game writes it otherwise.
  virtual QString ZintoAmountText() const;

  void PlayBoosterLockSound(BoosterTier tier) const;
  static QString ReturnLocalizedBoosterInformationText(const BoosterData* boosterData);

  const std::vector<BaseBoosterButton*>& BoosterButtons() const { return boosterButtons_; }
  // Null when there is none.
  BaseBoosterButton* ReturnTierBoosterButton(BoosterTier tier) const;
  // The buttons that IsBoosterUseAvailable refuses become non-usable; the others stay as they are.
  void DeactivateCheckBoosters();
  // Locks the boosters that the game's tutorial has not reached: all three, the last two or none.
  void LockCheckBoosters(foundation::GameName gameName);
  void UnlockBooster(BoosterTier tier);
  void DisableBoosterExcluded(BoosterTier tier);

  void OnWalletUpdated();
  void OnGameTimeEnd();

  bool isUseAvailable = true;
  // The next use is a lesson's free one. An unlocking sets it; the game passes it to OnBoosterUsed and clears it.
  bool isTutorialBooster = false;
  engine::Event<> OnWalletZintoChanged;

 protected:
  void OnCreated() override;
  void OnEnabled() override;

  // Fetches the fees and initialises each button whose tier has one, with OnBoosterClicked as its callback.
  engine::Task<> SetUpBoosters();

  BoosterTable boosterTypeDataArray_;

 private:
  std::vector<BaseBoosterButton*> boosterButtons_;
};

}  // namespace platform
