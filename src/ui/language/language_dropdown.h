#pragma once

#include <QStringList>

#include "engine/scene/component.h"
#include "ui/controls/button.h"

namespace ui {

// Lists the languages, each in its own words, and switches to the one that is picked.
class LanguageDropdown : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QStringList, options)
  SHOWN(int, currentIndex, -1)
  SHOWN(bool, isOpen)
  AUTHORED(ui::Button*, header)
  AUTHORED(QQuickItem*, list)

 public:
  Q_INVOKABLE void pick(int index);

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override { isOpen = false; }

 private:
  void ShowCurrentLanguage();
};

// One row of the list, which takes the font of its own language.
class LanguageItemController : public ui::Button {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, languageFont)
  AUTHORED(int, index)

 protected:
  void OnEnabled() override;
};

}  // namespace ui
