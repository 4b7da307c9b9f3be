/*
 * Runs the batter's and pitcher's statistics boxes on a prepared game and reads the results back
 * from the screen table's controls. Players, teams, preferences and the game are global records:
 * SetUp fills them, a test changes a few, and a display call turns them into captions, colours,
 * visibility and positions. Boxes are sized before they are placed, because placing depends on
 * their width. Several tests also compare random generators before and after a call, since the
 * boxes may use display draws but must leave the game's own sequence alone.
 */
#include "gamescreen/statbox/stat_boxes.h"
#include "gamescreen/statbox/batter_day_panel.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/drawing_test.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/state/cursors.h"
#include "store/basics/display_random.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {
namespace {

// Roster slots: the batter is on side 1, which bats first here, and kPitcher is on side 2.
constexpr int kBatter = 5;
constexpr int kPitcher = 15;
constexpr int kVisitorsPitcher = 9;
// Size of a box at factor 1. The size factor changes the width; the height stays at 1520.
constexpr double kBaseWidth = 0.3380694444444444 * kDesignWidth;
constexpr double kBaseHeight = 1520;

// A game in its third inning, the visitors' batter at the plate against
// the home side's pitcher, drawn on a window of the design size.
class StatBoxesTest : public test::DrawingTest {
 protected:
  // Later tests rely on exact values set here, such as the 400 at-bats and the location codes, so
  // a change shows up in many expected strings.
  void SetUp() override {
    DrawingTest::SetUp();
    for (int team : {3, 4}) {
      store::TeamRecord& club = store::Teams(team);
      // The colours are worked out from the team number so that they differ between clubs and
      // between text and background: team 3 gets 3 and 0x300.
      club.HomeForeColor = 0x000001 * team;
      club.HomeBackColor = 0x000100 * team;
      club.Abbreviation.Set(team == 3 ? "BOS" : "DEN");
    }
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameUnderWay = true;
    game::GameCounts& c = g.Counts;
    c.Inning = 3;
    c.BattingSide = 1;
    c.FieldingSide = 2;
    // The batting spot points into the batting order: spot 1 is the man at the plate, and spot 2,
    // roster slot 6, is the man on deck.
    c.BattingSpot[1] = 1;
    c.BattingOrder(1, 1) = kBatter;
    c.BattingOrderPosition(1, 1) = 8;
    c.BattingOrder(1, 2) = 6;
    c.Fielders(1, 1) = kVisitorsPitcher;
    c.Fielders(2, 1) = kPitcher;
    // The fatigue phrase appears for a human manager's pitcher and not for the computer's.
    g.SideManagerType[2] = game::ManagerType::Human;

    store::PlayerRecord& batter = store::Sides().SidePlayers(1, kBatter);
    batter.FirstName.Set("Juan");
    batter.LastName.Set("Ruiz");
    batter.ShortName.Set("Ruiz");
    batter.Bats.Set("R");
    batter.Uniform = 23;
    // The first index picks the line (1 for row R, 2 for row C, 3 for today), the second the
    // pitcher's hand (1 left, 2 right). Row R adds the two hands: 400 at-bats, 120 hits, 14
    // homers.
    SetLine(batter.Batting(1, 1), 100, 30, 4);
    SetLine(batter.Batting(1, 2), 300, 90, 10);
    batter.SeasonBatting = Sum(batter.Batting(1, 1), batter.Batting(1, 2));
    SetLine(batter.Batting(2, 1), 40, 10, 1);
    SetLine(batter.Batting(2, 2), 60, 20, 2);
    // Games are set for row C alone, so row R shows 0 in the G column.
    batter.BattingExtra[2].G = 30;
    store::Sides().SidePlayers(1, 6).LastName.Set("Diaz");
    store::Sides().SidePlayers(1, 6).Bats.Set("L");

    store::PlayerRecord& pitcher = store::Sides().SidePlayers(2, kPitcher);
    pitcher.FirstName.Set("Derek");
    pitcher.LastName.Set("Lowe");
    pitcher.Throws.Set("L");
    // Three digits on purpose: the name label leaves this number out.
    pitcher.Uniform = 101;

    store::SetupRecord& prefs = store::Setup();
    prefs.DiamondSize = 1;
    prefs.StatBoxSizeChoice = 2;
    prefs.StatBoxFontSize = 2;
    prefs.StatBoxDisplayInsetPhoto2 = 1;
    // Location code 3 puts a box in a bottom corner, away from the narrowing that a top corner
    // brings.
    prefs.BatterStatisticsDisplayChoice = 3;
    prefs.PitcherStatisticsDisplayChoice = 3;
    prefs.PlayCallBoxTypeChoice = 0;
    prefs.ScoreboardChoice = 2;
    const char* columns[] = {"Avg", "AB", "H", "HR", "G"};
    // All 15 headings are written, with blanks after the fifth, so no earlier setting can add a
    // column.
    for (int i = 1; i <= 15; ++i) prefs.BatterBoxHeadings[i].Set(i <= 5 ? columns[i - 1] : "");
    ScreenTable& t = GameScreen();
    t.SetRect("ParkImage", {0, 0, kDesignWidth, kDesignHeight});
    t.SetRect("ScorePicture", {5000, 0, 4400, 900});
    t.SetRect("BatterLabel2011", {3000, 9000, 8000, 300});
    t.SetRect("PbpPicture", {10000, 7000, 4000, 3000});
    // As the window loads it.
    t.SetVisible("NewPitcherLabel", false);
  }

