#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "postgame/box_file/box_file_io.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/archive/played_game_box.h"
#include "season/played_game_fixture.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "store/league/teams/league_teams.h"
#include "reports/state.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::season {
namespace {

std::vector<std::string> ReadReport() {
  std::ifstream in(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class ScheduledGameBoxTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    game_ = test::PlayFirstDemoGame(drive_);
    ASSERT_NE(game_, 0);
  }
  int game_ = 0;
};

// The box's own lines come first, each without its trailing blanks; the
// score sheet and the play-by-play follow after three empty lines each, as
// the setup asks; the teams stay loaded with the home team current.
TEST_F(ScheduledGameBoxTest, ReportHoldsTheBoxThenTheLogsTheSetupAsksFor) {
  struct Case {
    int scoreSheet;
    int playByPlay;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}, Case{1, 1}}) {
    store::Setup().BoxIncludeScoreSheet = static_cast<std::uint8_t>(c.scoreSheet);
    store::Setup().BoxIncludePlayByPlay = static_cast<std::uint8_t>(c.playByPlay);
    RunState().AutoPlayTimerOn = true;
    store::Cursor().CurrentTeam = 0;
    WriteScheduledGameBox(game_);
    const std::string label = std::to_string(c.scoreSheet) + std::to_string(c.playByPlay);

    const postgame::BoxScoreState& box = postgame::Box();
    ASSERT_EQ(box.CurrentBoxScore.Complete, 1);
    std::vector<std::string> expected;
    for (int n = 1; n <= box.CurrentBoxScoreText.LineCount; ++n) {
      expected.emplace_back(platform::RightTrimmedText(box.CurrentBoxScoreText.Lines[n].Raw()));
    }
    ASSERT_GT(expected.size(), 10u);
    const PlayedGameLogs& logs = PlayedLogs();
    ASSERT_FALSE(logs.GameTextLines.empty());
    ASSERT_FALSE(logs.GameTextLines2.empty());
    for (const auto* log : {&logs.GameTextLines, &logs.GameTextLines2}) {
      if ((log == &logs.GameTextLines ? c.scoreSheet : c.playByPlay) == 0) continue;
      expected.insert(expected.end(), 3, "");
      expected.insert(expected.end(), log->begin(), log->end());
    }
    EXPECT_EQ(ReadReport(), expected) << label;

    EXPECT_FALSE(RunState().AutoPlayTimerOn);
    const store::ScheduleRecord& entry = store::League().Schedule[game_];
    EXPECT_EQ(store::Sides().SideTeam[1], entry.VisitorTeam);
    EXPECT_EQ(store::Sides().SideTeam[2], entry.HomeTeam);
    EXPECT_EQ(store::Cursor().CurrentTeam, entry.HomeTeam) << label;
  }
}

// Played game n's box is "BOX" and the number, whatever its record says.
TEST(PlayedGameBoxName, IsBoxAndTheNumber) {
  EXPECT_EQ(PlayedGameBoxName(57), "BOX57");
  EXPECT_EQ(PlayedGameBoxName(1), "BOX1");
  EXPECT_EQ(PlayedGameBoxName(2430), "BOX2430");
}

// A box without its complete text: the lists that ask for the short text
// show its stored lines right-trimmed, the others an empty report.
TEST_F(ScheduledGameBoxTest, ShortTextOnlyWhereTheListAsksForIt) {
  const store::ScheduleRecord& entry = store::League().Schedule[game_];
  OpenPlayedGameBox(entry.BoxFile.Str(), 2004);
  postgame::BoxScoreState& box = postgame::Box();
  box.CurrentBoxScore.Complete = 0;
  box.CurrentBoxScore.Header.LineCount = 2;
  box.CurrentBoxScore.Lines[1] = "Short one   ";
  box.CurrentBoxScore.Lines[2] = "  two";
  box.CurrentBoxScore.Lines[3] = "never shown";
  postgame::WriteBoxFile(store::Folders().LeagueFolder / "BOX900.BOX", box);
  struct Case {
    bool shortTextFirst;
    std::vector<std::string> report;
  };
  for (const Case& c : {Case{true, {"Short one", "  two"}}, Case{false, {}}}) {
    OpenPlayedGameBox("BOX900", 2004, {.ShortTextFirst = c.shortTextFirst});
    EXPECT_EQ(ReadReport(), c.report) << c.shortTextFirst;
    EXPECT_EQ(reports::Report().ReportKind, "DATA");
  }
}

