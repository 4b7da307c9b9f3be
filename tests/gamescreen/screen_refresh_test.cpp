/*
 * Refreshes the game screen from the game, club, park and setup state and checks the controls, the
 * window caption and the side effects. Most tests set the state, call RefreshGameScreen and read
 * the screen table; the caption is also built directly through GameWindowCaption. Some tests check
 * what a refresh must leave alone: the controls while a gate is closed, the game's sky and the
 * random sequence. Others check what it writes back into the setup, such as the edition whose
 * notice was seen and the chalkboard shape.
 */
#include "gamescreen/drawing/screen_refresh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/state.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_caption.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "platform/dialogs.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/edition.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::gamescreen {
namespace {

// Counts calls to the DescribeLineupChange stub. The gate test uses it to tell how far a refresh
// got before it stopped.
int lineupChangesTold = 0;

class ScreenRefreshTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetScreenState();
    // The setup is global and read from the test's own data tree, so choices written by one test
    // do not carry over into the next.
    store::LoadSetupFile();
    lineupChangesTold = 0;
    ScreenServiceTable().DescribeLineupChange = [] { ++lineupChangesTold; };
    // The stub knows April and answers May for any other month, which is enough for the date set
    // below.
    ScreenServiceTable().MonthName = [](int month) { return month == 4 ? "April" : "May"; };
    // Boston has a record and Denver has none, so the captions show both forms: \"Boston (10-5)\"
    // and plain \"Denver\".
    Club(1, "Boston", 10, 5);
    Club(2, "Denver", 0, 0);
    store::Sides().SideTeam[1] = 1;
    store::Sides().SideTeam[2] = 2;
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.CurrentMonth = 4;
    g.CurrentDay = 5;
    g.Weather.Temperature = 72;
    g.Weather.Precipitation = std::string_view("None");
    store::Ballparks().CurrentPark = 5;
    store::Parks(5).ParkName.Set("Mile Field");
  }
  void TearDown() override {
    ScreenServiceTable() = ScreenServices{};
    DataTreeTest::TearDown();
  }

  static void Club(int team, const char* city, int wins, int losses) {
    store::Teams(team).City.Set(city);
    store::Teams(team).Wins = static_cast<std::int16_t>(wins);
    store::Teams(team).Losses = static_cast<std::int16_t>(losses);
  }

  // Drains the list of changed controls, so that a later ChangedCount covers just what happened
  // since.
  static void Settle() { GameScreen().TakeChanges([](const std::string&, const ControlEntry&) {}); }
};

TEST_F(ScreenRefreshTest, GatesLeaveEveryControlAsItWas) {
  struct Case {
    const char* name;
    const char* zoom;
    bool zoomStopped;
    bool refreshEnabled;
    bool withoutScreen;
    int lineupChangesTold;
  };
  // A closed zoom gate still lets the lineup change be told once, while a disabled refresh or a
  // game without a screen stops before that. Moving the lineup call past the zoom gate would break
  // the first two rows.
  const Case cases[] = {
      {"zoom 301", "301", false, true, false, 1},
      {"zoom stop pending", "N", true, true, false, 1},
      {"refresh disabled", "N", false, false, false, 0},
      {"without screen", "N", false, true, true, 0},
  };
  for (const Case& c : cases) {
    game::GameState& g = game::Game();
    // \"N\" means no zoom. Each round starts with the gates open and draws the screen in full, so
    // that the controls match the state before one gate is closed.
    g.ZoomTarget = std::string_view("N");
    g.Records.ZoomStopped = false;
    Screen().ScreenRefreshEnabled = true;
    g.PlayWithoutScreen = false;
    ArrangeGameScreen();
    RefreshGameScreen();
    Settle();
    lineupChangesTold = 0;

    // Inning, outs and day all differ from what was drawn, so a refresh that slipped through a
    // gate would change captions and be counted.
    g.Counts.Inning = 7;
    g.Counts.Outs = 2;
    g.CurrentDay = 6;
    g.ZoomTarget = std::string_view(c.zoom);
    g.Records.ZoomStopped = c.zoomStopped;
    Screen().ScreenRefreshEnabled = c.refreshEnabled;
    g.PlayWithoutScreen = c.withoutScreen;
    RefreshGameScreen();
    EXPECT_EQ(GameScreen().ChangedCount(), 0) << c.name;
    EXPECT_EQ(lineupChangesTold, c.lineupChangesTold) << c.name;
    // Back to the starting values, so that the next round draws the same first picture.
    g.Counts.Inning = 1;
    g.Counts.Outs = 0;
    g.CurrentDay = 5;
  }
}

