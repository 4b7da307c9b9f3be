/*
 * Finds, adds and writes entries of the shared park layout table, and works out where a dragged
 * label lands. A new entry exists only in memory until SaveParkLayout writes it under the same
 * number. Both adding and saving clear the table's Loaded flag.
 */
#include "teams/parks/park_layout_edits.h"

#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_layouts.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::teams {

namespace {

constexpr std::uint8_t kChoicesSet = 77;  // "M"
constexpr std::uint8_t kOnDeckSet = 211;
constexpr std::uint8_t kNoSizeChange = 2;

void StartFrom(const store::ParkLayoutRecord& from, store::ParkLayoutRecord& to) {
  // The editor saves the on-deck spots and size choices as set: a new
  // layout starts with the reference's spots and no size change.
  store::CopyLabelSpots(from, to);
  for (std::uint8_t& choice : to.LayoutOptions) choice = kNoSizeChange;
  to.ExtraOption = kNoSizeChange;
}

}  // namespace

int FindParkLayout(std::string_view picture) {
  const store::ParkLayoutTables& layouts = store::ParkLayouts();
  const std::string_view wanted = platform::Trimmed(picture);
  int found = 0;
  for (int entry = 1; entry <= layouts.ParkLayoutCount; ++entry) {
    // The loop runs on after a match, so the last of several entries wins.
    if (store::SameIgnoringCase(platform::TrimmedText(layouts.ParkLayoutTable[entry].PictureName.Raw()), wanted)) found = entry;
  }
  return found;
}

std::optional<int> ParkLayoutOfPicture(std::string_view picture) {
  if (const int found = FindParkLayout(picture); found > 0) return found;
  return NewParkLayout();
}

std::optional<int> NewParkLayout() {
  store::ParkLayoutTables& layouts = store::ParkLayouts();
  // Tested before the count goes up, so the count never passes the table's slots.
  if (layouts.ParkLayoutCount >= store::kParkLayoutSlots) return std::nullopt;
  const int entry = ++layouts.ParkLayoutCount;
  layouts.Loaded = false;
  const int reference = store::LayoutChoice().DefaultLayoutPark;
  // With a reference outside the table, the new entry keeps whatever its slot already holds.
  if (reference >= 1 && reference <= store::kParkLayoutSlots) {
    StartFrom(layouts.ParkLayoutTable[reference], layouts.ParkLayoutTable[entry]);
  }
  return entry;
}

int DroppedLabelTop(int yTwips, int pressTwips, bool scoreboard) {
  // A drop at 6000 pressed at 200 gives 6000 - 200 + 400 - 10 = 6190, or 6100 for the scoreboard.
  return yTwips - pressTwips + static_cast<int>(store::Int(yTwips / 12000.0 * 800)) - (scoreboard ? 100 : 10);
}

std::uint8_t PercentOfPicture(int edge, int side) {
  // A side of 0 would divide by zero below.
  if (edge < 0 || side <= 0) return 0;
  // Halves go to the even number: 50 of 400 is 12.5 and gives 12, 150 of 400 is 37.5 and gives 38.
  // An edge beyond the side gives more than 100.
  return store::ClampToByte(store::RoundHalfEven(100.0 * edge / side));
}

void SaveParkLayout(int entry) {
  store::ParkLayoutTables& layouts = store::ParkLayouts();
  if (entry < 1 || entry > store::kParkLayoutSlots) return;
  store::ParkLayoutRecord& layout = layouts.ParkLayoutTable[entry];
  // The markers must be set before the record is encoded, or they would not reach the file.
  layout.OptionsMarker = kChoicesSet;
  layout.ExtraOptionMarker = kChoicesSet;
  layout.OnDeckMarker = kOnDeckSet;
  std::vector<std::uint8_t> bytes(store::kParkLayoutRecordLength, 0);
  store::EncodeRecord(layout, bytes.data());
  store::RecordFile file(store::Folders().ProgramFolder / store::kParkLayoutsFile, store::kParkLayoutRecordLength);
  file.WriteBytes(entry, bytes);
  layouts.Loaded = false;
}

}  // namespace zephra::teams
