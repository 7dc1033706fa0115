#pragma once

#include "app/sheets/sheet.h"

namespace app {

class ShareSheet : public app::Sheet {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, message)
  SHOWN(QString, link)

 public:
  // Only "Clipboard" really receives anything.
  Q_INVOKABLE void shareWith(const QString& target) const;

 protected:
  void OnCreated() override;
};

}  // namespace app