TEST_F(ScreenRefreshTest, TheInternetRemoteKeepsEachSidesColoursAsItDrawsThem) {
  auto paint = [](std::int32_t visitorsBack, std::int32_t homeFore) {
    store::Teams(1).HomeForeColor = 0xFFFFFF;
    store::Teams(1).HomeBackColor = visitorsBack;
    store::Teams(2).HomeForeColor = homeFore;
    store::Teams(2).HomeBackColor = 0x208020;
  };
  auto expectKept = [](std::int32_t visitorsBack, std::int32_t homeFore, const char* when) {
    EXPECT_EQ(Screen().GameSideForeColor[1], 0xFFFFFF) << when;
    EXPECT_EQ(Screen().GameSideBackColor[1], visitorsBack) << when;
    EXPECT_EQ(Screen().GameSideForeColor[2], homeFore) << when;
    EXPECT_EQ(Screen().GameSideBackColor[2], 0x208020) << when;
  };
  ArrangeGameScreen();
  paint(0x202080, 0x00FFFF);
  // Being the internet client is what makes the refresh copy the colours into the GameSide fields.
  game::Game().IsInternetClient = true;
  RefreshGameScreen();
  expectKept(0x202080, 0x00FFFF, "remote");
  // Only the remote takes them: another machine's refresh leaves them.
  paint(0x101010, 0x303030);
  game::Game().IsInternetClient = false;
  RefreshGameScreen();
  expectKept(0x202080, 0x00FFFF, "not remote");
}

TEST_F(ScreenRefreshTest, ParkEffectBytesReadAsSignedPercentages) {
  struct Case {
    int factor;
    const char* text;
  };
  // The text is the byte minus 100 with its sign, so 97 gives -3 and 104 gives +4, while 100 gives
  // a bare 0. 255 gives +155, which holds only if the byte is read as unsigned.
  for (const Case c : {Case{100, "0"}, Case{97, "-3"}, Case{104, "+4"}, Case{0, "-100"}, Case{255, "+155"}}) {
    EXPECT_EQ(ParkEffectText(c.factor), c.text) << c.factor;
  }
  store::League().LeagueRules.ParkEffects = 1;
  // The year comes from the home club's season. It picks the row of park factors and stands in the
  // caption before the park's name; the second index is 1 for left-handed and 2 for right-handed
  // batters.
  store::Teams(2).Season = 1990;
  store::ParkRecord& park = store::Parks(5);
  park.HitFactors(1990, 1) = 97;
  park.HomeRunFactors(1990, 1) = 104;
  park.HitFactors(1990, 2) = 100;
  park.HomeRunFactors(1990, 2) = 99;
  EXPECT_NE(GameWindowCaption().find("          1990 Mile Field Effects: LHB Avg -3%  HR +4% , RHB Avg 0%  HR -1% "),
            std::string::npos)
      << GameWindowCaption();
}

TEST_F(ScreenRefreshTest, CaptionNamesClubsDateParkAndWeather) {
  game::Game().Records.DayNight = 'N';
  // \\xB0 is the degree sign as a single byte. A hex escape runs on over any hex digits after it,
  // so the comma is what ends it here.
  EXPECT_EQ(GameWindowCaption(), " Boston (10-5) @  Denver  April 5 - Night     Mile Field   72\xB0, winds calm");
}

