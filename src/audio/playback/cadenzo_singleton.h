#pragma once

#include <QObject>
#include <QPointer>

#include "engine/core/per_run.h"
#include "engine/scene/scene.h"

namespace audio {

// The base of a manager that is made at first use and lasts for the run. A second one destroys itself.
template <class T>
class CadenzoSingleton : public QObject {
 public:
  static T& Instance() { return IsCreated() ? static_cast<T&>(*Kept()) : *new T; }
  static bool IsCreated() { return !Kept().isNull(); }

 protected:
  CadenzoSingleton() : QObject(engine::App()) {
    if (IsCreated()) {
      engine::Destroy(this);
    } else {
      Kept() = this;
    }
  }

 private:
  static QPointer<CadenzoSingleton>& Kept() { return engine::PerRun<QPointer<CadenzoSingleton>>(); }
};

}  // namespace audio
