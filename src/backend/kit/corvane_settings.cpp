/*
 * Gives access to two sections of the settings, each held in one per-run optional that its callers
 * share.
 */
#include "backend/kit/corvane_settings.h"

#include "engine/core/per_run.h"
#include "engine/core/settings.h"

namespace backend {
namespace {

template <class Section>
std::optional<Section>& Loaded(const char* path) {
  auto& section = engine::PerRun<std::optional<Section>>();
  // An empty result is not remembered, so a missing section is looked up again at the next call.
  if (!section) section = engine::FromJson<Section>(engine::SettingAt(path));
  return section;
}

}  // namespace

std::optional<CorvaneSharedSettings>& CorvaneSettings::CorvaneSharedSettings() {
  return Loaded<backend::CorvaneSharedSettings>("/secrets/kit");
}

std::optional<CorvaneEndPointsSettings>& CorvaneSettings::CorvaneEndPointsSettings() {
  return Loaded<backend::CorvaneEndPointsSettings>("/kit");
}

}  // namespace backend
