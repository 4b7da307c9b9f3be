/*
 * Checks what a play puts on the screen: banner texts, marker codes, count lights, scrolling
 * play-by-play rows, narration, pauses and the shake of a fight. The tests write into the shared
 * game state, setup record and display state, call the narration code, then read its result, the
 * changed state or a recorder view. A recorder is handed to nothing, so constructing it is what
 * makes it receive the calls. Timed parts are judged by the seconds asked of the default waiter.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_display/play_display.h"
#include "narration/play_display/fight_shake.h"
#include "narration/play_display/play_effects.h"
#include "store/basics/random.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/recording/play_view_recorder.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

class PlayDisplayTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // Display state and the waiter's total are shared by all tests here, so rows or seconds of an
    // earlier test could leak into the next without this reset.
    PlayDisplay() = {};
    platform::DefaultWaiter().SecondsAsked = 0;
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.Counts.BattingSide = 2;
    g.Counts.FieldingSide = 1;
    g.Counts.CurrentBatter = 4;
    // Each slot is the position plus 20, so the two cannot be confused in a result: position 4 is
    // played by slot 24.
    for (int position = 1; position <= 9; ++position) g.Counts.Fielders(1, position) = 20 + position;
    store::PlayerRecord& batter = store::Sides().SidePlayers(2, 4);
    batter.FirstName.Set("Babe");
    batter.LastName.Set("Ruth");
    // The banner adds the two home run counts: 20 + 9 gives the #29 expected below.
    batter.Batting(2, 1).HR = 20;
    batter.Batting(2, 2).HR = 9;
  }

  test::PlayViewRecorder view_;
};

TEST_F(PlayDisplayTest, HomeRunBannerNamesTheKindOfHomeRun) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  struct Case {
    game::GameKind kind;
    int inning;
    game::BaseState bases;
    int visitors;
    int home;
    const char* banner;
  };
  // The scores already include the home run. In the 9th, 6 to 3 with the bases loaded means that
  // the home team had 2 and trailed, so the walk-off text wins over the grand slam; 3 to 3 only
  // ties, so the numbered text stays. An exhibition game shows no number.
  for (const Case& k : {
           Case{game::GameKind::League, 3, game::BaseState::First, 0, 2, "HOME RUN #29\rBABE RUTH"},
           Case{game::GameKind::Exhibition, 3, game::BaseState::Empty, 0, 1, "HOME RUN\rBABE RUTH"},
           Case{game::GameKind::League, 5, game::BaseState::Loaded, 0, 4, "GRAND SLAM\rBABE RUTH"},
           // The home team's grand slam that takes the lead in the 9th.
           Case{game::GameKind::League, 9, game::BaseState::Loaded, 3, 6, "WALK OFF HR\rBABE RUTH"},
           Case{game::GameKind::League, 9, game::BaseState::Empty, 3, 3, "HOME RUN #29\rBABE RUTH"},
       }) {
    g.GameType = k.kind;
    c.Inning = k.inning;
    c.BaseSituation = k.bases;
    c.TeamRuns[1] = k.visitors;
    c.TeamRuns[2] = k.home;
    EXPECT_EQ(HomeRunBannerText(), k.banner) << k.banner;
  }
}

// A grade holds both verdict and position: a negative sign marks a poor play, 100 on top marks the
// best kind, and the rest is the position. So -4 is position 4, slot 24, and 105 is position 5,
// slot 25.
TEST_F(PlayDisplayTest, LastGradedLineGradesItsFielder) {
  game::GameState& g = game::Game();
  g.Play.PlayLineCount = 4;
  g.Play.Cues.PlayFieldingGrade[1] = 6;   // a great play at short
  g.Play.Cues.PlayFieldingGrade[3] = -4;  // then a poor one at second
  const GradedFielder graded = FindGradedFielder();
  EXPECT_EQ(graded.Grade, -4);
  EXPECT_EQ(graded.Position, 4);
  EXPECT_EQ(graded.Slot, 24);
  EXPECT_STREQ(FieldingBannerText(graded.Grade), " Poor Play ");
  EXPECT_STREQ(FieldingBannerText(106), " WEB GEM! ");
  EXPECT_STREQ(FieldingBannerText(6), " Great Play! ");

  g.Play.Cues.PlayFieldingGrade[4] = 105;
  EXPECT_EQ(FindGradedFielder().Slot, 25);
  g.Manual.ManualEntryOn = true;
  EXPECT_EQ(FindGradedFielder().Slot, 0);
}

TEST_F(PlayDisplayTest, MarkersStartTheAnimationOnTheHitLine) {
  game::GameState& g = game::Game();
  auto& codes = g.Play.Cues.PlayMarkerCode;
  g.Play.PlayLineCount = 6;
  g.Play.Result = game::ResultCode::GroundBall;
  g.Play.BallInPlayLine = 3;
  codes[1] = 2;
  codes[2] = 101;
  codes[4] = 93;
  codes[5] = 103;
  codes[6] = 101;
  RewriteMarkers();
  EXPECT_EQ(codes[1], 0);
  EXPECT_EQ(codes[3], 2);
  EXPECT_EQ(codes[2], 199);  // below the line coded 93
  EXPECT_EQ(codes[5], 103);  // above it
  EXPECT_EQ(codes[6], 101);

  // A walk keeps its codes; so does a play with no line hit.
  codes = {};
  codes[1] = 2;
  g.Play.Result = game::ResultCode::Walk;
  RewriteMarkers();
  EXPECT_EQ(codes[1], 2);
  g.Play.Result = game::ResultCode::Balk;
  g.Play.BallInPlayLine = 0;
  codes[1] = 0;
  codes[2] = 13;
  RewriteMarkers();
  EXPECT_EQ(codes[2], 13);
}

// Ball four and strike three each go dark without touching the other light: 4 and 1 shows 0 and 1,
// while 1 and 3 shows 1 and 0.
TEST_F(PlayDisplayTest, CountLightsShowOnlyACountThatCanStand) {
  game::GameCounts& c = game::Game().Counts;
  struct Case {
    int balls, strikes, litBalls, litStrikes;
  };
  for (const Case& k : {Case{3, 2, 3, 2}, Case{4, 1, 0, 1}, Case{1, 3, 1, 0}, Case{0, 0, 0, 0}}) {
    c.Balls = k.balls;
    c.Strikes = k.strikes;
    const CountLights lights = CountLightsNow();
    EXPECT_EQ(lights.Balls, k.litBalls) << k.balls;
    EXPECT_EQ(lights.Strikes, k.litStrikes) << k.strikes;
  }
}

// Five lines fill four rows: the second "safe at 2nd" is dropped, but both lines of dots stay.
// Rows count from 1 and carry a leading space.
TEST_F(PlayDisplayTest, LineWrittenTwiceIsShownOnceUnlessItIsShort) {
  PlayDisplay().PlayByPlayRow = 0;
  for (const char* line : {"Smith singles to left", "safe at 2nd", "safe at 2nd", "..", ".."}) {
    game::AddPlayLine({line});
    RefreshPlayByPlay();
  }
  EXPECT_EQ(PlayDisplay().PlayByPlayRow, 4);
  EXPECT_EQ(view_.rows[2], " safe at 2nd");
  EXPECT_EQ(view_.rows[3], " ..");
  EXPECT_EQ(view_.rows[4], " ..");
  EXPECT_EQ(view_.listed, 4);
}

TEST_F(PlayDisplayTest, ShownLineReachesTheFilmPageUpToItsLastLine) {
  game::GameState& g = game::Game();
  g.Saves.FilmPageCount = 1;
  for (int i = 1; i <= 35; ++i) {
    game::AddPlayLine({"line ", std::to_string(i)});
    RefreshPlayByPlay();
  }
  EXPECT_EQ(g.Saves.FilmPages[1].Lines[34].Str(), "line 34");
  EXPECT_EQ(PlayDisplay().PlayByPlayRow, PlayDisplay().PlayByPlayRows);
  EXPECT_EQ(view_.rows[PlayDisplay().PlayByPlayRows], " line 35");
  EXPECT_EQ(view_.rows[PlayDisplay().PlayByPlayRows - 1], " line 34");
}

// The full-screen layout's rows come from its arrangement; the normal
// layout always shows ten, also after the screen was switched back. The
// lines of a play and those a runner phase adds one by one scroll alike.
TEST_F(PlayDisplayTest, AShownPlayScrollsThroughTheRowsOfTheLayout) {
  struct Case {
    int diamondSize;
    int rowsArranged;  // as the full-screen arrangement last left them
    bool oneByOne;
    int lastRow;
  };
  for (const Case k : {Case{0, 10, false, 10}, Case{0, 5, false, 10}, Case{1, 5, false, 5}, Case{0, 5, true, 10},
                       Case{1, 5, true, 5}}) {
    // Google Test runs SetUp once per test, so each further case needs it by hand. It must come
    // before the settings below, because it resets PlayByPlayRows with the rest of the display
    // state.
    SetUp();
    store::Setup().DiamondSize = static_cast<std::uint8_t>(k.diamondSize);
    PlayDisplay().PlayByPlayRows = k.rowsArranged;
    game::Game().Play.PlayLineCount = 0;
    for (int i = 1; i <= 12; ++i) {
      game::AddPlayLine({"line ", std::to_string(i)});
      if (k.oneByOne) RefreshPlayByPlay();
    }
    if (!k.oneByOne) ShowPlayLines();
    const std::string name = std::to_string(k.diamondSize) + "/" + std::to_string(k.rowsArranged) + "/" +
                             (k.oneByOne ? "one by one" : "shown");
    EXPECT_EQ(PlayDisplay().PlayByPlayRow, k.lastRow) << name;
    EXPECT_EQ(view_.rows[k.lastRow], " line 12") << name;
    EXPECT_EQ(view_.rows[1], " line " + std::to_string(13 - k.lastRow)) << name;
  }
}

// With the narrator reading every line, the lines a runner phase adds are
// read as they come, as the play's own lines are; a pause of dots is not.
TEST_F(PlayDisplayTest, TheNarratorReadsEveryLineAddedToAShownPlay) {
  store::SetupRecord& prefs = store::Setup();
  prefs.NarratorOn = 1;
  prefs.NarratorFullPlayByPlay = 1;
  for (const char* line : {"Smith tags up", "..", "safe at 3rd"}) {
    game::AddPlayLine({line});
    RefreshPlayByPlay();
  }
  EXPECT_EQ(view_.spoken, (std::vector<std::string>{"Smith tags up", "safe at 3rd"}));
  prefs.NarratorFullPlayByPlay = 0;
  game::AddPlayLine({"he scores"});
  RefreshPlayByPlay();
  EXPECT_EQ(view_.spoken.size(), 2U) << "only with every line read";
}

TEST_F(PlayDisplayTest, PauseFollowsThePlaySpeedUnlessSomethingElsePaces) {
  store::SetupRecord& prefs = store::Setup();
  struct Case {
    int speed;
    double seconds;
  };
  // Both results fit a tenth of a second per step of speed plus a thousandth: 5 gives 0.501, and 0
  // still asks for 0.001.
  for (const Case& k : {Case{5, 0.501}, Case{0, 0.001}}) {
    platform::DefaultWaiter().SecondsAsked = 0;
    prefs.PlaySpeed = static_cast<std::int16_t>(k.speed);
    PauseBetweenPlays();
    EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked, k.seconds, 1e-9) << k.speed;
  }
  // Speed 5 alone would ask for 0.501 seconds, so a total of exactly 0 shows that the pause was
  // skipped.
  prefs.PlaySpeed = 5;
  platform::DefaultWaiter().SecondsAsked = 0;
  prefs.NarratorOn = 1;
  prefs.NarratorFullPlayByPlay = 1;
  PauseBetweenPlays();
  game::Game().ZoomTarget = std::string_view("9");
  PauseBetweenPlays();
  EXPECT_EQ(platform::DefaultWaiter().SecondsAsked, 0);
}

// Records the shake's moves.
class ShakeView : public test::PlayViewRecorder {
 public:
  void ShakeMarker(int marker, double across, double down) override {
    ++moves[marker];
    EXPECT_TRUE(across > -1 && across < 1 && down > -1 && down < 1);
  }
  void RestoreMarker(int marker) override { ++restored[marker]; }
  std::map<int, int> moves;
  std::map<int, int> restored;
};

// The shake must not shift the game's random sequence. The first number after seed 77 is noted,
// the seed is set again, and after the shake the next number must still be that one.
TEST_F(PlayDisplayTest, FightShakeLeavesTheGamesDrawsAlone) {
  ShakeView view;
  store::SetupRecord& prefs = store::Setup();
  prefs.DisplayVideoChalkboard = 1;
  // Flag 1 shakes the batter's marker and flag 3 the catcher's; flag 2, the pitcher's, is left
  // unset.
  game::Game().Play.PitchIncidentFlag1 = 1;
  game::Game().Play.PitchIncidentFlag3 = 1;
  store::SeedRandom(77);
  const int expected = store::RandomInt(1000000);
  store::SeedRandom(77);
  FightShake();
  EXPECT_EQ(store::RandomInt(1000000), expected);
  EXPECT_EQ(view.moves[kBatterMarker], 25);
  EXPECT_EQ(view.moves[kCatcherMarker], 25);
  EXPECT_EQ(view.moves.count(kPitcherMarker), 0u);
  EXPECT_EQ(view.restored[kBatterMarker], 1);
  EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked, 2.5, 1e-9);

  // Limited video extras: no shake.
  view.moves.clear();
  prefs.LimitVideoExtras = 1;
  FightShake();
  EXPECT_TRUE(view.moves.empty());
}

// The order in which the shaken markers are put back.
class ShakeOrderView : public test::PlayViewRecorder {
 public:
  void ShakeMarker(int marker, double, double) override { ++moves[marker]; }
  void RestoreMarker(int marker) override { restored.push_back(marker); }
  std::map<int, int> moves;
  std::vector<int> restored;
};

// A fielder's marker number is his position. Comparing whole maps also catches a marker that moved
// when it should not, such as 9, which is put back without having been shaken.
TEST_F(PlayDisplayTest, FieldersWhoJoinedTheFightShakeToo) {
  ShakeOrderView view;
  game::PlayValues& play = game::Game().Play;
  store::Setup().DisplayVideoChalkboard = 1;
  play.PitchIncidentFlag1 = 1;
  play.PitchIncidentFlag2 = 1;
  play.JoinedFight[3] = true;
  play.JoinedFight[8] = true;
  play.JoinedFight[9] = true;  // the right fielder's marker stays still, but he walks off
  FightShake();
  EXPECT_EQ(view.moves, (std::map<int, int>{{kPitcherMarker, 25}, {kBatterMarker, 25}, {3, 25}, {8, 25}}));
  EXPECT_EQ(view.restored, (std::vector<int>{kPitcherMarker, kBatterMarker, 3, 8, 9}));

  // Fielders alone are enough for a shake.
  view.moves.clear();
  play.PitchIncidentFlag1 = play.PitchIncidentFlag2 = 0;
  FightShake();
  EXPECT_EQ(view.moves, (std::map<int, int>{{3, 25}, {8, 25}}));
}

// Every player thrown out on the play walks off, in order: the runner from
// first ejected for his slide, the pitcher, the batter, the catcher, the
// fielders who joined; only the shaken markers move in the shake.
TEST_F(PlayDisplayTest, PlayersThrownOutWalkOffInOrder) {
  struct Case {
    bool slide;
    int pitcher;
    int fielder;
    std::vector<int> restored;
    std::map<int, int> moves;
  };
  // Marker 101 is the one put back for a slide ejection. Neither it nor marker 9 moves, so the
  // first two cases expect no moves, yet the 25 rounds still take their 2.5 seconds.
  const Case cases[] = {
      {false, 0, 9, {9}, {}},
      {true, 0, 0, {101}, {}},
      {true, 1, 4, {101, kPitcherMarker, 4}, {{kPitcherMarker, 25}, {4, 25}}},
  };
  store::Setup().DisplayVideoChalkboard = 1;
  for (const Case& c : cases) {
    ShakeOrderView view;
    game::PlayValues& play = game::Game().Play;
    // Clears the flags of the case before, which would add markers; the chalkboard switch lives in
    // the setup record and survives.
    play = {};
    play.SlideEjection = c.slide;
    play.PitchIncidentFlag2 = c.pitcher;
    if (c.fielder != 0) play.JoinedFight[c.fielder] = true;
    platform::DefaultWaiter().SecondsAsked = 0;
    FightShake();
    EXPECT_EQ(view.restored, c.restored) << c.slide << c.pitcher << c.fielder;
    EXPECT_EQ(view.moves, c.moves) << c.slide << c.pitcher << c.fielder;
    EXPECT_NEAR(platform::DefaultWaiter().SecondsAsked, 2.5, 1e-9) << "the shake's 25 rounds";
  }
}

}  // namespace
}  // namespace zephra::narration
