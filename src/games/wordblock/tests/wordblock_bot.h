/*
 * Plays a round through the screen with a robot's finger. Before a move it reads the placed words
 * off the scene into a snapshot, replays them on a private rules board and tries the candidates
 * there, then turns the best placement into a real drag. The snapshot has to be taken before the
 * search, as the trial boards are built from it alone.
 */
#pragma once

#include "engine/scene/items.h"
#include "games/wordblock/board/board_manager.h"
#include "tests/robot/robot.h"

namespace wordblock {

// Plays by what the screen shows. It knows the rules but no words, so it never lays one alongside another.
class Bot {
 public:
  explicit Bot(robot::Robot& robot) : robot_(robot) {}

  // The words in the slots, or on the board, that still show a letter.
  std::vector<QQuickItem*> Words(const char* name = "Candidate") const {
    // An exploding word stays in the scene for a moment after its last letter has gone, so it is
    // dropped here by its count.
    std::vector<QQuickItem*> words = robot_.FindAll(QString("Wordblock/%1").arg(name));
    std::erase_if(words, [](const QQuickItem* word) {
      return word->property("explodedLetters").toInt() >= word->property("text").toString().size();
    });
    return words;
  }

  // A word leaves its slot horizontal. For a vertical placement the finger goes past the right
  // side first and rests there, so that the turn is over before the word is carried to its cells.
  void Drop(QQuickItem* word, Placement at) {
    const int length = Read(word).Length();
    robot_.Press(engine::CanvasCentre(word));
    if (at.rotation == WordRotation::Vertical) {
      robot_.MoveTo(OnCanvas({900, 550}), 0.4f);
      robot_.Wait(0.3f);
    } else {
      robot_.MoveTo(OnCanvas({450, 1100}), 0.2f);
    }
    robot_.MoveTo(OnCanvas(BoardManager::CentreOf(at, length) + QPointF(0, LIFT)), 0.4f);
    robot_.Release();
    // Long enough for a landing (0.18 s) or a refused word's way home (0.45 s).
    robot_.Wait(0.6f);
  }

  // No LIFT here: a tap is judged at the finger itself, while a carried word hangs above it.
  void Tap(Spot spot) { robot_.TapAt(OnCanvas(BoardManager::CentreOf(spot))); }

  // Lays the word that makes the largest group. False when none fits.
  bool PlaceOne() {
    Look();
    const Board board = ReadBoard();
    QQuickItem* bestWord = nullptr;
    Placement best;
    size_t bestSize = 0;
    for (QQuickItem* word : Words()) {
      const Candidate content = Read(word);
      for (int index = 0; index < 2 * Board::SIZE * Board::SIZE; ++index) {
        // Two indices in a row share a cell and differ in rotation: 0 and 1 give cell 38, 2 and 3
        // give 39. The modulo wraps round to the cells before 38.
        const int cell = (index / 2 + 38) % (Board::SIZE * Board::SIZE);  // from the middle row
        const Placement at{{cell / Board::SIZE, cell % Board::SIZE}, static_cast<WordRotation>(index % 2)};
        if (!board.IsPlaceable(content, at)) continue;
        // Laying the word changes the board, so each trial needs a fresh one.
        Board trial = ReadBoard();
        const size_t size = trial.Intersections(trial.PlaceWord(content, at)).size();
        if (size > bestSize) std::tie(bestWord, best, bestSize) = std::tuple(word, at, size);
      }
    }
    if (bestWord) Drop(bestWord, best);
    return bestWord != nullptr;
  }

  // To the end of the game, declining a revive.
  void PlayRound() {
    while (robot_.IsInGame()) {
      robot_.Wait(THINKING);
      if (robot_.CanTap(robot::Term("Revive/Decline"))) robot_.Tap(robot::Term("Revive/Decline"));
      // A group of four or more is cashed in first. Smaller ones are left to grow and are tapped
      // when no candidate fits, which frees their cells.
      if (robot_.Sees("Wordblock/Board") && !TapGroup(4) && !PlaceOne()) TapGroup(2);
    }
  }

 private:
  static constexpr qreal LIFT = 140;
  static constexpr float THINKING = 2;

  static Candidate Read(const QQuickItem* word) {
    return {word->property("text").toString(), 0, word->property("isJokerWord").toBool()};
  }
  QPointF OnCanvas(QPointF point) const { return engine::ToCanvas(robot_.Find("Wordblock/Board"), point); }

  static Placement PlacementOf(const QQuickItem* word) {
    const bool isVertical = word->property("isVertical").toBool();
    // A word's position is its middle, so the first letter lies (length - 1) / 2 pitches before
    // it: two pitches for five letters. If that point is off the board, value() throws.
    const qreal half = (Read(word).Length() - 1) * BoardManager::PITCH / 2;
    return {BoardManager::SpotAt(word->position() - (isVertical ? QPointF(0, half) : QPointF(half, 0))).value(),
            isVertical ? WordRotation::Vertical : WordRotation::Horizontal};
  }

  Board ReadBoard() const {
    Board board([](const QString&) { return false; });
    for (const auto& [word, at] : seen_) board.PlaceWord(word, at);
    return board;
  }
  void Look() {
    seen_.clear();
    for (const QQuickItem* word : Words("Placed")) seen_.emplace_back(Read(word), PlacementOf(word));
  }

  // Any member's tap explodes the whole group, so the first word that qualifies will do.
  bool TapGroup(int atLeast) {
    for (const QQuickItem* word : Words("Placed")) {
      if (word->property("groupSize").toInt() < atLeast) continue;
      Tap(PlacementOf(word).first);
      return true;
    }
    return false;
  }

  robot::Robot& robot_;
  std::vector<std::pair<Candidate, Placement>> seen_;
};

}  // namespace wordblock
