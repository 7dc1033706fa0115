/*
 * Runs the lamps and the light shows of lamp groups. A touched circle lamp reports to its
 * controller, which lights it; a ball in the group's area starts a chase over the triangle lamps
 * or, in the tunnel, the collectible rain. The shows are chains of delayed steps, each one
 * scheduling the next, and isUsable_ keeps new contacts out while a show runs. Filling a circle or
 * triangle group ends in a reset, flashes and the return of the target booster.
 */
#include "games/ball/rules/lamps.h"

#include <algorithm>

#include "games/ball/rules/furniture.h"
#include "games/ball/rules/pitch.h"

namespace ball {
namespace {

using namespace engine::physics2d;

}  // namespace

Light::Light(Pitch& pitch, QVector2D position, float radius, bool isTouchable) : Piece(pitch, "lamp") {
  Place(position);
  sprite.isLit = false;
  sprite.order = 1;
  if (isTouchable) MakeBody({.shapes = {Circle{radius}}, .isTrigger = true});
}

void Light::OnCollision(Ball&, QVector2D, const std::optional<ContactPoint>&) {
  if (!IsLightOpen()) OnLightOpened.Raise(this);
}

void Light::EnableLight(bool isEnabled) {
  if (!stayOpenUntilReset) sprite.isLit = isEnabled;
}

void Light::EnableLight(bool isEnabled, bool stay) {
  EnableLight(isEnabled);
  stayOpenUntilReset = stay;
}

void Light::EnableForSecond(float seconds, bool stay) {
  EnableLight(true);
  stayOpenUntilReset = stay;
  // With stay set, the lamp outlives this timer: EnableLight(false) does nothing while
  // stayOpenUntilReset is true. That is how the chase leaves lamps lit.
  engine::DelayedGameCall(this, seconds, [this] { EnableLight(false); });
}

void Light::EnableAfterSecond(float seconds) {
  engine::DelayedGameCall(this, seconds, [this] { EnableLight(true); });
}

void Light::ResetLight() {
  pending_.Kill();
  sprite.isLit = false;
  stayOpenUntilReset = false;
}

LightController::LightController(Pitch& pitch, const LightGroupData& data)
    : Piece(pitch, data.lightType == LightType::UpperTunnel ? "tunnel" : "canal"), data_(data) {
  const bool isCircle = IsCircle();
  for (const Point& at : data.lamps) {
    Light* light = new Light(pitch, ToVector(at), data.lampRadius, isCircle);
    light->sprite.variant = static_cast<int>(data.lightType);
    if (isCircle) light->OnLightOpened.Listen(this, &LightController::OnLightOpened);
    lights_.push_back(light);
  }
  sprite.isShown = data.area.has_value();
  sprite.order = 0;
  if (data.area) {
    Place(ToVector(data.area->centre));
    sprite.scale = ToVector(data.area->size);
    MakeBody({.shapes = {Polygon::Box(ToVector(data.area->size))}, .isTrigger = true});
    // The box already has the area's size, so the body keeps a scale of 1 while the sprite is
    // stretched.
    body_->SetScale({1, 1});
  } else if (!lights_.empty()) {
    Place(lights_.front()->Position());
  }
  if (Type() == LightType::UpperTunnel) {
    // The tunnel starts closed and opens only when collected pieces have lit all its lamps.
    isUsable_ = false;
    pitch.OnCollected.Listen(this, [this] { OnCollectibleCollected(); });
    pitch.Collectibles().OnRainEndAction.Listen(this, &LightController::OnRainEnd);
  }
  pitch.OnGameEndAction.Listen(this, &LightController::OnGameEnd);
}

void LightController::After(float seconds, std::function<void()> then) {
  engine::DelayedGameCall(this, seconds, std::move(then));
}

void LightController::OnCollision(Ball&, QVector2D, const std::optional<ContactPoint>&) {
  if (!isUsable_) return;
  if (IsTriangle()) {
    EnableLightsRepeatedly(data_.openRepeatCount);
  } else if (Type() == LightType::UpperTunnel) {
    StartCollectibleRain();
  } else {
    return;
  }
  pitch_.OnCanalPass.Raise(Position());
}

void LightController::OnLightOpened(Light* light) {
  if (!isUsable_) return;
  light->EnableLight(true);
  // Closed for lightOpenTreshold seconds, so touches in quick succession light one lamp, not
  // several. If that was the last dark lamp, the reset show takes over and reopens the group when
  // it ends.
  isUsable_ = false;
  if (std::ranges::all_of(lights_, &Light::IsLightOpen)) {
    ResetLightsRepeatedly();
  } else {
    After(data_.lightOpenTreshold, [this] { isUsable_ = true; });
  }
}

void LightController::EnableLightsRepeatedly(int repeatCount) {
  isUsable_ = false;
  std::vector<Light*> closed;
  for (Light* light : lights_) {
    if (!light->stayOpenUntilReset) closed.push_back(light);
  }
  ChaseStep(std::move(closed), 0, 0, data_.lightOpenDelay, repeatCount);
}

// Blinks the lamps that are not yet held, one after another, for repeatCount passes. In the last
// pass the final two stay lit. With four lamps, the first run holds two; the next run starts with
// the other two, holds them as well, and the size of 2 then tells that the group is full and the
// reset show is due.
void LightController::ChaseStep(std::vector<Light*> closed, int pass, std::size_t index, float delay, int repeatCount) {
  if (pass >= repeatCount || closed.empty()) {
    if (closed.size() == 2) {
      ResetLightsRepeatedly();
    } else {
      isUsable_ = true;
    }
    return;
  }
  // The delay is scaled per pass: 0.2 s with a multiplier of 0.5 gives 0.2, 0.1 and 0.05.
  if (index >= closed.size())
    return ChaseStep(std::move(closed), pass + 1, 0, delay * data_.lightOpenSpeedMultiplier, repeatCount);
  const bool isLastPass = pass == repeatCount - 1;
  const bool isLastTwo = index + 2 >= closed.size();
  closed[index]->EnableForSecond(data_.lightEnableSeconds, isLastPass && isLastTwo);
  After(delay,
        [this, closed, pass, index, delay, repeatCount] { ChaseStep(closed, pass, index + 1, delay, repeatCount); });
}

void LightController::ResetLightsRepeatedly() {
  isUsable_ = false;
  ResetStep(static_cast<int>(lights_.size()) - 1);
}

// From the last lamp down to the first, then the flashes.
void LightController::ResetStep(int index) {
  if (index < 0) return FlashStep(0);
  lights_[index]->ResetLight();
  After(data_.lightOpenDelay, [this, index] { ResetStep(index - 1); });
}

void LightController::FlashStep(int flash) {
  if (flash >= data_.openRepeatCount) {
    // The booster returns only after the last flash, and the group takes contacts again from the
    // same moment.
    if (targetBooster_) targetBooster_->SpawnBooster();
    isUsable_ = true;
    return;
  }
  for (Light* light : lights_) light->EnableForSecond(data_.onAllLightsOpenedEnableSeconds, false);
  After(data_.onAllLightsOpenedDelay, [this, flash] { FlashStep(flash + 1); });
}

void LightController::OnCollectibleCollected() {
  // Pieces collected during the rain or the synced show do not count towards the next rain.
  if (isSyncedLightsActive_ || pitch_.Collectibles().IsRainActive()) return;
  const auto dark = std::ranges::find_if(lights_, [](const Light* light) { return !light->IsLightOpen(); });
  if (dark == lights_.end()) return;
  (*dark)->EnableLight(true, true);
  if (std::ranges::all_of(lights_, &Light::IsLightOpen)) {
    isUsable_ = true;
    isSyncedLightsActive_ = true;
    SyncLights();
  }
}

void LightController::SyncLights() {
  for (Light* light : lights_) light->ResetLight();
  // Checked after the reset, so when the show has been switched off the last round leaves the
  // lamps dark and schedules nothing more.
  if (!isSyncedLightsActive_) return;
  for (std::size_t index = 0; index < lights_.size(); ++index) {
    // Integer division lights the lamps in pairs. With a lightOpenTreshold of 0.2, lamps 0 and 1
    // come on at 0.1 s, 2 and 3 at 0.3 s, 4 and 5 at 0.5 s.
    lights_[index]->EnableAfterSecond(data_.lightOpenTreshold * static_cast<float>(index / 2) + 0.1f);
  }
  After(data_.onAllLightsOpenedDelay, [this] { SyncLights(); });
}

void LightController::StartCollectibleRain() {
  // One rain per filled tunnel: the end of the rain does not reopen it, only a new full set of
  // lamps does.
  isUsable_ = false;
  pitch_.OnRainStartAction.Raise();
  showsConfetti_ = true;
  pitch_.OnEffect.Raise(Effect::TunnelConfetti, Position());
  engine::DelayedCall(this, data_.upperTunnelConfettiesCloseTime, [this] { showsConfetti_ = false; });
}

void LightController::OnRainEnd() {
  isSyncedLightsActive_ = false;
  for (Light* light : lights_) light->ResetLight();
}

void LightController::OnGameEnd() {
  for (Light* light : lights_) light->ResetLight();
  isSyncedLightsActive_ = false;
  isUsable_ = Type() != LightType::UpperTunnel;
}

void LightController::EnableAllLights(bool isEnabled) {
  for (Light* light : lights_) light->EnableLight(isEnabled);
}

void LightController::OnTurnOnLight() {
  if (std::ranges::all_of(lights_, &Light::IsLightOpen)) EnableAllLights(false);
}

}  // namespace ball
