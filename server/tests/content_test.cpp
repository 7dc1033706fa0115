/*
 * Checks the embedded questions and word lists once for each language, with no server running.
 * Each test gets a Content fixture that loads the bank and the pool named by the language's code,
 * then holds them against limits on amount, form and wording. A failure here calls for a change to
 * the data or to LANGUAGES.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <map>
#include <set>

#include "server/core/seeds.h"

namespace server {
namespace {

// What the tests need to know of one language. The alphabet is the inside of a regular
// expression's character class, so ranges such as A-Z are allowed in it.
struct Language {
  std::string code;
  QString alphabet;
  QStringList everyday_words;
  QStringList unfit_words;
};

// GoogleTest finds this by its name and uses it to show the parameter as its code.
void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }

QString TextOf(const Json& text) { return QString::fromStdString(text.get<std::string>()); }

// Members are initialised in the order of their declaration, so seeds has to stay above bank,
// which is taken from it. Empty lines of the word file are dropped, so a line break at its end
// adds no empty word.
class Content : public testing::TestWithParam<Language> {
 protected:
  Seeds seeds;
  const Json& bank = seeds["questions/" + GetParam().code];
  const QStringList pool =
      QString::fromStdString(ReadEmbedded("words/" + GetParam().code + ".txt").value()).split('\n', Qt::SkipEmptyParts);
};

TEST_P(Content, EveryCategoryHasSixQuestionsOfEachDifficulty) {
  std::map<std::pair<std::string, int>, int> counts;
  for (const Json& question : bank) {
    ++counts[{question.at("category").get<std::string>(), question.at("difficulty").get<int>()}];
  }

  const auto categories = seeds["questions/categories"].get<std::set<std::string>>();
  EXPECT_EQ(categories.size(), 13u);
  // 13 categories with 3 difficulties make 39 keys, and one misspelt category would make 40. This
  // has to stand before the loop, where looking up a missing pair adds it to counts.
  EXPECT_EQ(counts.size(), categories.size() * 3) << "a question has an unknown category or difficulty";
  for (const std::string& category : categories) {
    for (const int difficulty : {1, 2, 3}) {
      EXPECT_GE((counts[{category, difficulty}]), 6) << category << ' ' << difficulty;
    }
  }
}

TEST_P(Content, QuestionsAreDistinctAndFitTheCardsAndTheWire) {
  // One character that is no space, 1 to 107 more and a question mark: 3 to 109 characters in all.
  const QRegularExpression fit_question(R"(^\S.{1,107}\?$)");
  // The answers travel as {right,wrong,wrong}, and the client trims nothing.
  const QRegularExpression fit_answer(R"(^(?!\s)[^,{}]{1,25}(?<!\s)$)");

  std::set<int> ids;
  std::set<QString> texts;
  for (const Json& question : bank) {
    SCOPED_TRACE(question.dump());
    const QString text = TextOf(question.at("question"));
    EXPECT_TRUE(ids.insert(question.at("id").get<int>()).second);
    EXPECT_TRUE(texts.insert(text).second);
    EXPECT_TRUE(text.contains(fit_question));

    const Json& answers = question.at("answers");
    EXPECT_EQ(answers.size(), 3u);
    // A set drops repeats, so two equal answers would leave 2 where 3 are expected.
    EXPECT_EQ(answers.get<std::set<std::string>>().size(), answers.size());
    for (const Json& answer : answers) EXPECT_TRUE(TextOf(answer).contains(fit_answer));
  }
}

TEST_P(Content, PoolHasUpperCaseWordsOfEveryLengthAndPlentyToDeal) {
  // For English this becomes ^[A-Z]{2,10}$. The Turkish class leaves out Q, W and X.
  const QRegularExpression playable(QString("^[%1]{2,10}$").arg(GetParam().alphabet));
  std::map<qsizetype, int> counts;
  for (const QString& word : pool) {
    EXPECT_TRUE(word.contains(playable)) << word.toStdString();
    ++counts[word.size()];
  }

  // Returns how many entries it removed, so 0 means that no word is listed twice. It works on a
  // copy, as pool is const.
  EXPECT_EQ(QStringList(pool).removeDuplicates(), 0);
  EXPECT_GE(pool.size(), 1800);
  for (int length = 2; length <= 10; ++length) {
    // Lengths 3 to 6 need 300 words each and the other five lengths one each. That adds up to
    // 1205, so the total of 1800 above is a demand of its own.
    const bool is_dealt = length >= 3 && length <= 6;
    EXPECT_GE(counts[length], is_dealt ? 300 : 1) << "words of " << length << " letters";
  }
}

TEST_P(Content, PoolHasEverydayWordsAndNoRareOrOffensiveOnes) {
  // The list is searched for whole entries: HELLO may be in the pool while HELL must not be.
  for (const QString& word : GetParam().everyday_words) EXPECT_TRUE(pool.contains(word)) << word.toStdString();
  for (const QString& word : GetParam().unfit_words) EXPECT_FALSE(pool.contains(word)) << word.toStdString();
}

const Language LANGUAGES[] = {
    // HELLO and GRAPE only hold a blocked word.
    {"en", "A-Z", {"HOUSE", "COLOR", "CANDY", "HELLO", "GRAPE"}, {"HELL", "MURDERER", "BAUD", "ZETA"}},
    {"tr", "A-PR-VYZÇĞİÖŞÜ", {"IŞIK", "İNCİR", "ÇİÇEK", "ÖĞÜT"}, {"INCIR", "APTAL", "ABADİ"}},
};

// The code becomes the end of each test's name, as in
// Languages/Content.QuestionsAreDistinctAndFitTheCardsAndTheWire/en.
INSTANTIATE_TEST_SUITE_P(Languages, Content, testing::ValuesIn(LANGUAGES),
                         [](const auto& test) { return test.param.code; });

}  // namespace
}  // namespace server
