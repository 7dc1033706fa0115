#pragma once

#include "backend/api/models/common.h"
#include "engine/time/routine.h"

namespace backend {

// The outcome of an operation of the game API. Default-constructed, it reads as a failure.
template <class Response>
struct ApiResult {
  std::optional<Response> response{};
  std::optional<ErrorCommon> error{};  // a failure has none unless the backend sent one

  explicit operator bool() const { return response.has_value(); }
  const Response& operator*() const { return *response; }
  const Response* operator->() const { return &*response; }
};

template <class Response>
using ApiTask = engine::Task<ApiResult<Response>>;
template <class Response>
using ApiSuccess = engine::Callback<const Response&>;
using ApiFailure = engine::Callback<const std::optional<ErrorCommon>&>;

}  // namespace backend
