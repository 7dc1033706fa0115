#pragma once

#include <map>

#include "games/bingo/card/tile.h"
#include "games/bingo/round/game_manager.h"

namespace bingo {

// The card on the screen: it makes the cells and judges their presses.
class TileManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(bingo::GameManager*, game)
  AUTHORED(QQuickItem*, scoreTarget)
  AUTHORED(QObject*, hitVfx)
  // The next press is correct, whatever its number.
  SHOWN(bool, chooserBoosterActive)

 public:
  // Null for the free centre.
  Tile* TileAt(int cell) const;
  // Does nothing for a cell that is daubed already.
  void PressedCorrectTile(int cell);
  // A tutorial panel has closed: its cell is daubed for the player.
  void MarkRightTile(int cell);
  void HighlightSelectedTile(int number);
  void ChooserBooster() { chooserBoosterActive = true; }

 protected:
  void OnStarted() override;

 private:
  void SpawnTiles();
  void TileButtonFunction(Tile& tile);
  void PressedWrongTile(Tile& tile);
  void DeactivateAllTiles();
  void UpdateHighlights();
  engine::Routine FlyScore(QPointF from);
  engine::Routine ExplodeCinkoTiles();

  std::map<int, QPointer<Tile>> tiles_;  // by cell
};

}  // namespace bingo
