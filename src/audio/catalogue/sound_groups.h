#pragma once

#include <QStringList>
#include <optional>
#include <span>
#include <vector>

#include "audio/playback/sound_operation.h"
#include "engine/core/named_enum.h"
#include "engine/core/random.h"
#include "engine/sound/clip.h"
#include "engine/sound/mixer.h"

namespace audio {

using engine::sound::ClipPtr;
using engine::sound::MixerGroupPtr;

NAMED_ENUM(AudioUseType, ResourceName = 0, AudioClip = 1, ByAddress = 2);

// Sounds draw from a source of their own, so that what is heard never changes what is dealt.
engine::Random& SoundRandom();

// One sound: a clip and how to play it.
struct CadenzoSingleData {
  QString ResourceName;
  AudioUseType usageType = AudioUseType::AudioClip;
  bool isDeleted = false;
  bool isAssetGroup = false;
  MixerGroupPtr mixerGroup;
  ClipPtr clip;
  const CadenzoSubGroup* subGroup = nullptr;
  float randomWeight = 1;
  float pitch = 1;
  float volume = 1;
  int loop = 0;
  float delay = 0;
  float fadeIn = 3;
  float fadeOut = 3;
  bool hasFadeIn = false;
  bool hasFadeOut = false;
  bool hasSpecialLoop = false;
  RangedFloat loopRange{1, 1};

  // Only AudioClip plays.
  AudioUseType EffectiveUsageType() const;
};

// What a feature plays: one of its items, picked anew each time. The items point back to it, so it stays in place.
struct CadenzoSubGroup {
  CadenzoSubGroup() = default;
  CadenzoSubGroup(const CadenzoSubGroup&) = delete;
  CadenzoSubGroup& operator=(const CadenzoSubGroup&) = delete;
  virtual ~CadenzoSubGroup() = default;

  // On the given source, else on one of the effects pool. The delay is not applied: use SetDelay.
  virtual SoundOperation Play(Source* source = nullptr, float delay = 0);

  // Writes this sub-group's output, and the pitch and volume it draws, into the item that it picks. Null for none.
  CadenzoSingleData* SelectFromGroup(int sequenceIndex);
  // -1 when no weight is positive.
  static int GetRandomWeightedIndex(std::span<const CadenzoSingleData> items);

  void SetMixerGroup(bool onInit, const MixerGroupPtr& defaultSfxMixerGroup);
  bool UsesDefaultSfxMixerGroup() const { return useMixerGroup && usesMainsfxMixerGroup; }

  QString name;
  std::vector<CadenzoSingleData> data;
  RangedFloat pitchRange{1, 1};
  RangedFloat volumeRange{1, 1};
  bool useRandom = false;
  bool playInSequence = false;
  MixerGroupPtr sfxMixerGroup;
  bool usesMainsfxMixerGroup = true;
  bool UseSameResourceTypeForGroup = true;
  AudioUseType GroupUsageType = AudioUseType::ResourceName;
  bool useMixerGroup = true;
  std::shared_ptr<engine::sound::Mixer> mixerGroup;
  QString groupName;
};

// Plays its one item as authored, without a pick.
struct CadenzoBasicSoundItem : CadenzoSubGroup {
  SoundOperation Play(Source* source = nullptr, float delay = 0) override;

  std::optional<CadenzoSingleData> item;
};

struct CadenzoGroup {
  const MixerGroupPtr& GetDefaultSfxMixer() const { return MainSfxMixerGroup; }

  bool UseSameResourceTypeForGroup = true;
  AudioUseType GroupUsageType = AudioUseType::ResourceName;
  bool useMixerGroup = true;
  std::shared_ptr<engine::sound::Mixer> mixerGroup;
  QString groupName;
  bool IsGlobalGroup = true;
  QStringList enumStrings;
  std::vector<int> enumIDValues;
  bool hasMusic = false;
  bool loopMusic = false;
  bool hasSpecialLoopRange = false;
  std::vector<CadenzoSingleData> Music;
  RangedFloat loopRange;
  MixerGroupPtr MainMusicMixerGroup;
  MixerGroupPtr MainSfxMixerGroup;
  std::vector<CadenzoSubGroup*> SubGroups;
  bool showAdvancedSettings = false;
};

}  // namespace audio
