/*
 * Deals the card and finds its lines. The constructor joins the authored patterns with the columns
 * and rows; ControlCinkos then compares every line with the daubs afresh on each call, so no line
 * state has to be kept in step.
 */
#include "games/bingo/rules/card.h"

#include <algorithm>

namespace bingo {
namespace {

constexpr int COLUMN_SPAN = 15;

Line Straight(int first, int stride) {
  Line line;
  for (int i = 0; i < BOARD_SIZE; ++i) line.push_back(first + i * stride);
  return line;
}

void AddOnce(std::vector<int>& cells, int cell) {
  if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
}

}  // namespace

TileKey DefineBallKey(int number) {
  const bool isInRange = number >= 1 && number <= BOARD_SIZE * COLUMN_SPAN;
  return isInRange ? static_cast<TileKey>((number - 1) / COLUMN_SPAN) : TileKey::B;
}

Card::Card(const std::vector<Line>& patterns, engine::Random& random) : lines_(patterns) {
  for (int column = 0; column < BOARD_SIZE; ++column) lines_.push_back(Straight(column, BOARD_SIZE));
  for (int row = 0; row < BOARD_SIZE; ++row) lines_.push_back(Straight(row * BOARD_SIZE, 1));
  // The centre is never daubed, so a line that kept it could not be completed; the middle row
  // needs four daubs.
  for (Line& line : lines_) std::erase(line, FREE_CELL);

  for (int cell = 0; cell < CELL_COUNT; ++cell) {
    if (cell == FREE_CELL) continue;
    // Cell 7 is in column 2, so its number is drawn from 31 up.
    const int lowest = 1 + cell % BOARD_SIZE * COLUMN_SPAN;
    do {
      numbers_[cell] = random.Int(lowest, lowest + COLUMN_SPAN);
    } while (std::ranges::count(numbers_, numbers_[cell]) > 1);
  }
}

std::vector<int> Card::TileNumberList() const {
  std::vector<int> list(numbers_.begin(), numbers_.end());
  list.erase(list.begin() + FREE_CELL);
  return list;
}

Card::Cinkos Card::ControlCinkos() const {
  Cinkos cinkos;
  for (const Line& line : lines_) {
    Line missing = line;
    std::erase_if(missing, [this](int cell) { return HasFound(cell); });
    if (missing.size() == 1) AddOnce(cinkos.oneToGoCells, missing.front());
    if (!missing.empty()) continue;
    ++cinkos.completeCount;
    for (const int cell : line) AddOnce(cinkos.completeCells, cell);
  }
  return cinkos;
}

}  // namespace bingo
