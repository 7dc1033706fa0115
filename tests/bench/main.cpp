// Prints one "name value" line for each of the app's figures; "nan" where one could not be taken.
#include <QCommandLineParser>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "tests/bench/in_app.h"
#include "tests/bench/launches.h"
#include "tests/robot/process.h"

namespace {

// With all three starts timed, the median passes over one slow or one fast outlier.
constexpr int LAUNCHES = 3;

// A figure that is missing prints as "nan", so its line still appears. Three significant digits
// are kept: 0.01234 gives 0.0123. Each line is flushed at once, or a later end without clean-up
// could lose it in the buffer.
void Print(const char* name, std::optional<double> value) {
  std::printf("%s %.3g\n", name, value.value_or(std::nan("")));
  std::fflush(stdout);
}

// The middle of several starts, each in a new data folder.
std::optional<double> MedianStart(bench::Moment moment) {
  std::vector<double> seconds;
  for (int launch = 0; launch < LAUNCHES; ++launch) {
    const QTemporaryDir folder;
    if (const auto time = bench::TimeChild(moment, folder.filePath("data"))) seconds.push_back(*time);
  }
  if (seconds.empty()) return std::nullopt;
  std::ranges::sort(seconds);
  // Failed starts are left out, so the middle is that of the rest: of 1.2, 1.4 and 2.0 it is 1.4,
  // and of two it is the slower.
  return seconds[seconds.size() / 2];
}

// The first start is there to fill the data folder and its time is dropped; the second finds what
// it left. If the first fails there is nothing to come back to, so no figure is given.
std::optional<double> SecondStartToHub() {
  const QTemporaryDir folder;
  if (!bench::TimeChild(bench::Moment::HubTakesInput, folder.filePath("data"))) return std::nullopt;
  return bench::TimeChild(bench::Moment::HubTakesInput, folder.filePath("data"));
}

std::optional<double> Ratio(std::optional<double> over, std::optional<double> under) {
  if (!over || !under || *under <= 0) return std::nullopt;
  return *over / *under;
}

// A child asked for one moment of a start: "--until MOMENT --data-dir DIR".
std::optional<int> RunAsChild(int argc, char** argv) {
  std::optional<bench::Moment> moment;
  QString dataFolder;
  // Stops one short of the end, for each option reads the word after it. An option given twice
  // keeps its last value.
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--until") moment = bench::MomentNamed(argv[i + 1]);
    if (std::string_view(argv[i]) == "--data-dir") dataFolder = QString::fromLocal8Bit(argv[i + 1]);
  }
  if (!moment) return std::nullopt;
  return bench::RunUntil(*moment, argc, argv, dataFolder);
}

}  // namespace

int main(int argc, char** argv) {
  // Has to come before the parser, which does not know "--until" and would end the child with an
  // error.
  if (const auto child = RunAsChild(argc, argv)) return *child;

  const auto application = robot::MakeApplication(argc, argv);
  // Software drawing as it comes, not held to the few threads that side-by-side tests share.
  qunsetenv("LP_NUM_THREADS");
  QCommandLineParser parser;
  parser.setApplicationDescription("Measures the app: start-up, frame times and memory.");
  parser.addHelpOption();
  parser.addOption({"rounds", "Rounds of each game, for the memory's growth.", "N", "10"});
  parser.addOption({"game", "Plays only this game, such as lexova, to profile it.", "NAME"});
  parser.addOption({"quit-back-at-hub",
                    "Quits without cleaning up once back at the hub after the first round, so that a heap profiler "
                    "lists what the hub then holds as never freed."});
  parser.addOption({"quit-at-hub",
                    "Quits without cleaning up where hub_rss_mb is read, so that a heap profiler lists what the hub "
                    "holds before any page or game is opened as never freed."});
  parser.process(*application);
  if (parser.isSet("quit-back-at-hub")) bench::QuitBackAtHub();
  if (parser.isSet("quit-at-hub")) bench::QuitAtHub();

  // Up to six children run for this line, three for each median. A ratio of 1.5 means that the app
  // takes half as long again as the bare start.
  Print("first_frame_ratio",
        Ratio(MedianStart(bench::Moment::AppFirstFrame), MedianStart(bench::Moment::BareFirstFrame)));
  Print("start_to_hub_s", SecondStartToHub());

  // Text that is no number reads as 0, and it, like a negative count, is raised to one round.
  const bench::InAppFigures figures =
      bench::MeasureInApp(std::max(1, parser.value("rounds").toInt()), parser.value("game"));
  Print("worst_stall_ms", figures.worstStallMs);
  Print("logic_p99_ms", figures.logicP99Ms);
  Print("drawn_p95_ms", figures.drawnP95Ms);
  Print("long_list_ratio", figures.longListRatio);
  Print("hub_rss_mb", figures.hubRssMb);
  Print("back_at_hub_mb", figures.backAtHubMb);
  Print("peak_rss_mb", figures.peakRssMb);
  Print("growth_mb", figures.growthMb);
  // Goes to stderr, so that stdout holds nothing but the "name value" lines.
  std::fprintf(stderr, "bench: the worst stall is %s, the worst logic is in %s, the worst drawn frames in %s\n",
               qUtf8Printable(figures.worstStallAt), qUtf8Printable(figures.worstLogicGame),
               qUtf8Printable(figures.worstDrawnGame));
  return EXIT_SUCCESS;
}
