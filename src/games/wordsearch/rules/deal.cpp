/*
 * Deals a board in three stages: WordChooser draws the words, PlaceLevelWords lays them on a blank
 * grid, and DistributeRandomChars fills what is left. The last two share a Layout, whose letters
 * show free tiles as blanks until the fillers go in, while wordTiles records which tiles each word
 * holds. An added or dropped call on the random source changes the rest of the deal. During play,
 * Match compares the text of a selected run with the words not yet found.
 */
#include "games/wordsearch/rules/deal.h"

#include <algorithm>
#include <utility>

namespace wordsearch {

namespace {

// Bounds the draws for one word. When they run out, the board goes on with a word fewer, so
// choosing comes to an end even if the pool yields nothing usable.
constexpr int MOST_DRAWS = 48;
// Marks a tile that no word holds, so a word must not contain a space, or that tile would count as
// free.
constexpr QChar EMPTY = u' ';
constexpr int MOST_PLACEMENT_ATTEMPTS = 400;

QString Reversed(QString text) {
  std::ranges::reverse(text);
  return text;
}

Run PathOf(const BoardData& data, QPoint start, int length, WordDirection direction) {
  const QPoint step = ReturnLetterChange(direction);
  Run path;
  for (int letter = 0; letter < length; ++letter) path.push_back(data.IndexOf(start + step * letter));
  return path;
}

// Whether a word already holds a tile of that path.
bool ReturnIfWordExistsOnDirection(const QString& letters, const Run& path) {
  return std::ranges::any_of(path, [&letters](int tile) { return letters[tile] != EMPTY; });
}

std::vector<Run> FreeRuns(const BoardData& data, const QString& letters, int length, WordDirection direction) {
  const QPoint step = ReturnLetterChange(direction);
  std::vector<Run> runs;
  for (int start = 0; start < data.TileCount(); ++start) {
    Run run;
    // Contains has to come before the lookup: on a board 8 high, cell (1, -1) would give index 7,
    // which is the tile at (0, 7).
    for (QPoint cell = data.CellAt(start);
         std::ssize(run) < length && data.Contains(cell) && letters[data.IndexOf(cell)] == EMPTY; cell += step) {
      run.push_back(data.IndexOf(cell));
    }
    if (std::ssize(run) == length) runs.push_back(std::move(run));
  }
  return runs;
}

// The lesson's words keep their direction from one attempt to the next.
WordDirection ReturnPlaceableWordDirection(const BoardData& data, const Session& session, int wordIndex,
                                           Placement placement, engine::Random& random) {
  const bool isMechanicTutorial = placement == Placement::Tutorial;
  if (session.isConditionalReward) {
    return placement == Placement::RewardFacesEast ? WordDirection::East
                                                   : data.GetRandomWordDirection(random, isMechanicTutorial);
  }
  return isMechanicTutorial ? data.GetTutorialWordDirection(wordIndex) : data.GetRandomWordDirection(random);
}

// A random start in a direction drawn anew after each clash. After many clashes, any free row or column will do;
// empty when there is none.
Run PlaceWord(const BoardData& data, const QString& letters, const Session& session, int wordIndex, Placement placement,
              engine::Random& random) {
  const auto length = static_cast<int>(session.word.size());
  for (int attempt = 0; attempt < MOST_PLACEMENT_ATTEMPTS; ++attempt) {
    const WordDirection direction = ReturnPlaceableWordDirection(data, session, wordIndex, placement, random);
    const int minX = data.ReturnWordMinIndexX(length, direction);
    const int maxX = data.ReturnWordMaxIndexX(length, direction);
    const int minY = data.ReturnWordMinIndexY(length, direction);
    const int maxY = data.ReturnWordMaxIndexY(length, direction);
    // A direction without room for the word still uses up an attempt, so the loop ends and the
    // search for free runs follows even when no listed direction fits.
    if (minX > maxX || minY > maxY) continue;
    const QPoint start(BoardData::GetRandomNumber(random, minX, maxX + 1),
                       BoardData::GetRandomNumber(random, minY, maxY + 1));
    Run path = PathOf(data, start, length, direction);
    if (!ReturnIfWordExistsOnDirection(letters, path)) return path;
  }
  for (const WordDirection direction : {WordDirection::East, WordDirection::South}) {
    if (const auto runs = FreeRuns(data, letters, length, direction); !runs.empty()) return random.Pick(runs);
  }
  return {};
}

}  // namespace

// Goes by the words' tiles and not by blanks, so the answer stays the same once the fillers have
// letters.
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

// The pointer leads into sessionList and must not be kept while that vector grows or moves its
// elements.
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

// Qt's toUpper ignores the language and turns i into I, so the dotted capital is put in first:
// kilit becomes KİLİT, not KILIT.
QString UpperCase(QString word, const QString& languageCode) {
  if (languageCode.startsWith("tr", Qt::CaseInsensitive)) word.replace(u'i', u'İ');
  return word.toUpper();
}

// STAR and RAT clash, because STAR read backwards is RATS, which contains RAT.
bool Clashes(const QString& first, const QString& second) {
  return first.contains(second) || Reversed(first).contains(second) || second.contains(first) ||
         Reversed(second).contains(first);
}

bool WordChooser::Next(engine::Random& random) {
  // A clash draws again at the same length; only a word that cannot be used at all draws a new length.
  if (std::exchange(drawsLength_, false)) length_ = random.Int(data_.wordMinimumLength, data_.wordMaximumLength + 1);
  const QString word = draw_(length_, words_);
  const bool isUsable = !word.isEmpty() && word.size() <= std::min(data_.boardWidth, data_.boardHeight);
  // Just the first word is compared here; the draw itself is handed the whole list of chosen
  // words.
  const bool isClash = isUsable && !words_.isEmpty() && Clashes(words_.front(), word);
  if (isUsable && !isClash) {
    words_.push_back(word);
    NextWord();
    return false;
  }
  // This has to come before NextWord, which sets the flag again so that the next word starts with
  // a new length.
  drawsLength_ = !isUsable;
  if (++attempt_ >= MOST_DRAWS) NextWord();
  return isClash;
}

void WordChooser::NextWord() {
  ++index_;
  attempt_ = 0;
  drawsLength_ = true;
}

// With no word chosen, the first letters of the English alphabet stand in, cut to fit the board
// both ways: a minimum length of 4 on an 8 by 6 board gives four letters.
QStringList WordChooser::Words() const {
  if (!words_.isEmpty()) return words_;
  return {data_.englishAlphabet.left(std::min({data_.boardWidth, data_.boardHeight, data_.wordMinimumLength}))};
}

QStringList ChooseWords(const BoardData& data, const DrawWord& draw, engine::Random& random) {
  WordChooser chooser(data, draw);
  while (!chooser.IsDone()) chooser.Next(random);
  return chooser.Words();
}

Layout PlaceLevelWords(const BoardData& data, std::vector<Session> sessions, Placement placement,
                       engine::Random& random) {
  Layout layout{{}, QString(data.TileCount(), EMPTY)};
  for (int index = 0; Session & session : sessions) {
    // The reward word takes no number, so the lesson's words keep matching their directions by
    // position wherever it stands in the list.
    const int wordIndex = session.isConditionalReward ? 0 : index++;
    session.wordTiles = PlaceWord(data, layout.letters, session, wordIndex, placement, random);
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
      // A letter enters once however many words use it, so shared letters get no extra weight.
      if (!wordsChars.contains(letter)) wordsChars += letter;
    }
  }
  const QString excluded = data.ReturnExcludedChars(wordsChars, languageCode);
  // Three draws for every filler, whichever letter it takes.
  for (const int tile : layout.Fillers()) {
    const float r = random.Float(0, 1);
    const int wordIndex = random.Int(0, static_cast<int>(wordsChars.size()));
    const int excludedIndex = random.Int(0, static_cast<int>(excluded.size()));
    // With a rate of 0.3, a draw of 0.25 gives a letter from the words and 0.6 one from outside
    // them. If the words use up the whole alphabet, their own letters serve throughout.
    const bool confuses = wordCharFoundRate >= r || excluded.isEmpty();
    layout.letters[tile] = confuses && !wordsChars.isEmpty() ? wordsChars[wordIndex] : excluded[excludedIndex];
  }
}

}  // namespace wordsearch
