/*
 * Draws the large and small scoreboards and the home run banner from game counts and setup
 * choices, then reads the captions, colours and visibility back from the screen table.
 * DisplayScoreboard works from the global game state, so a test changes the counts and calls it
 * again to see the next picture. The banner tests draw the board first, start a banner and then
 * call the timer routine by hand, with a stub service recording whether the timer is on. The two
 * text helpers are checked without a fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/scoreboard/home_run_banner.h"
#include "gamescreen/scoreboard/scoreboard_texts.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "gamescreen/drawing_test.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::gamescreen {
namespace {

TEST(ScoreboardTexts, InningColumnsPageByNine) {
  // Pages start at 1, 10, 19 and so on: inning 36 falls on the page 28 to 36. Page 37 to 45 is the
  // last, so inning 50 still gives 37 and not 46.
  const int cases[][2] = {{1, 1}, {9, 1}, {10, 10}, {18, 10}, {19, 19}, {36, 28}, {45, 37}, {50, 37}};
  for (const auto& c : cases) EXPECT_EQ(FirstInningColumn(c[0]), c[1]) << c[0];
}

TEST(ScoreboardTexts, SmallCount) {
  // The arguments are bottom half, inning, outs, balls and strikes. \"Outs\" takes its s from two
  // on, so none reads \"0 Out\". A count that has reached four balls or three strikes is shown as
  // 0-0.
  EXPECT_EQ(SmallCountText(false, 1, 0, 2, 1), "Top 1st\r0 Out\r  2-1");
  EXPECT_EQ(SmallCountText(true, 3, 1, 3, 2), "Bot 3rd\r1 Out\r  3-2");
  EXPECT_EQ(SmallCountText(true, 11, 2, 4, 1), "Bot 11th\r2 Outs\r  0-0") << "after ball four";
  EXPECT_EQ(SmallCountText(false, 2, 2, 1, 3), "Top 2nd\r2 Outs\r  0-0") << "after strike three";
}

class ScoreboardTest : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    Club(3, "Boston", "Hawks", "bos");
    Club(4, "Denver", "Owls", "DEN");
    store::Ballparks().CurrentPark = 5;
    store::Parks(5).ParkName.Set("Mile Field");
    store::SetupRecord& prefs = store::Setup();
    prefs.ScoreboardChoice = 2;
    prefs.ScoreboardTextColor = kWhite;
    prefs.ScoreboardBackColor = kBlack;
    prefs.ScoreboardTeamRecords = 1;
    prefs.ScoreboardLobDisplay = 1;
    // The two name choices differ on purpose: 0 shows the visitors by city (Boston), 1 the home
    // club by nickname (Owls).
    prefs.ScoreBoardNameChoice1 = 0;
    prefs.ScoreBoardNameChoice2 = 1;
    // The board is centred on this picture and the banner takes a quarter of its width, so the
    // tests expect a centre of 7200 and a width of 3600.
    GameScreen().SetRect("ParkImage", {0, 0, 14400, 10800});
  }
  void TearDown() override {
    // The service table is global; a fresh one drops the timer stub so that it does not reach the
    // next test.
    ScreenServiceTable() = ScreenServices{};
    DataTreeTest::TearDown();
  }

  static void Club(int team, const char* city, const char* nickname, const char* abbreviation) {
    store::TeamRecord& club = store::Teams(team);
    club.City.Set(city);
    club.Nickname.Set(nickname);
    club.Abbreviation.Set(abbreviation);
    // Both clubs get the same four colours, each different from the others. An expected colour
    // therefore tells which of the four fields was used, but not which club it came from.
    club.HomeForeColor = 0x0000AA;
    club.HomeBackColor = 0x00BB00;
    club.RoadForeColor = 0xCC0000;
    club.RoadBackColor = 0x0000DD;
  }

  static const ControlEntry& Control(const std::string& name) { return GameScreen().Get(name); }
  // Cells 1 to 9 hold the inning numbers, 10 + column the visitors' runs and 20 + column the home
  // side's. Cell 22 is thus the home side's second column.
  static std::string Cell(int index) { return Control(Item("ScoreboardInningRunsLabel", index)).Caption; }
};

TEST_F(ScoreboardTest, TheLargeBoardShowsTheLineScore) {
  // A reference into the live game state: later changes through c are seen by the next
  // DisplayScoreboard.
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 3;
  c.BattingSide = 1;
  c.InningRuns(1, 1) = 2;
  c.InningRuns(2, 1) = 0;
  c.InningRuns(1, 2) = 0;
  c.InningRuns(2, 2) = 1;
  c.TeamRuns[1] = 2;
  c.TeamRuns[2] = 1;
  c.TeamHits[1] = 5;
  c.TeamErrors[2] = 1;
  game::Game().Step.TeamLeftOnBase[1] = 4;
  // Team 3 has no replay wins or losses and falls back to 90-72. Team 4 has played, so its own 3-1
  // is shown.
  store::Teams(3).RealWins = 90;
  store::Teams(3).RealLosses = 72;
  store::Teams(4).Wins = 3;
  store::Teams(4).Losses = 1;
  DisplayScoreboard();
  EXPECT_TRUE(Control("ScorePicture").Visible);
  EXPECT_FALSE(Control("SmallScorePicture").Visible);
  EXPECT_EQ(Control("ScoreboardTeamLabel(0)").Caption, "Mile Field");
  EXPECT_EQ(Control("ScoreboardTeamLabel(1)").Caption, " Boston  90-72") << "no replay game yet: the real record";
  EXPECT_EQ(Control("ScoreboardTeamLabel(2)").Caption, " Owls  3-1");
  EXPECT_EQ(Control("ScoreboardTeamLabel(3)").Caption, " Top 3rd");
  EXPECT_EQ(Cell(1), "1");
  EXPECT_EQ(Cell(11), "2");
  EXPECT_EQ(Cell(22), "1");
  EXPECT_EQ(Cell(13), "") << "the visitors' half is being played";
  EXPECT_EQ(Cell(23), "");
  EXPECT_EQ(Control("ScoreboardTotalRunsLabel(1)").Caption, "2");
  EXPECT_EQ(Control("ScoreboardTotalHitsLabel(1)").Caption, "5");
  EXPECT_EQ(Control("ScoreboardTotalErrorsLabel(2)").Caption, "1");
  EXPECT_EQ(Control("ScoreboardTotalLOBLabel(1)").Caption, "4");
  EXPECT_TRUE(Control("ScoreboardTotalLOBLabel(0)").Visible);
  EXPECT_EQ(Control("ScoreboardTeamLabel(2)").Fore, 0x0000AA);
  EXPECT_EQ(Control("ScoreboardTeamLabel(1)").Back, 0x0000DD);
  // Centred over the park picture.
  const TwipsRect board = Control("ScorePicture").Rect;
  EXPECT_NEAR(board.Left + board.Width / 2, 7200, 1e-6);

  // Once the home side bats the visitors' cell shows, 0 included; the home
  // cell fills when it scores.
  c.BattingSide = 2;
  DisplayScoreboard();
  EXPECT_EQ(Cell(13), "0");
  EXPECT_EQ(Cell(23), "");
  c.InningRuns(2, 3) = 2;
  DisplayScoreboard();
  EXPECT_EQ(Cell(23), "2");
  EXPECT_EQ(Control("ScoreboardTeamLabel(3)").Caption, " Bottom 3rd");

  // Turning the left-on-base display off hides the heading, label 0, along with the totals.
  // Without records the name keeps its two trailing spaces.
  store::Setup().ScoreboardLobDisplay = 0;
  store::Setup().ScoreboardTeamRecords = 0;
  DisplayScoreboard();
  EXPECT_FALSE(Control("ScoreboardTotalLOBLabel(0)").Visible);
  EXPECT_FALSE(Control("ScoreboardTotalLOBLabel(2)").Visible);
  EXPECT_EQ(Control("ScoreboardTeamLabel(1)").Caption, " Boston  ");
}

TEST_F(ScoreboardTest, ExtraInningsTurnThePage) {
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 10;
  c.BattingSide = 1;
  // The run in the ninth would stand in cell 19 on the first page. On the page 10 to 18 that cell
  // belongs to inning 18 and must be empty.
  c.InningRuns(1, 9) = 1;
  DisplayScoreboard();
  for (int column = 1; column <= 9; ++column) EXPECT_EQ(Cell(column), std::to_string(9 + column));
  EXPECT_EQ(Cell(19), "") << "the 9th inning's runs are off the board";
  EXPECT_EQ(Cell(11), "");
}

TEST_F(ScoreboardTest, CountLights) {
  struct Case {
    int balls, strikes, outs;
    const char* lit;  // lights 1..7: y yellow, r red, . dark
  };
  // Lights 1 to 3 count balls, 4 and 5 strikes, 6 and 7 outs, so 2-1 with one out gives
  // \"yy.y.r.\". Three outs light no more than the two out lights. Ball four or strike three
  // darkens the ball and strike lights but leaves the outs lit.
  const Case cases[] = {
      {0, 0, 0, "......."}, {2, 1, 1, "yy.y.r."}, {3, 2, 3, "yyyyyrr"}, {4, 0, 0, "......."}, {0, 3, 2, ".....rr"},
  };
  game::GameCounts& c = game::Game().Counts;
  for (const Case& k : cases) {
    c.Balls = k.balls;
    c.Strikes = k.strikes;
    c.Outs = k.outs;
    DisplayScoreboard();
    std::string lit;
    for (int i = 1; i <= 7; ++i) {
      const std::int32_t back = Control(Item("ScoreboardLight", i)).Back;
      lit += back == kYellow ? 'y' : back == kRed ? 'r' : '.';
    }
    EXPECT_EQ(lit, k.lit) << k.balls << "-" << k.strikes << " " << k.outs;
  }
}

TEST_F(ScoreboardTest, TheSmallBoardShowsAbbreviationsRunsAndCount) {
  store::Setup().ScoreboardChoice = 1;
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 2;
  c.BattingSide = 2;
  c.Outs = 2;
  // Four balls end the plate appearance, so the count line below reads 0-0. The abbreviation was
  // stored as \"bos\" and is expected in capitals.
  c.Balls = 4;
  c.Strikes = 1;
  c.TeamRuns[1] = 3;
  DisplayScoreboard();
  EXPECT_TRUE(Control("SmallScorePicture").Visible);
  EXPECT_FALSE(Control("ScorePicture").Visible);
  EXPECT_EQ(Control("SmallScoreboarTeamLabel(1)").Caption, "BOS");
  EXPECT_EQ(Control("SmallScoreBoardRunsLabel(1)").Caption, "3");
  EXPECT_EQ(Control("SmallScoreBoardRunsLabel(2)").Caption, "0");
  EXPECT_EQ(Control("SmallScoreboardOutsCountLabel").Caption, "Bot 2nd\r2 Outs\r  0-0");
  EXPECT_EQ(Control("SmallScoreBoardRunsLabel(2)").Back, 0x00BB00);
  // Choice 0 shows neither board, so the small one drawn just before has to be taken down.
  store::Setup().ScoreboardChoice = 0;
  DisplayScoreboard();
  EXPECT_FALSE(Control("SmallScorePicture").Visible);
  EXPECT_FALSE(Control("ScorePicture").Visible);
}

TEST_F(ScoreboardTest, TheCursorsComeBackAsTheyWere) {
  store::Cursor().LoopIndex = 7;
  // LoopIndex must come back as 7. CurrentSide does not return to 3: it ends at 2, the value given
  // to FieldingSide.
  store::Cursor().CurrentSide = 3;
  game::Game().Counts.FieldingSide = 2;
  DisplayScoreboard();
  EXPECT_EQ(store::Cursor().LoopIndex, 7);
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
}

class HomeRunBannerTest : public ScoreboardTest {
 protected:
  void SetUp() override {
    ScoreboardTest::SetUp();
    store::Setup().GameDisplayOptionScoreboardHomeRun = 1;
    // The lambda captures nothing and can reach timerOn because that is static. A static outlives
    // the test, hence the reset on the next line.
    ScreenServiceTable().SetHomeRunTimer = [](bool on) { timerOn = on; };
    timerOn = false;
    DisplayScoreboard();
  }
  static inline bool timerOn = false;
};

TEST_F(HomeRunBannerTest, OnlyTheHomeSidesHomerFlashesAndOnlyOneAtATime) {
  game::GameCounts& c = game::Game().Counts;
  // Side 1 is the visitors: their homer neither shows a banner nor starts the timer. With side 2
  // at bat the first call succeeds, and a second one while it runs is refused and leaves the first
  // text in place.
  c.BattingSide = 1;
  EXPECT_FALSE(StartHomeRunBanner("Gone!"));
  EXPECT_FALSE(timerOn);
  c.BattingSide = 2;
  ASSERT_TRUE(StartHomeRunBanner("Gone!\rTwo runs"));
  EXPECT_TRUE(timerOn);
  EXPECT_TRUE(Control("ScoreboardHomeRunPicture").Visible);
  EXPECT_EQ(Control("ScoreboardHomeRunLabel").Caption, "Gone!\rTwo runs");
  EXPECT_FALSE(StartHomeRunBanner("Again!"));
  EXPECT_EQ(Control("ScoreboardHomeRunLabel").Caption, "Gone!\rTwo runs");
}

TEST_F(HomeRunBannerTest, SixTicksFlipTheColoursAndTheSeventhHidesIt) {
  game::Game().Counts.BattingSide = 2;
  ASSERT_TRUE(StartHomeRunBanner("Gone!"));
  EXPECT_EQ(Control("ScoreboardHomeRunLabel").Fore, 0x0000AA);
  EXPECT_NEAR(Control("ScoreboardHomeRunPicture").Rect.Width, 14400 / 4.0, 1e-6);
  // Odd ticks show the label in 0x00BB00, the club's back colour, and even ticks return it to
  // 0x0000AA. After tick 6 it is back in its starting colour, and tick 7 ends the banner.
  for (int tick = 1; tick <= 6; ++tick) {
    ScoreBoardHomeRunTimer_Timer();
    EXPECT_TRUE(Control("ScoreboardHomeRunPicture").Visible) << tick;
    EXPECT_EQ(Control("ScoreboardHomeRunLabel").Fore, tick % 2 == 1 ? 0x00BB00 : 0x0000AA) << tick;
  }
  ScoreBoardHomeRunTimer_Timer();
  EXPECT_FALSE(Control("ScoreboardHomeRunPicture").Visible);
  EXPECT_FALSE(timerOn);
  // The tick count has to return to zero, since the next banner needs its own six flips.
  EXPECT_EQ(Drawing().HomeRunBannerTicks, 0);
  EXPECT_TRUE(StartHomeRunBanner("Again!")) << "a new banner once the last is gone";
}

TEST_F(HomeRunBannerTest, ATickOfAStoppedTimerHidesTheBanner) {
  // The picture is made visible without StartHomeRunBanner, so no banner is running when the tick
  // comes. A single tick is enough to hide it.
  GameScreen().SetVisible("ScoreboardHomeRunPicture", true);
  ScoreBoardHomeRunTimer_Timer();
  EXPECT_FALSE(Control("ScoreboardHomeRunPicture").Visible);
}

}  // namespace
}  // namespace zephra::gamescreen
