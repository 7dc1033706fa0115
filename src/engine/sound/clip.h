#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace engine::sound {

class Clip;
using ClipPtr = std::shared_ptr<const Clip>;

// A mono recording. It stays encoded until a device needs its samples.
class Clip {
 public:
  // From the bytes of a sound file. Null, and logged, when they are damaged.
  static ClipPtr Open(const QString& name, const QByteArray& encoded);

  const QString& Name() const { return name_; }
  float Length() const { return length_; }
  int SampleRate() const { return sampleRate_; }
  std::vector<float> Decode() const;

 private:
  Clip() = default;

  QString name_;
  QByteArray encoded_;
  float length_ = 0;
  int sampleRate_ = 0;
};

}  // namespace engine::sound
