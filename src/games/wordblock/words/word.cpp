/*
 * Carries one word through its life in the slot, under the finger and on the board. Its state
 * changes at once while tweens bring position and scale after it, so callers may rely on the flags
 * before the motion ends. The position is the word's middle throughout, and letter positions and
 * hit tests are worked out from it.
 */
#include "games/wordblock/words/word.h"

#include "audio/sounds.h"
#include "engine/tween/tweens.h"
#include "foundation/haptics/haptic_manager.h"
#include "games/wordblock/board/board_manager.h"
#include "games/wordblock/rules/letter_points.h"

namespace wordblock {

namespace {

namespace tween = engine::tween;
using foundation::HapticManager;
using foundation::HapticType;

constexpr qreal DRAGGED_Z = 1e6;
// Placed letters draw by their rows, the lower over the higher, whichever word they are of.
constexpr int TOP_ORDER = 15;
constexpr float SCALE_WORD_TIME = 0.35f;
constexpr float RETURN_DEF_POS_TIME = 0.45f;

}  // namespace

// Also run again for a joker, which therefore grows anew from nothing in the same slot.
void Word::CreateWord(const Candidate& word, QPointF slot) {
  word_ = word;
  slot_ = slot;
  QList<int> points;
  for (const QChar letter : word.text) points.append(GetLetterPoint(letter));
  letterPoints = points;
  text = word.text;
  isJokerWord = word.isJoker;
  setPosition(slot);
  setScale(0);
  ScaleTo(SLOT_SCALE, 0.5f);
}

void Word::ConvertToJokerWord() { CreateWord(MakeJoker(word_), slot_); }

void Word::ScaleTo(qreal scale, float seconds) { tween::Scale(this, scale, seconds).Ease(QEasingCurve::OutBack); }

QPointF Word::LetterPosition(int letter) const {
  // Offsets are centred on the middle: five letters lie at -2 to 2 pitches, four at -1.5 to 1.5.
  const qreal offset = (letter - (word_.Length() - 1) / 2.0) * BoardManager::PITCH;
  return position() + (isVertical ? QPointF(0, offset) : QPointF(offset, 0));
}

bool Word::IsUnder(QPointF point) const {
  // A word in its slot is small, so it is given more than its tiles.
  const qreal halfLength = word_.Length() * BoardManager::PITCH / 2 * (isOnBoard ? 1 : SLOT_SCALE);
  const qreal halfWidth = BoardManager::PITCH * (isOnBoard ? 0.5 : 0.62);
  // Swapping x and y lets a vertical word be tested as if it lay flat. Five letters reach 2.5
  // pitches from the middle on the board and 1.75 in the slot.
  const QPointF away = isVertical ? (point - position()).transposed() : point - position();
  return qAbs(away.x()) <= halfLength && qAbs(away.y()) <= halfWidth;
}

void Word::OnFingerDown() {
  isSelected = true;
  setZ(DRAGGED_Z);
  ScaleTo(1, SCALE_WORD_TIME);
  audio::Sound("Wordblock/click").Play();
  HapticManager::CallHaptic(HapticType::MediumImpact);
}

void Word::RotateWord() {
  isVertical = !isVertical;
  audio::Sound("Wordblock/rotation").Play();
  HapticManager::CallHaptic(HapticType::MediumImpact);
}

void Word::ReturnWordDefault() {
  // Slots hold horizontal words, so a turn made during the drag is undone.
  isVertical = false;
  isReturning = true;
  ScaleTo(SLOT_SCALE, SCALE_WORD_TIME);
  audio::Sound("Wordblock/failPlacement").Play();
  // It counts as held, and cannot be picked again, until it is home.
  tween::Move(this, slot_, RETURN_DEF_POS_TIME).Ease(QEasingCurve::OutBack).OnComplete(this, [this] {
    isSelected = false;
    isReturning = false;
    setZ(0);
  });
}

void Word::PlaceWord(WordId placedId, Placement at) {
  id = placedId;
  placement = at;
  state = WordState::Placed;
  isSelected = false;
  isOnBoard = true;
  QList<int> orders;
  // A letter in row 5 gets 10, one in row 3 gets 12.
  for (int letter = 0; letter < word_.Length(); ++letter) orders.append(TOP_ORDER - at.At(letter).row);
  letterOrders = orders;
  setScale(1.12);
  ScaleTo(1, PLACE_WORD_TIME);
  tween::Move(this, BoardManager::CentreOf(at, word_.Length()), PLACE_WORD_TIME)
      .Ease(QEasingCurve::OutCubic)
      .OnComplete(this, [this] {
        // Read on landing, when WordManager::PlaceWord has already set the group's size. Read at
        // the call, it would still be 1.
        audio::Sound(groupSize > 1 ? "Wordblock/intersection" : "Wordblock/placement").Play();
        HapticManager::CallHaptic(HapticType::HeavyImpact);
      });
}

}  // namespace wordblock
