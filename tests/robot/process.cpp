#include "tests/robot/process.h"

#include <QHashSeed>

// Mesa, libdbus and fontconfig keep a little at exit.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libGLX_mesa\nleak:libLLVM\nleak:<unknown module>\nleak:libdbus\nleak:libfontconfig\n";
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=64:malloc_context_size=12"; }

namespace robot {

std::unique_ptr<QGuiApplication> MakeApplication(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "UTC");
  // Shown numbers follow the device's culture: tests that start no rig, which sets its own, see one with a point.
  qputenv("LC_ALL", "C.UTF-8");
  qputenv("LP_NUM_THREADS", "2");  // tests run side by side
  qputenv("QT_NO_GLIB", "1");
  qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
  if (ZINTO_CHECKED) qputenv("QML_DISABLE_DISK_CACHE", "1");
  QHashSeed::setDeterministicGlobalSeed();
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace robot
