/*
 * Flips one pause byte of the setup record and writes the setup file at once. PauseByte maps the
 * entry number to its byte, and null stands for an unknown entry.
 */
#include "gamescreen/zoom_pauses.h"

#include <cstdint>

#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

std::uint8_t* PauseByte(int entry) {
  store::SetupRecord& s = store::Setup();
  switch (entry) {
    case 1: return &s.GamePauseOption;
    case 2: return &s.GamePauseOption2;
    case 3: return &s.DisplayOption0;
    case 4: return &s.DisplayOption1;
    case 5: return &s.DisplayOption2;
    case 6: return &s.DisplayOption3;
    default: return nullptr;
  }
}

}  // namespace

bool ToggleZoomPause(int entry) {
  // Only 1 counts as on: 1 becomes 0, and 0 or 7 becomes 1.
  std::uint8_t* value = PauseByte(entry);
  if (value == nullptr) return false;
  *value = *value == 1 ? 0 : 1;
  store::SaveSetupFile();
  return *value == 1;
}

}  // namespace zephra::gamescreen
