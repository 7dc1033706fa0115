/*
 * Defines the records that make up the table, from the physics constants down to single walls,
 * lamps and spawn places. Each record gives its members defaults and has a Describe that passes
 * them, with their names as text, to a visitor; the chained calls need field to return something
 * callable again. TableData nests all the other records and is reached through Authored. Positions
 * stay plain number lists here and become vectors or curves through the three conversion
 * functions. Code elsewhere keeps references into these records instead of copies, so a loaded
 * table must stay where it is.
 */
#pragma once

#include <QString>
#include <QVector2D>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/named_enum.h"
#include "engine/tween/curve.h"

// The authored table, read by the physics and by the picture alike, so that the two cannot differ.
namespace ball {

// PitchScene passes a goal's type on to its view as a plain int, so renumbering these values also
// changes the kind that the view receives.
NAMED_ENUM(EdgeType, RightEdge = 0, LeftEdge = 1, DefaultEdge = 2, PlayerGoal = 3, EnemyGoal = 4);
NAMED_ENUM(BumperType, RedBumper = 0, OneTimeBumper = 1, TriangleBumper = 2);
NAMED_ENUM(PortalType, Lower = 0, Upper = 1);
// These values also reach the view as ints, as the kind of a canal rectangle. They share the range
// of EdgeType there: 3 is RightTriangleLight in one list and PlayerGoal in the other.
NAMED_ENUM(LightType, LeftCircleLight = 0, RightCircleLight = 1, LeftTriangleLight = 2, RightTriangleLight = 3,
           UpperTunnel = 4);
// Not interchangeable with AgentClass, which also has an Obstacle but numbers it 1 instead of 2.
// AgentData uses this enum and AgentSettings the other, though both call the member agentType.
NAMED_ENUM(AgentType, AllyKeeper = 0, EnemyKeeper = 1, Obstacle = 2, EnemyPlayer = 3, AllyPlayer = 4);
// The numbers do not follow one pattern: A comes before B in most pairs, but GoalLineB2 is 20 and
// GoalLineA2 is 21. Refer to places by name and do not work out one id from another.
NAMED_ENUM(SpawnLocationId, TunnelA = 0, TunnelA2 = 1, TunnelB = 2, TunnelB2 = 3, CanalA = 4, CanalB = 5, CanalAA = 6,
           CanalBB = 7, GoalBehindA = 8, GoalBehindB = 9, GoalLineA = 10, GoalLineB = 11, PlayerUpperLeft = 12,
           PlayerUpperRight = 13, PlayerMiddle = 14, LineO1 = 15, LineO2 = 16, LineO3 = 17, LineO4 = 18, LineO5 = 19,
           GoalLineB2 = 20, GoalLineA2 = 21);
// What a stage places.
NAMED_ENUM(AgentClass, OpponentPlayer = 0, Obstacle = 1, Spider = 2);

// [x, y] in the files.
using Point = std::vector<float>;
QVector2D ToVector(const Point& point);
std::vector<QVector2D> ToVectors(const std::vector<Point>& points);
// Keys [time, value].
engine::Curve ToCurve(const std::vector<Point>& keys);

// World y points up, so the default gravity is negative. Besides the simulation values, fixedStep
// also scales the shot preview, where TouchController::Show multiplies it into the length of each
// step.
struct PhysicsData {
  Point gravity{0, -9.81f};
  int velocityIterations = 8;
  float fixedStep = 0.007f;
  float ballRadius = 0.2f, ballMass = 1, ballDrag = 0, ballBounce = 0.4f, ballFriction = 0.1f;
  float speed = 9, maxSpeed = 15, speedUpTime = 0.5f, resetSpeedTime = 0.5f, returnDefaultPosTime = 0.5f;
  float rotateSpeed = 0.5f, ballScaleUpValue = 0.3f, ballScaleUpTime = 0.1f, ballScaleDownTime = 0.2f;

