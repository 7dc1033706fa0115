/*
 * Reads the text table into scores. ReadTable groups the lines: one that begins in the first
 * column opens a sound, and indented ones add layers to it. ReadSound goes over each group twice,
 * first for the options of the whole sound and then for the notes, because a layer's timing may
 * depend on a length given in a later row. LayOut then repeats the layers and cuts them at the
 * sound's end. Each option is removed from its Row when read, so whatever remains can be refused.
 */
#include "tools/synth/table.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/synth/tune.h"
#include "tools/synth/voices.h"

namespace synth {
namespace {

constexpr double DEFAULT_STEP = 0.1;
constexpr double DEFAULT_TUNE_STEP = 0.3;
constexpr double SHORTEST_SECONDS = 0.005;
constexpr double LONGEST_SECONDS = 120;

// One line of the table. Its options are taken one by one, so that those left over are known to be mistakes.
class Row {
 public:
  // A word that starts with a small letter is an option and any other is a step, which works
  // because notes start with capitals. A '|' is skipped, so it can mark bars. The line must not be
  // empty, as its first character is looked at; ReadTable drops blank ones. An option given twice
  // keeps its last value.
  Row(int number, const std::string& line) : number(number) {
    std::istringstream words(line);
    if (!std::isspace(static_cast<unsigned char>(line.front()))) words >> name;
    words >> voice;
    for (std::string word; words >> word;) {
      if (std::islower(static_cast<unsigned char>(word.front()))) {
        const auto sign = word.find('=');
        options_[word.substr(0, sign)] = sign == word.npos ? "" : word.substr(sign + 1);
      } else if (word != "|") {
        steps.push_back(word);
      }
    }
  }

  std::optional<std::string> Text(const std::string& option) {
    const auto entry = options_.extract(option);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
  }

  bool Flag(const std::string& option) { return Text(option).has_value(); }

  std::optional<double> Number(const std::string& option, double least, double most) {
    const auto text = Text(option);
    if (!text) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The number has to fill the whole text, so '0.5s' is refused, as is an option without a
    // value. The range test is written as a negation so that it refuses NaN too, for which both
    // comparisons are false.
    if (error != std::errc() || *end != '\0' || !(value >= least && value <= most)) {
      throw Mistake("'" + option + "' cannot be '" + *text + "'");
    }
    return value;
  }

  void RefuseTheRest() const {
    if (!options_.empty()) throw Mistake("there is no option '" + options_.begin()->first + "' here");
  }

  int number;
  std::string name;
  std::string voice;
  std::vector<std::string> steps;

