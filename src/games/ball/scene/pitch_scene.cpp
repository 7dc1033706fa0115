/*
 * Carries the state of the pitch over to the view and answers its effects with sound, haptics and
 * bursts. Attach connects the effect events to Play. Show is given the pitch, the camera and the
 * touch controller, and fills the properties that the view reads. Points are placed with a camera
 * at rest, while zoom and shake are passed on as separate values, so walls and goals need working
 * out again only after a resize. Sprites and looks are matched by index, which is why Rebuild has
 * to run before the looks are filled whenever the sprite list has changed.
 */
#include "games/ball/scene/pitch_scene.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/ball/scene/pool_manager.h"

namespace ball {
namespace {

using foundation::HapticType;

// What an effect sets off; a null text or an empty haptic means that this part is left out.
struct EffectLook {
  const char* sound = nullptr;
  const char* burst = nullptr;
  std::optional<HapticType> haptic{};
};

// An entry with nothing in it still matters: Play leaves early for effects that are not listed, so
// without theirs SmallShield and ShieldBooster would never reach the code that spawns the shields.
const std::map<Effect, EffectLook> EFFECTS{
    {Effect::WallHit, {"Ball/wall_hit", "puff"}},
    {Effect::GoalExplosion, {nullptr, "goal", HapticType::Success}},
    {Effect::OwnGoalLine, {nullptr, "fail", HapticType::Failure}},
    {Effect::BumperHit, {"Ball/bumper_red", "bumper", HapticType::HeavyImpact}},
    {Effect::TriangleHit, {"Ball/bumper_triangle", "bumper", HapticType::HeavyImpact}},
    {Effect::PadPress, {"Ball/bumper_pad", nullptr, HapticType::MediumImpact}},
    {Effect::PadLaunch, {nullptr, "spark", HapticType::HeavyImpact}},
    {Effect::PortalIn, {"Ball/portal_in", "portal", HapticType::LightImpact}},
    {Effect::PortalOut, {"Ball/portal_out", "portal"}},
    {Effect::FlipperHit, {"Ball/flipper_hit"}},
    {Effect::FlipperHitUp, {nullptr, "spark"}},
    {Effect::KeeperHit, {"Ball/keeper", nullptr, HapticType::MediumImpact}},
    {Effect::KeeperSave, {nullptr, "spark"}},
    {Effect::PlayerHit, {"Ball/player", "nova", HapticType::MediumImpact}},
    {Effect::ObstacleHit, {"Ball/obstacle", "obstacle", HapticType::MediumImpact}},
    {Effect::SpiderHit, {nullptr, "nova"}},
    {Effect::SpiderSpawn, {"Ball/spider", "spider"}},
    {Effect::SpiderLeave, {nullptr, "spider"}},
    {Effect::PlayerSpawn, {nullptr, "spawn"}},
    {Effect::StarSpawn, {nullptr, "spawn"}},
    {Effect::StarCollect, {"Ball/star", "star", HapticType::LightImpact}},
    {Effect::BallDiseapper, {"Ball/vanish"}},
    {Effect::Confetti, {nullptr, "confetti"}},
    {Effect::Goal, {"Ball/goal"}},
    {Effect::OwnGoal, {"Ball/fail"}},
    {Effect::RainStart, {"Ball/rain"}},
    {Effect::MoneyCollect, {nullptr, "star", HapticType::LightImpact}},
    {Effect::IceBreak, {"Ball/ice", "ice"}},
    {Effect::Lightning, {"Ball/lightning", "lightning"}},
    {Effect::BigLightingExplosion, {}},
    {Effect::SmallShield, {}},
    {Effect::ShieldBooster, {}},
    {Effect::TunnelConfetti, {nullptr, "confetti"}},
    {Effect::FlipperTap, {"Ball/flipper_tap"}},
    {Effect::Shot, {"Ball/shot"}},
    {Effect::Start, {"Ball/start"}},
};

}  // namespace

void PitchScene::Attach(Pitch& pitch) {
  pitch.OnEffect.Listen(this, &PitchScene::Play);
  pitch.OnLightning.Listen(this, [this](QVector2D at) { Play(Effect::Lightning, at); });
}

void PitchScene::Play(Effect effect, QVector2D at) {
  if (effect == Effect::RollStart || effect == Effect::RollStop) {
    // The running sound is stopped in both cases, so two starts in a row do not leave two rolling
    // sounds playing.
    rolling_ = rolling_.Stop();
    if (effect == Effect::RollStart) rolling_ = audio::Sound("Ball/rolling").Play();
    return;
  }
  const auto found = EFFECTS.find(effect);
  if (found == EFFECTS.end()) return;
  const EffectLook& look = found->second;
  if (look.sound) audio::Sound(look.sound).Play();
  if (look.haptic) foundation::HapticManager::CallHaptic(*look.haptic);
  // Sound and haptics come before this check and work without the pools; all visual effects,
  // bursts included, wait until the pools are created.
  if (!pools || !pools->IsCreated()) return;
  if (effect == Effect::Lightning) return pools->SendLightning(at);
  if (effect == Effect::SmallShield) {
    if (SmallShieldController* shield = pools->PullAt(pools->ShieldSpawnPool(), Place(at))) shield->Spawn();
    return;
  }
  if (effect == Effect::ShieldBooster) {
    if (ShieldBoosterController* shield = pools->PullAt(pools->ShieldBoosterSpawnPool(), Place(at))) shield->Spawn({});
    return;
  }
  // A pool takes precedence, so the burst named in the table is used only for effects without one.
  if (PoolManager::EffectPool* pool = pools->PoolOf(effect)) {
    pools->PullAt(*pool, Place(at));
  } else if (look.burst) {
    Q_EMIT burst(look.burst, Place(at));
  }
}

QPointF PitchScene::place(qreal x, qreal y) const {
  Camera resting = camera_;
  resting.shake = {};
  // Turns the unit back into an orthographic size, so that Unit() of this copy gives the resting
  // unit again whatever the zoom of the live camera. The unit must have been set by Show, as zero
  // would divide by zero.
  resting.orthoSize = camera_.canvas.height() / (2 * *unit);
  return resting.ToCanvas(QVector2D(static_cast<float>(x), static_cast<float>(y)));
}

// Uses the live camera, so unlike place the result follows the current zoom and shake.
QPointF PitchScene::CanvasPoint(QVector2D world) const { return engine::ToCanvas(this, camera_.ToCanvas(world)); }

void PitchScene::Show(Pitch& pitch, const Camera& camera, const TouchController& touch) {
  const qreal restingUnit = camera.canvas.height() / (2 * pitch.Data().touch.defaultOrthoSize);
  // Compared before camera_ is overwritten; afterwards the two sizes would be equal and a resize
  // would go unnoticed.
  const bool isResized = camera.canvas != camera_.canvas;
  camera_ = camera;
  unit = restingUnit;
  // A version of -1 means that nothing has been built yet. This has to come before Rebuild, which
  // stores the real version and would hide the first pass.
  if (isResized || version_ == -1) {
    QVariantList lines;
    for (const WallData& wall : pitch.Data().walls) {
      QVariantList points;
      for (const QVector2D point : ToVectors(wall.points)) points.push_back(Place(point));
      lines.push_back(points);
    }
    walls = lines;
    goals = Rectangles(pitch, true);
    QVariantList shapes;
    for (const BumperPlace& bumper : pitch.Data().bumpers) {
      // Round bumpers have no corners and get no shape here.
      if (bumper.corners.empty()) continue;
      QVariantList points;
      for (const QVector2D corner : ToVectors(bumper.corners))
        points.push_back(Place(ToVector(bumper.position) + corner));
      shapes.push_back(points);
    }
    triangles = shapes;
    canals = Rectangles(pitch, false);
  }
  if (pitch.SpritesVersion() != version_) Rebuild(pitch);

  // The ratio to the resting size: at an orthographic size of 13 against 6.5 the picture is drawn
  // at half scale.
  zoom = pitch.Data().touch.defaultOrthoSize / camera.orthoSize;
  // Follows Camera::ToCanvas, which subtracts the shake and flips y. A shake of (0.1, 0.1) at
  // about 148 pixels a unit gives roughly (-14.8, 14.8).
  shake = QPointF(-camera.shake.x() * restingUnit, camera.shake.y() * restingUnit);
  const auto sprites = pitch.Sprites();
  for (std::size_t index = 0; index < sprites.size(); ++index) {
    const Sprite& sprite = *sprites[index];
    PieceLook& look = *lookObjects_[index];
    look.isShown = sprite.isShown && sprite.alpha > 0;
    // The other values of a hidden look are left as they were and are filled again once it is
    // shown.
    if (!*look.isShown) continue;
    look.centre = Place(sprite.position);
    // World y points up and canvas y down, so a turn changes its sign.
    look.rotation = -sprite.angle;
    look.scaleX = sprite.scale.x();
    look.scaleY = sprite.scale.y();
    look.alpha = sprite.alpha;
    look.isLit = sprite.isLit;
    look.order = sprite.order;
    look.variant = sprite.variant;
    look.inner = sprite.inner.toPointF() / 3;
  }

  showsLine = touch.IsLineShown() && !touch.Trajectory().empty();
  QVariantList points;
  for (const QVector2D point : touch.Trajectory()) points.push_back(Place(point));
  trajectory = points;
  // The head keeps its last rotation while there is no line. With the last point at x = 0.5 and a
  // multiplier of -20 it turns by 10.
  if (!touch.Trajectory().empty())
    headRotation = -touch.Trajectory().back().x() * pitch.Data().trajectory.tailHeadRotationMultiplier;
  isRaining = pitch.Collectibles().IsRainEffectShown();
  if (pools) pools->ShowRain(isRaining);
  leftPressed = touch.IsButtonPressed(TouchArea::Left);
  rightPressed = touch.IsButtonPressed(TouchArea::Right);
}

// Spare looks take the extra balls and the pools' growth, so that the list, and every view of it, is made again
// only when they run out.
void PitchScene::Rebuild(const Pitch& pitch) {
  constexpr std::size_t SPARE_LOOKS = 24;
  const auto sprites = pitch.Sprites();
  // Decided once, before looks are added, because the list below must be published after growth.
  // With 30 sprites and 24 looks the total goes to 54, and no new list is needed until there are
  // more than 54 sprites.
  const bool grows = lookObjects_.size() < sprites.size();
  while (grows && lookObjects_.size() < sprites.size() + SPARE_LOOKS) lookObjects_.push_back(new PieceLook(this));
  for (std::size_t index = 0; index < lookObjects_.size(); ++index) {
    if (index < sprites.size()) {
      lookObjects_[index]->kind = sprites[index]->kind;
    } else {
      // Show goes through the sprites only, so a spare look has to be hidden here or it would keep
      // showing its former piece.
      lookObjects_[index]->isShown = false;
    }
  }
  if (grows) {
    QVariantList list;
    for (PieceLook* look : lookObjects_) list.push_back(QVariant::fromValue(static_cast<QObject*>(look)));
    looks = list;
  }
  version_ = pitch.SpritesVersion();
}

QVariantList PitchScene::Rectangles(const Pitch& pitch, bool isGoal) const {
  QVariantList rectangles;
  const auto add = [&](QVector2D centre, QVector2D size, int kind) {
    // The top edge is centre plus half the height, as y points up in the world; after placing, it
    // has the smaller canvas y that QRectF expects of a top left corner.
    const QPointF topLeft = Place(centre + QVector2D(-size.x() / 2, size.y() / 2));
    const QPointF bottomRight = Place(centre + QVector2D(size.x() / 2, -size.y() / 2));
    rectangles.push_back(QVariantMap{{"rect", QRectF(topLeft, bottomRight)}, {"kind", kind}});
  };
  if (isGoal) {
    for (const GoalData& goal : pitch.Data().goals)
      add(ToVector(goal.centre), ToVector(goal.size), static_cast<int>(goal.type));
  } else {
    for (const LightGroupData& group : pitch.Data().lightGroups) {
      // Groups without an area are passed over, so an index into this list is not an index into
      // lightGroups.
      if (group.area) add(ToVector(group.area->centre), ToVector(group.area->size), static_cast<int>(group.lightType));
    }
  }
  return rectangles;
}

}  // namespace ball
