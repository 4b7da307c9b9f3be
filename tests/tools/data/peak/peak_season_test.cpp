/*
 * Runs CreatePeakSeason on a renamed copy of the shipped demo league and checks two of its
 * helpers, the folder test and the search span, on tables of values. The fixture moves the league
 * folder, gives four players of team 1 invented names and then writes a master set holding their
 * namesakes, so the outcome of a run is known beforehand. The tests start the tool through RunTool
 * with a talk that records its messages, and then compare mainly what the league's record files
 * hold. The vector of record numbers ties a test's player to his invented name by index.
 */
#include "tools/data/peak/peak_season.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/daily_lineup_entries.h"
#include "store/records/teams/manager_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/catalog_season.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/slices/slice_sets.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

// The suffix has to close the last folder name of the path. One trailing separator is tolerated,
// but a different letter case, more text after the suffix, or a subfolder of such a folder fails.
TEST(PeakSeasonFolderTest, OnlyAFolderEndingPeakSeasonPasses) {
  struct Case {
    const char* folder;
    bool passes;
  };
  const Case cases[] = {
      {"/x/Seasons/BB1982-Peak-Season", true},  {"/x/Seasons/BB1982-Peak-Season/", true},
      {"/x/Seasons/BB1982-Season", false},      {"/x/Seasons/BB1982-Peak-Season-Z", false},
      {"/x/Seasons/BB1982-peak-season", false}, {"/x/BB1982-Peak-Season/Demo League", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPeakSeasonFolder(c.folder), c.passes) << c.folder;
}

// Both bounds are lookups in FirstRecord: season - 20 gives First and season + 21 gives Last, so
// 1982 reads the entries of 1962 and 2003 and gets 7 to 40. Last is itself the first record of its
// year, so at most one record of that year falls inside the span.
TEST(PeakSearchSpanTest, TwentyYearsBeforeToTheFirstRecordTwentyOneAfter) {
  HistorySnips master;
  // Higher than the FirstRecord entries below, so a Last of 50 can only have come from the
  // fallback to the record count.
  master.SnipRecordCount = 50;
  master.FirstRecord[1961] = 4;
  master.FirstRecord[1962] = 7;
  master.FirstRecord[2003] = 40;
  master.FirstRecord[1875] = 1;
  struct Case {
    int season;
    int first;
    int last;
  };
  const Case cases[] = {
      {1982, 7, 40},   // both years present
      {1981, 4, 50},   // 2002 has no record: the set's last
      {1983, 1, 50},   // 1963 has none: record 1
      {1880, 1, 50},   // 1860 lies before every season the table keeps
      {2090, 1, 50},   // and 2111 after
      {1854, 1, 1},    // 1834 lies before the table too; 1875's first record ends the span
  };
  for (const Case& c : cases) {
    const MasterSpan span = PeakSearchSpan(master, c.season);
    EXPECT_EQ(span.First, c.first) << c.season;
    EXPECT_EQ(span.Last, c.last) << c.season;
  }
}

// A master slice: invented names, a distinguishing at-bat count.
store::PlayerRecord Slice(const std::string& first, const std::string& last, int season, int atBats) {
  store::PlayerRecord r = test::CatalogSeason(first, last, season);
  r.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  // These pitching figures are what ClubsAreReadiedForComputerPlay expects to find again as target
  // innings, games and starts. The outs are no multiple of three, which makes the rounding of the
  // innings visible.
  r.Pitching[1].Outs = 100;
  r.Pitching[1].G = 12;
  r.Pitching[1].GS = 3;
  // A narrowed window and an inactive stretch. A player who takes this slice must still end up
  // available from January 1 to December 31, so a readying step that ran before the copying, or
  // not at all, would show.
  r.AvailableFromMonth = 5;
  r.AvailableToMonth = 8;
  r.Inactive = 1;
  r.InactiveFromMonth[1] = 6;
  return r;
}

// The demo league copied into a folder whose name ends "-Peak-Season", four
// of team 1's players renamed to invented 1982 players, and a master set of
// their namesakes in and out of their search spans.
class PeakSeasonTest : public test::DataTreeTest {
 protected:
  // The move comes first, so PreparePlayers reads the roster reloaded from the renamed folder and
  // writes into that folder. If its assertion on four players fails, gtest skips the test body,
  // which is why the tests can index numbers_ from 0 to 3 without checking its size.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    MoveLeagueTo("BB1982-Peak-Season");
    PreparePlayers();
    WriteMaster();
  }

  void MoveLeagueTo(const std::string& name) {
    // The open league's folder carries its closing separator.
    const fs::path current = store::Folders().LeagueFolder.parent_path();
    // The first parent_path() only drops the closing separator; this second one climbs to the
    // folder that holds the league. From /x/Old/ the steps are /x/Old, then /x, then /x/New.
    const fs::path moved = current.parent_path() / name;
    fs::rename(current, moved);
    // This path has no closing separator. A second call, as in
    // AnotherFolderIsRefusedWithNothingChanged, relies on the reopening below to restore it,
    // because parent_path() would otherwise climb one folder too far.
    store::Folders().LeagueFolder = moved;
    store::OpenLeague();
    store::LoadLeagueTeams();
  }

  // Joined afresh at each call, so the path follows LeagueFolder after a move.
  fs::path League(const char* file) const { return store::Folders().LeagueFolder / file; }

  // Reads the record from the player file and not from tables in memory, so a test sees what the
  // tool has saved.
  store::PlayerRecord Player(int number) const {
    return store::RecordFile(League(store::kPlayerFile), store::kPlayerRecordLength).Read<store::PlayerRecord>(number);
  }

  void PreparePlayers() {
    const char* names[][2] = {{"Orlen", "Vasko"}, {"Denby", "Quarle"}, {"Jaxon", "Mirth"}, {"Tellan", "Rook"}};
    store::RecordFile players(League(store::kPlayerFile), store::kPlayerRecordLength);
    const store::TeamRecord& club = store::Teams(1);
    // The size of numbers_ is both the count of players found and the index of the next name, so
    // the loop ends with the fourth player or with the last roster slot.
    for (int slot = 1; slot <= store::kRosterSlots && numbers_.size() < 4; ++slot) {
      const int number = club.Roster[slot];
      // An empty slot holds no record number and must be ruled out before the read; the order of
      // the two conditions does that. A player whose own record names another team is passed over
      // as well.
      if (number < 1 || players.Read<store::PlayerRecord>(number).Team != 1) continue;
      store::PlayerRecord p = players.Read<store::PlayerRecord>(number);
      p.FirstName.Set(names[numbers_.size()][0]);
      p.LastName.Set(names[numbers_.size()][1]);
      p.Season = 1982;
      // None of the master slices has 444 at-bats, so finding that figure after a run proves that
      // the player kept his own record.
      p.SeasonBatting.AB = 444;
      players.Write(number, p);
      numbers_.push_back(number);
    }
    ASSERT_EQ(numbers_.size(), 4u);
  }

  static void WriteMaster() {
    SliceSetWriter sets(store::EditionYear);
    const store::PlayerRecord slices[] = {
        Slice("Orlen", "Vasko", 1961, 161),   // 1: before the span
        Slice("Denby", "Quarle", 1961, 261),  // 2: before the span
        Slice("Orlen", "Vasko", 1962, 162),   // 3: the first record of 1962
        Slice("Orlen", "Vasko", 1980, 180),   // 4: a later namesake
        Slice("tellan", "ROOK", 1990, 190),   // 5: names compared in capitals
        Slice("Jaxon", "Mirth", 2003, 203),   // 6: the first record of 2003 ends the span
        Slice("Denby", "Quarle", 2003, 303),  // 7: past the span's end
        Slice("Pim", "Harrow", 2004, 204),
    };
    // The slices are written in season order, which keeps a season's records together. For a
    // player of 1982 the span therefore runs from record 3, the first of 1962, to record 6, the
    // first of 2003. Inserting a slice shifts these numbers and the matches that the tests expect.
    for (const store::PlayerRecord& s : slices) sets.Write(s, {}, {}, 1950, "USA");
  }

  // A daily lineup of July and one of December, one game of the schedule
  // managed by a person, and deactivation over target for the first player.
  void MarkTeamOne() {
    store::Cursors& cursor = store::Cursor();
    cursor.CurrentTeam = 1;
    cursor.CurrentSide = 1;
    store::Sides().SideTeam[1] = 1;
    loading::LoadTeam(1, 1);
    // The two entries differ in month, day, spot and last index: July 4 at spot 1, and December 31
    // at spot 10. Clearing that missed the end of the year or the last spot would leave the second
    // one behind.
    store::DailyLineupSlot(store::Managers(1), store::TeamLineups(1), 7, 4, 1, 1) = 3;
    store::DailyLineupSlot(store::Managers(1), store::TeamLineups(1), 12, 31, 10, 2) = 5;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // Roster and SidePlayers2 are indexed by the same slot, so finding his number on the roster
      // also finds his second record.
      if (store::Teams(1).Roster[slot] != numbers_[0]) continue;
      store::Sides().SidePlayers2(1, slot).DeactivateOverTargetAB = 1;
      store::Sides().SidePlayers2(1, slot).DeactivateOverTargetIP = 1;
    }
    // Up to here the lineup entries and flags are changes in memory. They are saved before the
    // tool runs, as the schedule is below.
    loading::SaveTeam(1);
    store::LoadSchedule();
    ASSERT_GE(store::League().ScheduleCount, 2);
    // Game 1 gets the mark at index 1 and game 2 at index 2, so a tool that reset just one of the
    // two indexes would be caught. This is why two scheduled games are required.
    store::League().Schedule[1].ManagerType[1].Set("H");
    store::League().Schedule[2].ManagerType[2].Set("H");
    store::SaveScheduleRecord();
  }

  // Record numbers of the renamed players in the order of the names table: 0 is Vasko, 1 Quarle, 2
  // Mirth and 3 Rook.
  std::vector<int> numbers_;
};

