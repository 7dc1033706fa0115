#pragma once

#include <deque>

#include "backend/api/models/rewards.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/component.h"
#include "engine/scene/list_model.h"

namespace rewards {

// A row of the prize table has the shape of a prize of the wheel.
using PlinkoElement = backend::PrizeWheelElement;

struct PlinkoPricebox {
  Q_GADGET
  FIELD(qreal, rate)
  // Empty for a currency that the board has no picture of.
  FIELD(QString, currency)
  FIELD(QString, amount)
  FIELD(int, collected)
  // 0 the leftmost, 1 the rightmost, -1 one between them, whose background is the look-th of the middle ones.
  FIELD(int, order)
  FIELD(int, look)
  // Set once the box has been tinted as on or off; until then it shows its background.
  FIELD(bool, isTinted)
  FIELD(bool, isActive)
};

// Balls fall through pins into prize boxes. The prizes are shown and reported, but never credited.
class PlinkoBoardController : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  SHOWN(int, ballsLeft)
  SHOWN(int, ballsInPlay)
  SHOWN(engine::RowModel*, boxes, &boxes_)
  // The boxes' separators are drawn in front of the balls a moment after the board is shown.
  SHOWN(bool, separatorsInFront)
  AUTHORED(QQuickItem*, pinsParent)
  AUTHORED(QQmlComponent*, pinTemplate)
  AUTHORED(QQuickItem*, ballsParent)
  AUTHORED(QQmlComponent*, ballTemplate)
  AUTHORED(qreal, boxHeight)
  // How many backgrounds the boxes between the two ends choose from.
  AUTHORED(int, defaultRewardBoxes)
  // Landed balls vanish and each box counts them, for checking the odds.
  TUNED(bool, isScoreTesting, false)

 public:
  Q_INVOKABLE void throwBall();
  // Tint a box as on or off. The board itself never does.
  void ActivateBox(int box) { TintBox(box, true); }
  void DeactivateBox(int box) { TintBox(box, false); }

  static inline engine::Event<> OnBallThrowed;
  // No ball is in play any more.
  static inline engine::Event<> OnNoActionBoard;
  static inline engine::Event<> OnPlinkoPricesInitialized;

 protected:
  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  struct PlinkoBall {
    QPointer<QQuickItem> item;
    QPointer<engine::physics2d::Body> body;
    const engine::physics2d::Body* lastContactedPin = nullptr;
    bool isRewarded = false;
  };
  struct SingleSessionReward {
    foundation::TransactionCurrency currency;
    float amount;
  };

  void InitializePanel();
  void AddPins();
  void InitializeRewardBoxes();
  engine::physics2d::Body* AddBody(QPointF centre, engine::physics2d::BodyOptions options);
  void OnContact(PlinkoBall& ball, const engine::physics2d::Body* other, bool isNew);
  void OnBallCompleted(int box);
  void TintBox(int box, bool isActive);
  engine::Task<> ShowRewards();

  QPointer<engine::physics2d::World> world_;
  std::vector<PlinkoElement> elements_;
  engine::ListModel<PlinkoPricebox> boxes_;
  QHash<const engine::physics2d::Body*, QPointer<QQuickItem>> pins_;
  QHash<const engine::physics2d::Body*, int> boxOf_;
  std::deque<PlinkoBall> balls_;
  std::vector<SingleSessionReward> rewards_;
};

}  // namespace rewards