TEST_F(ScreenRefreshTest, PlayoffCaptionShowsTheGameAndNoRecords) {
  game::GameState& g = game::Game();
  g.PlayoffGame = true;
  // The series game number appears in the caption, and Boston's 10-5 has to vanish although the
  // club still has it.
  g.PlayoffSeriesGameNumber = 3;
  const std::string caption = GameWindowCaption();
  EXPECT_NE(caption.find("  PLAYOFF - GAME 3  "), std::string::npos) << caption;
  EXPECT_EQ(caption.find("(10-5)"), std::string::npos) << caption;
}

TEST_F(ScreenRefreshTest, DomeAndPrecipitationShapeTheWeather) {
  struct Case {
    game::WindDirection wind;
    int speed;
    const char* precipitation;
    const char* sky;
    const char* tail;
  };
  const Case cases[] = {
      {game::WindDirection::Dome, 0, "Dome", "", "72\xB0"},
      {game::WindDirection::OutToCenter, 12, "None", "", "72\xB0, winds 12 mph Out to CF"},
      {game::WindDirection::OutToCenter, 12, "None", "Clear", "72\xB0, Clear, winds 12 mph Out to CF"},
      {game::WindDirection::None, 0, "None", "Cloudy", "72\xB0, Cloudy, winds calm"},
      {game::WindDirection::OutToCenter, 12, "Light Rain", "Cloudy", "72\xB0, winds 12 mph Out to CF, Light Rain"},
      {game::WindDirection::None, 0, "Threatening", "Cloudy", "72\xB0, winds calm, Threatening"},
      // Only "None" exactly keeps the sky.
      {game::WindDirection::None, 0, "NONE", "Cloudy", "72\xB0, winds calm"},
  };
  // The weather is global and stays from row to row, so each row writes wind, speed, precipitation
  // and sky. Each tail starts at the temperature, so a sky that wrongly slipped in between would
  // make the match fail; the dome row ends there, so nothing may follow it.
  for (const Case& c : cases) {
    game::GameWeather& w = game::Game().Weather;
    w.Wind = c.wind;
    w.WindSpeed = c.speed;
    w.Precipitation = std::string_view(c.precipitation);
    w.Sky = std::string_view(c.sky);
    const std::string caption = GameWindowCaption();
    EXPECT_TRUE(caption.ends_with(c.tail)) << caption;
  }
}

// The sky the game chose goes into its box score whether or not a window
// drew it: a refresh beside rain hides it from the caption and leaves it.
TEST_F(ScreenRefreshTest, RefreshInTheRainLeavesTheGamesSky) {
  game::GameWeather& w = game::Game().Weather;
  w.Precipitation = std::string_view("Rain");
  w.Sky = std::string_view("Cloudy");
  ArrangeGameScreen();
  RefreshGameScreen();
  // The caption is built without the sky, but the stored value has to survive. GameStartSky is not
  // set by this test and still holds the same sky after the refresh.
  EXPECT_EQ(w.Sky, std::string_view("Cloudy"));
  EXPECT_EQ(w.GameStartSky, std::string_view("Cloudy"));
  const std::string caption = GameScreen().Get("BBPLAYGAME").Caption;
  EXPECT_TRUE(caption.ends_with("72\xB0, winds calm, Rain")) << caption;
}

TEST_F(ScreenRefreshTest, RefreshWritesTheWindowCaptionAndInfieldCaptions) {
  store::Setup().DiamondSize = 0;
  ArrangeGameScreen();
  RefreshGameScreen();
  EXPECT_EQ(GameScreen().Get("BBPLAYGAME").Caption, GameWindowCaption());
  // The same label carries the long form beside the three-quarter park and just \"IN\" over the
  // full-screen one. The extra label has its own short form and turns from black to red once the
  // infield leaves its normal depth.
  EXPECT_EQ(GameScreen().Get("InfieldLabel").Caption, "Infield: NORMAL");
  EXPECT_EQ(GameScreen().Get("ExtraInfieldLabel").Fore, kBlack);
  store::Setup().DiamondSize = 1;
  game::Game().Play.Calls.Infield = game::InfieldAlignment::In;
  ArrangeGameScreen();
  RefreshGameScreen();
  EXPECT_EQ(GameScreen().Get("InfieldLabel").Caption, "IN");
  EXPECT_EQ(GameScreen().Get("ExtraInfieldLabel").Caption, "IF: IN");
  EXPECT_EQ(GameScreen().Get("ExtraInfieldLabel").Fore, kRed);
}

