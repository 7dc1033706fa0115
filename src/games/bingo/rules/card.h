#pragma once

#include <array>
#include <bitset>

#include "engine/core/random.h"
#include "games/bingo/rules/bingo_data.h"

namespace bingo {

enum class TileKey { B, I, N, G, O };

constexpr int BOARD_SIZE = 5;
constexpr int CELL_COUNT = BOARD_SIZE * BOARD_SIZE;
constexpr int FREE_CELL = CELL_COUNT / 2;
constexpr int TILE_COUNT = CELL_COUNT - 1;

constexpr int CellAt(int row, TileKey key) { return row * BOARD_SIZE + static_cast<int>(key); }
// B for a number that no column holds.
TileKey DefineBallKey(int number);

// The numbers, the daubs and the lines ("cinkos") that they make.
class Card {
 public:
  struct Cinkos {
    int completeCount = 0;
    std::vector<int> completeCells;  // each once, line by line
    std::vector<int> oneToGoCells;
  };

  Card() = default;
  Card(const std::vector<Line>& patterns, engine::Random& random);

  int NumberAt(int cell) const { return numbers_[cell]; }
  // Row by row, without the free centre.
  std::vector<int> TileNumberList() const;

  bool HasFound(int cell) const { return found_[cell]; }
  void Daub(int cell) { found_[cell] = true; }
  Cinkos ControlCinkos() const;

 private:
  std::array<int, CELL_COUNT> numbers_{};
  std::bitset<CELL_COUNT> found_;
  std::vector<Line> lines_;
};

}  // namespace bingo
