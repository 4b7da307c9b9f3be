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

// The tree and program state a target's inputs start from.
enum class Start {
  // The program's first start on the shipped files.
  First,
  // That start with the loaded team (program_steps.h) loaded into side 1,
  // saved and loaded again, as a later load of an autoplayed season finds
  // it: its one-time upgrades and first-load repairs are stamped in the
  // files, and the state holds the team as the second load left it.
  Settled,
};

struct Target {
  std::string Name{};
  Start From = Start::First;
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

// Puts the program state where the start `from` leaves it. Resetting the
// whole state costs more than most readers, so inputs of one target share
// it: each Use runs the loaders, or puts back the kept records, that refill
// what it reads.
void StartTarget(Start from);

// Runs one input: the image installed as the file layer under an emptied
// overlay, which takes the target's file and whatever the step writes, the
// random draws seeded, then Use. A file error stops the step, as it does in
// the program; anything else is a finding.
void RunInput(const Target& target, std::span<const std::uint8_t> input);

// A seed for a file the image lacks: the file as write leaves it, run on
// the first start's image in the state StartTarget gives.
Bytes WrittenFile(Folder where, const std::string& name, void (*write)());

// For a target that places its input itself (Folder::None): writes bytes at
// offset into the file of the installed tree, the rest of it kept.
void WriteIntoFile(Folder where, const std::string& name, std::uint64_t offset, std::span<const std::uint8_t> bytes);

// count bytes from offset of a file of the start's image (fewer past its end).
Bytes ImageBytes(Start from, Folder where, const std::string& name, std::size_t offset, std::size_t count);

// The file of the target's image (its window), cut to MaxLength, then MoreSeeds.
std::vector<Bytes> Seeds(const Target& target);

}  // namespace zephra::fuzz
