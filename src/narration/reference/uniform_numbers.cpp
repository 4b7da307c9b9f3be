/*
 * Gives players on the current side's roster their uniform numbers from a short built-in list,
 * matched by full name, and returns the roster slots that were given one.
 */
#include <string>
#include <cstdint>
#include <string_view>
#include <vector>

#include "narration/reference/reference_tables.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

struct UniformEntry {
  std::string_view Key;  // "First Last"
  int Number;
};

// The first entry with the player's key gives his number.
constexpr UniformEntry kUniforms[] = {
    {"Lorenzo Kincaid", 8}, {"Nico Thibodeau", 4}, {"Andre Ingleby", 31}, {"Grant Kowalczyk", 51},
    {"Victor Ellery", 9},   {"Owen Rockwell", 24}, {"Nico Ibarra", 42},   {"Amos Brannigan", 14},
    {"Horace Plumb", 3},    {"Zebulon Crane", 72}, {"Dewey Mallow", 1},   {"Zebulon Crane", 11},
};
constexpr int kUniformSetUp = 99;

}  // namespace

std::vector<int> ApplyUniformNumbers() {
  const store::Cursors& cursor = store::Cursor();
  std::vector<int> numbered;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& player = store::Sides().SidePlayers(cursor.CurrentSide, slot);
    // Slots belonging to another team, and players whose marker already equals kUniformSetUp, keep
    // the number they have.
    if (player.Team != cursor.CurrentTeam || player.UniformMarker == kUniformSetUp) continue;
    // The match is exact: first name, one blank, last name, in the same case as the list.
    const std::string key = player.FirstName.Str() + " " + player.LastName.Str();
    for (const UniformEntry& entry : kUniforms) {
      if (entry.Key != key) continue;
      player.Uniform = static_cast<std::uint8_t>(entry.Number);
      numbered.push_back(slot);
      // Stopping here makes the earlier of two entries with the same key win and lists the slot
      // once.
      break;
    }
  }
  return numbered;
}

}  // namespace zephra::narration
