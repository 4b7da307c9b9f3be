// Runs fuzz targets without libFuzzer:
//   zephra_fuzz_replay <regressions folder>   every target on its seeds and on
//                                             each file in <folder>/<target>/
//   zephra_fuzz_replay --seeds <folder>       writes each target's seeds to <folder>/<target>/
//   zephra_fuzz_replay --list                 prints each target's name and longest input
// A finding ends the process with the sanitizer's or the runtime's report.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "fuzz/harness/target.h"

namespace fs = std::filesystem;
using zephra::fuzz::Bytes;
using zephra::fuzz::Target;
using zephra::fuzz::Targets;

namespace {

Bytes ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteSeeds(const fs::path& out) {
  for (const Target& target : Targets()) {
    const fs::path folder = out / target.Name;
    fs::create_directories(folder);
    int n = 0;
    for (const Bytes& seed : zephra::fuzz::Seeds(target)) {
      std::ofstream(folder / ("seed-" + std::to_string(++n)), std::ios::binary)
          .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
  }
}

void Replay(const fs::path& regressions) {
  for (const Target& target : Targets()) {
    const std::vector<Bytes> seeds = zephra::fuzz::Seeds(target);
    zephra::fuzz::StartTarget(target.From);
    int inputs = 0;
    for (const Bytes& seed : seeds) {
      zephra::fuzz::RunInput(target, seed);
      ++inputs;
    }
    if (fs::is_directory(regressions / target.Name)) {
      for (const fs::directory_entry& entry : fs::directory_iterator(regressions / target.Name)) {
        std::cout << target.Name << ": " << entry.path().filename().string() << std::endl;
        zephra::fuzz::RunInput(target, ReadFile(entry.path()));
        ++inputs;
      }
    }
    std::cout << target.Name << ": " << inputs << " inputs\n";
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "--list" && argc == 2) {
    for (const Target& target : Targets()) std::cout << target.Name << ' ' << target.MaxLength << '\n';
  } else if (mode == "--seeds" && argc == 3) {
    WriteSeeds(argv[2]);
  } else if (argc == 2 && !mode.starts_with("--")) {
    Replay(argv[1]);
  } else {
    std::cerr << "usage: zephra_fuzz_replay <regressions folder> | --seeds <folder> | --list\n";
    return 2;
  }
  return 0;
}
