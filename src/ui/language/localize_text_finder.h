#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/language/font_manager.h"

namespace ui {

struct LocalizeKey {
  QPointer<QQuickItem> item;  // a TermText
  QString Key;
  foundation::GameFont gameFont{};
  QString Text;  // as it was found
};

// An authoring aid, which gives the texts of a screen their terms and fonts. It collects nothing in the running app:
// whoever authors the screen fills the list.
class LocalizeTextFinder : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  TUNED(QQuickItem*, parentObject, this)

 public:
  std::vector<LocalizeKey> findKeys;
  bool forceGameFont = false;
  foundation::GameFont forcedGameFont{};

  // A text without a key stops being localised, and leaves the list.
  void LocalizeChange();
  void FontUpdate();
  void ListClear() { findKeys.clear(); }
};

}  // namespace ui
