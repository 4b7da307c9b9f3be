/*
 * Checks how a ballot turns into an all-star roster and how two such rosters become a small league
 * folder of their own. The roster tests feed hand-built ballots to AllStarRoster and compare
 * places in the returned list. The league tests run CreateAllStarLeague on the opened tiny league
 * with the voting swapped for a fixed one, then read the new folder's record files back by number.
 * The voting sits in a shared service table, so the fixture saves the table before the swap and
 * puts it back afterwards. Refused destinations are judged by the dialogs, the beeps and the
 * unchanged open folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/records/teams/daily_lineup_entries.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record2.h"
#include "store/basics/report_file.h"
#include "store/records/teams/team_lineup_record.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/recording/play_view_recorder.h"
#include "teams/league_folders.h"
#include "teams/league_tools/all_star_league.h"
#include "teams/league_tools/league_tools_test.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

constexpr int kCatcher = 2;
constexpr int kShortstop = 6;

// Every place of positions 1..9 filled by distinct numbers: position p, rank r is 10 p + r.
AllStarBallot FullBallot() {
  AllStarBallot b;
  // Position 10 is filled too, with 101 to 110, so a designated hitter taken into the roster would
  // show up by his number. Scores fall with rank and position: third place scores 95 at position 2
  // and 88 at position 9.
  for (int position = 1; position <= 10; ++position) {
    for (int rank = 1; rank <= 10; ++rank) {
      b.AllStarChoices(rank, position) = 10 * position + rank;
      b.AwardScores(rank, position) = 100 - rank - position;
    }
  }
  return b;
}

TEST(AllStarRoster, TwoAtEachPositionTwoExtrasAndTenPitchers) {
  AllStarBallot b = FullBallot();
  // The two raised third places outscore the others, which stay between 88 and 94, so the extras
  // must come out as 23 and then 63. Indexes 0 to 15 hold positions 2 to 9 in pairs, 16 and 17 the
  // extras, 18 to 27 the ten pitchers 11 to 20.
  b.AwardScores(3, kCatcher) = 500;
  b.AwardScores(3, kShortstop) = 400;
  const std::vector<int> roster = AllStarRoster(b);
  ASSERT_EQ(roster.size(), 28u);
  EXPECT_EQ(roster[0], 21);
  EXPECT_EQ(roster[1], 22);
  EXPECT_EQ(roster[15], 92);
  EXPECT_EQ(roster[16], 23) << "slot 17: the catcher, third place scoring best";
  EXPECT_EQ(roster[17], 63) << "slot 18: the shortstop, next best";
  EXPECT_EQ(roster[18], 11);
  EXPECT_EQ(roster[27], 20);
  // Integer division maps 101 to 109, the first nine places of position 10, to 10.
  for (int number : roster) EXPECT_NE(number / 10, 10) << "no designated hitter";
}

TEST(AllStarRoster, EmptyPlacesAddNoPlayer) {
  AllStarBallot b = FullBallot();
  // One of the sixteen position places is empty, which leaves 15; zero scores in third place leave
  // no extras although the names are still there; the tenth pitcher is empty, which leaves 9.
  // Together that is 24, and the count of zeros shows that empty places are skipped, not carried
  // along as player 0.
  b.AllStarChoices(2, kCatcher) = 0;
  for (int position = 2; position <= 9; ++position) b.AwardScores(3, position) = 0;
  b.AllStarChoices(10, 1) = 0;
  const std::vector<int> roster = AllStarRoster(b);
  EXPECT_EQ(roster.size(), 24u) << "no extras without a scored third place";
  EXPECT_EQ(std::count(roster.begin(), roster.end(), 0), 0);
}

// The voting names the tiny league's players: league 1 and 2 from their own teams.
AllStarBallot TinyVoting(int league) {
  AllStarBallot b;
  for (int position = 1; position <= 9; ++position) {
    // The same player holds a given rank at each position, so one man is voted in several times:
    // league 1 gets 1 to 10, league 2 gets 21 to 30.
    for (int rank = 1; rank <= 10; ++rank) b.AllStarChoices(rank, position) = league == 1 ? rank : 20 + rank;
  }
  // One scored third place gives one extra, so each team comes to 27 players instead of 28.
  b.AwardScores(3, kCatcher) = 9;
  return b;
}

// The tiny voting that also writes its report where the voting's report goes.
AllStarBallot ReportingVoting(int league) {
  // The text carries the league number, so the file's content tells which of the two votings wrote
  // it last.
  test::WriteRaw(store::Folders().LeagueFolder / store::kReportFile, "voting of league " + std::to_string(league));
  return TinyVoting(league);
}

class BeepCounter : public test::PlayViewRecorder {
 public:
  void Beep() override { ++beeps; }
  int beeps = 0;
};

class AllStarLeagueTest : public test::LeagueToolsTest {
 protected:
  void SetUp() override {
    LeagueToolsTest::SetUp();
    // Saved after the base setup and restored before the base teardown; the table outlives a test,
    // and later tests in the same process would otherwise vote with TinyVoting.
    kept_ = LeagueToolServiceTable();
    LeagueToolServiceTable().AllStarVoting = TinyVoting;
  }
  void TearDown() override {
    LeagueToolServiceTable() = kept_;
    LeagueToolsTest::TearDown();
  }
  LeagueToolServices kept_;
};

TEST_F(AllStarLeagueTest, TheTwoTeamsTakeCopiesOfTheVotedPlayers) {
  // Player 21 heads league 2's voting and becomes record 28 in the new league. The mark 42 in his
  // extended record shows that the second player file is copied by source number too.
  store::RecordFile extended(File(store::kPlayerFile2), store::kPlayerRecord2Length);
  auto x = extended.Read<store::PlayerRecord2>(21);
  x.InjuryType = 42;
  extended.Write(21, x);
  const int season = Team(1).Season;
  // Entries are planted for both teams in the loaded manager and lineup records, so the zero
  // counts at the end mean that entries were removed, not that there were none to begin with.
  for (int t : {1, 41}) {
    store::DailyLineupSlot(store::Managers(t), store::TeamLineups(t), 5, 3, 1, 1) = 7;
    store::DailyLineupSlot(store::Managers(t), store::TeamLineups(t), 12, 3, 1, 1) = 7;
  }
  const fs::path destination = DefaultAllStarFolder();
  const std::optional<fs::path> made = CreateAllStarLeague(destination.string());
  ASSERT_TRUE(made);
  EXPECT_EQ(CanonicalFolder(*made), CanonicalFolder(leagueFolder_ / "All Star Teams"));
  // These two readers open the new folder's files; the fixture's Team and Player, with capitals,
  // read the source league.
  const auto team = [&](int t) {
    return store::RecordFile(*made / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(t);
  };
  const auto player = [&](int n) {
    return store::RecordFile(*made / store::kPlayerFile, store::kPlayerRecordLength).Read<store::PlayerRecord>(n);
  };
  EXPECT_EQ(team(1).City.Str(), "All Stars 1");
  EXPECT_EQ(team(1).Abbreviation.Str(), "AS1");
  EXPECT_EQ(team(1).League, 1);
  EXPECT_EQ(team(1).Season, season);
  EXPECT_EQ(team(41).City.Str(), "All Stars 2");
  EXPECT_EQ(team(41).Abbreviation.Str(), "AS2");
  EXPECT_EQ(team(41).League, 2);
  EXPECT_EQ(team(2).InLeague, 0);
  // 16 + 1 extra + 10 pitchers for each team; numbers run on from team 1 to team 41.
  EXPECT_EQ(team(1).Roster[1], 1);
  EXPECT_EQ(team(1).Roster[27], 27);
  EXPECT_EQ(team(1).Roster[28], 0);
  EXPECT_EQ(team(41).Roster[1], 28);
  EXPECT_EQ(player(1).LastName.Str(), Player(1).LastName.Str());
  EXPECT_EQ(player(1).Team, 1);
  EXPECT_EQ(player(28).Team, 41);
  EXPECT_EQ(player(28).PlayerId, 28);
  EXPECT_EQ(player(28).LastName.Str(), Player(21).LastName.Str());
  const auto copied = store::RecordFile(*made / store::kPlayerFile2, store::kPlayerRecord2Length).Read<store::PlayerRecord2>(28);
  EXPECT_EQ(copied.InjuryType, 42) << "the extended record comes from the source";
  EXPECT_EQ(store::Teams(41).City.Str(), "All Stars 2") << "the new league's teams are loaded";
  store::RecordFile managers(*made / store::kManagerFile, store::kManagerRecordLength);
  for (int t : {1, 41}) {
    auto manager = managers.Read<store::ManagerRecord>(t);
    // A team's lineup record sits in the manager file too, kLineupRecordOffset records after its
    // manager record.
    auto lineups = managers.Read<store::TeamLineupRecord>(t + store::kLineupRecordOffset);
    int entries = 0;
    store::ForEachDailyEntry(manager, lineups, [&](std::uint8_t& slot, std::uint8_t&) { entries += slot != 0; });
    EXPECT_EQ(entries, 0) << "team " << t << " keeps no daily lineup of the source";
  }
}

TEST_F(AllStarLeagueTest, TheNewFolderKeepsTheSecondLeaguesVotingReport) {
  LeagueToolServiceTable().AllStarVoting = ReportingVoting;
  // The open league gets a report of its own before the voting runs; it must come through
  // unchanged although the voting writes to whatever league folder is set at that moment.
  test::WriteRaw(File(store::kReportFile), "the open league's report");
  const std::optional<fs::path> made = CreateAllStarLeague(DefaultAllStarFolder().string());
  ASSERT_TRUE(made);
  EXPECT_EQ(test::ReadRaw(*made / store::kReportFile), "voting of league 2");
  EXPECT_EQ(test::ReadRaw(File(store::kReportFile)), "the open league's report");
}

TEST_F(AllStarLeagueTest, ADestinationOutsideSeasonsOrAFileIsRefused) {
  test::WriteRaw(SeasonsFolder() / "AFile", "x");
  const fs::path open = store::Folders().LeagueFolder;
  struct Case {
    fs::path destination;
    const char* message;
    int beeps;
    platform::DialogIcon icon;
  };
  // The ending "!" fits several messages, so the icon and the beep count tell the cases apart: an
  // existing file beeps once with the critical icon, while the Seasons folder itself, a folder
  // beside it and a relative path give a silent information message.
  const Case cases[] = {
      {SeasonsFolder() / "AFile", " already exists!", 1, platform::DialogIcon::Critical},
      {SeasonsFolder(), "!", 0, platform::DialogIcon::Information},
      {SeasonsFolder().parent_path() / "Elsewhere", "!", 0, platform::DialogIcon::Information},
      {"relative", "!", 0, platform::DialogIcon::Information},
  };
  for (const Case& c : cases) {
    BeepCounter view;
    EXPECT_FALSE(CreateAllStarLeague(c.destination.string())) << c.destination;
    EXPECT_TRUE(LastMessage().ends_with(c.message)) << LastMessage();
    EXPECT_EQ(dialogs_.shown.back().icon, c.icon) << c.destination;
    EXPECT_EQ(view.beeps, c.beeps) << c.destination;
    EXPECT_EQ(store::Folders().LeagueFolder, open);
  }
  EXPECT_FALSE(fs::exists(SeasonsFolder().parent_path() / "Elsewhere"));
}

TEST_F(AllStarLeagueTest, AFolderHoldingFilesIsOverwrittenOnlyWhenAgreed) {
  const fs::path destination = SeasonsFolder() / "Stars";
  test::WriteRaw(destination / "Other.txt", "kept");
  // No answer is queued, and the overwrite question then counts as a no, so no team file is
  // written.
  EXPECT_FALSE(CreateAllStarLeague(destination.string()));
  EXPECT_EQ(LastMessage(), "Directory already exists, overwrite?");
  EXPECT_EQ(dialogs_.shown.back().title, "Directory already exists, overwrite?");
  EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical);
  EXPECT_FALSE(fs::exists(destination / store::kTeamFile));
  // Agreeing adds the league's files to the folder without emptying it, so a foreign file stays.
  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(CreateAllStarLeague(destination.string()));
  EXPECT_EQ(test::ReadRaw(destination / "Other.txt"), "kept");
}

}  // namespace
}  // namespace zephra::teams
