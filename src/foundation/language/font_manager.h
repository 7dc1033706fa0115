#pragma once

#include <QString>
#include <vector>

#include "engine/core/named_enum.h"

namespace foundation {

NAMED_ENUM(GameFont, Main_Ui = 0, Main_World, WordGame_Ui, WordGame_World);

// The term whose text is that font's family in the current language.
inline QString FontTerm(GameFont font) { return "Font/" + engine::NameOf(font); }

struct LanguageFont {
  QString languageName;
  QString font;  // a family

  void Describe(auto& field) { field("languageName", languageName)("font", font); }
};

// The font that each language is written in, whichever is current. The first entry stands in for any that is missing;
// without one, the family is empty, which is the system's font.
class FontManager {
 public:
  explicit FontManager(std::vector<LanguageFont> languageFonts) : languageFonts_(std::move(languageFonts)) {}
  // With the authored table.
  FontManager();

  static const FontManager& Instance();

  QString ReturnLanguageFont(const QString& language) const;
  QString ReturnLanguageFont(int languageIndex) const;

 private:
  std::vector<LanguageFont> languageFonts_;
};

}  // namespace foundation
