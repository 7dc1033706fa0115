#pragma once

#include "backend/api/models/rewards.h"
#include "engine/scene/component.h"
#include "engine/scene/list_model.h"

namespace rewards {

struct PrizeElement {
  Q_GADGET
  FIELD(QString, currency)
  FIELD(int, grade)
  FIELD(QString, amount)
};

class PrizeWheelCanvas : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(engine::RowModel*, prizeElements, &prizeElements_)
  AUTHORED(int, slotCount)
  // It stops on the first slot.
  AUTHORED(QObject*, spin)

 public:
  // With an empty wheel.
  void ActivateCanvas();
  // The first element is the prize; there must be one. Over when its card has been shown.
  engine::Task<> SpinPrizeWheel(std::vector<backend::PrizeWheelElement> elements);

 private:
  void ArrangePrizeWheel(const std::vector<backend::PrizeWheelElement>& elements);

  engine::ListModel<PrizeElement> prizeElements_;
};

}  // namespace rewards