TEST_F(PeakSeasonTest, AnotherFolderIsRefusedWithNothingChanged) {
  MoveLeagueTo("BB1982-Season");
  const char* files[] = {store::kPlayerFile, store::kTeamFile, store::kRulesFile, store::kManagerFile};
  std::vector<std::string> before;
  // Taken after the move, so whatever reopening the league may write is already in the snapshots
  // and a difference can only come from the tool.
  for (const char* file : files) before.push_back(test::ReadRaw(League(file)));
  // The run counts as completed even though the tool refused the folder; the refusal shows only in
  // the single message.
  EXPECT_TRUE(RunTool(talk_, [&] { CreatePeakSeason(LeagueFolder(), talk_); }));
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "Must Be Peak-Season!");
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(test::ReadRaw(League(files[i])), before[i]) << files[i];
}

TEST_F(PeakSeasonTest, PlayersTakeTheirFirstNamesakeInTheirSpan) {
  EXPECT_TRUE(RunTool(talk_, [&] { CreatePeakSeason(LeagueFolder(), talk_); }));
  ASSERT_FALSE(talk_.Said.empty());
  EXPECT_EQ(talk_.Said.back().Text, "DONE: " + store::Folders().LeagueFolder.string());

  struct Case {
    int player;  // index into numbers_
    int atBats;  // of the record he now holds
    int season;
  };
  const Case cases[] = {
      {0, 162, 1962},  // the 1961 namesake lies before the span, 1962's is the first inside it
      {1, 444, 1982},  // namesakes of 1961 and later in 2003 only: he keeps his own record
      {2, 203, 2003},  // the first record of 2003 closes the span
      {3, 190, 1990},
  };
  for (const Case& c : cases) {
    const int number = numbers_[static_cast<std::size_t>(c.player)];
    const store::PlayerRecord p = Player(number);
    // The at-bat counts of the slices are all different, so this figure alone tells which master
    // record was taken.
    EXPECT_EQ(p.SeasonBatting.AB, c.atBats) << number;
    EXPECT_EQ(p.Season, c.season) << number;
    // Team and record number belong to the league and not to the season copied in. If the slice's
    // own values came along, the roster would point to a player who no longer names the club.
    EXPECT_EQ(p.Team, 1) << number;
    EXPECT_EQ(p.PlayerId, number) << "his own record number, which the roster holds";
  }
  EXPECT_EQ(Player(numbers_[3]).FirstName.Str(), "tellan") << "the master record's own spelling";
}

