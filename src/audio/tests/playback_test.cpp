/*
 * Follows sounds from their play to their clean-up: loops, delays, fades, pauses, stops and
 * callbacks. Settings chained onto PlayThis are in place before the next step runs; rig.Step then
 * moves by frames and rig.Wait by seconds. A handle shares the sound's state, so the tests can
 * still read it after the sound has ended. Expected times are worked out from the clip lengths and
 * compared within FEW_FRAMES.
 */
#include "audio/tests/sound_fixture.h"
#include "engine/runtime.h"
#include "engine/time/clock.h"

namespace {

using namespace audio;

class Playback : public SoundFixture {
 protected:
  // Real time is measured, so this also works while game time stands still. The handle must not be
  // empty, as the wait reads its state.
  double SecondsUntilComplete(const SoundOperation& operation) {
    const double start = engine::clock::RealTime();
    rig.WaitUntil("the sound to complete", [&] { return operation->isCompleted; });
    return engine::clock::RealTime() - start;
  }

  // The end of a sound is noticed in a frame, so it can come slightly late.
  static constexpr double FEW_FRAMES = 0.06;
};

TEST_F(Playback, LoopCountsThePlays) {
  const CadenzoSingleData tone = Tone(0.5f);
  for (const auto [loop, plays] : {std::pair{0, 1}, {1, 1}, {3, 3}}) {
    int loopPoints = 0;
    const SoundOperation sound = Manager().PlayThis(tone).SetLoop(loop).OnLoopPointReached(Counting(loopPoints));
    EXPECT_NEAR(SecondsUntilComplete(sound), 0.5 * plays, FEW_FRAMES);
    // The end of the last play is the completion and no loop point: three plays pass two.
    EXPECT_EQ(loopPoints, plays - 1);
  }
}

TEST_F(Playback, SoundsEndWhileGameTimeStandsStill) {
  // Had the sound been timed by game time, it would never complete.
  engine::clock::SetTimeScale(0);
  EXPECT_NEAR(SecondsUntilComplete(Manager().PlayThis(Tone(0.5f))), 0.5, FEW_FRAMES);
}

TEST_F(Playback, AStallAtItsStartDoesNotCutASoundOff) {
  for (const int framesBefore : {0, 1}) {
    const SoundOperation click = Manager().PlayThis(Tone(0.2f));
    rig.Step(framesBefore);
    // One frame of 0.25 seconds is longer than the whole clip. Counted in full, it would end the
    // sound at once, whether it falls on the first frame or the second.
    engine::Runtime::Current().Step(0.25);
    EXPECT_NEAR(SecondsUntilComplete(click), 0.2, FEW_FRAMES) << framesBefore;
  }
}

TEST_F(Playback, AStoppedSoundIsNeverStartedAndNotifiesAtItsNextPass) {
  const CadenzoSingleData tone = Tone(1);
  int completed = 0;
  Manager().PlayThis(tone).OnComplete(Counting(completed)).Stop();
  Manager().PlayThis(tone).OnComplete(Counting(completed)).Stop(false);
  const SoundOperation delayed = Manager().PlayThis(tone).SetDelay(0.5f);
  // Stop itself calls nothing back.
  EXPECT_EQ(completed, 0);
  rig.Step(2);
  // The first sound has notified; the second was stopped with false and stays quiet.
  EXPECT_EQ(completed, 1);
  // The stop falls within the delay, and the wait then runs past the 0.5 seconds at which the
  // sound would have begun.
  delayed.Stop();
  rig.Wait(1);
  EXPECT_TRUE(ears.played.empty());
  EXPECT_TRUE(Manager().Operations().empty());
}

TEST_F(Playback, AnOldHandleLeavesTheNextSoundAlone) {
  const SoundOperation old = Manager().PlayThis(Tone(0.1f));
  const Source* source = old->audioSource;
  rig.Wait(0.2f);
  const SoundOperation next = Manager().PlayThis(Tone(2));
  // Without the same source and number the old handle would have nothing to disturb, and the test
  // would prove nothing.
  ASSERT_EQ(next->audioSource, source);
  ASSERT_EQ(next->operationID, old->operationID);
  rig.Step();

  // The old handle still has its state, now cleaned up, while the other has none; the warning
  // checked below comes from the empty one.
  for (const SoundOperation& handle : {old, SoundOperation()}) {
    handle.SetFadeOutTime(0.1f).SetSourceVolume(0).SetDelay(1).SetPitch(2).StartAt(1).Complete().Stop();
  }
  rig.Wait(1);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Volume(), 1);
  EXPECT_TRUE(rig.HasLogged("This sound operation handle is invalid"));
}

