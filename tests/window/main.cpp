// Opens each game in the app's own window, as the program shows it, and fails when the window does not show the game's
// scene. The journeys' pictures are drawn into a target with a depth buffer of its own, so they cannot see a window
// that lacks one.
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "foundation/enums.h"
#include "platform/platform_manager.h"
#include "platform/session/platform_game_session_handler.h"
#include "tests/robot/process.h"
#include "tests/robot/sight.h"
#include "tests/window/real_app.h"

namespace {

using foundation::GameName;
using platform::PlatformGameSessionHandler;
using window::RealApp;

constexpr double START_PATIENCE = 60;
constexpr double TAP_PATIENCE = 20;
constexpr double GAME_PATIENCE = 60;
// For the game's first motions to end: a panel that slides in, a board that fades up.
constexpr double SETTLE_SECONDS = 1.5;
// A channel that moves less than this keeps its colour.
constexpr int TOLERANCE = 8;
// Of the pixels in a part's region, the share that must change when the part is hidden. A part that the window does
// not show changes none; the least of those that it shows, the cubes under the start panel, change about 3%.
constexpr double LEAST_SHARE = 0.005;

// What must be seen of a game: the region of the items at those paths, which changes when they are hidden.
struct Part {
  const char* what;
  std::vector<const char*> paths;
  // The 3D nodes of this name within those items, hidden in their place.
  const char* nodes = nullptr;
};

struct Scene {
  GameName game;
  std::vector<Part> parts;
};

const std::vector<Scene>& Scenes() {
  static const std::vector<Scene> scenes{
      {GameName::tullik, {{"the question pickers", {"Trivia/Easy", "Trivia/Medium", "Trivia/Hard"}}}},
      {GameName::lexova, {{"the grid", {"WordSearch/Grid"}}}},
      {GameName::seruna, {{"the board", {"Wordblock/Board"}}}},
      {GameName::bingo, {{"the card", {"Bingo/Tile"}}}},
      {GameName::k2048, {{"the table", {"Cube/Table"}, "Tabletop"}, {"the cubes", {"Cube/Table"}, "Cube"}}},
      {GameName::bolvo, {{"the pitch", {"Ball/Pitch"}}}},
      {GameName::tradesimulator, {{"the chart", {"Trade/Chart"}}}},
  };
  return scenes;
}

std::vector<QQuickItem*> Shown(const std::vector<const char*>& paths) {
  std::vector<QQuickItem*> items;
  for (const char* path : paths) {
    for (QQuickItem* item : robot::sight::Matches(QString(path))) {
      if (robot::sight::IsInView(item)) items.push_back(item);
    }
  }
  return items;
}

// In the window's pixels.
QRect RegionOf(const std::vector<QQuickItem*>& items) {
  QRect region;
  for (const QQuickItem* item : items) region |= item->mapRectToScene(item->boundingRect()).toAlignedRect();
  return region & QRect(QPoint(), engine::Stage::Current().size());
}

double ChangedShare(const QImage& one, const QImage& other, QRect region) {
  if (one.size() != other.size() || region.isEmpty()) return 1;
  qint64 changed = 0;
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      const QRgb a = one.pixel(x, y);
      const QRgb b = other.pixel(x, y);
      const int most =
          std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      if (most > TOLERANCE) ++changed;
    }
  }
  return static_cast<double>(changed) / (static_cast<qint64>(region.width()) * region.height());
}

// The items of a part, or the named 3D nodes within them.
std::vector<QPointer<QObject>> Hideables(const Part& part, const std::vector<QQuickItem*>& items) {
  std::vector<QPointer<QObject>> hideables;
  for (QQuickItem* item : items) {
    if (!part.nodes) {
      hideables.emplace_back(item);
      continue;
    }
    for (QObject* node : item->findChildren<QObject*>(part.nodes)) {
      if (!qobject_cast<QQuickItem*>(node)) hideables.emplace_back(node);
    }
  }
  return hideables;
}

void Say(const QString& line) {
  std::printf("%s\n", qUtf8Printable(line));
  std::fflush(stdout);
}

class Check {
 public:
  explicit Check(QString shots) : shots_(std::move(shots)) {}

