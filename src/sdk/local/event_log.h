#pragma once

#include <QStringList>
#include <vector>

#include "sdk/event_parameters.h"

namespace sdk::local {

struct LoggedEvent {
  QString name;
  EventParameters parameters;

  QStringList Keys() const;
  // Empty for a key that it lacks.
  EventValue Value(const QString& key) const;

  // Get<float>("amount") throws unless the parameter is there, with exactly that type.
  template <class T>
  T Get(const QString& key) const {
    return std::get<T>(Value(key));
  }
};

// The events that a service was sent, oldest first. They stay in memory, since some carry personal data.
struct EventLog {
  std::vector<LoggedEvent> all;

  QStringList Names() const;
  int Count(const QString& name) const;
  // Throws when there is none.
  const LoggedEvent& Last(const QString& name) const;
  void Clear() { all.clear(); }
};

}  // namespace sdk::local