TEST_F(PeakSeasonTest, ClubsAreReadiedForComputerPlay) {
  MarkTeamOne();
  EXPECT_TRUE(RunTool(talk_, [&] { CreatePeakSeason(LeagueFolder(), talk_); }));

  // Vasko takes the 1962 slice, so his targets must be that slice's figures and not the 444
  // at-bats he had before the run.
  const store::PlayerRecord vasko = Player(numbers_[0]);
  EXPECT_EQ(vasko.TargetAtBats, 162);
  EXPECT_EQ(vasko.TargetInnings, 33) << "100 outs: the whole part of 33.3";
  EXPECT_EQ(vasko.TargetGames, 12);
  EXPECT_EQ(vasko.TargetStarts, 3);
  EXPECT_EQ(vasko.Inactive, 0);
  EXPECT_EQ(vasko.AvailableFromMonth, 1);
  EXPECT_EQ(vasko.AvailableFromDay, 1);
  EXPECT_EQ(vasko.AvailableToMonth, 12);
  EXPECT_EQ(vasko.AvailableToDay, 31);
  EXPECT_EQ(vasko.InactiveFromMonth[1], 0);
  EXPECT_EQ(Player(numbers_[1]).TargetAtBats, 444) << "an unmatched player's targets are his own season's";
  const auto extended = store::RecordFile(League(store::kPlayerFile2), store::kPlayerRecord2Length)
                            .Read<store::PlayerRecord2>(numbers_[0]);
  EXPECT_EQ(extended.DeactivateOverTargetAB, 0);
  EXPECT_EQ(extended.DeactivateOverTargetIP, 0);

  store::RecordFile managers(League(store::kManagerFile), store::kManagerRecordLength);
  auto manager = managers.Read<store::ManagerRecord>(1);
  // The club's lineups lie in the manager file too, kLineupRecordOffset records after its manager
  // record.
  auto lineups = managers.Read<store::TeamLineupRecord>(1 + store::kLineupRecordOffset);
  int entries = 0;
  store::ForEachDailyEntry(manager, lineups, [&](std::uint8_t& slot, std::uint8_t&) { entries += slot != 0; });
  EXPECT_EQ(entries, 0) << "every daily lineup entry cleared";

  // The rebuilt saved lineup against left-handers puts a fielder at every position.
  std::vector<int> atPosition(10, 0);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int number = store::Teams(1).Roster[slot];
    if (number < 1) continue;
    const store::PlayerRecord p = Player(number);
    // Index 1 is the lineup against left-handers, and a spot below 1 means he is not in it. The
    // remainder keeps the last digit of the position, so 12 would count as 2, and the index stays
    // within the ten counters.
    if (p.Team == 1 && p.SavedLineupSpot[1] >= 1) ++atPosition[p.SavedLineupPosition[1] % 10];
  }
  // Exactly one at each position from catcher to right fielder rules out both a gap and a double
  // entry. The pitcher's position is not checked.
  for (int position = 2; position <= 9; ++position) EXPECT_EQ(atPosition[static_cast<std::size_t>(position)], 1) << position;

  store::LoadSchedule();
  for (int n = 1; n <= store::League().ScheduleCount; ++n) {
    EXPECT_EQ(store::League().Schedule[n].ManagerType[1].Str(), "C") << n;
    EXPECT_EQ(store::League().Schedule[n].ManagerType[2].Str(), "C") << n;
  }
}

