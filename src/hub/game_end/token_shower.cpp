#include "hub/game_end/token_shower.h"

#include "audio/sounds.h"
#include "engine/scene/items.h"
#include "engine/scene/stage.h"
#include "hub/chrome/platform_top_canvas.h"

namespace hub {

engine::Routine TokenShower::Pour() {
  const QQuickItem* balance = PlatformTopCanvas::ZintoIconTransform();
  if (!balance) co_return;

  // In front of the bar, and out of reach of the panels' scaling.
  flight->setParentItem(engine::LayerItem(engine::Layer::Effect));
  from = engine::CanvasCentre(this);
  to = engine::CanvasCentre(balance);
  audio::Sound("Hub/tokens").Play();
  co_await Play(flight);
}

}  // namespace hub
