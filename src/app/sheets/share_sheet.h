#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace app {

class ShareSheet : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, message)
  SHOWN(QString, link)
  AUTHORED(ui::Button*, closeButton)

 public:
  // Only "Clipboard" really receives anything.
  Q_INVOKABLE void shareWith(const QString& target) const;

 protected:
  void OnCreated() override;
};

}  // namespace app
