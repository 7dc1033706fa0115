#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

#include "backend/kit/corvane_http.h"
#include "engine/core/log.h"

namespace backend {

// All that tells one operation of the kit from another.
struct KitOperation {
  QString path;
  engine::http::Fields form;  // without fields it is a GET
  // The values that "hash" signs: as a rule those of the form, in its order.
  enum class Signed { Form, Nothing };
  std::variant<Signed, QStringList> signs = Signed::Form;
  TokenType bearer = TokenType::None;
  TokenType renews = bearer;
  bool hasAllValues = true;

  // The request, or else why it cannot be sent.
  std::variant<CallRequestContainer, QString> Prepare() const;
};

template <class Reply>
KitTask<Reply> Run(KitOperation operation, KitSuccess<Reply> onSuccess, KitFailure onFailure) {
  const auto prepared = operation.Prepare();
  if (const auto* call = std::get_if<CallRequestContainer>(&prepared)) {
    co_return co_await CorvaneHTTP::MakeApiCall(*call, onSuccess, onFailure);
  }
  const QString error = operation.path + " is not sent: " + std::get<QString>(prepared);
  engine::log::Error(error);
  co_await engine::NextFrame();
  onFailure(error, 0);
  co_return {.error = error};
}

}  // namespace backend
