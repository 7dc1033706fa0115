#pragma once

#include <functional>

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

// `draw` gives an upper-case word of about that length. However poor its words are, at least one comes back.
QStringList ChooseWords(const BoardData& data, const std::function<QString(int)>& draw, engine::Random& random);

enum class Placement { Free, Tutorial, RewardFacesEast };

// Words never share a tile. One for which there is no room is left out.
Layout PlaceLevelWords(const BoardData& data, std::vector<Session> sessions, Placement placement,
                       engine::Random& random);
void DistributeRandomChars(const BoardData& data, float wordCharFoundRate, Layout& layout, engine::Random& random,
                           const QString& languageCode = {});

}  // namespace wordsearch
