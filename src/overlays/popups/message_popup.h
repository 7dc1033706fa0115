#pragma once

#include "overlays/popups/popup.h"
#include "ui/controls/button.h"

namespace overlays {

// A message box. Its kinds differ only in the buttons that their templates give it; with none, it stays for good.
class MessagePopup : public overlays::IPopup {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, message)
  AUTHORED(QObject*, opening)
  // These two only close it.
  TUNED(ui::Button*, fadeButton)
  TUNED(ui::Button*, closeButton)
  // Runs the request's onOkeyPressed first.
  TUNED(ui::Button*, confirmButton)

 protected:
  engine::Routine Open() override;
};

}  // namespace overlays
