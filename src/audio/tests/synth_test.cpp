/*
 * Checks the synthesizer from the text table to the decoded clip. Read parses rows into scores,
 * and Shipped also renders, encodes and decodes the first of them, so that the loudness and loop
 * tests judge the samples after that round trip. The parser tests look at the notes and at the
 * line number in the error instead.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "engine/sound/clip.h"
#include "tools/synth/encode.h"
#include "tools/synth/render.h"
#include "tools/synth/table.h"

namespace {

using synth::Samples;

std::vector<synth::Score> Read(const std::string& text) {
  std::istringstream table(text);
  return synth::ReadTable(table);
}

// As the app gets it: through the encoder and back.
Samples Shipped(const std::string& row) {
  // Only the first score is rendered, so the row must define at least one.
  const auto bytes = QByteArray::fromStdString(synth::Encode(Render(Read(row).front())));
  return engine::sound::Clip::Open("clip", bytes)->Decode();
}

TEST(Synth, ReadsLayersTakesChordsTiesAndGlides) {
  const auto scores = Read(
      "# a comment\n"
      "win\tbrass\tstep=0.5 C4+Eb4 - | . F#5>C6\n"
      "\ttick at=1 step=0.4 fill gain=0.5 length=2 A4\n"
      "win bell weight=3 music C5\n");
  ASSERT_EQ(scores.size(), 2u);
  std::vector<std::array<float, 4>> notes;
  for (const synth::Note& note : scores[0].notes) {
    notes.push_back({float(note.start), float(note.held), float(note.pitch), float(note.endPitch)});
  }
  // With a step of 0.5 the chord and its tie fill 0 to 1, the bar takes no time, the rest ends at
  // 1.5, and the glide runs from 78 to 84. The indented tick row adds a layer to the same score:
  // from 1, every 0.4, as long as a note starts before 2.
  EXPECT_EQ(notes, (decltype(notes){{0, 1, 60, 60},
                                    {0, 1, 63, 63},
                                    {1.5f, 0.5f, 78, 84},
                                    {1, 0.4f, 69, 69},
                                    {1.4f, 0.4f, 69, 69},
                                    {1.8f, 0.4f, 69, 69}}));
  // The last tick is held until 2.2 seconds, yet the sound ends at 2.
  EXPECT_EQ(Render(scores[0]).size(), 2u * synth::SAMPLE_RATE);
  EXPECT_EQ(scores[1].weight, 3);
  EXPECT_TRUE(scores[1].isMusic);
}

TEST(Synth, NamesTheLineOfAMistake) {
  for (const char* row :
       {"a harp C4", "a bell H4", "a bell C", "a bell", "a bell stepp=1 C4", "a bell step=0 C4", "a bell step=1s C4",
        "a\" bell C4", "a tune Cx", "a tune style=odd C", " bell lead=keys C4"}) {
    EXPECT_THAT([row] { Read(std::string("ok bell C4\n") + row); },
                testing::ThrowsMessage<synth::Mistake>(testing::StartsWith("2: ")))
        << row;
  }
}

TEST(Synth, EveryVoiceIsEvenlyLoudAndStartsAndEndsInSilence) {
  for (const synth::Voice& voice : synth::AllVoices()) {
    SCOPED_TRACE(voice.name);
    const Samples samples = Shipped("a " + std::string(voice.name) + " step=0.3 C5 G5");
    EXPECT_THAT(synth::Loudness(samples), testing::AllOf(testing::Gt(0.05), testing::Lt(0.15)));
    EXPECT_LT(std::ranges::max(samples), 0.75f);
    // The start may be 0.03 away from zero, the end only 0.001.
    EXPECT_NEAR(samples.front(), 0, 0.03);
    EXPECT_NEAR(samples.back(), 0, 0.001);
  }
}

TEST(Synth, LoopsHaveNeitherAClickNorAGapAtTheSeam) {
  for (const char* row : {"a crowd loop length=3 C5", "a rumble loop length=1 C3", "a pad loop length=2 C4+E4",
                          "a tune bpm=140 style=groove Am G7"}) {
    SCOPED_TRACE(row);
    const Samples samples = Shipped(row);
    // The largest jump between neighbouring samples is the yardstick: the jump from the last
    // sample back to the first may not exceed it, or the loop would click.
    float steepest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
      steepest = std::max(steepest, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);

    constexpr int STRETCH = synth::SAMPLE_RATE / 10;
    // Joins the last tenth of a second to the first, as a player does when it loops. A gap there
    // would pull the loudness below 0.3 of the whole. The loop must last at least a tenth of a
    // second for these ranges to exist.
    Samples seam(samples.end() - STRETCH, samples.end());
    seam.insert(seam.end(), samples.begin(), samples.begin() + STRETCH);
    EXPECT_GT(synth::Loudness(seam), 0.3 * synth::Loudness(samples));
  }
}

}  // namespace
