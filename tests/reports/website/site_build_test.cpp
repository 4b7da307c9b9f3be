#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/text_helpers.h"
#include "reports/report_file_text.h"
#include "reports/website/box_pages.h"
#include "reports/website/site_build.h"
#include "reports/website/site_page.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

namespace fs = std::filesystem;

class SiteBuildTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    narration::LoadNameTables();
    store::Folders().LeagueFolder = folder_.Path();
  }

  static void Team(int t, const char* city, const char* manager) {
    store::TeamRecord& r = store::Teams(t);
    r.InLeague = 1;
    r.City.Set(city);
    r.ManagerName.Set(manager);
  }

  // A played game of "BBSCORES" in memory, its box-score base name `box`.
  static void Played(const std::string& box) {
    store::LeagueTables& league = store::League();
    store::GameScoreRecord& score = league.GameScores.emplace_back();
    ++league.GameScoreCount;
    score.Game.VisitorTeam = 1;
    score.Game.HomeTeam = 2;
    score.Game.BoxFile.Set(box);
    score.Game.Title.Set("Game " + std::to_string(league.GameScoreCount));
    store::SetStatus(score.Game, 'P');
  }

  static std::vector<std::string> PageLines(const std::string& name) {
    std::vector<std::string> lines;
    store::AppendTextFileLines(WebsiteFolder() / name, lines);
    return lines;
  }
  static std::vector<std::string> Foot() {
    return {"</PRE>", "</FONT>", "<HR>", "<ADDRESS>", kNoticeLine, "</ADDRESS>", "</BODY>", "</htmL>"};
  }

  test::RecordingDialogs dialogs_;
};

// Nothing chosen: the index holds the standings, an empty line, an empty
// link row, a rule and the foot, and no other page is written.
TEST_F(SiteBuildTest, NothingChosenWritesTheIndexAlone) {
  ASSERT_TRUE(BuildWebsite(WebsiteChoices{}, [](int, int) {}));
  const std::string title = store::AddressBooks().LeagueTitle;
  ASSERT_FALSE(title.empty());
  std::vector<std::string> expected{"<htmL>", "<HEAD>", "<TITLE>    " + title + "</TITLE>", "</HEAD>", "<HR>", "<FONT  COLOR=BLUE>",
                                    "<body bgcolor=ANTIQUEWHITE>", "<H1>" + title + "</H1>", "</FONT>", "<HR>",
                                    "<FONT  FACE=COURIER NEW>", "<BODY>", "<PRE>", "<BASEFONT FACE=COURIER NEW>",
                                    "", "", "<HR>"};
  for (const std::string& line : Foot()) expected.push_back(line);
  EXPECT_EQ(PageLines("index.htm"), expected);
  std::vector<std::string> files;
  for (const auto& entry : fs::directory_iterator(WebsiteFolder())) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"index.htm"});
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Website finished!\r\n\r\n" + (WebsiteFolder() / "index.htm").string());
  EXPECT_EQ(dialogs_.shown[0].title, "Website finished!");
}

// "Last 20" over 25 played games whose newest three have no box score: the
// walk takes the 20 newest, writes 17 pages, and links exactly those.
TEST_F(SiteBuildTest, RecentGamesLinkOnlyThePagesWritten) {
  Team(1, "Elmwood", "Al Ames");
  Team(2, "Fairport", "Bo Bell");
  for (int n = 1; n <= 25; ++n) Played(n <= 22 ? "BOX" + std::to_string(n) : "GAME" + std::to_string(n));
  WebsiteChoices choices;
  choices.GameList = 2;
  ASSERT_TRUE(BuildWebsite(choices, [](int, int) {}));
  int pages = 0;
  for (const auto& entry : fs::directory_iterator(WebsiteFolder())) pages += entry.path().filename().string().starts_with("box");
  EXPECT_EQ(pages, 17);
  const std::vector<std::string> index = PageLines("index.htm");
  int links = 0;
  for (std::size_t i = 0; i + 1 < index.size(); ++i) {
    if (index[i] != "<A HREF=") continue;
    ++links;
    const std::string target = index[i + 1].substr(0, index[i + 1].find('>'));
    EXPECT_TRUE(fs::exists(WebsiteFolder() / target)) << target;
  }
  EXPECT_EQ(links, 17);
  EXPECT_NE(std::find(index.begin(), index.end(), "<A HREF="), index.end());
  EXPECT_NE(std::find(index.begin(), index.end(), "box22.htm>Game 22</A>"), index.end());
  EXPECT_NE(std::find(index.begin(), index.end(), "Game 25"), index.end());
  // A box that cannot be read says so instead of showing another game's.
  const std::vector<std::string> box = PageLines("box22.htm");
  EXPECT_EQ(box[2], "<H1>Elmwood 0 Fairport 0</H1>");
  EXPECT_NE(std::find(box.begin(), box.end(), "The box score BOX22 could not be read."), box.end());
}

