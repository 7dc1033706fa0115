#pragma once

#include <QString>
#include <variant>
#include <vector>

namespace sdk {

using EventValue = std::variant<std::monostate, bool, int, float, QString>;

struct EventParameter {
  QString key;
  EventValue value;

  bool operator==(const EventParameter&) const = default;
};

// In order: {{"placement", "Shop"}, {"amount", 2.5f}}.
using EventParameters = std::vector<EventParameter>;

}  // namespace sdk
