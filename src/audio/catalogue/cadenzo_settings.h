/*
 * Holds the library-wide settings that the manager, its routines and the log consult while they
 * run.
 */
#pragma once

#include "audio/catalogue/catalog.h"
#include "audio/catalogue/sound_groups.h"

namespace audio {

// Compared by membership and not by order, so the numbers give no threshold.
NAMED_ENUM(CadenzoLogInfo, VERBOSE = 0, DEBUG = 1, WARN = 2, ERROR = 3, SURPRESS = 4);

struct CadenzoAudioService {
  bool isStubService = false;
  CadenzoLogInfo LogInfo = CadenzoLogInfo::VERBOSE;

  void Describe(auto& field) { field("isStubService", isStubService)("LogInfo", LogInfo); }
};

struct CadenzoSettings {
  // The defaults, marked as missing, when there is no such asset.
  static CadenzoSettings Load(const QString& asset);

  bool isMissing = false;
  bool UseAudioMixer = false;
  MixerGroupPtr sfxMixer;
  QString exposedSfxMixerValue;
  MixerGroupPtr musicMixer;
  QString exposedMusicMixerValue;
  MixerGroupPtr defaultMixer;
  QString exposedMixerValue;
  int InitialSourceCount = 5;
  std::vector<const CadenzoGroup*> cadenzoGroups;
  RangedFloat DefaultRandomRangeForPitch{0.95f, 1.05f};
  // In seconds, for a fade-out. When the clip has less time left, the fade takes 0.4 of the rest:
  // with 2 seconds left, 0.8 and not 3.
  float DefaultFadeDuration = 3;
  AudioUseType DefaultUsageType = AudioUseType::AudioClip;
  CadenzoAudioService AudioService;
  std::optional<audio::CadenzoDictionary> CadenzoDictionary;
};

}  // namespace audio
