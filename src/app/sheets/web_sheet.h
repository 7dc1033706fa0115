#pragma once

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace app {

class WebSheet : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, address)
  SHOWN(bool, isLoading)
  SHOWN(bool, hasFailed)
  SHOWN(QString, title)
  SHOWN(QStringList, paragraphs)
  SHOWN(QStringList, links)
  AUTHORED(ui::Button*, closeButton)

 public:
  Q_INVOKABLE static void follow(int link);

 protected:
  void OnCreated() override;

 private:
  void ShowPage();
};

}  // namespace app
