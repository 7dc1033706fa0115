#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/io/json.h"

// The kit's own error types. Requests do not use them: they fail with a text and a code.
namespace backend {

NAMED_ENUM(CorvaneErrorCode, Success = 0, Unknown);

struct CorvaneError {
  QString ApiEndpoint;
  int HttpCode = 0;
  QString HttpStatus;
  CorvaneErrorCode Error = CorvaneErrorCode::Success;
  QString ErrorMessage;
  std::vector<std::pair<QString, QStringList>> ErrorDetails;
  engine::Json CustomData;
  std::optional<quint32> RetryAfterSeconds;

  QString GenerateErrorReport() const;
  QString ToString() const { return GenerateErrorReport(); }
};

enum class CorvaneExceptionCode { Error = 1 };

class CorvaneException : public std::runtime_error {
 public:
  CorvaneException(CorvaneExceptionCode code, const QString& message)
      : std::runtime_error(message.toStdString()), Code(code) {}

  CorvaneExceptionCode Code;
};

}  // namespace backend
