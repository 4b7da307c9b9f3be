#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "store/records/league/setup_record.h"

namespace zephra::store {

// The program's preferences in memory: the live copy every window reads and
// changes, and the bytes each file held when last read or written, so that a
// save with nothing changed writes nothing.
struct SetupState {
  SetupRecord Record;
  SoundSettingsRecord Sounds;
  std::filesystem::path SetupPathOnDisk;
  std::vector<std::uint8_t> SetupBytesOnDisk;
  std::filesystem::path SoundsPathOnDisk;
  std::vector<std::uint8_t> SoundsBytesOnDisk;
};

SetupState& SetupFiles();
SetupRecord& Setup();
SoundSettingsRecord& SoundSettings();

}  // namespace zephra::store
