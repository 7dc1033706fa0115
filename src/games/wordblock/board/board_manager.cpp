/*
 * Builds the grid of cells and keeps what they show in step with the rules held in Board. Placing
 * and exploding go through here, so that the rules and the money cells change together. Grid spots
 * and points are converted both ways, with rows counted upwards from the bottom edge. OnCreated
 * must have filled cells_ before anything else is used.
 */
#include "games/wordblock/board/board_manager.h"

#include <cmath>
#include "engine/core/random.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "platform/words/word_resource_manager.h"

namespace wordblock {

BoardManager::BoardManager(QQuickItem* parent)
    : Component(parent), rules(&platform::WordResourceManager::IsWordExist) {}

void BoardManager::OnCreated() {
  for (int index = 0; index < Board::SIZE * Board::SIZE; ++index) {
    // Colouring by index gives a chequered board only while SIZE is odd; an even SIZE would give
    // striped columns.
    Cell* cell = engine::Instantiate<Cell>("Wordblock/CellView", this, {{"isDark", index % 2 == 0}});
    engine::SetCentre(cell, CentreOf({index / Board::SIZE, index % Board::SIZE}));
    cells_.push_back(cell);
  }
}

// Points grow downwards and rows upwards, hence the subtraction: row 0, column 0 has its centre at
// x 50, 50 above the bottom edge.
QPointF BoardManager::CentreOf(Spot spot) { return {(spot.column + 0.5) * PITCH, EXTENT - (spot.row + 0.5) * PITCH}; }

std::optional<Spot> BoardManager::SpotAt(QPointF point) {
  // Rounds down, not towards zero: x = -1 gives column -1, which is off the board, where a plain
  // cast would give column 0.
  const Spot spot{qFloor((EXTENT - point.y()) / PITCH), qFloor(point.x() / PITCH)};
  return Board::Contains(spot) ? std::optional(spot) : std::nullopt;
}

void BoardManager::BeginGame() {
  std::vector<CellType> types(cells_.size(), CellType::Normal);
  auto next = types.begin();
  for (auto [type, amount] : {std::pair{CellType::NotPlaceable, &notPlaceableAmount},
                              {CellType::x2Rewarded, &x2Amount},
                              {CellType::x3Rewarded, &x3Amount}}) {
    // Counts the amount itself down, and stops early if the cells run out. With x2Amount 2 and
    // x3Amount 1, the first three cells get x2, x2, x3 before the shuffle, and both amounts end at
    // 0.
    for (; *amount > 0 && next != types.end(); --*amount) *next++ = type;
  }
  engine::PlayRandom().Shuffle(types);
  for (size_t index = 0; index < cells_.size(); ++index) cells_[index]->SetCellData(types[index]);
}

void BoardManager::ResetBoard() {
  rules.Reset();
  UnhoverAll();
  for (Cell* cell : cells_) cell->DisableConditionalRewardCell();
}

void BoardManager::HoverWord(Placement at, int length) {
  for (int i = 0; i < length; ++i) CellAt(at.At(i)).isHovered = true;
}

void BoardManager::UnhoverAll() {
  for (Cell* cell : cells_) cell->isHovered = false;
}

void BoardManager::HighLightCellsSequence(Placement at, int length) {
  for (Cell* cell : cells_) cell->isPulsing = false;
  for (int i = 0; i < length; ++i) CellAt(at.At(i)).isPulsing = true;
}

WordId BoardManager::PlaceWord(const Candidate& word, Placement at) {
  // Only the icon goes. The cell stays a money cell under the word, so that an explosion can still
  // claim it.
  for (int i = 0; i < word.Length(); ++i) CellAt(at.At(i)).showsMoneyIcon = false;
  return rules.PlaceWord(word, at);
}

void BoardManager::ExplodeCell(Spot spot) {
  rules.ResetCell(spot);
  Cell& cell = CellAt(spot);
  if (!cell.isConditionalRewardCell) return;
  // Cleared before the event is raised, so a second explosion on this cell can't claim the money
  // again.
  cell.DisableConditionalRewardCell();
  OnConditionalRewardCellExplode.Raise(&cell);
}

void BoardManager::ShowBoostPopup(int groupSize) {
  bannerGroupSize = groupSize;
  Play(groupBanner);
}

engine::Routine BoardManager::TimePressure() {
  constexpr double START_SPEED = 20;
  constexpr double SPEED_GAIN = 3;
  const double start = engine::clock::Time();
  int direction = 1;
  for (double time = 0; time < shakeDuration; time = engine::clock::Time() - start, direction = -direction) {
    // The swing quickens as time goes on: its phase is 20t + 3t², so its rate rises from 20 to 68
    // radians a second over the default 8 seconds.
    const qreal x = vibration * std::sin(time * (START_SPEED + SPEED_GAIN * time));
    centerPivot->setPosition({x, x * direction});
    co_await NextFrame();
  }
}

}  // namespace wordblock
