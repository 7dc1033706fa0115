#include "games/wordsearch/rules/deal.h"

#include <algorithm>

namespace wordsearch {

namespace {

constexpr int DRAWS_PER_LENGTH = 8;
constexpr int MOST_DRAWS = 48;
constexpr QChar EMPTY = u' ';

QString Reversed(QString text) {
  std::ranges::reverse(text);
  return text;
}

std::vector<Run> FreeRuns(const BoardData& data, const QString& letters, int length, WordDirection direction) {
  const QPoint step = ReturnLetterChange(direction);
  std::vector<Run> runs;
  for (int start = 0; start < data.TileCount(); ++start) {
    Run run;
    for (QPoint cell = data.CellAt(start);
         std::ssize(run) < length && data.Contains(cell) && letters[data.IndexOf(cell)] == EMPTY; cell += step) {
      run.push_back(data.IndexOf(cell));
    }
    if (std::ssize(run) == length) runs.push_back(std::move(run));
  }
  return runs;
}

// Empty when neither that direction nor any row or column has room.
Run PlaceWord(const BoardData& data, const QString& letters, int length, WordDirection wanted, engine::Random& random) {
  using enum WordDirection;
  for (const WordDirection direction : {wanted, East, South}) {
    if (const auto runs = FreeRuns(data, letters, length, direction); !runs.empty()) return random.Pick(runs);
  }
  return {};
}

}  // namespace

Run Layout::Fillers() const {
  Run fillers;
  for (int tile = 0; tile < letters.size(); ++tile) {
    const auto liesHere = [tile](const Session& session) { return std::ranges::count(session.wordTiles, tile) > 0; };
    if (std::ranges::none_of(sessionList, liesHere)) fillers.push_back(tile);
  }
  return fillers;
}

QString Layout::Spell(const Run& run) const {
  QString text;
  for (const int tile : run) text += letters[tile];
  return text;
}

Session* Layout::Match(const Run& run) {
  const QString text = Spell(run);
  for (Session& session : sessionList) {
    if (!session.isFound && (session.word == text || session.word == Reversed(text))) return &session;
  }
  return nullptr;
}

const Session* Layout::FirstWanted() const {
  const auto found = std::ranges::find_if(sessionList, &Session::IsWanted);
  return found == sessionList.end() ? nullptr : &*found;
}

QString UpperCase(QString word, const QString& languageCode) {
  if (languageCode.startsWith("tr", Qt::CaseInsensitive)) word.replace(u'i', u'İ');
  return word.toUpper();
}

bool Clashes(const QString& first, const QString& second) {
  return first.contains(second) || Reversed(first).contains(second) || second.contains(first) ||
         Reversed(second).contains(first);
}

QStringList ChooseWords(const BoardData& data, const std::function<QString(int)>& draw, engine::Random& random) {
  const int side = std::min(data.boardWidth, data.boardHeight);
  QStringList words;
  for (int index = 0; index < data.totalWordCount; ++index) {
    int length = 0;
    for (int attempt = 0; attempt < MOST_DRAWS; ++attempt) {
      if (attempt % DRAWS_PER_LENGTH == 0) length = random.Int(data.wordMinimumLength, data.wordMaximumLength + 1);
      const QString word = draw(length);
      if (word.isEmpty() || word.size() > side || (!words.isEmpty() && Clashes(words.front(), word))) continue;
      words.push_back(word);
      break;
    }
  }
  if (words.isEmpty()) words.push_back(data.englishAlphabet.left(std::min(side, data.wordMinimumLength)));
  return words;
}

Layout PlaceLevelWords(const BoardData& data, std::vector<Session> sessions, Placement placement,
                       engine::Random& random) {
  Layout layout{{}, QString(data.TileCount(), EMPTY)};
  for (int index = 0; Session & session : sessions) {
    const bool facesEast = placement == Placement::RewardFacesEast && session.isConditionalReward;
    const WordDirection direction = facesEast                          ? WordDirection::East
                                    : placement == Placement::Tutorial ? data.GetTutorialWordDirection(index++)
                                                                       : data.GetRandomWordDirection(random);
    session.wordTiles = PlaceWord(data, layout.letters, static_cast<int>(session.word.size()), direction, random);
    if (session.wordTiles.empty()) continue;
    for (int letter = 0; const int tile : session.wordTiles) layout.letters[tile] = session.word[letter++];
    layout.sessionList.push_back(std::move(session));
  }
  return layout;
}

void DistributeRandomChars(const BoardData& data, float wordCharFoundRate, Layout& layout, engine::Random& random,
                           const QString& languageCode) {
  QString wordsChars;
  for (const Session& session : layout.sessionList) {
    for (const QChar letter : session.word) {
      if (!wordsChars.contains(letter)) wordsChars += letter;
    }
  }
  const QString excluded = data.ReturnExcludedChars(wordsChars, languageCode);
  for (const int tile : layout.Fillers()) {
    const bool confuses = wordCharFoundRate >= random.Float(0, 1) && !wordsChars.isEmpty();
    layout.letters[tile] = random.Pick(confuses || excluded.isEmpty() ? wordsChars : excluded);
  }
}

}  // namespace wordsearch