TEST_F(PeakSeasonTest, ATradedPlayersCombinedRecordJoinsTheClubHePlayedMostFor) {
  // Quarle's record on team 1 is a partial one; his combined record waits in the pool.
  const int partial = numbers_[1];
  store::RecordFile players(League(store::kPlayerFile), store::kPlayerRecordLength);
  // One past the last record, so the write below adds a player and overwrites none.
  const int combined = players.CountRecordsRounded() + 1;
  // The copy keeps Quarle's name and season and differs in team, number and at-bats. He has no
  // namesake inside the span, so no slice replaces either record, and 555 against 444 still tells
  // them apart after the run.
  store::PlayerRecord pooled = players.Read<store::PlayerRecord>(partial);
  pooled.Team = store::kFreeAgentTeam;
  pooled.PlayerId = static_cast<std::int16_t>(combined);
  pooled.SeasonBatting.AB = 555;
  players.Write(combined, pooled);

  EXPECT_TRUE(RunTool(talk_, [&] { CreatePeakSeason(LeagueFolder(), talk_); }));
  EXPECT_EQ(Player(partial).Team, 0);
  const store::PlayerRecord joined = Player(combined);
  EXPECT_EQ(joined.Team, 1) << "he stays in the league";
  EXPECT_EQ(joined.TargetAtBats, 555);
  const auto club = store::RecordFile(League(store::kTeamFile), store::kTeamRecordLength).Read<store::TeamRecord>(1);
  int entries = 0;
  // Each comparison adds 0 or 1. A sum of 1 means that he was put on the roster and is not listed
  // twice.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) entries += club.Roster[slot] == combined;
  EXPECT_EQ(entries, 1);
}

TEST_F(PeakSeasonTest, RulesAndLeagueNameAreThePeakLeagues) {
  EXPECT_TRUE(RunTool(talk_, [&] { CreatePeakSeason(LeagueFolder(), talk_); }));
  const auto rules = store::RecordFile(League(store::kRulesFile), store::kRulesRecordLength)
                         .Read<store::LeagueRulesRecord>(1);
  EXPECT_EQ(rules.ComputerGMOn, 1);
  EXPECT_EQ(rules.UseTransactionDates, 0);
  EXPECT_EQ(rules.NoAdditionalTransactionDates, 1);
  EXPECT_EQ(rules.MultiGameInjuries.Str(), "Y");
  EXPECT_EQ(rules.UseDailyLineups, 0);
  EXPECT_EQ(rules.RosterLimitMarker, 151);
  EXPECT_EQ(rules.FullRosterLimit, 40) << "kept by the opening that follows, its marker set";
  EXPECT_EQ(rules.RequireRosterLimit, 1);
  EXPECT_EQ(rules.PostGameInjuries, 1);
  EXPECT_EQ(rules.RulesInnings, 9);

  const store::TeamRecord& first = store::Teams(1);
  store::LoadAddressBook(first.Season, first.InLeague == 1);
  // The name is built from team 1's season and not from the folder: a club of 1982 gives
  // "1982-Peak-Season", without the folder's "BB".
  EXPECT_EQ(store::AddressBooks().AddressBook.LeagueName.Str(), std::to_string(first.Season) + "-Peak-Season");
}

}  // namespace
}  // namespace zephra::tools::data