  // The service table is global and one test puts its own function in it, so it is reset here for
  // the tests that follow.
  void TearDown() override {
    ScreenServiceTable() = ScreenServices{};
    DrawingTest::TearDown();
  }

  // The casts narrow to the record's field types; homers have to fit in 8 bits.
  static void SetLine(store::BattingStatLine& line, int ab, int h, int hr) {
    line.AB = static_cast<std::int16_t>(ab);
    line.H = static_cast<std::int16_t>(h);
    line.HR = static_cast<std::uint8_t>(hr);
  }
  // Adds at-bats, hits and homers; the other fields of the result keep their defaults.
  static store::BattingStatLine Sum(const store::BattingStatLine& a, const store::BattingStatLine& b) {
    store::BattingStatLine s;
    SetLine(s, a.AB + b.AB, a.H + b.H, a.HR + b.HR);
    return s;
  }

  static const ControlEntry& Control(const std::string& name) { return GameScreen().Get(name); }
  static std::string Caption(const std::string& name) { return Control(name).Caption; }

  // The display generator's next values, to tell how far a call moved it.
  static std::array<int, 3> DisplayDrawsAfter(int skipped) {
    // Reading moves the generator too, so callers seed it again between the expected values and
    // the call they measure.
    for (int i = 0; i < skipped; ++i) store::DisplayRandomInt(32767);
    return {store::DisplayRandomInt(32767), store::DisplayRandomInt(32767), store::DisplayRandomInt(32767)};
  }
};

TEST_F(StatBoxesTest, BoxSizeFollowsTheLayoutTheSizeChoiceAndATopCorner) {
  struct Case {
    const char* name;
    int layout, size, pitcherAt;
    double factor;
  };
  // The first case shows that the three-quarter layout ignores both the size choice and the
  // corner. In the last, extra small gives 0.7 and the top corner a further 0.85, together 0.595.
  const Case cases[] = {
      {"three-quarter layout", 0, 0, 2, 1.0},
      {"full screen, medium", 1, 2, 3, 1.0},
      {"full screen, extra large", 1, 4, 3, 1.3},
      {"full screen, extra small in a top corner", 1, 0, 2, 0.7 * 0.85},
  };
  for (const Case& c : cases) {
    store::Setup().DiamondSize = static_cast<std::uint8_t>(c.layout);
    store::Setup().StatBoxSizeChoice = static_cast<std::uint8_t>(c.size);
    store::Setup().PitcherStatisticsDisplayChoice = static_cast<std::uint8_t>(c.pitcherAt);
    SizeStatBoxes();
    for (const char* box : {"PlayerStatBoxPicture(0)", "PlayerStatBoxPicture(1)"}) {
      EXPECT_NEAR(Control(box).Rect.Width, kBaseWidth * c.factor, 1e-6) << c.name;
      // The height is the same in all four cases, whatever the factor.
      EXPECT_NEAR(Control(box).Rect.Height, kBaseHeight, 1e-6) << c.name;
    }
    EXPECT_NEAR(Drawing().StatBoxSizeFactor, c.factor, 1e-12) << c.name;
  }

  // A window under 1000 twips wide leaves the boxes as they were.
  Screen().WindowWidth = 999;
  // Extra large would widen the boxes, but the width stays at the 0.595 left by the last case.
  store::Setup().StatBoxSizeChoice = 4;
  SizeStatBoxes();
  EXPECT_NEAR(Control("PlayerStatBoxPicture(0)").Rect.Width, kBaseWidth * 0.595, 1e-6);
}

// Code 1 is the top centre, 2 a top corner and 3 a bottom corner; the first digit is the pitcher's
// box, the second the batter's. Boxes that share a place are stacked with the pitcher's on top:
// for 11 the batter's top is 920 + 1520 + 30 = 2470.
TEST_F(StatBoxesTest, LocationCodesPlaceTheBoxes) {
  SizeStatBoxes();
  const double w = Control("PlayerStatBoxPicture(0)").Rect.Width;
  const double corner = 0.85 * w;  // a box in a top corner narrows both
  const double h = kBaseHeight;
  const double centred = kDesignWidth / 2 - w / 2;
  struct Case {
    const char* code;
    int battingSide;
    TwipsRect pitcher, batter;
  };
  // With 22 the visitors' player takes the left corner and the home player the right, so the boxes
  // change sides when the batting side does.
  const Case cases[] = {
      {"11", 1, {centred, 920, w, h}, {centred, 920 + h + 30, w, h}},
      {"33", 1, {10, kDesignHeight - h - 60 - h - 40, w, h}, {10, kDesignHeight - h - 60, w, h}},
      {"13", 1, {centred, 920, w, h}, {10, kDesignHeight - h - 20, w, h}},
      {"22", 1, {kDesignWidth - corner - 10, 10, corner, h}, {10, 10, corner, h}},
      {"22", 2, {10, 10, corner, h}, {kDesignWidth - corner - 10, 10, corner, h}},
  };
  for (const Case& c : cases) {
    store::Setup().PitcherStatisticsDisplayChoice = static_cast<std::uint8_t>(c.code[0] - '0');
    store::Setup().BatterStatisticsDisplayChoice = static_cast<std::uint8_t>(c.code[1] - '0');
    game::Game().Counts.BattingSide = c.battingSide;
    game::Game().Counts.FieldingSide = 3 - c.battingSide;
    // This has to run again after the codes change, because a top corner narrows the boxes and the
    // right-hand positions are measured from their width.
    SizeStatBoxes();
    PlaceStatBoxes();
    const TwipsRect pitcher = Control("PlayerStatBoxPicture(1)").Rect;
    const TwipsRect batter = Control("PlayerStatBoxPicture(0)").Rect;
    EXPECT_NEAR(pitcher.Left, c.pitcher.Left, 1e-6) << c.code << " side " << c.battingSide;
    EXPECT_NEAR(pitcher.Top, c.pitcher.Top, 1e-6) << c.code << " side " << c.battingSide;
    EXPECT_NEAR(batter.Left, c.batter.Left, 1e-6) << c.code << " side " << c.battingSide;
    EXPECT_NEAR(batter.Top, c.batter.Top, 1e-6) << c.code << " side " << c.battingSide;
    EXPECT_NEAR(batter.Width, c.batter.Width, 1e-6) << c.code << " side " << c.battingSide;
  }

  // The play-call box on the left sends the bottom corner to the right.
  store::Setup().PlayCallBoxTypeChoice = 1;
  store::Setup().PitcherStatisticsDisplayChoice = 3;
  store::Setup().BatterStatisticsDisplayChoice = 3;
  SizeStatBoxes();
  PlaceStatBoxes();
  // Neither box is in a top corner now, so the width taken at the start of the test applies again.
  EXPECT_NEAR(Control("PlayerStatBoxPicture(0)").Rect.Left, kDesignWidth - w - 10, 1e-6);
}

TEST_F(StatBoxesTest, ABoxPhotoNeedsTwentyBytesWhereAFieldIconNeedsEleven) {
  const std::filesystem::path folder = folder_.Path() / "photos";
  std::filesystem::create_directories(folder);
  store::Folders().PhotoFolder = folder;
  struct Case {
    const char* file;
    int bytes;
    bool own;
  };
  // 19 and 20 bytes lie on either side of the box's limit, and both are above the eleven a field
  // icon needs.
  const Case cases[] = {{"ruiz19.jpg", 19, false}, {"ruiz20.jpg", 20, true}};
  for (const Case& c : cases) {
    std::ofstream(folder / c.file, std::ios::binary) << std::string(c.bytes, 'x');
    store::Sides().SidePlayers(1, kBatter).PhotoFile.Set(c.file);
    // The generic picture follows this hand, and 2 selects the right-handed batter.
    Drawing().BatterHand = 2;
    // The loader takes no arguments: side and slot reach it through the cursor.
    store::Cursor().CurrentSide = 1;
    store::Cursor().PlayerSlot = kBatter;
    LoadBatterBoxPhoto();
    const std::string own = (folder / c.file).string();
    EXPECT_EQ(Control("PlayerStatBoxImage(0)").Picture, c.own ? own : GenericPictureFile(GenericPicture::BatterRight))
        << c.file;
    EXPECT_TRUE(Control("PlayerStatBoxImage(0)").Visible);
    // The runner's icon takes the same file either way.
    game::Game().Counts.RunnerOnBase[1] = kBatter;
    // For the runner, the loop index names the base whose occupant is looked up.
    store::Cursor().LoopIndex = 1;
    LoadRunnerPhoto();
    EXPECT_EQ(Control("BaseRunnerImage(1)").Picture, own) << c.file;
  }

  // Without the inset photo the control is hidden.
  store::Setup().StatBoxDisplayInsetPhoto2 = 0;
  LoadBatterBoxPhoto();
  EXPECT_FALSE(Control("PlayerStatBoxImage(0)").Visible);
}

// Labels 0 to 2 are the header and the two season rows, 3 is today's line, 4 the splits by the
// pitcher's hand, 5 the usage warning and 6 a row kept for pitchers.
TEST_F(StatBoxesTest, TheBatterBoxShowsTheChosenColumnsForBothSeasons) {
  DisplayBatterBox();
  EXPECT_EQ(Caption("PlayerStatBoxNameLabel(0)"), "23  (R) Juan Ruiz  CF");
  EXPECT_EQ(Caption("PlayerStatBoxNameLabel(2)"), "BOS");
  EXPECT_EQ(Control("PlayerStatBoxNameLabel(0)").Fore, 3);
  EXPECT_EQ(Control("PlayerStatBoxNameLabel(0)").Back, 0x300);
  EXPECT_EQ(Caption("PlayerStatBoxLabel(0)"), "      AVG  AB   H HR   G");
  EXPECT_EQ(Caption("PlayerStatBoxLabel(1)"), " R   .300 400 120 14   0");
  EXPECT_EQ(Caption("PlayerStatBoxLabel(2)"), " C   .300 100  30  3  30");
  for (int label : {0, 1, 2, 4}) EXPECT_TRUE(Control(Item("PlayerStatBoxLabel", label)).Visible) << label;
  EXPECT_FALSE(Control("PlayerStatBoxLabel(3)").Visible) << "no plate appearance today";
  EXPECT_FALSE(Control("PlayerStatBoxLabel(6)").Visible) << "not a pitcher";
  // Slugging is worked out from hits and homers: against left-handers (30 + 3 * 4) / 100 = .420,
  // against right-handers (90 + 3 * 10) / 300 = .400.
  EXPECT_EQ(Caption("PlayerStatBoxLabel(4)"), "vL .300/.300/.420\rvR .300/.300/.400 ");
  EXPECT_TRUE(Control("PlayerStatBoxPicture(0)").Visible);
  EXPECT_EQ(Caption("BatterLabel2(2)"), "  Ruiz");
  EXPECT_EQ(Caption("BatterLabel2(3)"), " L Diaz ") << "the on-deck batter";

  // A walk today shows at his next turn.
  store::Sides().SidePlayers(1, kBatter).Batting(3, 2).BB = 1;
  // The box is built anew from the records on every call, so the walk shows without any other
  // step.
  DisplayBatterBox();
  EXPECT_EQ(Caption("PlayerStatBoxLabel(3)"), " BB ");
  EXPECT_TRUE(Control("PlayerStatBoxLabel(3)").Visible);
}

// Three hits and three runs batted in make a note certain, so its text does not depend on the
// seed.
TEST_F(StatBoxesTest, TheNoteTakesSixDisplayDrawsAndNoGameDraw) {
  store::BattingStatLine& today = store::Sides().SidePlayers(1, kBatter).Batting(3, 1);
  today.AB = 3;
  today.H = 3;
  today.RBI = 3;
  store::SeedRandom(77);
  // The expected values are those left after six draws are thrown away; the same seed is then set
  // again for the real call.
  const std::array<int, 3> expected = DisplayDrawsAfter(6);
  store::SeedRandom(77);
  const std::uint64_t gameState = store::random_detail::generator.state;
  DisplayBatterBox();
  // The game's generator is compared by its raw state, so even one draw from it would show.
  EXPECT_EQ(store::random_detail::generator.state, gameState);
  EXPECT_EQ(DisplayDrawsAfter(0), expected);
  EXPECT_EQ(Caption("NewsLabel"), " Ruiz: 3 hits today ");
  EXPECT_TRUE(Control("NewsLabel").Visible);
  EXPECT_EQ(Caption("PlayerStatBoxLabel(3)"), " 3/3  3-RBI ");
}

// In a playoff game row C and today's line come from the playoff records, and the regular line for
// today, 3 for 3 here, is passed over.
TEST_F(StatBoxesTest, APlayoffGameShowsNoNoteAndItsOwnLinesInRowC) {
  game::Game().PlayoffGame = true;
  store::BattingStatLine& today = store::Sides().SidePlayers(1, kBatter).Batting(3, 1);
  today.AB = 3;
  today.H = 3;
  store::PlayoffStatsRecord& playoffs = store::Sides().SidePlayoffStats(1, kBatter);
  SetLine(playoffs.PlayoffBatting[1], 8, 2, 1);
  SetLine(playoffs.PlayoffBatting[2], 12, 3, 0);
  // The snapshot holds the playoff lines as they stood before this game; today's figures are the
  // difference.
  SetLine(game::GameStart().PlayoffStatsAtGameStart(1, kBatter)[2], 10, 2, 0);
  store::SeedRandom(77);
  const std::array<int, 3> expected = DisplayDrawsAfter(0);
  store::SeedRandom(77);
  DisplayBatterBox();
  EXPECT_EQ(DisplayDrawsAfter(0), expected) << "no note, no draw";
  EXPECT_FALSE(Control("NewsLabel").Visible);
  EXPECT_EQ(Caption("PlayerStatBoxLabel(1)"), " R   .300 400 120 14   0");
  // Both hands together: 5 hits in 20 at-bats is .250, with one homer.
  EXPECT_EQ(Caption("PlayerStatBoxLabel(2)"), " C   .250  20   5  1   0");
  // 20 - 10 at-bats and 5 - 2 hits give 3/10, and the homer is new since the start.
  EXPECT_EQ(Caption("PlayerStatBoxLabel(3)"), " 3/10  HR ") << "the playoff lines less those at the start";
}

TEST_F(StatBoxesTest, TheFatiguePhraseComesAtAHalfInningStartAndStaysUntilAnOut) {
  struct Case {
    const char* name;
    int pitches, limit, inning;
    game::ManagerType manager;
    bool shown;
  };
  // 80 pitches are within 30 of a limit of 100 but not of 120. In the last case 0 is within 30 of
  // 20 as well, so it is the lack of a pitch that holds the phrase back.
  const Case cases[] = {
      {"80 of 100", 80, 100, 3, game::ManagerType::Human, true},
      {"80 of 120", 80, 120, 3, game::ManagerType::Human, false},
      {"first inning", 80, 100, 1, game::ManagerType::Human, false},
      {"the computer's pitcher", 80, 100, 3, game::ManagerType::Computer, false},
      {"no pitch yet", 0, 20, 3, game::ManagerType::Human, false},
  };
  game::GameState& g = game::Game();
  for (const Case& c : cases) {
    // A phrase already on show is kept, so the label is hidden first to make the next case decide
    // afresh.
    GameScreen().SetVisible("PitcherStatusLabel", false);
    g.Counts.Outs = 0;
    g.Counts.Inning = c.inning;
    g.SideManagerType[2] = c.manager;
    g.PitchesThrown(2, kPitcher) = c.pitches;
    store::FatigueTables().PitchLimitToday(2, kPitcher) = c.limit;
    const std::uint64_t gameState = store::random_detail::generator.state;
    DisplayPitcherBox();
    EXPECT_EQ(store::random_detail::generator.state, gameState) << c.name;
    EXPECT_EQ(Control("PitcherStatusLabel").Visible, c.shown) << c.name;
    // The steps below follow a phrase once it is shown, so they do not apply to the other cases.
    if (!c.shown) continue;
    const std::string phrase = Caption("PitcherStatusLabel");
    EXPECT_TRUE(phrase.starts_with(" Lowe ") && phrase.ends_with(". ")) << phrase;

    // Kept as drawn, without a draw, until the half-inning moves.
    store::SeedRandom(5);
    const std::array<int, 3> expected = DisplayDrawsAfter(0);
    // Unmoved display values after this second call prove that the phrase was kept and not drawn
    // again.
    store::SeedRandom(5);
    DisplayPitcherBox();
    EXPECT_EQ(DisplayDrawsAfter(0), expected);
    EXPECT_EQ(Caption("PitcherStatusLabel"), phrase);
    EXPECT_TRUE(Control("PitcherStatusLabel").Visible);
    // One out ends the start of the half-inning, and the next display call hides the label.
    g.Counts.Outs = 1;
    DisplayPitcherBox();
    EXPECT_FALSE(Control("PitcherStatusLabel").Visible);
  }

  // A half-inning start with no phrase due takes the one rest draw.
  g.Counts.Outs = 0;
  // 10 + 30 stays well short of 100, so no phrase is due. The last case left the third inning and
  // a human manager in place, so the rule is still asked and uses its one draw.
  g.PitchesThrown(2, kPitcher) = 10;
  store::FatigueTables().PitchLimitToday(2, kPitcher) = 100;
  store::SeedRandom(5);
  const std::array<int, 3> expected = DisplayDrawsAfter(1);
  store::SeedRandom(5);
  DisplayPitcherBox();
  EXPECT_EQ(DisplayDrawsAfter(0), expected);
}

TEST_F(StatBoxesTest, ThePitcherBoxShowsTodaysLineAndPitchCount) {
  store::PlayerRecord& pitcher = store::Sides().SidePlayers(2, kPitcher);
  pitcher.Pitching[3].Outs = 6;
  pitcher.Pitching[3].R = 2;
  pitcher.Pitching[3].ER = 2;
  // Hits, walks and strikeouts are kept by the batter's hand and added for the line: 1 + 2 hits
  // make 3-H.
  pitcher.Against(3, 1).H = 1;
  pitcher.Against(3, 2).H = 2;
  pitcher.Against(3, 2).BB = 1;
  pitcher.Against(3, 1).K = 4;
  game::Game().PitchesThrown(2, kPitcher) = 31;
  const char* columns[] = {"W", "L", "IP"};
  // The dashes mark unused columns, which leaves a header of three.
  for (int i = 1; i <= 15; ++i) store::Setup().PitcherBoxHeadings[i].Set(i <= 3 ? columns[i - 1] : "-----");
  pitcher.Pitching[2].W = 3;
  pitcher.Pitching[2].Outs = 20;
  DisplayPitcherBox();
  EXPECT_EQ(Caption("PlayerStatBoxNameLabel(1)"), "(L) Derek Lowe  P") << "no uniform number 101";
  EXPECT_EQ(Caption("PlayerStatBoxNameLabel(3)"), "DEN");
  EXPECT_EQ(Caption("PlayerStatBoxLabel(7)"), "     W  L    IP");
  // 20 outs print as 6.2 innings.
  EXPECT_EQ(Caption("PlayerStatBoxLabel(9)"), " C   3  0   6.2");
  EXPECT_EQ(Caption("PlayerStatBoxLabel(10)"), " 2 IP  2-R  2-ER  3-H 1-BB  4-K ");
  EXPECT_TRUE(Control("PlayerStatBoxLabel(10)").Visible);
  // The count comes from the game's pitches thrown, not from the pitcher's own record.
  EXPECT_EQ(Caption("PlayerStatBoxLabel(14)"), " PC 31 ");
  EXPECT_TRUE(Control("PlayerStatBoxLabel(14)").Visible);
  EXPECT_FALSE(Control("PlayerStatBoxLabel(13)").Visible);
  EXPECT_TRUE(Control("PlayerStatBoxPicture(1)").Visible);
}

TEST_F(StatBoxesTest, TheUsageWarningIsAskedWithoutChangingTheGame) {
  // An outcome model that cuts the batter's chances and moves the matchup.
  ScreenServiceTable().CalcMatchupProjection = [] {
    game::GameState& g = game::Game();
    g.Outcome.BatterUsagePenalized = 1;
    g.Outcome.Chances.HitChance *= 0.5;
    g.Counts.CurrentBatter = 77;
  };
  game::GameState& g = game::Game();
  g.Outcome.Chances.HitChance = 0.25;
  g.Outcome.BatterUsagePenalized = 0;
  DisplayBatterBox();
  EXPECT_EQ(Caption("PlayerStatBoxLabel(5)"), " USAGE! ");
  EXPECT_TRUE(Control("PlayerStatBoxLabel(5)").Visible);
  EXPECT_EQ(Control("PlayerStatBoxLabel(5)").Fore, kRed);
  // A chance left halved would read 0.125 here.
  EXPECT_EQ(g.Outcome.Chances.HitChance, 0.25);
  EXPECT_EQ(g.Outcome.BatterUsagePenalized, 0);
  // The man at the batting spot must stand here, not the 77 written by the model.
  EXPECT_EQ(g.Counts.CurrentBatter, kBatter);

  // Without a cut the warning stays hidden.
  ScreenServiceTable() = ScreenServices{};
  // The label was visible after the first call, so this one has to hide it actively.
  DisplayBatterBox();
  EXPECT_FALSE(Control("PlayerStatBoxLabel(5)").Visible);
}

TEST_F(StatBoxesTest, FramedLabelsHaveSingleBordersAndTheTagsTheBattingSidesColour) {
  store::Teams(3).RoadForeColor = 0x0000AA;
  // This home text colour is there to be passed over: the expected border for the home side is the
  // third colour.
  store::Teams(4).HomeForeColor = 0x000004;
  store::Managers(4).ThirdColor = 0x00BB00;
  // The walk gives today's label something to show.
  store::Sides().SidePlayers(1, kBatter).Batting(3, 2).BB = 1;
  DisplayBatterBox();
  DisplayPitcherBox();
  for (int label : {0, 3, 4, 7}) EXPECT_TRUE(Control(Item("PlayerStatBoxLabel", label)).Border) << label;
  for (int label : {1, 2}) EXPECT_FALSE(Control(Item("PlayerStatBoxLabel", label)).Border) << label;
  struct Case {
    int battingSide;
    std::int32_t border;
  };
  // The visitors' road text colour while they bat, the home club's third colour while it does.
  for (const Case& k : {Case{1, 0x0000AA}, Case{2, 0x00BB00}}) {
    game::GameCounts& c = game::Game().Counts;
    c.BattingSide = k.battingSide;
    c.FieldingSide = 3 - k.battingSide;
    // SetUp fills the order for side 1 alone, so the home side needs its own batter and on-deck
    // man before it can bat.
    c.BattingSpot[k.battingSide] = 1;
    c.BattingOrder(k.battingSide, 1) = kBatter;
    c.BattingOrder(k.battingSide, 2) = 6;
    DisplayBatterBox();
    // Three shapes are common to both sides, and the fourth belongs to the side at bat: 3 for the
    // visitors, 4 for the home club.
    for (int shape : {0, 1, 2, k.battingSide + 2}) {
      EXPECT_TRUE(Control(Item("BatterLabelShape", shape)).Border) << k.battingSide << " " << shape;
      EXPECT_EQ(Control(Item("BatterLabelShape", shape)).BorderColor, k.border) << k.battingSide << " " << shape;
    }
  }
}

// The panel takes the place of the box score picture, and the flag passed to ShowBatterDay says
// whether a play is showing.
TEST_F(StatBoxesTest, BatterLineShowsTheBattersDayOnceHeCameUp) {
  ScreenTable& t = GameScreen();
  game::GameCounts& c = game::Game().Counts;
  c.CurrentBatter = kBatter;
  store::Setup().GridBackColor = 0xC0C0C0;
  t.SetVisible("BoxPicture", true);
  HideBatterDay();  // as the screen's reset leaves it
  // Nothing has been recorded for the batter today, so the call must leave the panel hidden even
  // with no play showing.
  ShowBatterDay(false);
  EXPECT_FALSE(Control("BatterDayPicture").Visible) << "not up yet today";
  struct Case {
    const char* came;
    void (*up)(store::BattingStatLine&);
  };
  for (const Case& k : {Case{"an at-bat", [](store::BattingStatLine& b) { b.AB = 1; }},
                        Case{"a walk", [](store::BattingStatLine& b) { b.BB = 1; }},
                        Case{"hit by a pitch", [](store::BattingStatLine& b) { b.HBP = 1; }},
                        Case{"a sacrifice fly", [](store::BattingStatLine& b) { b.SF = 1; }},
                        Case{"a sacrifice", [](store::BattingStatLine& b) { b.SH = 1; }}}) {
    store::BattingStatLine& today = store::Sides().SidePlayers(1, kBatter).Batting(3, 1);
    // Clearing the line first makes each case rest on one count, so all five are shown to be
    // enough by themselves.
    today = {};
    k.up(today);
    HideBatterDay();
    // The case before this one hid the box score, so it is shown again to make the later check
    // mean something.
    t.SetVisible("BoxPicture", true);
    ShowBatterDay(true);
    EXPECT_FALSE(Control("BatterDayPicture").Visible) << k.came << ": never while a play shows";
    ShowBatterDay(false);
    EXPECT_TRUE(Control("BatterDayPicture").Visible) << k.came;
    // The panel takes its background from the grid colour in the preferences.
    EXPECT_EQ(Control("BatterDayPicture").Back, 0xC0C0C0) << k.came;
    EXPECT_FALSE(Control("BoxPicture").Visible) << k.came;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
