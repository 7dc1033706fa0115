/*
 * Chooses headlines by a weighted draw and breaks up long runs in one direction. GetAllNewsTexts
 * sorts the headlines into lists by effect and has to run before one is picked. Each pick turns a
 * draw into an effect, updates the run's count against the last effect, and only then replaces
 * that effect.
 */
#include "games/trade/rules/news_desk.h"

#include <utility>

#include "engine/text/number_text.h"

namespace trade {
namespace {

constexpr int HEADLINES_OF_A_KIND = 40;

}  // namespace

// Case matters: "veryGood" does not contain "good".
NewsEffect NewsDesk::AssignNewsEffect(const QString& name) {
  using enum NewsEffect;
  for (const auto& [key, effect] :
       {std::pair{"good", good}, {"veryGood", veryGood}, {"bad", bad}, {"veryBad", veryBad}}) {
    if (name.contains(key)) return effect;
  }
  return neutral;
}

void NewsDesk::GetAllNewsTexts() {
  for (const QString kind : {"bad", "good", "neutral", "veryBad", "veryGood"}) {
    for (int number = 1; number <= HEADLINES_OF_A_KIND; ++number) {
      // For "good" and 7 this gives "good_news_0007". A second call of the method would add each
      // headline again.
      const QString name = kind + "_news_" + engine::FormatNumber(number, "0000");
      const NewsEffect effect = AssignNewsEffect(name);
      news_[effect].push_back({effect, "TradeSimulatorNews/" + name});
    }
  }
}

const News& NewsDesk::GetRandomNewsInfo(engine::Random& random) {
  // The lookup throws if no headline of the drawn kind has been loaded.
  return random.Pick(news_.at(SelectRandomNewsEffect(random)));
}

NewsEffect NewsDesk::SelectRandomNewsEffect(engine::Random& random) {
  int draw = random.Int(1, 101);
  // The first headline of a run counts 0, so with a maximum of 3 it is after four in one direction
  // that the next is forced to turn.
  if (graphicSameDirectionIndex_ >= settings_.maxSameNewsEffect) {
    graphicSameDirectionIndex_ = 0;
    draw = ControlConstantNewsEffect(random);
  }
  const NewsEffect effect = EffectOfDraw(draw);
  ControlTheLastNewsEffect(effect);
  return lastNewsEffect_ = effect;
}

// The draw that breaks a long run.
int NewsDesk::ControlConstantNewsEffect(engine::Random& random) const {
  const bool isSharp = random.Int(0, 2) == 1;
  // One below a bound still falls in that bound's band: with bad news ending at 40 and neutral at
  // 20, the draw is 39 and reads as bad.
  if (IsRising(lastNewsEffect_)) return (isSharp ? settings_.veryBadNewsPercentage : settings_.badNewsPercentage) - 1;
  if (IsFalling(lastNewsEffect_))
    return (isSharp ? settings_.veryGoodNewsPercentage : settings_.goodNewsPercentage) - 1;
  return -1;
}

NewsEffect NewsDesk::EffectOfDraw(int draw) const {
  // The tests rely on the bounds ascending in this order. With 20, 40 and 60 as the first three, a
  // draw of 41 is good. A draw above the last bound is neutral.
  if (draw <= settings_.neutralNewsPercentage) return NewsEffect::neutral;
  if (draw <= settings_.badNewsPercentage) return NewsEffect::bad;
  if (draw <= settings_.goodNewsPercentage) return NewsEffect::good;
  if (draw <= settings_.veryGoodNewsPercentage) return NewsEffect::veryGood;
  if (draw <= settings_.veryBadNewsPercentage) return NewsEffect::veryBad;
  return NewsEffect::neutral;
}

void NewsDesk::ControlTheLastNewsEffect(NewsEffect next) {
  if (lastNewsEffect_ == NewsEffect::neutral) return;
  const bool goesOn = IsRising(lastNewsEffect_) ? IsRising(next) : IsFalling(next);
  // A neutral headline after a rise or a fall also sets the count back to zero.
  graphicSameDirectionIndex_ = goesOn ? graphicSameDirectionIndex_ + 1 : 0;
}

float NewsDesk::Shorten(float newsActivateTime) const {
  return newsActivateTime > settings_.minimumActivationTime ? newsActivateTime - settings_.decreaseAmount
                                                            : settings_.minimumActivationTime;
}

}  // namespace trade
