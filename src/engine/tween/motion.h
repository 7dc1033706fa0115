#pragma once

#include <QMetaProperty>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace engine::detail {

// What a Tween is a handle of: a timeline that is sampled once a frame, by the engine or by its sequence.
class Motion {
 public:
  // Shows a progress, which is 0 at the start and 1 at the end but may lie beyond both.
  using Painter = std::function<void(qreal progress)>;
  // Runs once, when the delay is over: it reads the start values.
  using Preparation = std::function<Painter(Motion&)>;

  struct Entry {
    double at;
    std::shared_ptr<Motion> motion;
  };

  // A running motion, or an empty tween when there is no target.
  static std::shared_ptr<Motion> Launch(QObject* target, float seconds, Preparation prepare = {});
  static std::vector<std::shared_ptr<Motion>> RunningOn(const QObject* target);

  ~Motion();

  // Takes a property over from whichever tween wrote it before. The writer does nothing once a later one has it.
  std::function<void(const QVariant&)> Claim(QObject* object, const char* property);

  bool IsActive() const { return !isOver_ && target; }
  double TotalSeconds() const;

  void Advance();
  void Complete();
  void Kill();
  Task<> Ended();
  void Add(double at, const std::shared_ptr<Motion>& motion);

  QPointer<QObject> target;
  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  std::function<qreal(qreal)> ease = [](qreal t) { return t * (2 - t); };
  bool isUnscaled = false;
  bool isPaused = false;
  double lastAppendedAt = 0;
  Callback<> onStart;
  Callback<> onUpdate;
  Callback<> onComplete;

 private:
  using Channel = std::pair<const QObject*, int>;
  friend struct Motions;

  void Seek(double time);
  void Show(qreal fraction, int lap);
  void Rewind();
  void ReleaseClaims();

  Preparation prepare_;
  Painter paint_;
  std::vector<Entry> entries_;
  std::vector<Channel> channels_;
  std::optional<Promise<>> ended_;
  double elapsed_ = 0;
  int lap_ = 0;
  bool isInSequence_ = false;
  bool hasStarted_ = false;
  bool hasReachedEnd_ = false;
  bool isOver_ = false;
};

}  // namespace engine::detail
