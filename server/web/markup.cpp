/*
 * Escapes text for markup and fills named placeholders in templates.
 */
#include "server/web/markup.h"

#include <QString>

namespace server {

std::string Escape(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped().toStdString(); }

std::string Fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values) {
  for (const auto& [name, value] : values) {
    const std::string mark = '{' + std::string(name) + '}';
    // Searches on after the inserted value, so a value that contains its own mark cannot loop
    // forever.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

}  // namespace server
