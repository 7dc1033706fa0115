#include "engine/runtime.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/io/http.h"
#include "engine/io/storage.h"
#include "engine/scene/display.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "engine/text/terms.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

Runtime* current = nullptr;

volatile std::sig_atomic_t isAskedToEnd = false;

constexpr double FRAME_SECONDS = 1.0 / FRAME_RATE;
// After a stall the app goes on from where it was, instead of leaping ahead.
constexpr double LONGEST_FRAME_SECONDS = 0.25;
constexpr int INCUBATION_MILLISECONDS = 8;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void DeleteDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

void EndOnSignals() {
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { isAskedToEnd = true; });
}

// Makes everything that Qt animates or builds in the background follow the app's frames.
class AnimationClock : public QAnimationDriver, public QQmlIncubationController {
 public:
  AnimationClock() {
    install();
    keepAlive_.start();
  }

  ~AnimationClock() override {
    keepAlive_.stop();
    QCoreApplication::sendPostedEvents();
    uninstall();
  }

  qint64 elapsed() const override { return qRound64(seconds_ * 1000); }

  void Step(double seconds, bool makesInSteps) {
    seconds_ += seconds;
    advance();
    if (makesInSteps) return incubateFor(INCUBATION_MILLISECONDS);
    while (incubatingObjectCount() > 0) incubateFor(INCUBATION_MILLISECONDS);
  }

 private:
  // With only pauses and Timers running, Qt would leave the driver for a timer of its own.
  struct KeepAlive : QAbstractAnimation {
    int duration() const override { return -1; }
    void updateCurrentTime(int) override {}
  };

  KeepAlive keepAlive_;
  double seconds_ = 0;
};

Runtime::Runtime(RuntimeOptions options)
    : isStepped_(options.renderControl != nullptr), makesInSteps_(!isStepped_ || options.makesInSteps) {
  current = this;
  App();
  clock::detail::Start(*options.clock);
  detail::SetSettings(std::move(options.settings), options.localAddress);
  storage::detail::OpenFolder(options.dataFolder);
  http::detail::Start(isStepped_);
  if (options.seed) PlayRandom() = Random(*options.seed);
  terms::detail::Start();
  Lifecycle::Current();

  animations_ = std::make_unique<AnimationClock>();
  stage_ = isStepped_ ? std::make_unique<Stage>(options.renderControl) : std::make_unique<Stage>();
  qml_ = std::make_unique<QQmlEngine>();
  // Modules built as plugins of their own, loaded at their first import. Added first, so that the embedded modules,
  // added after, are looked up before it.
  qml_->addImportPath(QCoreApplication::applicationDirPath() + "/qml");
  qml_->addImportPath(":/qt/qml");
  qml_->addImageProvider(TintProvider::NAME, new TintProvider);
  qml_->setIncubationController(animations_.get());
  qml_->setOutputWarningsToStandardError(false);
  QObject::connect(qml_.get(), &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
    for (const QQmlError& warning : warnings) log::Fault(warning.toString());
  });
}

Runtime::~Runtime() {
  pacer_.reset();
  // Every screen is disabled before the first one goes, so none misses another in its hooks.
  stage_->Canvas()->setVisible(false);
  for (const QQuickItem* layer : stage_->Canvas()->childItems()) std::ranges::for_each(layer->childItems(), &Destroy);
  Lifecycle::Current().DestroyDoomed();
  detail::EndAllTweens();
  detail::EndAllFlows();
  detail::DisposeStates();
  DeleteDeferred();

  stage_.reset();
  qml_.reset();
  animations_.reset();
  detail::DisposeStates();
  DeleteDeferred();
  current = nullptr;
}

Runtime& Runtime::Current() { return *current; }

void Runtime::Show() {
  pacer_ = std::make_unique<QTimer>();
  pacer_->setTimerType(Qt::PreciseTimer);
  pacer_->setSingleShot(true);
  QObject::connect(pacer_.get(), &QTimer::timeout, [this] { Tick(); });
  QObject::connect(stage_.get(), &QWindow::windowStateChanged, pacer_.get(),
                   [this](Qt::WindowState state) { SetInBackground(state == Qt::WindowMinimized); });
  stage_->show();
  lastTick_ = nextTick_ = SteadySeconds();
  pacer_->start(0);
}

void Runtime::Tick() {
  if (isAskedToEnd) return Quit();
  const double now = SteadySeconds();
  const double seconds = now - std::exchange(lastTick_, now);
  if (!isInBackground_) {
    Step(std::min(seconds, LONGEST_FRAME_SECONDS));
    stage_->DrawIfChanged();
  }
  // Timers count whole milliseconds, so each frame aims at its own due time and the errors do not add up.
  nextTick_ = std::max(nextTick_ + FRAME_SECONDS, now + FRAME_SECONDS / 2);
  pacer_->start(static_cast<int>(std::max(0.0, std::ceil((nextTick_ - SteadySeconds()) * 1000))));
}

void Runtime::Step(double seconds) {
  clock::detail::BeginFrame(seconds);
  input::detail::RaisePending();
  http::detail::DeliverArrived();
  detail::RunPosted();
  clock::detail::RunFixedSteps();
  Lifecycle::Current().RunFrame();
  clock::OnFrame.Raise();
  detail::RunWaiting(detail::Phase::Routines);
  detail::RunTweens();
  animations_->Step(seconds, makesInSteps_);
  detail::RunWaiting(detail::Phase::EndOfFrame);
  Lifecycle::Current().DestroyDoomed();
  detail::FreeEndedFlows();
  detail::ReleaseWhenDue();
}

void Runtime::SetInBackground(bool isInBackground) {
  if (std::exchange(isInBackground_, isInBackground) == isInBackground) return;
  if (isInBackground) input::detail::EndAllTouches();
  OnBackground.Raise(isInBackground);
}

}  // namespace engine
