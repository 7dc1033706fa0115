#pragma once

#include <typeinfo>

namespace foundation {

namespace detail {
void ReportMissingSingleton(const std::type_info& type);
}

// Makes a manager reachable from anywhere for as long as it lives:
//
//   class PlatformManager : public engine::Component, public foundation::SceneSingleton<PlatformManager>
//
// The one made last wins. An earlier one lives on, but is not reached again.
template <class T>
class SceneSingleton {
 public:
  SceneSingleton(const SceneSingleton&) = delete;
  SceneSingleton& operator=(const SceneSingleton&) = delete;

  // Null, with a warning, when there is none.
  static T* Instance() {
    if (!instance_) detail::ReportMissingSingleton(typeid(T));
    return static_cast<T*>(instance_);
  }

  static bool HasInstance() { return instance_ != nullptr; }

 protected:
  SceneSingleton() { instance_ = this; }

  ~SceneSingleton() {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline SceneSingleton* instance_ = nullptr;
};

}  // namespace foundation
