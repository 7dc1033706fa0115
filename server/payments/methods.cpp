#include "server/payments/methods.h"

#include <QString>

#include "server/accounts/players.h"
#include "server/tasks/tasks.h"
#include "server/web/pictures.h"

namespace server {
namespace {

constexpr char SCHEMA[] = R"(
  CREATE TABLE IF NOT EXISTS payment_accounts (
    player INTEGER NOT NULL, method INTEGER NOT NULL, account TEXT NOT NULL, PRIMARY KEY (player, method)) WITHOUT ROWID;
)";

constexpr std::size_t MAX_ACCOUNT_LENGTH = 64;
constexpr std::size_t REFERRAL_DIGITS = 6;

Json AccountOrNull(Context& context, PlayerId player, std::int64_t method) {
  const std::string account = LinkedAccount(context, player, method);
  return account.empty() ? Json() : Json(account);
}

Json List(Request& request) {
  Json methods = Json::array();
  for (const Json& method : request.seeds["payment_methods"]) {
    const Json account = AccountOrNull(request, request.player, method.at("id").get<int>());
    const bool behind_mediator = method.contains("institution_id");
    if (behind_mediator && account.is_null()) continue;
    const auto picture = method.at("picture").get<std::string>();
    const bool inline_icon = method.value("is_icon_base_64_encoded", false);
    methods.push_back({{"id", method.at("id")},
                       {"payment_name", method.at("payment_name")},
                       {"is_active", method.value("is_active", true)},
                       {"is_mediator", method.value("is_mediator", false)},
                       {"is_belong_to_mediator", behind_mediator},
                       {"icon_data", inline_icon ? InlineLogo(request, picture) : PictureUrl(request, "logo", picture)},
                       {"is_icon_base_64_encoded", inline_icon},
                       {"icon_version", PICTURE_VERSION},
                       {"account_id", account},
                       {"currency_name", method.at("currency_name")}});
  }
  return methods;
}

Json Link(Request& request) {
  RequireServerToken(request);
  const std::int64_t method = request.Int("payment_method_id");
  if (method == MEDIATOR_METHOD) {
    LinkInstitution(request, request.player, request.Text("institution_id"), request.Text("account_id"));
  } else {
    LinkAccount(request, request.player, method, request.Text("account_id"));
  }
  return nullptr;
}

}  // namespace

const Json& PaymentMethod(Context& context, std::int64_t method) {
  const Json* row = FindBy(context.seeds["payment_methods"], "id", method);
  Require(row != nullptr, Error::NotFound);
  return *row;
}

std::string LinkedAccount(Context& context, PlayerId player, std::int64_t method) {
  return context.db.Value("SELECT account FROM payment_accounts WHERE player = ? AND method = ?", {player, method})
      .Text();
}

void LinkAccount(Context& context, PlayerId player, std::int64_t method, const std::string& account) {
  Require(FindBy(context.seeds["payment_methods"], "id", method) != nullptr, Error::NotFound);
  const std::string trimmed = QString::fromStdString(account).trimmed().toStdString();
  Require(!trimmed.empty() && trimmed.size() <= MAX_ACCOUNT_LENGTH, Error::BadAccountId);
  context.db.Run("REPLACE INTO payment_accounts VALUES (?, ?, ?)", {player, method, trimmed});
  if (method == EXCHANGE_METHOD) CompleteTasks(context, player, TaskType::EnterPayId);
  if (method == BANK_METHOD) CompleteTasks(context, player, TaskType::ZiveDuvodAccountCreation);
}

void LinkInstitution(Context& context, PlayerId player, const std::string& institution, const std::string& account) {
  const Json* bank = FindBy(context.seeds["payment_methods"], "institution_id", institution);
  Require(bank != nullptr, Error::BadAccountId);
  LinkAccount(context, player, bank->at("id").get<int>(), account);
}

void AddPaymentMethods(Router& router) {
  router.Schema(SCHEMA);
  router.hooks.signing_in.Listen([](Context& context, PlayerId player, Json& answer) {
    answer["binance_id"] = AccountOrNull(context, player, EXCHANGE_METHOD);
  });

  router.Api("GET api/v1/wallet/payment_methods/", List);
  router.Api("POST api/v1/wallet/link/payment_method", Link);
  router.Api("GET api/v1/player/zive_duvod_ref_code/", [](Request& request) {
    return Json{{"ref_code", "ZD" + KitIdOf(request, request.player).substr(0, REFERRAL_DIGITS)}};
  });
}

}  // namespace server
