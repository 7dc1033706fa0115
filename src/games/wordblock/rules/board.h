#pragma once

#include <QString>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace wordblock {

enum class WordRotation { Horizontal, Vertical, None };
enum class BoardState { ExplosionExist, ExplosionNonExist };
enum class WordValidSituation { ValidWord, Empty, NotValidWord };

// Row 0 is the bottom one. Words read to the right, or downwards.
struct Spot {
  int row = 0;
  int column = 0;

  Spot Along(WordRotation rotation, int steps) const {
    return rotation == WordRotation::Horizontal ? Spot{row, column + steps} : Spot{row - steps, column};
  }
  bool operator==(const Spot&) const = default;
};

struct Candidate {
  QString text;
  int points = 0;
  bool isJoker = false;

  int Length() const { return static_cast<int>(text.size()); }
};

struct Placement {
  Spot first;
  WordRotation rotation = WordRotation::Horizontal;

  Spot At(int letter) const { return first.Along(rotation, letter); }
  bool operator==(const Placement&) const = default;
};

// Never used twice, so one that has gone simply finds nothing.
using WordId = int;
using Group = std::vector<WordId>;
// Says whether a run of letters is a word.
using Dictionary = std::function<bool(const QString&)>;

// The crossword: where a word may lie, which words belong together and what they are worth.
class Board {
 public:
  static constexpr int SIZE = 9;

  explicit Board(Dictionary isWordValid) : isWordValid_(std::move(isWordValid)) {}

  static bool Contains(Spot spot) { return spot.row >= 0 && spot.row < SIZE && spot.column >= 0 && spot.column < SIZE; }
  bool IsFilled(Spot spot) const { return Contains(spot) && At(spot).firstPlacedWord != 0; }
  bool IsPlaceable(const Candidate& word, Placement at) const { return PossibleIntersections(word, at).has_value(); }
  bool IsGameOver(const std::vector<Candidate>& candidates) const;
  BoardState State() const;

  // It needs room, but not a fit: the lesson lays a word whatever its letters.
  WordId PlaceWord(const Candidate& word, Placement at);
  // Itself included. A group keeps its size while its words go.
  Group Intersections(WordId id) const;
  int Worth(WordId id) const;
  // Those that are not exploding, in the order of placing.
  std::vector<WordId> PlacedWords() const;

  // An explosion marks a word, clears its cells one by one and then removes it.
  void MarkExploding(WordId id) { words_.at(id).isExploding = true; }
  void ResetCell(Spot spot) { At(spot) = {}; }
  void RemovePlacedWord(WordId id) { words_.erase(id); }
  void Reset();

  int CrossCount() const { return crossCount_; }
  int MaxCombo() const { return maxCombo_; }

 private:
  struct Square {
    QChar letter;
    WordId firstPlacedWord = 0;
    bool isIntersectPoint = false;
    WordRotation lastPlacedWordRotation = WordRotation::None;
  };
  struct PlacedWord {
    Candidate word;
    Placement at;
    std::shared_ptr<Group> group;
    bool isExploding = false;
  };

  const Square& At(Spot spot) const { return squares_[spot.row][spot.column]; }
  Square& At(Spot spot) { return squares_[spot.row][spot.column]; }
  bool IsJokerAt(Spot spot) const;
  bool IsExplodingAt(Spot spot) const;
  // The words that it would touch sideways; nothing when it does not fit.
  std::optional<Group> PossibleIntersections(const Candidate& word, Placement at) const;
  WordValidSituation CheckSide(QChar letter, Spot spot, WordRotation across, int direction, Group& touched) const;
  void AddNeighboursAsPossibleIntersections(Spot spot, WordRotation rotation, Group& touched) const;
  void AddIntersection(WordId id, WordId other);

  Dictionary isWordValid_;
  std::array<std::array<Square, SIZE>, SIZE> squares_{};
  std::map<WordId, PlacedWord> words_;
  WordId lastId_ = 0;
  int crossCount_ = 0;
  int maxCombo_ = 0;
};

}  // namespace wordblock