TEST_F(ScreenRefreshTest, RefreshAndResizeDrawNothingFromTheGameGenerator) {
  // The first 20 numbers after seed 99 are the yardstick. The same seed is set again, the screen
  // is drawn six times, and the next 20 must be identical: a single draw by the screen code would
  // shift the sequence and change the game's results.
  store::SeedRandom(99);
  std::vector<int> expected;
  for (int i = 0; i < 20; ++i) expected.push_back(store::RandomInt(1000));

  store::SeedRandom(99);
  for (double width : {14400.0, 20520.0, 9000.0}) {
    Screen().WindowWidth = width;
    for (int layout : {0, 1}) {
      store::Setup().DiamondSize = static_cast<std::uint8_t>(layout);
      ArrangeGameScreen();
      RefreshGameScreen();
    }
  }
  std::vector<int> drawn;
  for (int i = 0; i < 20; ++i) drawn.push_back(store::RandomInt(1000));
  EXPECT_EQ(drawn, expected);
}

TEST_F(ScreenRefreshTest, AnalysisToggleNoticeShowsOncePerEdition) {
  // An edition other than EditionYear makes the notice due. The first refresh shows it and stores
  // the current year, so the second finds nothing to show.
  store::Setup().GameScreenEditionSeen = 2020;
  RefreshGameScreen();
  RefreshGameScreen();
  int notices = 0;
  // Filtered by title, so that other messages do not count.
  for (const auto& shown : dialogs_.shown) notices += shown.title == "Outcome Analysis Box Toggle!" ? 1 : 0;
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(store::Setup().GameScreenEditionSeen, store::EditionYear);
}

// A refresh that runs while the notice stands (an internet remote takes its
// next message under the box) shows no second notice over it.
TEST_F(ScreenRefreshTest, AnalysisToggleNoticeShowsOnceWhenARefreshRunsUnderIt) {
  class RefreshingDialogs : public platform::Dialogs {
   public:
    void ShowMessage(std::string_view, std::string_view title) override {
      titles.emplace_back(title);
      // Runs a refresh from inside the open message. The edition must therefore be stored before
      // the message is shown; stored afterwards, the inner refresh would find it still due. The
      // limit of three titles stops the recursion in that case and lets the count fail instead.
      if (titles.size() < 3) RefreshGameScreen();
    }
    bool AskYesNo(std::string_view, std::string_view) override { return false; }
    std::optional<std::string> AskText(std::string_view, std::string_view, std::string_view) override {
      return std::nullopt;
    }
    std::vector<std::string> titles;
  };
  RefreshingDialogs dialogs;
  platform::InstallDialogs(&dialogs);
  store::Setup().GameScreenEditionSeen = 2020;
  RefreshGameScreen();
  // The local dialogs object ends with this test, so the fixture's own has to be installed again
  // before that.
  platform::InstallDialogs(&dialogs_);
  EXPECT_EQ(std::ranges::count(dialogs.titles, std::string("Outcome Analysis Box Toggle!")), 1);
  EXPECT_EQ(store::Setup().GameScreenEditionSeen, store::EditionYear);
}

