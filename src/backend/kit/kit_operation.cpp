/*
 * Turns the description of an operation into a call for CorvaneHTTP, or into an error text when
 * the settings, a value or the needed token is missing. An operation without form fields stays a
 * GET, and one with them becomes a POST, with a hash unless nothing is to be signed.
 */
#include "backend/kit/kit_operation.h"

#include "backend/kit/corvane_client_api.h"
#include "backend/kit/corvane_hash_creator.h"
#include "backend/kit/corvane_server_api.h"
#include "backend/kit/corvane_settings.h"

namespace backend {
namespace {

// An empty optional means that no hash is sent, whereas an empty list would still be hashed.
std::optional<QStringList> SignedValues(const KitOperation& operation) {
  if (const auto* values = std::get_if<QStringList>(&operation.signs)) return *values;
  if (std::get<KitOperation::Signed>(operation.signs) == KitOperation::Signed::Nothing) return std::nullopt;
  QStringList values;
  for (const auto& field : operation.form) values << field.second;
  return values;
}

}  // namespace

std::variant<CallRequestContainer, QString> KitOperation::Prepare() const {
  const auto& endPoints = CorvaneSettings::CorvaneEndPointsSettings();
  if (!endPoints) return "the settings do not name the kit's address.";
  if (!hasAllValues) return "one of its values is missing.";

  CallRequestContainer call{.FullUrl = endPoints->Uri(path), .ApiCallType = ApiCallType::Get, .TokenType = renews};
  if (bearer == TokenType::ClientToken) {
    const LoginResponse* player = CorvaneClientApi::StaticClient();
    if (!player) return "no player is logged in.";
    call.RequestHeaders = {{"Authorization", "Bearer " + player->Token}};
  } else if (bearer == TokenType::ServerToken) {
    const OAuthServerResponse* server = CorvaneServerApi::OAuthServerResponse();
    if (!server) return "there is no server token.";
    call.RequestHeaders = {{"Authorization", "Bearer " + server->AccessToken}};
  }
  if (form.empty()) return call;

  engine::http::Fields fields = form;
  // The order of the values matters, since they are joined before hashing. For the values a and b
  // the field is the digest's 64 hex digits followed by a salt of 10, so 74 characters.
  if (const auto values = SignedValues(*this)) fields.emplace_back("hash", CorvaneHashCreator::CreateHash(*values));
  call.ApiCallType = ApiCallType::Post;
  call.Payload = std::move(fields);
  return call;
}

}  // namespace backend
