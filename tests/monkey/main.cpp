#include <QCommandLineParser>
#include <QTextStream>

#include "tests/monkey/monkey.h"
#include "tests/robot/process.h"

int main(int argc, char** argv) {
  const auto application = robot::MakeApplication(argc, argv);
  QCommandLineParser parser;
  parser.addHelpOption();
  parser.addOption({"seed", "The same seed gives the same run.", "N", "1"});
  parser.addOption({"minutes", "How long to go on, in app time.", "M", "5"});
  parser.process(*application);

  monkey::Monkey monkey(parser.value("seed").toULongLong());
  const QString finding = monkey.Roam(parser.value("minutes").toDouble());

  QTextStream out(stdout);
  out << "Reached: " << monkey.Reached().join(", ") << '\n';
  if (finding.isEmpty()) return EXIT_SUCCESS;
  out << "Seed " << parser.value("seed") << ":\n" << monkey.LastActions().join('\n') << '\n' << finding << '\n';
  return EXIT_FAILURE;
}
