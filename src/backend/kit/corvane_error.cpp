/*
 * Builds a text report from a CorvaneError: the endpoint and message, the HTTP facts when the
 * message is empty, then one line per detail text.
 */
#include "backend/kit/corvane_error.h"

#include "engine/text/number_text.h"

namespace backend {

QString CorvaneError::GenerateErrorReport() const {
  QString report = ApiEndpoint + ": " + ErrorMessage;
  if (ErrorMessage.isEmpty()) {
    report +=
        engine::Format("Http Code: {0}\nHttp Status: {1}\nError: {2}\n", HttpCode, HttpStatus, engine::NameOf(Error));
  }
  for (const auto& [key, texts] : ErrorDetails) {
    for (const QString& text : texts) report += '\n' + key + ": " + text;
  }
  return report;
}

}  // namespace backend
