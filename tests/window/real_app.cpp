#include "tests/window/real_app.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <stdexcept>

#include "backend/api/user.h"
#include "backend/api/zinto_client_api.h"
#include "backend/providers/user_tutorial_progress_provider.h"
#include "backend/sign_in/backend_manager.h"
#include "engine/core/per_run.h"
#include "engine/scene/stage.h"
#include "engine/time/device_clock.h"
#include "overlays/onboarding/platform_on_boarding_manager.h"
#include "tests/robot/robot.h"
#include "tests/robot/sight.h"

namespace window {
namespace {

constexpr int POLL_MS = 20;
constexpr double HOLD_SECONDS = 0.05;
constexpr qreal RESTING_DRIFT = 3;  // canvas units between two looks: a pulsing button counts as at rest
constexpr int PLAYS_OF_EACH_GAME = 3;

// The journeys mark the hub's guide done through the app, which marks it once the backend has agreed: in real time the
// guide may open before that. Here both know it from the sign-in, while the app has only begun to ask.
void KnowTheHub(server::LocalServer& localBackend) {
  backend::BackendManager::OnSignedIn.Listen(engine::App(), [&localBackend] {
    const backend::User* user = backend::ZintoClientApi::StaticClient();
    for (const auto type : engine::MembersOf<foundation::OnBoardingType>()) {
      const auto step = overlays::PlatformOnBoardingManager::ReturnTargetTutorialStep(type);
      if (step == backend::TutorialStep::None) continue;
      localBackend.CompleteTutorialStep(static_cast<int>(step));
      if (user) user->UserTutorialProgressProvider->DoneLocalTutorialStep(step);
    }
  });
}

}  // namespace

RealApp::RealApp(const QString& dataFolder)
    : lock_(app::ClaimDataFolder(dataFolder)), started_(app::StartApp(app::LoadSettings({}), dataFolder)) {
  if (!started_.backend) throw std::runtime_error("The shipped settings do not run the local backend.");
  server::LocalServer& localBackend = *started_.backend;
  // The app has begun and drawn nothing yet, which is early enough for the robot's player.
  robot::PrepareThePlayer(localBackend, true);
  robot::RememberPlays(PLAYS_OF_EACH_GAME);
  KnowTheHub(localBackend);
  engine::Stage& stage = engine::Stage::Current();
  const QRect screen = stage.screen()->geometry();
  if (screen.height() < stage.height() || screen.width() < 2 * stage.width())
    throw std::runtime_error("The screen has no room for the window beside another: ./test gives one of 1280 x 1280.");
  stage.setPosition(screen.right() + 1 - stage.width(), screen.top());
  started_.runtime->Show();
}

RealApp::~RealApp() = default;

bool RealApp::RunUntil(const std::function<bool()>& condition, double seconds) {
  const QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QEventLoop loop;
    QTimer::singleShot(POLL_MS, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

void RealApp::RunFor(double seconds) {
  RunUntil([] { return false; }, seconds);
}

bool RealApp::Tap(const QString& path, double seconds) {
  std::optional<QPointF> lastPlace;
  return RunUntil(
      [&] {
        const auto matches = robot::sight::Matches(path);
        const auto free =
            std::ranges::find_if(matches, [](QQuickItem* item) { return robot::sight::Obstacle(item).isEmpty(); });
        if (free == matches.end()) {
          lastPlace.reset();
          return false;
        }
        const QPointF place = robot::sight::VisiblePart(*free).center();
        const bool isAtRest = lastPlace && (place - *lastPlace).manhattanLength() <= RESTING_DRIFT;
        lastPlace = place;
        if (!isAtRest) return false;
        SendMouse(QEvent::MouseButtonPress, place);
        RunFor(HOLD_SECONDS);
        SendMouse(QEvent::MouseButtonRelease, place);
        return true;
      },
      seconds);
}

void RealApp::SendMouse(QEvent::Type type, QPointF point) {
  engine::Stage& stage = engine::Stage::Current();
  const QPointF place = stage.Canvas()->mapToScene(point);
  const bool isPress = type == QEvent::MouseButtonPress;
  QMouseEvent event(type, place, place, stage.mapToGlobal(place), Qt::LeftButton,
                    isPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  event.setTimestamp(static_cast<quint64>(engine::DeviceClock::System().UptimeMilliseconds()));
  QCoreApplication::sendEvent(&stage, &event);
}

QImage RealApp::Look() {
  engine::Stage& stage = engine::Stage::Current();
  // The frame is drawn here and now, between two of the app's steps, so that nothing in it moves on.
  QEvent request(QEvent::UpdateRequest);
  QCoreApplication::sendEvent(&stage, &request);
  stage.DrawIfChanged();
  return stage.screen()->grabWindow(stage.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace window
