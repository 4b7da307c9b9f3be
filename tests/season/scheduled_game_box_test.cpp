/*
 * Plays one demo game and checks the report file that WriteScheduledGameBox leaves for it, then
 * checks how ReportFileLines cuts a long report. The expected report is put together from the box
 * score held in memory and the logs kept from the played game, so both must still be there when
 * the file is compared.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "postgame/box_file/box_score_state.h"
#include "postgame/state.h"
#include "season/autoplay_state.h"
#include "season/played_game_box.h"
#include "season/played_game_fixture.h"
#include "store/cursors.h"
#include "store/file_names.h"
#include "store/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/sides.h"
#include "support/data_tree_test.h"

namespace zephra::season {
namespace {

// The file is read in binary, so getline removes only the line feed and the carriage return has to
// be taken off here. Blank lines stay, because the gaps between the sections are part of the
// check.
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
  // Playing the game fills the logs that the tests compare with. A fatal failure here keeps the
  // test body from running with game number 0.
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
    // The flag and the current team start at values that differ from the expected ones, so the
    // checks at the end show that the call itself set them.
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
    // Without these minimum sizes an empty box or log would match an empty report and prove
    // nothing.
    ASSERT_GT(expected.size(), 10u);
    const PlayedGameLogs& logs = PlayedLogs();
    ASSERT_FALSE(logs.GameTextLines.empty());
    ASSERT_FALSE(logs.GameTextLines2.empty());
    for (const auto* log : {&logs.GameTextLines, &logs.GameTextLines2}) {
      // The score sheet setting governs the first log and the play-by-play setting the second; a
      // log that is switched off leaves out its three empty lines too.
      if ((log == &logs.GameTextLines ? c.scoreSheet : c.playByPlay) == 0) continue;
      expected.insert(expected.end(), 3, "");
      expected.insert(expected.end(), log->begin(), log->end());
    }
    // Equality over all four passes also means that each call starts the report afresh instead of
    // appending to the last one.
    EXPECT_EQ(ReadReport(), expected) << label;

    EXPECT_FALSE(RunState().AutoPlayTimerOn);
    const store::ScheduleRecord& entry = store::League().Schedule[game_];
    EXPECT_EQ(store::Sides().SideTeam[1], entry.VisitorTeam);
    EXPECT_EQ(store::Sides().SideTeam[2], entry.HomeTeam);
    EXPECT_EQ(store::Cursor().CurrentTeam, entry.HomeTeam) << label;
  }
}

// The inning log keeps its first lines up to the limit, never a wrapped tail.
TEST_F(ScheduledGameBoxTest, LogLinesStopAtTheLimit) {
  std::string text;
  // Even lines end in CR LF and odd ones in LF alone, so both endings must be stripped to give the
  // same plain text.
  for (int n = 1; n <= 700; ++n) text += "line " + std::to_string(n) + (n % 2 == 0 ? "\r\n" : "\n");
  text += "last without an end";
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  const std::vector<std::string> kept = ReportFileLines(kInningLogLineLimit);
  ASSERT_EQ(kept.size(), kInningLogLineLimit);
  EXPECT_EQ(kept.front(), "line 1");
  EXPECT_EQ(kept[1], "line 2");
  EXPECT_EQ(kept.back(), "line 500");
  const std::vector<std::string> all = ReportFileLines(SIZE_MAX);
  // 700 ended lines and the unended one make 701, so a missing final line end loses nothing.
  ASSERT_EQ(all.size(), 701u);
  EXPECT_EQ(all.back(), "last without an end");
}

}  // namespace
}  // namespace zephra::season
