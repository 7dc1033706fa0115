/*
 * Gives tests a component whose lifecycle hooks write to a diary, and two coroutines to leave
 * pending.
 */
#pragma once

#include <QStringList>

#include "engine/scene/component.h"

// A component that writes down what happens to it.
class Probe : public engine::Component {
 public:
  explicit Probe(QStringList* diary = nullptr) : diary_(diary) {}

  engine::Routine Count(int* ticks) {
    // Adds only after a wait, so the count stays 0 until a frame has passed.
    for (;; ++*ticks) co_await NextFrame();
  }

  engine::Task<int> Answer(float after, int value) {
    co_await Seconds(after);
    co_return value;
  }

 protected:
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStarted() override { Note("started"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }

 private:
  void Note(const char* what) {
    // Trimming removes the leading blank that an empty name leaves.
    if (diary_) *diary_ << (objectName() + ' ' + what).trimmed();
  }

  QStringList* diary_;
};
