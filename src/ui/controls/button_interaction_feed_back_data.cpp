/*
 * Loads each feedback preset from its own JSON asset at the first request and holds it in a map
 * that lives as long as the run. A preset set by hand before that request fills the entry, and the
 * asset is then not read.
 */
#include "ui/controls/button_interaction_feed_back_data.h"

#include <QMetaEnum>
#include <map>

#include "engine/core/per_run.h"
#include "engine/io/json.h"

namespace ui {
namespace {

using Type = ButtonInteractionFeedBackDataProvider::Type;

struct Presets {
  std::map<Type, std::optional<ButtonInteractionFeedBackData>> byType;
};

std::optional<ButtonInteractionFeedBackData> Load(Type type) {
  // Small reads ButtonInteractionFeedBackDataSmall.json; a number outside the enum has no key and
  // gives nothing.
  const char* name = QMetaEnum::fromType<Type>().valueToKey(type);
  if (!name) return std::nullopt;
  return engine::FromJson<ButtonInteractionFeedBackData>(
      engine::JsonAsset(QString("Ui/data/ButtonInteractionFeedBackData%1.json").arg(name)));
}

}  // namespace

const ButtonInteractionFeedBackData* ButtonInteractionFeedBackDataProvider::GetInteractionData(Type type) {
  // The entry goes in before the load, so a failed one stays as an empty optional and is not tried
  // again.
  const auto [preset, isNew] = engine::PerRun<Presets>().byType.try_emplace(type);
  if (isNew) preset->second = Load(type);
  return preset->second ? &*preset->second : nullptr;
}

void ButtonInteractionFeedBackDataProvider::SetInteractionData(Type type,
                                                               std::optional<ButtonInteractionFeedBackData> data) {
  engine::PerRun<Presets>().byType[type] = std::move(data);
}

}  // namespace ui
