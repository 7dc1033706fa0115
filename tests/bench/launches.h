#pragma once

#include <QString>
#include <optional>

// Figures of the real program's start, each taken in a child process so that nothing is loaded or cached before it.
namespace bench {

// What a child is asked to wait for before it prints one line and quits.
enum class Moment { BareFirstFrame, AppFirstFrame, HubTakesInput };

std::optional<Moment> MomentNamed(const QString& name);

// The child's side: runs until that moment. The data folder is used by the app's moments only.
int RunUntil(Moment moment, int argc, char** argv, const QString& dataFolder);

// The parent's side: the seconds from starting the child to its line; none when it failed or took over a minute.
std::optional<double> TimeChild(Moment moment, const QString& dataFolder);

}  // namespace bench
