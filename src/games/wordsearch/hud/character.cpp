/*
 * Switches the character's mood: a passing mood falls back to Idle after clipSeconds, and a
 * request for Idle waits for that while other moods interrupt at once.
 */
#include "games/wordsearch/hud/character.h"

#include "engine/core/random.h"

namespace wordsearch {

void Character::SetCharacterAnimation(Mood wanted) {
  if (wanted == Mood::Idle && clipEnd_.IsActive()) return;
  clipEnd_.Kill();
  if (wanted == Mood::Angry || wanted == Mood::Worried) take = engine::PlayRandom().Int(0, takes);
  mood = wanted;
  if (wanted == Mood::Idle || wanted == Mood::Worried) return;
  clipEnd_ = engine::DelayedCall(this, clipSeconds, [this] { mood = Mood::Idle; });
}

}  // namespace wordsearch
