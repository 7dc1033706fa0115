#pragma once

#include "engine/scene/component.h"
#include "games/trade/rules/news_desk.h"

namespace trade {

// One place in the feed. It is active while it holds a headline. It moves in the feed's units, with y up.
class NewsSlot : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QString, term)
  SHOWN(int, effect)
  SHOWN(float, across)
  SHOWN(float, level)
  SHOWN(float, liveOpacity)

 public:
  void PrepareNewsOnSpawn(const News& news, QPointF position);
  void NewsStartingAnimation();
  void SlideUp(float amount);

 private:
  engine::Routine DeactivateNewsText(float amount);
};

}  // namespace trade
