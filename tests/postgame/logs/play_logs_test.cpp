/*
 * Fills the shared game state by hand, writes the inning or at-bat log, and reads the report back
 * from ZVQ.txt as lines for checking. The heading test skips the file and reads the ReportText it
 * passed in. Columns are compared at fixed offsets, so the expected strings define the layout. The
 * log writers also change the game: counts, scoresheet columns, exit notes and the side ahead are
 * checked after the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/inning_log.h"
#include "postgame/logs/log_header.h"
#include "postgame/play_logs.h"
#include "support/fixtures/box_game_test.h"
#include "support/files/raw_file.h"

namespace zephra::postgame {
namespace {

// Splits on newlines and strips a trailing carriage return, so expected strings need no
// line-ending characters. A newline at the very end adds no empty element, which lets back() be
// the last printed line.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

class PlayLogsTest : public test::BoxGameTest {
 protected:
  std::vector<std::string> Report() const { return Lines(test::ReadRaw(folder_ / "ZVQ.txt")); }

  static int CountStarting(const std::vector<std::string>& lines, const std::string& start) {
    int n = 0;
    for (const std::string& line : lines) n += line.starts_with(start) ? 1 : 0;
    return n;
  }
};

TEST_F(PlayLogsTest, TheInningLogListsTheFirstThousandEntriesOnly) {
  game::CurrentPlay& play = game::Game().Play;
  // The count is one more than the thousand entries the log lists. Writing must both stop at entry
  // 1000 and lower the stored count from 1001 to 1000.
  play.PitchLogCount = 1001;
  for (int k = 1; k <= game::kPitchLogCapacity; ++k) {
    play.PitchLog[k].Inning = 0;
    play.PitchLog[k].Description = "entry " + std::to_string(k);
  }
  WriteInningLog();
  const std::vector<std::string> lines = Report();
  int entries = 0;
  for (const std::string& line : lines) entries += line.find("entry ") != std::string::npos ? 1 : 0;
  EXPECT_EQ(entries, 1000);
  EXPECT_EQ(play.PitchLogCount, 1000);
  EXPECT_EQ(lines.back().substr(26, 10), "entry 1000");
}

TEST_F(PlayLogsTest, AnInningLogLinePlacesEachValueInItsColumn) {
  game::CurrentPlay& play = game::Game().Play;
  play.PitchLogCount = 2;
  game::PitchLogEntry& e = play.PitchLog[1];
  e.Inning = 7;
  e.Outs = 2;
  e.Balls = 3;
  e.Strikes = 1;
  e.Bases = "13";
  e.Side1Runs = 4;
  e.Side2Runs = 12;
  e.Description = "Player4 doubles";
  // Inning 99 marks an entry that is expected to print as a rule of 130 dashes instead of values.
  play.PitchLog[2].Inning = 99;
  WriteInningLog();
  const std::vector<std::string> lines = Report();
  std::size_t at = 0;
  while (at < lines.size() && !lines[at].starts_with("Inn Out")) ++at;
  // Stops the test before any indexing. It catches a missing heading, where at equals the line
  // count, as well as a report that ends too soon after it.
  ASSERT_LT(at + 2, lines.size());
  EXPECT_EQ(lines[at].substr(0, 25), "Inn Out B-S  On  RIV-LAK ");
  EXPECT_EQ(lines[at].substr(26, 6), "Result");
  // The description begins at offset 26, the offset of Result in the heading, and its 15
  // characters complete the 41 compared.
  EXPECT_EQ(lines[at + 1].substr(0, 41), " 7   2  3-1   13    4-12  Player4 doubles");
  EXPECT_EQ(lines[at + 2], std::string(130, '-'));
}

TEST_F(PlayLogsTest, TheHeadingShowsTheDateTheLineScoreAndADashForTheUnplayedHalf) {
  game::GameState& g = game::Game();
  g.CurrentMonth = 6;
  g.CurrentDay = 5;
  g.Records.CurrentYear = 2026;
  game::GameCounts& c = g.Counts;
  // The counts are held by reference, so this clears the game's own copy. Innings not set below
  // then read 0 in the expected rows.
  c = game::GameCounts{};
  // With the home side ahead 3-1 in inning 9, its half of the ninth prints as a dash, while the
  // visitors' scoreless ninth prints as 0.
  c.Inning = 9;
  c.InningRuns(1, 2) = 1;
  c.InningRuns(2, 4) = 3;
  c.TeamRuns[1] = 1;
  c.TeamRuns[2] = 3;
  c.TeamHits[2] = 11;
  ReportText out;
  WriteLogHeader(out);
  const std::vector<std::string> lines = Lines(out.Text());
  ASSERT_EQ(lines.size(), 3u);
  // Everything before column 23, padded to it.
  const auto upTo23 = [](const std::string& text) { return text + std::string(22 - text.size(), ' '); };
  // The date has 11 characters, so 11 spaces bring it to 22, and the space that opens the next
  // string is column 23.
  EXPECT_EQ(lines[0], upTo23("Jun 5, 2026") + " 1 2 3   4 5 6   7 8 9      R  H  E");
  EXPECT_EQ(lines[1], upTo23("2019 Rivertown") + " 0 1 0   0 0 0   0 0 0      1   0   0");
  EXPECT_EQ(lines[2], upTo23("2019 Lakeview") + " 0 0 0   3 0 0   0 0 -      3  11   0");
  // Writing the heading also records the side ahead: 3 runs against 1 gives side 2.
  EXPECT_EQ(g.Record.WinningPitcherSide, 2);
}

TEST_F(PlayLogsTest, AClubIsLabelledWithItsSeasonOrTheCenturyOfItsYear) {
  struct Case {
    const char* city;
    int season;
    const char* label;
  };
  // A city without a year gets the whole season in front. A two-digit prefix gets only the century
  // of the season, so 05 with 2005 becomes 2005 and 88 with 1888 becomes 1888. A city that already
  // has four digits is left as it is.
  const Case cases[] = {
      {"Boston", 2026, "2026 Boston"},   {"27 New York", 1927, "1927 New York"},
      {"05 Chicago", 2005, "2005 Chicago"}, {"88 Troy", 1888, "1888 Troy"},
      {"1927 New York", 1927, "1927 New York"},
  };
  for (const Case& c : cases) {
    store::Teams(kVisitors).City = c.city;
    store::Teams(kVisitors).Season = static_cast<std::int16_t>(c.season);
    EXPECT_EQ(ClubLabel(1), c.label) << c.city;
  }
}

TEST_F(PlayLogsTest, TheAtBatLogDropsAnEmptyLastColumnOnceAndPrintsAPitcherOnce) {
  game::GameState& g = game::Game();
  g.GameOver = true;
  g.Sheet.ScoresheetColumn[1] = 7;
  // Slot number and column number are the same here, so columns 1 to 6 hold one result each and
  // column 7 stays empty. The log is expected to lower the column count from 7 to 6.
  for (int column = 1; column <= 6; ++column) g.Sheet.ScoresheetCells(1, column)[column] = "K";
  // Pitcher 1 appears before and after pitcher 13, yet the log must print his row once. As the
  // last pitcher used, his earlier exit note is replaced by End, and pitcher 13, who has no exit
  // note, gets End too.
  g.PitchersUsedCount[1] = 3;
  g.PitchersUsed(1, 1) = 1;
  g.PitchersUsed(1, 2) = 13;
  g.PitchersUsed(1, 3) = 1;
  g.Sheet.PitcherExitNote(1, 1) = "AB3-4";
  g.Sheet.PitcherEntryNote(1, 13) = "AB3-5";
  Player(1, 1).ShortName = "Starter One";
  Player(1, 13).ShortName = "Reliever Thirteen";
  WriteAtBatLog();
  EXPECT_EQ(g.Sheet.ScoresheetColumn[1], 6);
  EXPECT_EQ(g.Sheet.PitcherExitNote(1, 1), "End");
  EXPECT_EQ(g.Sheet.PitcherExitNote(1, 13), "End");
  const std::vector<std::string> lines = Report();
  EXPECT_EQ(CountStarting(lines, "Starter One "), 1);
  // The name is cut to 12 characters, so Reliever Thirteen prints as Reliever Thi followed by a
  // space.
  EXPECT_EQ(CountStarting(lines, "Reliever Thi "), 1);
  int headers = 0;
  for (const std::string& line : lines) headers += line.find("  Ab6") != std::string::npos ? 1 : 0;
  EXPECT_EQ(headers, 1);
  for (const std::string& line : lines) EXPECT_EQ(line.find("  Ab7"), std::string::npos);
  // The column is dropped once: a second log keeps six columns.
  WriteAtBatLog();
  EXPECT_EQ(g.Sheet.ScoresheetColumn[1], 6);
}

// Preparing the log for the box file changes the game as building its text
// does: the empty last column dropped, every pitcher's exit note, the side
// ahead.
TEST_F(PlayLogsTest, PreparingTheAtBatLogChangesWhatBuildingItChanges) {
  game::GameState& g = game::Game();
  // Holds copies of what the log changes, so two separate runs can be compared after the game
  // state has been reset.
  struct Outcome {
    std::array<int, 2> columns;
    std::vector<std::string> exitNotes;
    int winningSide;
  };
  // Puts the game into one fixed state, runs the given build step and captures the result. Both
  // runs must go through it, because the first leaves a dropped column and filled exit notes that
  // would hide a difference in the second.
  const auto play = [&](auto&& build) {
    g.GameOver = true;
    g.Counts.TeamRuns[1] = 2;
    g.Counts.TeamRuns[2] = 5;
    // Cleared so that the 2 checked later can come only from the build step, with runs at 2 to 5.
    g.Record.WinningPitcherSide = 0;
    for (int side = 1; side <= 2; ++side) {
      g.Sheet.ScoresheetColumn[side] = 4;
      for (int column = 1; column <= 4; ++column) {
        for (int slot = 1; slot <= store::kRosterSlots; ++slot) g.Sheet.ScoresheetCells(side, column)[slot] = "";
      }
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) g.Sheet.PitcherExitNote(side, slot) = "";
    }
    // Side 1 has results in three of its four columns and side 2 in all four, which gives the
    // expected column counts 3 and 4.
    for (int column = 1; column <= 3; ++column) g.Sheet.ScoresheetCells(1, column)[2] = "K";
    for (int column = 1; column <= 4; ++column) g.Sheet.ScoresheetCells(2, column)[3] = "1B";
    // Slot 15 is last, so its note AB9-2 must turn into End. Slot 1 left earlier and keeps AB3-4,
    // slot 14 has no note and gets End, and slot 16 never pitched and stays blank.
    g.PitchersUsedCount[1] = 4;
    g.PitchersUsed(1, 1) = 1;
    g.PitchersUsed(1, 2) = 14;
    g.PitchersUsed(1, 3) = 1;
    g.PitchersUsed(1, 4) = 15;
    g.Sheet.PitcherExitNote(1, 1) = "AB3-4";
    g.Sheet.PitcherExitNote(1, 15) = "AB9-2";
    g.Sheet.PitcherExitNote(1, 16) = "";
    g.PitchersUsedCount[2] = 1;
    g.PitchersUsed(2, 1) = 12;
    build();
    Outcome outcome{{g.Sheet.ScoresheetColumn[1], g.Sheet.ScoresheetColumn[2]}, {}, g.Record.WinningPitcherSide};
    for (int side = 1; side <= 2; ++side) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        // The view is copied into a string, so the outcome stays valid when the next run
        // overwrites the notes.
        outcome.exitNotes.emplace_back(g.Sheet.PitcherExitNote(side, slot).View());
      }
    }
    return outcome;
  };
  const Outcome prepared = play([] { PrepareAtBatLog(); });
  const Outcome built = play([] { AtBatLogText(); });
  EXPECT_EQ(prepared.columns, (std::array<int, 2>{3, 4}));
  EXPECT_EQ(prepared.winningSide, 2);
  EXPECT_EQ(prepared.exitNotes[0], "AB3-4");
  EXPECT_EQ(prepared.exitNotes[13], "End");
  EXPECT_EQ(prepared.exitNotes[14], "End");
  EXPECT_EQ(prepared.exitNotes[15], "");
  // Notes are stored side after side from index 0, so side 2, slot 12 sits at kRosterSlots + 11.
  // He is his side's only pitcher and gets End.
  EXPECT_EQ(prepared.exitNotes[store::kRosterSlots + 11], "End");
  EXPECT_EQ(prepared.columns, built.columns);
  EXPECT_EQ(prepared.exitNotes, built.exitNotes);
  EXPECT_EQ(prepared.winningSide, built.winningSide);
}

TEST_F(PlayLogsTest, AnAtBatRowShowsTheSpotTheNameAndEachCellInItsColumn) {
  game::GameState& g = game::Game();
  g.Sheet.ScoresheetColumn[1] = 2;
  g.Sheet.ScoresheetCells(1, 1)[2] = "1B";
  g.Sheet.ScoresheetCells(1, 2)[2] = "F8";
  WriteAtBatLog();
  const std::vector<std::string> lines = Report();
  std::string row;
  for (const std::string& line : lines) {
    // Keeps the first match only, so a later line with the same start cannot replace the batting
    // row.
    if (row.empty() && line.starts_with("2 Player2 SS")) row = line;
  }
  ASSERT_FALSE(row.empty());
  // The first column's cell starts at offset 21 and the second 21 characters further on, at 42.
  EXPECT_EQ(row.substr(21, 2), "1B");
  EXPECT_EQ(row.substr(42, 2), "F8");
}

}  // namespace
}  // namespace zephra::postgame
