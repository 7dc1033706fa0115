/*
 * Answers the settings, time and rates requests from the seeds and the request's own clock.
 * GameSetting and DollarsIn read the same seeds for other server code, so an amount worked out
 * here agrees with the table that the client gets.
 */
#include "server/world/world.h"

#include <fmt/format.h>

namespace server {
namespace {

// On the wire every value is a text, so an object travels as JSON inside one.
Json GameSettings(Request& request) {
  Json settings = Json::array();
  for (const auto& [key, value] : request.seeds["game_settings"].items()) {
    // The id is the row's place counted from 1. A seeded 5 leaves as the text "5", while a text
    // goes out without the quotes that dump() would add.
    settings.push_back({{"setting_id", settings.size() + 1},
                        {"setting_key", key},
                        {"setting_value", value.is_string() ? value.get<std::string>() : value.dump()}});
  }
  return settings;
}

Json WorldTime(Request& request) {
  const std::string whole = WireTime(request.now);
  // What the exact time has beyond the whole second, padded to six digits: 1500 microseconds
  // become ".001500".
  const auto fraction = std::chrono::duration_cast<std::chrono::microseconds>(request.exact_now - request.now);
  const std::string text = fmt::format("{}T{}.{:06}+00:00", whole.substr(0, 10), whole.substr(11, 8), fraction.count());
  return {{"timezone", "Etc/UTC"}, {"utc_offset", "+00:00"}, {"datetime", text}, {"utc_datetime", text}};
}

Json ExchangeRates(Request& request) {
  const Json& table = request.seeds["exchange_rates"];
  Require(table.at("currency") == request.Text("currency"), Error::NotFound);
  return {{"data", table}};
}

}  // namespace

const Json& GameSetting(Context& context, const std::string& key) { return context.seeds["game_settings"].at(key); }

Decimal DollarsIn(Context& context, const std::string& currency, Decimal dollars) {
  // Dividing by the USD rate lets the table have another base: with USD at 2 and the target at 4,
  // 10 dollars give 20.
  const Json& rates = context.seeds["exchange_rates"].at("rates");
  return dollars * rates.at(currency).get<Decimal>() / rates.at("USD").get<Decimal>();
}

void AddWorld(Router& router) {
  router.Api("GET api/v1/game_settings", GameSettings);
  router.Kit("GET api/timezone/Etc/UTC/", Bearer::None, WorldTime);
  router.Kit("GET v2/exchange-rates", Bearer::None, ExchangeRates);
}

}  // namespace server
