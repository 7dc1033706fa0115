#pragma once

#include <QColor>

#include "engine/scene/component.h"

namespace platform {

// Texts that pop up, rise and fade: "+50", "-5 s". Lay one `ScorePopups {}` over the board; it takes no input.
class ScorePopups : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  // Popups are used again once they have faded; this many are made before the first is shown.
  TUNED(int, createdInAdvance, 0)

 public:
  struct Look {
    QColor color{};  // unless given: gold, or red for a text that starts with a minus
    qreal size = 72;
    qreal rise = 170;
    float seconds = 0.9f;
  };

  // At a point of the canvas (see engine::CanvasCentre), but never over its side edges.
  void Show(const QString& text, QPointF canvasPoint, const Look& look);
  void Show(const QString& text, QPointF canvasPoint) { Show(text, canvasPoint, {}); }
  // With its sign.
  void ShowPoints(int points, QPointF canvasPoint);
  // Those that wait to be shown.
  int IdleCount() const { return static_cast<int>(idle_.size()); }

 protected:
  void OnCreated() override;

 private:
  QQuickItem* Pull(const QVariantMap& properties);

  std::vector<QPointer<QQuickItem>> idle_;
};

}  // namespace platform
