#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A fuzz target: one file of the data tree whose bytes each input replaces,
// and what the program does with that file. Each source under fuzz/targets
// registers one target, named for the source file:
//
//   const fuzz::Registration kTarget(__FILE__, {.Where = fuzz::Folder::League, .File = "BBnews",
//                                               .MaxLength = 4000, .Use = [](auto) { store::LoadNews(); }});
namespace zephra::fuzz {

using Bytes = std::vector<std::uint8_t>;

enum class Folder { None, Program, League, DataRoot };

struct Target {
  std::string Name{};
  // The file each input replaces; Folder::None for a target that takes its
  // input directly.
  Folder Where = Folder::None;
  std::string File{};
  // Where the input goes: nothing for the whole file; else the byte from
  // which it overwrites the file, the image's bytes around it kept.
  std::optional<std::size_t> WindowFrom{};
  // The longest input worth trying; seeds taken from the image are cut to it.
  std::size_t MaxLength = 4096;
  // What the program does with the file, run with the input in place.
  void (*Use)(std::span<const std::uint8_t> input) = nullptr;
  // Seeds besides the image's own file, for targets whose file the image lacks.
  std::vector<Bytes> (*MoreSeeds)() = nullptr;
};

struct Registration {
  Registration(const char* sourceFile, Target target);
};

// Every registered target, in registration order.
const std::vector<Target>& Targets();

// Puts the program state where a start-up on the image leaves it. Resetting
// the whole state costs more than most readers, so inputs of one target
// share it: each Use runs the loaders that refill what it reads.
void StartTarget();

// Runs one input: the image installed as the file layer under an emptied
// overlay, which takes the target's file and whatever the step writes, the
// random draws seeded, then Use. A file error stops the step, as it does in
// the program; anything else is a finding.
void RunInput(const Target& target, std::span<const std::uint8_t> input);

// A seed for a file the image lacks: the file as write leaves it, run on
// the image in the state StartTarget gives.
Bytes WrittenFile(Folder where, const std::string& name, void (*write)());

// The image's file (its window), cut to MaxLength, then MoreSeeds.
std::vector<Bytes> Seeds(const Target& target);

}  // namespace zephra::fuzz
