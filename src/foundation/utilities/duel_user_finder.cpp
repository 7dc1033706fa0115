#include "foundation/utilities/duel_user_finder.h"

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/io/storage.h"

namespace foundation {
namespace {

constexpr QChar LineSeperator = u'\n';

struct State {
  QStringList names;
};

}  // namespace

// Every line is a name, so the file has no empty one, and no line feed at its end.
void DuelUserFinder::Initialize() {
  Initialize(QString::fromUtf8(engine::ReadAsset("Foundation/data/duel_users.txt")));
}

void DuelUserFinder::Initialize(const QString& names) {
  engine::PerRun<State>().names = names.isEmpty() ? QStringList() : names.split(LineSeperator);
}

const QStringList& DuelUserFinder::DuelDisplayNames() { return engine::PerRun<State>().names; }

QString DuelUserFinder::GetRandomDisplayName(const QString& ownDisplayName, const QString& excludedDisplayName) {
  QStringList names = DuelDisplayNames();
  for (const QString& taken : {ownDisplayName, excludedDisplayName}) {
    if (!taken.isEmpty()) names.removeAll(taken);
  }
  return names.isEmpty() ? "ZintoUser" : engine::PlayRandom().Pick(names);
}

}  // namespace foundation
