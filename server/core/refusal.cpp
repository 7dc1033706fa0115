/*
 * Gives a refusal its text, its HTTP status and its JSON body. A Refusal made from an Error alone
 * takes its text from MessageOf, and one made with a message keeps that; either way the text is
 * held by std::runtime_error and Body reads it back through what().
 */
#include "server/core/refusal.h"

#include "server/core/json.h"

namespace server {
namespace {

// The switch has no default label, so a compiler that warns of unhandled enumerators points to a
// new Error without a text. Internal leaves the switch for the general sentence at the end.
const char* MessageOf(Error error) {
  // clang-format off
  switch (error) {
    case Error::BadRequest: return "The request is malformed.";
    case Error::Unauthorized: return "The token is missing, unknown or expired.";
    case Error::NotFound: return "There is no such thing.";
    case Error::Internal: break;
    case Error::Maintenance: return "The service is down for maintenance.";
    case Error::ExchangeRefused: return "The exchange refused the transfer to this pay id.";
    case Error::BadSessionKey: return "The secure session could not be verified.";
    case Error::BadAmount: return "The amount is not valid.";
    case Error::NotEnoughTokens: return "There are not enough tokens in the wallet.";
    case Error::NotEnoughMoney: return "There is not enough money in the wallet.";
    case Error::NotEnoughSkipAds: return "There is no skip-ads credit left.";
    case Error::NoJackpotTicket: return "There is no jackpot ticket left.";
    case Error::TournamentClosed: return "This tournament is no longer open.";
    case Error::AlreadyClaimed: return "This reward has already been claimed.";
    case Error::NotClaimable: return "This reward cannot be claimed now.";
    case Error::NoSpin: return "There is no spin of the wheel left.";
    case Error::MethodNotLinked: return "This payment method is not linked.";
    case Error::NothingToPayOut: return "There is no money to pay out.";
    case Error::PayoutPending: return "An earlier payout is still pending.";
    case Error::BadAccountId: return "The account details are not valid.";
    case Error::NotForSale: return "This item is not for sale.";
    case Error::NoMultiplier: return "No multiplier is active.";
    case Error::NoScratchCard: return "There is no scratch card left.";
  }
  // clang-format on
  return "Something went wrong.";
}

}  // namespace

Refusal::Refusal(Error error) : Refusal(error, MessageOf(error)) {}

int Refusal::HttpStatus() const {
  const int code = static_cast<int>(error_);
  // Codes outside the HTTP error range travel as 400, while the body keeps the real one:
  // Maintenance is sent as 503, but NotEnoughTokens as 400 with "code" 15002.
  return code >= 400 && code < 600 ? code : 400;
}

std::string Refusal::Body() const {
  // With the default error handler, dump throws on ill-formed UTF-8; here such bytes are replaced,
  // so that a message holding them still yields an error body.
  return Json{{"code", error_}, {"status", "error"}, {"errorMessage", what()}}.dump(-1, ' ', false,
                                                                                    Json::error_handler_t::replace);
}

}  // namespace server
