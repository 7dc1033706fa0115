/*
 * Words a tournament's remaining time and prize money for display.
 */
#include "hub/tournaments/tournament_texts.h"

#include "engine/core/amount.h"
#include "engine/text/date_text.h"
#include "engine/text/number_text.h"
#include "engine/text/terms.h"

namespace hub {

QString TimeLeftText(double seconds, const QString& dayKey) {
  constexpr qint64 DAY = 24 * 3600;
  const auto whole = static_cast<qint64>(seconds);
  // Part days are dropped: 172799 seconds count as 1 day. Exactly 86400 is not beyond a day and
  // goes to HoursText.
  return seconds > DAY ? engine::terms::CountText(whole / DAY, dayKey) : engine::HoursText(whole);
}

QString PrizeSumText(const backend::Session& session) {
  engine::Amount sum;
  for (const auto& row : session.reward.rewardRows) sum += row.SoftDollar;
  return '$' + engine::NumberText(sum.ToFloat(), engine::Culture::Device);
}

}  // namespace hub
