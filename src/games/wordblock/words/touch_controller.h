#pragma once

#include "engine/input/input.h"
#include "games/wordblock/words/word_manager.h"

namespace wordblock {

// Turns the first touch into picking, dragging, turning, dropping and tapping.
class TouchController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wordblock::WordManager*, words)
  // How far above the finger a word is carried.
  AUTHORED(qreal, yOffset)
  // How far outside the board a letter's middle must be to touch a strip.
  AUTHORED(qreal, stripDistance)
  SHOWN(bool, holdsHorizontal)
  SHOWN(bool, holdsVertical)

 public:
  // Off, a word in hand goes back.
  void SetInputOn(bool isOn);
  void ReturnWordDefaultPos();

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnTouch(const engine::input::Touch& touch);
  void Begin(QPointF point);
  void Follow(QPointF point);
  void Drop();
  // The direction that the strip under this point turns a word to.
  WordRotation StripAt(QPointF point) const;
  void Steer();
  void Hover(std::optional<Spot> cell);
  Word* Release();

  bool isOn_ = true;
  QPointer<Word> selected_;
  std::optional<Spot> currentCell_;
  double rotateableAt_ = 0;
  double turnsUntil_ = 0;
};

}  // namespace wordblock
