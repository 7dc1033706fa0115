#pragma once

#include <QString>
#include <optional>

#include "engine/core/callback.h"
#include "engine/io/json.h"
#include "engine/time/routine.h"

namespace backend {

// The outcome of a kit operation. Default-constructed, it reads as a failure.
template <class Reply>
struct KitResult {
  std::optional<Reply> reply;
  QString error;
  int code = 0;  // the HTTP status of a failure; 0 when there is none

  explicit operator bool() const { return reply.has_value(); }
  const Reply& operator*() const { return *reply; }
  const Reply* operator->() const { return &*reply; }
};

// Every operation calls one of its two callbacks in a later frame, and then ends its task.
//
// After a 401 on the server token the player may have the request sent again. The task has ended in failure by
// then, so only the callbacks hear of that second outcome.
template <class Reply>
using KitTask = engine::Task<KitResult<Reply>>;
template <class Reply>
using KitSuccess = engine::Callback<const Reply&>;
using KitFailure = engine::Callback<const QString&, int>;

inline constexpr int HTTP_UNAUTHORIZED = 401;

// The base of the kit's replies. Its members are never filled, but the token files hold them.
struct CorvaneResponseCommon {
  engine::Json Request;
  engine::Json CustomData;

  void Describe(auto& field) { field("Request", Request)("CustomData", CustomData); }
  // Runs once on a reply that has just arrived. False makes the operation fail.
  bool Accept() { return true; }
};

}  // namespace backend
