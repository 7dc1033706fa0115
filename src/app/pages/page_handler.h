#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "foundation/enums.h"

namespace app {

class UiManager;

// Shows and hides the canvases of one area of the hub, and fills in that area's entries of the Navigator. Each stands
// in PlatformSceneView.qml, which gives it its canvases.
class PageHandler : public engine::Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Once, in the order of the template, while the loading screen is still up.
  virtual void Initialize() = 0;

  // For the handler of a page of the bottom bar.
  virtual std::optional<foundation::PageType> Page() const { return std::nullopt; }
  virtual void ActivatePage() {}
  virtual void DeactivatePage() {}

  // Whatever it shows over the pages must make room for one.
  virtual void ClosePanels() {}
  // True when it has used the back key. The last handler of the template is asked first.
  virtual bool OnBack() { return false; }

 protected:
  static UiManager& Ui();
};

}  // namespace app
