#pragma once

#include "audio/catalogue/sound_groups.h"

// The sounds of the folders' tables (docs/sounds.md), by module and row: "Trivia/correct" is the row `correct` of
// src/games/trivia/sounds.tsv. What these give lasts for the run. A name that no table has is a fault, and silent.
namespace audio {

// audio::Sound("Trivia/correct").Play();
CadenzoSubGroup& Sound(const QString& name);
// A group whose Music[0] is that row, for an ambience player.
const CadenzoGroup& MusicGroup(const QString& name);

// These give null, and no fault, when there is no such thing.
CadenzoSubGroup* FindSound(const QString& name);
ClipPtr FindClip(const QString& name);
MixerGroupPtr FindMixerGroup(const QString& name);

}  // namespace audio
