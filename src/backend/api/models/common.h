#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "engine/text/date_text.h"
#include "foundation/enums.h"

namespace backend {

using foundation::TransactionCurrency;
using foundation::TransactionType;

struct ResponseCommon {
  int StatusCode = 0;
  QString Status;

  auto& Describe(auto& field) { return field("code", StatusCode)("status", Status); }
};

struct ErrorCommon {
  int StatusCode = 0;  // the body's code, which need not be the HTTP status
  QString Status;
  QString ErrorMessage;

  void Describe(auto& field) { field("code", StatusCode)("status", Status)("errorMessage", ErrorMessage); }
};

}  // namespace backend

// An answer whose "data" is read into an optional member: even a success may come without it.
#define API_RESPONSE(Name, Payload, member)                                         \
  struct Name : ResponseCommon {                                                    \
    std::optional<Payload> member;                                                  \
    void Describe(auto& field) { ResponseCommon::Describe(field)("data", member); } \
  }