TEST_F(Playback, AFadeOutStartsAtItsPositionAndShortensNearTheEnd) {
  const CadenzoSingleData tone = Tone(5);
  // The fade starts at 1 and takes three seconds.
  EXPECT_NEAR(SecondsUntilComplete(Manager().PlayThis(tone).SetFadeOutTime(1)), 1 + 3, FEW_FRAMES);

  const SoundOperation late = Manager().PlayThis(tone);
  rig.Wait(3);
  // At position 3 of 5 two seconds are left, too few for the full fade, so it takes 0.4 of them,
  // that is 0.8.
  EXPECT_NEAR(SecondsUntilComplete(late.SetFadeOutTime(0.5f)), 0.4 * 2, FEW_FRAMES);
}

TEST_F(Playback, AFadeInTakesTwoFramesAStep) {
  const SoundOperation sound = Manager().PlayThis(Tone(3)).SetFadeIn(1);
  rig.Wait(1);
  // A fade of one second is only half done after one second, as its volume moves in every second
  // frame.
  EXPECT_NEAR(sound->audioSource->Volume(), 0.5, 0.03);
}

TEST_F(Playback, AListPlaysBackToBackEvenOnAGivenSource) {
  Source own;
  // The item without a clip adds no waiting time but keeps its place, so sounds[2] belongs to the
  // third item.
  std::vector items = {Tone(1, "first"), CadenzoSingleData{}, Tone(2, "second")};
  const auto sounds = Manager().PlayThis(items, &own);
  EXPECT_FALSE(sounds[1]);
  rig.Wait(0.9f);
  EXPECT_EQ(ears.SourceOf("first"), &own);
  EXPECT_FALSE(ears.Hears("second"));
  rig.Wait(0.2f);
  EXPECT_TRUE(ears.Hears("second"));
  // The second tone began at 1 and lasts until 3; 1.1 seconds have passed, which leaves 1.9.
  EXPECT_NEAR(SecondsUntilComplete(sounds[2]), 1.9, FEW_FRAMES);
}

TEST_F(Playback, PauseHoldsWhatIsPlayingAndResumesWhatWasNotStopped) {
  const SoundOperation kept = Manager().PlayThis(Tone(1, "kept"));
  const SoundOperation stopped = Manager().PlayThis(Tone(1, "stopped"));
  rig.Wait(0.5f);
  Manager().PauseAll();
  // The pause holds the sounds that were there when it was called, not one played after it.
  Manager().PlayThis(Tone(0.5f, "new"));
  rig.Step(2);
  stopped.Stop();
  EXPECT_TRUE(ears.Hears("new"));
  EXPECT_FALSE(ears.Hears("kept"));
  rig.Wait(2);
  // The sound was stopped, but its clean-up waits until the pause is over.
  EXPECT_FALSE(stopped->isCleanedUp);

  Manager().UnPauseAll();
  // The two seconds of pause did not count: the sound goes on from the middle of its clip.
  EXPECT_NEAR(kept->audioSource->Time(), 0.5, FEW_FRAMES);
  EXPECT_NEAR(SecondsUntilComplete(kept), 0.5, FEW_FRAMES);
  EXPECT_EQ(ears.Count("stopped"), 1);
  EXPECT_TRUE(stopped->isCleanedUp);
}

