#pragma once

#include "games/wordblock/board/cell.h"
#include "games/wordblock/rules/board.h"

namespace wordblock {

// The board on the screen. Words and effects share its coordinates, which start at its top left corner.
class BoardManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, bannerGroupSize)
  AUTHORED(QObject*, groupBanner)
  AUTHORED(QQuickItem*, centerPivot)
  TUNED(float, shakeDuration, 8)
  TUNED(float, vibration, 4)
  // Cells of each special kind that the next board gets. None, as they would promise what no rule gives.
  TUNED(int, notPlaceableAmount, 0)
  TUNED(int, x2Amount, 0)
  TUNED(int, x3Amount, 0)

 public:
  static constexpr qreal PITCH = 100;
  static constexpr qreal EXTENT = PITCH * Board::SIZE;

  explicit BoardManager(QQuickItem* parent = nullptr);

  static QPointF CentreOf(Spot spot);
  static QPointF CentreOf(Placement at, int length) { return (CentreOf(at.first) + CentreOf(at.At(length - 1))) / 2; }
  static std::optional<Spot> SpotAt(QPointF point);
  Cell& CellAt(Spot spot) const { return *cells_[spot.row * Board::SIZE + spot.column]; }

  // Deals the special cells out anew, which uses their amounts up.
  void BeginGame();
  void ResetBoard();
  void HoverWord(Placement at, int length);
  void UnhoverAll();
  // In place of those that pulsed before.
  void HighLightCellsSequence(Placement at, int length);
  WordId PlaceWord(const Candidate& word, Placement at);
  void ExplodeCell(Spot spot);

  void ShowBoostPopup(int groupSize);
  engine::Routine TimePressure();

  Board rules;
  engine::Event<Cell*> OnConditionalRewardCellExplode;

 protected:
  void OnCreated() override;

 private:
  std::vector<Cell*> cells_;  // children, row by row
};

}  // namespace wordblock
