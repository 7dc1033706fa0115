/*
 * Encodes mono float samples as Ogg Vorbis in memory: libsndfile writes through callbacks that
 * append to a string.
 */
#include "tools/synth/encode.h"

#include <sndfile.h>

#include <algorithm>

namespace synth {
namespace {

constexpr double QUALITY = 0.4;
// The encoder copies what it is given to the stack.
constexpr std::size_t CHUNK = 4096;

std::string& Bytes(void* self) { return *static_cast<std::string*>(self); }
// Serves as both length and position, which agree as long as bytes are only appended.
sf_count_t Size(void* self) { return std::ssize(Bytes(self)); }

}  // namespace

std::string Encode(const Samples& samples) {
  // An Ogg stream is only ever appended to.
  SF_VIRTUAL_IO io{
      .get_filelen = &Size,
      .seek = [](sf_count_t, int, void* self) { return Size(self); },
      .write =
          [](const void* from, sf_count_t count, void* self) {
            Bytes(self).append(static_cast<const char*>(from), count);
            return count;
          },
      .tell = &Size,
  };
  SF_INFO info{.samplerate = SAMPLE_RATE, .channels = 1, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  std::string bytes;
  SNDFILE* file = sf_open_virtual(&io, SFM_WRITE, &info, &bytes);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));

  double quality = QUALITY;
  // The quality has to be set before the first samples are written.
  sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  for (std::size_t done = 0; done < samples.size(); done += CHUNK) {
    // With one channel a frame is one sample; 10000 samples go in as 4096, 4096 and 1808.
    sf_writef_float(file, &samples[done], static_cast<sf_count_t>(std::min(CHUNK, samples.size() - done)));
  }
  // Closing writes out what the encoder still holds, so bytes is complete only afterwards.
  sf_close(file);
  return bytes;
}

}  // namespace synth
