/*
 * Builds a JSON log of the round's actions and sends it with the final score. GameStart decides
 * from the game type whether anything is recorded and sets the start that later entries measure
 * their time from. Append is the one gate: outside a tournament, or after GameEnd, it drops the
 * entry.
 */
#include "games/bingo/round/game_tracker.h"

#include "backend/kit/corvane_client_api.h"
#include "engine/text/number_text.h"
#include "foundation/time/safe_date_time.h"
#include "platform/session/created_game_options.h"

namespace bingo {
namespace {

using foundation::SafeDateTime;

// ISO 8601, without the fraction's trailing zeros.
QString StartText(const QDateTime& time) {
  // A fraction of ".120" becomes ".12", and ".000" vanishes together with its dot.
  QString fraction = time.toString(".zzz");
  while (fraction.endsWith('0') || fraction.endsWith('.')) fraction.chop(1);
  return time.toString("yyyy-MM-dd'T'HH:mm:ss") + fraction + 'Z';
}

}  // namespace

void GameTracker::GameStart() {
  isRecording_ = platform::CreatedGameOptions::Current().createdGameType == foundation::GameType::Tournament;
  gameStartTime_ = SafeDateTime::UtcNow();
  Append({{"a", "gs"}, {"t", engine::ToJson(StartText(gameStartTime_))}});
}

void GameTracker::Daub(bool isDaubCorrect, int number, int score) {
  Append({{"a", "d"}, {"ts", TimeSpan()}, {"v", isDaubCorrect ? "True" : "False"}, {"n", number}, {"s", score}});
}

void GameTracker::GameEnd(foundation::GameEndStatus status, int score) {
  Append({{"a", "ge"}, {"et", engine::ToJson(engine::NameOf(status))}, {"ts", TimeSpan()}, {"s", score}});
  // The end entry is appended first because this clears the flag that Append needs. A second call
  // finds it false and sends nothing.
  if (!std::exchange(isRecording_, false)) return;
  backend::CorvaneClientApi::SendGameTracker(
      {.gameScore = score, .JSON_Data = QString::fromUtf8(engine::JsonText(entries_))});
}

void GameTracker::Append(engine::Json entry) {
  if (isRecording_) entries_.push_back(std::move(entry));
}

engine::Json GameTracker::TimeSpan() const {
  const double seconds = static_cast<double>(gameStartTime_.msecsTo(SafeDateTime::UtcNow())) / 1000;
  return engine::ToJson(engine::FormatNumber(seconds, "0.0", engine::Culture::Device));
}

}  // namespace bingo
