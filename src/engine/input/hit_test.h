#pragma once

#include <QPointer>
#include <QQuickItem>
#include <vector>

namespace engine::input {

// Qt hits an item at scale 0 as if it stood unscaled at the window's corner. For as long as a shield lives, such
// items contain no point.
class CollapsedItemShield : public QObject {
  Q_OBJECT

 public:
  CollapsedItemShield();
  ~CollapsedItemShield() override;

  Q_INVOKABLE bool contains(const QPointF&) const { return false; }

 private:
  struct Shielded {
    QPointer<QQuickItem> item;
    QPointer<QObject> ownMask;
  };

  void Cover(QQuickItem* item);

  std::vector<Shielded> shielded_;
};

}  // namespace engine::input
