#pragma once

#include <stdexcept>
#include <string>

namespace server {

// Every reason for which the server says no. The number is the "code" of the error body, and the app has a text for
// each five-digit one.
enum class Error {
  BadRequest = 400,
  Unauthorized = 401,
  NotFound = 404,
  Internal = 500,
  Maintenance = 503,
  ExchangeRefused = 10806,
  BadSessionKey = 14001,
  BadAmount = 15000,
  NotEnoughTokens = 15002,
  NotEnoughMoney = 15003,
  NotEnoughSkipAds = 15004,
  NoJackpotTicket = 15005,
  TournamentClosed = 16002,
  AlreadyClaimed = 17005,
  NotClaimable = 17006,
  NoSpin = 17007,
  MethodNotLinked = 18002,
  NothingToPayOut = 18003,
  PayoutPending = 18004,
  BadAccountId = 18006,
  NotForSale = 22002,
  NoMultiplier = 24003,
  NoScratchCard = 24004,
};

// Thrown anywhere below a handler: the request's transaction is rolled back and the client gets the error body.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(Error error);
  Refusal(Error error, const std::string& message) : std::runtime_error(message), error_(error) {}

  int Code() const { return static_cast<int>(error_); }
  int HttpStatus() const;
  std::string Body() const;

 private:
  Error error_;
};

inline void Require(bool condition, Error error) {
  if (!condition) throw Refusal(error);
}

}  // namespace server
