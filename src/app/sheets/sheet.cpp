/*
 * Turns Escape and the back key into a click on the close button, so each sheet gives its own
 * closing answer.
 */
#include "app/sheets/sheet.h"

#include <QKeyEvent>

namespace app {

void Sheet::keyPressEvent(QKeyEvent* event) {
  const bool isBack = event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back;
  // A key held down repeats; only its first press counts.
  if (isBack && !event->isAutoRepeat()) closeButton->OnClick.Raise();
}

}  // namespace app
