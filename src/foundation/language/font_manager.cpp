/*
 * Finds a font family by language name or by index in a table read from JSON, with the name search
 * reduced to an index so that both share one fallback.
 */
#include "foundation/language/font_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/json.h"

namespace foundation {

FontManager::FontManager()
    : FontManager(engine::LoadAsset<std::vector<LanguageFont>>("Foundation/data/language_fonts.json")) {}

const FontManager& FontManager::Instance() { return engine::PerRun<FontManager>(); }

QString FontManager::ReturnLanguageFont(const QString& language) const {
  const auto entry = std::ranges::find(languageFonts_, language, &LanguageFont::languageName);
  // A name that is not found yields the index just past the end, which the other overload answers
  // with the first entry.
  return ReturnLanguageFont(static_cast<int>(entry - languageFonts_.begin()));
}

QString FontManager::ReturnLanguageFont(int languageIndex) const {
  // This must come first, since the fallback reads entry 0.
  if (languageFonts_.empty()) {
    engine::log::Error("No language has a font.");
    return {};
  }
  const bool exists = languageIndex >= 0 && languageIndex < std::ssize(languageFonts_);
  return languageFonts_[exists ? languageIndex : 0].font;
}

}  // namespace foundation
