#pragma once

#include "engine/scene/component.h"
#include "ui/tutorial/cut_out.h"

namespace platform {

// One step of a lesson: a shade with a hole over the target, a bubble beside it, and a hand. Its template is
// TutorialGuideView, which fills its parent and starts hidden.
class TutorialGuide : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, term)
  SHOWN(QStringList, args)
  SHOWN(bool, showsHand)
  SHOWN(bool, isShaded)
  SHOWN(bool, waitsForTap)
  // The hand's way, in this item's coordinates; they are equal when it only taps.
  SHOWN(QPointF, dragFrom)
  SHOWN(QPointF, dragTo)
  AUTHORED(ui::CutOut*, cutOut)
  AUTHORED(QObject*, entrance)

 public:
  struct Step {
    QString term{};  // no bubble without one
    QStringList args{};
    // The hole follows the target, or else is the area, on the canvas. With neither, the bubble is in the middle.
    QPointer<QQuickItem> target{};
    QRectF area{};
    bool showsHand = true;
    // The hand drags along this line of the canvas, instead of tapping the hole.
    QLineF drag{};
    // Off, nothing is darkened or blocked.
    bool isShaded = true;
  };

  // The player acts through the hole; the game hides the guide when that is done.
  void Show(const Step& step);
  // Nothing gets through, and a tap anywhere hides it. Over when it is hidden.
  engine::Task<> Explain(Step step);
  void Hide() { SetActive(false); }

 protected:
  void OnEnabled() override;

 private:
  void Arrange(const Step& step, bool isExplanation);
};

}  // namespace platform