  // A member that is not passed to field is not seen by the visitor, so a new member needs an
  // entry here as well as a default. The text is the name the visitor gets, and renaming the
  // member alone does not change it.
  void Describe(auto& field) {
    field("gravity", gravity)("velocityIterations", velocityIterations)("fixedStep", fixedStep);
    field("ballRadius", ballRadius)("ballMass", ballMass)("ballDrag", ballDrag)("ballBounce", ballBounce);
    field("ballFriction", ballFriction)("speed", speed)("maxSpeed", maxSpeed)("speedUpTime", speedUpTime);
    field("resetSpeedTime", resetSpeedTime)("returnDefaultPosTime", returnDefaultPosTime)("rotateSpeed", rotateSpeed);
    field("ballScaleUpValue", ballScaleUpValue)("ballScaleUpTime", ballScaleUpTime);
    field("ballScaleDownTime", ballScaleDownTime);
  }
};

// The points are used in their order, and PitchScene draws them as one line per wall without
// adding a closing point. A closed outline therefore has to repeat its first point.
struct WallData {
  EdgeType type = EdgeType::DefaultEdge;
  std::vector<Point> points;
  void Describe(auto& field) { field("type", type)("points", points); }
};

// Size is the full width and height, of which half lies on either side of the centre: centre (0,
// 0) with size (1, 1) covers -0.5 to 0.5 on both axes.
struct AreaData {
  Point centre{0, 0};
  Point size{1, 1};
  void Describe(auto& field) { field("centre", centre)("size", size); }
};

// The rectangle is measured as in AreaData, and type tells whose goal it is.
struct GoalData {
  EdgeType type = EdgeType::PlayerGoal;
  Point centre{0, 0};
  Point size{1, 1};
  void Describe(auto& field) { field("type", type)("centre", centre)("size", size); }
};

// PitchScene decides by the corners and not by the type: a bumper with corners is drawn as a
// shape, with its position added to each one. A corner at (0.5, 0) of a bumper at (1, 2) ends up
// at (1.5, 2).
struct BumperPlace {
  BumperType type = BumperType::RedBumper;
  Point position{0, 0};
  float radius = 0;            // a circle, unless it has corners
  std::vector<Point> corners;  // about its position
  void Describe(auto& field) { field("type", type)("position", position)("radius", radius)("corners", corners); }
};

// Behaviour values kept apart from the places, so that several bumpers can share one record.
// TableData holds these records in a map under text keys.
struct BumperData {
  float scaleUpAmount = 0, scaleUpTime = 0, scaleDownTime = 0, pushForce = 0, pushDelay = 0, enableCollisionDelay = 0;
  float bumperScaleAmount = 1, bumperScaleUpTime = 0, bumperScaleDownTime = 0.1f, disappearTime = 0.1f;
  // Keys of [time, value], in the form that ToCurve takes; empty unless the table fills it.
  std::vector<Point> redBumperBumpCurve;
  float redBumperBumpTime = 0.1f, redBumperBumpAmount = 0;

  void Describe(auto& field) {
    field("scaleUpAmount", scaleUpAmount)("scaleUpTime", scaleUpTime)("scaleDownTime", scaleDownTime);
    field("pushForce", pushForce)("pushDelay", pushDelay)("enableCollisionDelay", enableCollisionDelay);
    field("bumperScaleAmount", bumperScaleAmount)("bumperScaleUpTime", bumperScaleUpTime);
    field("bumperScaleDownTime", bumperScaleDownTime)("disappearTime", disappearTime);
    field("redBumperBumpCurve", redBumperBumpCurve)("redBumperBumpTime", redBumperBumpTime);
    field("redBumperBumpAmount", redBumperBumpAmount);
  }
};

// One entry for each portal, while the timings and the push in PortalData are common to all of
// them.
struct PortalPlace {
  PortalType type = PortalType::Upper;
  Point position{0, 0};
  float angle = 0;  // its right-hand side is the way out
  float radius = 0.3f;
  int target = 0;
  void Describe(auto& field) {
    field("type", type)("position", position)("angle", angle)("radius", radius)("target", target);
  }
};

struct PortalData {
  float scaleDownTime = 0.2f, scaleUpTime = 0.2f, pushForce = 1000, bumpScaleUpAmount = 0, bumpScaleUpTime = 0.1f;
  float bumpScaleDownTime = 0.1f;
  void Describe(auto& field) {
    field("scaleDownTime", scaleDownTime)("scaleUpTime", scaleUpTime)("pushForce", pushForce);
    field("bumpScaleUpAmount", bumpScaleUpAmount)("bumpScaleUpTime", bumpScaleUpTime);
    field("bumpScaleDownTime", bumpScaleDownTime);
  }
};

// The default arm tapers from a radius of 0.15 at the pivot to 0.07 at the tip. Movement values
// are not kept here, since all flippers share the one FlipperData.
struct FlipperPlace {
  bool isPlacedRightSide = false;
  Point pivot{0, 0};
  float angle = 0;  // at rest
  float length = 1, pivotRadius = 0.15f, tipRadius = 0.07f;
  void Describe(auto& field) {
    field("isPlacedRightSide", isPlacedRightSide)("pivot", pivot)("angle", angle)("length", length);
    field("pivotRadius", pivotRadius)("tipRadius", tipRadius);
  }
};

struct FlipperData {
  float rotateDegree = 50, armPushTime = 0.07f, armRotateBackTime = 0.12f;
  // Easing curves are given as text, spelled like the values of QEasingCurve::Type, so the
  // compiler cannot catch a misspelt name.
  QString armPushEase = "OutQuad", armRotateBackEase = "InQuad";
  void Describe(auto& field) {
    field("rotateDegree", rotateDegree)("armPushTime", armPushTime)("armRotateBackTime", armRotateBackTime);
    field("armPushEase", armPushEase)("armRotateBackEase", armRotateBackEase);
  }
};

// A group of lamps together with what belongs to it. The area is optional, and PitchScene makes a
// canal rectangle only for the groups that have one, so its list can be shorter than lightGroups.
struct LightGroupData {
  LightType lightType = LightType::LeftCircleLight;
  std::vector<Point> lamps;
  float lampRadius = 0.17f;
  std::optional<AreaData> area;  // the canal or tunnel
  QString target;                // "bumper:5" or "portal:0"
  float lightOpenDelay = 0.1f, lightEnableSeconds = 0.1f, lightOpenSpeedMultiplier = 1;
  int openRepeatCount = 1;
  float onAllLightsOpenedEnableSeconds = 0.2f, onAllLightsOpenedDelay = 0.3f, lightOpenTreshold = 0.3f;
  float upperTunnelConfettiesCloseTime = 1;

