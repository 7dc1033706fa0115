#pragma once

#include <QStringList>

#include "engine/scene/component.h"
#include "hub/game_end/token_shower.h"

namespace platform {
class Game;
}

namespace hub {

// What each of today's free games of one kind pays, and how far the player has come.
class RewardLadder : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QStringList, rewards)
  // Steps count from 1; this is the one played last.
  SHOWN(int, level)
  SHOWN(int, shift)
  SHOWN(bool, isAvailable)
  SHOWN(QString, leftTimeText)
  // From 0 to 1: the panel opens, the played step is ticked, the next one is announced.
  SHOWN(qreal, unfolding)
  SHOWN(qreal, ticking)
  SHOWN(qreal, announcing)
  AUTHORED(hub::TokenShower*, endRewardingParticleUi)
  TUNED(int, stepCount, 10)

 public:
  void InitGameRewardingUi(platform::Game* game, int newLevel, bool isRewarded);
  engine::Routine PlayGameRewardingUiAnimation();

 private:
  bool isRewarded_ = false;
};

}  // namespace hub
