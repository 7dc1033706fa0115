#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/context.h"
#include "server/core/decimal.h"
#include "server/core/message.h"

namespace server {

// What identifies a game API request: its id and its time stamp.
struct Envelope {
  std::string id;
  Time stamp;
};

// What a handler is given. Reading a field that is missing or ill-formed refuses the request with 400.
class Request : public Context {
 public:
  Request(const Context& context, const Message& message) : Context(context), message_(message) {}

  const std::string& Path() const { return message_.path; }
  // By lower-case name; empty when absent.
  std::string Header(std::string_view name) const;

  bool Has(std::string_view field) const { return message_.fields.contains(field); }
  std::string Text(std::string_view field) const;
  std::int64_t Int(std::string_view field, std::int64_t min = INT32_MIN, std::int64_t max = INT32_MAX) const;
  Decimal Amount(std::string_view field) const;
  Json JsonField(std::string_view field) const;
  // A JSON array of texts; null counts as empty.
  std::vector<std::string> TextList(std::string_view field) const;

  // The kit's "hash" must sign these values, or the values of these fields.
  void RequireSignature(const std::vector<std::string>& values) const;
  void RequireSignedFields(std::initializer_list<std::string_view> fields) const;

  PlayerId player = 0;       // Whose bearer token came; 0 for the server token or none.
  std::int64_t sign_in = 0;  // The sign-in that the access token belongs to.
  int code = 200;            // The "code" of a game API answer.
  std::optional<Decimal> decrypted_amount;
  std::optional<Envelope> envelope;  // Once the envelope has passed.
  // Slow work that needs no state: it makes the reply's body after the transaction, while other requests go on.
  std::function<std::string()> late_body;

 private:
  const Message& message_;
};

}  // namespace server
