/*
 * Runs the tools that create, move, delete, import and release teams on the demo league and checks
 * what they leave behind. Each test starts from a newly opened league, calls a tool, then looks at
 * the saved files, the tables in memory and the boxes that were shown. Yes answers are queued
 * before the call and used up one per question; with none queued a question counts as No, which is
 * how the refusals are reached. ImportTest builds on the same fixture and adds a small source
 * league for the tools that read from another folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/busy_pointer.h"
#include "platform/dialogs.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/records/record_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/test_league.h"
#include "teams/team_slots/presentation_import.h"
#include "teams/team_slots/release_all.h"
#include "teams/team_slots/slot_tools.h"
#include "teams/team_slots/team_creation.h"
#include "teams/team_slots/team_deletion.h"
#include "teams/team_slots/team_import.h"
#include "teams/team_slots/team_move.h"

// The team-slot tools on the shipped demo league (teams 1-4, 11-14, 41-44
// and 51-54).
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

// The helpers come in two kinds: those that read the files show what a tool saved, while the tests
// read store::Teams and its like for what it left in memory. A test that looks at one of them
// alone does not notice when the other lags behind.
class SlotToolsTest : public test::DataTreeTest {
 protected:
  // The order matters: the schedule and the league folder belong to the league just opened, so
  // both are fetched after it. The tools' state is shared by the whole program and is reset here,
  // or one test's choices would reach the next.
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::LoadSchedule();
    SlotTools() = SlotToolState{};
    league_ = store::Folders().LeagueFolder;
  }

  // The count must match the questions the tool asks. One too few turns the last question into a
  // No, and one too many stays queued and would answer a later question.
  void AnswerYes(int count) {
    for (int i = 0; i < count; ++i) dialogs_.yesNoAnswers.push_back(true);
  }
  // Calling back() on an empty list is undefined, so the case where no box has been shown is
  // handled first.
  std::string LastMessage() const { return dialogs_.shown.empty() ? "" : dialogs_.shown.back().text; }

  // Reads the team from disk at each call and not from the table, so a tool that changed memory
  // without saving would fail the checks made with it.
  static store::TeamRecord FileTeam(int t) {
    return store::RecordFile(store::Folders().LeagueFolder / store::kTeamFile, store::kTeamRecordLength)
        .Read<store::TeamRecord>(t);
  }

  // Games of the schedule file naming team t.
  int ScheduledGamesOf(int t) const {
    // Counts in the file, not in the loaded schedule.
    store::RecordFile file(league_ / store::League().ScheduleFileName, store::kScheduleRecordLength);
    std::vector<store::ScheduleRecord> games;
    file.ReadAll(file.CountRecordsRounded(), games);
    int count = 0;
    // The whole condition is one bool, adding 0 or 1, so a game counts once however many of its
    // sides name the team.
    for (const auto& g : games) count += g.VisitorTeam == t || g.HomeTeam == t;
    return count;
  }

  fs::path league_;
};

// Division 1 starts with teams 1-4. The first call fills 5-7 and the second 8-10, after which the
// division has no open slot left.
TEST_F(SlotToolsTest, CreatedTeamsFillTheDivisionsLowestOpenSlots) {
  // The index is the division number, so three[1] asks for three teams in division 1 and the zeros
  // elsewhere ask for none.
  std::array<int, 13> three{};
  three[1] = 3;
  EXPECT_EQ(CreateTeams(three), 3);  // slots 5, 6 and 7
  dialogs_.shown.clear();
  EXPECT_EQ(CreateTeams(three), 3);
  EXPECT_EQ(LastMessage(), "Teams Created: 3");
  for (int k = 0; k < 3; ++k) {
    // The numbers in the names start again with each call: slots 8, 9 and 10 hold NewTeam1 to
    // NewTeam3, just as a batch of their own would.
    EXPECT_EQ(FileTeam(8 + k).City.Str(), "NewTeam" + std::to_string(k + 1));
    EXPECT_EQ(store::Teams(8 + k).InLeague, 1);
  }
  const std::vector<CreationRow> rows = CreationRows();
  EXPECT_EQ(rows[0].OpenSlots, 0);
  // The last seven characters name the team of slot 10, the last one filled. With a text shorter
  // than seven, size() - 7 would wrap round and substr would throw.
  EXPECT_EQ(rows[0].CurrentTeams.substr(rows[0].CurrentTeams.size() - 7), " - 10N ") << rows[0].CurrentTeams;
  // Rows are not indexed by division number: the fifth row is division 9.
  EXPECT_EQ(rows[4].Division, 9);
  EXPECT_EQ(rows[4].CurrentTeams, "None");
  EXPECT_EQ(rows[4].OpenSlots, 10);
  // Asking for no team is no error; the tool still reports its count.
  EXPECT_EQ(CreateTeams({}), 0);
  EXPECT_EQ(LastMessage(), "Teams Created: 0");
}

// Each case sets team 1's season and creates one team in an open slot. A season of 0 in the table
// stands for the edition's year, which is expected when team 1's season cannot be used.
TEST_F(SlotToolsTest, ASingleCreateTakesItsLeaguesColoursAndTeamOnesSeason) {
  const struct {
    int slot;
    int firstSeason;
    std::int32_t background;
    int season;
  } kCases[] = {
      {45, 2019, 0x0000FF, 2019},  // league 2: red
      {15, 1969, 0xFF0000, 1969},  // league 1: blue; team 1's season
      {205, 1850, 0xFF0000, 0},    // team 1's season out of range: the edition's
  };
  for (const auto& c : kCases) {
    // Only the table in memory is changed, so the new team's season shows that the tool takes it
    // from there.
    store::Teams(1).Season = static_cast<std::int16_t>(c.firstSeason);
    CreateTeamInSlot(c.slot);
    const store::TeamRecord team = FileTeam(c.slot);
    EXPECT_EQ(team.City.Str(), "Team " + std::to_string(c.slot));
    EXPECT_EQ(team.HomeBackColor, c.background);
    EXPECT_EQ(team.RoadBackColor, c.background);
    EXPECT_EQ(team.HomeForeColor, 0xFFFFFF);
    EXPECT_EQ(team.Season, c.season != 0 ? c.season : store::EditionYear);
    // The abbreviation is cut to three characters: slot 45 gives "45N", but slot 205 gives "205N"
    // and keeps only "205".
    EXPECT_EQ(team.Abbreviation.Str(), (std::to_string(c.slot) + "N").substr(0, 3));
  }
  // Slot 12 holds a team. The refusal must leave that team as it was, hence the look at its city
  // in the file.
  dialogs_.shown.clear();
  CreateTeamInSlot(12);
  EXPECT_EQ(LastMessage(), "You must right-click an open team slot!");
  EXPECT_EQ(FileTeam(12).City.Str(), "Westbrook");
}

// What the creation tools show: the refusal of a tile's "Create" carries no
// title of its own, and the creation window's headings trim the league name
// as the division name.
TEST_F(SlotToolsTest, TheCreationToolsShowTheirTextsAsGiven) {
  // A reference into the league's own rules, so the names set here are what CreationRows reads
  // when the lambdas run.
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.League1Name.Set("  Alpha");
  rules.DivisionNames[1].Set(" East");
  const struct {
    const char* what;
    std::function<std::string()> seen;
    const char* expected;
  } kCases[] = {
      {"refused create's title", [this] {
         // Slot 12 is in use, so the call is refused and there is a box for back() to read.
         CreateTeamInSlot(12);
         return dialogs_.shown.back().title;
       },
       ""},
      {"division 1's heading", [] { return CreationRows()[0].Heading; }, "Div1 Alpha-East"},
  };
  for (const auto& c : kCases) EXPECT_EQ(c.seen(), c.expected) << c.what;
}

// Moves team 1 to slot 203 and follows everything that refers to it by number: schedule, played
// games, players and the list of slots. The counts are taken first because afterwards nothing is
// left under number 1.
TEST_F(SlotToolsTest, AMovedTeamTakesItsGamesAndPlayersToTheNewSlot) {
  const int games = ScheduledGamesOf(1);
  ASSERT_GT(games, 0);
  const std::vector<store::GameScoreRecord> played = store::ReadPlayedGames(league_);
  int playedByOne = 0;
  for (const auto& g : played) playedByOne += g.Game.VisitorTeam == 1 || g.Game.HomeTeam == 1;
  const int firstPlayer = store::Teams(1).Roster[1];
  ASSERT_GT(firstPlayer, 0);
  // A former player's partial season (team 101) and another team's player on the list.
  const int former = store::Teams(1).Roster[2];
  // He is on team 1's roster, but his own record is about to name team 41. The move must go by the
  // record and leave him there.
  const int stranger = store::Teams(1).Roster[3];
  for (const auto& [number, team] : {std::pair{former, 101}, std::pair{stranger, 41}}) {
    store::PlayerRecord p = store::ReadPlayer(number);
    p.Team = static_cast<std::int16_t>(team);
    store::WritePlayer(number, p);
  }

  ASSERT_TRUE(MoveTeam(1, 203));
  // A former player carries his team's number plus 100, and that mark moves along: 101 is 1 + 100
  // and becomes 203 + 100 = 303.
  EXPECT_EQ(store::ReadPlayer(former).Team, 303);
  EXPECT_EQ(store::ReadPlayer(stranger).Team, 41);
  EXPECT_EQ(ScheduledGamesOf(203), games);
  // The old number must be gone as well; equal counts for 203 alone would not show games that had
  // been copied instead of moved.
  EXPECT_EQ(ScheduledGamesOf(1), 0);
  int playedBy203 = 0;
  for (const auto& g : store::ReadPlayedGames(league_)) playedBy203 += g.Game.VisitorTeam == 203 || g.Game.HomeTeam == 203;
  EXPECT_EQ(playedBy203, playedByOne);
  EXPECT_EQ(FileTeam(203).City.Str(), "Harbor City");
  EXPECT_EQ(FileTeam(1).InLeague, 0);
  EXPECT_EQ(FileTeam(1).Roster[1], 0);
  EXPECT_EQ(store::ReadPlayer(firstPlayer).Team, 203);

  // Headings are the lines with team -1. The loop keeps the latest one and stops at team 203, so
  // heading ends as the one that 203 stands under.
  const std::vector<MoveLine> lines = MoveListLines();
  std::string heading;
  for (const MoveLine& line : lines) {
    if (line.Team == -1) heading = line.Text;
    if (line.Team == 203) break;
  }
  EXPECT_NE(heading.find("LEAGUE 1 "), std::string::npos) << heading;
  EXPECT_NE(heading.find("   DIVISION 5 "), std::string::npos) << heading;
  // Slot 1 was emptied by the move and is offered as a free place again.
  EXPECT_EQ(lines[1].Text, " 1 *** Available Location ***");

  EXPECT_FALSE(MoveTeam(1, 205)) << "an open slot has no team to move";
  EXPECT_FALSE(MoveTeam(203, 2)) << "slot 2 is in use";
}

// A move must lose nothing: after going to 211 and back, each record of the team has to match byte
// for byte.
TEST_F(SlotToolsTest, AMoveThereAndBackLeavesTheTeamsRecordsAsTheLoadLeftThem) {
  // The team is loaded before the snapshot, so that whatever a load itself writes is already in
  // the bytes being compared.
  test::LoadTeamIntoSide(1, 1);
  std::vector<long> numbers;
  for (int k = 1; k <= store::kRosterSlots; ++k) {
    // Empty roster slots hold 0, which is no player's record number.
    if (store::Teams(1).Roster[k] > 0) numbers.push_back(store::Teams(1).Roster[k]);
  }
  // Lists the records that belong to team 1 in each file. The manager file has two of them, the
  // manager at the team's number and the lineups 80 further on: 1 and 81.
  const struct {
    const char* file;
    std::size_t length;
    std::vector<long> records;
  } kFiles[] = {
      {store::kTeamFile, store::kTeamRecordLength, {1}},
      {store::kManagerFile, store::kManagerRecordLength, {1, 81}},
      {store::kTeamSoundsFile, store::kTeamSoundsRecordLength, {1}},
      {store::kPlayerFile, store::kPlayerRecordLength, numbers},
      {store::kPlayerFile2, store::kPlayerRecord2Length, numbers},
      {store::kPlayerFile3, store::kPlayerRecord3Length, numbers},
      {store::kPitchCountFile, store::kPitchCountRecordLength, numbers},
      {store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength, numbers},
  };
  // Takes the schedule and the game scores whole, since games of the team may stand anywhere in
  // them, but only the listed records of the other files. The order is fixed, so equal positions
  // in two snapshots are the same record.
  const auto snapshot = [&] {
    std::vector<std::string> bytes{test::ReadRaw(league_ / store::League().ScheduleFileName),
                                   test::ReadRaw(league_ / store::kGameScoresFile)};
    for (const auto& f : kFiles) {
      const store::RecordFile file(league_ / f.file, f.length);
      for (long n : f.records) {
        const std::vector<std::uint8_t> record = file.ReadBytes(n, f.length);
        bytes.emplace_back(record.begin(), record.end());
      }
    }
    return bytes;
  };
  const std::vector<std::string> before = snapshot();
  ASSERT_TRUE(MoveTeam(1, 211));
  ASSERT_TRUE(MoveTeam(211, 1));
  const std::vector<std::string> after = snapshot();
  // The loop below indexes both lists by the size of one, so unequal sizes must stop the test
  // here.
  ASSERT_EQ(after.size(), before.size());
  // Comparing inside EXPECT_TRUE keeps raw bytes out of the failure text. The number counts
  // snapshot entries, not league records: 0 is the schedule, 1 the scores, 2 the team, 3 and 4 the
  // manager file's two records.
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_TRUE(after[i] == before[i]) << "record " << i;
  EXPECT_EQ(FileTeam(211).InLeague, 0);
}

TEST_F(SlotToolsTest, ATeamWithAReplayGameIsDeletedOnlyFromItsTile) {
  // One win is enough to keep team 2 off the window's list, while its tile can still delete it.
  store::Teams(2).Wins = 1;
  for (const DeletableTeam& team : DeletableTeams()) EXPECT_NE(team.Team, 2);
  EXPECT_EQ(DeletableTeams().front().City, "Coral Point") << "by city";
  // Noted now because the deletion clears the roster he would be found through.
  const int player = store::Teams(2).Roster[1];

  // Nothing is queued, so the first question is a No. The next call answers one question and stops
  // at the second; neither may touch the team.
  EXPECT_FALSE(DeleteTeamOfTile(2)) << "No at the first question";
  AnswerYes(1);
  EXPECT_FALSE(DeleteTeamOfTile(2)) << "No at the second question";
  EXPECT_EQ(FileTeam(2).InLeague, 1);
  AnswerYes(2);
  ASSERT_TRUE(DeleteTeamOfTile(2));
  // The second question is still the last box, so a deletion from the tile ends without a closing
  // message.
  EXPECT_EQ(dialogs_.shown.back().text, "Please Confirm! Delete Northgate?");
  const store::TeamRecord deleted = FileTeam(2);
  EXPECT_EQ(deleted.InLeague, 0);
  EXPECT_EQ(deleted.City.Str(), "");
  EXPECT_EQ(deleted.Wins, 0);
  for (int k = 1; k <= store::kRosterSlots; ++k) EXPECT_EQ(deleted.Roster[k], 0);
  EXPECT_EQ(store::ReadPlayer(player).Team, store::kFreeAgentTeam);
  EXPECT_EQ(ScheduledGamesOf(2), 0);

  dialogs_.shown.clear();
  EXPECT_FALSE(DeleteTeamOfTile(5));
  EXPECT_EQ(LastMessage(), "You must right-click a team to delete!");
}

// An empty choice is turned down with a message. The real deletion of teams 3 and 4 then takes two
// Yes answers and ends with a count.
TEST_F(SlotToolsTest, TheWindowsDeleteEmptiesRostersAndFreesThePlayers) {
  EXPECT_FALSE(DeleteTeams({}));
  EXPECT_EQ(LastMessage(), "No teams selected!");
  const int player = store::Teams(3).Roster[1];
  AnswerYes(2);
  ASSERT_TRUE(DeleteTeams({3, 4}));
  EXPECT_EQ(LastMessage(), "Teams Deleted: 2");
  // The last three boxes are the first question, the second question and the count, so the first
  // question is third from the end.
  EXPECT_EQ(dialogs_.shown[dialogs_.shown.size() - 3].text, "Teams to delete: 2?");
  EXPECT_EQ(FileTeam(3).Roster[1], 0);
  EXPECT_EQ(FileTeam(4).InLeague, 0);
  EXPECT_EQ(store::ReadPlayer(player).Team, store::kFreeAgentTeam);
  EXPECT_EQ(ScheduledGamesOf(3) + ScheduledGamesOf(4), 0);
}

// The source league has team 7 with players 1-5 and team 8 with player 6. Team 7's roster also
// lists player 6, whose record belongs to team 8.
class ImportTest : public SlotToolsTest {
 protected:
  void SetUp() override {
    SlotToolsTest::SetUp();
    source_ = folder_.Path() / "source";
    fs::create_directories(source_);
    test::WriteTestTeam(source_, 7, 1, 5);
    // A roster entry of the source's team 8 on team 7's list.
    test::WriteTestTeam(source_, 8, 6, 1);
    store::TeamRecord seven =
        store::RecordFile(source_ / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(7);
    // The record is read back, changed in one slot and written again, so the rest of team 7 stays
    // as the helper wrote it.
    seven.Roster[9] = 6;
    store::RecordFile(source_ / store::kTeamFile, store::kTeamRecordLength).Write(7, seven);
  }
  fs::path source_;
};

// Choosing team 7 twice must give two separate clubs in the lowest open slots, 5 and 6, each with
// its own copies of the players.
TEST_F(ImportTest, ATeamImportedTwiceGivesTwoTeamsWithNewPlayerNumbers) {
  const std::vector<ImportLine> lines = ImportListLines(source_);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].Text, "1985 Testville      ");
  EXPECT_EQ(lines[0].Team, 7);
  const std::string players = test::ReadRaw(league_ / store::kPlayerFile);
  const int count = store::CountLeaguePlayers();

  AnswerYes(1);
  ASSERT_TRUE(ImportTeams(source_, {7, 7}, 0));
  EXPECT_EQ(dialogs_.shown.back().text, "Import 2 teams?");
  // New players may only be added at the end: the file's first bytes, as many as it had before,
  // must be the same.
  EXPECT_EQ(test::ReadRaw(league_ / store::kPlayerFile).substr(0, players.size()), players)
      << "the league's own players are untouched";
  const store::TeamRecord first = FileTeam(5);
  const store::TeamRecord second = FileTeam(6);
  EXPECT_EQ(first.City.Str(), "Testville");
  EXPECT_EQ(second.City.Str(), "Testville");
  // The league had count players, so the first import begins at count + 1, and the second begins
  // past the first one's last player.
  EXPECT_EQ(first.Roster[1], count + 1);
  EXPECT_EQ(first.Roster[9], 0) << "another team's player is dropped";
  EXPECT_GT(second.Roster[1], first.Roster[5]);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(store::ReadPlayer(first.Roster[k]).Team, 5);
    EXPECT_EQ(store::ReadPlayer(second.Roster[k]).Team, 6);
    EXPECT_EQ(store::ReadPlayer(second.Roster[k]).LastName.Str(), "Player" + std::to_string(k));
  }
  EXPECT_EQ(store::CountLeaguePlayers(), second.Roster[5]) << "nothing is written past the last new player";
}

// The sixteen demo teams are topped up in memory to 118 in use, which leaves room for two more:
// three are refused and the label gives 2 as the maximum.
TEST_F(ImportTest, TheChoiceIsCheckedAgainstTheOpenSlots) {
  int used = 16;
  for (int t : store::kTeamNumbers) {
    if (used < 118 && store::Teams(t).InLeague != 1) {
      store::Teams(t).InLeague = 1;
      ++used;
    }
  }
  EXPECT_FALSE(ImportTeams(source_, {7, 7, 7}, 0));
  EXPECT_EQ(LastMessage(), "You may only import 2 teams!");
  EXPECT_EQ(ImportLabelText(false), "Select Teams To Import\nMaximum 2");
  // The last argument is a chosen slot, and one slot can take only one team. With 0, as above, the
  // lowest open slots are used.
  EXPECT_FALSE(ImportTeams(source_, {7, 8}, 9));
  EXPECT_EQ(LastMessage(), "Only one team may be selected!");
  EXPECT_FALSE(ImportTeams(source_, {}, 0));
  EXPECT_EQ(LastMessage(), "No teams have been selected!");
  EXPECT_FALSE(ImportTeam(source_, 150, 5)) << "150 is no team";
}

TEST_F(ImportTest, ASingleSlotImportTakesTheChosenSlot) {
  AnswerYes(1);
  // Slot 5 is the lowest open one, yet it stays empty because 235 was asked for.
  ASSERT_TRUE(ImportTeams(source_, {7}, 235));
  EXPECT_EQ(dialogs_.shown.back().text, "Import 1 team?");
  EXPECT_EQ(FileTeam(235).City.Str(), "Testville");
  EXPECT_EQ(FileTeam(5).InLeague, 0);
}

// The source's team 3 matches the league's team 1 by city, leading spaces aside, not by number.
// The case with mark 0 has to run first: the colour copy and nickname taken over with mark 99 stay
// in the league and would spoil its check for values not copied.
TEST_F(ImportTest, PresentationComesFromTheSameCityOnly) {
  const struct {
    int mark;
    const char* logo;
    bool copied;
  } kCases[] = {
      {0, "gulls.jpg", false},
      {99, "../gulls.jpg", true},
  };
  for (const auto& c : kCases) {
    store::TeamRecord team;
    team.InLeague = 1;
    team.City = "  Harbor City";
    team.Nickname = "Gulls";
    team.Abbreviation = "HCG";
    team.HomeBackColor = 0x010203;
    team.LogoFile = c.logo;
    store::RecordFile(source_ / store::kTeamFile, store::kTeamRecordLength).Write(3, team);
    store::ManagerRecord manager;
    manager.ThirdColor = 0x445566;
    store::TeamLineupRecord lineups;
    // The mark decides whether the colour copies and the alternate nickname are taken over: with 0
    // they are left alone, with 99 they are copied. Nickname, abbreviation and main colours are
    // copied either way.
    lineups.ColorCopyStamp = static_cast<std::uint8_t>(c.mark);
    lineups.HomeBackColorCopy = 0x778899;
    lineups.AlternateNickname = "Seabirds";
    store::RecordFile managers(source_ / store::kManagerFile, store::kManagerRecordLength);
    managers.Write(3, manager);
    // Team 3's lineups go to record 83, 80 past its manager record.
    managers.Write(83, lineups);
    const std::string logoBefore = store::Teams(1).LogoFile.Str();

    AnswerYes(1);
    ASSERT_TRUE(ImportPresentation(source_));
    EXPECT_EQ(FileTeam(1).Nickname.Str(), "Gulls");
    EXPECT_EQ(FileTeam(1).Abbreviation.Str(), "HCG");
    EXPECT_EQ(FileTeam(1).HomeBackColor, 0x010203);
    EXPECT_EQ(store::Managers(1).ThirdColor, 0x445566);
    // In the second case the logo is still gulls.jpg from the first, because a name with a folder
    // in it is not taken.
    EXPECT_EQ(FileTeam(1).LogoFile.Str(), c.mark == 0 ? "gulls.jpg" : logoBefore) << "a path is no picture name";
    EXPECT_EQ(store::TeamLineups(1).AlternateNickname.Str() == "Seabirds", c.copied);
    EXPECT_EQ(store::TeamLineups(1).HomeBackColorCopy == 0x778899, c.copied);
    // Team 2 plays in another city and must keep its own nickname.
    EXPECT_EQ(FileTeam(2).City.Str(), "Northgate");
    EXPECT_NE(FileTeam(2).Nickname.Str(), "Gulls");
  }
  EXPECT_FALSE(ImportPresentation(source_)) << "No changes nothing";
}

// The second run finds no one to release. It still asks and reports as before, but must leave the
// player file unchanged to the byte.
TEST_F(SlotToolsTest, ReleasingAllPlayersTwiceReleasesNobodyTheSecondTime) {
  const int player = store::Teams(1).Roster[1];
  const std::string abbreviation = store::Teams(1).Abbreviation.Str();
  store::PlayerRecord preferring = store::ReadPlayer(player);
  preferring.Field1001[6] = 1;  // prefers shortstop
  store::WritePlayer(player, preferring);
  AnswerYes(2);
  ASSERT_TRUE(ReleaseAllPlayers());
  EXPECT_EQ(LastMessage(), "All Players Released!");
  const store::PlayerRecord released = store::ReadPlayer(player);
  EXPECT_EQ(released.Team, store::kFreeAgentTeam);
  // The abbreviation of the team he left is kept as his original team.
  EXPECT_EQ(released.OriginalTeam.Str(), abbreviation);
  EXPECT_EQ(released.PreviousTeam.Str(), "");
  EXPECT_EQ(released.Field1001[6], 0) << "his preferred positions go with his team";
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1) continue;
    for (int k = 1; k <= store::kRosterSlots; ++k) EXPECT_EQ(FileTeam(t).Roster[k], 0) << t;
  }
  // Taken between the two runs, so a second run that rewrote players already released would show
  // up as a difference.
  const std::string players = test::ReadRaw(league_ / store::kPlayerFile);
  dialogs_.shown.clear();
  AnswerYes(2);
  ASSERT_TRUE(ReleaseAllPlayers());
  EXPECT_EQ(LastMessage(), "All Players Released!");
  EXPECT_EQ(test::ReadRaw(league_ / store::kPlayerFile), players);
  EXPECT_FALSE(ReleaseAllPlayers()) << "No at the first question";
}

// Each tool asks under the ordinary pointer, works under the busy one and
// gives its last word under the ordinary pointer again; a deletion's
// questions carry the stop sign.
TEST_F(ImportTest, TheBusyPointerShowsOnlyForEachToolsWork) {
  using Icon = platform::DialogIcon;
  // One row for each tool that accepts a pointer callback; answers is the number of questions it
  // asks, each answered Yes. The rows share one league and run in order.
  const struct Case {
    const char* tool;
    int answers;
    std::function<bool(const platform::BusyPointer&)> run;
    Icon questionIcon;
    const char* lastWord;  // told after the work, or "" for none
  } kCases[] = {
      {"delete", 2, [](const auto& busy) { return DeleteTeams({3, 4}, busy); }, Icon::Critical, "Teams Deleted: 2"},
      {"import", 1, [this](const auto& busy) { return ImportTeams(source_, {7}, 0, busy); }, Icon::Question, ""},
      {"presentation", 1, [this](const auto& busy) { return ImportPresentation(source_, busy); }, Icon::Question, ""},
      {"release", 2, [](const auto& busy) { return ReleaseAllPlayers(busy); }, Icon::Question,
       "All Players Released!"},
  };
  for (const Case& c : kCases) {
    dialogs_.shown.clear();
    AnswerYes(c.answers);
    // How many boxes had been shown when the pointer turned busy and back.
    std::vector<std::pair<bool, std::size_t>> turns;
    // The callback notes the box count at each turn of the pointer. Deleting must give {true, 2}
    // and {false, 2}: busy after both questions and back before the closing message. Turning back
    // after that message would give {false, 3}.
    ASSERT_TRUE(c.run([&](bool on) { turns.emplace_back(on, dialogs_.shown.size()); })) << c.tool;
    const auto questions = static_cast<std::size_t>(c.answers);
    const std::vector<std::pair<bool, std::size_t>> expected{{true, questions}, {false, questions}};
    EXPECT_EQ(turns, expected) << c.tool;
    // Testing the first character tells whether a last word is expected. Deleting shows 2 + 1 = 3
    // boxes.
    ASSERT_EQ(dialogs_.shown.size(), questions + (*c.lastWord != 0 ? 1 : 0)) << c.tool;
    for (std::size_t i = 0; i < questions; ++i) {
      EXPECT_EQ(dialogs_.shown[i].kind, "yesno") << c.tool;
      EXPECT_EQ(dialogs_.shown[i].icon, c.questionIcon) << c.tool << " " << dialogs_.shown[i].text;
      EXPECT_EQ(dialogs_.shown[i].title, dialogs_.shown[i].text) << c.tool;
    }
    if (*c.lastWord != 0) {
      EXPECT_EQ(dialogs_.shown.back().text, c.lastWord) << c.tool;
    }
  }
  // The tile's deletion is run without a callback, so only its two questions and their icons are
  // checked. Team 11 is still there because the first row deleted just 3 and 4.
  dialogs_.shown.clear();
  AnswerYes(2);
  ASSERT_TRUE(DeleteTeamOfTile(11));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  for (const auto& shown : dialogs_.shown) EXPECT_EQ(shown.icon, Icon::Critical) << shown.text;
}

}  // namespace
}  // namespace zephra::teams
