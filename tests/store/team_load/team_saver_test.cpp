/*
 * Changes a side in memory, saves it and reads the league files back to see what was written and
 * what was held back. The fixture fills side 1 record by record instead of calling the team load,
 * so the tests of the save do not depend on the load's upgrades. Most tests call SaveTeam
 * directly, while the cases that write nothing go through the service table.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/state.h"
#include "loading/team_load.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"
#include "store/state/load_services.h"

namespace zephra::store {
namespace {

// The files whose bytes are compared before and after a save; the game scores are not among them.
const char* const kLeagueFiles[] = {kTeamFile,  kTeamSoundsFile, kPlayerFile,      kPlayerFile2,
                                    kPlayerFile3, kPitchCountFile, kPlayoffStatsFile, kManagerFile};

// Each test begins with team 5 already read into side 1, the cursor on both, and twelve players
// whose record numbers equal their roster slots.
class TeamSaverTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, 12);
    ReadSide(1);
  }

  // Fills a side from the files the way a load reads them.
  void ReadSide(int side) {
    // The team record has to come first, because its roster gives the record numbers used below.
    // One number finds a player in all five player files, and an entry below 1 is an empty slot.
    ReadTeamRecord(kTeam);
    LoadTeamSounds(kTeam);
    LoadManagerRecords(kTeam);
    const auto& folder = Folders().LeagueFolder;
    for (int slot = 1; slot <= kRosterSlots; ++slot) {
      const int number = Teams(kTeam).Roster[slot];
      if (number < 1) continue;
      RecordFile(folder / kPlayerFile, kPlayerRecordLength).Read(number, Sides().SidePlayers(side, slot));
      RecordFile(folder / kPlayerFile2, kPlayerRecord2Length).Read(number, Sides().SidePlayers2(side, slot));
      RecordFile(folder / kPlayerFile3, kPlayerRecord3Length).Read(number, Sides().SidePlayers3(side, slot));
      RecordFile(folder / kPitchCountFile, kPitchCountRecordLength).Read(number, Sides().SidePitchCounts(side, slot));
      RecordFile(folder / kPlayoffStatsFile, kPlayoffStatsRecordLength)
          .Read(number, Sides().SidePlayoffStats(side, slot));
    }
    // The save compares the side's team with the one being saved and writes nothing if they
    // differ, so these must agree.
    Sides().SideTeam[side] = kTeam;
    Cursor().CurrentTeam = kTeam;
    Cursor().CurrentSide = side;
  }

  std::map<std::string, std::vector<std::uint8_t>> Files() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const char* name : kLeagueFiles) files[name] = RecordFile(folder_ / name, 1).ReadWhole();
    return files;
  }

  // Reads from disk, so a check on the result shows what the save wrote and not what is still in
  // memory.
  PlayerRecord SavedPlayer(int number) const {
    return RecordFile(folder_ / kPlayerFile, kPlayerRecordLength).Read<PlayerRecord>(number);
  }

  static constexpr int kTeam = 5;
};

TEST_F(TeamSaverTest, AnUnchangedSideSavesBackUnchanged) {
  const auto before = Files();
  loading::SaveTeam(store::Cursor().CurrentSide);
  auto after = Files();
  EXPECT_EQ(after[kManagerFile].size(), before.at(kManagerFile).size());
  EXPECT_EQ(Managers(kTeam).SaveStamp, 33) << "the save stamp marks the manager record";
  // The save stamps the manager record, so that file's bytes may differ after the first save. Only
  // its size is compared, and it is taken out of both snapshots.
  after.erase(kManagerFile);
  auto unchanged = before;
  unchanged.erase(kManagerFile);
  EXPECT_EQ(after, unchanged);
  const auto once = Files();
  loading::SaveTeam(store::Cursor().CurrentSide);
  EXPECT_EQ(Files(), once) << "a second save rewrites the same records";
}

TEST_F(TeamSaverTest, CasesThatWriteNothing) {
  struct Case {
    const char* what;
    bool inGame;
    game::GameKind kind;
    bool doneShown;
    int sideTeam;
    int currentTeam;
  };
  // Each row is meant to have one reason for not saving. In the last row side and cursor agree on
  // 90, so the mismatch of the row before cannot be what stops it.
  const Case cases[] = {
      {"an exhibition game changes no league file", true, game::GameKind::Exhibition, false, kTeam, kTeam},
      {"the game-done window was shown", true, game::GameKind::League, true, kTeam, kTeam},
      {"the side holds another team", false, game::GameKind::League, false, 6, kTeam},
      {"a team number outside the league", false, game::GameKind::League, false, 90, 90},
  };
  for (const Case& c : cases) {
    const auto before = Files();
    game::Game().GameInProgress = c.inGame;
    game::Game().GameType = c.kind;
    game::Game().GameDoneShown = c.doneShown;
    Sides().SideTeam[1] = c.sideTeam;
    Cursor().CurrentTeam = c.currentTeam;
    // Without changed values in memory a save that did write could leave the same bytes and pass
    // unnoticed.
    Teams(kTeam).Wins = 99;
    Sides().SidePlayers(1, 1).Age = 44;
    // Through the entry the callers below the save use, which names the team.
    LoadServiceTable().TeamFile(TeamFileCall::Save, c.currentTeam, 1);
    EXPECT_EQ(Files(), before) << c.what;
  }
}

TEST_F(TeamSaverTest, CityStarBecomesXAndEarnedRunsNeverExceedRuns) {
  Teams(kTeam).City = "Starville*";
  game::GameState& game = game::Game();
  game.GameInProgress = true;
  // Sets up slot 2 as the one pitcher side 1 has used, with 40 pitches thrown. His line has 3
  // earned runs but only 2 runs, so the save must lower the earned runs to 2.
  game.PitchersUsedCount[1] = 1;
  game.PitchersUsed(1, 1) = 2;
  game.PitchesThrown(1, 2) = 40;
  PitchingStatLine& line = Sides().SidePlayers(1, 2).Pitching[3];
  line.ER = 3;
  line.R = 2;
  loading::SaveTeam(store::Cursor().CurrentSide);
  EXPECT_EQ(RecordFile(folder_ / kTeamFile, kTeamRecordLength).Read<TeamRecord>(kTeam).City.Str(), "Starvillex");
  EXPECT_EQ(SavedPlayer(2).Pitching[3].ER, 2);
}

TEST_F(TeamSaverTest, RecordsAreWrittenByRosterEntryAndPitchCountsOnlyForTeamPlayersInAGame) {
  game::Game().GameInProgress = true;
  // Moves player 3 off the team while his roster entry stays. His player record is still saved,
  // but the 77 pitches must not reach the file; player 4, still on the team, gets his 55 written.
  Sides().SidePlayers(1, 3).Team = kTeam + 100;
  Sides().SidePlayers(1, 3).Age = 40;
  Sides().SidePitchCounts(1, 3).PitchesOnDate(6, 2) = 77;
  Sides().SidePitchCounts(1, 4).PitchesOnDate(6, 2) = 55;
  // A negative roster entry names no record, and the save resets it to 0 in memory.
  Teams(kTeam).Roster[12] = -4;
  loading::SaveTeam(store::Cursor().CurrentSide);
  EXPECT_EQ(SavedPlayer(3).Age, 40) << "a former player keeps his roster entry and is saved";
  RecordFile counts(folder_ / kPitchCountFile, kPitchCountRecordLength);
  EXPECT_EQ(counts.Read<PitchCountRecord>(3).PitchesOnDate(6, 2), 0);
  EXPECT_EQ(counts.Read<PitchCountRecord>(4).PitchesOnDate(6, 2), 55);
  EXPECT_EQ(Teams(kTeam).Roster[12], 0);
}

}  // namespace
}  // namespace zephra::store
