#pragma once

#include "backend/api/models/rewards.h"
#include "engine/scene/component.h"
#include "rewards/scratch/erasable_image.h"

namespace rewards {

// Shows the multiplier that the backend has drawn for the coming game, as a card to rub.
class GameScratchCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(QList<int>, values)
  SHOWN(QList<int>, litFrames)
  AUTHORED(rewards::ErasableImage*, cover)
  AUTHORED(QObject*, opening)
  AUTHORED(QObject*, closing)
  AUTHORED(QObject*, confetti)

 public:
  // Over when the card has closed.
  engine::Task<> ActivateCanvas(int won, backend::ScratchCardLimit limit);

 private:
  engine::Task<> OnScratchCompleted(ScratchCard card);
};

}  // namespace rewards
