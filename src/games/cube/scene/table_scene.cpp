/*
 * Copies a Table's state into the properties the template draws, and turns the table's effects
 * into sounds, haptics, bursts and score labels. Show writes one pooled look per cube, matched by
 * index, then the values of the whole scene. Points are mirrored in z on the way out, because the
 * table's z runs away from the player and the renderer's towards them; placeOf expects a point
 * that is already mirrored.
 */
#include "games/cube/scene/table_scene.h"

#include <QtMath>

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "foundation/haptics/haptic_manager.h"

namespace cube {
namespace {

using foundation::HapticType;
using Phase = LaneCleanerBooster::Phase;

// Growing the pool rebuilds every model, so it starts with more than a full table needs.
constexpr size_t POOL_STEP = 64;
constexpr float WARNING_Z = 1.3f;

// A null or empty member leaves that part of the effect out, so a row names just what it needs.
struct EffectLook {
  const char* sound = nullptr;
  const char* burst = nullptr;
  std::optional<HapticType> haptic{};
};

// PlayEffect reads this with at(), which throws on a missing key, so an effect that gets played
// needs a row here.
const std::map<Effect, EffectLook> EFFECTS{
    {Effect::Release, {"Cube/release"}},
    {Effect::Merge, {"Cube/jump", "merge", HapticType::LightImpact}},
    {Effect::MergyMerge, {"Cube/combo_move", "mergy", HapticType::Success}},
    {Effect::Obstacle, {"Cube/combo_move"}},
    {Effect::Dollar, {"Cube/jump", "dollar", HapticType::LightImpact}},
    {Effect::Explosion, {"Cube/explosion", "explosion"}},
    {Effect::Blasted, {nullptr, "merge"}},
    {Effect::Cleaned, {nullptr, "clean"}},
    {Effect::Swap, {nullptr, "mergy"}},
    {Effect::BombChoice, {nullptr, "bombChoice"}},
    {Effect::CleanerChoice, {nullptr, "cleanerChoice"}},
    {Effect::Push, {"Cube/new_dice_coming"}},
};

// A cube 3 units up the table is drawn at z -3.
QVector3D Drawn(QVector3D point) { return {point.x(), point.y(), -point.z()}; }

// An obstacle is tested before the mode, so its number is not shown. The last branch takes
// whatever mode is left as a bomb.
QString FaceOf(const Cube& cube) {
  if (!cube.IsActive()) return {};
  if (cube.isObstacle) return "obstacle";
  if (cube.mode == Mode::Plain) return QString::number(cube.number);
  return cube.mode == Mode::Dollar ? "dollar" : cube.mode == Mode::Mergy ? "mergy" : "bomb";
}

// A new cube pops up, and a merged one swells for a moment.
float SizeOf(const Cube& cube) {
  // OutBack overshoots 1 before it settles, and valueForProgress clamps its input, so the size
  // stays 1 from age 0.2 on. A merged cube peaks at 1.22 at age 0.2 and is back at 1 by 0.4.
  static const QEasingCurve POP(QEasingCurve::OutBack);
  if (cube.isFromMerge) return cube.age < 0.4f ? 1 + 0.22f * std::sin(cube.age / 0.4f * float(M_PI)) : 1;
  return static_cast<float>(POP.valueForProgress(cube.age / 0.2f));
}

}  // namespace

// The first pool is made with the scene, behind the loading screen, and not in the game's first frame.
TableScene::TableScene() {
  while (looks_.size() < POOL_STEP) looks_.push_back(new CubeLook(this));
  poolSize = static_cast<int>(looks_.size());
}

// The pool grows to the next multiple of POOL_STEP and does not shrink: 65 cubes make 128 looks.
// The scene owns the looks as their QObject parent.
void TableScene::Show(const Table& table) {
  while (looks_.size() < table.Cubes().size() || looks_.size() % POOL_STEP != 0) looks_.push_back(new CubeLook(this));
  // Set after the vector has grown, so that every index below it is already valid for look().
  poolSize = static_cast<int>(looks_.size());

  const Phase phase = table.Cleaner().phase;
  for (size_t index = 0; const Cube& cube : table.Cubes()) {
    CubeLook& look = *looks_[index++];
    look.face = FaceOf(cube);
    look.isWaiting = &cube == table.SelectedCube();
    look.hasTrail = cube.isFlying && !cube.IsDollarCube();
    // A cube out of play keeps its old position and size; the empty face set above marks it.
    if (!cube.IsActive()) continue;
    const QQuaternion rotation = cube.body.Rotation();
    look.position = Drawn(cube.Position());
    // Mirroring z keeps a turn about z and reverses those about x and y, hence the two signs.
    look.rotation = QQuaternion(rotation.scalar(), -rotation.x(), -rotation.y(), rotation.z());
    // While morphing, each call takes a fifth off the last drawn size, 1, 0.8, 0.64, so the speed
    // depends on how often Show is called.
    look.size = look.isWaiting && phase == Phase::Morphing ? look.size * 0.8f : SizeOf(cube);
  }

  pusherFront = Drawn(table.PusherFront());
  cleanerPosition = Drawn(table.Cleaner().position);
  showsCleaner = phase == Phase::Growing || phase == Phase::Ready || phase == Phase::Sweeping;
  isSweeping = phase == Phase::Sweeping;
  showsNavigator = table.SelectedCube() || table.IsCleanerReady();
  aimX = table.AimX();
  isPileNear = table.HasSettledCubeBefore(WARNING_Z);
}

void TableScene::PlayEffect(Effect effect, QVector3D point, int number, int streak) {
  const EffectLook& look = EFFECTS.at(effect);
  if (look.sound) audio::Sound(look.sound).Play();
  if (look.haptic) foundation::HapticManager::CallHaptic(*look.haptic);
  if (look.burst) Q_EMIT burst(look.burst, Project(point));
  if (number <= 0 || effect == Effect::Dollar) return;
  // A streak of 3 with number 8 reads "+3x8"; a streak of 1 reads "+8".
  const QString text = streak > 1 ? QString("+%1x%2").arg(streak).arg(number) : QString("+%1").arg(number);
  labels->Show(text, engine::ToCanvas(this, Project(point)));
}

// Undoes the camera's pitch, then divides by the depth. The field of view is horizontal, so half
// the width sets the scale for both axes: at width 1080 and 28 degrees, a unit at depth 5 covers
// about 433 pixels. The point must lie in front of the camera, where seen.z() is negative.
QPointF TableScene::placeOf(QVector3D drawnPoint) const {
  const QVector3D seen = QQuaternion::fromEulerAngles(-cameraPitch, 0, 0) * (drawnPoint - cameraPosition);
  const qreal scale = width() / 2 / std::tan(qDegreesToRadians(fieldOfView / 2)) / -seen.z();
  return {width() / 2 + seen.x() * scale, height() / 2 - seen.y() * scale};
}

}  // namespace cube
