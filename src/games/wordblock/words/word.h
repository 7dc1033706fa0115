#pragma once

#include "engine/scene/component.h"
#include "games/wordblock/rules/board.h"

namespace wordblock {

enum class WordState { Placed, Explode, Ready };

// A word on the screen: a point at its middle, about which its template lays the tiles.
class Word : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, text)
  SHOWN(QList<int>, letterPoints)
  SHOWN(bool, isJokerWord)
  SHOWN(bool, isVertical)
  SHOWN(bool, isSelected)
  SHOWN(bool, isOnBoard)
  SHOWN(int, groupSize, 1)
  SHOWN(bool, isShaking)
  SHOWN(bool, isFinished)
  SHOWN(int, explodedLetters)
  SHOWN(QList<int>, letterOrders)  // once it is placed, how high each letter draws
  SHOWN(bool, isReturning)         // on its way home after a refused drop

 public:
  static constexpr qreal SLOT_SCALE = 0.7;
  static constexpr float PLACE_WORD_TIME = 0.18f;

  void CreateWord(const Candidate& word, QPointF slot);
  void ConvertToJokerWord();

  const Candidate& Content() const { return word_; }
  WordRotation Rotation() const { return isVertical ? WordRotation::Vertical : WordRotation::Horizontal; }
  QPointF Slot() const { return slot_; }
  // Where that letter comes to rest, at the board's pitch.
  QPointF LetterPosition(int letter) const;
  bool IsUnder(QPointF point) const;
  bool CanExplode() const { return state == WordState::Placed && groupSize > 1; }

  void OnFingerDown();
  void RotateWord();
  void ReturnWordDefault();
  void PlaceWord(WordId placedId, Placement at);

  WordState state = WordState::Ready;
  bool isSelectable = true;
  WordId id = 0;
  Placement placement;
  // A lesson's word fits there whatever its letters, and nowhere else.
  std::optional<Placement> tutorialPlacement;

 private:
  void ScaleTo(qreal scale, float seconds);

  Candidate word_;
  QPointF slot_;
};

}  // namespace wordblock
