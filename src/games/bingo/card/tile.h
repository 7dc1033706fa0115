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
    co_await Seconds(HIGHLIGHT_DURATION);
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

  void SetFound() {
    hasFound = true;
    isPulsing = false;
    StopHighlightForCinko();
    DeactivateButtonListener();
  }

  void HighlightForCinko() {
    if (highlightForLastTile_) isOneToGo = true;
  }
  // For good: a cell is one to go only once.
  void StopHighlightForCinko() {
    if (isOneToGo) highlightForLastTile_ = false;
    isOneToGo = false;
  }

  void ExplodeTile() { hasExplode = true; }
  void DeactivateButtonListener() { SetInteractable(false); }

  static constexpr float HIGHLIGHT_DURATION = 3;
  bool canPressedWithBooster = false;

 private:
  bool highlightForLastTile_ = true;
};

}  // namespace bingo
