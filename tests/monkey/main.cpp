#include <QCommandLineParser>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "tests/monkey/monkey.h"
#include "tests/robot/process.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define MONKEY_SANITIZED 1
#endif
#endif

namespace {

const monkey::Monkey* running = nullptr;
// Plain characters, for it is read in the sanitizers' last call, after the exit handlers have destroyed Qt's values.
std::array<char, 32> seed{};

// A crash or a sanitizer ends the process; what led to it is said first.
void SayLastWords() {
  std::fprintf(stderr, "Seed %s:\n", seed.data());
  if (!running) return;
  const QByteArray actions = running->LastActions().join('\n').toUtf8();
  std::fprintf(stderr, "%s\n", actions.constData());
}

// Something in the app or Qt called exit() in the middle of a run, as Qt does when the display goes away.
void OnEarlyExit() {
  if (!running) return;
  SayLastWords();
  std::fprintf(stderr, "The process exited in the middle of the run.\n");
  running = nullptr;
}

void OnFatalSignal(int signal) {
  SayLastWords();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

int main(int argc, char** argv) {
  const auto application = robot::MakeApplication(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"seed", "The same seed gives the same run.", "N", "1"});
  parser.addOption({"minutes", "How long to go on, in app time.", "M", "5"});
  parser.process(*application);
  const QByteArray seedText = parser.value("seed").toUtf8().left(seed.size() - 1);
  std::copy(seedText.begin(), seedText.end(), seed.begin());
  std::atexit(&OnEarlyExit);

#ifdef MONKEY_SANITIZED
  // The sanitizers report faults themselves, and then call this; an abort is left to us.
  __sanitizer_set_death_callback(&SayLastWords);
  std::signal(SIGABRT, &OnFatalSignal);
#else
  for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, &OnFatalSignal);
#endif

  monkey::Monkey monkey(seedText.toULongLong());
  running = &monkey;
  QString finding;
  try {
    finding = monkey.Roam(parser.value("minutes").toDouble());
  } catch (const std::exception& error) {
    finding = error.what();
  }

  running = nullptr;

  QTextStream out(stdout);
  out << "Reached: " << monkey.Reached().join(", ") << '\n';
  if (const QStringList missed = monkey.Missed(); !missed.isEmpty()) out << "Not played: " << missed.join(", ") << '\n';
  if (finding.isEmpty()) return EXIT_SUCCESS;
  out << "Seed " << seedText << ":\n" << monkey.LastActions().join('\n') << '\n' << finding << '\n';
  return EXIT_FAILURE;
}