  void Describe(auto& field) {
    field("lightType", lightType)("lamps", lamps)("lampRadius", lampRadius)("area", area)("target", target);
    field("lightOpenDelay", lightOpenDelay)("lightEnableSeconds", lightEnableSeconds);
    field("lightOpenSpeedMultiplier", lightOpenSpeedMultiplier)("openRepeatCount", openRepeatCount);
    field("onAllLightsOpenedEnableSeconds", onAllLightsOpenedEnableSeconds);
    // The text repeats the member's spelling, lightOpenTreshold, so anything matched against this
    // name has to use the same letters.
    field("onAllLightsOpenedDelay", onAllLightsOpenedDelay)("lightOpenTreshold", lightOpenTreshold);
    field("upperTunnelConfettiesCloseTime", upperTunnelConfettiesCloseTime);
  }
};

// The fields of the base agent data, the keeper's and the player's, in one record.
struct AgentData {
  // Keepers and the player use the same record, so an entry can carry values that mean nothing for
  // its own type.
  AgentType agentType = AgentType::EnemyPlayer;
  float radius = 0.25f;
  std::vector<Point> pathPositions;
  float pathTime = 2;
  bool isCircularIdleActive = false;
  std::vector<Point> dots;
  float shootTime = 0.25f, returnBasePosTime = 0.5f;
  bool canSpeedBall = false;
  float speedAmount = 0;
  std::vector<Point> playerBumpCurve;
  float playerBumpValue = 0, playerBumpTime = 0.1f;
  float pushForce = 0, pushDelay = 0, scaleUpValue = 0, scaleUpTime = 0.1f, scaleDownTime = 0.1f, colliderDelay = 0;
  float ballScaleUpValue = 0, ballScaleUpTime = 0.1f, ballScaleDownTime = 0.1f, playerScaleUpTime = 0.3f;
  // A keeper steered by dragging; the round does not.
  float maxMovementDistance = 0.6f, circlerMovementRadius = 0.4f, yLimit = -3.3f, boundryRadius = 1;
  float playerRotationMultiplier = 20;

