/*
 * Checks contacts, steering and overlap queries in a physics world that the fixture creates after
 * starting the rig. Bodies are placed by hand, the rig's wait runs the simulation, and listeners
 * change or delete bodies while contacts are being reported.
 */
#include "engine/physics/physics_2d.h"

#include <gmock/gmock.h>

#include "tests/robot/rig.h"

namespace engine::physics2d {
namespace {

class Physics2d : public testing::Test {
 protected:
  Physics2d() {
    rig.Start();
    world = new World(App());
  }

  Body* NewBall(QVector2D position) {
    return new Body(*world, {.motion = Motion::Dynamic, .shapes = {Circle{0.2f}}, .position = position}, App());
  }

  robot::Rig rig;
  // A plain pointer: one test deletes the world from a listener and does not touch it afterwards.
  World* world;
};

TEST_F(Physics2d, AFastBallMeetsAThinWallOnceAndItsListenerHasTheLastWord) {
  // The chain has a joint at x = 0, right where the ball lands, and still only one contact may be
  // reported.
  new Body(*world, {.shapes = {Chain{{{-5, 0}, {0, 0}, {5, 0}}}}, .tag = "floor"}, App());
  Body* ball = NewBall({0, 3});
  std::vector<Contact> contacts;
  ball->OnContactBegan.Listen(ball, [&](Contact contact) {
    contacts.push_back(contact);
    // Must outlast the bounce that the collision itself would give; the height at the end shows
    // that it did.
    ball->SetVelocity({0, 20});
  });
  ball->SetVelocity({0, -90});
  rig.Wait(0.5f);

  ASSERT_EQ(contacts.size(), 1u);
  EXPECT_EQ(contacts[0].other->Tag(), "floor");
  EXPECT_NEAR(contacts[0].normal.y(), 1, 0.01);
  EXPECT_GT(ball->Position().y(), 5);
}

TEST_F(Physics2d, ATurningPaddleStrikesTheBall) {
  auto* paddle = new Body(*world, {.motion = Motion::Kinematic, .shapes = {Polygon::Box({2, 0.2f}, {1, 0})}}, App());
  Body* ball = NewBall({1.5f, 0.32f});
  // 45 degrees in 0.1 seconds is about 7.9 radians a second, which at 1.5 units from the pivot
  // moves the paddle at nearly 12 units a second.
  paddle->SteerTo({}, 45, 0.1f);
  rig.Wait(0.2f);
  EXPECT_NEAR(paddle->Angle(), 45, 0.01);
  EXPECT_GT(ball->Velocity().y(), 5);
}

TEST_F(Physics2d, WhatIsAtScaleZeroOrDestroyedIsAbsent) {
  const BodyOptions trigger{.shapes = {Polygon::Box({1, 1})}, .isTrigger = true};
  const QPointer first = new Body(*world, trigger, App());
  const QPointer second = new Body(*world, trigger, App());
  (new Body(*world, trigger, App()))->SetScale({1, 0});
  EXPECT_EQ(world->OverlapCircle({}, 0.1f).size(), 2u);

  Body* ball = NewBall({0, 1});
  int entries = 0;
  ball->OnContactBegan.Listen(ball, [&] {
    ++entries;
    // Both triggers lie at the same place. Once the first contact has deleted them and the world,
    // the other must not be reported.
    delete first;
    delete second;
    delete world;
  });
  rig.Wait(1);
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace engine::physics2d
