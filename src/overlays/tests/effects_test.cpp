/*
 * Plays reward effects in a running app and checks their texts, their duration, that they leave
 * the screen usable, and that their items are reused. The end callbacks are the measure of time:
 * the tests record when or how often they arrive.
 */
#include <gmock/gmock.h>

#include "engine/time/clock.h"
#include "overlays/effects/reward_effect_manager.h"
#include "tests/robot/rig.h"

namespace overlays {
namespace {

using enum RewardEffectType;
using foundation::TransactionCurrency;

// All cases share one rig, so the second MicroTaskReward row and the second prize wheel row run on
// an app that has already played that kind. A reward of 0.02 on a balance of 3.4 makes the
// counting kinds go from 3.4 to 3.42.
TEST(RewardEffects, EachShowsItsNumbersForItsTimeAndAgainWhenItIsReused) {
  const struct {
    RewardEffectType type;
    const char* text;
    const char* first;
    const char* last;
    float seconds;
    TransactionCurrency prize = TransactionCurrency::Zinto;
  } cases[] = {
      {ConditionalReward, "Balance", "3.4", "3.42", 2.09f},
      {ConditionalReward, "Amount", "$0.02", "$0.02", 2.09f},
      {SoftDollar, "Balance", "3.4", "3.42", 2.37f},
      {MicroTaskReward, "Balance", "3.4", "3.42", 3.5f},
      {MicroTaskReward, "Balance", "3.4", "3.42", 3.5f},
      {JackpotZintoReward, "Balance", "3.4", "3.4", 2.65f},
      {JackpotSoftDollarReward, "Balance", "3.4", "3.4", 2.65f},
      {ShopZintoPurchase, "Balance", "3.4", "3.4", 2.65f},
      {PrizeWheelEndEffect, "Amount", "0.02", "0.02", 2.5f},
      {PrizeWheelEndEffect, "Amount", "$0.02", "$0.02", 2.5f, TransactionCurrency::SoftDollar},
  };
  robot::Rig rig;
  rig.Start();
  rig.Show("import Zinto.Ui\nBackdrop { SlabButton { objectName: 'Behind'; x: 300; y: 1100 } }");
  for (const auto& effect : cases) {
    const QString name = engine::NameOf(effect.type);
    SCOPED_TRACE(name.toStdString());
    // A list rather than a single time, so that an end reported twice fails the check as well.
    std::vector<double> ends;
    const double start = engine::clock::Time();
    RewardEffectManager::Play({
        .rewardEffectType = effect.type,
        .particleSpawnPosition = {800, 1400},
        .rewardAmount = 0.02f,
        .currentBalance = 3.4f,
        .customRewardEffectParameters = PrizeWheelCustomParameters{effect.prize},
        .onEffectEnd = {engine::App(), [&] { ends.push_back(engine::clock::Time() - start); }},
    });
    rig.Wait(0.6f);
    rig.Screenshot("effect-" + name + "-1");
    const QQuickItem* text = rig.WaitFor(effect.text);
    EXPECT_EQ(rig.TextOf(effect.text), effect.first);
    // The effect lies over this button and must not swallow its taps.
    EXPECT_TRUE(rig.CanTap("Behind"));
    rig.Wait(0.7f);
    rig.Screenshot("effect-" + name + "-2");
    // This kind counts up later: its last text is read after about 2.3 s, that of the others after
    // about 1.3 s.
    rig.Wait(effect.type == MicroTaskReward ? 1 : 0);
    EXPECT_EQ(rig.TextOf(effect.text), effect.last);

    // Brings the total to at least 4.3 s, past the longest effect of 3.5 s.
    rig.Wait(3);
    EXPECT_THAT(ends, testing::ElementsAre(testing::DoubleNear(effect.seconds, 0.07)));
    // The item is still there to be asked after the end: an effect is hidden, not destroyed.
    EXPECT_FALSE(text->isVisible());
  }
}

TEST(RewardEffects, RunSideBySideAndTheOneThatEndedFirstIsReused) {
  robot::Rig rig;
  rig.Start();
  const auto play = [&] {
    RewardEffectManager::Play({.rewardEffectType = SoftDollar});
    rig.Wait(0.5f);
    return rig.FindAll("Balance");
  };
  const auto first = play();
  // The first effect is only 0.5 s into its 2.37 s, so the second needs an item of its own.
  EXPECT_EQ(play().size(), 2u);
  rig.Wait(3);
  // Both are over by now. Equal lists mean that one balance is found, and that it is the very item
  // of the first play.
  EXPECT_EQ(play(), first);
}

TEST(RewardEffects, WhatCannotBePlayedStillEnds) {
  robot::Rig rig;
  rig.Start();
  int ends = 0;
  // A prize wheel without its parameters, and a number outside the kinds used above. There is no
  // wait before the check, so both ends must come within Play itself.
  for (const RewardEffectType type : {PrizeWheelEndEffect, RewardEffectType{99}})
    RewardEffectManager::Play({.rewardEffectType = type, .onEffectEnd = {engine::App(), [&] { ++ends; }}});
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace overlays
