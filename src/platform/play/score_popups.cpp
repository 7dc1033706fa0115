/*
 * Shows short texts from a pool of popups. Show takes an idle popup or makes one, places it and
 * runs its age from 0 to 1; then the popup is hidden and goes back to the idle list. One in flight
 * is not in that list, so several can overlap and the pool grows as needed.
 */
#include "platform/play/score_popups.h"

#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace platform {
namespace {

constexpr qreal EDGE_MARGIN = 24;

}  // namespace

void ScorePopups::OnCreated() {
  for (int made = 0; made < createdInAdvance; ++made) {
    QQuickItem* popup = engine::Instantiate("Platform/ScorePopup", this, {{"text", ""}, {"size", 0}, {"rise", 0}});
    // Giving up here is harmless to Show, which makes popups on demand.
    if (!popup) return;
    popup->setVisible(false);
    idle_.emplace_back(popup);
  }
}

QQuickItem* ScorePopups::Pull(const QVariantMap& properties) {
  // An entry turns null when its popup is destroyed elsewhere; these go first, so that back() is a
  // live one.
  std::erase(idle_, nullptr);
  if (idle_.empty()) return engine::Instantiate("Platform/ScorePopup", this, properties);
  QQuickItem* popup = idle_.back();
  idle_.pop_back();
  // Show passes a tint only for a valid colour. Without this a reused popup would keep the colour
  // of its last text.
  popup->setProperty("tint", QColor(Qt::transparent));
  for (auto entry = properties.begin(); entry != properties.end(); ++entry)
    popup->setProperty(qPrintable(entry.key()), *entry);
  popup->setProperty("age", 0);
  popup->setVisible(true);
  return popup;
}

void ScorePopups::Show(const QString& text, QPointF canvasPoint, const Look& look) {
  QVariantMap properties{{"text", text}, {"size", look.size}, {"rise", look.rise}};
  if (look.color.isValid()) properties["tint"] = look.color;
  QQuickItem* popup = Pull(properties);
  if (!popup) return;

  // Half the popup and the margin stay inside the canvas: at a width of 200 the reach is 124, so x
  // = 50 becomes 124. The cap at half the canvas keeps the clamp's bounds in order, and centres a
  // popup that is too wide.
  const qreal reach = std::min(popup->implicitWidth() / 2 + EDGE_MARGIN, engine::CANVAS_WIDTH / 2);
  canvasPoint.setX(std::clamp(canvasPoint.x(), reach, engine::CANVAS_WIDTH - reach));
  popup->setPosition(engine::FromCanvas(this, canvasPoint));
  engine::tween::Property(popup, "age", 1.0, look.seconds)
      .Ease(QEasingCurve::Linear)
      .OnComplete(this, [this, popup = QPointer(popup)] {
        if (!popup) return;
        popup->setVisible(false);
        idle_.emplace_back(popup);
      });
}

void ScorePopups::ShowPoints(int points, QPointF canvasPoint) { Show(QString::asprintf("%+d", points), canvasPoint); }

}  // namespace platform
