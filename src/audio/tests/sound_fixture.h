/*
 * Gives sound tests a running rig, a signal of known pitch and level, and a way to measure what
 * reaches the mix. Tone encodes a sine into clip data, and Level lets the rig advance and then
 * measures what the ears record. The manager and its settings are reached through static
 * accessors.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "audio/cadenzo.h"
#include "tests/robot/ears.h"
#include "tools/synth/encode.h"

class SoundFixture : public testing::Test {
 protected:
  static constexpr double TONE_HZ = 400;

  SoundFixture() {
    rig.Start();
    Settings().AudioService.LogInfo = audio::CadenzoLogInfo::VERBOSE;
  }

  static audio::Cadenzo& Manager() { return audio::Cadenzo::Instance(); }
  static audio::CadenzoSettings& Settings() { return audio::Cadenzo::Settings(); }

  // A steady sine, so that its level and pitch can be read from the mix.
  static audio::CadenzoSingleData Tone(float seconds, const QString& name = "tone", const QString& bus = "Sfx") {
    synth::Samples samples(std::lround(seconds * synth::SAMPLE_RATE));
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] = static_cast<float>(0.1 * std::sin(2 * std::numbers::pi * TONE_HZ * i / synth::SAMPLE_RATE));
    }
    return {.mixerGroup = audio::FindMixerGroup(bus),
            .clip = engine::sound::Clip::Open(name, QByteArray::fromStdString(synth::Encode(samples)))};
  }

  // The root mean square of the recording. The sine from Tone has an amplitude of 0.1, so unscaled
  // it measures 0.1 / sqrt(2), about 0.071.
  double Level(float seconds = 0.1f) {
    rig.Step(2);
    const std::vector<float> samples = ears.Record(seconds);
    double power = 0;
    for (const float sample : samples) power += sample * sample;
    return std::sqrt(power / static_cast<double>(samples.size()));
  }

  // The counter is held by reference, so it must outlive the callback.
  engine::Callback<> Counting(int& count) {
    return {engine::App(), [&count] { ++count; }};
  }

  // Must stay above the ears, which are built from it and destroyed before it.
  robot::Rig rig;
  robot::Ears ears{rig};
};
