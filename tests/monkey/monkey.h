#pragma once

#include <QSet>
#include <QStringList>

#include "engine/core/random.h"
#include "tests/robot/robot.h"

namespace monkey {

// Uses the app at random, against a backend that now and then misbehaves.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : robot_(seed), random_(seed) {}

  // For that much app time. It gives what went wrong, which is nothing if all is well.
  QString Roam(double minutes);

  const QStringList& LastActions() const { return actions_; }
  QStringList Reached() const;

 private:
  void Act();
  void Tap(int times);
  void Note(const QString& action);
  QPointF Anywhere();
  QString Inspect();

  robot::Robot robot_;
  engine::Random random_;
  QStringList actions_;
  QSet<QString> reached_;
  double seconds_ = 0;
  double lockedSince_ = 0;
};

}  // namespace monkey
