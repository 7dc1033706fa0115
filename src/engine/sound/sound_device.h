#pragma once

#include <QObject>
#include <QPointer>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace engine::sound {

class Source;
class Speaker;

// Moves the sources of a run, and gives them something to sound through. The real device opens in the background, and
// sources join it wherever they have got to. A stepped run mixes nothing until it is recorded.
class SoundDevice : public QObject {
 public:
  static constexpr int RECORDING_RATE = 48000;

  SoundDevice();
  ~SoundDevice() override;

  static SoundDevice& Current();

  const std::vector<QPointer<Source>>& Sources() const { return sources_; }

  // For a stepped run: the mono mix of the frames between the two calls, from the loopback device.
  void StartRecording();
  std::vector<float> EndRecording();

 private:
  friend class Source;

  void Advance();
  void Connect(std::shared_ptr<Speaker> speaker);

  std::future<std::shared_ptr<Speaker>> opening_;
  std::shared_ptr<Speaker> speaker_;
  std::vector<QPointer<Source>> sources_;
  std::optional<std::vector<float>> recording_;
};

}  // namespace engine::sound
