/*
 * Wraps OpenAL: a Speaker owns a device, its context and one buffer for each clip played so far,
 * and a Voice is one OpenAL source playing such a buffer. Each voice shares ownership of its
 * speaker, so the context and the buffers outlast the voices that use them. The al calls name no
 * context and act on the current one, which Start sets and the destructor clears.
 */
#include "engine/sound/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine::sound {

struct Speaker::Handles {
  explicit Handles(ALCdevice* opened) : device(opened, &alcCloseDevice) {}

  // The order matters: members are destroyed from the last to the first, and a context must go
  // before its device.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
};

std::shared_ptr<Speaker> Speaker::OpenSystem() {
  // Nothing is positional, and a head model would only colour the sound.
  return Start(std::make_unique<Handles>(alcOpenDevice(nullptr)), {ALC_HRTF_SOFT, ALC_FALSE});
}

std::shared_ptr<Speaker> Speaker::OpenLoopback(int sampleRate) {
  return Start(
      std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)),
      {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
}

std::shared_ptr<Speaker> Speaker::Start(std::unique_ptr<Handles> handles, std::vector<int> attributes) {
  if (!handles->device) return nullptr;
  // OpenAL reads the attributes as pairs of key and value up to a 0.
  attributes.push_back(0);
  handles->context.reset(alcCreateContext(handles->device.get(), attributes.data()));
  // The current context belongs to the whole process, so one set on a background thread serves the
  // main thread too. On failure the handles close what was opened.
  if (!handles->context || !alcMakeContextCurrent(handles->context.get())) return nullptr;
  return std::shared_ptr<Speaker>(new Speaker(std::move(handles)));
}

Speaker::Speaker(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

// The buffers are deleted while the context is still current. It is then released, because
// handles_ destroys it right after this body.
Speaker::~Speaker() {
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

// OpenAL counts frames here, which equals the number of floats only because the loopback device is
// opened as mono.
void Speaker::Render(std::span<float> samples) {
  alcRenderSamplesSOFT(handles_->device.get(), samples.data(), static_cast<ALCsizei>(samples.size()));
}

void Speaker::SetSuspended(bool isSuspended) {
  (isSuspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(handles_->device.get());
}

unsigned Speaker::BufferOf(const ClipPtr& clip) {
  // A new entry starts as 0, which is never the name of a generated buffer. The key shares
  // ownership of the clip, so its address cannot pass to another clip while the entry exists.
  ALuint& buffer = buffers_[clip];
  if (!buffer) {
    const std::vector<float> samples = clip->Decode();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
                 clip->SampleRate());
  }
  return buffer;
}

std::unique_ptr<Voice> Voice::Make(std::shared_ptr<Speaker> speaker, const ClipPtr& clip) {
  ALuint id = 0;
  alGenSources(1, &id);
  // The id is still 0 if OpenAL could not generate a source.
  if (!id) return nullptr;
  alSourcei(id, AL_BUFFER, static_cast<ALint>(speaker->BufferOf(clip)));
  return std::unique_ptr<Voice>(new Voice(std::move(speaker), id));
}

// speaker_ is let go only after this body, so the context is still there for both calls.
Voice::~Voice() {
  alSourceStop(id_);
  alDeleteSources(1, &id_);
}

void Voice::Tune(float gain, float pitch, bool isLooping) {
  alSourcef(id_, AL_GAIN, gain);
  alSourcef(id_, AL_PITCH, pitch);
  alSourcei(id_, AL_LOOPING, isLooping);
}

void Voice::Start(float seconds) {
  // Set before playing, the offset is where the playing begins.
  alSourcef(id_, AL_SEC_OFFSET, seconds);
  alSourcePlay(id_);
}

std::optional<float> Voice::Position() const {
  ALfloat seconds = 0;
  ALint state = AL_STOPPED;
  // The offset is read before the state. The other way round, a clip ending in between would count
  // as playing at 0.
  alGetSourcef(id_, AL_SEC_OFFSET, &seconds);
  alGetSourcei(id_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING ? std::optional(seconds) : std::nullopt;
}

}  // namespace engine::sound
