#pragma once

#include <QString>

#include "engine/io/json.h"

namespace engine {

// The embedded settings.json: addresses and secrets that fit only the local backend.
Json ShippedSettings();

// The settings of this run, by a path such as "/api/timeout"; null when there is no such setting. In texts,
// "{local}" has been replaced by the address of the local backend, which has no closing slash.
const Json& SettingAt(const char* path);

// A setting, or a section read as a record.
template <class T>
T Setting(const char* path, T fallback = {}) {
  T value = fallback;
  return ReadJson(SettingAt(path), value) ? value : fallback;
}

namespace detail {
void SetSettings(Json settings, const QString& localAddress);
}

}  // namespace engine
