#pragma once

#include "games/wordblock/board/board_manager.h"
#include "games/wordblock/effects/pool_manager.h"
#include "games/wordblock/words/word.h"

namespace wordblock {

// Deals the candidates, lays them on the board and explodes them.
class WordManager : public engine::Component {
  Q_OBJECT
  QML_ELEMENT
  AUTHORED(wordblock::BoardManager*, board)
  AUTHORED(wordblock::PoolManager*, effects)
  AUTHORED(QList<QPointF>, wordPositions)

 public:
  void CreateWords();
  void CreateWords(const QStringList& texts);
  void ResetWords();
  const std::vector<Word*>& CurrentPlaceableWords() const { return candidates_; }
  bool IsGameOver() const;
  Word* SelectableWordAt(QPointF point) const;
  Word* ExplodableWordAt(QPointF point) const;

  bool Fits(const Word& word, Placement at) const;
  void PlaceWord(Word& word, Placement at);
  void ExplodeAdjacentLetters(const Word& word);
  void ExplodeAllPlacedWords();
  void ExplodeRemainingIntersections();
  void PlacedWordsFinishAnimation();
  void ShakePlacedWords();

  // The trails set out from that point.
  engine::Routine RefreshWordsForBooster(QPointF from);
  void ConvertFirstToJoker();

  engine::Event<> OnWordPlaced;
  // Once for each group.
  engine::Event<> OnWordDestroyed;

 private:
  engine::Routine ExplodeLetters(WordId id, float delay);
  void ThrowAtLetters(PoolManager::Effect effect, const Word& word);

  // Children. A word leaves its list before it is destroyed.
  std::vector<Word*> candidates_;
  std::map<WordId, Word*> placed_;
};

}  // namespace wordblock
