#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

namespace app {

// The real program, in a real window and in real time.
class Program : public QProcess {
 public:
  explicit Program(const QStringList& arguments,
                   const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcessEnvironment own = environment;
    own.insert("ASAN_OPTIONS", "detect_leaks=0");  // the journeys look for ours; here the drivers' would show too
    setProcessEnvironment(own);
    start(QCoreApplication::applicationDirPath() + "/zinto", arguments);
  }

  ~Program() override {
    kill();
    waitForFinished();
  }

  // Its window's picture; null while it has no window.
  QImage Look() const {
    QProcess search;
    search.start("xdotool", {"search", "--onlyvisible", "--pid", QString::number(processId())});
    search.waitForFinished();
    const WId window = search.readLine().trimmed().toULongLong();
    return window ? QGuiApplication::primaryScreen()->grabWindow(window).toImage() : QImage();
  }

  template <class Condition>
  bool WaitUntil(Condition condition) {
    for (const QDeadlineTimer patience(120'000); !patience.hasExpired();) {
      if (condition()) return true;
      if (waitForFinished(100)) return false;
    }
    return false;
  }
};

}  // namespace app
