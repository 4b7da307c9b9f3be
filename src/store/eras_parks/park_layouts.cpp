/*
 * Keeps the layout table in step with its file and fills in values that older records lack.
 * LoadParkLayouts compares path and stamp, rereads the file when either differs, and passes the
 * records through the on-deck, option and derived-spot steps. Marker bytes in the record tell
 * which steps were already done, so stored positions aren't replaced by computed ones.
 */
#include "store/eras_parks/park_layouts.h"

#include <vector>

#include "store/files/file_stamp.h"
#include "store/setup/folders_state.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"

namespace zephra::store {

namespace {

constexpr std::uint8_t kOnDeckSet = 211;
constexpr std::uint8_t kOptionsSet = 77;
constexpr std::uint8_t kDerivedSet = 99;

std::uint8_t ToByte(double value) { return ClampToByte(RoundHalfEven(value)); }

// On-deck labels placed from the batter labels.
void PlaceOnDeckLabels(ParkLayoutRecord& layout) {
  if (layout.OnDeckMarker == kOnDeckSet) return;
  layout.OnDeckMarker = kOnDeckSet;
  // The sides cross over: on-deck spot 1 comes from batter label 2, and spot 2 from label 1. A
  // batter label top of 80 gives 84.
  layout.OnDeckLabelTop[1] = ToByte(layout.BatterLabelTop[2] * 1.05);
  layout.OnDeckLabelTop[2] = ToByte(layout.BatterLabelTop[1] * 1.05);
  layout.OnDeckLabelLeft[1] = ToByte(layout.BatterLabelLeft[2] * 0.67);
  layout.OnDeckLabelLeft[2] = ToByte(layout.BatterLabelLeft[1] * 1.13);
}

void SetDefaultOptions(ParkLayoutRecord& layout) {
  if (layout.OptionsMarker != kOptionsSet) {
    layout.OptionsMarker = kOptionsSet;
    for (std::uint8_t& option : layout.LayoutOptions) option = 2;
  }
  if (layout.ExtraOptionMarker != kOptionsSet) {
    layout.ExtraOptionMarker = kOptionsSet;
    layout.ExtraOption = 2;
  }
}

// Grandstand, scoreboard and catcher spots placed from the fielders, runners
// and fences, kept inside the picture.
void DeriveSpots(ParkLayoutRecord& layout) {
  auto& d = layout.DerivedPositions;
  if (layout.DerivedMarker != kDerivedSet) {
    layout.DerivedMarker = kDerivedSet;
    d[163] = ToByte((layout.RunnerLabelLeft[1] + 100) / 2.0);
    d[164] = layout.RunnerLabelTop[1];
    d[165] = ToByte(layout.RunnerLabelLeft[3] / 2.0);
    d[166] = layout.RunnerLabelTop[3];
    d[159] = layout.FenceBottomLabelLeft[1];
    // The height of fielder 7 counts double: tops of 60 and 45 give (120 + 45) / 3 = 55.
    d[160] = ToByte((2 * layout.FielderLabelTop[7] + layout.FielderLabelTop[5]) / 3.0);
    d[161] = layout.FenceBottomLabelLeft[5];
    d[162] = ToByte((2 * layout.FielderLabelTop[9] + layout.FielderLabelTop[3]) / 3.0);
    d[167] = layout.FielderLabelLeft[2];
    d[168] = ToByte(layout.FielderLabelTop[2] + 5);
  }
  if (layout.SpotMarker != kDerivedSet) {
    layout.SpotMarker = kDerivedSet;
    layout.SpotPositions[2] = 0;
    layout.SpotPositions[1] = 31;
  }
  // Done whether or not the marker was set, so stored positions are held to 2..96 too;
  // SpotPositions is left out and keeps its 0.
  for (std::uint8_t& position : d) {
    if (position > 96) position = 96;
    if (position <= 2) position = 2;
  }
}

}  // namespace

int CountParkLayouts(std::uint64_t fileLength) {
  // Bytes for 2.1 records give 3.05 and so 3 records; an empty file gives 0.95 and so 0.
  const auto count = Int(static_cast<double>(fileLength) / kParkLayoutRecordLength + 0.95);
  return static_cast<int>(count < kParkLayoutSlots ? count : kParkLayoutSlots);
}

void LoadParkLayouts() {
  ParkLayoutTables& layouts = ParkLayouts();
  const std::filesystem::path path = Folders().ProgramFolder / kParkLayoutsFile;
  // Taken before the read, so a stamp that changes during the read no longer matches at the next
  // call.
  const FileStamp stamp = StampOf(path);
  if (layouts.Loaded && layouts.LoadedFile == path && layouts.LoadedStamp == stamp) return;
  // Cleared first: if the read throws, a half-filled table is not taken for current next time.
  layouts.Loaded = false;
  const RecordFile file(path, kParkLayoutRecordLength);
  layouts.ParkLayoutCount = CountParkLayouts(file.ByteLength());
  std::vector<ParkLayoutRecord> records;
  file.ReadAll(layouts.ParkLayoutCount, records);
  for (int slot = 1; slot <= kParkLayoutSlots; ++slot) {
    ParkLayoutRecord& layout = layouts.ParkLayoutTable[slot];
    // Slots past the count are blanked, so a shorter file leaves no layouts of a longer one
    // behind.
    layout = slot <= layouts.ParkLayoutCount ? records[static_cast<std::size_t>(slot - 1)] : ParkLayoutRecord{};
    if (slot <= layouts.ParkLayoutCount) {
      PlaceOnDeckLabels(layout);
      SetDefaultOptions(layout);
    }
    DeriveSpots(layout);
  }
  layouts.Loaded = true;
  layouts.LoadedFile = path;
  layouts.LoadedStamp = stamp;
}

}  // namespace zephra::store
