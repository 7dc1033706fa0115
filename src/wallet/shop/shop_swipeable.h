#pragma once

#include <QQuickItem>

namespace wallet {

// A card that can be a page of the multipliers' strip.
class IShopSwipeable {
 public:
  virtual ~IShopSwipeable() = default;

  virtual QQuickItem* Rect() = 0;
  virtual bool IsIapItem() const { return false; }
  virtual QString ReturnProductId() const { return {}; }
  virtual int ReturnBoughtCount() const { return 0; }

  void InitSwipeable(int pageIndex, qreal canvasWidth) {
    Rect()->setX((canvasWidth - Rect()->width()) / 2 + pageIndex * canvasWidth);
  }
  void Activate() { Rect()->setVisible(true); }
  void Deactivate() { Rect()->setVisible(false); }
};

}  // namespace wallet
