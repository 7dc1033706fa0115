/*
 * Keeps a crossword grid, decides where a word may lie and gathers words that touch or cross into
 * groups. One walk along a word's letters settles whether it fits, and both the no-fit test and
 * the laying of a word lean on it. The squares hold letters and the id of the first word on each,
 * the map holds the words by id. The words of a group share one list of members, whose size gives
 * their worth and tells whether anything can explode.
 */
#include "games/wordblock/rules/board.h"

#include <algorithm>
#include "engine/core/log.h"
#include "engine/text/number_text.h"

namespace wordblock {

namespace {

WordRotation Across(WordRotation rotation) {
  return rotation == WordRotation::Horizontal ? WordRotation::Vertical : WordRotation::Horizontal;
}

}  // namespace

// An empty square holds 0, an id that no word gets, so the answer there is false. The spot must
// lie on the board, as the square is read without a range check.
bool Board::IsJokerAt(Spot spot) const {
  const auto found = words_.find(At(spot).firstPlacedWord);
  return found != words_.end() && found->second.word.isJoker;
}

// Also where its letter has gone: a word that crossed there has yet to clear the cell.
bool Board::IsExplodingAt(Spot spot) const {
  for (const auto& [id, placed] : words_) {
    for (int i = 0; placed.isExploding && i < placed.word.Length(); ++i) {
      if (placed.at.At(i) == spot) return true;
    }
  }
  return false;
}

// No value means no fit, while an empty group means a fit that touches nothing sideways. An id may
// be listed more than once.
std::optional<Group> Board::PossibleIntersections(const Candidate& word, Placement at) const {
  const int length = word.Length();
  // The word is straight, so with both ends on the board all of it is.
  if (length > 0 && (!Contains(at.first) || !Contains(at.At(length - 1)))) return std::nullopt;

  Group touched;
  for (int i = 0; i < length; ++i) {
    const Spot spot = at.At(i);
    if (IsExplodingAt(spot)) return std::nullopt;
    const Square& square = At(spot);
    const bool runsOn = (i == 0 && IsFilled(at.At(-1))) || (i == length - 1 && IsFilled(at.At(length)));

    if (IsFilled(spot) && !square.isIntersectPoint) {
      const bool matches = square.letter == word.text[i] || word.isJoker || IsJokerAt(spot);
      // A matching letter is not enough: CATS laid over the start of CAT matches at C, but both
      // run the same way, so it is refused.
      if (!matches || square.lastPlacedWordRotation == at.rotation) return std::nullopt;
      if (runsOn) {
        engine::log::Info("Possibly create meaningless word");
        return std::nullopt;
      }
    } else if (word.isJoker) {
      // A joker skips the dictionary and may lie end to end with another word; it only gathers
      // what is near.
      AddNeighboursAsPossibleIntersections(spot, at.rotation, touched);
    } else {
      if (runsOn) return std::nullopt;
      for (const int direction : {1, -1}) {
        if (CheckSide(word.text[i], spot, Across(at.rotation), direction, touched) == WordValidSituation::NotValidWord)
          return std::nullopt;
      }
    }
  }
  // Only the first touched word is looked at, the one that PlaceWord joins the new word to.
  if (!touched.empty() && words_.at(touched.front()).isExploding) return std::nullopt;
  return touched;
}

// Reads outwards from the letter and keeps the run in reading order: a T laid under the A of CAT
// gives AT, laid above it gives TA.
WordValidSituation Board::CheckSide(QChar letter, Spot spot, WordRotation across, int direction, Group& touched) const {
  QString run(letter);
  const Spot neighbour = spot.Along(across, direction);
  for (Spot next = neighbour; IsFilled(next); next = next.Along(across, direction)) {
    run.insert(direction > 0 ? run.size() : 0, At(next).letter);
  }
  if (run.size() == 1) return WordValidSituation::Empty;

  // A single joker cell beside the letter passes without the dictionary, whose answer for a dash
  // would mean nothing.
  const bool isBesideJoker = run.size() == 2 && IsJokerAt(neighbour);
  if (!isBesideJoker && (!isWordValid_(run) || IsFilled(spot.Along(across, -direction))))
    return WordValidSituation::NotValidWord;
  touched.push_back(At(neighbour).firstPlacedWord);
  return WordValidSituation::ValidWord;
}

// Looks at the six cells in the two lines alongside, corners included, so a joker also joins words
// it meets only diagonally.
void Board::AddNeighboursAsPossibleIntersections(Spot spot, WordRotation rotation, Group& touched) const {
  for (const int along : {-1, 0, 1}) {
    for (const int side : {-1, 1}) {
      const Spot near = rotation == WordRotation::Vertical ? Spot{spot.row + along, spot.column + side}
                                                           : Spot{spot.row + side, spot.column + along};
      if (IsFilled(near)) touched.push_back(At(near).firstPlacedWord);
    }
  }
}

BoardState Board::State() const {
  const bool hasGroup = std::ranges::any_of(
      words_, [](const auto& entry) { return !entry.second.isExploding && entry.second.group->size() > 1; });
  return hasGroup ? BoardState::ExplosionExist : BoardState::ExplosionNonExist;
}

// Words still exploding will free cells, and a group can still be exploded, so neither case is
// tested for a fit.
bool Board::IsGameOver(const std::vector<Candidate>& candidates) const {
  const bool isMakingRoom = PlacedWords().size() < words_.size();
  if (isMakingRoom || State() == BoardState::ExplosionExist) return false;
  for (int index = 0; index < SIZE * SIZE; ++index) {
    for (const Candidate& word : candidates) {
      for (const WordRotation rotation : {WordRotation::Horizontal, WordRotation::Vertical}) {
        if (!IsPlaceable(word, {{index / SIZE, index % SIZE}, rotation})) continue;
        engine::log::Info(engine::Format(rotation == WordRotation::Horizontal
                                             ? "Word {0} can placeable to Horizontal {1}  {2}."
                                             : "Word {0} can placeable to Vertical {1}  {2}.",
                                         word.text, index / SIZE, index % SIZE));
        return false;
      }
    }
  }
  return true;
}

WordId Board::PlaceWord(const Candidate& word, Placement at) {
  // This must come before the letters are written, or the word would meet itself. A misfit gives
  // an empty group and is laid all the same.
  const Group touched = PossibleIntersections(word, at).value_or(Group());
  const WordId id = ++lastId_;
  words_[id] = {word, at, std::make_shared<Group>(1, id)};
  if (!touched.empty()) AddIntersection(id, touched.front());

  for (int i = 0; i < word.Length(); ++i) {
    Square& square = At(at.At(i));
    if (square.firstPlacedWord != 0) {
      AddIntersection(id, square.firstPlacedWord);
      square.isIntersectPoint = true;
      ++crossCount_;
    } else {
      square.firstPlacedWord = id;
    }
    square.letter = word.text[i];
    square.lastPlacedWordRotation = at.rotation;
  }
  return id;
}

// Moves the whole group of the other word into this one's list and points each member at it, so
// later growth reaches them all. Every member must still be in the map, as at() throws otherwise.
void Board::AddIntersection(WordId id, WordId other) {
  const std::shared_ptr<Group> group = words_.at(id).group;
  for (const WordId member : Intersections(other)) {
    if (std::ranges::find(*group, member) == group->end()) group->push_back(member);
    words_.at(member).group = group;
  }
  maxCombo_ = std::max(maxCombo_, static_cast<int>(group->size()));
}

Group Board::Intersections(WordId id) const {
  const auto found = words_.find(id);
  return found == words_.end() ? Group() : *found->second.group;
}

int Board::Worth(WordId id) const {
  const PlacedWord& placed = words_.at(id);
  return placed.word.points * static_cast<int>(placed.group->size());
}

std::vector<WordId> Board::PlacedWords() const {
  std::vector<WordId> ids;
  for (const auto& [id, placed] : words_) {
    if (!placed.isExploding) ids.push_back(id);
  }
  return ids;
}

void Board::Reset() {
  squares_ = {};
  // The last id is kept, so ids from before the reset still find nothing.
  words_.clear();
  crossCount_ = maxCombo_ = 0;
}

}  // namespace wordblock
