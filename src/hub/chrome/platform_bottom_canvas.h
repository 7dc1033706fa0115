#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/enums.h"
#include "hub/chrome/bottom_page_button.h"

namespace hub {

// The tab bar.
class PlatformBottomCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialize();
  void ActivateCanvas() { SetActive(true); }
  void DeactivateCanvas() { SetActive(false); }

  // What an onboarding step points at; null for a page without a tab.
  QQuickItem* ReturnBarButtonRect(foundation::PageType page) const;
  static bool IsPageClickAvailable(foundation::PageType page);
  static bool IsPageButtonTutorialAvailable(foundation::PageType page);

  void OnBottomPageButtonClicked(foundation::PageType page);
  void OnPageSelected(foundation::PageType page);
  void CheckBottomButtons();

 protected:
  void OnEnabled() override;

 private:
  void PageButtonAction(foundation::PageType page);

  std::vector<QPointer<BottomPageButton>> bottomPageButtons_;
};

}  // namespace hub
