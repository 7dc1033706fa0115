/*
 * Picks the item a sub-group plays and hands it to the manager. Play asks SelectFromGroup for an
 * item, which takes its index from the caller, a weighted draw or the front of the list, and then
 * writes the output, pitch and volume into that item.
 */
#include "audio/catalogue/sound_groups.h"

#include <limits>

#include "audio/cadenzo.h"
#include "audio/catalogue/log_wrapper.h"
#include "engine/core/log.h"
#include "engine/text/number_text.h"

namespace audio {

engine::Random& SoundRandom() {
  struct Draws {
    engine::Random random;
  };
  return engine::PerRun<Draws>().random;
}

// The sub-group's type wins over the item's own clip, and a clip wins over a resource name.
AudioUseType CadenzoSingleData::EffectiveUsageType() const {
  if (subGroup) return subGroup->GroupUsageType;
  if (clip) return AudioUseType::AudioClip;
  return ResourceName.isEmpty() ? usageType : AudioUseType::ResourceName;
}

SoundOperation CadenzoSubGroup::Play(Source* source, float) {
  const CadenzoSingleData* item = SelectFromGroup(-1);
  if (item && item->clip) return Cadenzo::Instance().PlayThis(*item, source);
  LogWrapper::Error("The cadenzo group you want to play contains no clip");
  return {};
}

SoundOperation CadenzoBasicSoundItem::Play(Source* source, float) {
  if (item) return Cadenzo::Instance().PlayThis(*item, source);
  LogWrapper::Error("The cadenzo basic group you want to play contains no clip");
  return {};
}

CadenzoSingleData* CadenzoSubGroup::SelectFromGroup(int sequenceIndex) {
  if (data.empty()) {
    engine::log::Error(
        engine::Format("SelectFromGroup method could not find any clip data in the given group {0}", name));
    return nullptr;
  }
  // The caller's index counts only in sequence. The check below also catches the -1 of a draw in
  // which no weight is positive.
  const int index = playInSequence ? sequenceIndex : useRandom ? GetRandomWeightedIndex(data) : 0;
  if (index < 0 || index >= std::ssize(data)) return nullptr;

  const auto draw = [this](RangedFloat range) {
    return useRandom ? SoundRandom().Float(range.minValue, range.maxValue) : 1;
  };
  CadenzoSingleData& item = data[index];
  // Written into the stored item itself, so the values last until the next pick replaces them.
  // Without useRandom, pitch and volume become 1.
  item.mixerGroup = sfxMixerGroup;
  item.pitch = draw(pitchRange);
  item.volume = draw(volumeRange);
  return &item;
}

int CadenzoSubGroup::GetRandomWeightedIndex(std::span<const CadenzoSingleData> items) {
  if (items.empty()) return -1;
  float sum = 0;
  for (int index = 0; index < std::ssize(items); ++index) {
    const float weight = items[index].randomWeight;
    // The first infinite weight always wins. It must not reach the sum, where infinity divided by
    // infinity would give no usable share.
    if (weight == std::numeric_limits<float>::infinity()) return index;
    if (weight > 0) sum += weight;
  }

  // Rounding may leave the total just under the draw, which then falls to the last item that has a chance.
  const float draw = SoundRandom().Float(0, 1);
  // Weights 1 and 3 sum to 4, so the running total goes 0.25, then 1. A draw of 0.2 takes index 0
  // and a draw of 0.6 index 1.
  float total = 0;
  int chosen = -1;
  for (int index = 0; index < std::ssize(items); ++index) {
    if (const float weight = items[index].randomWeight; weight > 0) {
      chosen = index;
      total += weight / sum;
      if (total >= draw) break;
    }
  }
  return chosen;
}

void CadenzoSubGroup::SetMixerGroup(bool onInit, const MixerGroupPtr& defaultSfxMixerGroup) {
  // On init the default is taken over regardless of the flag; later only by sub-groups that follow
  // it. A null default changes nothing.
  if (!(onInit || usesMainsfxMixerGroup) || !defaultSfxMixerGroup) return;
  sfxMixerGroup = defaultSfxMixerGroup;
  usesMainsfxMixerGroup = true;
}

}  // namespace audio
