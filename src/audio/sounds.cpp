/*
 * Turns a name such as "Audio/coin" into a playable group, built from its module's index and the
 * packed clips beside it. Lookups share one Library, which keeps what it has built, and names
 * without rows as empty groups. Sound and FindSound differ only in how they answer an empty group.
 * MusicGroup makes its own group from copies of Sound's items.
 */
#include "audio/sounds.h"

#include <QFile>
#include <map>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"

namespace audio {
namespace {

// A row of the index that the synthesiser writes beside a module's clips.
struct Take {
  // Rows may share a name; they become the takes of one group.
  QString name;
  bool isMusic = false;
  float weight = 1;
  // Offset and size cut the clip out of the bank: 100 and 50 give the bytes 100 to 149.
  int offset = 0;
  int size = 0;

  void Describe(auto& field) {
    field("name", name)("isMusic", isMusic)("weight", weight)("offset", offset)("size", size);
  }
};

struct Bank {
  std::vector<Take> takes;
  QByteArray clips;
};

// Reads each bank, and opens each clip, when it is first asked for.
class Library {
 public:
  Library() {
    // One mixer serves all the groups, so the level of any exposed parameter can be reached
    // through each of them.
    const auto mixer = std::make_shared<engine::sound::Mixer>();
    for (const auto& [name, parameter] : engine::LoadAsset<std::map<QString, QString>>("Audio/data/mixer.json")) {
      if (!parameter.isEmpty()) mixer->Expose(parameter);
      mixerGroups[name] = std::make_shared<engine::sound::MixerGroup>(engine::sound::MixerGroup{mixer, parameter});
    }
  }

  // It has no items when no table has that name.
  CadenzoSubGroup& SubGroup(const QString& name) {
    // The empty group goes into the map first and is filled in place. A name without rows is
    // therefore searched for once, then found empty.
    const auto [entry, isNew] = subGroups_.try_emplace(name);
    if (isNew) Fill(entry->second, name);
    return entry->second;
  }

  std::map<QString, MixerGroupPtr> mixerGroups;
  std::map<QString, CadenzoGroup> musicGroups;

 private:
  const Bank& BankOf(const QString& module) {
    // A module without an index keeps an empty bank, and its file is not looked for again.
    const auto [entry, isNew] = banks_.try_emplace(module);
    if (const QString index = module + "/sounds.json"; isNew && QFile::exists(engine::AssetPath(index))) {
      entry->second = {engine::LoadAsset<std::vector<Take>>(index), engine::ReadAsset(module + "/sounds.bank")};
    }
    return entry->second;
  }

  void Fill(CadenzoSubGroup& group, const QString& name) {
    group.name = name;
    group.groupName = name.section('/', 0, 0);
    group.GroupUsageType = AudioUseType::AudioClip;
    // The name splits at its first slash: "Trivia/correct" gives the module Trivia and the row
    // "correct", and a further slash would stay in the row.
    const QString row = name.section('/', 1);
    const Bank& bank = BankOf(group.groupName);
    for (const Take& take : bank.takes) {
      if (take.name != row) continue;
      // Each item keeps the output of its own row, while the group ends up with that of the last
      // match.
      group.sfxMixerGroup = mixerGroups[take.isMusic ? "Music" : "Sfx"];
      // The pointer back to the group stays good because std::map does not move its entries when
      // others are added.
      group.data.push_back({
          .mixerGroup = group.sfxMixerGroup,
          .clip = engine::sound::Clip::Open(name, bank.clips.mid(take.offset, take.size)),
          .subGroup = &group,
          .randomWeight = take.weight,
      });
    }
    // Two rows of one name turn the random pick on; a lone row leaves it off.
    group.useRandom = group.data.size() > 1;
  }

  std::map<QString, Bank> banks_;
  std::map<QString, CadenzoSubGroup> subGroups_;
};

Library& Current() { return engine::PerRun<Library>(); }

}  // namespace

CadenzoSubGroup& Sound(const QString& name) {
  CadenzoSubGroup& group = Current().SubGroup(name);
  // The test runs at each call, so a wrong name faults every time, although its empty group is
  // kept.
  if (group.data.empty()) engine::log::Fault("There is no sound " + name);
  return group;
}

const CadenzoGroup& MusicGroup(const QString& name) {
  const auto [entry, isNew] = Current().musicGroups.try_emplace(name);
  CadenzoGroup& group = entry->second;
  // Later calls return here, so a wrong name faults once by this way.
  if (!isNew) return group;
  group.GroupUsageType = AudioUseType::AudioClip;
  group.groupName = name;
  group.hasMusic = true;
  group.MainMusicMixerGroup = FindMixerGroup("Music");
  group.MainSfxMixerGroup = FindMixerGroup("Sfx");
  // This copies the items, so the new output set below does not reach Sound's own. Their subGroup
  // still points to Sound's group.
  group.Music = Sound(name).data;
  // Music[0] is there even when the name is wrong.
  if (group.Music.empty()) group.Music.emplace_back();
  for (CadenzoSingleData& item : group.Music) item.mixerGroup = group.MainMusicMixerGroup;
  return group;
}

CadenzoSubGroup* FindSound(const QString& name) {
  CadenzoSubGroup& group = Current().SubGroup(name);
  return group.data.empty() ? nullptr : &group;
}

ClipPtr FindClip(const QString& name) {
  const CadenzoSubGroup* group = FindSound(name);
  // Of several takes this gives the first, with no random pick.
  return group ? group->data.front().clip : nullptr;
}

MixerGroupPtr FindMixerGroup(const QString& name) {
  // A lookup with find adds no null entry for an unknown name, as the square brackets would.
  const auto group = Current().mixerGroups.find(name);
  return group == Current().mixerGroups.end() ? nullptr : group->second;
}

}  // namespace audio
