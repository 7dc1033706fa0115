#include <QCommandLineParser>
#include <QTextStream>
#include <csignal>
#include <cstdio>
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
QByteArray seed;

QString LastWords() {
  return "Seed " + seed + ":\n" + (running ? running->LastActions().join('\n') : QString()) + '\n';
}

// A crash or a sanitizer ends the process; what led to it is said first.
void SayLastWords() {
  const QByteArray words = LastWords().toUtf8();
  std::fwrite(words.data(), 1, words.size(), stderr);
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
  seed = parser.value("seed").toUtf8();

#ifdef MONKEY_SANITIZED
  // The sanitizers report faults themselves, and then call this; an abort is left to us.
  __sanitizer_set_death_callback(&SayLastWords);
  std::signal(SIGABRT, &OnFatalSignal);
#else
  for (const int signal : {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, &OnFatalSignal);
#endif

  monkey::Monkey monkey(seed.toULongLong());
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
  out << "Seed " << seed << ":\n" << monkey.LastActions().join('\n') << '\n' << finding << '\n';
  return EXIT_FAILURE;
}