  // Opens the game in a new app, as a player would, and looks at each part of its scene in the window.
  bool Sees(const Scene& scene) {
    const QString name = engine::NameOf(scene.game);
    QElapsedTimer time;
    time.start();
    const QTemporaryDir folder;
    RealApp app(folder.filePath("data"));
    const auto isAtHub = [] {
      return platform::PlatformManager::CurrentPlatformState() == foundation::PlatformState::PlatformGames &&
             engine::input::IsOpen(engine::input::Gate::App);
    };
    if (!app.RunUntil(isAtHub, START_PATIENCE)) return Fail(app, name, "the hub never took input");
    if (!app.Tap("Card_" + name, TAP_PATIENCE)) return Fail(app, name, "its card could not be tapped");
    if (!app.Tap("EntryPanel/Play", TAP_PATIENCE)) return Fail(app, name, "its play button could not be tapped");
    const auto isInView = [&] {
      if (!PlatformGameSessionHandler::RunningGame() || !Shown({"GameLoading"}).empty()) return false;
      return std::ranges::all_of(scene.parts, [](const Part& part) { return !Shown(part.paths).empty(); });
    };
    if (!app.RunUntil(isInView, GAME_PATIENCE)) return Fail(app, name, "its scene never came into view");
    app.RunFor(SETTLE_SECONDS);

    const QImage seen = app.Look();
    if (seen.isNull()) return Fail(app, name, "the window could not be read");
    Save(seen, name);
    bool isSeen = true;
    QStringList shares;
    for (const Part& part : scene.parts) {
      const auto items = Shown(part.paths);
      const QRect region = RegionOf(items);
      // Nothing moves between two looks, so that what hiding a part changes is that part alone.
      if (ChangedShare(seen, app.Look(), region) > 0) return Fail(app, name, "one frame drawn twice looked different");
      const auto hideables = Hideables(part, items);
      if (hideables.empty()) return Fail(app, name, QString("%1 has nothing to hide").arg(part.what));
      std::vector<QVariant> opacities;
      for (QObject* hideable : hideables) {
        opacities.push_back(hideable->property("opacity"));
        hideable->setProperty("opacity", 0.0);
      }
      const QImage without = app.Look();
      for (std::size_t i = 0; i < hideables.size(); ++i) {
        if (hideables[i]) hideables[i]->setProperty("opacity", opacities[i]);
      }
      const double share = ChangedShare(seen, without, region);
      shares << QString("%1 %2%").arg(part.what).arg(share * 100, 0, 'f', 1);
      if (share >= LEAST_SHARE) continue;
      isSeen = false;
      Save(without, name + "-without-" + QString(part.what).replace(' ', '-'));
    }
    Say(QString("%1: %2 after %3 s; hiding each part changes this much of its region: %4")
            .arg(name, isSeen ? "seen" : "NOT SEEN")
            .arg(time.elapsed() / 1000.0, 0, 'f', 1)
            .arg(shares.join(", ")));
    return isSeen;
  }

 private:
  bool Fail(RealApp& app, const QString& name, const QString& why) {
    Save(app.Look(), name + "-failed");
    Say(QString("%1: %2. Shown: %3").arg(name, why, robot::sight::NamesShown().join(", ")));
    return false;
  }

  void Save(const QImage& picture, const QString& name) const {
    if (!picture.isNull() && QDir().mkpath(shots_)) picture.save(QDir(shots_).filePath("window-" + name + ".png"));
  }

  const QString shots_;
};

}  // namespace

int main(int argc, char** argv) {
  app::PrepareQt();
  // It looks and does not listen: the sound goes nowhere, without the sound system's complaints of a missing card.
  qputenv("ALSOFT_DRIVERS", "null");
  const auto application = robot::MakeApplication(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription("Opens each game in the app's own window and checks that the window shows it.");
  parser.addHelpOption();
  parser.addOption({"game", "Only this game, such as k2048.", "NAME"});
  parser.addOption(
      {"shots", "Where the window's pictures go.", "DIR", QCoreApplication::applicationDirPath() + "/screenshots"});
  parser.process(*application);
  if (QGuiApplication::platformName() != "xcb") {
    Say("It needs an X display, such as the Xvfb that ./test starts.");
    return EXIT_FAILURE;
  }

  Check check(parser.value("shots"));
  int checked = 0;
  int unseen = 0;
  try {
    for (const Scene& scene : Scenes()) {
      if (parser.isSet("game") && parser.value("game") != engine::NameOf(scene.game)) continue;
      ++checked;
      if (!check.Sees(scene)) ++unseen;
    }
  } catch (const std::exception& error) {
    Say(error.what());
    return EXIT_FAILURE;
  }
  if (checked == 0) Say("There is no game of that name.");
  return checked > 0 && unseen == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
