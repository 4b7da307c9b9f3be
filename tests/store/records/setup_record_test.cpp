/*
 * Pins the byte offsets of fields in the encoded setup and sound settings records. Each setup case
 * sets one field of a fresh record, encodes it and takes the first nonzero byte as the field's
 * place, so no case depends on another. The sound test instead computes an offset and reads the
 * stored name there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/records/record_codec.h"
#include "store/records/league/setup_record.h"

namespace zephra::store {
namespace {

// Where a field lands: the bytes that differ from an empty record.
std::size_t FirstChangedOffset(const std::function<void(SetupRecord&)>& set) {
  SetupRecord record;
  set(record);
  const std::vector<std::uint8_t> bytes = EncodeRecord(record);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // This relies on an empty record encoding as zeros and on a value whose first stored byte is
    // nonzero. A 1 works in a wide integer because the low byte comes first; 256 would be reported
    // one byte late.
    if (bytes[i] != 0) return i;
  }
  // A setter that changes nothing yields the record's length, which is no field's offset, so its
  // case fails.
  return bytes.size();
}

TEST(SetupRecordTest, FieldsLieAtTheirOffsets) {
  // Tables store the first index fastest. LeaderReportColumns(0, 1) lies 51 two-byte cells past
  // 8246, at 8348, and StatColumnLayout(3, 2) lies 3 + 180 = 183 cells past 20360, at 20726.
  const struct {
    const char* name;
    std::function<void(SetupRecord&)> set;
    std::size_t offset;
  } cases[] = {
      {"play speed", [](SetupRecord& r) { r.PlaySpeed = 1; }, 8},
      {"report names marker", [](SetupRecord& r) { r.ReportSettingsMark = 77; }, 7221},
      {"leader report 0 column 1", [](SetupRecord& r) { r.LeaderReportColumns(0, 1) = 1; }, 8246 + 2 * 51},
      {"inning recap", [](SetupRecord& r) { r.InningRecapOn = 1; }, 14577},
      {"computer game mode", [](SetupRecord& r) { r.ComputerGameMode = 1; }, 14882},
      {"phrase file", [](SetupRecord& r) { r.PhraseFileName.Set("x"); }, 16727},
      {"data update level", [](SetupRecord& r) { r.DataUpdateLevel = 1; }, 16840},
      {"first-run marker", [](SetupRecord& r) { r.FirstRunMarker = 77; }, 16861},
      {"last league folder", [](SetupRecord& r) { r.LastLeagueFolder.Set("x"); }, 16867},
      {"narrator speed", [](SetupRecord& r) { r.NarratorSpeed = 1; }, 17036},
      {"narrator on", [](SetupRecord& r) { r.NarratorOn = 1; }, 17081},
      {"screen name", [](SetupRecord& r) { r.ScreenName.Set("x"); }, 17115},
      {"era correction marker", [](SetupRecord& r) { r.EraCorrectionMarker = 99; }, 17167},
      {"layout 3 column 2", [](SetupRecord& r) { r.StatColumnLayout(3, 2) = 1; }, 20360 + 2 * (3 + 90 * 2)},
      {"encyclopedia 2", [](SetupRecord& r) { r.EncyclopediaNames[2].Set("x"); }, 26711 + 20},
      {"default park photo", [](SetupRecord& r) { r.DefaultParkPhoto.Set("x"); }, 27778},
      {"career flag of encyclopedia 1", [](SetupRecord& r) { r.CareerEncyclopediaFlags[0] = 44; }, 28017},
      {"roster sort of tab 17", [](SetupRecord& r) { r.RosterSortColumns[17] = 1; }, 28092 + 17},
      {"pitcher heading 15", [](SetupRecord& r) { r.PitcherBoxHeadings[15].Set("x"); }, 28236 + 60},
      {"play call box type", [](SetupRecord& r) { r.PlayCallBoxTypeChoice = 1; }, 28303},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstChangedOffset(c.set), c.offset) << c.name;
}

TEST(SetupRecordTest, ASoundEntryLiesAtItsEffectAndSlot) {
  SoundSettingsRecord record;
  record.SoundSettingsMarker = 87;
  record.SoundEffectFiles(5, 2).Set("Organ.wav");
  const std::vector<std::uint8_t> bytes = EncodeRecord(record);
  // One marker byte comes first, then names of 40 bytes, 71 effects to a slot: 5 + 142 = 147 names
  // precede this one, so it starts at 5881.
  const std::size_t offset = 1 + 40 * (5 + 71 * 2);
  EXPECT_EQ(bytes[0], 87);
  EXPECT_EQ(std::string(bytes.begin() + offset, bytes.begin() + offset + 9), "Organ.wav");
}

}  // namespace
}  // namespace zephra::store
