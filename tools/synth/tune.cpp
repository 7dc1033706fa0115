/*
 * Writes the notes of a short piece from a list of chord names. Arrange turns the names into bars,
 * with the whole list played ROUNDS times, has each player of the style play each bar, and lays a
 * melody on top unless the lead is 'none'. Chords are kept as pitch classes from 0 to 11, and each
 * player puts them into its own range. The only randomness is in the melody and comes from the
 * tune's seed, so the same tune gives the same notes.
 */
#include "tools/synth/tune.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <set>

#include "tools/synth/voices.h"

namespace synth {
namespace {

// The patterns and rhythms are indexed by step, so each of them needs eight signs.
constexpr int STEPS_PER_BAR = 8;
constexpr int ROUNDS = 2;
constexpr int OCTAVE = 12;
constexpr int LOWEST_BASS = 40;
constexpr int LOWEST_CHORD = 55;
constexpr int LOWEST_MELODY = 67;
// The range has to span at least an octave, so that Neighbour finds a pitch for any pitch class
// and its loop ends.
constexpr int HIGHEST_MELODY = 86;

// One bar of one player. A digit is a tone of the chord from below, 'c' all of them, 'x' the pitch `lowest` itself.
struct Part {
  std::string_view voice;
  std::string_view pattern;
  int lowest;
  double gain;
  bool startsAtRoot = false;
};

// clang-format off
const std::map<std::string_view, std::vector<Part>> STYLES = {
  {"calm", {{"pad", "c.......", LOWEST_CHORD, 0.16}, {"bass", "0.....2.", LOWEST_BASS, 0.5, true},
            {"keys", "0.12.1..", LOWEST_CHORD, 0.22}, {"shaker", "..x...x.", 96, 0.06}}},
  {"bright", {{"pad", "c.......", LOWEST_CHORD, 0.1}, {"bass", "0..02.0.", LOWEST_BASS, 0.55, true},
              {"pluck", "..c...c.", LOWEST_CHORD, 0.2}, {"thud", "x...x...", 36, 0.45},
              {"shaker", ".x.x.x.x", 96, 0.1}, {"knock", "..x...x.", 79, 0.1}}},
  {"groove", {{"pad", "c.......", LOWEST_CHORD, 0.08}, {"bass", "0..0.02.", LOWEST_BASS, 0.6, true},
              {"keys", ".c..c.c.", LOWEST_CHORD, 0.15}, {"thud", "x..xx...", 36, 0.55},
              {"shaker", "xxxxxxxx", 96, 0.08}, {"clap", "..x...x.", 84, 0.2}}},
  {"tense", {{"pad", "c.......", LOWEST_CHORD, 0.13}, {"bass", "0.0.0.00", LOWEST_BASS, 0.45, true},
             {"pluck", "02120212", LOWEST_CHORD, 0.18}, {"thud", "x.....x.", 36, 0.4},
             {"tick", "x.x.x.x.", 88, 0.1}}},
};

// Semitones above the root, the root first. Each kind needs three tones or more, because the
// melody takes the first three and the patterns use the digits 0 to 2.
const std::map<std::string_view, std::vector<int>> CHORD_KINDS = {
  {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}},
  {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}},
};
// clang-format on

constexpr std::array RHYTHMS = {"x.xx.x..", "x..x..x.", "x.x.xx..", "xx.x.x..", "x..xx.x.", "x.x..xx."};
constexpr std::array CLOSING_RHYTHMS = {"x.x.x...", "x..x....", "xx..x..."};

using Chord = std::vector<int>;  // pitch classes, the root first

// 'Am7' is the root 9 and the kind 'm7', which gives 9, 0, 4 and 7. Adding the octave before the
// remainder keeps Cb, whose root is -1, from going negative: it becomes 11.
Chord ChordNamed(std::string_view name) {
  std::string_view kind = name;
  const int root = TakePitchClass(kind);
  if (!CHORD_KINDS.contains(kind)) throw Mistake("'" + std::string(name) + "' is no chord");
  Chord chord = CHORD_KINDS.at(kind);
  for (int& tone : chord) tone = (tone + root + OCTAVE) % OCTAVE;
  return chord;
}

// The lowest pitch of this class that is not below `lowest`. From 55, class 0 gives 55 + (0 - 7 +
// 12) % 12 = 60, and class 7 gives 55 itself.
int AtOrAbove(int lowest, int pitchClass) { return lowest + (pitchClass - lowest % OCTAVE + OCTAVE) % OCTAVE; }

void PlayBar(const Part& part, const Chord& chord, double start, double step, std::vector<Note>& notes) {
  // Raising the floor to the root makes digit 0 the root, as a bass needs. For the others it is
  // whichever tone lies lowest: a C chord from 55 becomes 55, 60 and 64, with G at the bottom.
  const int lowest = part.startsAtRoot ? AtOrAbove(part.lowest, chord.front()) : part.lowest;
  std::vector<int> tones;
  for (const int tone : chord) tones.push_back(AtOrAbove(lowest, tone));
  std::ranges::sort(tones);

  for (int i = 0; i < STEPS_PER_BAR; ++i) {
    const char sign = part.pattern[i];
    if (sign == '.') continue;
    // Steps between the beats are played softer, which gives the bar its pulse.
    const double gain = part.gain * (i % 2 == 0 ? 1 : 0.8);
    for (const int pitch : sign == 'c' ? tones : std::vector{sign == 'x' ? part.lowest : tones[sign - '0']}) {
      // Held for a whole bar, so a pad lasts until the next chord. It does not lengthen struck
      // voices, which ring by their own decays.
      notes.push_back({.voice = &VoiceNamed(part.voice),
                       .start = start + i * step,
                       .held = STEPS_PER_BAR * step,
                       .pitch = static_cast<double>(pitch),
                       .gain = gain});
    }
  }
}