 private:
  std::map<std::string, std::string> options_;
};

// The times are in seconds. A layer that fills is repeated up to the end of the sound, whatever
// its `times`.
struct Layer {
  std::vector<Note> notes;  // of one pass
  double span = 0;
  double at = 0;
  int times = 1;
  bool fills = false;
};

double PitchOf(std::string_view note) {
  std::string_view octave = note;
  const int pitchClass = TakePitchClass(octave);
  if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') {
    throw Mistake("'" + std::string(note) + "' is no note");
  }
  // C4 gives 12 * (4 + 1) + 0 = 60, and Cb4 gives 59, since the pitch class may be -1.
  return 12 * (octave[0] - '0' + 1) + pitchClass;
}

// A '-' lengthens all notes of the chord before it, and a '.' is a rest. With a step of 0.1,
// 'C4+E4 - . G4' holds C4 and E4 for 0.2 from the start and begins G4 at 0.3. After a rest
// firstHeld lies past the last note, so a '-' there lengthens nothing.
std::vector<Note> ReadNotes(const Row& row, double step) {
  const Voice& voice = VoiceNamed(row.voice);
  std::vector<Note> notes;
  std::size_t firstHeld = 0;
  double start = 0;
  for (const std::string& written : row.steps) {
    if (written == "-") {
      for (std::size_t i = firstHeld; i < notes.size(); ++i) notes[i].held += step;
    } else {
      firstHeld = notes.size();
      std::istringstream chord(written == "." ? "" : written);
      for (std::string note; std::getline(chord, note, '+');) {
        const auto glide = note.find('>');
        const double pitch = PitchOf(note.substr(0, glide));
        // The pointer outlives this call because the voices lie in a static vector.
        notes.push_back({&voice, start, step, pitch, glide == note.npos ? pitch : PitchOf(note.substr(glide + 1))});
      }
    }
    start += step;
  }
  return notes;
}

// Runs for each row of a sound on the same score, so a row that leaves out an option keeps the
// value so far, and a later row that gives it wins.
void ReadSoundOptions(Row& row, Score& score) {
  if (const auto length = row.Number("length", SHORTEST_SECONDS, LONGEST_SECONDS)) score.length = length;
  // A tune's defaults come before the options are read, so that a room in the same row replaces
  // the 0.3.
  if (row.voice == "tune") {
    score.isLoop = score.isMusic = true;
    score.room = 0.3;
  }
  score.volume = row.Number("volume", 0.01, 1.5).value_or(score.volume);
  score.room = row.Number("room", 0, 1).value_or(score.room);
  score.weight = row.Number("weight", 0, 1000).value_or(score.weight);
  score.isLoop |= row.Flag("loop");
  score.isMusic |= row.Flag("music");
}

Layer ReadLayer(Row& row, std::optional<double> length) {
  if (row.steps.empty()) throw Mistake("the row has no notes");
  Layer layer;
  layer.at = row.Number("at", 0, length.value_or(LONGEST_SECONDS) - SHORTEST_SECONDS).value_or(0);
  layer.times = static_cast<int>(row.Number("times", 1, 1000).value_or(1));
  layer.fills = row.Flag("fill");
  auto step = row.Number("step", SHORTEST_SECONDS, LONGEST_SECONDS);
  // A step is half a beat: 120 bpm gives 0.25 seconds. It takes precedence over a step in the same
  // row.
  if (const auto bpm = row.Number("bpm", 20, 600)) step = 30 / *bpm;

  if (row.voice == "tune") {
    Tune tune{.chords = row.steps, .step = step.value_or(DEFAULT_TUNE_STEP)};
    tune.style = row.Text("style").value_or(tune.style);
    tune.lead = row.Text("lead").value_or(tune.lead);
    tune.seed = static_cast<unsigned>(row.Number("seed", 0, 1e6).value_or(tune.seed));
    layer.notes = Arrange(tune);
    layer.span = tune.Length();
  } else {
    const auto count = static_cast<double>(row.steps.size());
    // Without a step the notes are spread over the time that is left: length 2, at 0.4, with four
    // steps played twice gives 1.6 / 8 = 0.2. A filling layer can't do this, as its number of
    // passes is worked out from its span.
    if (!step) step = length && !layer.fills ? (*length - layer.at) / (count * layer.times) : DEFAULT_STEP;
    layer.notes = ReadNotes(row, *step);
    layer.span = count * *step;
  }

  const double gain = row.Number("gain", 0, 10).value_or(1);
  const double ring = row.Number("ring", 0.05, 20).value_or(1);
  for (Note& note : layer.notes) {
    // The gain multiplies, because the notes of a tune already carry the balance between its
    // players.
    note.gain *= gain;
    note.ring = ring;
  }
  // Has to follow the last option that is read, or a valid one would be refused.
  row.RefuseTheRest();
  return layer;
}

void LayOut(const std::vector<Layer>& layers, Score& score) {
  double longest = 0;
  for (const Layer& layer : layers) longest = std::max(longest, layer.at + layer.span * layer.times);
  const double end = score.length.value_or(longest);
  if (end > LONGEST_SECONDS) throw Mistake("the sound is too long");
  // Render folds a loop at its length, so one without a length in the table gets the end of its
  // longest layer.
  if (score.isLoop) score.length = end;

  for (const Layer& layer : layers) {
    // From 0.5 to 4 with a span of 1 makes 3.5, so four passes, the last cut by the test below.
    const int passes = layer.fills ? static_cast<int>(std::ceil((end - layer.at) / layer.span)) : layer.times;
    for (int pass = 0; pass < passes; ++pass) {
      for (Note note : layer.notes) {
        note.start += layer.at + pass * layer.span;
        // The small margin drops a note that belongs on the end but was rounded to just before it.
        // Notes that start earlier keep their full time and may ring past the end.
        if (note.start < end - 1e-6) score.notes.push_back(note);
      }
    }
  }
}

Score ReadSound(std::vector<Row>& rows) {
  Score score{.name = rows.front().name};
  // Follows the row being read, so that the handler can put its number before the message. A
  // mistake found in LayOut gets the number of the sound's last row.
  int line = rows.front().number;
  try {
    const auto isPlain = [](unsigned char sign) { return std::isalnum(sign) || sign == '_' || sign == '-'; };
    if (score.name.empty() || !std::ranges::all_of(score.name, isPlain)) {
      throw Mistake("a sound needs a name of letters, digits, '_' and '-'");
    }
    for (Row& row : rows) {
      line = row.number;
      ReadSoundOptions(row, score);
    }
    std::vector<Layer> layers;
    for (Row& row : rows) {
      line = row.number;
      layers.push_back(ReadLayer(row, score.length));
    }
    LayOut(layers, score);
  } catch (const Mistake& mistake) {
    throw Mistake(std::to_string(line) + ": " + mistake.what());
  }
  return score;
}

}  // namespace

std::vector<Score> ReadTable(std::istream& table) {
  std::vector<std::vector<Row>> sounds;
  int number = 0;
  for (std::string line; std::getline(table, line);) {
    // Counts skipped lines too, so that the numbers match those in an editor.
    ++number;
    const auto first = line.find_first_not_of(" \t\r");
    if (first == line.npos || line[first] == '#') continue;
    // An indented line before any sound opens one as well; it has no name, so ReadSound reports
    // it.
    if (first == 0 || sounds.empty()) sounds.emplace_back();
    sounds.back().emplace_back(number, line);
  }
  std::vector<Score> scores;
  std::ranges::transform(sounds, back_inserter(scores), ReadSound);
  return scores;
}

}  // namespace synth
