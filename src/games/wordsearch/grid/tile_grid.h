#pragma once

#include "engine/core/event.h"
#include "games/wordsearch/grid/tile.h"
#include "games/wordsearch/rules/deal.h"

namespace wordsearch {

// The cards, and the pointer over them. It reports only cards that can be selected.
class TileGrid : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, columns)
  SHOWN(int, rows)

 public:
  explicit TileGrid(QQuickItem* parent = nullptr);

  Tile& At(int index) const { return *tiles_[index]; }
  // On the canvas.
  QRectF AreaOf(const Run& run) const;

  // Every card goes back face down, and the board has no grid until the next is created.
  void ClearBoard();
  void CreateGrids();
  void CreateGrid(int x, int y);
  // Rows from the top down, each from the left, every card after a delay of its own.
  void BoardTilesAnimation(const QString& letters);
  void SetTileOpenAnimation(Tile& tile, QChar letter, float delay, int tileAnimCount);
  void ShowSelection(const Run& run);
  void CloseTiles();

  engine::Event<int> OnTileClicked;
  engine::Event<int> OnTileEntered;
  engine::Event<int> OnTileExited;
  engine::Event<> OnTileReleased;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent*) override { OnTileReleased.Raise(); }
  void mouseUngrabEvent() override { OnTileReleased.Raise(); }

 private:
  void FindTiles();
  std::vector<int> TopRowFirst() const;
  std::optional<int> SelectableAt(QPointF point) const;

  const BoardData data_ = BoardData::Load();
  std::vector<Tile*> tiles_;  // all the cards there are, in grid order
  bool hasGrid_ = false;
  std::optional<int> hovered_;
};

}  // namespace wordsearch
