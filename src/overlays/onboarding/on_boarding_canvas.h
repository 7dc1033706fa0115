#pragma once

#include "engine/scene/component.h"
#include "ui/tutorial/cut_out.h"

namespace overlays {

struct OnBoardingLook {
  QString infoPage;  // its terms are this with "Title" and with "Text"
  QString emoji;
  bool forceResetPosX = false;  // the cut-out is centred across the screen
  bool canClosePage = false;
  QString typeName;  // for the log
};

// The dark overlay of an onboarding step, with its cut-out and its info page.
class OnBoardingCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QRectF, area)  // of the cut-out; empty when there is none
  SHOWN(QString, infoPage)
  SHOWN(QString, emoji)
  SHOWN(bool, canClosePage)
  AUTHORED(ui::CutOut*, highlighter)
  AUTHORED(QObject*, zoomIn)
  AUTHORED(QObject*, fadeInInfo)

 public:
  // Ends when the cut-out has closed in on the target.
  engine::Task<> Highlight(OnBoardingLook look, QPointer<QQuickItem> target);
  void ShowInfo();

 protected:
  void OnCreated() override;
  void OnFrame() override;

 private:
  void OnSideClicked();

  OnBoardingLook look_;
  QPointer<QQuickItem> target_;
};

}  // namespace overlays
