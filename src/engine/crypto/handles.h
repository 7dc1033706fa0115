#pragma once

#include <QByteArray>
#include <memory>

// What the sources of this folder need to talk to OpenSSL.
namespace engine::crypto {

template <auto FREE>
struct Freer {
  void operator()(auto* object) const { FREE(object); }
};

template <class T, auto FREE>
using Handle = std::unique_ptr<T, Freer<FREE>>;

inline const unsigned char* Bytes(const QByteArray& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.constData());
}
inline unsigned char* Bytes(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace engine::crypto
