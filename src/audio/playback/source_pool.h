#pragma once

#include <functional>
#include <vector>

#include "audio/catalogue/sound_groups.h"

namespace audio {

// Default and Sfx share the effects pool.
NAMED_ENUM(SoundType, Default = 0, Sfx = 1, BgMusic = 2);

// The sources of one bus and its mute switch. It only ever grows.
class SourcePool {
 public:
  // The sources that it makes belong to the owner.
  explicit SourcePool(QObject* owner) : owner_(owner) {}

  // Does nothing unless the pool is empty. `first`, when given, takes the first place.
  void Fill(int count, Source* first, const MixerGroupPtr& output);
  Source* AddNewAudioSource(const MixerGroupPtr& output);
  // The first source that is idle, unreserved and not in use, now reserved; null when there is none.
  Source* Reserve(const std::function<bool(const Source*)>& isInUse);
  void Release(const Source* source);

  // Sets the sources' own flags and, given a group, the level of its mixer's parameter.
  void ToggleMute(bool mute, const MixerGroupPtr& group, const QString& parameter);
  void MuteSources(bool mute);

  bool IsMuted() const { return isMuted_; }
  const std::vector<QPointer<Source>>& Sources() const { return sources_; }

 private:
  QObject* owner_;
  std::vector<QPointer<Source>> sources_;
  std::vector<QPointer<Source>> selectedSources_;
  float levelBeforeMute_ = 0;
  bool isMuted_ = false;
};

}  // namespace audio
