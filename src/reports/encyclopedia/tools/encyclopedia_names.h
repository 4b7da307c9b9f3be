#pragma once

#include <array>
#include <string>

#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

using EncyclopediaNameList = std::array<std::string, store::kEncyclopediaSlots>;

// The 50 trimmed names of the setup record, slot 1 first.
EncyclopediaNameList TrimmedEncyclopediaNames();

// Whether `typed` (trimmed) may become the name of slot `slot` (1..50):
// at or above "3" in character-code order, one plain file name that is not
// one of DataRoot's program files, and no other slot's name, before or
// after this save, in any letter case.
bool EncyclopediaNameAccepted(const std::string& typed, int slot, const EncyclopediaNameList& before,
                              const EncyclopediaNameList& after);

// The names editor's Save: each accepted box becomes its slot's name, the
// setup record is saved, and each renamed encyclopedia whose player-season
// file holds more than 100 bytes has its four files copied to the new name
// (upper case), replacing files of that name. The career byte stays only
// where the career file was copied. `typed` holds box 1..50's texts and
// `oldNames` the names the editor opened with.
void SaveEncyclopediaNames(const EncyclopediaNameList& typed, const EncyclopediaNameList& oldNames);

}  // namespace zephra::reports
