/*
 * Checks that the languages agree on the placeholders of their terms, by looking up the keys of
 * each language in all the others.
 */
#include "engine/text/terms.h"

#include <gmock/gmock.h>

#include <QRegularExpression>
#include <QSet>

#include "tests/robot/rig.h"

namespace app {
namespace {

namespace terms = engine::terms;

// A set, so order and repeats do not count: "{0} of {1}" matches "{1}, {0}, {0}". A placeholder
// has a single digit.
QSet<QString> PlaceholdersOf(const QString& text) {
  QSet<QString> found;
  for (const auto& match : QRegularExpression(R"(\{\d\})").globalMatch(text)) found << match.captured();
  return found;
}

TEST(Terms, EveryLanguageHasEveryTermWithTheSamePlaceholders) {
  robot::Rig rig;
  rig.Start();
  for (const terms::Language& language : terms::Languages()) {
    for (const QString& key : terms::KeysIn(language.name)) {
      for (const terms::Language& other : terms::Languages()) {
        EXPECT_EQ(PlaceholdersOf(terms::TextIn(other.name, key)), PlaceholdersOf(terms::TextIn(language.name, key)))
            << qPrintable(key);
      }
    }
  }
}

}  // namespace
}  // namespace app
