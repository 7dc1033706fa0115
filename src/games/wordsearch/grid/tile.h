#pragma once

#include "engine/core/properties.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "games/wordsearch/effects/score_effects.h"

namespace wordsearch {

// One letter card. The same cards serve every board.
class Tile : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum class TileState { Default, Check, Correct, Wrong };
  Q_ENUM(TileState)
  enum class PieceState { Back, Front, Found };
  Q_ENUM(PieceState)

  SHOWN(QString, letter)
  SHOWN(wordsearch::Tile::TileState, tileState)
  SHOWN(wordsearch::Tile::PieceState, pieceState)
  SHOWN(int, inputOrder)
  SHOWN(float, turn)  // degrees into a flip; the card is edge on at 90
  AUTHORED(QObject*, shake)

 public:
  // Face down, with nothing of the last board still to come.
  void ResetTile();
  // At rest and unselected, however it lies.
  void ResetVariables();
  void SetTileState(TileState state, int order = 0);
  void ActivateTile(QChar character, float delay);
  void TileFoundDeactivate(float delay);
  void TileBoostedRotating(float seconds);
  void Highlight(LetterHighlightEffectController& effect, float delay);
  void OnGameEnd(float delay);

  bool IsClickAvailable() const { return isClickAvailable_; }

 private:
  void Flip(PieceState to, float seconds);
  void EndHighlight();

  bool isClickAvailable_ = false;
  QPointer<LetterHighlightEffectController> highlight_;
};

}  // namespace wordsearch
