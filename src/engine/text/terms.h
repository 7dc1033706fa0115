#pragma once

#include <QtQml/qqml.h>

#include <QObject>
#include <QStringList>

#include "engine/core/event.h"
#include "engine/text/number_text.h"

// Every folder's terms/<code>.tsv: a key, a tab and a text on each line, with \n for a line break and # before a
// comment. Templates look a term up with qsTrId, and follow the language by themselves.
namespace engine::terms {

struct Language {
  QString name;  // in English: "Turkish"
  QString code;  // "tr"
};

const std::vector<Language>& Languages();
// Kept across restarts. At first it is the device's language, or else English.
const Language& Current();
void SetLanguage(const QString& name);
inline Event<> OnLanguageSet;

bool Has(const QString& key);
// A missing term is a fault, and gives an empty text.
QString Text(const QString& key);
QString TextIn(const QString& languageName, const QString& key);
QStringList KeysIn(const QString& languageName);

template <class... Arguments>
QString Text(const QString& key, const Arguments&... arguments) {
  return Format(Text(key), arguments...);
}

// A count and the term of what it counts: "2 Ad Skips". For exactly one it takes the term's singular, kept under the
// key followed by "/One": "1 Ad Skip".
template <class Count>
QString CountText(Count count, const QString& key) {
  return Format("{0} {1}", count, Text(count == 1 ? key + "/One" : key));
}

namespace detail {
void Start();
}

}  // namespace engine::terms

namespace engine {

// What templates need beside qsTrId.
class Texts : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  Q_INVOKABLE static QString fill(const QString& pattern, const QStringList& arguments) {
    return Fill(pattern, arguments);
  }
};

}  // namespace engine
