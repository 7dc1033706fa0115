/*
 * Reads recordings through libsndfile from bytes in memory. Clip::Open parses the header, refuses
 * what the rest of the engine could not play, and keeps the bytes encoded. Clip::Decode parses
 * those bytes again at each call and caches nothing, so whoever needs the samples more than once
 * should hold on to them.
 */
#include "engine/sound/clip.h"

#include <sndfile.h>

#include <QBuffer>

#include "engine/core/log.h"

namespace engine::sound {
namespace {

// The limit counts frames, not time: 28,800,000 are ten minutes at 48000 a second and twenty at
// 24000. Decoded to floats they take about 115 MB.
constexpr sf_count_t MOST_FRAMES = 48000 * 600;

// A sound file that lies in memory.
class SoundFile {
 public:
  explicit SoundFile(const QByteArray& bytes) {
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* self) -> sf_count_t { return Buffer(self).size(); },
        .seek = &Seek,
        .read = [](void* to, sf_count_t count, void* self) -> sf_count_t {
          return Buffer(self).read(static_cast<char*>(to), count);
        },
        .tell = [](void* self) -> sf_count_t { return Buffer(self).pos(); },
    };
    // The library keeps the address of buffer_ for later callbacks, so this object must stay where
    // it was built.
    file_.reset(sf_open_virtual(&io, SFM_READ, &info_, &buffer_));
  }

  // Samples() relies on the mono check: it makes room for one float a frame, and two channels
  // would be written past the end. At least one frame means that a clip's length is above 0, which
  // Source divides by when it loops.
  bool IsSound() const {
    return file_ && info_.channels == 1 && info_.samplerate > 0 && info_.frames > 0 && info_.frames <= MOST_FRAMES;
  }

  const SF_INFO& Info() const { return info_; }

  // What cannot be read stays silent.
  std::vector<float> Samples() {
    std::vector<float> samples(info_.frames);
    sf_readf_float(file_.get(), samples.data(), info_.frames);
    return samples;
  }

 private:
  static QBuffer& Buffer(void* self) { return *static_cast<QBuffer*>(self); }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    QBuffer& buffer = Buffer(self);
    const qint64 origin = whence == SEEK_CUR ? buffer.pos() : whence == SEEK_END ? buffer.size() : 0;
    // SEEK_SET counts from 0. A target outside the file stops at its edge: in 100 bytes, 10 past
    // the end gives 100.
    buffer.seek(std::clamp<qint64>(origin + offset, 0, buffer.size()));
    return buffer.pos();
  }

  QBuffer buffer_;
  SF_INFO info_{};
  // Declared after buffer_, so that it is closed first, while its callbacks still have a buffer to
  // work on.
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file_{nullptr, &sf_close};
};

}  // namespace

ClipPtr Clip::Open(const QString& name, const QByteArray& encoded) {
  const SoundFile file(encoded);
  if (!file.IsSound()) {
    log::Error("The clip " + name + " is damaged.");
    return nullptr;
  }
  Clip clip;
  clip.name_ = name;
  clip.encoded_ = encoded;
  clip.sampleRate_ = file.Info().samplerate;
  // Divided as doubles, because a float holds whole numbers exactly only up to 16,777,216, fewer
  // than the frames allowed. 66150 frames at 44100 give 1.5 seconds.
  clip.length_ = static_cast<float>(static_cast<double>(file.Info().frames) / clip.sampleRate_);
  // make_shared cannot reach the private default constructor, so it moves from a local one.
  return std::make_shared<const Clip>(std::move(clip));
}

std::vector<float> Clip::Decode() const { return SoundFile(encoded_).Samples(); }

}  // namespace engine::sound
