#include "games/wordsearch/grid/tile_grid.h"

#include <QtMath>
#include <algorithm>

#include "engine/scene/items.h"
#include "foundation/haptics/haptic_manager.h"

namespace wordsearch {

TileGrid::TileGrid(QQuickItem* parent) : Component(parent) {
  setAcceptedMouseButtons(Qt::LeftButton);
  columns = data_.boardWidth;
  rows = data_.boardHeight;
}

QRectF TileGrid::AreaOf(const Run& run) const {
  return engine::CanvasRect(&At(run.front())) | engine::CanvasRect(&At(run.back()));
}

void TileGrid::ClearBoard() {
  tiles_ = engine::FindBelow<Tile>(this);
  for (Tile* tile : tiles_) tile->ResetTile();
}

void TileGrid::BoardTilesAnimation(const QString& letters) {
  for (int index = 0; Tile * tile : tiles_) {
    const float delay = engine::PlayRandom().Float(0, data_.boardActivationTime);
    tile->ActivateTile(letters[index], delay);
    if (++index % 5 == 0) foundation::HapticManager::CallHaptic(foundation::HapticType::LightImpact, delay);
  }
}

void TileGrid::ShowSelection(const Run& run) {
  for (int index = 0; Tile * tile : tiles_) {
    const auto place = std::ranges::find(run, index++);
    if (!tile->IsClickAvailable()) continue;
    place == run.end() ? tile->SetTileState(Tile::TileState::Default)
                       : tile->SetTileState(Tile::TileState::Check, static_cast<int>(place - run.begin()));
  }
}

void TileGrid::ClearHighlights() {
  for (Tile* tile : tiles_) tile->isHighlighted = false;
}

void TileGrid::CloseTiles() {
  for (Tile* tile : tiles_) tile->OnGameEnd(engine::PlayRandom().Float(0, data_.boardDeactivationTime));
}

void TileGrid::mousePressEvent(QMouseEvent* event) {
  hovered_ = SelectableAt(event->position());
  if (hovered_) OnTileClicked.Raise(*hovered_);
}

void TileGrid::mouseMoveEvent(QMouseEvent* event) {
  const auto tile = SelectableAt(event->position());
  if (std::exchange(hovered_, tile) != tile && tile) OnTileEntered.Raise(*tile);
}

std::optional<int> TileGrid::SelectableAt(QPointF point) const {
  const QPoint cell(qFloor(point.x() / width() * data_.boardWidth),
                    qFloor((1 - point.y() / height()) * data_.boardHeight));
  if (tiles_.empty() || !data_.Contains(cell) || !At(data_.IndexOf(cell)).IsClickAvailable()) return std::nullopt;
  return data_.IndexOf(cell);
}

}  // namespace wordsearch
