/*
 * Exports a side's manager file, edits the file or the team in memory, and checks what an import
 * takes over, corrects or refuses. Record 1 holds the manager data and depth ranks; record 2 holds
 * the lineup tables with targets and flags. Most cases change the team or the file after the
 * export, so that each value found later shows where it came from. An import needs a queued yes to
 * go through, and Reload then reads the team from the league files, so the checks cover what was
 * stored and not just what is in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "loading/team_load.h"
#include "teams/roster/roster_screen_test.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixed_clock.h"
#include "teams/manager_files/manager_file.h"

namespace zephra::teams {
namespace {

class ManagerFileTest : public RosterScreenTest {
 protected:
  // The fixed clock keeps the date the same, so a second call within a test gives the same path
  // and replaces the first file.
  std::filesystem::path Export() {
    const std::filesystem::path folder = drive_ / "exports";
    std::filesystem::create_directories(folder);
    return folder / ExportManagerFile(1, kTeam, folder);
  }
  store::PlayerRecord& Player(int slot) { return store::Sides().SidePlayers(1, slot); }
  store::PlayerRecord2& Player2(int slot) { return store::Sides().SidePlayers2(1, slot); }
  // The team read back from the league files.
  void Reload() { test::LoadTeamIntoSide(1, kTeam); }

  test::FixedClock clock_{2026, 5, 17};
};

TEST(ManagerFileNameTest, NamesLeagueCityAndDate) {
  EXPECT_EQ(ManagerExportFileName("Demo", "Boston", {2026, 5, 7}), "Demo BOSTON Manager 05-07-2026.man");
}

TEST_F(ManagerFileTest, ExportWritesBothRecordsWithTargetsClampedAsTheFileHoldsThem) {
  const int slot = TeamSlots(1)[0];
  // Both values are above what the file takes. Games are cut to 120 in the file and in the player
  // record too, while innings are cut to 255 in the file only and stay 300 in memory.
  Player(slot).TargetGames = 150;
  Player(slot).TargetInnings = 300;
  Player(slot).DepthRank(6, 2) = 5;
  const std::filesystem::path path = Export();
  EXPECT_EQ(path.filename().string(),
            LeagueName() + " HARBOR CITY Manager 05-17-2026.man");
  EXPECT_EQ(std::filesystem::file_size(path), 2u * 20000u);
  const store::RecordFile file(path, store::kManagerRecordLength);
  store::ManagerRecord manager = file.Read<store::ManagerRecord>(1);
  const store::TeamLineupRecord lineups = file.Read<store::TeamLineupRecord>(2);
  EXPECT_EQ(manager.ManagerTeamNumber, kTeam);
  // The record takes hand before position, the reverse of DepthRank: DepthRank(6, 2) in the player
  // is (2, 6) here.
  EXPECT_EQ(store::DepthChartRank(manager, 2, 6, slot), 5);
  EXPECT_EQ(lineups.TargetGames[slot], 120);
  EXPECT_EQ(Player(slot).TargetGames, 120);
  EXPECT_EQ(lineups.TargetInnings[slot], 255);
  EXPECT_EQ(Player(slot).TargetInnings, 300);
  EXPECT_EQ(lineups.TargetsStamp, 99);
  EXPECT_EQ(lineups.FlagTablesStamp, 123);
  EXPECT_EQ(lineups.LogoFileCopy, store::Teams(kTeam).LogoFile);
  // The same day's export replaces the file.
  EXPECT_EQ(Export(), path);
  EXPECT_EQ(std::filesystem::file_size(path), 2u * 20000u);
}

TEST_F(ManagerFileTest, ImportWithoutTheFlagBlockClearsTheFiveFlags) {
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord2& p2 = Player2(slot);
  p2.DeactivateOverTargetAB = p2.DeactivateOverTargetIP = p2.ConservativeBaseRunning = p2.InjuryExempt =
      p2.NoComputerGMActivate = 1;
  loading::SaveTeam(store::Cursor().CurrentSide);
  const std::filesystem::path path = Export();
  store::RecordFile file(path, store::kManagerRecordLength);
  store::TeamLineupRecord lineups = file.Read<store::TeamLineupRecord>(2);
  // The export stamps the flag tables with 123. With 0 there the import takes the tables as absent
  // and clears the flags, even though the team had all five set to 1.
  lineups.FlagTablesStamp = 0;
  file.Write(2, lineups);
  dialogs_.yesNoAnswers = {true};
  EXPECT_EQ(ImportManagerFile(path, kTeam), ManagerImportResult::Updated);
  // A completed import removes the file it read.
  EXPECT_FALSE(std::filesystem::exists(path));
  Reload();
  const store::PlayerRecord2& after = Player2(slot);
  EXPECT_EQ(after.DeactivateOverTargetAB + after.DeactivateOverTargetIP + after.ConservativeBaseRunning +
                after.InjuryExempt + after.NoComputerGMActivate,
            0);
  EXPECT_EQ(dialogs_.shown.back().text, store::Teams(kTeam).City.Str() + " manager is updated.");
}

TEST_F(ManagerFileTest, ImportSetsOutOfRangeRanksAndCodesToNone) {
  const int slot = TeamSlots(1)[0];
  const std::filesystem::path path = Export();
  store::RecordFile file(path, store::kManagerRecordLength);
  store::ManagerRecord manager = file.Read<store::ManagerRecord>(1);
  // DepthChartRank gives a reference into the record, so this writes the bad rank straight into
  // the copy that goes back to the file.
  store::DepthChartRank(manager, 1, 4, slot) = 200;
  manager.SavedLineupPosition(slot, 3) = 77;
  manager.CloserRank(slot, 2) = 9;
  // Unlike its neighbours, 15 is a valid pinch-hit rank and has to survive the import, which marks
  // the upper end of that range.
  manager.PinchHitRank(slot, 1) = 15;
  manager.OpenerPullChoice[slot] = 20;
  manager.PreferredRelievers[5] = 140;
  manager.NextLineupVsLeft = 9;
  file.Write(1, manager);
  // The file carries the choice 20 for this slot. The import must not store it, and the 3 set here
  // is still there afterwards, where a bad rank drops to 0.
  Player2(slot).PullStarterOpener = 3;
  loading::SaveTeam(store::Cursor().CurrentSide);
  dialogs_.yesNoAnswers = {true};
  ASSERT_EQ(ImportManagerFile(path, kTeam), ManagerImportResult::Updated);
  Reload();
  EXPECT_EQ(Player(slot).DepthRank(4, 1), 0);
  EXPECT_EQ(Player(slot).SavedLineupPosition[3], 0);
  EXPECT_EQ(Player(slot).CloserRank[2], 0);
  EXPECT_EQ(Player(slot).PinchHitRank[1], 15);
  EXPECT_EQ(Player2(slot).PullStarterOpener, 3);
  EXPECT_EQ(store::Managers(kTeam).PreferredRelievers[5], 0);
  // There is no empty choice for the next lineup, so the 9 falls back to lineup 1 and not to 0.
  EXPECT_EQ(store::Managers(kTeam).NextLineupVsLeft, 1);
}

TEST_F(ManagerFileTest, ImportRefusesOtherTeamsAndAsksBeforeReplacing) {
  const std::filesystem::path path = Export();
  store::RecordFile file(path, store::kManagerRecordLength);
  store::ManagerRecord manager = file.Read<store::ManagerRecord>(1);

  // The team number in the file is compared with the expected team first; on a mismatch the user
  // gets a message and the file stays for the next steps.
  EXPECT_EQ(ImportManagerFile(path, 2), ManagerImportResult::WrongTeam);
  EXPECT_EQ(dialogs_.shown.back().text, "Coach file does not match " + store::Teams(2).City.Str() + "!");

  dialogs_.yesNoAnswers = {false};
  EXPECT_EQ(ImportManagerFile(path, kTeam), ManagerImportResult::Declined);
  EXPECT_EQ(dialogs_.shown.back().kind, "yesno");
  EXPECT_TRUE(std::filesystem::exists(path));

  manager.ManagerTeamNumber = 150;  // no team of any league
  file.Write(1, manager);
  // With 0 as the expected team, the number comes from the file itself. A number outside the
  // league makes the file unreadable and leaves it on disk, while a number of 0 gives NoTeam and
  // deletes it.
  EXPECT_EQ(ImportManagerFile(path, 0), ManagerImportResult::Unreadable);
  EXPECT_TRUE(std::filesystem::exists(path));

  manager.ManagerTeamNumber = 0;
  file.Write(1, manager);
  EXPECT_EQ(ImportManagerFile(path, 0), ManagerImportResult::NoTeam);
  EXPECT_FALSE(std::filesystem::exists(path));

  const std::filesystem::path empty = drive_ / "empty.man";
  // At 100 bytes this is far shorter than one 20000-byte manager record.
  store::RecordFile(empty, 100).WriteBytes(1, std::vector<std::uint8_t>(100, 0));
  EXPECT_EQ(ImportManagerFile(empty, 0), ManagerImportResult::Unreadable);
}

TEST_F(ManagerFileTest, AMailedFileKeepsTheTeamsLineupRecord) {
  const int slot = TeamSlots(1)[0];
  Player(slot).TargetGames = 40;
  Player(slot).DepthRank(5, 1) = 6;
  const std::filesystem::path path = Export();
  // Cutting the file at 20000 bytes leaves record 1 alone, the form in which a manager is mailed.
  std::filesystem::resize_file(path, 20000);
  // The team now differs from the exported values in both records: the depth rank must return to 6
  // from record 1, while the target of 70 must stay because the file no longer has the 40.
  Player(slot).TargetGames = 70;
  Player(slot).DepthRank(5, 1) = 0;
  Player2(slot).InjuryExempt = 1;
  store::TeamLineups(kTeam).LineupNames[2].Set("Kept Name");
  loading::SaveTeam(store::Cursor().CurrentSide);
  dialogs_.yesNoAnswers = {true};
  ASSERT_EQ(ImportManagerFile(path, kTeam), ManagerImportResult::Updated);
  Reload();
  EXPECT_EQ(Player(slot).DepthRank(5, 1), 6);   // from record 1
  EXPECT_EQ(Player(slot).TargetGames, 70);      // record 2 tables left out
  EXPECT_EQ(Player2(slot).InjuryExempt, 1);
  EXPECT_EQ(store::TeamLineups(kTeam).LineupNames[2].Str(), "Kept Name");
}

}  // namespace
}  // namespace zephra::teams