// A box that is not there shows nothing of the box read before it.
TEST_F(ScheduledGameBoxTest, MissingBoxLeavesNoEarlierBox) {
  const store::ScheduleRecord& entry = store::League().Schedule[game_];
  OpenPlayedGameBox(entry.BoxFile.Str(), 2004);
  ASSERT_NE(postgame::Box().CurrentBoxScore.Header.SideTeam[1], 0);
  OpenPlayedGameBox("BOX901", 2004);
  const postgame::BoxScoreRecord& record = postgame::Box().CurrentBoxScore;
  EXPECT_EQ(record.Header.SideTeam[1], 0);
  EXPECT_EQ(record.Header.SideTeam[2], 0);
  EXPECT_EQ(record.Game.PlayerNumbers[1], 0);
  EXPECT_TRUE(ReadReport().empty());
}

// What each list gets back: the box is written before the list's last
// settings run; `CurrentTeam` kept, or the list's own team back in side 1
// with its player slot.
TEST_F(ScheduledGameBoxTest, ListsGetTheirTeamBack) {
  const store::ScheduleRecord& entry = store::League().Schedule[game_];
  int own = 0;
  for (int team = 1; team <= 80 && own == 0; ++team) {
    if (team != entry.VisitorTeam && team != entry.HomeTeam && store::Teams(team).InLeague == 1) own = team;
  }
  ASSERT_NE(own, 0);
  struct Case {
    bool keep;
    bool reload;
    int team;  // CurrentTeam after
    int side1;
  };
  const int visitors = entry.VisitorTeam;
  const int home = entry.HomeTeam;
  for (const Case& c : {Case{false, false, home, visitors}, Case{true, false, own, visitors},
                        Case{true, true, own, own}}) {
    store::Cursor().CurrentTeam = own;
    store::Cursor().CurrentSide = 1;
    store::Cursor().PlayerSlot = 7;
    std::size_t linesBefore = 0;
    OpenPlayedGameBox(entry.BoxFile.Str(), 2004,
                      {.KeepCurrentTeam = c.keep, .ReloadOwnTeam = c.reload, .BeforeReport = [&] {
                         linesBefore = ReadReport().size();
                         EXPECT_EQ(store::Sides().SideTeam[2], home);
                       }});
    const std::string label = std::to_string(c.keep) + std::to_string(c.reload);
    EXPECT_GT(linesBefore, 10u) << label;
    EXPECT_EQ(store::Cursor().CurrentTeam, c.team) << label;
    EXPECT_EQ(store::Sides().SideTeam[1], c.side1) << label;
    EXPECT_EQ(store::Sides().SidePlayers(1, 1).Team % 100, c.side1 % 100) << label;
    if (c.reload) {
      EXPECT_EQ(store::Cursor().PlayerSlot, 7) << label;
    }
  }
}

// A log is read back whole, however long, each line without its line end.
TEST_F(ScheduledGameBoxTest, LogLinesAreKeptWhole) {
  std::string text;
  for (int n = 1; n <= 700; ++n) text += "line " + std::to_string(n) + (n % 2 == 0 ? "\r\n" : "\n");
  text += "last without an end";
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  const std::vector<std::string> all = ReportFileLines();
  ASSERT_EQ(all.size(), 701u);
  EXPECT_EQ(all.front(), "line 1");
  EXPECT_EQ(all[1], "line 2");
  EXPECT_EQ(all[499], "line 500");
  EXPECT_EQ(all[500], "line 501");
  EXPECT_EQ(all.back(), "last without an end");
}

}  // namespace
}  // namespace zephra::season
