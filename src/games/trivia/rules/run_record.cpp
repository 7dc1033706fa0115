/*
 * Collects a game question by question and turns it into comma-joined text. Ids and difficulties
 * are added at the pick, scores and times once the question is resolved, so a question left open
 * has no score. Booster uses are filed by question number instead.
 */
#include "games/trivia/rules/run_record.h"

#include <algorithm>
#include <cmath>

namespace trivia {

void RunRecord::NotePicked(const Question& question) {
  ids_ << QString::number(question.id);
  difficulties_ << (question.difficulty == Difficulty::Easy     ? "K"
                    : question.difficulty == Difficulty::Medium ? "O"
                                                                : "Z");
}

void RunRecord::NoteBoosterUse(int question, int tier) { BoosterUsesAt(question) << 't' + QString::number(tier); }

void RunRecord::NoteResolved(int question, float score, int seconds) {
  scores_ << QString::number(static_cast<int>(std::floor(score)));
  times_ << QString::number(seconds);
  // Makes the entry even when no booster was used, so that the question is listed as "0".
  BoosterUsesAt(question);
}

QString RunRecord::BoosterUses() const {
  QStringList items;
  for (const auto& [question, uses] : boosterUses_) items << (uses.isEmpty() ? "0" : uses.join('-'));
  return items.join(',');
}

// The reference holds only until another question is added, as the vector may then move its
// entries.
QStringList& RunRecord::BoosterUsesAt(int question) {
  const auto entry = std::ranges::find(boosterUses_, question, &std::pair<int, QStringList>::first);
  return entry != boosterUses_.end() ? entry->second : boosterUses_.emplace_back(question, QStringList()).second;
}

}  // namespace trivia
