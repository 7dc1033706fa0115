/*
 * Plays tones and measures what comes out, as loudness or as frequency, to check mute switches,
 * fades, pitch and loops from end to end. Several tests first take the level of an undisturbed
 * tone and judge later ones as a ratio to it, which keeps them free of the absolute loudness.
 */
#include "audio/tests/sound_fixture.h"

namespace {

using namespace audio;

// What reaches the loopback device.
class Mix : public SoundFixture {
 protected:
  double Hertz() {
    // The step lets a sound that was just played begin before the recording.
    rig.Step();
    const std::vector<float> samples = ears.Record(0.2f);
    int rises = 0;
    // Each wave rises through zero once, so 88 rises in 0.2 seconds mean 440 Hz. One wave more or
    // less shifts the result by 5 Hz, which the tolerance of 10 allows for.
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return rises / 0.2;
  }

  // The effects group's mixer also holds the music parameter, as the groups share it.
  static float LevelOf(const QString& parameter) { return Settings().sfxMixer->mixer->Level(parameter).value(); }
};

TEST_F(Mix, TheSwitchesSilenceTheirOwnBus) {
  Manager().PlayThis(MusicGroup("Audio/lounge").Music[0], nullptr, SoundType::BgMusic);
  Sound("Audio/lounge").Play();  // music on a source of the effects pool
  EXPECT_GT(Level(), 0.005);

  // Both lounges fall silent, the one on an effects source too, since its output is still the
  // music group.
  Manager().ToggleMuteMusic(true);
  EXPECT_EQ(LevelOf("MusicVolume"), -80);
  EXPECT_LT(Level(), 1e-5);
  Sound("Audio/coin").Play();
  EXPECT_GT(Level(), 0.005);
  Manager().ToggleMuteSfx(true);
  EXPECT_TRUE(Manager().AllMuted());
  EXPECT_LT(Level(), 1e-5);

  // The effects switch is still on, so what is heard now comes from the music pool alone.
  Manager().ToggleMuteMusic(false);
  EXPECT_EQ(LevelOf("MusicVolume"), 0);
  EXPECT_GT(Level(), 0.005);
}

TEST_F(Mix, AnUnmuteRestoresTheLevelUnlessItWasMutedTwice) {
  Manager().PlayThis(Tone(2));
  const double full = Level();
  Manager().SetSfxVolume(-20);
  Manager().ToggleMuteSfx(true);
  Manager().ToggleMuteSfx(false);
  // -20 dB is a tenth of the amplitude.
  EXPECT_NEAR(Level() / full, 0.1, 0.01);

  // The second mute saves -80 in place of -20, and the unmute then falls back to 0.
  for (const bool mute : {true, true, false}) Manager().ToggleMuteSfx(mute);
  EXPECT_EQ(LevelOf("SfxVolume"), 0);
}

TEST_F(Mix, EveryEffectOfAGrownPoolFollowsTheSoundSwitchAlone) {
  Manager().ToggleMuteMusic(true);
  const CadenzoSingleData tone = Tone(2);
  // The stopped sound has to give its source back, or the eight plays below would need a ninth.
  Manager().PlayThis(tone).Stop();
  rig.Step(2);
  for (int i = 0; i < 8; ++i) Manager().PlayThis(tone);
  rig.Step();
  EXPECT_EQ(Manager().Pool(SoundType::Sfx).Sources().size(), 8u);
  // The music mute was on when these sources were made, and a gain of 1 shows that they did not
  // take it over.
  EXPECT_EQ(std::ranges::count(ears.played, 1.0f, &robot::Ears::Played::gain), 8);

  Manager().ToggleMuteSfx(true);
  Manager().PlayAudioClip(tone.clip);  // a new source, on the default group
  EXPECT_LT(Level(), 1e-5);
}

TEST_F(Mix, MusicFadesOverThreeSecondsAndFreesItsSource) {
  int completed = 0;
  const SoundOperation music = Manager().PlayThis(Tone(6, "music", "Music"), nullptr, SoundType::BgMusic);
  music.SetLoop(LOOP_FOREVER).OnComplete(Counting(completed));
  // Kept apart, because the state loses its source at the clean-up.
  const Source* source = music->audioSource;
  rig.Wait(1);
  const double full = Level();

  // The position 0.5 has already passed, so the fade begins at once and ends the sound in spite of
  // its endless loop.
  music.SetFadeOutTime(0.5f);
  rig.Wait(1.4f);
  EXPECT_NEAR(Level() / full, 0.5, 0.04);
  rig.Wait(1.4f);
  EXPECT_EQ(completed, 0);
  rig.Wait(0.2f);
  EXPECT_EQ(completed, 1);
  EXPECT_LT(Level(), 1e-5);
  EXPECT_EQ(Manager().PlayThis(Tone(1), nullptr, SoundType::BgMusic)->audioSource, source);
}

TEST_F(Mix, APitchLastsForItsOwnSoundOnly) {
  const CadenzoSingleData tone = Tone(1);
  Manager().PlayThis(tone).SetPitch(1.45f);
  EXPECT_NEAR(Hertz(), TONE_HZ * 1.45, 10);
  // The first tone is over by now, so its source is free for the next one, which must not inherit
  // the pitch.
  rig.Wait(1);

  const SoundOperation next = Manager().PlayThis(tone);
  rig.Step();
  next.SetPitch(2);  // too late
  EXPECT_NEAR(Hertz(), TONE_HZ, 10);
}

TEST_F(Mix, ALoopGoesOnWithoutAGapUntilItIsStopped) {
  Manager().PlayThis(Tone(2.1f, "unbroken"));
  const double unbroken = Level(2);
  // Lets the last of the 2.1 seconds run out, so that the reference tone does not add to the
  // loop's level.
  rig.Wait(0.2f);
  SoundOperation loop = Manager().PlayThis(Tone(0.25f)).SetLoop(LOOP_FOREVER);
  // The clip of 0.25 seconds reaches its end about eight times in two seconds, so a gap at each
  // would pull the level down.
  EXPECT_NEAR(Level(2) / unbroken, 1, 0.02);
  // One start for all the rounds: the loop does not play the clip anew.
  EXPECT_EQ(ears.Count("tone"), 1);
  loop = loop.Stop();
  EXPECT_FALSE(loop);
  EXPECT_FALSE(ears.Hears("tone"));
  EXPECT_LT(Level(), 1e-5);
}

}  // namespace
