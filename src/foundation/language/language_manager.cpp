/*
 * Lists and switches languages through engine::terms and keeps no choice of its own. Button
 * indices follow GetAllLanguages, whose order GetLanguageList shares, so a label's index selects
 * its language.
 */
#include "foundation/language/language_manager.h"

#include "engine/core/log.h"
#include "engine/text/terms.h"

namespace foundation {

QString LanguageManager::GetCurrentLanguage() {
  const QString& language = engine::terms::Current().name;
  engine::log::Info("<color=cyan>Current Language: " + language + "</color>");
  return language;
}

QStringList LanguageManager::GetAllLanguages() {
  QStringList names;
  for (const auto& language : engine::terms::Languages()) names << language.name;
  return names;
}

QStringList LanguageManager::GetLanguageList() {
  QStringList labels;
  for (const QString& language : GetAllLanguages()) labels << engine::terms::TextIn(language, "ProfileChangeLanguages");
  return labels;
}

void LanguageManager::ChangeLanguage(int buttonIndex) {
  // For an index out of range, negative ones included, value() gives an empty string.
  const QString language = GetAllLanguages().value(buttonIndex);
  if (language.isEmpty()) return engine::log::Error(QString("There is no language at index %1.").arg(buttonIndex));
  // Picking the current language again raises no event.
  if (language == engine::terms::Current().name) return;
  // The switch comes before the event, so listeners run after it.
  SetLanguage(language);
  OnLanguageChanged.Raise();
}

void LanguageManager::SetLanguage(const QString& language) { engine::terms::SetLanguage(language); }

}  // namespace foundation
