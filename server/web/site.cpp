#include "server/web/site.h"

#include "server/accounts/players.h"
#include "server/tasks/tasks.h"
#include "server/web/page.h"

namespace server {
namespace {

Router::PageHandler Show(const char* name, const char* brand = "") {
  return [=](Request& request) { return Page(request, name, brand).Render(); };
}

// The id that the app appended comes first: it keeps its task list when the player switches accounts.
PlayerId Visitor(Request& request) {
  const bool named = request.Has("user") && !request.Text("user").empty();
  const std::optional<PlayerId> player = FindPlayer(request, request.Text(named ? "user" : "given_to"));
  Require(player.has_value(), Error::NotFound);
  return *player;
}

// A visit stands for the sign-up or the order that a real partner would report.
Reply VisitPartner(Request& request) {
  const std::int64_t id = request.Int("task");
  const Json* task = FindBy(request.seeds["tasks"], "id", id);
  Require(task != nullptr && task->contains("page"), Error::NotFound);
  const Json* campaign = FindBy(request.seeds["campaigns"], "campaign_id", task->at("campaign_id"));
  Require(campaign != nullptr, Error::NotFound);
  // The first trade is done by the payout.
  if (task->at("task_type").get<TaskType>() != TaskType::FirstTrade) CompleteTask(request, Visitor(request), id);
  return Page(request, task->at("page").get<std::string>(), campaign->at("picture").get<std::string>()).Render();
}

}  // namespace

void AddSite(Router& router) {
  router.Page("GET api/v1/views/lightingText", Show("privacy_notice"));
  router.Page("GET api/v1/views/explicitConsentText", Show("explicit_consent"));
  router.Page("GET api/v1/views/userAgreement", Show("user_agreement"));
  router.Page("GET partner", VisitPartner);
  router.Page("GET exchange/*", Show("pay_id", "exchange"));
  router.Page("GET promotions/coin", Show("coin", "coin"));
  router.Page("GET promotions/exchange", Show("exchange", "exchange"));
}

}  // namespace server
