#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace server {

// Makes a text safe inside HTML and SVG.
std::string Escape(const std::string& text);
// Replaces each "{name}" by its value.
std::string Fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values);

}  // namespace server
