// zinto_synth TABLE --bank FOLDER    writes sounds.bank, the clips end to end, and its index sounds.json
// zinto_synth TABLE --clips FOLDER   writes a file for each clip, to listen to

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "tools/synth/encode.h"
#include "tools/synth/render.h"
#include "tools/synth/table.h"

namespace {

using std::filesystem::path;

// The missing folders are made first, as opening a file does not make them. The flush pushes the
// bytes out before the test, so that a full disk fails here and not in the destructor, which would
// say nothing.
void Write(const path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

void WriteBank(const std::vector<synth::Score>& scores, const path& folder) {
  std::string bank;
  std::ostringstream index;
  for (const synth::Score& score : scores) {
    const std::string clip = synth::Encode(Render(score));
    // The offset is the bank's size before this clip joins it, so the append has to come after:
    // clips of 500 and 300 bytes get the offsets 0 and 500. The name needs no escaping, because
    // ReadTable lets through only letters, digits, '_' and '-'.
    index << (bank.empty() ? "" : ",\n") << R"({"name":")" << score.name << R"(","isMusic":)" << std::boolalpha
          << score.isMusic << R"(,"weight":)" << score.weight << R"(,"offset":)" << bank.size() << R"(,"size":)"
          << clip.size() << '}';
    bank += clip;
  }
  Write(folder / "sounds.bank", bank);
  Write(folder / "sounds.json", '[' + index.str() + "]\n");
}

void WriteClips(const std::vector<synth::Score>& scores, const path& folder) {
  // Sounds may share a name, so each name counts its own clips from 1: two called tap become
  // tap.1.ogg and tap.2.ogg.
  std::map<std::string, int> takes;
  for (const synth::Score& score : scores) {
    Write(folder / (score.name + '.' + std::to_string(++takes[score.name]) + ".ogg"), synth::Encode(Render(score)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 3 || (arguments[1] != "--bank" && arguments[1] != "--clips")) {
    std::cerr << "usage: zinto_synth TABLE --bank|--clips FOLDER\n";
    return 2;
  }
  try {
    std::ifstream table(arguments[0]);
    if (!table) throw std::runtime_error("cannot be read");
    (arguments[1] == "--bank" ? WriteBank : WriteClips)(synth::ReadTable(table), arguments[2]);
  } catch (const std::exception& error) {
    // A Mistake from ReadTable starts with a line number, which gives TABLE:12: and then the
    // message.
    std::cerr << arguments[0] << ':' << error.what() << '\n';
    return 1;
  }
}
