/*
 * Checks what surrounds the plays on a box score page: the score grid, team records, font size,
 * information text, stepping between games and the choice of tab. Most tests build a small box
 * record or text by hand, call one function and compare its text or numbers, while the scoresheet
 * button test draws a golden page through the fixture's Draw. Several functions read their input
 * from shared records such as store::Setup(), postgame::Box(), game::Game() and store::Teams(), so
 * a test must set those before the call. Some also write back to them, which the tests check as
 * well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/state.h"
#include "reports/box_page/box_frame.h"
#include "reports/box_page/box_page_fixture.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {
namespace {

class BoxFrameTest : public test::BoxPageTest {
 protected:
  // A box of `innings` innings with the runs of each side by inning.
  static postgame::BoxScoreRecord Box(const std::vector<int>& visitors, const std::vector<int>& home) {
    postgame::BoxScoreRecord box;
    // The longer list sets the length of the game, so a case gives both sides the same number of
    // innings, with 0 where a side did not bat.
    box.Game.Inning = static_cast<std::uint8_t>(std::max(visitors.size(), home.size()));
    const std::vector<int>* runs[] = {&visitors, &home};
    // Sides count from 1 and the array from 0, hence side - 1. The total is summed here so that
    // the R column agrees with the innings: ten visitors' innings with three single runs give 3.
    for (int side = 1; side <= 2; ++side) {
      int total = 0;
      for (std::size_t i = 0; i < runs[side - 1]->size(); ++i) {
        box.Header.InningRuns(static_cast<int>(i) + 1, side) = static_cast<std::uint8_t>((*runs[side - 1])[i]);
        total += (*runs[side - 1])[i];
      }
      box.Header.TeamRuns[side] = static_cast<std::uint8_t>(total);
    }
    return box;
  }
  static std::vector<std::string> Row(const ScoreGridModel& grid, int row) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.Columns; ++c) cells.push_back(grid.Cell(row, c));
    return cells;
  }
  const std::vector<std::string> walkOff_ = Golden("walk_off_game.txt");
};

TEST_F(BoxFrameTest, ATenInningGridNumbersItsInningsByTheirLastDigitAndWidensEachGroup) {
  const auto box = Box({0, 0, 1, 0, 0, 0, 0, 1, 0, 1}, {0, 0, 0, 2, 0, 0, 0, 0, 0, 0});
  const ScoreGridModel grid = BuildScoreGrid(box, walkOff_, 26496, 0);
  // One name column, ten innings, R, H and E, and a blank last column make 15.
  ASSERT_EQ(grid.Columns, 15);
  EXPECT_EQ(Row(grid, 0), (std::vector<std::string>{"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "  R",
                                                    " H", " E", ""}));
  // The 500s fall on innings 4, 7 and 10, where a new group of three begins; the other innings
  // keep 350.
  EXPECT_EQ(grid.Widths, (std::vector<int>{3800, 350, 350, 350, 500, 350, 350, 500, 350, 350, 500,
                                           505, 465, 430, 150}));
  // The record 51-40 is read from the walk-off page, since the box built here holds nothing but
  // runs and innings.
  EXPECT_EQ(grid.Cell(1, 0), "2025 Harborview 51-40" + std::string(10, ' '));
  EXPECT_EQ(grid.Cell(1, 11), "3");
  // At half the design width every column is half as wide, rounded.
  EXPECT_EQ(BuildScoreGrid(box, walkOff_, 13248, 2).Widths[12], 233);
  // Column 12 is 465 at full width, so half is 232.5 and becomes 233. With these arguments the R
  // heading has four leading blanks instead of two.
  EXPECT_EQ(BuildScoreGrid(box, walkOff_, 13248, 2).Cell(0, 11), "    R");
}

TEST_F(BoxFrameTest, TheHomeRowOfTheLastInningShowsADashOnlyWhenTheHomeSideDidNotBat) {
  struct Case {
    std::vector<int> visitors, home;
    std::string last;
  };
  // Three innings make column 3 the last one. In the first case the home side leads 2-1 with no
  // run in the third, so it did not bat and gets a dash. In the last it trails 2-0, so it did bat
  // and its 0 must stay a 0.
  const Case cases[] = {
      {{1, 0, 0}, {2, 0, 0}, "-"},  // ahead after the top: no last at-bat
      {{1, 0, 0}, {0, 0, 2}, "2"},  // a walk-off
      {{2, 0, 0}, {0, 0, 0}, "0"},
  };
  for (const Case& c : cases) {
    const ScoreGridModel grid = BuildScoreGrid(Box(c.visitors, c.home), walkOff_, 26496, 0);
    EXPECT_EQ(grid.Cell(2, 3), c.last) << c.last;
  }
}

TEST_F(BoxFrameTest, APlayoffGameNamesItsPlaceInTheSeries) {
  auto box = Box({1}, {0});
  EXPECT_EQ(BuildScoreGrid(box, walkOff_, 26496, 0).Cell(0, 0), "");
  box.PlayoffGame = "Y";
  // The count covers the games before this one, so 2 played makes this Game 3.
  box.PlayoffSeriesGamesPlayed = 2;
  EXPECT_EQ(BuildScoreGrid(box, walkOff_, 26496, 0).Cell(0, 0), "Playoff Game 3");
}

TEST_F(BoxFrameTest, RecordsComeFromTheTextUnlessTheGameIsOnScreen) {
  EXPECT_EQ(TeamRecordText(walkOff_, 1, "Harborview", ""), "51-40");
  EXPECT_EQ(TeamRecordText(walkOff_, 2, "Quarrytown", ""), "47-45");
  // A record passed in as the last argument wins over the text: the page says 47-45, but 48-45 is
  // returned.
  EXPECT_EQ(TeamRecordText(walkOff_, 2, "Quarrytown", "48-45"), "48-45");
  EXPECT_EQ(TeamRecordText(Golden("eleven_inning_game.txt"), 1, "Harborview", ""), "");
}

TEST_F(BoxFrameTest, ARecordIsFoundAfterACityOfAnyLength) {
  struct Case {
    const char* line;
    const char* city;
    const char* record;
  };
  // Cities of ten, two and one letters move the record along the line, so it can't be read from a
  // fixed column. With an empty city the result is empty, although the line holds a record.
  const Case cases[] = {
      {"2025 Harborview 51-40         0 1 0", "Harborview", "51-40"},
      {"2025 LA 51-40                 0 1 0", "LA", "51-40"},
      {"2025 X 101-7                  0 1 0", "X", "101-7"},
      {"2025 Harborview 51-40         0 1 0", "", ""},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines{"", "Jul 19, 2025", c.line};
    EXPECT_EQ(TeamRecordText(lines, 1, c.city, ""), c.record) << c.city;
  }
}

TEST_F(BoxFrameTest, FontSizesFollowTheChoiceAndNeverFallUnderFourPoints) {
  struct Case {
    std::uint8_t choice;
    double width;
    double points;
    std::uint8_t stored;
  };
  const double medium = 0.96 * 14678 / 14678 * 10;
  // Medium comes to 9.6 points at this width, so the three choices give 7.6, 9.6 and 11.6. Choice
  // 3 is out of range: it counts as 0 and is stored back as 0. At width 1000 the small size would
  // be about 0.65 - 2, below zero, so the floor of 4 applies.
  const Case cases[] = {{0, 14678, medium - 2, 0}, {1, 14678, medium, 1}, {2, 14678, medium + 2, 2},
                        {3, 14678, medium - 2, 0}, {0, 1000, 4, 0}};
  for (const Case& c : cases) {
    store::Setup().BoxScoreFont = c.choice;
    EXPECT_DOUBLE_EQ(BoxFontPoints(c.width), c.points) << int(c.choice);
    EXPECT_EQ(store::Setup().BoxScoreFont, c.stored);
  }
}

TEST_F(BoxFrameTest, BoxInformationShowsNotAvailableForWhatWasNeverWritten) {
  struct Case {
    std::uint8_t marker;
    std::string host, edition, shownHost, shownEdition;
  };
  // A marker of 99 is not enough by itself: the second case has it and still shows N/A. Without
  // it, even a good host and edition are not shown.
  const Case cases[] = {
      {99, "Harborview", "Zephra Baseball 2026", "Harborview", "Zephra Baseball 2026"},
      {99, "HB", "Zephra Baseball 1999", "N/A", "N/A"},
      {0, "Harborview", "Zephra Baseball 2026", "N/A", "N/A"},
  };
  for (const Case& c : cases) {
    postgame::BoxScoreText text;
    text.VersionMarker = c.marker;
    text.HostTeamText = c.host;
    text.VersionText = c.edition;
    text.SavedDate = "07/19/2025";
    const std::string shown = BoxInformationText(text);
    EXPECT_EQ(shown, "Game Completed: 07/19/2025  \nGame Host: " + platform::Padded(c.shownHost, 15) +
                         "\nGame Edition: " + platform::Padded(c.shownEdition, 40) + "\n")
        << c.host;
    // The call changes its argument too: what was shown as N/A now reads N/A in the text record.
    EXPECT_EQ(text.HostTeamText.Str(), c.shownHost);
  }
}

TEST_F(BoxFrameTest, PreviousAndNextStepThroughThePlayedGames) {
  struct Case {
    int index, sort;
    bool previous;
    int shown;
    std::string message;
  };
  // Three games, so indexes 0 to 2. Under sort 0 a step to the previous game raises the index (1
  // to 2); under sort 1 it lowers it. An index of -1 means no step was made, and sort 2 gives that
  // without a message.
  const Case cases[] = {
      {2, 0, true, -1, "This is the first game!"},  // newest first: the oldest is last
      {1, 0, true, 2, ""},
      {0, 0, false, -1, "This is the last game!"},
      {1, 0, false, 0, ""},
      {0, 1, true, -1, "This is the first game!"},
      {0, 1, false, 1, ""},
      {2, 1, false, -1, "This is the last game!"},
      {1, 2, true, -1, ""},
  };
  for (const Case& c : cases) {
    const BoxListStep step = StepBoxList(c.index, 3, c.sort, c.previous);
    EXPECT_EQ(step.Index, c.shown) << c.index << c.sort << c.previous;
    EXPECT_EQ(step.Message, c.message) << c.index << c.sort << c.previous;
  }
  EXPECT_STREQ(kBoxListStepTitle, "Invalid Choice!");
}

TEST_F(BoxFrameTest, TheTabAskedForByTheGamesEndIsRememberedOnce) {
  store::SetupRecord& setup = store::Setup();
  // Each call builds on what the one before left in the setup record. With marker 0 the stored 7
  // is ignored, tab 1 opens and the marker becomes 99; from then on the stored tab counts.
  setup.BoxScoreViewMarker = 0;
  setup.BoxScoreView = 7;
  EXPECT_EQ(OpeningBoxTab(), 1);
  EXPECT_EQ(setup.BoxScoreViewMarker, 99);
  setup.BoxScoreView = 3;
  EXPECT_EQ(OpeningBoxTab(), 3);
  postgame::Box().BoxViewKind = 8;
  EXPECT_EQ(OpeningBoxTab(), 3);  // a box not opened at a game's end
  postgame::Box().GameDoneViewFlag = true;
  EXPECT_EQ(OpeningBoxTab(), 8);
  EXPECT_EQ(setup.BoxScoreView, 8);
  postgame::Box().GameDoneViewFlag = false;
  // With the flag down, view kind 5 is ignored and the 8 stored by the call before is used.
  postgame::Box().BoxViewKind = 5;
  EXPECT_EQ(OpeningBoxTab(), 8);
}

TEST_F(BoxFrameTest, TheTabRowNamesEachSidesScoresheet) {
  const auto captions = BoxButtonCaptions(3, 44);
  EXPECT_EQ(captions[1], "Complete");
  EXPECT_EQ(captions[5], "Scoresheet-HBV");
  EXPECT_EQ(captions[6], "Scoresheet-QRY");
  EXPECT_EQ(captions[9], "Film");
  EXPECT_EQ(BoxDateCaption(7, 19), "July 19");
  EXPECT_EQ(RunsHeaderBlanks(2000, 1000), 2);
  EXPECT_EQ(RunsHeaderBlanks(1000, 1000), 0);
}

// Each scoresheet button draws its own side, even when both teams share an
// abbreviation.
TEST_F(BoxFrameTest, EachScoresheetButtonDrawsItsOwnSide) {
  store::Teams(44).Abbreviation = "HBV";
  EXPECT_EQ(BoxButtonCaptions(3, 44)[5], BoxButtonCaptions(3, 44)[6]);
  for (int tab : {5, 6}) {
    Draw(walkOff_, tab);
    // Tabs 5 and 6 map to sides 1 and 2. The captions are equal here, so the side has to come from
    // the tab number.
    EXPECT_EQ(page_.CurrentSide, tab - 4);
  }
}

TEST_F(BoxFrameTest, TheRecordUnderATeamFollowsTheGameOnScreenAndOnTheRemoteCountsThisGame) {
  store::Teams(3).Wins = 40;
  store::Teams(3).Losses = 30;
  store::Teams(44).Wins = 20;
  store::Teams(44).Losses = 50;
  game::GameState& g = game::Game();
  // Side 1 wins and side 2 loses, so counting this game turns 40-30 into 41-30 and 20-50 into
  // 20-51.
  g.Record.WinningPitcherSide = 1;
  g.Record.LosingPitcherSide = 2;
  struct Case {
    bool remote;
    bool inProgress;
    bool gameWindowShown;
    const char* visitors;  // empty: the text box's record stands
    const char* home;
  };
  // Off the remote, a record is given just when a game is in progress and its window is shown. On
  // the remote there is a record in each case, and this game is added when the window is not
  // shown.
  const Case cases[] = {
      {false, false, false, "", ""},         {false, true, false, "", ""},
      {false, false, true, "", ""},          {false, true, true, "40-30", "20-50"},
      {true, false, false, "41-30", "20-51"}, {true, true, false, "41-30", "20-51"},
      {true, false, true, "40-30", "20-50"},  {true, true, true, "40-30", "20-50"},
  };
  for (const Case& c : cases) {
    g.IsInternetClient = c.remote;
    g.GameInProgress = c.inProgress;
    EXPECT_EQ(LiveTeamRecord(1, 3, c.gameWindowShown), c.visitors) << c.remote << c.inProgress << c.gameWindowShown;
    EXPECT_EQ(LiveTeamRecord(2, 44, c.gameWindowShown), c.home) << c.remote << c.inProgress << c.gameWindowShown;
  }
  // The game state is shared, so the changes made here are put back.
  g.IsInternetClient = false;
  g.GameInProgress = false;
  g.Record = {};
}

}  // namespace
}  // namespace zephra::reports
