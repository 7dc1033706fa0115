#include "platform/play/score_popups.h"

#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace platform {
namespace {

constexpr qreal EDGE_MARGIN = 24;

}  // namespace

void ScorePopups::Show(const QString& text, QPointF canvasPoint, const Look& look) {
  QVariantMap properties{{"text", text}, {"size", look.size}, {"rise", look.rise}};
  if (look.color.isValid()) properties["color"] = look.color;
  QQuickItem* popup = engine::Instantiate("Platform/ScorePopup", this, properties);
  if (!popup) return;

  const qreal reach = std::min(popup->implicitWidth() / 2 + EDGE_MARGIN, engine::CANVAS_WIDTH / 2);
  canvasPoint.setX(std::clamp(canvasPoint.x(), reach, engine::CANVAS_WIDTH - reach));
  popup->setPosition(engine::FromCanvas(this, canvasPoint));
  engine::tween::Property(popup, "age", 1.0, look.seconds).Ease(QEasingCurve::Linear).OnComplete(popup, [popup] {
    engine::Destroy(popup);
  });
}

void ScorePopups::ShowPoints(int points, QPointF canvasPoint) { Show(QString::asprintf("%+d", points), canvasPoint); }

}  // namespace platform