TEST_F(ScreenRefreshTest, ChalkboardKeepsExactlyOneSmallShape) {
  struct Case {
    int circle, square;
  };
  // Both set, none set and the circle alone each end as the circle alone. The refresh corrects the
  // stored setup and then ticks menu item 6 and clears item 7 to match.
  for (const Case c : {Case{1, 1}, Case{0, 0}, Case{1, 0}}) {
    store::Setup().ChalkBoardIconCircle = static_cast<std::uint8_t>(c.circle);
    store::Setup().ChalkBoardIconSquare = static_cast<std::uint8_t>(c.square);
    RefreshGameScreen();
    EXPECT_EQ(store::Setup().ChalkBoardIconCircle, 1) << c.circle << c.square;
    EXPECT_EQ(store::Setup().ChalkBoardIconSquare, 0) << c.circle << c.square;
    EXPECT_TRUE(GameScreen().Get("DisplayChalkboardLabelsMenu(6)").Checked);
    EXPECT_FALSE(GameScreen().Get("DisplayChalkboardLabelsMenu(7)").Checked);
  }
}

TEST_F(ScreenRefreshTest, ZoomItemsCloseFromTheNinthInning) {
  game::GameCounts& c = game::Game().Counts;
  // The batting order holds a number into the side's players, not a name: spot 4 points to player
  // 7, and the caption combines the two as \"Boston 4 - Ada Ruth\".
  c.BattingOrder(1, 4) = 7;
  store::Sides().SidePlayers(1, 7).FirstName.Set("Ada");
  store::Sides().SidePlayers(1, 7).LastName.Set("Ruth");
  c.Inning = 3;
  RefreshGameScreen();
  // A reference to the live table, so the checks after the second refresh see the new state
  // through it.
  ScreenTable& t = GameScreen();
  EXPECT_EQ(t.Get("QuickZoomInning(17)").Caption, "At Bat: Boston 4 - Ada Ruth");
  EXPECT_EQ(t.Get("QuickZoomInning(18)").Caption, std::string(99, '-'));
  EXPECT_EQ(t.Get("QuickZoomInning(10)").Caption, "Boston Batting");
  EXPECT_EQ(t.Get("QuickZoomInning(13)").Caption, "Denver Runner In Scoring Position");
  // Innings already past are closed and the current one stays open: in the third, item 2 is off
  // and item 3 on.
  EXPECT_FALSE(t.Get("QuickZoomInning(2)").Enabled);
  EXPECT_TRUE(t.Get("QuickZoomInning(3)").Enabled);
  EXPECT_TRUE(t.Get("QuickZoomInning(17)").Enabled);
  c.Inning = 9;
  RefreshGameScreen();
  // From the ninth on the at-bat item closes too, although the batter is still in the order, while
  // the ninth itself can still be chosen.
  EXPECT_FALSE(t.Get("QuickZoomInning(17)").Enabled);
  EXPECT_FALSE(t.Get("QuickZoomInning(8)").Enabled);
  EXPECT_TRUE(t.Get("QuickZoomInning(9)").Enabled);
}

TEST_F(ScreenRefreshTest, SpectatorButtonShowsOnlyForAWatchedComputerGame) {
  game::GameState& g = game::Game();
  struct Case {
    game::ManagerType visitors, home;
    int mode;
    bool shown;
  };
  using game::ManagerType;
  // The mode is 1 in each row, so the managers decide: one human on either side is enough to hide
  // the button. The first row shows it, so the second also proves that a refresh takes it away
  // again.
  const Case cases[] = {
      {ManagerType::Computer, ManagerType::Computer, 1, true},
      {ManagerType::Human, ManagerType::Computer, 1, false},
      {ManagerType::Computer, ManagerType::Human, 1, false},
  };
  for (const Case& c : cases) {
    g.SideManagerType[1] = c.visitors;
    g.SideManagerType[2] = c.home;
    store::Setup().ComputerGameMode = static_cast<std::uint8_t>(c.mode);
    RefreshGameScreen();
    EXPECT_EQ(GameScreen().Get("SpectatorPauseCommand").Visible, c.shown);
  }
}

}  // namespace
}  // namespace zephra::gamescreen
