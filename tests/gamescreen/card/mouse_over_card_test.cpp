/*
 * Checks the card that opens beside the mouse: its wording, colours, place and photo, and the
 * conditions that keep it away. Wording tests fill a player record and the game state, then
 * compare what BuildCardTexts returns. Screen tests aim with Point, run DisplayMouseOverPicture
 * and read what it leaves in the table behind GameScreen. Players, settings and game state are
 * shared globals, so whatever a test needs must be set before the card is built.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "card_fixture.h"
#include "gamescreen/card/card_texts.h"
#include "gamescreen/card/mouse_over_card.h"
#include "gamescreen/drawing_routines.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/stats/careers/career_records.h"

namespace zephra::gamescreen {
namespace {

class MouseOverCardTest : public test::CardFixture {
 protected:
  static const ControlEntry& Entry(std::string_view name) { return GameScreen().Get(name); }
  static bool CardShown() { return GameScreen().Has("CardPicture(0)") && Entry("CardPicture(0)").Visible; }
};

// Places left at zero do not count towards the recent speed: 95 and 92 sit in places 1 and 4 and
// give 187 / 2 = 93.5. With both at zero the line is left out.
TEST_F(MouseOverCardTest, PitcherHoldAndRecentSpeedsFollowTheSituation) {
  store::PlayerRecord& p = Player(kVisitors, kPitcher);
  p.FastballSpeed = 94;
  p.HoldRunners = 7;
  game::Game().PitchesThrown(kVisitors, kPitcher) = 37;
  struct Case {
    int runner;
    int speed1, speed2;
    const char* rating;
  };
  // The runner is a player's slot, with 0 for an empty base. The hold rating joins the fastball
  // line when first base is taken.
  for (const Case& c : {Case{0, 0, 0, "Pitches 37\rFastball  94"}, Case{kBatter, 0, 0, "Pitches 37\rFastball  94  Hold 7"},
                        Case{0, 95, 92, "Pitches 37\rFastball  94\r Last 5  93.5"}}) {
    game::Game().Counts.RunnerOnBase[1] = c.runner;
    game::Game().Commentary.RecentFastballSpeeds(kVisitors, 1) = c.speed1;
    game::Game().Commentary.RecentFastballSpeeds(kVisitors, 4) = c.speed2;
    const CardTexts texts = BuildCardTexts(kVisitors, kPitcher, 0);
    EXPECT_EQ(texts.Kind, "PITCHER");
    EXPECT_EQ(texts.Rating, c.rating);
  }
}

TEST_F(MouseOverCardTest, RunnerOnSecondShowsHisRunningInInvertedColours) {
  store::PlayerRecord& runner = Player(kHome, 7, "Ed", "Vega");
  runner.BaseRun = 8;
  // The jump is stored with 100 added, so 103 prints as 3.
  runner.SBJump = 103;
  runner.BattingExtra[1].SB = 30;
  // 30 steals in 30 + 10 attempts give the 75.0 on the card.
  runner.BattingExtra[1].CS = 10;
  game::Game().Counts.RunnerOnBase[2] = 7;
  Point(kHome, 7);
  DisplayMouseOverPicture();
  ASSERT_TRUE(CardShown());
  EXPECT_EQ(Caption("CardAbLabel(0)"), "2nd");
  EXPECT_EQ(Caption("CardPositionLabel(0)"), "2nd");
  EXPECT_EQ(StatLabel(2), "Run 8\rSB Jump  3\rSB% 75.0");
  const ControlEntry& box = Entry("OverallRatingShape(0)");
  EXPECT_EQ(box.Fore, 0xFFFFFF);  // border: the banner's background
  EXPECT_EQ(box.Back, 0x0000FF);
  EXPECT_EQ(Entry("CardStatLabel(2)").Fore, 0xFFFFFF);
}

// A pitcher who reached base keeps his pitching box: only a batter's card
// turns into the runner's.
TEST_F(MouseOverCardTest, APitcherOnBaseKeepsHisPitchingBox) {
  store::PlayerRecord& pitcher = Player(kHome, 9, "Al", "Moss");
  pitcher.FastballSpeed = 90;
  pitcher.BaseRun = 4;
  game::Game().Counts.Fielders(kHome, 1) = 9;
  game::Game().PitchesThrown(kHome, 9) = 51;
  // He is himself the runner on first, so the hold rating appears in his own box. This test gives
  // him no rating, hence Hold 0.
  game::Game().Counts.RunnerOnBase[1] = 9;
  const CardTexts texts = BuildCardTexts(kHome, 9, 0);
  EXPECT_EQ(texts.Kind, "PITCHER");
  EXPECT_EQ(texts.Rating, "Pitches 51\rFastball  90  Hold 0");
  EXPECT_FALSE(texts.StatusBadgeShown);
  // Being on base still inverts the colours, even though the badge stays hidden.
  EXPECT_TRUE(texts.Inverted);
}

TEST_F(MouseOverCardTest, BattersBuntRatingDependsOnOutsWithARunnerOn) {
  store::PlayerRecord& p = Player(kHome, kBatter);
  // Both bunt ratings are stored with 100 added, HitAndRun as it is: 104 prints as 4, 107 as 7 and
  // 6 as 6.
  p.BuntSac = 104;
  p.BuntHit = 107;
  p.HitAndRun = 6;
  game::Game().Counts.RunnerOnBase[1] = 9;
  // With two outs the rating for a bunt hit is shown; with one out and the runner on first it is
  // the sacrifice rating.
  for (const auto& [outs, bunt] : {std::pair{2, "Bunt-7"}, std::pair{1, "Bunt-4"}}) {
    game::Game().Counts.Outs = outs;
    const CardTexts texts = BuildCardTexts(kHome, kBatter, 0);
    EXPECT_EQ(texts.Kind, "BATTER");
    EXPECT_NE(texts.Rating.find(std::string("\r") + bunt + "\rHit/Run-6"), std::string::npos) << texts.Rating;
    EXPECT_EQ(texts.PositionBadge, "AB");
    EXPECT_EQ(texts.Banner, "   SS  Luis Cruz");
  }
}

TEST_F(MouseOverCardTest, ManyRealStolenBasesWidenTheStealColumn) {
  store::PlayerRecord& p = Player(kHome, kBatter);
  p.BattingExtra[1].G = 150;
  p.BattingExtra[1].SB = 105;
  p.Batting(1, 2).AB = 600;
  p.Batting(1, 2).H = 180;
  const CardTexts wide = BuildCardTexts(kHome, kBatter, 0);
  EXPECT_EQ(wide.Tables.Heading1, "     G  AB   H 2B 3B HR Rbi  BB   SB");
  EXPECT_EQ(wide.Tables.Rows1[0], " R 150 600 180  0  0  0   0   0 105");
  // 99 fits in two places, so the narrow heading is back.
  p.BattingExtra[1].SB = 99;
  EXPECT_EQ(BuildCardTexts(kHome, kBatter, 0).Tables.Heading1, "     G  AB   H 2B 3B HR Rbi  BB SB");
}

TEST_F(MouseOverCardTest, CareerLineWritesTheEarnedRunAveragePlainly) {
  store::League().LeagueRules.DisplayCareerStats = 1;
  store::PlayerRecord& p = Player(kVisitors, kPitcher);
  p.PlayerId = 3;
  // The player's id is the index into the career list, so id 3 needs four entries. The resize
  // comes before the reference is taken, since growing the list can move its records.
  store::CareerTotals().resize(4);
  store::CareerRecord& career = store::CareerTotals()[3];
  career.Seasons[1987] = 1;
  career.PitchingGames = 40;
  career.Wins = 12;
  career.Losses = 8;
  struct Case {
    int earnedRuns, outs, saves;
    const char* line;
  };
  // The average is runs times 27 over outs: 35 * 27 / 270 = 3.5 and 6 * 27 / 216 = .75, written
  // without a leading or trailing zero. Saves of 0 add nothing to the line.
  for (const Case& c : {Case{35, 270, 0, "  Career  12-8  3.5 ERA"}, Case{6, 216, 4, "  Career  12-8  .75 ERA  4 Sv"}}) {
    career.EarnedRuns = c.earnedRuns;
    career.Outs = c.outs;
    career.Saves = c.saves;
    EXPECT_EQ(BuildCardTexts(kVisitors, kPitcher, 0).Tables.Rows1[2], c.line);
  }
  // After his first pitch today's row returns.
  game::Game().PitchesThrown(kVisitors, kPitcher) = 1;
  EXPECT_EQ(BuildCardTexts(kVisitors, kPitcher, 0).Tables.Rows1[2].substr(0, 9), " G   1  0");
}

TEST_F(MouseOverCardTest, ACardNearTheBottomOpensAboveItsAnchor) {
  GameScreen().SetRect("Dlab(1)", {0, 0, 600, 300});
  const double height = 0.43 * Screen().WindowHeight;
  struct Case {
    double top, expected;
  };
  // In the second case the card would end just 40 above the window's bottom. It moves up by its
  // own height and the anchor's 300 instead: (H - h - 40) - h - 300 = H - 2h - 340.
  for (const Case& c : {Case{1000, 1000}, Case{Screen().WindowHeight - height - 40, Screen().WindowHeight - 2 * height - 340}}) {
    GameScreen().SetVisible("CardPicture(0)", false);
    Cards().CardLeft = 2000;
    Cards().CardTop = c.top;
    Point(kVisitors, kCatcher);
    DisplayMouseOverPicture();
    EXPECT_DOUBLE_EQ(Entry("CardPicture(0)").Rect.Top, c.expected);
    EXPECT_DOUBLE_EQ(Entry("CardPicture(0)").Rect.Left, 2000);
  }
}

TEST_F(MouseOverCardTest, FielderCardShowsHisFieldingRow) {
  store::PlayerRecord& p = Player(kVisitors, kCatcher);
  p.Uniform = 14;
  p.CatcherArm = 6;
  p.PBRate = 3;
  p.Fielding(2, 2) = {.G = 80, .PO = 500, .A = 40, .E = 5, .DP = 4, .TP = 0, .Great = 2, .GS = 0};
  p.PassedBalls[2] = 6;
  p.StolenVsCatcher[2] = 30;
  // 30 of the 40 steal attempts against him succeeded, so the row shows 75.0.
  p.CaughtStealingVsCatcher[2] = 10;
  store::FieldingTables().FieldingValues(kVisitors, kCatcher)[2] = 5;
  store::FieldingTables().FieldingPctByPosition(kVisitors, kCatcher)[2] = 0.991;
  Point(kVisitors, kCatcher);
  DisplayMouseOverPicture();
  EXPECT_EQ(Cards().CardKind, "FIELDER");
  EXPECT_EQ(Caption("CardPlayerLabel(0)"), "   Tom Ortiz  14");
  EXPECT_EQ(Caption("CardPositionLabel(0)"), "C-5");
  EXPECT_FALSE(Entry("CardAbLabel(0)").Visible);
  EXPECT_EQ(StatLabel(2), "Catcher-5\r.991  Arm-6  PB- 3\r.000 / .000 / .000");
  EXPECT_EQ(StatLabel(17), "  C-G Ast  E Grt PB  SB%  RS   Pct");
  EXPECT_EQ(StatLabel(18), "   80  40  5   2  6 75.0   0  .991");
  EXPECT_EQ(Caption("CardTeamLabel(0)"), "Lakeside");
  EXPECT_EQ(StatLabel(0), " 1987 ");
}

TEST_F(MouseOverCardTest, NoCardWhenSuppressedOrOfAnotherTeam) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"cards off", [] { store::Setup().GameDisplayOptionMouseOverPlayerDisplay = 0; }},
      {"real stats hidden", [] { store::League().LeagueRules.HideRealStats = 1; }},
      {"another team's player", [] { store::Sides().SidePlayers(kHome, kBatter).Team = 77; }},
      {"the peer's turn", [] {
         game::Game().IsInternetHost = true;
         game::Game().TurnLightGreen = false;
       }},
  };
  for (const Case& c : cases) {
    c.set();
    Point(kHome, kBatter);
    DisplayMouseOverPicture();
    EXPECT_FALSE(CardShown()) << c.what;
    // Rebuilding the fixture undoes the case's global change; otherwise the first setting would
    // stay in force and hide the card in the later cases too. The final SetUp pairs with the
    // TearDown that the framework runs itself.
    TearDown();
    SetUp();
  }
}

TEST_F(MouseOverCardTest, APinnedCardStaysAsItIs) {
  Point(kHome, kBatter);
  DisplayMouseOverPicture();
  // The visible X label is what marks the card as pinned, so the next call leaves the batter's
  // texts in place.
  GameScreen().SetVisible("MouseOverLabelX", true);
  Point(kVisitors, kPitcher);
  DisplayMouseOverPicture();
  EXPECT_EQ(Caption("CardPlayerLabel(0)"), "   SS  Luis Cruz");
}

TEST_F(MouseOverCardTest, TheTipIsShownOncePerEdition) {
  Point(kHome, kBatter);
  DisplayMouseOverPicture();
  GameScreen().SetVisible("CardPicture(0)", false);
  DisplayMouseOverPicture();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Did You Know?");
  EXPECT_EQ(store::Setup().MouseOverPictureEditionSeen, store::EditionYear);
}

// Photo names come from league files: a name with a folder part never
// reaches a file outside the photo folder.
TEST_F(MouseOverCardTest, PhotoIsANameInThePhotoFolder) {
  const std::filesystem::path photos = folder_.Path() / "photos";
  std::filesystem::create_directories(photos);
  std::ofstream(photos / "cruz.jpg") << std::string(200, 'x');
  // This file does exist, one level above the photo folder, so its case is turned down for the
  // folder part of the name and not for want of a file.
  std::ofstream(folder_.Path() / "outside.jpg") << std::string(200, 'x');
  store::Folders().PhotoFolder = photos;
  // At 0 a player whose photo cannot be used has no image at all; further down, 1 puts a generic
  // picture in its place.
  store::Setup().PlayerPhotosOn = 0;
  struct Case {
    const char* stored;
    bool shown;
  };
  for (const Case& c : {Case{"cruz.jpg", true}, Case{"../outside.jpg", false}, Case{"missing.jpg", false}}) {
    Player(kHome, kBatter).PhotoFile = c.stored;
    GameScreen().SetVisible("CardPicture(0)", false);
    Point(kHome, kBatter);
    DisplayMouseOverPicture();
    EXPECT_EQ(Entry("CardImage(0)").Visible, c.shown) << c.stored;
  }
  store::Setup().PlayerPhotosOn = 1;
  GameScreen().SetVisible("CardPicture(0)", false);
  // The mouse is still aimed at the batter of the last pass, whose stored photo does not exist, so
  // the generic picture is drawn.
  DisplayMouseOverPicture();
  EXPECT_TRUE(Entry("CardImage(0)").Visible);
  EXPECT_NE(Entry("CardImage(0)").Picture.find("Generic-BatterRight"), std::string::npos);
}

}  // namespace
}  // namespace zephra::gamescreen
