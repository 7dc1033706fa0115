/*
 * Opens a language list from a header and hands a pick to LanguageManager. The shown index follows
 * OnLanguageSet and not the pick itself, so a change made elsewhere is shown too.
 */
#include "ui/language/language_dropdown.h"

#include "engine/input/input.h"
#include "engine/scene/items.h"
#include "engine/text/terms.h"
#include "foundation/language/font_manager.h"
#include "foundation/language/language_manager.h"

namespace ui {
namespace {

using engine::input::Touch;
using foundation::LanguageManager;

constexpr float FONT_DELAY = 0.1f;

}  // namespace

void LanguageDropdown::OnCreated() {
  header->OnClick.Listen(this, [this] { isOpen = !isOpen; });
}

void LanguageDropdown::OnEnabled() {
  options = LanguageManager::GetLanguageList();
  ShowCurrentLanguage();
  ListenWhileActive(engine::terms::OnLanguageSet, this, &LanguageDropdown::ShowCurrentLanguage);
  ListenWhileActive(engine::input::OnTouch, this, [this](Touch touch) {
    // The list counts as part of the dropdown, or a press on a row would close it before pick
    // runs.
    const bool isElsewhere = !engine::CanvasRect(this).united(engine::CanvasRect(list)).contains(touch.position);
    if (touch.phase == Touch::Phase::Began && isElsewhere) isOpen = false;
  });
}

void LanguageDropdown::pick(int index) {
  isOpen = false;
  LanguageManager::ChangeLanguage(index);
}

void LanguageDropdown::ShowCurrentLanguage() {
  // Becomes -1, as at the start, when the current language is not in the list.
  currentIndex = static_cast<int>(LanguageManager::GetAllLanguages().indexOf(LanguageManager::GetCurrentLanguage()));
}

void LanguageItemController::OnEnabled() {
  Button::OnEnabled();
  // The index is read when the delay ends, not when the row is enabled.
  engine::DelayedCall(this, FONT_DELAY,
                      [this] { languageFont = foundation::FontManager::Instance().ReturnLanguageFont(index); });
}

}  // namespace ui
