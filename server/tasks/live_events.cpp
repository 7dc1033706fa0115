/*
 * Works out when live events begin and end, and serves the partner campaigns. Shared periods are
 * not stored: CurrentPeriod derives them from the clock and the seeded length, so players see the
 * same ones. The jackpot differs for a new account, whose own first end is stored by the
 * account_made hook and preferred by JackpotEnd until it has passed.
 */
#include "server/tasks/live_events.h"

#include "server/web/pictures.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS first_jackpots (player INTEGER PRIMARY KEY, ends INTEGER NOT NULL);
)";

// No longer, since the client's countdown shows no days.
constexpr std::chrono::hours FIRST_JACKPOT_LENGTH{24};

struct Period {
  Time starts;
  Time ends;
};

// An event repeats without a gap, each period beginning at midnight UTC.
Period CurrentPeriod(Context& context, LiveEvent event) {
  const Json* row = FindBy(context.seeds["live_events"], "id", event);
  // An event that is not in the seed gets a period of one day.
  const std::chrono::days length(row ? row->at("period_days").get<int>() : 1);
  // Cuts off the part of the period that has passed. With 7 days, at 10:00 on day 20000 since the
  // epoch, the remainder is 1 day and 10 hours, so the period runs from day 19999 to day 20006.
  // The epoch fell on a Thursday, so such weeks begin on Thursdays.
  const Time starts = context.now - context.now.time_since_epoch() % length;
  return {starts, starts + length};
}

Time FirstJackpotEnd(Context& context, PlayerId player) {
  return context.db.Value("SELECT ends FROM first_jackpots WHERE player = ?", {player}).Moment();
}

Json Events(Request& request) {
  Json events = Json::array();
  for (const Json& event : request.seeds["live_events"]) {
    const Period period = CurrentPeriod(request, event.at("id").get<LiveEvent>());
    events.push_back({{"id", event.at("id")},
                      {"is_active", event.at("is_active")},
                      {"starts_at", WireTime(period.starts)},
                      {"ends_at", WireTime(period.ends)}});
  }
  return events;
}

Json Campaigns(Request& request) {
  const Period period = CurrentPeriod(request, LiveEvent::Campaigns);
  Json campaigns = Json::array();
  for (const Json& row : request.seeds["campaigns"]) {
    const auto picture = row.at("picture").get<std::string>();
    Json campaign = {{"payment_method_id", nullptr},
                     {"logo_uri", PictureUrl(request, "logo", picture)},
                     {"title_image_uri", PictureUrl(request, "title", picture)},
                     {"image_version", PICTURE_VERSION},
                     {"is_active", true},
                     {"is_top_brand", false},
                     {"top_brand_text_color", "FFFFFF"},
                     {"started_at", WireTime(period.starts)},
                     {"ends_at", WireTime(period.ends)}};
    // The seed's own fields win over the defaults above, so this must come after them.
    campaign.update(row);
    // The picture's name came in with the row; it serves to build the two addresses and is not
    // sent.
    campaign.erase("picture");
    campaigns.push_back(campaign);
  }
  return campaigns;
}

}  // namespace

Time JackpotEnd(Context& context, PlayerId player) {
  const Time first = FirstJackpotEnd(context, player);
  // An account made on Monday at 15:00 has its own period until Tuesday at 15:00. At that very
  // moment the shared one already applies.
  return first > context.now ? first : CurrentPeriod(context, LiveEvent::Jackpot).ends;
}

void AddLiveEvents(Router& router) {
  router.Schema(SCHEMA);
  router.hooks.account_made.Listen([](Context& context, PlayerId player) {
    // The player is the primary key, so a second call for the same player would fail.
    context.db.Run("INSERT INTO first_jackpots VALUES (?, ?)", {player, context.now + FIRST_JACKPOT_LENGTH});
  });
  router.hooks.signing_in.Listen([](Context& context, PlayerId player, Json& answer) {
    // Sends the stored first end even when it has passed, not the end of the shared period.
    answer["live_event_status"].push_back(
        {{"live_event_id", LiveEvent::Jackpot}, {"ends_at", WireTime(FirstJackpotEnd(context, player))}});
  });

  router.Api("GET api/v1/live_events", Events);
  router.Api("GET api/v1/campaign", Campaigns);
  router.Api("GET api/v1/game_settings/c2a", [](Request& request) { return request.seeds["call_to_action"]; });
}

}  // namespace server
