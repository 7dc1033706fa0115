/*
 * Checks the headers that identify a game API request and recognises an id that comes twice.
 * RequireEnvelope only reads the table and leaves the parsed pair in request.envelope; the id
 * counts as used once RememberEnvelope has stored that pair. Both work from the context's clock
 * and the same window, so what one deletes the other would refuse by its stamp.
 */
#include "server/core/envelope.h"

#include <QDateTime>
#include <algorithm>
#include <array>
#include <optional>

#include "server/core/crypto.h"
#include "server/core/router.h"
#include "server/options.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS envelopes (id TEXT PRIMARY KEY, stamp INTEGER NOT NULL) WITHOUT ROWID;
)";

// Wide enough for a device clock that the world time has set, narrow enough that few ids are kept.
constexpr auto FRESHNESS = 15min;
constexpr std::size_t GUID_LENGTH = 36;
// Counted from 0: eight digits fill 0 to 7, so the first hyphen stands at 8 and the next, after
// four more digits, at 13.
constexpr std::array GUID_HYPHENS = {8, 13, 18, 23};

[[noreturn]] void Refuse(const char* message) { throw Refusal(Error::BadSessionKey, message); }

// A GUID in lower-case hexadecimal, grouped 8-4-4-4-12.
bool IsGuid(const std::string& id) {
  if (id.size() != GUID_LENGTH) return false;
  for (std::size_t at = 0; at < id.size(); ++at) {
    const bool wants_hyphen = std::ranges::find(GUID_HYPHENS, at) != GUID_HYPHENS.end();
    const char digit = id[at];
    if (wants_hyphen ? digit != '-' : !((digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f'))) {
      return false;
    }
  }
  return true;
}

// Only the form of WireTime passes, "2024-05-01 12:34:56Z".
std::optional<Time> ParseStamp(const std::string& text) {
  const QString stamp = QString::fromStdString(text);
  const QDate date = QDate::fromString(stamp.left(10), u"yyyy-MM-dd");
  const QTime time = QTime::fromString(stamp.mid(11, 8), u"HH:mm:ss");
  if (!date.isValid() || !time.isValid()) return std::nullopt;
  const Time moment(std::chrono::seconds(QDateTime(date, time, Qt::UTC).toSecsSinceEpoch()));
  // Printing the moment again catches what the two slices skip, the character at 10 and everything
  // after the seconds: "2024-05-01T12:34:56Z" gives a valid moment but is printed with a space, so
  // it is refused.
  if (WireTime(moment) != text) return std::nullopt;
  return moment;
}

}  // namespace

void RequireEnvelope(Request& request) {
  const std::string id = request.Header("request_id");
  const std::string stamp = request.Header("time_stamp");
  if (id.empty() || stamp.empty() ||
      !SameSecret(request.Header("nonce"), Sha256Hex(id + stamp + request.secrets.client_secret))) {
    throw Refusal(Error::BadRequest, "The nonce is missing or wrong.");
  }
  const std::optional<Time> moment = ParseStamp(stamp);
  if (!moment || *moment < request.now - FRESHNESS || *moment > request.now + FRESHNESS) {
    Refuse("The time stamp is ill-formed or more than 15 minutes from the server's clock.");
  }
  if (!IsGuid(id)) Refuse("The request id is not a GUID in lower-case hexadecimal.");
  // Rows that are too old stay until the next RememberEnvelope, so the query leaves them out
  // itself.
  if (request.db.Value("SELECT 1 FROM envelopes WHERE id = ? AND stamp >= ?", {id, request.now - FRESHNESS}).Bool()) {
    Refuse("A request with this id has been received before.");
  }
  request.envelope = Envelope{id, *moment};
}

void RememberEnvelope(Context& context, const Envelope& envelope) {
  // A stamp may lie ahead of the clock, so a row can stay for twice the window: one stamped 12:15
  // and received at 12:00 is kept until 12:30.
  context.db.Run("DELETE FROM envelopes WHERE stamp < ?", {context.now - FRESHNESS});
  // The id is the primary key, so a plain INSERT would fail if a row with it were still there.
  context.db.Run("REPLACE INTO envelopes VALUES (?, ?)", {envelope.id, envelope.stamp});
}

void AddEnvelopes(Router& router) { router.Schema(SCHEMA); }

}  // namespace server
