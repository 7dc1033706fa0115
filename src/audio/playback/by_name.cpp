// The manager's ways to play and stop a sound by its name or identifier.

#include "audio/cadenzo.h"
#include "audio/catalogue/log_wrapper.h"

namespace audio {
namespace {

constexpr auto NO_DICTIONARY =
    "You're trying to use Cadenzo with strings/enums but you don't have a CadenzoDictionary set in your settings file";

// Lets a caller log the reason and return an empty handle in one statement.
SoundOperation Fail(const QString& why) {
  LogWrapper::Error(why);
  return {};
}

// Null both without a dictionary and with one that has no catalogue. The pointer leads into the
// settings, so it should not be kept beyond the call.
const CadenzoCatalog* Catalog() {
  const auto& dictionary = Cadenzo::Settings().CadenzoDictionary;
  return dictionary && dictionary->Catalog ? &*dictionary->Catalog : nullptr;
}

}  // namespace

// The order matters: a stub plays nothing, a clip already cached goes before the dictionary, and
// resources are tried only when there is no dictionary. The group is not used on the dictionary
// path.
SoundOperation Cadenzo::PlayThis(const QString& fileName, Source* source, SoundType type, const CadenzoGroup* group) {
  if (Settings().AudioService.isStubService) {
    LogWrapper::Warning("You are using cadenzo as stub, don't expect any sound");
    return {};
  }
  if (cachedClips_.contains(fileName)) return PlayAudioClip(cachedClips_.at(fileName), source, type, group);
  if (Settings().CadenzoDictionary) return PlayIfItsOnDictionary(fileName, source, type);
  PlayFromResources(fileName, source, type, group);
  // The lookup is still under way here, so this empty handle does not mean that nothing will be
  // heard.
  return Fail(QString(NO_DICTIONARY) + " \n");
}

// Runs on after its caller has returned, so it owns its copy of the name and watches the source,
// which turns null if destroyed meanwhile; a pooled one then serves. The group is a plain pointer
// and has to outlive the wait.
engine::Task<> Cadenzo::PlayFromResources(QString name, QPointer<Source> source, SoundType type,
                                          const CadenzoGroup* group) {
  co_await engine::NextFrame();
  const ClipPtr clip = FindClip(name);
  if (!clip) co_return LogWrapper::Error("We tried to find this in resources folder. with no luck");
  // Two requests for one name within a frame both get this far, and the second keeps the clip that
  // the first stored.
  cachedClips_.try_emplace(name, clip);
  LogWrapper::Error("Playing from a resource folder does not return a sound operation\n");
  PlayAudioClip(cachedClips_.at(name), source, type, group);
}

// Only the name takes part in the lookup, not the Id. Unlike a play by string, this never falls
// back to resources.
SoundOperation Cadenzo::PlayThis(const SoundEnum& soundFx, Source* source, SoundType type) {
  if (Settings().isMissing) return Fail("Cadenzo setting is null or don't have any cadenzo groups");
  if (!Settings().CadenzoDictionary) return Fail(NO_DICTIONARY);
  return PlayIfItsOnDictionary(soundFx.Name, source, type);
}

SoundOperation Cadenzo::PlayIfItsOnDictionary(const QString& name, Source* source, SoundType type) {
  const CadenzoCatalog* catalog = Catalog();
  if (!catalog) {
    return Fail("You're trying to use Cadenzo with strings/enums but your CadenzoDictionary catalog have null values");
  }
  // Checked first because at() throws for an unknown key.
  if (!catalog->contains(name)) return Fail("Could not find this item on dictionary");
  CadenzoSubGroup* group = catalog->at(name);
  if (!group) return Fail("You're trying to play a sub group but dictionary value is null with key: " + name);
  if (group->data.empty()) return Fail("You're trying to play a sub group with no clip selected" + group->name);

  // A lone item is not picked, so its own volume and output apply.
  const CadenzoSingleData* item = group->data.size() == 1 ? &group->data.front() : group->SelectFromGroup(-1);
  // Null when the pick yields no index within the list, for instance when no weight is positive.
  if (!item) return Fail("The clip selected from the group is somehow null" + group->name);
  return PlayThis(*item, source, type);
}

// Translates the identifier into a clip name and stops by that, so other sounds playing a clip of
// the same name are silenced too.
void Cadenzo::StopThis(const SoundEnum& soundFx) {
  if (Settings().isMissing) return LogWrapper::Error("Cadenzo Settings is null");
  if (!Settings().CadenzoDictionary) {
    return LogWrapper::Error(
        "You're trying to stop a sound with a string/enum but you don't have specified CadenzoDictionary");
  }
  const CadenzoCatalog* catalog = Catalog();
  if (!catalog) {
    return LogWrapper::Error(
        "You're trying to stop a sound with a string/enum but you don't have a catalog in CadenzoDictionary");
  }
  if (!catalog->contains(soundFx.Name)) return LogWrapper::Error("We couldn't find a valid sound operation to stop");

  const CadenzoSubGroup* group = catalog->at(soundFx.Name);
  // Nothing to derive a name from, so this returns without a log entry.
  if (!group || group->data.empty()) return;
  const CadenzoSingleData& item = group->data.front();
  // The clip's own name goes before the resource name, and an empty name stops nothing.
  if (const QString name = item.clip ? item.clip->Name() : item.ResourceName; !name.isEmpty()) StopThis(name);
}

}  // namespace audio
