/*
 * Loads the settings asset in two steps. The file is first read into a StoredSettings, where mixer
 * groups and sounds are still names, and Load then looks those names up and puts the results into
 * a copy of the plain settings. Resolve does the same for the catalogue, whose map is built from
 * its two lists.
 */
#include "audio/catalogue/cadenzo_settings.h"

#include <QFile>

#include "audio/sounds.h"
#include "engine/io/json.h"
#include "engine/io/storage.h"

namespace audio {
namespace {

struct StoredCatalog {
  std::vector<QString> keyData;
  std::vector<QString> valueData;

  void Describe(auto& field) { field("keyData", keyData)("valueData", valueData); }
};

// The settings as they are authored, with names in place of mixer groups and sounds.
struct StoredSettings {
  // Only the fields named in Describe are read into it, so isMissing and cadenzoGroups keep their
  // defaults after a load.
  CadenzoSettings plain;
  QString sfxMixer;
  QString musicMixer;
  QString defaultMixer;
  std::optional<StoredCatalog> catalog;

  void Describe(auto& field) {
    field("UseAudioMixer", plain.UseAudioMixer);
    field("sfxMixer", sfxMixer)("exposedSfxMixerValue", plain.exposedSfxMixerValue);
    field("musicMixer", musicMixer)("exposedMusicMixerValue", plain.exposedMusicMixerValue);
    field("defaultMixer", defaultMixer)("exposedMixerValue", plain.exposedMixerValue);
    field("InitialSourceCount", plain.InitialSourceCount);
    field("DefaultRandomRangeForPitch", plain.DefaultRandomRangeForPitch);
    field("DefaultFadeDuration", plain.DefaultFadeDuration);
    field("DefaultUsageType", plain.DefaultUsageType);
    field("AudioService", plain.AudioService);
    field("Catalog", catalog);
  }
};

CadenzoCatalog Resolve(const StoredCatalog& stored) {
  CadenzoCatalog catalog;
  catalog.keyData = stored.keyData;
  for (const QString& sound : stored.valueData) catalog.valueData.push_back(FindSound(sound));
  // Must come after both lists are filled, since it builds the map from them by position. With
  // three keys and two values the third key is dropped, and of two equal keys the later one wins.
  catalog.OnAfterLoad();
  return catalog;
}

}  // namespace

CadenzoSettings CadenzoSettings::Load(const QString& asset) {
  if (!QFile::exists(engine::AssetPath(asset))) return {.isMissing = true};
  const auto stored = engine::LoadAsset<StoredSettings>(asset);
  CadenzoSettings settings = stored.plain;
  settings.sfxMixer = FindMixerGroup(stored.sfxMixer);
  settings.musicMixer = FindMixerGroup(stored.musicMixer);
  settings.defaultMixer = FindMixerGroup(stored.defaultMixer);
  // Without a stored catalogue the dictionary stays unset, which makes a play by string name fall
  // back to resources.
  if (stored.catalog) settings.CadenzoDictionary = audio::CadenzoDictionary{.Catalog = Resolve(*stored.catalog)};
  return settings;
}

}  // namespace audio
