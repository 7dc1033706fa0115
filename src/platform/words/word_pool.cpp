/*
 * Cleans a language's words and sorts them by length, then hands out random ones that aren't part
 * of any word in the session list. ReturnIfContainsWord makes that test for the draws and for the
 * full pass alike.
 */
#include "platform/words/word_pool.h"

#include <QRegularExpression>
#include <algorithm>

#include "engine/core/log.h"

namespace platform {
namespace {

// Nearly every word qualifies, so a few blind draws spare the walk through the whole bucket.
constexpr int BLIND_DRAWS = 8;

}  // namespace

WordPool::WordPool(const QStringList& words) {
  const QRegularExpression stray(R"([^\w:/ ])", QRegularExpression::UseUnicodePropertiesOption);
  for (QString word : words) {
    word.remove(stray);
    // Length is judged after cleaning, so an empty last line from a file drops out here.
    if (word.size() < MIN_WORD_LENGTH || word.size() > MAX_WORD_LENGTH) continue;
    wordDictionary_[word.size()].append(word);
    words_.insert(word);
  }
}

QString WordPool::ReturnWordByLength(int length, const QStringList& sessionList, engine::Random& random) const {
  const auto bucket = wordDictionary_.find(length);
  if (bucket == wordDictionary_.end()) return DEFAULT_WORD;

  const auto isUsed = [&sessionList](const QString& word) { return ReturnIfContainsWord(word, sessionList); };
  // A bucket exists only once a word has gone into it, so Pick has something to draw from.
  for (int draw = 0; draw < BLIND_DRAWS; ++draw) {
    if (const QString& word = random.Pick(bucket->second); !isUsed(word)) return word;
  }
  // Eight draws can all miss by bad luck, so only this full pass may conclude that nothing is
  // left.
  QStringList unused = bucket->second;
  unused.removeIf(isUsed);
  return unused.isEmpty() ? DEFAULT_WORD : random.Pick(unused);
}

bool ReturnIfContainsWord(const QString& word, const QStringList& wordList) {
  // "can" is found in a listed "Candy", but "candy" isn't found in a listed "can".
  const QString upper = word.toUpper();
  const auto found =
      std::ranges::find_if(wordList, [&upper](const QString& listed) { return listed.toUpper().contains(upper); });
  if (found == wordList.end()) return false;
  engine::log::Info("List word: " + *found + " contains target word: " + word);
  return true;
}

}  // namespace platform
