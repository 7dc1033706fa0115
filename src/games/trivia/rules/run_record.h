#pragma once

#include <QStringList>
#include <utility>
#include <vector>

#include "games/trivia/rules/question_pools.h"

namespace trivia {

// What happened at each question, as the game-end event reports it.
class RunRecord {
 public:
  void NotePicked(const Question& question);
  void NoteBoosterUse(int question, int tier);
  void NoteResolved(int question, float score, int seconds);

  QString Ids() const { return Joined(ids_); }
  QString Difficulties() const { return Joined(difficulties_); }
  QString Scores() const { return Joined(scores_); }
  QString Times() const { return Joined(times_); }
  QString BoosterUses() const;

 private:
  static QString Joined(const QStringList& entries) { return entries.isEmpty() ? "-" : entries.join(','); }
  QStringList& BoosterUsesAt(int question);

  QStringList ids_;
  QStringList difficulties_;
  QStringList scores_;
  QStringList times_;
  std::vector<std::pair<int, QStringList>> boosterUses_;  // in the order of play
};

}  // namespace trivia
