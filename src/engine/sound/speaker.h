#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/sound/clip.h"

namespace engine::sound {

// An open output of OpenAL. There is one at a time.
class Speaker {
 public:
  // Both give null when there is none to be had. The system's may take a while, and may be opened on any thread.
  static std::shared_ptr<Speaker> OpenSystem();
  static std::shared_ptr<Speaker> OpenLoopback(int sampleRate);

  ~Speaker();

  // The loopback output mixes only when it is asked to.
  void Render(std::span<float> samples);
  void SetSuspended(bool isSuspended);

 private:
  friend class Voice;
  struct Handles;

  explicit Speaker(std::unique_ptr<Handles> handles);
  static std::shared_ptr<Speaker> Start(std::unique_ptr<Handles> handles, std::vector<int> attributes);
  unsigned BufferOf(const ClipPtr& clip);

  std::unique_ptr<Handles> handles_;
  std::map<ClipPtr, unsigned> buffers_;
};

// One clip sounding through a speaker, from Start until it ends or the voice is destroyed.
class Voice {
 public:
  // Null when the speaker has no voice left.
  static std::unique_ptr<Voice> Make(std::shared_ptr<Speaker> speaker, const ClipPtr& clip);

  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Tune(float gain, float pitch, bool isLooping);
  void Start(float seconds);
  // Nothing once it has ended.
  std::optional<float> Position() const;

 private:
  Voice(std::shared_ptr<Speaker> speaker, unsigned id) : speaker_(std::move(speaker)), id_(id) {}

  std::shared_ptr<Speaker> speaker_;
  unsigned id_;
};

}  // namespace engine::sound