  void Describe(auto& field) {
    field("agentType", agentType)("radius", radius)("pathPositions", pathPositions)("pathTime", pathTime);
    field("isCircularIdleActive", isCircularIdleActive)("dots", dots)("shootTime", shootTime);
    field("returnBasePosTime", returnBasePosTime)("canSpeedBall", canSpeedBall)("speedAmount", speedAmount);
    field("playerBumpCurve", playerBumpCurve)("playerBumpValue", playerBumpValue)("playerBumpTime", playerBumpTime);
    field("pushForce", pushForce)("pushDelay", pushDelay)("scaleUpValue", scaleUpValue)("scaleUpTime", scaleUpTime);
    field("scaleDownTime", scaleDownTime)("colliderDelay", colliderDelay)("ballScaleUpValue", ballScaleUpValue);
    field("ballScaleUpTime", ballScaleUpTime)("ballScaleDownTime", ballScaleDownTime);
    field("maxMovementDistance", maxMovementDistance)("circlerMovementRadius", circlerMovementRadius);
    field("yLimit", yLimit)("boundryRadius", boundryRadius)("playerRotationMultiplier", playerRotationMultiplier);
    // Comes last here although it is declared earlier; each value travels with its name, so the
    // two orders need not agree.
    field("playerScaleUpTime", playerScaleUpTime);
  }
};

// The size is a width and a height, unlike the single radius of the round pieces.
struct ObstacleData {
  Point size{0.35f, 0.35f};
  float spawnTime = 0.4f, sinkSpeed = 8;
  void Describe(auto& field) { field("size", size)("spawnTime", spawnTime)("sinkSpeed", sinkSpeed); }
};

// The space check uses a box, given as width and height, where stars use a circle. By default
// totalTime is 12 against a pathTime of 6, so the two are set separately and changing one does not
// adjust the other.
struct SpiderData {
  float radius = 0.3f;
  Point spawnPosition{0, 0}, pathEndPosition{0, 0};
  std::vector<Point> pathPositions;
  float pathTime = 6, rotateForce = 15, rotateTime = 0.5f;
  std::vector<Point> rotateCurve;
  float scaleUpTime = 0.4f, scaleDownTime = 0.4f, totalTime = 12;
  Point collisionCheckSize{1, 1};

  void Describe(auto& field) {
    field("radius", radius)("spawnPosition", spawnPosition)("pathEndPosition", pathEndPosition);
    field("pathPositions", pathPositions)("pathTime", pathTime)("rotateForce", rotateForce)("rotateTime", rotateTime);
    field("rotateCurve", rotateCurve)("scaleUpTime", scaleUpTime)("scaleDownTime", scaleDownTime);
    field("totalTime", totalTime)("collisionCheckSize", collisionCheckSize);
  }
};

// Ties an id to its coordinates. Stages name the id only, so a place can be moved here without
// editing the stages that use it.
struct SpawnLocation {
  SpawnLocationId id = SpawnLocationId::TunnelA;
  Point position{0, 0};
  void Describe(auto& field) { field("id", id)("position", position); }
};

// One figure of a stage: what it is, the id of the place where it appears, and the points of its
// path, which may be empty.
struct AgentSettings {
  AgentClass agentType = AgentClass::OpponentPlayer;
  SpawnLocationId spawnLocationId = SpawnLocationId::TunnelA;
  std::vector<Point> pathPositions;
  void Describe(auto& field) {
    field("agentType", agentType)("spawnLocationId", spawnLocationId)("pathPositions", pathPositions);
  }
};

// A stage left at its defaults has no agents, and its limit is 0.
struct Stage {
  int limit = 0;
  std::vector<AgentSettings> agentSettings;
  void Describe(auto& field) { field("limit", limit)("agentSettings", agentSettings); }
};

struct StarData {
  float minX = -1, maxX = 1, minY = -1, maxY = 1, collisionCheckRadius = 0.3f, radius = 0.17f,
        spawnAnimationTime = 0.3f;
  Point rainCollectibleInitialPos{0, 0};
  // X offsets are added and the y offset is subtracted, so rows go downwards. With the defaults,
  // row 1, column 2 lies at x = 0.2 + 2 * 0.4 = 1.0 and y = -0.4 from the first star. The row
  // offset is half the column offset, which centres each shorter row under the one above.
  float rainCollectibleYOffset = 0.4f, rainCollectibleXOffset = 0.4f, rainCollectibleNewRowXOffset = 0.2f;
  // Counted from the end of the layout, after the last star has been placed, and not from the
  // start of the rain.
  float rainCollectibleTime = 3;

