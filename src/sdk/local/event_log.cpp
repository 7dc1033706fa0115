/*
 * Searches logged events and their parameters one by one, by exact name.
 */
#include "sdk/local/event_log.h"

#include <algorithm>
#include <stdexcept>

namespace sdk::local {

QStringList LoggedEvent::Keys() const {
  QStringList keys;
  for (const EventParameter& parameter : parameters) keys << parameter.key;
  return keys;
}

EventValue LoggedEvent::Value(const QString& key) const {
  // The first match wins when a key is repeated. A missing key gives monostate, which differs from
  // an empty string.
  const auto found = std::ranges::find(parameters, key, &EventParameter::key);
  return found == parameters.end() ? EventValue() : found->value;
}

QStringList EventLog::Names() const {
  QStringList names;
  for (const LoggedEvent& event : all) names << event.name;
  return names;
}

int EventLog::Count(const QString& name) const {
  return static_cast<int>(std::ranges::count(all, name, &LoggedEvent::name));
}

const LoggedEvent& EventLog::Last(const QString& name) const {
  // Searched from the back to find the newest. The reference returned points into the vector, so
  // adding or clearing events can invalidate it.
  const auto found = std::ranges::find(all.rbegin(), all.rend(), name, &LoggedEvent::name);
  if (found == all.rend()) throw std::out_of_range("No event was sent as " + name.toStdString());
  return *found;
}

}  // namespace sdk::local
