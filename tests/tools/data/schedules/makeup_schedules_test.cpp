/*
 * Checks the tool that turns one archive text into two schedule files, the original with the first
 * dates and the as-played one with the makeups. A successful run also changes the league: its
 * rules name the as-played file, and clubs still carrying an archive code get the league's
 * abbreviation. The tests therefore look at files, rules and club records together, and after a
 * failed run at all three being unchanged. The last tests cover which games of the Federal League
 * are left out.
 */
#include "tools/data/schedules/makeup_schedules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_kit.h"
#include "tools/data/schedules/schedule_tool_test.h"

namespace zephra::tools::data::test_support {
namespace {

namespace fs = std::filesystem;

class MakeupSchedulesTest : public ScheduleToolTest {
 protected:
  void SetUp() override {
    ScheduleToolTest::SetUp();
    Name(Club(0), "SF");
    // The archive's spelling on purpose, while the other club has the league's "SF". Both must be
    // found from the archive's codes, and this one lets a test see whether the new abbreviation
    // was saved.
    Name(Club(1), "SLN");
  }

  static void WriteArchive(const std::string& text) {
    Write(InputFolder(InputSet::GameLogArchive) / "2019Sked.txt", text);
  }

  // The parts of a game that a makeup can change; the defaulted comparison lets whole schedules be
  // compared as vectors.
  struct Seen {
    int Visitor, Home, Month, Day;
    bool operator==(const Seen&) const = default;
  };
  static std::vector<Seen> Games(const std::string& file) {
    std::vector<Seen> seen;
    for (const store::ScheduleRecord& g : ScheduleFile(file)) seen.push_back({g.VisitorTeam, g.HomeTeam, g.Month, g.Day});
    return seen;
  }
};

// A rain postponement made up later, a "Site change" makeup, a game never
// made up and a makeup text too short to hold a date, in both schedules.
TEST_F(MakeupSchedulesTest, TheOriginalKeepsFirstDatesAndTheAsPlayedTheMakeups) {
  // The rows run backwards by date, so both files also show the sorting. As played, the game of
  // the 5th moves to the 10th, the site change moves to the 20th with its clubs swapped, the third
  // game is dropped, and "abc" leaves the last one on the 1st.
  WriteArchive(
      "20190405,0,Fri,SFN,NL,1,SLN,NL,1,D,Rain,20190410\n"
      "20190403,0,Wed,SFN,NL,1,SLN,NL,1,n,Rain; Site change,Made up 20190420\n"
      "20190402,0,Tue,SFN,NL,1,SLN,NL,1,N,Rain; No makeup played,\n"
      "20190401,0,Mon,SFN,NL,1,SLN,NL,1,N,Rain,abc\n");
  const MakeupScheduleCounts counts = WriteOriginalAndAsPlayedSchedules(LeagueFolder(), talk_);
  EXPECT_EQ(counts.Original, 4);
  EXPECT_EQ(counts.AsPlayed, 3);
  EXPECT_EQ(LastShown(), "Original: 4  As-Played: 3\n\nClick As-Played In Schedule!");

  const int sf = Club(0);
  const int stl = Club(1);
  EXPECT_EQ(Games("BB2019-ORIGINAL-SCHEDULE.SKD"),
            (std::vector<Seen>{{sf, stl, 4, 1}, {sf, stl, 4, 2}, {sf, stl, 4, 3}, {sf, stl, 4, 5}}));
  EXPECT_EQ(Games("BB2019-AS-PLAYED-SCHEDULE.SKD"),
            (std::vector<Seen>{{sf, stl, 4, 1}, {sf, stl, 4, 10}, {stl, sf, 4, 20}}));
  const std::vector<store::ScheduleRecord> asPlayed = ScheduleFile("BB2019-AS-PLAYED-SCHEDULE.SKD");
  EXPECT_EQ(asPlayed[1].Year, 2019);
  EXPECT_EQ(store::DayNight(asPlayed[1]), 'D');
  EXPECT_EQ(store::DayNight(asPlayed[2]), 'N') << "the letter upper-cased";
  EXPECT_EQ(asPlayed[2].Status.Str(), "U");

  EXPECT_EQ(store::League().LeagueRules.RulesScheduleName.Str(), "BB2019-AS-PLAYED-SCHEDULE.SKD");
  // Reloads the clubs from disk, so the check below sees what was saved and not what was merely
  // changed in memory.
  store::LoadLeagueTeams();
  EXPECT_EQ(store::Teams(stl).Abbreviation.Str(), "STL") << "the club's abbreviation is saved";
}

TEST_F(MakeupSchedulesTest, ACodeNoClubCarriesStopsWithTheRulesAndSchedulesUnchanged) {
  const std::string rulesName = store::League().LeagueRules.RulesScheduleName.Str();
  // The game never made up comes before the unknown code and is still counted, which is why the
  // message speaks of game 3.
  WriteArchive(
      "20190401,0,Mon,SFN,NL,1,SLN,NL,1,N,,\n"
      "20190402,0,Tue,SFN,NL,1,SLN,NL,1,N,Rain; No makeup played,\n"
      "20190403,0,Wed,XYZ,NL,1,SLN,NL,1,N,,\n");
  EXPECT_FALSE(RunTool(talk_, [&] { WriteOriginalAndAsPlayedSchedules(LeagueFolder(), talk_); }));
  EXPECT_EQ(LastShown(), "Game:  3 20190403 - No Match For Schedule Abbreviation: XYZ");
  EXPECT_EQ(store::League().LeagueRules.RulesScheduleName.Str(), rulesName);
  EXPECT_FALSE(fs::exists(store::Folders().LeagueFolder / "BB2019-ORIGINAL-SCHEDULE.SKD"));
  EXPECT_FALSE(fs::exists(store::Folders().LeagueFolder / "BB2019-AS-PLAYED-SCHEDULE.SKD"));
  // The two good rows both used this club, yet its abbreviation on disk is still the old one:
  // nothing is saved before all codes are found.
  store::LoadLeagueTeams();
  EXPECT_EQ(store::Teams(Club(1)).Abbreviation.Str(), "SLN");
}

TEST_F(MakeupSchedulesTest, GamesOfOneDateKeepTheTextsOrder) {
  Name(Club(2), "ABC");
  // The first and third rows share 2 April and must stay in that order, so the sort by date has to
  // be a stable one.
  WriteArchive(
      "20190402,0,Tue,SFN,NL,1,SLN,NL,1,N,,\n"
      "20190401,0,Mon,ABC,NL,1,SLN,NL,1,N,,\n"
      "20190402,0,Tue,ABC,NL,1,SF,NL,1,N,,\n");
  WriteOriginalAndAsPlayedSchedules(LeagueFolder(), talk_);
  EXPECT_EQ(Games("BB2019-ORIGINAL-SCHEDULE.SKD"),
            (std::vector<Seen>{{Club(2), Club(1), 4, 1}, {Club(0), Club(1), 4, 2}, {Club(2), Club(0), 4, 2}}));
}

// In 1914 a Federal League club's games are dropped unless the league is
// the Federal League's own folder.
TEST_F(MakeupSchedulesTest, FederalLeagueGamesOf1914AreDroppedOutsideItsFolder) {
  SetSeason(1914);
  // Only the first row is left, once in each file; the row with league "FL" goes into neither and
  // does not stop the run.
  Write(InputFolder(InputSet::GameLogArchive) / "1914Sked.txt",
        "19140501,0,Fri,SFN,NL,1,SLN,NL,1,D,,\n"
        "19140502,0,Sat,BUF,FL,1,SLN,NL,1,D,,\n");
  const MakeupScheduleCounts counts = WriteOriginalAndAsPlayedSchedules(LeagueFolder(), talk_);
  EXPECT_EQ(counts.Original, 1);
  EXPECT_EQ(counts.AsPlayed, 1);
}

// The Federal League's own season folders are named for it ("BB1914" and
// its folder word): there its clubs' games are kept.
TEST(FederalLeagueFolderTest, OnlyAFolderNamedForTheFederalLeagueKeepsItsGames) {
  struct Case {
    fs::path Folder;
    int Season;
    bool Drops;
  };
  // Appending an empty path adds a trailing separator, and the folder is recognised with or
  // without it. The word must match as a whole, since "FederalLeague-Z" does not count. An
  // ordinary folder drops the games in 1914 but not in 1913.
  const Case cases[] = {
      {SeasonFolder(1914, "FederalLeague") / "", 1914, false},
      {SeasonFolder(1915, "FederalLeague"), 1915, false},
      {fs::path("FederalLeague") / "", 1914, false},
      {SeasonFolder(1914) / "", 1914, true},
      {SeasonFolder(1914, "FederalLeague-Z") / "", 1914, true},
      {SeasonFolder(1913) / "", 1913, false},
  };
  for (const Case& c : cases) EXPECT_EQ(DropsFederalLeagueGames(c.Folder, c.Season), c.Drops) << c.Folder;
}

}  // namespace
}  // namespace zephra::tools::data::test_support
