#pragma once

#include <QSet>
#include <QStringList>
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/core/random.h"
#include "tests/monkey/refresh_watch.h"
#include "tests/robot/robot.h"

namespace monkey {

// Uses the app at random, against a backend and stand-ins that now and then misbehave.
class Monkey {
 public:
  explicit Monkey(std::uint64_t seed);

  // For that much app time. It gives what went wrong, which is nothing if all is well.
  QString Roam(double minutes);

  const QStringList& LastActions() const { return actions_; }
  QStringList Reached() const;
  // The games in their modes that it has not played yet.
  QStringList Missed() const;

 private:
  // What a game session did, from its opening to the next one.
  struct Session {
    int ends = 0;
    int scores = 0;
    std::string board;  // of the tournament entered, where its score goes
    // A score that reached the server before the opening, held on its way, is the last game's.
    std::size_t firstRequest = 0;
  };
  // A fee taken for a game that has not opened yet.
  struct Fee {
    QString route;
    double since = 0;  // when the app last had all it needed to open the game
  };

  void Act();
  void Tap(int times);
  void TurnCarousel();
  void GoAwayForADay();
  void Minimise(double seconds);
  // Through the pause panel.
  void Leave();
  void Note(const QString& action);
  QPointF Anywhere();
  void Wait(float seconds);

  // At every start, before the app begins.
  void Misbehave();
  void Watch();
  // What the last run sent is read, and nothing of its game carries over.
  void BeginRun();
  void OpenSession();
  void RefuseGame();
  void ReadTraffic();
  // A send that the app repeated, or an amount that no rule of the app asks for.
  void CheckSent(const server::LoggedRequest& request);
  // Lets go of what the server holds, and of a delay that has caught nothing yet, and lets the app have the answers.
  void LetGo();
  bool Settle();
  void CompareBalances();
  void Find(const QString& finding);
  QString Inspect();

  robot::Robot robot_;
  engine::Random random_;
  QStringList actions_;
  QSet<QString> reached_;
  QStringList findings_;
  Session session_;
  std::optional<Fee> unopenedFee_;
  RefreshWatch refreshes_;
  std::unordered_set<std::size_t> read_;  // requests by number
  std::unordered_set<std::string> sentIds_;
  double seconds_ = 0;
  double lockedSince_ = 0;
  double releaseAt_ = -1;
  double nextComparison_ = 0;
  double gameOpenedAt_ = 0;
};

}  // namespace monkey
