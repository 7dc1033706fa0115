#pragma once

#include "ui/controls/button.h"

namespace bingo {

// One cell of the card.
class Tile : public ui::Button {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(int, cell)
  AUTHORED(int, selectedNumber)
  SHOWN(bool, hasFound)
  SHOWN(bool, hasExplode)
  SHOWN(bool, isWrong)
  SHOWN(bool, isOneToGo)
  SHOWN(bool, isPulsing)

 public:
  // The chooser picked this number: it pulses for a while, and counts as drawn for good.
  engine::Routine Highlight() {
    canPressedWithBooster = true;
    isPulsing = true;
    co_await Seconds(3);
    isPulsing = false;
  }

  engine::Routine ShowWrong() {
    isWrong = true;
    SetInteractable(false);
    co_await Seconds(0.5f);
    isWrong = false;
    co_await Seconds(0.2f);
    SetInteractable(!hasFound);
  }

  bool canPressedWithBooster = false;
};

}  // namespace bingo
