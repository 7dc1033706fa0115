#pragma once

#include <QObject>
#include <memory>

#include "engine/core/event.h"
#include "engine/sound/clip.h"
#include "engine/sound/mixer.h"

namespace engine::sound {

class Voice;

// Plays one clip at a time, in real time. Without a device it is silent, but advances and ends all the same.
class Source : public QObject {
 public:
  explicit Source(QObject* parent = nullptr);
  ~Source() override;

  const ClipPtr& CurrentClip() const { return clip_; }
  // Another clip than the present one stops the source.
  void SetClip(ClipPtr clip);

  // Goes on from Time(); a source that is playing already starts again.
  void Play();
  void Pause();
  void Stop();
  bool IsPlaying() const { return isPlaying_; }

  float Time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // kept within 0 to 1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // 2 is twice as fast and an octave higher
  bool IsLooping() const { return isLooping_; }
  void SetLooping(bool isLooping);
  bool IsMuted() const { return isMuted_; }
  void SetMuted(bool isMuted);
  const MixerGroupPtr& Output() const { return output_; }
  void SetOutput(MixerGroupPtr group);

  // What reaches the device: the volume, through the mute flag and the output group.
  float Gain() const;

 private:
  friend class SoundDevice;

  void Advance(double seconds);
  void Sound();
  void Tune();

  ClipPtr clip_;
  MixerGroupPtr output_;
  std::unique_ptr<Voice> voice_;  // only while it plays on a device
  double time_ = 0;
  float volume_ = 1;
  float pitch_ = 1;
  bool isLooping_ = false;
  bool isMuted_ = false;
  bool isPlaying_ = false;
};

// A source has begun or resumed to play, audibly or not.
inline Event<Source*> OnPlayed;

}  // namespace engine::sound
