#include "tests/monkey/monkey.h"

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/text/number_text.h"
#include "platform/games/game.h"
#include "platform/platform_manager.h"
#include "platform/session/created_game_options.h"
#include "tests/robot/sight.h"

namespace monkey {
namespace {

constexpr int REMEMBERED_ACTIONS = 25;
constexpr double FAULT_SHARE = 0.03;
constexpr double LONGEST_LOCK_SECONDS = 30;
constexpr double DAY_SECONDS = 24 * 60 * 60;

}  // namespace

QString Monkey::Roam(double minutes) {
  random_.Int(0, 2) ? robot_.Start() : robot_.StartAsVeteran();
  robot_.Server().SetRandomFaults(FAULT_SHARE);

  while (seconds_ < minutes * 60) {
    Act();
    const float pause = random_.Float(0.02f, 0.9f);
    robot_.Wait(pause);
    seconds_ += pause;
    if (const QString finding = Inspect(); !finding.isEmpty()) {
      robot_.Screenshot("monkey");
      return finding + "\nOn the screen: " + robot_.AllTexts().join(" | ");
    }
  }
  robot_.Stop();
  return robot_.TakeFaults().join('\n');
}

void Monkey::Act() {
  const int roll = random_.Int(0, 1000);
  if (roll < 2 || robot_.HasQuit()) {
    Note("restart");
    robot_.Restart();
    lockedSince_ = seconds_;
  } else if (roll < 4) {
    Note("a day away");
    robot_.Minimise(DAY_SECONDS);
  } else if (roll < 14) {
    Note("minimise");
    robot_.Minimise(random_.Float(1, 90));
  } else if (roll < 30) {
    Note("type");
    robot_.Type(random_.Pick(QStringList{"12345678", "Ada Çınar", "<b>'%1{0}"}));
  } else if (roll < 60) {
    Note("back");
    robot_.Back();
  } else if (roll < 200) {
    Note("drag");
    const QPointF from = Anywhere();
    robot_.Drag(from, Anywhere());
  } else {
    Tap(roll < 300 ? 2 : 1);
  }
}

void Monkey::Tap(int times) {
  const auto controls = robot_.Tappables();
  QQuickItem* control = controls.empty() || random_.Int(0, 8) == 0 ? nullptr : random_.Pick(controls);
  const QPointF point = control ? robot::sight::VisiblePart(control).center() : Anywhere();
  Note(engine::Format("tap {0} x{1}", control ? robot::sight::Describe(control) : "anywhere", times));
  for (int tap = 0; tap < times; ++tap) robot_.TapAt(point);
}

QPointF Monkey::Anywhere() {
  const QSizeF canvas = engine::Stage::Current().Canvas()->size();
  return {random_.Float(0, 1) * canvas.width(), random_.Float(0, 1) * canvas.height()};
}

void Monkey::Note(const QString& action) {
  actions_ << engine::Format("{0} s: {1}", engine::FormatNumber(seconds_, "0.0"), action);
  if (actions_.size() > REMEMBERED_ACTIONS) actions_.removeFirst();
}

QString Monkey::Inspect() {
  if (const QStringList faults = robot_.TakeFaults(); !faults.isEmpty()) return faults.join('\n');

  if (robot_.IsInGame()) {
    const auto& options = platform::CreatedGameOptions::Current();
    reached_ << engine::NameOf(options.createdGame->gameName) + '/' + engine::NameOf(options.createdGameType);
  } else {
    reached_ << engine::NameOf(platform::PlatformManager::CurrentPlatformState());
  }

  const bool isMeantToHold = robot_.Sees("MaintenancePopup") || robot_.Sees("UpdatePrompt");
  if (isMeantToHold || engine::input::IsOpen(engine::input::Gate::App)) lockedSince_ = seconds_;
  return seconds_ - lockedSince_ > LONGEST_LOCK_SECONDS ? "Input has stayed locked." : "";
}

QStringList Monkey::Reached() const {
  QStringList names = reached_.values();
  names.sort();
  return names;
}

}  // namespace monkey
