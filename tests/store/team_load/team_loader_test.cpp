/*
 * Runs the real team load and save against league files written into a test folder, then checks
 * both the in-memory tables and the bytes left on disk. A test usually writes a fresh team, edits
 * single records in the files, loads a side and compares. The side tables, the team and manager
 * tables, the cursor and the game state are shared, so a test sets the parts it depends on before
 * it loads. Sides 1 and 2 take part in a game and side 3 does not, which decides several of the
 * load's steps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/state.h"
#include "loading/team_load.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/game_score_record.h"
#include "store/records/record_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::store {
namespace {

// Files() compares exactly these files, so a league file left out of the list could change without
// a test noticing.
const char* const kLeagueFiles[] = {kTeamFile,    kTeamSoundsFile, kPlayerFile,       kPlayerFile2,  kPlayerFile3,
                                    kPitchCountFile, kPlayoffStatsFile, kManagerFile, kGameScoresFile};

// Each test starts from a league folder holding one team, number 5, whose twelve players have the
// record numbers 1 to 12. Roster slot and record number therefore agree, and the tests use one
// number for both: record 2 in the player file is slot 2 of the loaded side.
class TeamLoaderTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
  }

  // Points the cursor and the side's team entry at the team before the load, because the load and
  // a later SaveTeam work from this shared state. The number is not checked here, so a test can
  // pass one outside the league.
  void Load(int side, int team = kTeam) {
    Cursor().CurrentTeam = team;
    Cursor().CurrentSide = side;
    Sides().SideTeam[side] = team;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  }

  // Opens each file with a record length of 1, so that ReadWhole gives its plain bytes whatever
  // its real record length is. Two snapshots are equal only if each listed file matches byte for
  // byte.
  std::map<std::string, std::vector<std::uint8_t>> Files() const {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const char* name : kLeagueFiles) files[name] = RecordFile(folder_ / name, 1).ReadWhole();
    return files;
  }

  // Edits one record on disk and leaves the loaded tables alone, so the change shows only after
  // the next Load. The length must be the one belonging to Record, or the wrong bytes are read and
  // written. Callers have to spell out Record, since it cannot be deduced from a lambda, and the
  // lambda cannot capture anything because it is passed as a plain function pointer.
  template <class Record>
  void Change(const char* file, std::size_t length, int number, void (*edit)(Record&)) {
    RecordFile records(folder_ / file, length);
    Record record = records.Read<Record>(number);
    edit(record);
    records.Write(number, record);
  }

  // Appends a game of the test team as visitor against team 6. Records are numbered from 1, so the
  // new one goes to count + 1: the first game in an empty file is record 1, the next record 2.
  void AddPlayedGame(int month, int day) {
    GameScoreRecord score;
    score.Game.VisitorTeam = kTeam;
    score.Game.HomeTeam = 6;
    score.Game.Month = static_cast<std::uint8_t>(month);
    score.Game.Day = static_cast<std::uint8_t>(day);
    score.ClearedMarker = 99;
    RecordFile scores(folder_ / kGameScoresFile, kGameScoreRecordLength);
    scores.Write(scores.CountRecordsWhole() + 1, score);
  }

  static constexpr int kTeam = 5;
  static constexpr int kPlayers = 12;
};

TEST_F(TeamLoaderTest, ATeamLoadsIntoEachSideAndSavesBackUnchangedOnceUpgraded) {
  for (int side = 1; side <= kSideCount; ++side) {
    // The files are written anew for each side; otherwise side 2 would start from records that
    // side 1 had already upgraded and saved.
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
    Load(side);
    EXPECT_EQ(Sides().SidePlayers(side, 1).LastName.Str(), "Player1") << side;
    EXPECT_EQ(Sides().SidePlayers(side, kPlayers).Team, kTeam) << side;
    loading::SaveTeam(store::Cursor().CurrentSide);
    // The first load may upgrade old records, so the snapshot is taken after the first save. From
    // here on another load and save must be a fixed point.
    const auto settled = Files();
    Load(side);
    loading::SaveTeam(store::Cursor().CurrentSide);
    EXPECT_EQ(Files(), settled) << "side " << side << ": a second load and save changes nothing";
  }
}

// Loads a team with old stamps, checks the upgraded values, saves, then changes those values on
// disk and loads again. The second load must see the saved stamps and leave the changes alone.
TEST_F(TeamLoaderTest, OldStampsAreUpgradedOnceAndThenKeptAsSaved) {
  Load(1);
  const ManagerRecord& manager = Managers(kTeam);
  EXPECT_EQ(manager.TeamFont.Str(), "Arial");
  EXPECT_EQ(manager.AdvanceNextLineup, 1);
  EXPECT_EQ(manager.TimeZoneStamp, 55) << "the time zone is set once";
  EXPECT_EQ(TeamLineups(kTeam).LineupNames[1].Str(), "1 vs Left");
  // Lineups 1 to 5 are against left-handers and 6 to 10 against right-handers, each half counted
  // from 1, so lineup 10 is named 5 vs Right.
  EXPECT_EQ(TeamLineups(kTeam).LineupNames[10].Str(), "5 vs Right");
  EXPECT_EQ(manager.UniformFiles[1].Str(), "Uni-Road-Testville.jpg");
  EXPECT_EQ(Sides().SidePlayers(1, 1).UniformMarker, 99);
  EXPECT_EQ(Sides().SidePlayers(1, 1).Uniform, 101) << "an unmarked player without a table number has none";
  EXPECT_EQ(Sides().SidePlayers3(1, 1).TablesStamp, 91);
  loading::SaveTeam(store::Cursor().CurrentSide);

  // The user's own choices after the upgrade are not undone by later loads.
  Change<ManagerRecord>(kManagerFile, kManagerRecordLength, kTeam, [](ManagerRecord& m) {
    m.TeamFont = "Courier";
    m.AdvanceNextLineup = 0;
    m.UniformFiles[1] = "MyRoad.jpg";
  });
  // The uniform marker 99 was saved with this player, so 7 now counts as a chosen number and must
  // not be replaced by 101 again.
  Change<PlayerRecord>(kPlayerFile, kPlayerRecordLength, 1, [](PlayerRecord& p) { p.Uniform = 7; });
  Load(1);
  EXPECT_EQ(Managers(kTeam).TeamFont.Str(), "Courier");
  EXPECT_EQ(Managers(kTeam).AdvanceNextLineup, 0);
  EXPECT_EQ(Managers(kTeam).UniformFiles[1].Str(), "MyRoad.jpg");
  EXPECT_EQ(Sides().SidePlayers(1, 1).Uniform, 7);
}

// Steps whose services are built, or have nothing to do for the team, set
// their stamps; the team sounds are set up for a game side only.
TEST_F(TeamLoaderTest, StampsWaitForTheirServices) {
  struct Case {
    int side;
    int season;
  };
  // The cases cross the kind of side with the seasons that have steps of their own. Season 1968
  // appears on both kinds of side because its defaults are applied on side 3 but put off on side
  // 2.
  for (const Case c : {Case{1, 1985}, Case{3, 1968}, Case{2, 2020}, Case{2, 1968}}) {
    SCOPED_TRACE(testing::Message() << "side " << c.side << ", season " << c.season);
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
    RecordFile teams(folder_ / kTeamFile, kTeamRecordLength);
    TeamRecord team = teams.Read<TeamRecord>(kTeam);
    team.Season = static_cast<std::int16_t>(c.season);
    teams.Write(kTeam, team);
    // The steps that write the manager records at once for work of the
    // store itself have been done already.
    Change<ManagerRecord>(kManagerFile, kManagerRecordLength, kTeam, [](ManagerRecord& m) {
      m.PinchRunStamp = 99;
      m.SavedLineupClearStamp = 123;
    });
    Change<PlayerRecord>(kPlayerFile, kPlayerRecordLength, 2, [](PlayerRecord& p) { p.Pitching[1].Sv = 20; });
    // Taken after the edits above, so a difference found after the load comes from the load itself
    // and not from preparing the test.
    const auto managersBefore = RecordFile(folder_ / kManagerFile, 1).ReadWhole();
    Load(c.side);
    const bool gameSide = c.side <= 2;
    const bool lineupRebuild = !gameSide && c.season == 1968;
    // The two sides of the comparison are both booleans: the file must be unchanged exactly when
    // neither reason for writing applies. For side 3 in 1968 the rebuild applies, so the expected
    // value is false and the file must differ.
    EXPECT_EQ(RecordFile(folder_ / kManagerFile, 1).ReadWhole() == managersBefore, !gameSide && !lineupRebuild)
        << "the manager defaults of a game side and the 1968 rebuild are written at once";

    const ManagerRecord& m = Managers(kTeam);
    EXPECT_EQ(TeamSounds(kTeam).Stamp, gameSide ? 155 : 0);
    EXPECT_EQ(TeamSounds(kTeam).Sounds(3, 0).Str(), gameSide ? SoundSettings().SoundEffectFiles(7, 0).Str() : "");
    EXPECT_EQ(TeamLineups(kTeam).AlternateNicknameStamp, 22);
    EXPECT_EQ(m.TimeZoneStamp, gameSide ? 55 : 0) << "the time zone is set for a game side only";
    EXPECT_EQ(m.PitcherRolesStamp, 55);
    EXPECT_EQ(m.ManagerDefaultsStamp, gameSide ? 55 : 0);
    EXPECT_EQ(m.Defaults1968Stamp, lineupRebuild ? 199 : 0) << "on a game side the 1968 defaults wait for a load outside the game";
    EXPECT_EQ(m.PlatoonsStamp, gameSide ? 133 : 0);
    EXPECT_EQ(m.ColorStamp, 4);
    EXPECT_EQ(m.UsageLimits2020Stamp, c.season == 2020 ? 99 : 0);
    EXPECT_EQ(m.CloserDepthStamp, 123);
    EXPECT_EQ(m.BattingOrderStamp, 123);
    EXPECT_EQ(m.LineupRebuildStamp, 144) << "not a ready-made league: nothing to rebuild";
    EXPECT_EQ(m.EarlySplitEstimateStamp, 22);
    EXPECT_EQ(m.FontStamp, 99) << "the store's own upgrades go on";
    for (int slot = 1; slot <= kPlayers; ++slot) {
      // The players are of season 1985 whatever the team's season.
      EXPECT_EQ(Sides().SidePlayers2(c.side, slot).RecordStamp[2], 123) << "nickname, slot " << slot;
      EXPECT_EQ(Sides().SidePlayers2(c.side, slot).NoteStamp, 155) << "notes, slot " << slot;
    }
  }
}

TEST_F(TeamLoaderTest, AnExhibitionGameSaveWritesNothing) {
  game::Game().GameInProgress = true;
  game::Game().GameType = game::GameKind::Exhibition;
  game::Game().CurrentMonth = 6;
  game::Game().CurrentDay = 10;
  Load(1);
  // The snapshot follows the load, which may itself write upgrades; only the save is under test.
  // The changes below give the save something to write, so equal files show that it held back.
  const auto loaded = Files();
  Teams(kTeam).Wins = 50;
  Sides().SidePlayers(1, 2).Age = 41;
  loading::SaveTeam(store::Cursor().CurrentSide);
  EXPECT_EQ(Files(), loaded);
}

TEST_F(TeamLoaderTest, TeamNumbersOutsideTheLeagueLoadNothing) {
  Load(1);
  const std::string before = Sides().SidePlayers(1, 1).LastName.Str();
  const auto files = Files();
  // The numbers lie below and above the league's range. Side 1 already holds team 5, so a load
  // that went ahead would show as a changed player or a changed file.
  for (int team : {0, 81, 200, 241}) {
    Load(1, team);
    EXPECT_EQ(Sides().SidePlayers(1, 1).LastName.Str(), before) << team;
    EXPECT_EQ(Files(), files) << team;
  }
}

// Each case edits the manager and lineup records on disk, loads side 3, and checks the manager
// record in memory. The files are written anew for each case, so the cases do not build on one
// another and can be reordered.
TEST_F(TeamLoaderTest, ManagerChecksAtLoad) {
  struct Case {
    const char* what;
    void (*edit)(ManagerRecord&, TeamLineupRecord&);
    void (*check)(const ManagerRecord&);
  };
  const Case cases[] = {
      {"the first upgrade of the next lineups: 0 gives 1, 10 gives 6",
       [](ManagerRecord& m, TeamLineupRecord&) {
         m.NextLineupVsLeft = 0;
         m.NextLineupVsRight = 10;
         m.AdvanceNextLineupStamp = 99;
       },
       [](const ManagerRecord& m) {
         EXPECT_EQ(m.NextLineupVsLeft, 1);
         EXPECT_EQ(m.NextLineupVsRight, 6);
       }},
      {"12 one-run wins of a team with 10 wins clear the whole breakdown",
       [](ManagerRecord& m, TeamLineupRecord&) {
         // One-run wins can't exceed total wins, and 12 is more than 10. The other two counts
         // would be possible by themselves, but they are cleared too, since the breakdown is kept
         // or dropped as a whole.
         m.OneRunWins = 12;
         m.WinsVsLeftStarters = 4;
         m.ExtraInningLosses = 2;
       },
       [](const ManagerRecord& m) {
         EXPECT_EQ(m.OneRunWins, 0);
         EXPECT_EQ(m.WinsVsLeftStarters, 0);
         EXPECT_EQ(m.ExtraInningLosses, 0);
       }},
      {"a sound breakdown is kept",
       [](ManagerRecord& m, TeamLineupRecord&) {
         m.OneRunWins = 3;
         m.LossesVsRightStarters = 8;
       },
       [](const ManagerRecord& m) {
         EXPECT_EQ(m.OneRunWins, 3);
         EXPECT_EQ(m.LossesVsRightStarters, 8);
       }},
      {"playoff counts outside 0..50 become 0",
       [](ManagerRecord& m, TeamLineupRecord&) {
         // 51 and -1 are the nearest values outside the range, so a limit that is off by one shows
         // here.
         m.PlayoffWins = 51;
         m.PlayoffLosses = -1;
       },
       [](const ManagerRecord& m) {
         EXPECT_EQ(m.PlayoffWins, 0);
         EXPECT_EQ(m.PlayoffLosses, 0);
       }},
      {"an advance flag above 1 becomes 1",
       [](ManagerRecord& m, TeamLineupRecord&) {
         m.AdvanceNextLineupStamp = 99;
         m.AdvanceNextLineup = 5;
       },
       [](const ManagerRecord& m) { EXPECT_EQ(m.AdvanceNextLineup, 1); }},
  };
  for (const Case& c : cases) {
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
    RecordFile managers(folder_ / kManagerFile, kManagerRecordLength);
    ManagerRecord manager = managers.Read<ManagerRecord>(kTeam);
    // The lineup record lives in the manager file as well, kLineupRecordOffset records after the
    // team's manager record, and has the same record length. Both are read before the edit and
    // written back after it.
    TeamLineupRecord lineups = managers.Read<TeamLineupRecord>(kTeam + kLineupRecordOffset);
    c.edit(manager, lineups);
    managers.Write(kTeam, manager);
    managers.Write(kTeam + kLineupRecordOffset, lineups);
    Load(3);
    SCOPED_TRACE(c.what);
    c.check(Managers(kTeam));
  }
}

// Both next-lineup stamps are set so that the one-time upgrades do not touch the numbers, leaving
// the rotation itself to be seen.
TEST_F(TeamLoaderTest, LineupRotationSkipsEmptySavedLineups) {
  Change<ManagerRecord>(kManagerFile, kManagerRecordLength, kTeam, [](ManagerRecord& m) {
    m.NextLineupRepairStamp = 99;
    m.AdvanceNextLineupStamp = 99;
    m.AdvanceNextLineup = 1;
    m.NextLineupVsLeft = 4;
    m.NextLineupVsRight = 10;
  });
  // Only lineup 1 in the left-handed half and lineup 6 in the right-handed half are filled for
  // side 3. The saved numbers 4 and 10 name empty lineups, so each must move to the filled one in
  // its own half: 4 to 1 and 10 to 6.
  Sides().SavedLineupFill(1, 3) = 5;
  Sides().SavedLineupFill(6, 3) = 9;
  Load(3);
  EXPECT_EQ(Managers(kTeam).NextLineupVsLeft, 1);
  EXPECT_EQ(Managers(kTeam).NextLineupVsRight, 6);
}

TEST_F(TeamLoaderTest, DuplicateStartersAndLineupPlacesGoToTheLowerSlot) {
  // The default depth charts have been made already.
  Change<ManagerRecord>(kManagerFile, kManagerRecordLength, kTeam, [](ManagerRecord& m) {
    m.ManagerDefaultsStamp = 55;
    m.BattingOrderStamp = 123;
  });
  // Players 2 and 5 make the same three claims: first rank in the same depth chart place, and spot
  // 3 and position 4 in saved lineup 2. Slot 2 must keep them, and slot 5 loses the position
  // together with the spot.
  for (int number : {2, 5}) {
    Change<PlayerRecord>(kPlayerFile, kPlayerRecordLength, number, [](PlayerRecord& p) {
      p.DepthRank(6, 2) = 1;
      p.SavedLineupSpot[2] = 3;
      p.SavedLineupPosition[2] = 4;
    });
  }
  Load(1);
  EXPECT_EQ(Sides().SidePlayers(1, 2).DepthRank(6, 2), 1);
  EXPECT_EQ(Sides().SidePlayers(1, 5).DepthRank(6, 2), 0);
  EXPECT_EQ(Sides().SidePlayers(1, 2).SavedLineupSpot[2], 3);
  EXPECT_EQ(Sides().SidePlayers(1, 5).SavedLineupSpot[2], 0);
  EXPECT_EQ(Sides().SidePlayers(1, 5).SavedLineupPosition[2], 0);
}

TEST_F(TeamLoaderTest, ConsecutiveDaysAreKeptOnlyAfterAGameOnTheCalendarDayBefore) {
  struct Case {
    int season;
    int playedMonth, playedDay;
    bool kept;
  };
  const Case cases[] = {
      {1985, 2, 28, true},   // March 1 of a common year follows February 28
      {1984, 2, 28, false},  // in a leap year February 29 comes between
      {1984, 2, 29, true},
      {1985, 2, 27, false},
  };
  for (const Case& c : cases) {
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
    // Leaves the case's own game as the only one on file. A February 28 game kept from the first
    // case would make the last case, played on February 27, count as consecutive.
    std::filesystem::remove(folder_ / kGameScoresFile);
    AddPlayedGame(c.playedMonth, c.playedDay);
    RecordFile teams(folder_ / kTeamFile, kTeamRecordLength);
    TeamRecord team = teams.Read<TeamRecord>(kTeam);
    team.Season = static_cast<std::int16_t>(c.season);
    teams.Write(kTeam, team);
    Change<PlayerRecord>(kPlayerFile, kPlayerRecordLength, 1, [](PlayerRecord& p) {
      p.ConsecutiveDaysPlayed = 4;
      p.BattingExtra[2].G = 20;
    });
    // The current date is March 1 in each case. The year comes from the team's season written
    // above, which decides whether the day before is February 28 or 29.
    game::Game().GameInProgress = true;
    game::Game().CurrentMonth = 3;
    game::Game().CurrentDay = 1;
    Load(1);
    EXPECT_EQ(Sides().SidePlayers(1, 1).ConsecutiveDaysPlayed, c.kept ? 4 : 0)
        << c.season << " " << c.playedMonth << "/" << c.playedDay;
  }
}

// The ratings work on in-memory copies of the team's players in the league
// table's places numbered by their slots, and those places hold the
// league's own players again afterwards: a team load changes no league
// player the leader lists rank.
TEST_F(TeamLoaderTest, AGameSideRatesCopiesOfItsPlayersAndGivesTheLeagueTableBackWithNoScratchFile) {
  LeaguePlayerTables& league = PlayerTables();
  // The table has three places while the team has twelve players, so the load needs more places
  // than there are and must also give the table back at its old size.
  league.Players.assign(3, PlayerRecord{});
  for (int n = 1; n <= 3; ++n) {
    league.LeaguePlayers(n).LastName = "Leaguer" + std::to_string(n);
    league.LeaguePlayers(n).PlayerId = static_cast<std::int16_t>(900 + n);
  }
  league.LeaguePlayerCount = 3;
  Load(2);
  // An assertion that ends the test, because the loop below indexes the table and must not run if
  // its size is wrong.
  ASSERT_EQ(league.Players.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(league.LeaguePlayers(n).LastName.Str(), "Leaguer" + std::to_string(n)) << n;
    EXPECT_EQ(league.LeaguePlayers(n).PlayerId, 900 + n) << n;
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
    EXPECT_NE(entry.path().filename(), "TempPlayer") << "the copies are made in memory";
  }
}

TEST_F(TeamLoaderTest, PlayedGamesAreReadAgainOnlyWhenTheirFileChanges) {
  AddPlayedGame(5, 1);
  Load(1);
  // TeamPlayedOn takes the day first and then the month, the reverse of AddPlayedGame: the game
  // added as (5, 1) is asked for as (1, 5), May 1.
  EXPECT_TRUE(Sides().TeamPlayedOn(1, 5));
  EXPECT_FALSE(Sides().TeamPlayedOn(2, 5));
  const auto scores = std::filesystem::last_write_time(folder_ / kGameScoresFile);
  Load(1);
  Load(2);
  EXPECT_EQ(std::filesystem::last_write_time(folder_ / kGameScoresFile), scores) << "nothing rewrites the file";
  // The file grows after its games have been read, so a load that kept relying on the earlier
  // reading would miss May 2 and count one game instead of two.
  AddPlayedGame(5, 2);
  Load(1);
  EXPECT_TRUE(Sides().TeamPlayedOn(2, 5)) << "a game added to the file is seen at the next load";
  EXPECT_EQ(League().GameScoreCount, 2);
}

// A photo name with directory parts is replaced by the default made for the player, while a plain
// file name is kept even though it differs from that default.
TEST_F(TeamLoaderTest, PictureNamesFromTheFilesAreNamesNotPaths) {
  Change<PlayerRecord>(kPlayerFile, kPlayerRecordLength, 1,
                       [](PlayerRecord& p) { p.PhotoFile = "../../etc/photo.jpg"; });
  Change<PlayerRecord>(kPlayerFile, kPlayerRecordLength, 2, [](PlayerRecord& p) { p.PhotoFile = "Keeper.bmp"; });
  Change<ManagerRecord>(kManagerFile, kManagerRecordLength, kTeam, [](ManagerRecord& m) {
    m.ManagerPhoto = "../boss";
  });
  Load(1);
  EXPECT_EQ(Sides().SidePlayers(1, 1).PhotoFile.Str(), "Test_Player1.jpg");
  EXPECT_EQ(Sides().SidePlayers(1, 2).PhotoFile.Str(), "Keeper.bmp");
  EXPECT_EQ(Managers(kTeam).ManagerPhoto.Str(), "");
}

}  // namespace
}  // namespace zephra::store
