/*
 * Looks up the texts of the current language and serves them to C++ and, through a Qt translator,
 * to qsTrId in QML. A language's table is read from the asset modules on first use and then kept,
 * with the chosen language, in per-run state. Changing the language stores the choice,
 * retranslates QML and then tells the listeners.
 */
#include "engine/text/terms.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlEngine>
#include <QTranslator>
#include <algorithm>
#include <map>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/preferences.h"
#include "engine/io/storage.h"
#include "engine/runtime.h"

namespace engine::terms {
namespace {

constexpr const char* LANGUAGE_KEY = "Language";

using Table = QHash<QString, QString>;

Table LoadTable(const QString& code) {
  Table table;
  for (const QString& module : QDir(AssetPath("")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    const QString path = QString("%1/terms/%2.tsv").arg(module, code);
    // A module need not have terms for this language.
    if (!QFile::exists(AssetPath(path))) continue;
    for (const QString& line : QString::fromUtf8(ReadAsset(path)).split('\n', Qt::SkipEmptyParts)) {
      if (line.startsWith('#')) continue;
      const QString key = line.section('\t', 0, 0);
      // A fault does not end the loading: of repeated keys the last one read stands, and a line
      // without a tab leaves an empty text.
      if (!line.contains('\t') || table.contains(key))
        log::Fault(QString("%1 repeats or has no text for %2").arg(path, key));
      // The text is all that follows the first tab, further tabs included.
      table[key] = line.section('\t', 1).replace("\\n", "\n");
    }
  }
  return table;
}

// The result points into the static list of languages, so it stays valid and can be compared by
// address.
const Language* Find(const QString& value, QString Language::*field) {
  const auto language = std::ranges::find(Languages(), value, field);
  return language == Languages().end() ? nullptr : &*language;
}

struct State {
  const Language* current = nullptr;
  // A map keeps its elements in place, so a table handed out by reference survives the loading of
  // another.
  std::map<QString, Table> tables;
};

const Table& TableOf(const QString& languageName) {
  // Reads the files only for a new entry. An unknown language keeps an empty table.
  const auto [table, isNew] = PerRun<State>().tables.try_emplace(languageName);
  if (const Language* language = Find(languageName, &Language::name); isNew && language)
    table->second = LoadTable(language->code);
  return table->second;
}

// Answers qsTrId, whose lookups are the only ones without a context.
class Translator : public QTranslator {
 public:
  // The base class would call itself empty, as it has no file loaded.
  bool isEmpty() const override { return false; }

  QString translate(const char* context, const char* key, const char*, int) const override {
    if (context) return {};
    // An empty key is answered here, without the fault that a lookup would report.
    const QString text = *key ? Text(QString::fromUtf8(key)) : QString();
    return text.isNull() ? QString("") : text;  // a null text would make Qt show the key
  }
};

}  // namespace

const std::vector<Language>& Languages() {
  static const std::vector<Language> LANGUAGES{{"English", "en"}, {"Turkish", "tr"}};
  return LANGUAGES;
}

const Language& Current() {
  // A reference to the stored pointer, so the first answer is kept. The saved name goes first,
  // then the device's language, then the head of the list; a saved name that is not in the list
  // falls through.
  const Language*& current = PerRun<State>().current;
  if (!current) current = Find(preferences::GetString(LANGUAGE_KEY), &Language::name);
  if (!current) current = Find(QLocale::languageToCode(Device::Current().locale.language()), &Language::code);
  if (!current) current = &Languages().front();
  return *current;
}

void SetLanguage(const QString& name) {
  const Language* language = Find(name, &Language::name);
  if (!language) return log::Error("There is no language " + name);
  // Compared before the assignment, after which Current() would already give the new language.
  const bool isChanged = language != &Current();
  PerRun<State>().current = language;
  // Saved even when unchanged, so a language that came from the device is now a fixed choice.
  preferences::SetString(LANGUAGE_KEY, name);
  if (!isChanged) return;
  // Needs the new language in place, as the bindings look their texts up again. Listeners then
  // find QML already updated.
  Runtime::Current().Qml().retranslate();
  OnLanguageSet.Raise();
}

bool Has(const QString& key) { return TableOf(Current().name).contains(key); }

QString Text(const QString& key) { return TextIn(Current().name, key); }

QString TextIn(const QString& languageName, const QString& key) {
  const Table& table = TableOf(languageName);
  if (!table.contains(key)) log::Fault(QString("There is no term %1 in %2.").arg(key, languageName));
  // A missing key gives a null text after the fault, which the translator turns into an empty one.
  return table.value(key);
}

QStringList KeysIn(const QString& languageName) { return TableOf(languageName).keys(); }

// Qt does not take ownership of an installed translator, so the per-run state holds it.
void detail::Start() { QCoreApplication::installTranslator(&PerRun<Translator>()); }

}  // namespace engine::terms
