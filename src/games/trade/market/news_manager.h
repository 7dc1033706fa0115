#pragma once

#include "games/trade/round/game_manager.h"
#include "games/trade/rules/news_desk.h"

namespace trade {

// The feed. Its slots are the NewsSlots under it; with none free it stops for good, so author enough.
class NewsManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(bool, isArrowActive)
  AUTHORED(trade::GameManager*, round)
  AUTHORED(QPointF, defaultTextPos)
  AUTHORED(float, slideTopAmount)

 public:
  NewsManager();

 protected:
  void OnStarted() override { Broadcast(); }

 private:
  engine::Routine Broadcast();
  // False when no headline could be shown.
  bool NewsFlow();
  void SlideTextsToTop();

  NewsDesk desk_;
  NewsEffect currentNewsEffect_ = NewsEffect::neutral;
};

}  // namespace trade
