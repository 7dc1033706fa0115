#pragma once

#include <functional>
#include <utility>

#include "games/wordsearch/rules/board_data.h"

namespace wordsearch {

// Tiles, by BoardData::IndexOf, in the order in which they are read.
using Run = std::vector<int>;

// One target word of a board.
struct Session {
  QString word;
  bool isConditionalReward = false;
  bool isFound = false;
  Run wordTiles{};

  bool IsWanted() const { return !isFound && !isConditionalReward; }
  int ReturnMediumTile() const { return wordTiles[wordTiles.size() / 2]; }
};

struct Layout {
  std::vector<Session> sessionList;
  QString letters;  // one for each tile

  Run Fillers() const;
  QString Spell(const Run& run) const;
  // The first unfound word that the run spells, in either direction, wherever that word was placed.
  Session* Match(const Run& run);
  const Session* FirstWanted() const;
};

QString UpperCase(QString word, const QString& languageCode);
// Whether either lies inside the other, forwards or backwards.
bool Clashes(const QString& first, const QString& second);

// Gives an upper-case word of about that length, none of whose letters lie inside a word already chosen.
using DrawWord = std::function<QString(int length, const QStringList& chosen)>;

// Draws a board's words one at a time.
class WordChooser {
 public:
  WordChooser(const BoardData& data, DrawWord draw) : data_(data), draw_(std::move(draw)) {}

  // One draw. True when the word clashed with the board's first: it is drawn again at its length, a frame later.
  bool Next(engine::Random& random);
  bool IsDone() const { return index_ >= data_.totalWordCount; }
  // However poor the pool, at least one.
  QStringList Words() const;

 private:
  void NextWord();

  const BoardData& data_;
  DrawWord draw_;
  QStringList words_;
  int index_ = 0;
  int attempt_ = 0;
  int length_ = 0;
  bool drawsLength_ = true;
};

// All of a board's words at once, for a caller that need not wait between draws.
QStringList ChooseWords(const BoardData& data, const DrawWord& draw, engine::Random& random);

enum class Placement { Free, Tutorial, RewardFacesEast };

// Words never share a tile. One for which there is no room is left out.
Layout PlaceLevelWords(const BoardData& data, std::vector<Session> sessions, Placement placement,
                       engine::Random& random);
void DistributeRandomChars(const BoardData& data, float wordCharFoundRate, Layout& layout, engine::Random& random,
                           const QString& languageCode = {});

}  // namespace wordsearch
