/*
 * Toggles a debug sheet with a key, with a row for each DebugOptions entry and a field for the
 * time scale. Rows keep the order of Entries(), so a row's index passed to Run finds its entry.
 */
#include "app/debug/debug_panel.h"

#include "app/debug/debug_options.h"
#include "engine/core/settings.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/text/number_text.h"
#include "foundation/core/environment.h"

namespace app {

void DebugPanel::Install() {
  if (!engine::Setting("/app/allowsDebugPanel", false) ||
      foundation::Environment() == foundation::EnvironmentType::PROD)
    return;
  engine::input::OnDebugKey.Listen(engine::App(), [panel = QPointer<QQuickItem>()]() mutable {
    if (panel) return engine::Destroy(panel);
    panel = engine::Instantiate("App/DebugPanelView", engine::Layer::Sheet);
  });
}

void DebugPanel::OnCreated() {
  QString category;
  for (const DebugOptions::Entry& entry : DebugOptions::Entries()) {
    // The exchange stores this category and returns the one before: for entries in A, A, B the
    // headings are A, empty, B.
    const bool isFirst = std::exchange(category, entry.category) != entry.category;
    rows_.Append({{entry.name, isFirst ? entry.category : QString()}});
  }
  closeButton->OnClick.Listen(this, [this] { engine::Destroy(this); });
  timeScaleField->OnEndEdit.Listen(this, [this](const QString& text) {
    const auto scale = engine::ParseFloat(text);
    // Text that doesn't parse changes nothing and is replaced by the current scale.
    scale ? DebugOptions::SetTimeScale(*scale) : ShowTimeScale();
  });
  DebugOptions::OnPropertyChanged.Listen(this, [this](const QString& name) {
    if (name == "TimeScale") ShowTimeScale();
  });
  ShowTimeScale();
}

void DebugPanel::Run(int index) { DebugOptions::Run(DebugOptions::Entries().at(index)); }

void DebugPanel::ShowTimeScale() {
  timeScaleField->SetText(engine::NumberText(DebugOptions::TimeScale(), engine::Culture::Invariant));
}

}  // namespace app
