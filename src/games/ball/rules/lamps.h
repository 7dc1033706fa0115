/*
 * Declares a lamp and the controller that runs a group of them. A lamp keeps its own lit state and
 * reports a touch through OnLightOpened without lighting itself; the controller decides whether
 * the touch counts. It also answers a ball in the group's area and, for the tunnel, collected
 * pieces and the end of the rain.
 */
#pragma once

#include "engine/core/event.h"
#include "games/ball/rules/piece.h"
#include "games/ball/rules/table.h"

namespace ball {

class Booster;
class Star;

// One lamp.
class Light : public Piece {
 public:
  Light(Pitch& pitch, QVector2D position, float radius, bool isTouchable);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void EnableLight(bool isEnabled);
  void EnableLight(bool isEnabled, bool stayOpenUntilReset);
  void EnableForSecond(float seconds, bool stayOpenUntilReset);
  void EnableAfterSecond(float seconds);
  void ResetLight();

  bool IsLightOpen() const { return sprite.isLit; }
  // While set, EnableLight cannot change the lamp, so timers still running leave it as it is;
  // ResetLight clears the hold.
  bool stayOpenUntilReset = false;
  engine::Event<Light*> OnLightOpened;

 private:
  engine::Tween pending_;
};

// A group of lamps, with its own area for the canals and the tunnel.
class LightController : public Piece {
 public:
  static constexpr int RAIN_COLLECTIBLE_COUNT = 36;

  LightController(Pitch& pitch, const LightGroupData& data);

  void OnCollision(Ball& ball, QVector2D direction, const std::optional<ContactPoint>& contact) override;
  void SetTarget(Booster* target) { targetBooster_ = target; }
  void OnGameEnd();
  void EnableAllLights(bool isEnabled);
  void OnTurnOnLight();
  void OnAllLightsOpened() { ResetLightsRepeatedly(); }

  LightType Type() const { return data_.lightType; }
  // False while a chase or reset show runs and, in the tunnel, until all lamps are lit.
  bool IsUsable() const { return isUsable_; }
  bool IsSyncedLightsActive() const { return isSyncedLightsActive_; }
  const std::vector<Light*>& Lights() const { return lights_; }

 private:
  bool IsCircle() const { return Type() == LightType::LeftCircleLight || Type() == LightType::RightCircleLight; }
  bool IsTriangle() const { return Type() == LightType::LeftTriangleLight || Type() == LightType::RightTriangleLight; }
  void OnLightOpened(Light* light);
  void OnCollectibleCollected();
  void OnRainEnd();
  void EnableLightsRepeatedly(int repeatCount);
  void ChaseStep(std::vector<Light*> closed, int pass, std::size_t index, float delay, int repeatCount);
  void ResetLightsRepeatedly();
  void ResetStep(int index);
  void FlashStep(int flash);
  void SyncLights();
  void StartCollectibleRain();
  void After(float seconds, std::function<void()> then);

  // A reference, so the group's table data must outlive the controller.
  const LightGroupData& data_;
  std::vector<Light*> lights_;
  // May be null: the show then ends without bringing a booster back.
  QPointer<Booster> targetBooster_;
  bool isUsable_ = true;
  bool isSyncedLightsActive_ = false;
  bool showsConfetti_ = false;
};

}  // namespace ball
