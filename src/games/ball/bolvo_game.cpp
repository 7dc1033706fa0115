/*
 * Reads the game's score values and time limit from its JSON descriptor.
 */
#include "games/ball/bolvo_game.h"

#include "engine/io/json.h"

namespace ball {
namespace {

struct Tuning {
  ScoreValues scores;
  float timePressureStartLimit = 10;

  void Describe(auto& field) { field("scores", scores)("timePressureStartLimit", timePressureStartLimit); }
};

// Both accessors come through here for each call, so this class keeps no copy.
Tuning Read() { return engine::LoadAsset<Tuning>("Ball/data/descriptor.json"); }

}  // namespace

BolvoGame::BolvoGame() : Game("Ball") {}

ScoreValues BolvoGame::Scores() { return Read().scores; }

float BolvoGame::TimePressureStartLimit() { return Read().timePressureStartLimit; }

}  // namespace ball