TEST_F(Playback, ALoopStoppedByNameStaysSilentAndCompletesAtItsEndPoint) {
  const CadenzoSingleData tone = Tone(1);
  for (const int loop : {LOOP_FOREVER, 3}) {
    const SoundOperation sound = Manager().PlayThis(tone).SetLoop(loop);
    rig.Wait(0.4f);
    Manager().StopThis(QString("tone"));
    EXPECT_FALSE(ears.Hears("tone"));
    // A stop by name silences the source but lets the state run on: stopped at 0.4, it completes
    // at the clip's end, 0.6 later, whatever rounds were left.
    EXPECT_NEAR(SecondsUntilComplete(sound), 0.6, FEW_FRAMES);
  }
  // One start for each of the two loop values, so neither was started again at its loop point.
  EXPECT_EQ(ears.Count("tone"), 2);
}

TEST_F(Playback, ASpecialLoopRepeatsItsRangeAndEndsWithoutCleanUp) {
  const SoundOperation sound = Manager().PlayThis(Tone(2)).SetSpecialLoop(2, {0.5f, 1});
  // The first pass runs from 0.5 to 1 in half a second. After 0.75 seconds the second pass has
  // reached 0.75, with 0.25 to go.
  rig.Wait(0.75f);
  EXPECT_NEAR(sound->audioSource->Time(), 0.75, FEW_FRAMES);
  EXPECT_NEAR(SecondsUntilComplete(sound), 0.25, FEW_FRAMES);
  rig.Step(2);
  // The completed operation is still listed.
  EXPECT_EQ(Manager().Operations().size(), 1u);
}

TEST_F(Playback, CallbacksMayPlayAndStopAndACallersSourceMayGo) {
  const CadenzoSingleData tone = Tone(0.2f);
  const SoundOperation loop = Manager().PlayThis(tone).SetLoop(LOOP_FOREVER);
  // The loop point stops the very clip that reached it, and the completion then plays another
  // sound, so both callbacks change what the manager is working on.
  loop.OnLoopPointReached({engine::App(), [&] { Manager().StopAudioClip(tone.clip); }});
  loop.OnComplete({engine::App(), [] { Sound("Audio/click").Play(); }});
  rig.Wait(0.3f);
  EXPECT_EQ(ears.Count("Audio/click"), 1);

  const CadenzoSingleData longer = Tone(2);
  for (const int frames : {0, 1, 10}) {
    // These sources die at the end of each round while their sounds still run: before the first
    // frame, just after it and some frames in.
    std::array<Source, 4> own;
    Manager().PlayThis(longer, &own[0]).SetLoop(LOOP_FOREVER).SetPitch(2);
    Manager().PlayThis(longer, &own[1]).SetFadeIn(1).SetFadeOutTime(0.05f);
    Manager().PlayThis(longer, &own[2]).SetDelay(0.5f);
    Manager().PlayAudioClip(nullptr, &own[3]);
    rig.Step(frames);
  }
  rig.Wait(1);
  // The endless loop, the fades and the delayed sound have all been dropped, although their
  // sources went away first.
  EXPECT_TRUE(Manager().Operations().empty());
}

TEST_F(Playback, ASecondManagerDestroysItself) {
  const Cadenzo* first = &Manager();
  // QPointer turns null when the object is destroyed, which has to happen by the next step and not
  // in the constructor.
  const QPointer second = new Cadenzo;
  rig.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Manager(), first);
}

TEST_F(Playback, ComponentsPlayFromATemplate) {
  QQuickItem* root = rig.Show(R"(import Zinto.Audio
    Item {
        PlayAudioOnce { resourceName: "Click" }
        PlayAudioOnce { useType: PlayAudioOnce.AudioClip; audioReference: "Audio/lounge"; useCadenzoSoundSources: false }
        CadenzoSoundAction { soundGroup: "Audio/coin"; Component.onCompleted: TriggerSound() }
    })");
  rig.Wait(3);
  EXPECT_EQ(ears.Count("Audio/click"), 1);
  EXPECT_TRUE(ears.Hears("Audio/lounge"));
  // The lounge, played with useCadenzoSoundSources off, ends with its component, while the coin,
  // triggered from its group, outlives the one that started it.
  engine::Destroy(root);
  rig.Step(2);
  EXPECT_FALSE(ears.Hears("Audio/lounge"));
  EXPECT_TRUE(ears.Hears("Audio/coin"));
}

}  // namespace
