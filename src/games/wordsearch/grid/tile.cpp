/*
 * Takes one letter card through a board: face down, turned up and selectable, then found or turned
 * back. Delays and flips are tied to the card itself, so a single kill clears whatever is pending
 * before a new turn begins.
 */
#include "games/wordsearch/grid/tile.h"

#include "engine/time/routine.h"
#include "engine/tween/tweens.h"

namespace wordsearch {

void Tile::ResetTile() {
  engine::tween::KillAll(this);
  SetTileState(TileState::Default);
  pieceState = PieceState::Back;
  turn = 0;
  isClickAvailable_ = false;
}

void Tile::ResetVariables() { SetTileState(TileState::Default); }

void Tile::SetTileState(TileState state, int order) {
  tileState = state;
  inputOrder = order;
  // Any other state stands the card straight again.
  if (state == TileState::Wrong) {
    Play(shake);
  } else {
    engine::StopAnimation(shake);
  }
}

void Tile::ActivateTile(QChar character, float delay) {
  EndHighlight();
  letter = QString(character);
  // The letter is set while the card still lies face down, but clicks count only from the moment
  // the flip starts.
  engine::DelayedCall(this, delay, [this] {
    isClickAvailable_ = true;
    Flip(PieceState::Front, 0.3f);
  });
}

void Tile::TileFoundDeactivate(float delay) {
  isClickAvailable_ = false;
  SetTileState(TileState::Correct);
  engine::DelayedCall(this, delay, [this] {
    EndHighlight();
    Flip(PieceState::Found, 0.25f);
  });
}

void Tile::TileBoostedRotating(float seconds) {
  // Without this, a flip still waiting on its delay could turn the card again afterwards.
  engine::tween::KillAll(this);
  isClickAvailable_ = false;
  Flip(PieceState::Back, seconds);
}

void Tile::Highlight(LetterHighlightEffectController& effect, float delay) {
  EndHighlight();
  highlight_ = &effect;
  effect.Initialize(QPointF(width(), height()) / 2, delay);
}

// Only while it is still this tile's: the pool may have lent it to another since.
void Tile::EndHighlight() {
  if (highlight_ && highlight_->parentItem() == this && !highlight_->Available()) highlight_->OnWordFound();
  highlight_.clear();
}

void Tile::OnGameEnd(float delay) {
  engine::tween::KillAll(this);
  isClickAvailable_ = false;
  engine::DelayedCall(this, delay, [this] { Flip(PieceState::Back, 0.2f); });
}

void Tile::Flip(PieceState to, float seconds) {
  engine::tween::Value(this, 0, 180, seconds, [this, to](float degrees) {
    turn = degrees;
    // The face is swapped while the card is edge on, 0.15 seconds into a flip of 0.3. A frame may
    // step past 90, hence the comparison rather than equality.
    if (degrees >= 90) pieceState = to;
  }).Ease(QEasingCurve::Linear);
}

}  // namespace wordsearch
