/*
 * Tests the tools that work on a season already built: removing duplicate entries, correcting
 * pitching lines and hands, appending and flipping the schedule, and listing switch hitters. Most
 * tests call BuildSeason, replace an input file through WriteInput, run one tool, and read players
 * or games back from disk. The store's tables are shared state, so a test that changes them saves
 * before the tool runs and loads again after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ratings/corrections/correction_tables.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/records/league/schedule_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/negro_league/negro_corrections.h"
#include "tools/data/negro_league/negro_fixture.h"
#include "tools/data/negro_league/negro_schedule.h"
#include "tools/data/negro_league/negro_season.h"
#include "tools/data/negro_league/switch_hitters.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;
using test_negro::Line;

// Holds the steps these tests share. BuildSeason comes first where a tool needs a league, since it
// creates the input folder and sets the active one.
class NegroToolsTest : public SeasonToolTest {
 protected:
  // Builds the season of the small data set and leaves it the active league.
  void BuildSeason(int season) {
    test_negro::SmallSeason(season).Write(NegroInputFolder());
    std::vector<std::string> offRoster;
    // Calls the builder directly, so no question is asked and talk_ needs no answer. A failed
    // ASSERT here returns from this helper alone; the calling test goes on.
    ASSERT_TRUE(RunTool(talk_, [&] { BuildNegroLeagueSeason(ReadNegroSeasonFiles(), season, offRoster); }));
    EXPECT_TRUE(offRoster.empty());
  }

  // Replaces the whole file, so rows written by BuildSeason under the same name are gone. The
  // folder must exist already, as opening a stream does not create it.
  static void WriteInput(const NegroFile& file, const std::string& text) {
    std::ofstream(NegroInputFolder() / file.Name, std::ios::binary) << text;
  }

  static const store::PlayerRecord& Named(const std::vector<store::PlayerRecord>& players, const std::string& first,
                                          const std::string& last) {
    // Takes the first player of the name, in whatever club. The reference points into players, so
    // that vector must outlive it.
    for (const store::PlayerRecord& p : players) {
      if (p.FirstName.Str() == first && p.LastName.Str() == last) return p;
    }
    // Static, so that the reference is still valid after the return when no player was found.
    static const store::PlayerRecord kNone;
    ADD_FAILURE() << first << " " << last << " not found";
    return kNone;
  }

  // The raw bytes show a change in any field of the file, also one that the record checks do not
  // look at.
  std::vector<std::uint8_t> ScheduleBytes() const {
    return store::RecordFile(store::Folders().LeagueFolder / "SKED.SKD", store::kScheduleRecordLength).ReadWhole();
  }
};

// Makes a player with just the fields the duplicate cases vary. Fielding games go to position 3,
// first base. Game counts are cast to eight bits, so keep them at 255 or less.
store::PlayerRecord Entry(const std::string& first, const std::string& last, int team, int atBats, int pitched,
                          int outs, int fielded) {
  store::PlayerRecord p;
  p.FirstName.Set(first);
  p.LastName.Set(last);
  p.Team = static_cast<std::int16_t>(team);
  p.SeasonBatting.AB = static_cast<std::int16_t>(atBats);
  p.Pitching[1].G = static_cast<std::uint8_t>(pitched);
  p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
  p.Fielding(3, 1).G = static_cast<std::uint8_t>(fielded);
  return p;
}

// Removal shows as team number 0 in the slot, and the other entries stay where they were. The
// cases vary the name, the club and the kind of statistics, as these decide whether two entries
// count as the same man.
TEST_F(NegroToolsTest, DuplicateEntriesOfAClubAreRemoved) {
  struct Case {
    const char* what;
    std::vector<store::PlayerRecord> slots;  // from slot 1
    std::vector<int> teams;                  // the team numbers after
  };
  // In the second case the entry with more at-bats goes, 30 against 10, because it has neither
  // pitching nor fielding while the namesake pitches. In the third the kept entry is ahead in
  // games, outs and at-bats: 9 to 5, 80 to 40 and 20 to 10.
  const Case cases[] = {
      {"two identical entries: the lower slot goes",
       {Entry("Ike", "Vance", 1, 200, 0, 0, 50), Entry("Ike", "Vance", 1, 200, 0, 0, 50)}, {0, 1}},
      {"a batting-only entry beside a namesake who pitches",
       {Entry("Jo", "Wirt", 1, 30, 0, 0, 0), Entry("Jo", "Wirt", 1, 10, 12, 90, 0)}, {0, 1}},
      {"a pitching entry a namesake passes", {Entry("Kip", "Yost", 1, 10, 5, 40, 0), Entry("Kip", "Yost", 1, 20, 9, 80, 0)},
       {0, 1}},
      {"different players stay", {Entry("Lem", "Zane", 1, 200, 0, 0, 50), Entry("Lem", "Zorn", 1, 200, 0, 0, 50)},
       {1, 1}},
      {"a namesake of another club is none", {Entry("Moe", "Abel", 1, 200, 0, 0, 50), Entry("Moe", "Abel", 2, 200, 0, 0, 50)},
       {1, 2}},
  };
  for (const Case& c : cases) {
    // The sides are shared by all cases, so the roster is emptied first; players left from the
    // case before could count as namesakes.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) store::Sides().SidePlayers(1, slot) = {};
    for (std::size_t i = 0; i < c.slots.size(); ++i) {
      // Entry 0 goes into slot 3 and entry 1 into slot 4. The check below uses the same offset.
      store::Sides().SidePlayers(1, static_cast<int>(i) + 3) = c.slots[i];
    }
    RemoveDuplicateEntries(1);
    for (std::size_t i = 0; i < c.teams.size(); ++i) {
      EXPECT_EQ(store::Sides().SidePlayers(1, static_cast<int>(i) + 3).Team, c.teams[i]) << c.what << ", entry " << i;
    }
  }
}

// The newer files replace the pitching lines of a season already built. A row counts if its season
// matches, its id has a people row, and the player of that name pitched in the built season.
// Pitchers for whom no row counts are cleared.
TEST_F(NegroToolsTest, CorrectPitchingTakesTheNewerLinesOntoPlayersWhoPitched) {
  BuildSeason(kCorrectedPitchingSeason);
  const fs::path folder = store::Folders().LeagueFolder;
  std::string people;
  std::string pitching;
  // These ids differ from those of the built season, so the name is what connects a newer row to a
  // player. The files have no header: the first line is already Pryor's.
  const auto person = [&](const std::string& id, const std::string& first, const std::string& last) {
    people += Line(82, {{1, id}, {14, first}, {15, last}});
  };
  const auto pitched = [&](const std::string& id, int season, int outs) {
    pitching += Line(34, {{1, id}, {2, std::to_string(season)}, {6, "7"}, {9, "20"}, {10, "18"}, {13, std::to_string(outs)},
                          {14, "400"}, {15, "330"}, {16, "90"}, {23, "44"}, {26, "2"}});
  };
  person("n-pryor", "Walt", "Pryor");
  person("n-bell", "hcgman", "Bell");
  pitched("n-pryor", 1924, 301);
  pitched("n-bell", 1924, 60);
  // A row of another season, placed after the right one so that taking it would show as 999 outs
  // in place of 301.
  pitched("n-pryor", 1925, 999);
  // An id without a people row, which the tool must pass over without failing.
  pitched("n-none", 1924, 90);
  WriteInput(kNewerPeopleFile, people);
  WriteInput(kNewerPitchingFile, pitching);
  talk_.Said.clear();
  ASSERT_TRUE(RunTool(talk_, [&] { CorrectNegroPitching(talk_); }));
  ASSERT_FALSE(talk_.Said.empty());
  EXPECT_EQ(talk_.Said.back().Text, "Done!");
  const std::vector<store::PlayerRecord> players = Players(folder);
  const store::PlayerRecord& pryor = Named(players, "Walt", "Pryor");
  EXPECT_EQ(pryor.Pitching[1].Outs, 301);
  EXPECT_EQ(pryor.Pitching[1].W, 7);
  // 301 outs are 100 innings and one out; the target is in whole innings.
  EXPECT_EQ(pryor.TargetInnings, 100);
  EXPECT_EQ(pryor.SeasonAgainst.H, 90);
  EXPECT_EQ(pryor.SeasonAgainst.K, 44);
  EXPECT_EQ(pryor.DisplayWithPitchers, 1);
  const store::PlayerRecord& bell = Named(players, "hcgman", "Bell");
  EXPECT_EQ(bell.Pitching[1].G, 0) << "a position player keeps no pitching line";
  EXPECT_EQ(bell.SeasonAgainst.AB, 0);
  const store::PlayerRecord& renner = Named(players, "Cy", "Renner");
  EXPECT_EQ(renner.Pitching[1].G, 0) << "a pitcher without a newer row is cleared";
  EXPECT_EQ(renner.DisplayWithPitchers, 0);
}

// Players are matched by first and last name together. The rows mix lower and upper case, and both
// must be read. The records are loaded from disk afterwards, so the test also shows that the tool
// saved them.
TEST_F(NegroToolsTest, CorrectHandsTakesTheMasterLettersAndRebuildsTheLineups) {
  BuildSeason(kNegroLeagueSeason);
  WriteInput(kNegroMasterFile, Line(77, {{15, "hcgman"}, {16, "Ashby"}, {26, "b"}, {27, "l"}}) +
                                   Line(77, {{15, "hcgman"}, {16, "Bell"}, {26, "L"}, {27, "R"}}));
  talk_.Said.clear();
  ASSERT_TRUE(RunTool(talk_, [&] { CorrectNegroHandsAndSplits(LeagueFolder(), talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, "DONE!");
  const std::vector<store::PlayerRecord> players = Players(store::Folders().LeagueFolder);
  const store::PlayerRecord& ashby = Named(players, "hcgman", "Ashby");
  EXPECT_EQ(ashby.Bats.Str(), "S") << "bats B is stored S";
  EXPECT_EQ(ashby.Throws.Str(), "L");
  EXPECT_EQ(Named(players, "hcgman", "Bell").Bats.Str(), "L");
  EXPECT_EQ(Named(players, "rwoman", "Bell").Bats.Str(), "R") << "another first name keeps his letter";
  // The catcher still has a spot in lineup 1 after the tool has run.
  EXPECT_NE(ashby.SavedLineupSpot[1], 0);
}

// Runs the import twice on the same season, first answered no and then yes. After the no, the file
// must be unchanged byte for byte; after the yes, the two new games follow the three held ones.
TEST_F(NegroToolsTest, ScheduleOnlyAppendsTheFilesGamesAndKeepsTheHeldOnes) {
  BuildSeason(kNegroLeagueSeason);
  store::LoadSchedule();
  ASSERT_EQ(store::League().ScheduleCount, 3);
  // P and H differ from the U and C that new games get, so a game that was rebuilt and not kept
  // would show. They must be saved, as the import works on the league folder.
  store::League().Schedule[1].Status.Set("P");
  store::League().Schedule[1].ManagerType[1].Set("H");
  store::SaveScheduleRecord();
  test_negro::NegroData more;
  more.AddGame("1925", "8/2", 1, "RWO", "LKH");
  more.AddGame("1925", "8/3", 5, "rwo", "lkh");
  // Joined by hand because just the schedule is replaced. Write would also overwrite the other six
  // files with empty tables.
  std::string text = test_negro::Header(25);
  for (const std::string& line : more.Schedule) text += line;
  WriteInput(kNegroScheduleFile, text);

  talk_.Answers = {false};
  const std::vector<std::uint8_t> before = ScheduleBytes();
  ASSERT_TRUE(RunTool(talk_, [&] { ImportNegroScheduleOnly(LeagueFolder(), talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, "Input 1925 Schedule?");
  EXPECT_EQ(ScheduleBytes(), before);

  talk_.Answers = {true};
  talk_.Said.clear();
  ASSERT_TRUE(RunTool(talk_, [&] { ImportNegroScheduleOnly(LeagueFolder(), talk_); }));
  EXPECT_EQ(talk_.Said.size(), 1u) << "no closing message";
  // Loads the file again, so that the checks see what was saved and not what the tool left in
  // memory. The count is 3 + 2 = 5, and the result rows add nothing.
  store::LoadSchedule();
  const store::LeagueTables& league = store::League();
  ASSERT_EQ(league.ScheduleCount, 5);
  EXPECT_EQ(league.Schedule[1].Status.Str(), "P") << "a held game keeps its status";
  EXPECT_EQ(league.Schedule[1].ManagerType[1].Str(), "H");
  EXPECT_EQ(league.Schedule[4].Status.Str(), "U");
  EXPECT_EQ(league.Schedule[4].HomeTeam, 2);
  EXPECT_EQ(league.Schedule[4].VisitorTeam, 11);
  EXPECT_EQ(league.Schedule[5].HomeTeam, 2) << "codes compared ignoring case";
  EXPECT_EQ(league.Schedule[5].VisitorTeam, 11);
  EXPECT_EQ(league.Schedule[5].ManagerType[2].Str(), "C");
}

// Uses a real DialogTalk in place of talk_, because the icon is visible only at the level of the
// dialogs. The answer no ends the run after the question, so exactly one dialog is expected.
TEST_F(NegroToolsTest, ScheduleOnlyAsksUnderTheErrorIcon) {
  BuildSeason(kNegroLeagueSeason);
  platform::DialogTalk talk;
  dialogs_.shown.clear();
  dialogs_.yesNoAnswers = {false};
  ASSERT_TRUE(RunTool(talk, [&] { ImportNegroScheduleOnly(LeagueFolder(), talk); }));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].text, "Input 1925 Schedule?");
  EXPECT_EQ(dialogs_.shown[0].icon, platform::DialogIcon::Critical);
}

// One flip must change the pairs and a second must restore them. Checking just the double flip
// would also pass for a tool that does nothing, so game 1 is checked in between.
TEST_F(NegroToolsTest, TheFlipSwapsHomeAndVisitorsAndTwiceLeavesTheSchedule) {
  BuildSeason(kNegroLeagueSeason);
  // Loads from disk at each call and lists visitors before home. The small season gives (2, 1),
  // (2, 1) and (1, 11). Games are counted from 1.
  const auto games = [] {
    store::LoadSchedule();
    std::vector<std::pair<int, int>> teams;
    for (int game = 1; game <= store::League().ScheduleCount; ++game) {
      teams.emplace_back(store::League().Schedule[game].VisitorTeam, store::League().Schedule[game].HomeTeam);
    }
    return teams;
  };
  const std::vector<std::pair<int, int>> before = games();
  ASSERT_EQ(before.size(), 3u);
  talk_.Said.clear();
  ASSERT_TRUE(RunTool(talk_, [&] { FlipNegroSchedule(LeagueFolder(), talk_); }));
  EXPECT_EQ(talk_.Said.back().Text, "DONE");
  store::LoadSchedule();
  EXPECT_EQ(store::League().Schedule[1].HomeTeam, 2);
  EXPECT_EQ(store::League().Schedule[1].VisitorTeam, 1);
  ASSERT_TRUE(RunTool(talk_, [&] { FlipNegroSchedule(LeagueFolder(), talk_); }));
  EXPECT_EQ(games(), before);
}

// ManagerType 1 belongs to the visitors and 2 to the home club, so a flip has to swap these along
// with the teams. Otherwise the human manager would end up with the opponent.
TEST_F(NegroToolsTest, TheFlipKeepsTheHumanManagerWithHisClub) {
  BuildSeason(kNegroLeagueSeason);
  store::LoadSchedule();
  store::LeagueTables& league = store::League();
  // Copied as a number, since the flip changes the home team of this very record.
  const int club = league.Schedule[1].HomeTeam;
  // The club is at home in games 1 and 2 and visits in game 3, so the mark H starts on both sides
  // of the schedule.
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    store::ScheduleRecord& g = league.Schedule[game];
    g.ManagerType[1].Set(g.VisitorTeam == club ? "H" : "C");
    g.ManagerType[2].Set(g.HomeTeam == club ? "H" : "C");
  }
  store::SaveScheduleRecord();
  ASSERT_TRUE(RunTool(talk_, [&] { FlipNegroSchedule(LeagueFolder(), talk_); }));
  store::LoadSchedule();
  // Makes sure that the flip took place; without it the loop below would pass on an unchanged
  // schedule.
  ASSERT_EQ(league.Schedule[1].VisitorTeam, club);
  for (int game = 1; game <= league.ScheduleCount; ++game) {
    const store::ScheduleRecord& g = league.Schedule[game];
    EXPECT_EQ(g.ManagerType[1].Str(), g.VisitorTeam == club ? "H" : "C") << game;
    EXPECT_EQ(g.ManagerType[2].Str(), g.HomeTeam == club ? "H" : "C") << game;
  }
}

// B is the letter that puts a man on the list; S and L do not. A key is the last name, a space and
// the first name. A name with a comma is reported in a message and left out of the file.
TEST_F(NegroToolsTest, TheSwitchHitterListHoldsTheKeysOfTheSwitchHittersOnly) {
  // No season is built here, so the input folder has to be made before WriteInput can open a file
  // in it.
  fs::create_directories(NegroInputFolder());
  WriteInput(kNegroMasterFile, Line(77, {{15, "Ada"}, {16, "Quill"}, {26, "B"}}) +
                                   Line(77, {{15, "Bo"}, {16, "Rusk"}, {26, "S"}}) +
                                   Line(77, {{15, "Cal"}, {16, "Stark"}, {26, "L"}}) +
                                   Line(77, {{15, "\"Dee, Jr.\""}, {16, "Tam"}, {26, "B"}}) +
                                   Line(77, {{15, "Ed"}, {16, "O'Hara"}, {26, "B"}}));
  ASSERT_TRUE(RunTool(talk_, [&] { CreateSwitchHitterList(talk_); }));
  const fs::path list = store::Folders().ProgramFolder / ratings::kSwitchHitterFile;
  std::ifstream in(list, std::ios::binary);
  // The extra parentheses keep the line from being read as the declaration of a function. The
  // stream is binary, so the \r\n line ends reach the comparison unchanged.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "Quill Ada\r\nO'Hara Ed\r\n");
  ASSERT_EQ(talk_.Said.size(), 2u);
  EXPECT_NE(talk_.Said[0].Text.find("Tam Dee, Jr."), std::string::npos) << "the name holding a comma is reported";
  EXPECT_EQ(talk_.Said[1].Text, "Done!");
}

}  // namespace
}  // namespace zephra::tools::data
