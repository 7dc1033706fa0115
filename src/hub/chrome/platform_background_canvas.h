/*
 * Turns the background on or off and switches its colour flag; the two are independent, so
 * changing the colour never shows or hides it.
 */
#pragma once

#include "engine/scene/component.h"

namespace hub {

// The ground behind every page.
class PlatformBackgroundCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, hasShopColor)

 public:
  QQuickItem* CanvasRect() { return this; }
  void ActivateCanvas() { SetActive(true); }
  void DeactivateCanvas() { SetActive(false); }
  void SetNormalColor() { hasShopColor = false; }
  void SetShopColor() { hasShopColor = true; }
};

}  // namespace hub
