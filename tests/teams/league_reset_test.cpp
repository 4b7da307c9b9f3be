/*
 * Checks that ZeroStats takes a league back to the start of its season: replay statistics, scores,
 * box files, standings and brackets go, while the real season's figures stay. The tests damage a
 * small league on disk with Change and the other helpers, run the reset and then read the files
 * again, so that they judge what was written and not what is in memory. The league must be open
 * and its teams loaded before the reset, which SetUp takes care of. Further cases cover a running
 * synchronisation and a league without player files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/season_files.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/raw_file.h"
#include "support/fixtures/tiny_league_test.h"
#include "teams/stat_resets.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;
using store::RecordFile;
using test::ReadRaw;
using test::WriteRaw;

constexpr int kPlayedGames = 120;

class LeagueResetTest : public test::TinyLeagueTest {
 protected:
  void SetUp() override {
    TinyLeagueTest::SetUp();
    store::OpenLeague();
    store::LoadLeagueTeams();
  }

  fs::path File(const std::string& name) const { return leagueFolder_ / name; }

  // Reads record n, lets the caller edit it and writes it back, so the fields the caller does not
  // touch keep their values. The record type and the length must both fit the named file.
  template <class Record>
  void Change(const char* name, std::size_t length, int n, const std::function<void(Record&)>& edit) {
    RecordFile file(File(name), length);
    Record record = file.Read<Record>(n);
    edit(record);
    file.Write(n, record);
  }

  // A player record with replay statistics in all three files and the playoff file.
  void PlayedThisSeason(int n, int team) {
    Change<store::PlayerRecord>(store::kPlayerFile, store::kPlayerRecordLength, n, [&](store::PlayerRecord& p) {
      // A team of 0 leaves the team as it was read: player 1 keeps his club and his name, and a
      // new record stays without a team. Only a record with no name yet is called "Extra" in that
      // case.
      if (team != 0 || p.LastName.Str().empty()) p.LastName.Set("Extra");
      if (team != 0) p.Team = static_cast<std::int16_t>(team);
      p.Batting(2, 2).AB = 40;
      p.Pitching[2].W = 3;
    });
    Change<store::PlayerRecord2>(store::kPlayerFile2, store::kPlayerRecord2Length, n,
                                 [](store::PlayerRecord2& x) { x.LeftOnBase[2] = 12; });
    Change<store::PlayerRecord3>(store::kPlayerFile3, store::kPlayerRecord3Length, n,
                                 [](store::PlayerRecord3& o) { o.OppAB[41] = 30; });
    Change<store::PlayoffStatsRecord>(store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength, n,
                                      [](store::PlayoffStatsRecord& r) {
                                        r.PlayoffBatting[1].AB = 9;
                                        r.PlayoffFielding[4].GS = 2;
                                      });
  }

  store::PlayerRecord Player(int n) const {
    return RecordFile(File(store::kPlayerFile), store::kPlayerRecordLength).Read<store::PlayerRecord>(n);
  }

  void WritePlayedGames(const std::vector<std::string>& boxNames) {
    // The vector counts from 0 and the games from 1, hence the k - 1.
    std::vector<store::GameScoreRecord> games(kPlayedGames);
    for (int k = 1; k <= kPlayedGames; ++k) {
      store::GameScoreRecord& g = games[k - 1];
      g.Game.VisitorTeam = 1;
      g.Game.HomeTeam = 2;
      g.Game.Month = 4;
      // Keeps the day between 1 and 28, which any month has: game 27 falls on the 28th and game 28
      // on the 1st again.
      g.Game.Day = static_cast<std::uint8_t>(k % 28 + 1);
      g.Game.Status.Set("P");
      g.ClearedMarker = 99;
      // The given names go to the first games and the rest are numbered. With five names, game 6
      // gets "BOX6".
      g.Game.BoxFile.Set(k <= static_cast<int>(boxNames.size()) ? boxNames[k - 1] : "BOX" + std::to_string(k));
    }
    RecordFile(File(store::kGameScoresFile), store::kGameScoreRecordLength)
        .RewriteAll<store::GameScoreRecord>(games);
  }

  std::vector<std::string> progress_;
  // Builds a callback that collects the progress texts. Each view is copied into a string, because
  // the text behind it need not outlive the call. The callback holds this, so it must not be used
  // after the test object is gone.
  ResetProgress Recorder() {
    return [this](std::string_view text) { progress_.emplace_back(text); };
  }
};

TEST_F(LeagueResetTest, ReplayStatisticsAndPlayoffLinesGoAndTheRealSeasonStays) {
  const store::PlayerRecord real = Player(1);
  // A real batting line of zero would make the later comparison pass even if the reset had wiped
  // it.
  ASSERT_GT(real.Batting(1, 2).AB, 0);
  PlayedThisSeason(1, 0);
  // Players beyond the rosters, by team number.
  const struct {
    // The team number decides whether a player's statistics are reset. Numbers 0 and 300 are left
    // alone, while 99, 101, 215, 240 and 301 are not, so 300 and 301 mark a border between the two
    // treatments.
    int team;
    bool reset;
  } extras[] = {{99, true}, {215, true}, {240, true}, {101, true}, {301, true}, {0, false}, {300, false}};
  // The seven extras take records 109 to 115. The checking loop starts at 109 again and must walk
  // the list in the same order.
  int n = 109;
  for (const auto& extra : extras) PlayedThisSeason(n++, extra.team);

  ZeroStats();

  const store::PlayerRecord after = Player(1);
  EXPECT_EQ(after.Batting(2, 2).AB, 0);
  EXPECT_EQ(after.Pitching[2].W, 0);
  EXPECT_EQ(after.Batting(1, 2), real.Batting(1, 2));
  // These fielding values must survive although their first index is 2, the index under which the
  // batting line is cleared.
  EXPECT_EQ(after.Fielding(2, 1).PO, real.Fielding(2, 1).PO);
  EXPECT_EQ(after.Fielding(2, 1).A, real.Fielding(2, 1).A);
  EXPECT_EQ(after.LastName, real.LastName);
  const auto playoff = RecordFile(File(store::kPlayoffStatsFile), store::kPlayoffStatsRecordLength)
                           .Read<store::PlayoffStatsRecord>(1);
  EXPECT_EQ(playoff.PlayoffBatting[1].AB, 0);
  // The playoff record is not blanked as a whole: the batting line goes to 0, but this fielding
  // value stays at 2.
  EXPECT_EQ(playoff.PlayoffFielding[4].GS, 2);

  n = 109;
  for (const auto& extra : extras) {
    SCOPED_TRACE(extra.team);
    const store::PlayerRecord p = Player(n);
    EXPECT_EQ(p.Batting(2, 2).AB, extra.reset ? 0 : 40);
    EXPECT_EQ(p.Team, extra.team);
    EXPECT_EQ(RecordFile(File(store::kPlayerFile2), store::kPlayerRecord2Length).Read<store::PlayerRecord2>(n)
                  .LeftOnBase[2],
              extra.reset ? 0 : 12);
    EXPECT_EQ(RecordFile(File(store::kPlayerFile3), store::kPlayerRecord3Length).Read<store::PlayerRecord3>(n)
                  .OppAB[41],
              extra.reset ? 0 : 30);
    // Every playoff record is reset, whoever holds it.
    EXPECT_EQ(RecordFile(File(store::kPlayoffStatsFile), store::kPlayoffStatsRecordLength)
                  .Read<store::PlayoffStatsRecord>(n)
                  .PlayoffBatting[1]
                  .AB,
              0);
    ++n;
  }
}

TEST_F(LeagueResetTest, ScheduleScoresBoxesAndSeasonFilesAreCleared) {
  const std::string scheduleName = store::League().ScheduleFileName;
  const int scheduled = RecordFile(File(scheduleName), store::kScheduleRecordLength).CountRecordsWhole();
  ASSERT_EQ(scheduled, 16);
  // Gives a game a status and some result data, so that the test can tell a cleared record from
  // one that was never filled.
  const auto mark = [&](int game, const char* status) {
    Change<store::ScheduleRecord>(scheduleName.c_str(), store::kScheduleRecordLength, game,
                                  [&](store::ScheduleRecord& g) {
                                    g.Status.Set(status);
                                    g.Runs[1] = 5;
                                    g.Hits[2] = 9;
                                    g.WinningPitcherText.Set("Ortega");
                                    g.TeamRecords[2].Set("10-5");
                                  });
  };
  mark(1, "P");
  mark(2, "X");
  mark(3, "D");
  // Taken before the reset, because dropping a game moves the later ones up and game 4 is then
  // found under another number.
  const std::uint8_t visitorOfGame4 =
      RecordFile(File(scheduleName), store::kScheduleRecordLength).Read<store::ScheduleRecord>(4).VisitorTeam;

  // A box listed under a name that is not "BOX" and digits is never touched,
  // even when the name would lead out of the league folder.
  WritePlayedGames({"BOX1", "BOX2", "XYZ3", "BOX/../../x", "BOX5"});
  // The listed name "BOX/../../x" only leads to x.BOX above the league folder if BOX exists as a
  // directory. Without it, the file might survive simply because the path cannot be followed.
  fs::create_directories(File("BOX"));
  // The sizes matter as well as the names. The 10-byte box is kept and the 11-byte one is deleted,
  // so the limit lies between them. The two 50-byte files are large enough to go and are spared
  // only for their names.
  WriteRaw(File("BOX1.BOX"), std::string(10, 'b'));
  WriteRaw(File("BOX2.BOX"), std::string(11, 'b'));
  WriteRaw(File("XYZ3.BOX"), std::string(50, 'b'));
  WriteRaw(leagueFolder_.parent_path() / "x.BOX", std::string(50, 'b'));
  WriteRaw(File("BOX5.BOX"), std::string(400, 'b'));
  WriteRaw(File(store::kWinLossFile), "1 2 W");
  WriteRaw(File(store::kHighlightsFile), "a homer");

  ZeroStats(Recorder());

  const std::vector<std::string> expected = {"Deleting Player Stats..", "Deleting Game Scores..",
                                             "Deleting Box 1 Of 120.."};
  // Two headings, one line for each of the 120 listed games and two closing lines make 124. A game
  // is announced even when its box is missing or spared. The count is asserted first because the
  // checks below index into the list.
  ASSERT_EQ(progress_.size(), 2u + kPlayedGames + 2u);
  EXPECT_EQ(std::vector<std::string>(progress_.begin(), progress_.begin() + 3), expected);
  // Box k stands at index k + 1 after the two headings, so box 5 is at 6.
  EXPECT_EQ(progress_[6], "Deleting Box 5 Of 120..");
  EXPECT_EQ(progress_[progress_.size() - 2], "Deleting Team Stats..");
  EXPECT_EQ(progress_.back(), "");

  EXPECT_TRUE(fs::exists(File("BOX1.BOX")));
  EXPECT_FALSE(fs::exists(File("BOX2.BOX")));
  EXPECT_TRUE(fs::exists(File("XYZ3.BOX")));
  EXPECT_TRUE(fs::exists(leagueFolder_.parent_path() / "x.BOX"));
  EXPECT_FALSE(fs::exists(File("BOX5.BOX")));

  // These files are emptied, not removed, so both their existence and their content are checked.
  for (const char* name : {store::kGameScoresFile, store::kWinLossFile, store::kHighlightsFile,
                           store::kTempLeadersFile}) {
    EXPECT_TRUE(fs::exists(File(name))) << name;
    EXPECT_EQ(ReadRaw(File(name)), "") << name;
  }
  EXPECT_EQ(store::League().GameScoreCount, 0);

  // The deleted game is gone, the one to be deleted is back in play.
  RecordFile schedule(File(scheduleName), store::kScheduleRecordLength);
  // One of the games 2 and 3 is dropped, which leaves 15 of 16. The other becomes record 2 and
  // game 4 moves up to record 3, as the visitor check at the end confirms.
  EXPECT_EQ(schedule.CountRecordsWhole(), scheduled - 1);
  const auto first = schedule.Read<store::ScheduleRecord>(1);
  const auto second = schedule.Read<store::ScheduleRecord>(2);
  EXPECT_EQ(first.Status.Str(), "U");
  EXPECT_EQ(second.Status.Str(), "U");
  EXPECT_EQ(first.Runs[1] + first.Hits[2], 0);
  EXPECT_EQ(first.WinningPitcherText.Str(), "");
  EXPECT_EQ(first.TeamRecords[2].Str(), "");
  EXPECT_EQ(schedule.Read<store::ScheduleRecord>(3).VisitorTeam, visitorOfGame4);
}

TEST_F(LeagueResetTest, TeamsManagersRostersAndBracketsAreReset) {
  Change<store::TeamRecord>(store::kTeamFile, store::kTeamRecordLength, 1, [](store::TeamRecord& t) {
    t.Wins = 20;
    t.PitchingTotals[2].Outs = 900;
    t.LastTen[1] = 2;
  });
  // Read after the edit, as the baseline for the parts that must survive, such as the city and the
  // totals under index 1.
  const store::TeamRecord realTeam =
      RecordFile(File(store::kTeamFile), store::kTeamRecordLength).Read<store::TeamRecord>(1);
  Change<store::ManagerRecord>(store::kManagerFile, store::kManagerRecordLength, 41, [](store::ManagerRecord& m) {
    m.PlayoffWins = 4;
    m.OneRunWins = 6;
    m.CurrentMonth = 7;
    m.CurrentDay = 4;
  });
  // Managers and lineups share one file and one record length. This lineup lies 80 records after
  // the manager at 41, that is at record 121, and has to be read with its own type.
  Change<store::TeamLineupRecord>(store::kManagerFile, store::kManagerRecordLength, 41 + 80,
                                  [](store::TeamLineupRecord& l) { l.OpponentWins[42] = 8; });
  // A player traded away whose record still sits on his old roster.
  Change<store::PlayerRecord>(store::kPlayerFile, store::kPlayerRecordLength, 5,
                              [](store::PlayerRecord& p) { p.Team = 2; });
  // The brackets are edited in memory, so they are loaded first and saved afterwards. Otherwise
  // the file would not hold the values the reset is meant to clear.
  store::LoadPlayoffs();
  store::PlayoffsRecord& bracket = store::League().Playoffs[1];
  bracket.Seeds[1] = 1;
  bracket.SeriesTeamA[1] = 1;
  bracket.SeriesTeamB[1] = 2;
  bracket.SeriesWinsA[1] = 3;
  bracket.LastGameMonth[1] = 10;
  bracket.GameResults[store::GameEntry(1, 1)].Set("Harbor City 5 Northgate 3");
  bracket.GameMonth[store::GameEntry(1, 1)] = 10;
  store::SavePlayoffs();

  ZeroStats();

  const store::TeamRecord team = RecordFile(File(store::kTeamFile), store::kTeamRecordLength).Read<store::TeamRecord>(1);
  // The values were all set above zero, so a single one left over makes the sum differ from 0.
  EXPECT_EQ(team.Wins + team.PitchingTotals[2].Outs + team.LastTen[1], 0);
  EXPECT_EQ(team.PitchingTotals[1].Outs, realTeam.PitchingTotals[1].Outs);
  EXPECT_EQ(team.City, realTeam.City);
  // A roster holds player record numbers. Player 5 now belongs to team 2, so his number must be
  // gone from all 100 slots of team 1, while player 1 keeps slot 1.
  for (int slot = 1; slot <= 100; ++slot) EXPECT_NE(team.Roster[slot], 5) << slot;
  EXPECT_EQ(team.Roster[1], 1);

  RecordFile managers(File(store::kManagerFile), store::kManagerRecordLength);
  const auto manager = managers.Read<store::ManagerRecord>(41);
  EXPECT_EQ(manager.PlayoffWins + manager.OneRunWins + manager.CurrentMonth + manager.CurrentDay, 0);
  EXPECT_EQ(managers.Read<store::TeamLineupRecord>(41 + 80).OpponentWins[42], 0);
  // Every team slot is in both files afterwards.
  EXPECT_GE(RecordFile(File(store::kTeamFile), store::kTeamRecordLength).ByteLength(), 239u * 1000u);
  EXPECT_GE(managers.ByteLength(), 319u * 20000u);

  // Loaded again so that the checks see the saved brackets and not the edited copy in memory.
  store::LoadPlayoffs();
  const store::PlayoffsRecord& after = store::League().Playoffs[1];
  // Only part of a bracket is cleared. The seeds stay, the series, their wins and the result texts
  // go, and the month of the game entry keeps its 10.
  EXPECT_EQ(after.Seeds[1], 1);
  EXPECT_EQ(after.SeriesTeamA[1] + after.SeriesTeamB[1] + after.SeriesWinsA[1] + after.LastGameMonth[1], 0);
  EXPECT_EQ(after.GameResults[store::GameEntry(1, 1)].Str(), "");
  EXPECT_EQ(after.GameMonth[store::GameEntry(1, 1)], 10);
}

TEST_F(LeagueResetTest, SynchronisingLeavesTheBracketsAlone) {
  store::LoadPlayoffs();
  store::League().Playoffs[1].SeriesTeamA[1] = 1;
  store::League().Playoffs[1].SeriesWinsA[1] = 2;
  store::SavePlayoffs();
  // Set after the brackets are saved and before the reset, which reads it to decide whether they
  // are cleared. Without the flag, the same call empties the series, as the test before this one
  // shows.
  LeagueOps().SynchronizeInProgress = true;
  ZeroStats();
  store::LoadPlayoffs();
  EXPECT_EQ(store::League().Playoffs[1].SeriesTeamA[1], 1);
  EXPECT_EQ(store::League().Playoffs[1].SeriesWinsA[1], 2);
}

TEST_F(LeagueResetTest, ALeagueWithoutPlayersStillHasItsSeasonReset) {
  // With all four player files gone the reset has no player to work on, yet it must not stop
  // there: the team record and the schedule still have to be cleared.
  for (const char* name : {store::kPlayerFile, store::kPlayerFile2, store::kPlayerFile3, store::kPlayoffStatsFile}) {
    fs::remove(File(name));
  }
  Change<store::TeamRecord>(store::kTeamFile, store::kTeamRecordLength, 2,
                            [](store::TeamRecord& t) { t.Losses = 12; });
  const std::string scheduleName = store::League().ScheduleFileName;
  Change<store::ScheduleRecord>(scheduleName.c_str(), store::kScheduleRecordLength, 1,
                                [](store::ScheduleRecord& g) { g.Status.Set("P"); });
  store::Cursors cursors;
  // The shared cursor must come back from the reset with these values, so whatever the reset moves
  // while it walks the league has to be put back, even when there are no players.
  cursors.CurrentTeam = 41;
  cursors.PlayerSlot = 7;
  cursors.StatSet = 3;
  store::Cursor() = cursors;

  ZeroStats();

  EXPECT_EQ(RecordFile(File(store::kTeamFile), store::kTeamRecordLength).Read<store::TeamRecord>(2).Losses, 0);
  EXPECT_EQ(RecordFile(File(scheduleName), store::kScheduleRecordLength).Read<store::ScheduleRecord>(1).Status.Str(),
            "U");
  EXPECT_EQ(store::Cursor().CurrentTeam, 41);
  EXPECT_EQ(store::Cursor().PlayerSlot, 7);
  EXPECT_EQ(store::Cursor().StatSet, 3);
}

}  // namespace
}  // namespace zephra::teams
