/*
 * Holds the numbers that tune the round, the feed and the chart, and the effects that a headline
 * can have. The managers load each settings struct from its asset when they are built. Describe
 * pairs each field with its key for whatever visitor it is given, so a new field needs an entry
 * there as well.
 */
#pragma once

namespace trade {

// The order matters: the feed's sounds are indexed by these values, and the chart and the slots
// show them as plain numbers.
enum class NewsEffect { neutral, good, bad, veryGood, veryBad };

constexpr bool IsRising(NewsEffect effect) { return effect == NewsEffect::good || effect == NewsEffect::veryGood; }
// Neutral is neither rising nor falling, so the opposite of one test does not imply the other.
constexpr bool IsFalling(NewsEffect effect) { return effect == NewsEffect::bad || effect == NewsEffect::veryBad; }

// data/trade.json
struct TradeSimulatorData {
  float gameTime = 0;
  float startingDollar = 0;
  int startingPercentage = 0;
  int transactionScore = 0;
  float startingExRate_Min = 0;
  float startingExRate_Max = 0;
  // Good news adds between half of this and all of it: 0.4 adds 0.2 to 0.4. Very good news adds
  // between this and exchangeRate_VeryGood.
  float exchangeRate_Good = 0;
  float exchangeRate_VeryGood = 0;
  // Added to the rate like the others, so a fall needs a negative number here, unlike in the
  // chart's settings.
  float exchangeRate_Bad = 0;
  float exchangeRate_VeryBad = 0;
  // The stay that a round starts from; the desk shortens the round's own copy.
  float newsActivateTime = 0;

  void Describe(auto& field) {
    field("gameTime", gameTime)("startingDollar", startingDollar)("startingPercentage", startingPercentage);
    field("transactionScore", transactionScore)("newsActivateTime", newsActivateTime);
    field("startingExRate_Min", startingExRate_Min)("startingExRate_Max", startingExRate_Max);
    field("exchangeRate_Good", exchangeRate_Good)("exchangeRate_VeryGood", exchangeRate_VeryGood);
    field("exchangeRate_Bad", exchangeRate_Bad)("exchangeRate_VeryBad", exchangeRate_VeryBad);
  }
};

// data/news.json. The percentages are ascending bounds of a draw from 1 to 100, at least 2 apart.
struct NewsSettings {
  float minimumActivationTime = 0;
  float decreaseAmount = 0;
  // Each bound closes a band that opens just after the one before. The gap of 2 is needed because
  // a forced draw is a bound less one: with bad at 40 and good at 41, forcing good would draw 40,
  // which is bad.
  int neutralNewsPercentage = 0;
  int badNewsPercentage = 0;
  int goodNewsPercentage = 0;
  int veryGoodNewsPercentage = 0;
  int veryBadNewsPercentage = 0;
  int maxSameNewsEffect = 0;

  void Describe(auto& field) {
    field("minimumActivationTime", minimumActivationTime)("decreaseAmount", decreaseAmount);
    field("neutralNewsPercentage", neutralNewsPercentage)("badNewsPercentage", badNewsPercentage);
    field("goodNewsPercentage", goodNewsPercentage)("veryGoodNewsPercentage", veryGoodNewsPercentage);
    field("veryBadNewsPercentage", veryBadNewsPercentage)("maxSameNewsEffect", maxSameNewsEffect);
  }
};

struct Span {
  float min = 0;
  float max = 0;

  void Describe(auto& field) { field("min", min)("max", max); }
};

// data/chart.json, in the line's own units, with y up.
struct ChartSettings {
  // Counts both fixed ends of the opening line.
  int pointCount = 0;
  float firstX = 0;
  float firstY = 0;
  float startingX = 0;
  float startingY = 0;
  Span goodNewsChange;
  Span veryGoodNewsChange;
  // The size of a fall, as a positive span; the minus sign is put on when the point is drawn.
  Span badNewsChange;
  Span veryBadNewsChange;
  Span defaultXChange;
  // A neutral headline moves the tip sideways by one to two times this, with no change in height.
  float neutralChange = 0;
  float graphicSlidePosX = 0;
  // Where the two vertical bounds start. ChartWindow shifts both in its own copy by the slide
  // amount, so the distance between them stays the same.
  float graphicSlidePosY_Positive = 0;
  float graphicSlidePosY_Negative = 0;
  float graphicVerticleSlideAmount = 0;  // no smaller than the largest step, or the tip leaves the window

  void Describe(auto& field) {
    field("pointCount", pointCount)("firstX", firstX)("firstY", firstY)("startingX", startingX)("startingY", startingY);
    field("goodNewsChange", goodNewsChange)("veryGoodNewsChange", veryGoodNewsChange);
    field("badNewsChange", badNewsChange)("veryBadNewsChange", veryBadNewsChange);
    field("defaultXChange", defaultXChange)("neutralChange", neutralChange)("graphicSlidePosX", graphicSlidePosX);
    field("graphicSlidePosY_Positive", graphicSlidePosY_Positive);
    field("graphicSlidePosY_Negative", graphicSlidePosY_Negative);
    field("graphicVerticleSlideAmount", graphicVerticleSlideAmount);
  }
};

}  // namespace trade