// Five teams make a grid of three rows, the third empty, closed by "</A>";
// of 45 unplayed games the first 30 are listed. Names are escaped after
// the link text is cut to 30 characters.
TEST_F(SiteBuildTest, TeamGridAndUpcomingGames) {
  const char* cities[] = {"Elmwood", "Fairport", "A&B <b>", "Glenview", "Harbor"};
  for (int t = 1; t <= 5; ++t) Team(t, cities[t - 1], t == 3 ? "<script>" : "Manager");
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= 45; ++n) {
    store::ScheduleRecord& g = league.Schedule[++league.ScheduleCount];
    g.VisitorTeam = static_cast<std::uint8_t>(n % 5 + 1);
    g.HomeTeam = static_cast<std::uint8_t>((n + 1) % 5 + 1);
    g.Month = 5;
    g.Day = static_cast<std::uint8_t>(n % 28 + 1);
    store::SetStatus(g, 'U');
  }
  const std::vector<std::string> lines = IndexPageLines(WebsiteChoices{.TeamPages = true, .UpcomingGames = true}, {}, {});
  // After the head, the standings' empty line and the two link rows.
  const auto grid = std::find(lines.begin() + 14, lines.end(), "<HR>") + 2;
  const std::string link3 = "teampage3.htm>" + Html(platform::Padded("A&B <b>  <script>", 30)) + "</A>       ";
  const std::vector<std::string> expectedGrid{
      "<A HREF=", link3 + "<A HREF=", "teampage1.htm>" + platform::Padded("Elmwood  Manager", 30) + "</A>       <A HREF=",
      "teampage2.htm>" + platform::Padded("Fairport  Manager", 30) + "</A>       ",
      "<A HREF=", "teampage4.htm>" + platform::Padded("Glenview  Manager", 30) + "</A>       <A HREF=",
      "teampage5.htm>" + platform::Padded("Harbor  Manager", 30) + "</A>       </A>"};
  EXPECT_EQ(std::vector<std::string>(grid, grid + 7), expectedGrid);
  EXPECT_EQ(*(grid - 1), "");
  EXPECT_EQ(link3.find("<b>"), std::string::npos);
  const auto upcoming = std::find(lines.begin(), lines.end(), "<H1>Upcoming Games</H1>");
  ASSERT_NE(upcoming, lines.end());
  const auto rule = std::find(upcoming, lines.end(), "<HR>");
  EXPECT_EQ(rule - upcoming - 2, 30);
  EXPECT_EQ(*(upcoming + 2), "May  2 Fairport @ A&amp;B &lt;b&gt;");
}

// The grid sorts the league's own teams: a club outside the league, though
// it has a city, does not reorder two league teams of one city.
TEST_F(SiteBuildTest, TeamGridSortsOnlyTheLeaguesTeams) {
  Team(1, "Bay City", "Ann");
  Team(2, "Bay City", "Bo");
  Team(201, "Albany", "Cy");
  store::Teams(201).InLeague = 0;
  const std::vector<std::string> lines = IndexPageLines(WebsiteChoices{.TeamPages = true}, {}, {});
  const auto grid = std::find(lines.begin() + 14, lines.end(), "<HR>") + 2;
  const std::vector<std::string> expected{
      "<A HREF=", "teampage1.htm>" + platform::Padded("Bay City  Ann", 30) + "</A>       <A HREF=",
      "teampage2.htm>" + platform::Padded("Bay City  Bo", 30) + "</A>       </A>"};
  EXPECT_EQ(std::vector<std::string>(grid, lines.end() - static_cast<long>(Foot().size())), expected);
}

// Every chosen link, in its row; the record book's target on the next line.
TEST_F(SiteBuildTest, LinkRowsFollowTheChoices) {
  const struct {
    WebsiteChoices choices;
    std::vector<std::string> rows;
  } cases[] = {
      {{.Records = true}, {"<HR>", "<A HREF=", "Records.htm>League Record Book</A>  ", "<HR>"}},
      {{.BattingLeaders = true, .TeamCharts = true, .AllStarVoting = true},
       {"<A HREF=BattingLeaders.htm>Batting Leaders</A>  <A HREF=TeamCharts.htm>Team Charts</A>  ",
        "<A HREF=allstar.htm>All-Star Voting</A>  <HR>"}},
      {{.PitchingLeaders = true, .InjuryReport = true},
       {"<A HREF=PitchingLeaders.htm>Pitching Leaders</A>  ", "<A HREF=injuryreport.htm>Injury Report</A>  <HR>"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = IndexPageLines(c.choices, {"standings"}, {});
    const auto start = std::find(lines.begin(), lines.end(), "standings") + 2;
    EXPECT_EQ(std::vector<std::string>(start, start + static_cast<long>(c.rows.size())), c.rows);
  }
}

}  // namespace
}  // namespace zephra::reports
