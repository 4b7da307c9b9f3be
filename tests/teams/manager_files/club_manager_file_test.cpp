/*
 * Writes a club's two manager records to a file named after its city and the date, then reads them
 * back and imports them again. The fixture's fixed clock supplies the date that the expected name
 * carries. The round trip depends on its order: save the team, export, read the raw records, alter
 * memory, import, compare.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "loading/team_load.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixed_clock.h"
#include "teams/manager_files/club_manager_file.h"
#include "teams/manager_files/manager_file.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {
namespace {

class ClubManagerFileTest : public RosterScreenTest {
 protected:
  test::FixedClock clock_{2026, 7, 4};
};

TEST(ClubManagerFileNameTest, CityAndDate) {
  EXPECT_EQ(ClubManagerFileName("Boston", {2026, 7, 4}), "Boston 07-04-2026.MAN");
  EXPECT_EQ(ClubManagerFileName("St. Louis", {1999, 12, 31}), "St. Louis 12-31-1999.MAN");
}

TEST_F(ClubManagerFileTest, ExportedRecordsComeBackUnchanged) {
  store::Teams(kTeam).City = "Boston";
  store::Managers(kTeam).Tendencies[2] = 5;
  loading::SaveTeam(store::Cursor().CurrentSide);  // the import saves the club: its save mark is in the file already
  const std::filesystem::path folder = drive_ / "exports";
  std::filesystem::create_directories(folder);
  const std::string name = ExportClubManager(1, kTeam, folder);
  EXPECT_EQ(name, "Boston 07-04-2026.MAN");
  const std::filesystem::path path = folder / name;
  ASSERT_EQ(std::filesystem::file_size(path), 2u * 20000u);
  const store::RecordFile file(path, store::kManagerRecordLength);
  const store::ManagerRecord manager = file.Read<store::ManagerRecord>(1);
  const store::TeamLineupRecord lineups = file.Read<store::TeamLineupRecord>(2);
  EXPECT_EQ(manager.ManagerTeamNumber, kTeam);
  EXPECT_EQ(lineups.HomeForeColorCopy, store::Teams(kTeam).HomeForeColor);
  EXPECT_EQ(lineups.ColorCopyStamp, 99);

  // Memory now differs from the file, so the 5 expected after the import can come only from the
  // file.
  store::Managers(kTeam).Tendencies[2] = 1;
  // The import asks before it replaces anything; this queued answer is its yes.
  dialogs_.yesNoAnswers = {true};
  EXPECT_EQ(ImportManagerFile(path, kTeam), ManagerImportResult::Updated);
  EXPECT_EQ(store::Managers(kTeam).Tendencies[2], 5);
  // Comparing the encoded form covers the whole record, where the check above looks at a single
  // tendency.
  EXPECT_EQ(store::EncodeRecord(store::Managers(kTeam)), store::EncodeRecord(manager));
  EXPECT_EQ(store::EncodeRecord(store::TeamLineups(kTeam)), store::EncodeRecord(lineups));
}

}  // namespace
}  // namespace zephra::teams
