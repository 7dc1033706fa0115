#pragma once

#include <QStringList>

#include "engine/core/event.h"

namespace foundation {

// The player's choice of language, behind ui::LanguageDropdown. Languages go by their English names.
class LanguageManager {
 public:
  // The player has picked another language.
  static inline engine::Event<> OnLanguageChanged;

  static QString GetCurrentLanguage();
  static QStringList GetAllLanguages();
  // In the same order, each as it calls itself.
  static QStringList GetLanguageList();

  static void ChangeLanguage(int buttonIndex);
  // Every text follows, but nothing is raised.
  static void SetLanguage(const QString& language);
};

}  // namespace foundation