// The next of these pitch classes above or below, turning back at the ends of the melody's range.
int Neighbour(int pitch, int direction, const std::set<int>& pitchClasses) {
  // Moves before it tests, so the melody does not repeat a pitch by standing still. At 86 a step
  // up turns into a step down.
  do {
    if (pitch + direction < LOWEST_MELODY || pitch + direction > HIGHEST_MELODY) direction = -direction;
    pitch += direction;
  } while (!pitchClasses.contains(pitch % OCTAVE));
  return pitch;
}

// Two motifs take turns and every fourth bar comes to rest, so that it sounds composed. Notes on a beat or before a
// rest belong to the chord; the others may pass through the key.
void AddMelody(const Tune& tune, const std::vector<Chord>& bars, std::vector<Note>& notes) {
  struct Motif {
    std::string_view rhythm;
    std::mt19937::result_type turns;  // a bit for each step: up or down
  };
  std::mt19937 random(tune.seed);
  // The braces fix the order of the two draws, the rhythm before the turns. Without that the same
  // seed could give another tune.
  const auto draw = [&random](const auto& rhythms) { return Motif{rhythms[random() % rhythms.size()], random()}; };
  const std::array motifs = {draw(RHYTHMS), draw(RHYTHMS)};
  // The tones of all the chords together serve as the key, so no scale has to be named.
  std::set<int> key;
  for (const Chord& chord : bars) key.insert(chord.begin(), chord.end());

  int pitch = 0;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    // Each phrase of four bars sets out from the middle, 76, so the line can't drift to one end
    // for the whole piece.
    if (bar % 4 == 0) pitch = (LOWEST_MELODY + HIGHEST_MELODY) / 2;
    const Motif motif = bar % 4 == 3 ? draw(CLOSING_RHYTHMS) : motifs[bar % 2];
    // Only the first three tones, so a seventh is not a tone to rest on.
    const std::set<int> chord(bars[bar].begin(), bars[bar].begin() + 3);
    for (std::size_t i = 0; i < STEPS_PER_BAR; ++i) {
      if (motif.rhythm[i] != 'x') continue;
      // Steps until the next note or the end of the bar. In 'x.xx.x..' the notes last 2, 1, 2 and
      // 3; after the last one find gives npos, which the minimum turns into 8.
      const std::size_t steps = std::min<std::size_t>(motif.rhythm.find('x', i + 1), STEPS_PER_BAR) - i;
      // Bit i of the turns picks the direction, so a motif keeps its ups and downs when it
      // returns, though its pitches follow the new chord.
      pitch = Neighbour(pitch, motif.turns >> i & 1 ? 1 : -1, i > 0 && steps == 1 ? key : chord);
      notes.push_back({.voice = &VoiceNamed(tune.lead),
                       .start = static_cast<double>(bar * STEPS_PER_BAR + i) * tune.step,
                       .held = 0.8 * static_cast<double>(steps) * tune.step,
                       .pitch = static_cast<double>(pitch),
                       .gain = i == 0 ? 0.5 : 0.42});
    }
  }
}

}  // namespace

int TakePitchClass(std::string_view& text) {
  // A letter's place in this string is its number of semitones: D is at 2, E at 4, F at 5. A space
  // would match one of the gaps, so it is ruled out first.
  const auto letter = text.empty() || text.front() == ' ' ? text.npos : std::string_view("C D EF G A B").find(text[0]);
  if (letter == text.npos) throw Mistake("'" + std::string(text) + "' is no note or option");
  text.remove_prefix(1);
  const int sign = text.starts_with('#') - text.starts_with('b');
  if (sign != 0) text.remove_prefix(1);
  // Ranges from -1 for Cb to 12 for B#, so callers that need 0 to 11 have to wrap it.
  return static_cast<int>(letter) + sign;
}

// Four chords at a step of 0.3 last 4 * 2 * 8 * 0.3 = 19.2 seconds. This has to agree with the
// bars that Arrange lays out, as the table takes it for the span of one pass.
double Tune::Length() const { return static_cast<double>(chords.size()) * ROUNDS * STEPS_PER_BAR * step; }

std::vector<Note> Arrange(const Tune& tune) {
  // Checked here so that an unknown style is a Mistake, which gets its line number, and not an
  // exception from at().
  if (!STYLES.contains(tune.style)) throw Mistake("there is no style '" + tune.style + "'");
  std::vector<Chord> bars;
  for (int round = 0; round < ROUNDS; ++round) std::ranges::transform(tune.chords, back_inserter(bars), ChordNamed);

  std::vector<Note> notes;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const double start = static_cast<double>(bar) * STEPS_PER_BAR * tune.step;
    for (const Part& part : STYLES.at(tune.style)) PlayBar(part, bars[bar], start, tune.step, notes);
  }
  if (tune.lead != "none") AddMelody(tune, bars, notes);
  return notes;
}

}  // namespace synth
