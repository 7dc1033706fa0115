/*
 * Runs a pin board in a physics world: throwBall drops a ball, and its contacts push it off the
 * walls, bounce the pins it hits and settle it in the first prize box it touches. Bodies are the
 * keys by which a contact finds its pin or its box, and a box has the same index in elements_ and
 * boxes_. Landed balls add to the session's totals. The last ball in play shows them and raises
 * OnNoActionBoard, which is also raised when the board is disabled with balls still falling.
 */
#include "rewards/plinko/plinko_board_controller.h"

#include "audio/sounds.h"
#include "engine/core/amount.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/json.h"
#include "engine/scene/items.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "overlays/effects/reward_effect_manager.h"
#include "rewards/common/currency.h"
#include "rewards/jackpot/jackpot_prizes.h"

namespace rewards {
namespace {

using namespace engine::physics2d;

constexpr int TOTAL_BALL_COUNT = 10;
constexpr int PIN_ROWS = 8;
constexpr int PIN_GAPS = 8;
constexpr float PIN_RADIUS = 12;
constexpr float BALL_RADIUS = 26;
constexpr float BALL_MASS = 40;
constexpr float WALL_IMPULSE = 7071.068f;
// Canvas units to one of the world, whose y points up.
constexpr float UNIT = 100;
constexpr engine::WorldSpace SPACE{{}, UNIT};

QVector2D ToWorld(QPointF point) { return QVector2D(SPACE.ToWorld(point)); }

// Takes canvas units: a width of 100 and a height of 50 reach Polygon::Box as 1 and 0.5.
Polygon Box(qreal width, qreal height) { return Polygon::Box(QVector2D(QPointF(width, height) / UNIT)); }

}  // namespace

void PlinkoBoardController::OnEnabled() {
  // World, pins and boxes are built once, from the size the board has at that time, and kept when
  // it is shown again. Only the session's state is renewed below.
  if (!world_) InitializePanel();
  rewards_.clear();
  ballsLeft = TOTAL_BALL_COUNT;
  separatorsInFront = false;
  engine::DelayedCall(this, 0.25f, [this] { separatorsInFront = true; });
}

void PlinkoBoardController::OnDisabled() {
  // The contact handlers refer to the balls inside the deque, which dies at the end of this loop,
  // so each body leaves the simulation first.
  for (const PlinkoBall& ball : std::exchange(balls_, {})) {
    if (ball.body) ball.body->SetSimulated(false);
    engine::Destroy(ball.item);
  }
  const bool wasInPlay = *ballsInPlay > 0;
  ballsInPlay = 0;
  if (wasInPlay) OnNoActionBoard.Raise();
}

void PlinkoBoardController::OnFrame() {
  for (const PlinkoBall& ball : balls_) {
    // Landed balls stay in the deque and are still followed. In score testing the item takes its
    // body with it, and the null check skips that ball.
    if (ball.body) engine::SetCentre(ball.item, SPACE.ToItem(ball.body->Position().toPointF()));
  }
}

void PlinkoBoardController::InitializePanel() {
  engine::log::Info("Initailizing Board");
  world_ = new World(this);
  world_->SetGravity({0, -14});
  // Each wall is 100 thick with its inner face on the board's edge: centred at -50, the left one
  // ends at 0. Centred on the top edge and four heights tall, the walls reach two heights above
  // the board.
  AddBody({-UNIT / 2, 0}, {.shapes = {Box(UNIT, 4 * height())}, .tag = "Left"});
  AddBody({width() + UNIT / 2, 0}, {.shapes = {Box(UNIT, 4 * height())}, .tag = "Right"});
  AddBody({width() / 2, height() + UNIT / 2}, {.shapes = {Box(width(), UNIT)}});
  AddPins();
  InitializeRewardBoxes();
}

Body* PlinkoBoardController::AddBody(QPointF centre, BodyOptions options) {
  // The centre is in canvas units and replaces any position in the options. The board owns the
  // body unless the caller gives it another parent, as throwBall does.
  options.position = ToWorld(centre);
  return new Body(*world_, options, this);
}

void PlinkoBoardController::AddPins() {
  const qreal across = width() / PIN_GAPS;
  const qreal down = (height() - boxHeight) / (PIN_ROWS + 2);
  for (int row = 0; row < PIN_ROWS; ++row) {
    // No pin is so near a wall that a ball could wedge between them.
    for (int column = 1; column < PIN_GAPS - row % 2; ++column) {
      // Odd rows are shifted by half a gap and hold one pin less. On a width of 800 the gap is
      // 100: even rows have seven pins from 100 to 700, odd rows six from 150 to 650. The rows
      // begin two steps down and end one step above the boxes.
      const QPointF centre((column + 0.5 * (row % 2)) * across, (row + 2) * down);
      QQuickItem* pin = engine::Instantiate(pinTemplate.data(), pinsParent);
      engine::SetCentre(pin, centre);
      pins_[AddBody(centre, {.shapes = {Circle{PIN_RADIUS / UNIT, {}}}})] = pin;
    }
  }
}

void PlinkoBoardController::InitializeRewardBoxes() {
  elements_ = engine::LoadAsset<std::vector<PlinkoElement>>("Rewards/data/plinko.json");
  qreal left = 0;
  for (int i = 0; i < std::ssize(elements_); ++i) {
    const PlinkoElement& element = elements_[i];
    // Rates are shares of the width, so the boxes fill the board just when the rates sum to 1. A
    // rate of 0.25 on a width of 800 gives a box of 200.
    const qreal boxWidth = width() * element.Rate;
    if (left > 0) AddBody({left, height() - boxHeight / 2}, {.shapes = {Box(6, boxHeight)}});
    const QPointF centre(left + boxWidth / 2, height() - boxHeight / 4);
    // The trigger fills only the lower half of the box, so a ball counts once it is down between
    // the separators. Count() is read before the Append below and is therefore this box's own
    // index.
    boxOf_[AddBody(centre, {.shapes = {Box(boxWidth, boxHeight / 2)}, .isTrigger = true})] = boxes_.Count();

    const bool isPictured = element.TransactionCurrency == TransactionCurrency::Zinto ||
                            element.TransactionCurrency == TransactionCurrency::SoftDollar;
    const int order = i == 0 ? 0 : i == std::ssize(elements_) - 1 ? 1 : -1;
    // An end box takes look 0. A middle one draws from 0 up to, but not including,
    // defaultRewardBoxes, and also takes 0 when there are none to choose from.
    const int look = order == -1 && defaultRewardBoxes > 0 ? engine::PlayRandom().Int(0, defaultRewardBoxes) : 0;
    boxes_.Append({{.rate = element.Rate,
                    .currency = isPictured ? IconOf(element.TransactionCurrency) : QString(),
                    .amount = engine::NumberText(element.RewardAmount, engine::Culture::Invariant),
                    .order = order,
                    .look = look}});
    left += boxWidth;
  }
  OnPlinkoPricesInitialized.Raise();
}

void PlinkoBoardController::throwBall() {
  if (*ballsLeft <= 0) return engine::log::Info("There is no ball left to drop");
  ballsLeft = *ballsLeft - 1;
  // Both counters change before the event is raised, so a listener already sees this ball as in
  // play.
  ballsInPlay = *ballsInPlay + 1;
  OnBallThrowed.Raise();

  const QPointF centre(width() / 2 + engine::PlayRandom().Float(-10, 10), 2 * BALL_RADIUS);
  // The handlers below keep a reference to this element. A std::deque leaves it valid when more
  // balls are appended; a std::vector could move it.
  PlinkoBall& ball = balls_.emplace_back();
  ball.item = engine::Instantiate(ballTemplate.data(), ballsParent);
  engine::SetCentre(ball.item, centre);
  ball.body = AddBody(centre, {.motion = Motion::Dynamic,
                               .shapes = {Circle{BALL_RADIUS / UNIT, {}}},
                               .bounciness = 0.65f,
                               .friction = 0,
                               .mass = BALL_MASS});
  // Parented to the item, the body goes when the item is destroyed.
  ball.body->setParent(ball.item);
  ball.body->OnContactBegan.Listen(this, [this, &ball](Contact contact) { OnContact(ball, contact.other, true); });
  ball.body->OnContactStayed.Listen(this, [this, &ball](Contact contact) { OnContact(ball, contact.other, false); });
}

void PlinkoBoardController::OnContact(PlinkoBall& ball, const Body* other, bool isNew) {
  if (ball.isRewarded) return;
  // About 70.71 on each axis, a push of length 100 along the diagonal; on a mass of 40 it changes
  // the speed by 2.5 world units a second. It is also applied while a contact lasts, so a ball
  // cannot rest against a wall.
  const QVector2D push(WALL_IMPULSE / UNIT, WALL_IMPULSE / UNIT);
  if (other->Tag() == "Left") ball.body->AddImpulse(push);
  if (other->Tag() == "Right") ball.body->AddImpulse(-push);
  if (!isNew) return;

  // The exchange notes the pin and yields the former one, so a ball trembling on one pin sounds
  // once until it meets another. Walls and boxes do not reset this.
  if (QQuickItem* pin = pins_.value(other); pin && std::exchange(ball.lastContactedPin, other) != other) {
    audio::Sound("Rewards/plinko_pin").Play();
    // A bounce still running is finished first, so the factor is taken from the pin's resting
    // scale. Otherwise quick hits would add up, 1.2 and then 1.44.
    engine::tween::CompleteAll(pin);
    engine::tween::Scale(pin, pin->scale() * 1.2, 0.125f).Loops(2, engine::LoopType::Yoyo);
  }
  if (boxOf_.contains(other)) {
    // Set before the prize is counted, so a ball that touches two triggers pays once.
    ball.isRewarded = true;
    ball.body->SetMaterial(0, 1);
    ball.body->SetGravityScale(5);
    ball.body->FreezeRotation(true);
    OnBallCompleted(boxOf_.value(other));
    if (isScoreTesting) engine::Destroy(ball.item);
  }
}

void PlinkoBoardController::OnBallCompleted(int box) {
  PlinkoPricebox shown = boxes_.Rows()[box];
  ++shown.collected;
  boxes_.Set(box, shown);

  const PlinkoElement& prize = elements_[box];
  engine::log::Info("Ball completed on plinko");
  engine::log::Info("Send price box id to backend.: " + QString::number(prize.Id));
  audio::Sound("Rewards/jackpot_ticket").Play();
  ReportDraw(prize.TransactionCurrency, prize.RewardAmount);
  auto total = std::ranges::find(rewards_, prize.TransactionCurrency, &SingleSessionReward::currency);
  // One entry for each currency: prizes of 250 and 50 in the same one become 300. insert may move
  // the storage, so its returned iterator replaces the old one.
  if (total == rewards_.end()) total = rewards_.insert(total, {prize.TransactionCurrency, 0});
  total->amount = (engine::Amount(total->amount) + prize.RewardAmount).ToFloat();

  ballsInPlay = std::max(*ballsInPlay - 1, 0);
  // Totals wait for the last ball: three balls in the air together are shown as one sum when the
  // third lands.
  if (*ballsInPlay > 0) return;
  // Not awaited, so OnNoActionBoard goes out while the effects are still playing.
  ShowRewards();
  OnNoActionBoard.Raise();
}

void PlinkoBoardController::TintBox(int box, bool isActive) {
  if (box < 0 || box >= boxes_.Count()) return;
  PlinkoPricebox shown = boxes_.Rows()[box];
  shown.isTinted = true;
  shown.isActive = isActive;
  boxes_.Set(box, shown);
}

engine::Task<> PlinkoBoardController::ShowRewards() {
  using overlays::RewardEffectType;
  // Taken out at once, so balls that land during the waits below start a new list and do not
  // change the one being walked.
  const auto totals = std::exchange(rewards_, {});
  for (const SingleSessionReward& total : totals) {
    const bool isZinto = total.currency == TransactionCurrency::Zinto;
    overlays::RewardEffectManager::Play(
        {.rewardEffectType = isZinto ? RewardEffectType::JackpotZintoReward : RewardEffectType::SoftDollar,
         .particleSpawnPosition = engine::CanvasCentre(this),
         .rewardAmount = total.amount,
         .currentBalance = (engine::Amount(isZinto ? Wallet().Zinto : Wallet().SoftDollar) - total.amount).ToFloat()});
    co_await Seconds(1.5f);
  }
}

}  // namespace rewards
