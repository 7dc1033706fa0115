/*
 * Owns the words from deal to explosion and keeps the screen in step with the board's rules. A
 * word starts among the candidates, moves to the placed map under the id that the board gives it,
 * and leaves both map and rules when its last letter has exploded. Explosions run as routines that
 * hold a word across waits, so a reset has to stop them before it destroys anything.
 */
#include "games/wordblock/words/word_manager.h"

#include "audio/sounds.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/wordblock/rules/letter_points.h"
#include "platform/words/word_resource_manager.h"

namespace wordblock {

namespace {

constexpr int SHORTEST_WORD = 3;
constexpr int LONGEST_WORD = 6;
constexpr float TIME_BETWEEN_EXPLOSIONS = 0.12f;
constexpr float TIME_BETWEEN_LETTERS_EXPLOSIONS = 0.012f;
constexpr float CONVERT_JOKER_TIME = 0.2f;
constexpr float REFRESH_TIME = 0.5f;

}  // namespace

void WordManager::CreateWords() {
  QStringList texts;
  while (texts.size() < wordPositions.size()) {
    texts << platform::WordResourceManager::ReturnWordByLength(
        engine::PlayRandom().Int(SHORTEST_WORD, LONGEST_WORD + 1));
  }
  CreateWords(texts);
}

// Needs a slot position for each text. Composing the text first joins a letter and its accent into
// one character where such a character exists, as points are given per character.
void WordManager::CreateWords(const QStringList& texts) {
  for (int slot = 0; slot < texts.size(); ++slot) {
    Word* word = engine::Instantiate<Word>("Wordblock/WordView", this);
    word->CreateWord(MakeCandidate(texts[slot].normalized(QString::NormalizationForm_C)), wordPositions[slot]);
    candidates_.push_back(word);
  }
}

void WordManager::ResetWords() {
  // Comes first, or a waiting explosion would go on with a destroyed word.
  StopAllRoutines();
  for (Word* word : std::exchange(candidates_, {})) engine::Destroy(word);
  for (const auto& [id, word] : std::exchange(placed_, {})) engine::Destroy(word);
}

bool WordManager::IsGameOver() const {
  std::vector<Candidate> contents;
  for (const Word* word : candidates_) contents.push_back(word->Content());
  return board->rules.IsGameOver(contents);
}

Word* WordManager::SelectableWordAt(QPointF point) const {
  const auto found = std::ranges::find_if(candidates_, [point](const Word* word) {
    // A word on its way home still counts as selected and is passed over.
    return word->isSelectable && !word->isSelected && word->IsUnder(point);
  });
  return found == candidates_.end() ? nullptr : *found;
}

Word* WordManager::ExplodableWordAt(QPointF point) const {
  for (const auto& [id, word] : placed_) {
    if (word->CanExplode() && word->IsUnder(point)) return word;
  }
  return nullptr;
}

bool WordManager::Fits(const Word& word, Placement at) const {
  // A lesson's word is compared with its placement alone, without asking the rules.
  return word.tutorialPlacement ? at == word.tutorialPlacement : board->rules.IsPlaceable(word.Content(), at);
}

void WordManager::ThrowAtLetters(PoolManager::Effect effect, const Word& word) {
  for (int i = 0; i < word.Content().Length(); ++i) {
    effects->Throw(
        effect, word.position() + (word.LetterPosition(i) - word.position()) * (word.isOnBoard ? 1 : Word::SLOT_SCALE));
  }
}

void WordManager::PlaceWord(Word& word, Placement at) {
  // The order matters: the board gives the id, the map needs it, and the group below is looked up
  // in the map, where a missing member would throw.
  word.PlaceWord(board->PlaceWord(word.Content(), at), at);
  std::erase(candidates_, &word);
  placed_[word.id] = &word;
  engine::DelayedGameCall(&word, Word::PLACE_WORD_TIME,
                          [this, &word] { ThrowAtLetters(PoolManager::Placement, word); });

  const Group group = board->rules.Intersections(word.id);
  const int size = static_cast<int>(group.size());
  for (const WordId member : group) placed_.at(member)->groupSize = size;
  if (size > 1) effects->ShowGroupSize(BoardManager::CentreOf(at.first), size);
  // Raised last, so that listeners find the lists and group sizes up to date.
  OnWordPlaced.Raise();
}

// The event is raised once and right away, while the letters are still exploding. The third word
// of a group starts 0.24 s after the first.
void WordManager::ExplodeAdjacentLetters(const Word& word) {
  const Group group = board->rules.Intersections(word.id);
  for (int k = 0; const WordId member : group)
    ExplodeLetters(member, TIME_BETWEEN_EXPLOSIONS * static_cast<float>(k++));
  OnWordDestroyed.Raise();
  board->ShowBoostPopup(static_cast<int>(group.size()));
  audio::Sound("Wordblock/explosion").Play();
}

engine::Routine WordManager::ExplodeLetters(WordId id, float delay) {
  Word* word = placed_.at(id);
  // Set before the first wait, so that CanExplode refuses a second tap on a word that is already
  // going.
  word->state = WordState::Explode;
  board->rules.MarkExploding(id);
  co_await Seconds(delay);

  foundation::HapticManager::CallHaptic(foundation::HapticType::MediumImpact);
  const int length = word->Content().Length();
  for (int i = 0; i < length; ++i) {
    effects->Throw(PoolManager::WordExplosion, BoardManager::CentreOf(word->placement.At(i)));
    board->ExplodeCell(word->placement.At(i));
    word->explodedLetters = i + 1;
    co_await Seconds(TIME_BETWEEN_LETTERS_EXPLOSIONS);
  }
  // The worth is asked for while the rules still know the word.
  effects->SendPoints(BoardManager::CentreOf(word->placement.At(length - 1)), board->rules.Worth(id));
  board->rules.RemovePlacedWord(id);
  placed_.erase(id);
  engine::Destroy(word);
}

// Takes lone words as well as groups, a sixtieth of a second apart, and raises no OnWordDestroyed.
void WordManager::ExplodeAllPlacedWords() {
  constexpr float FRAME = 1 / 60.f;
  for (int k = 0; const WordId id : board->rules.PlacedWords()) ExplodeLetters(id, FRAME * static_cast<float>(k++));
}

void WordManager::ExplodeRemainingIntersections() {
  for (const WordId id : board->rules.PlacedWords()) {
    // Exploding one member marks its whole group, so the others fail CanExplode and the group goes
    // once.
    if (const Word* word = placed_.at(id); word->CanExplode()) ExplodeAdjacentLetters(*word);
  }
}

void WordManager::PlacedWordsFinishAnimation() {
  for (const WordId id : board->rules.PlacedWords()) {
    placed_.at(id)->isFinished = true;
    ThrowAtLetters(PoolManager::Placement, *placed_.at(id));
  }
}

void WordManager::ShakePlacedWords() {
  for (const auto& [id, word] : placed_) word->isShaking = true;
}

engine::Routine WordManager::RefreshWordsForBooster(QPointF from) {
  // The list is emptied at once, so a shrinking word can no longer be picked.
  for (Word* word : std::exchange(candidates_, {})) {
    effects->SendRespawnTrail(from, word->Slot());
    engine::tween::Scale(word, 0, REFRESH_TIME).Ease(QEasingCurve::InBack).OnComplete(word, [word] {
      engine::Destroy(word);
    });
  }
  co_await Seconds(REFRESH_TIME);
  // New words may have been dealt during the wait; a second deal would put two in a slot.
  if (candidates_.empty()) CreateWords();
}

void WordManager::ConvertFirstToJoker() {
  if (candidates_.empty()) return;
  // The first word left in the list, which need not be in the first slot.
  Word* word = candidates_.front();
  word->ConvertToJokerWord();
  engine::DelayedGameCall(word, CONVERT_JOKER_TIME, [this, word] { ThrowAtLetters(PoolManager::Star, *word); });
}

}  // namespace wordblock