  void Describe(auto& field) {
    field("minX", minX)("maxX", maxX)("minY", minY)("maxY", maxY)("collisionCheckRadius", collisionCheckRadius);
    field("radius", radius)("spawnAnimationTime", spawnAnimationTime);
    field("rainCollectibleInitialPos", rainCollectibleInitialPos)("rainCollectibleYOffset", rainCollectibleYOffset);
    field("rainCollectibleXOffset", rainCollectibleXOffset);
    field("rainCollectibleNewRowXOffset", rainCollectibleNewRowXOffset)("rainCollectibleTime", rainCollectibleTime);
  }
};

struct CollectibleSpawnPosition {
  Point position{0, 0};
  bool isGuarded = false;
  void Describe(auto& field) { field("position", position)("isGuarded", isGuarded); }
};

// Money appears at listed positions, where stars are drawn from a rectangle. The interval bounds
// are whole numbers, with the smaller one first.
struct MoneyData {
  std::vector<CollectibleSpawnPosition> positions;
  float radius = 0.26f;
  int minSpawnTimeInterval = 8, maxSpawnTimeInterval = 16;
  float spawnAnimationTime = 0.4f;
  void Describe(auto& field) {
    field("positions", positions)("radius", radius)("minSpawnTimeInterval", minSpawnTimeInterval);
    field("maxSpawnTimeInterval", maxSpawnTimeInterval)("spawnAnimationTime", spawnAnimationTime);
  }
};

// The orthographic size is half the visible height: 6.5 shows 13 units, or about 148 pixels a unit
// on a canvas 1920 high. PitchScene divides by defaultOrthoSize, so it must not be 0.
struct TouchData {
  float defaultOrthoSize = 6.5f, orthoSizeOffset = 0.4f, distanceMultiplier = 0.5f, zoomOutTime = 0.4f;
  float shakeDuration = 0.2f, shakeStrength = 0.05f;
  int shakeVibrato = 14;
  void Describe(auto& field) {
    field("defaultOrthoSize", defaultOrthoSize)("orthoSizeOffset", orthoSizeOffset);
    field("distanceMultiplier", distanceMultiplier)("zoomOutTime", zoomOutTime)("shakeDuration", shakeDuration);
    field("shakeStrength", shakeStrength)("shakeVibrato", shakeVibrato);
  }
};

// Despite its name, simulationStep is the number of preview points; stepDistance sets how far
// apart they lie. Raising the first makes the line longer, and raising the second stretches it
// with the same number of points.
struct TrajectoryData {
  int simulationStep = 25;
  float stepDistance = 16, collisionCheckRadius = 0.2f;
  bool isCollisionCheckActive = true;
  float tailHeadRotationMultiplier = -20;
  void Describe(auto& field) {
    field("simulationStep", simulationStep)("stepDistance", stepDistance);
    field("collisionCheckRadius", collisionCheckRadius)("isCollisionCheckActive", isCollisionCheckActive);
    field("tailHeadRotationMultiplier", tailHeadRotationMultiplier);
  }
};

// Holds the same three values, in the same order, as the parameters of TouchController::Shake.
struct ShakeData {
  float duration = 0.3f, strength = 0.1f;
  int vibrato = 14;
  void Describe(auto& field) { field("duration", duration)("strength", strength)("vibrato", vibrato); }
};

// The root of the table. Pieces that occur many times are lists, and values shared by a whole kind
// are single records.
struct TableData {
  PhysicsData physics;
  Point ball{0, -2};
  Point rescueCentre{0, 1};
  float rescueRadius = 6;
  std::vector<WallData> walls;
  std::vector<GoalData> goals;
  std::vector<BumperPlace> bumpers;
  // The keys are text while BumperPlace::type is an enum, so a lookup has to turn the type into
  // its key first.
  std::map<QString, BumperData> bumperData;
  std::vector<PortalPlace> portals;
  PortalData portalData;
  std::vector<FlipperPlace> flippers;
  FlipperData flipperData;
  std::vector<LightGroupData> lightGroups;
  std::vector<AgentData> keepers;
  AgentData playerData;
  ObstacleData obstacleData;
  SpiderData spiderData;
  std::vector<SpawnLocation> spawnLocations;
  std::vector<Stage> stages;
  StarData stars;
  MoneyData money;
  std::vector<Point> extraBallSpawns;
  // TouchController holds references to this record and to trajectory, so the table must outlive
  // it.
  TouchData touch;
  TrajectoryData trajectory;
  ShakeData goalShake;
  Point cameraCentre{0, 1};
  float timePressureStartLimit = 10;

  void Describe(auto& field) {
    field("physics", physics)("ball", ball)("rescueCentre", rescueCentre)("rescueRadius", rescueRadius);
    field("walls", walls)("goals", goals)("bumpers", bumpers)("bumperData", bumperData)("portals", portals);
    field("portalData", portalData)("flippers", flippers)("flipperData", flipperData)("lightGroups", lightGroups);
    field("keepers", keepers)("playerData", playerData)("obstacleData", obstacleData)("spiderData", spiderData);
    field("spawnLocations", spawnLocations)("stages", stages)("stars", stars)("money", money);
    field("extraBallSpawns", extraBallSpawns)("touch", touch)("trajectory", trajectory)("goalShake", goalShake);
    field("cameraCentre", cameraCentre)("timePressureStartLimit", timePressureStartLimit);
  }

  // Returns the same object on each call, and it is const because everything that reads the table
  // shares it.
  static const TableData& Authored();
};

}  // namespace ball
