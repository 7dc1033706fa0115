#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace hub {

// The money that was won inside a free game or a duel, with the multiplier pack's badge.
class FreeGameEndSoftDollarContainer : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, softDollarText)
  SHOWN(bool, showsMultiplier)
  SHOWN(int, multiplierQuantity)
  SHOWN(QString, multiplierProduct)
  // A free game shows the multiplied total; a duel starts from the raw one.
  AUTHORED(bool, isFreeGameEnd)
  AUTHORED(QQuickItem*, softDollarTextRect)
  AUTHORED(QQuickItem*, effectMultiplierText)

 public:
  // Call it as the game ends: by the time the container shows, the wallet may already hold the game's money.
  void NoteStartingBalance();
  // A factor such as "x2" rests at the centre of its parent, and jumps from there onto the amount.
  static void PutBack(QQuickItem* factor);
  engine::Tween JumpOntoText(QQuickItem* factor, qreal height) const;
  engine::Routine MultiplySoftDollarTextWithAnimation(float multiplier);
  engine::Routine AnimateMultiplierTextIfAvailable();

 protected:
  void OnEnabled() override { PrepareUi(); }

 private:
  void PrepareUi();
  engine::Routine CountTo(float target);

  float startingBalance_ = 0;
  float gameEarnedSoftDollarAmount_ = 0;
};

}  // namespace hub
