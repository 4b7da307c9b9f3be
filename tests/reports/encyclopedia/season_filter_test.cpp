/*
 * Checks PassesSeasonFilter, which decides whether one player season belongs in an encyclopedia
 * report, given what the user typed and chose in the boxes. Each case starts from the same batter
 * and from default boxes, changes one or two things and compares the verdict. The first test
 * covers the separate rules, the second runs the numeric minimums through the same four texts, and
 * the third covers the filter's side effect of rewriting two of the boxes. Because of that side
 * effect, boxes must not be shared between cases.
 */
#include "reports/encyclopedia/season_filter.h"

#include <gtest/gtest.h>

#include <functional>

#include "encyclopedia_test.h"

namespace zephra::reports {
namespace {

using Player = std::function<void(store::PlayerRecord&)>;
using Boxes = std::function<void(EncyclopediaBoxes&)>;

// A replay batter: Baker,Al of NYY in 1925, 3 hits in 10 at-bats.
store::PlayerRecord Batter() {
  // Passes the filter with default boxes, so a case that fails does so through its own change. The
  // at-bats are split 4 and 6 over two lines, which makes the average .300 only if the filter adds
  // the lines: 3/10.
  store::PlayerRecord p;
  p.LastName = "Baker";
  p.FirstName = "Al";
  p.Season = 1925;
  p.Team = 5;
  p.TeamMigrated = 251;
  p.FranchiseCode = "NYY";
  p.Batting(2, 1).AB = 4;
  p.Batting(2, 2).AB = 6;
  p.Batting(2, 2).H = 3;
  return p;
}

// Where a limit is tested, the cases sit on it and just beyond it, because limits are inclusive on
// both sides. An ERA of 10 earned runs in 90 outs is 10 * 27 / 90 = 3.00 and passes a maximum of
// 3.00; 11 runs make 3.30 and fail. For the average, 994 + 6 = 1000 at-bats with 299 hits give
// .299, just short of 300.
TEST(SeasonFilterTest, EachTestKeepsOrDropsTheSeason) {
  struct Case {
    const char* what;
    Player player;
    Boxes boxes;
    bool passes;
  };
  const Player none = [](store::PlayerRecord&) {};
  const Boxes plain = [](EncyclopediaBoxes&) {};
  // Text boxes are not treated alike: letter case is ignored in names and abbreviations, but a
  // leading space is dropped from the last name while a trailing one makes an abbreviation fail to
  // match. A year box may carry more text after the number, as in "1929 (Players-9)". A number box
  // holding no number sets no limit.
  const Case cases[] = {
      {"a plain batter", none, plain, true},
      {"old team number taken", [](auto& p) { p.Team = 0, p.TeamMigrated = 0, p.OldTeamNumber = 7; }, plain, true},
      {"blank last name", [](auto& p) { p.LastName = "  "; }, plain, false},
      {"deleted", [](auto& p) { p.Team = 0; }, plain, false},
      {"free agent", [](auto& p) { p.Team = 99; }, plain, false},
      {"playoff copy, Replay", [](auto& p) { p.VelocityMarker = 251; }, plain, false},
      {"playoff copy, Playoffs", [](auto& p) { p.VelocityMarker = 251; }, [](auto& b) { b.Statistics = 2; }, true},
      {"regular season, Playoffs", none, [](auto& b) { b.Statistics = 2; }, false},
      // With no statistics chosen the real lines are read.
      {"no statistics chosen", [](auto& p) { p.VelocityMarker = 251, p.Batting(1, 1).AB = 5; },
       [](auto& b) { b.Statistics = -1; }, true},
      {"Real reads stat set 1", none, [](auto& b) { b.Statistics = 0; }, false},
      {"pitching layout, never pitched", none, [](auto& b) { b.Report = EncReport::Pitching; }, false},
      {"fielding layout, never fielded", none, [](auto& b) { b.Report = EncReport::Fielding; }, false},
      {"fielding layout, one game", [](auto& p) { p.Fielding(7, 2).G = 1; }, [](auto& b) { b.Report = EncReport::Fielding; }, true},
      {"ratings, no games", [](auto& p) { p.Batting(2, 1).AB = p.Batting(2, 2).AB = 0; },
       [](auto& b) { b.Report = EncReport::DefensiveRatings; }, true},
      {"position without games there", [](auto& p) { p.Fielding(7, 2).G = 3; }, [](auto& b) { b.Position = 3; }, false},
      {"last name ba", none, [](auto& b) { b.LastText = " ba"; }, true},
      {"last name Bakerson", none, [](auto& b) { b.LastText = "Bakerson"; }, false},
      {"first name a", none, [](auto& b) { b.FirstText = "a"; }, true},
      {"first name Bo", none, [](auto& b) { b.FirstText = "Bo"; }, false},
      {"abbreviations nyy, bos", none, [](auto& b) { b.AbbrevText[0] = "nyy", b.AbbrevText[4] = "bos"; }, true},
      {"abbreviation bos only", none, [](auto& b) { b.AbbrevText[5] = "bos"; }, false},
      {"abbreviation box not trimmed", none, [](auto& b) { b.AbbrevText[0] = "nyy "; }, false},
      {"years 1920 to 1929, 1925", none, [](auto& b) { b.FirstYearText = "1920", b.LastYearText = "1929"; }, true},
      {"first year is inclusive", [](auto& p) { p.Season = 1920; }, [](auto& b) { b.FirstYearText = "1920"; }, true},
      {"last year is inclusive", [](auto& p) { p.Season = 1929; }, [](auto& b) { b.LastYearText = "1929 (Players-9)"; }, true},
      {"before the first year", [](auto& p) { p.Season = 1919; }, [](auto& b) { b.FirstYearText = "1920"; }, false},
      {"after the last year", [](auto& p) { p.Season = 1930; }, [](auto& b) { b.LastYearText = "1929"; }, false},
      {"Avg 300, a .300 hitter", none, [](auto& b) { b.AvgText = "300"; }, true},
      {"Avg 300, a .299 hitter", [](auto& p) { p.Batting(2, 1).AB = 1000 - 6, p.Batting(2, 2).H = 299; },
       [](auto& b) { b.AvgText = "300"; }, false},
      {"Avg, no at-bats", [](auto& p) { p.Batting(2, 1).AB = p.Batting(2, 2).AB = 0; },
       [](auto& b) { b.AvgText = ".1", b.Report = EncReport::PitchingRatings; }, false},
      {"Max ERA 3.00, exactly 3.00", [](auto& p) { p.Pitching[2].ER = 10, p.Pitching[2].Outs = 90; },
       [](auto& b) { b.ERAText = "3.00"; }, true},
      {"Max ERA 3.00, above it", [](auto& p) { p.Pitching[2].ER = 11, p.Pitching[2].Outs = 90; },
       [](auto& b) { b.ERAText = "3.00"; }, false},
      {"Max ERA, no outs", none, [](auto& b) { b.ERAText = "3.00"; }, false},
      {"G 20, a batter", none, [](auto& b) { b.Gtext = "20"; }, false},
      {"G 20, 20 games pitched", [](auto& p) { p.Pitching[2].G = 20; }, [](auto& b) { b.Gtext = "20"; }, true},
      {"fielding errors minimum", [](auto& p) { p.Fielding(3, 2).G = 5, p.Fielding(3, 2).E = 2; },
       [](auto& b) { b.Position = 3, b.FldEText = "3"; }, false},
      {"fielding games minimum", [](auto& p) { p.Fielding(3, 2).G = 5; }, [](auto& b) { b.Position = 3, b.FldGText = "5"; }, true},
      {"a box that is no number", none, [](auto& b) { b.ABText = "abc", b.ERAText = "x"; }, true},
  };
  for (const Case& c : cases) {
    // A new player and new boxes for each case, so no change carries over to the next.
    store::PlayerRecord p = Batter();
    c.player(p);
    EncyclopediaBoxes boxes;
    c.boxes(boxes);
    EXPECT_EQ(PassesSeasonFilter(p, boxes), c.passes) << c.what;
  }
}

TEST(SeasonFilterTest, EveryMinimumDropsASeasonBelowItAndKeepsOneAtIt) {
  struct Case {
    // A pointer to the box member lets one loop type into a different box for each case.
    std::string EncyclopediaBoxes::*box;
    Player figureOf5;
  };
  // Each change brings the tested figure to exactly 5, counting what Batter() already has: 2 hits
  // are added to his 3, and his 4 and 6 at-bats are replaced by 0 and 5. Home runs (2 + 3) and
  // walks (1 + 4) are split to show that both lines are summed. Innings are kept as outs, so 15
  // outs are 5 innings.
  const Case cases[] = {
      {&EncyclopediaBoxes::HRText, [](auto& p) { p.Batting(2, 1).HR = 2, p.Batting(2, 2).HR = 3; }},
      {&EncyclopediaBoxes::Htext, [](auto& p) { p.Batting(2, 1).H = 2; }},
      {&EncyclopediaBoxes::DText, [](auto& p) { p.Batting(2, 2).Doubles = 5; }},
      {&EncyclopediaBoxes::TText, [](auto& p) { p.Batting(2, 1).Triples = 5; }},
      {&EncyclopediaBoxes::RBItext, [](auto& p) { p.Batting(2, 1).RBI = 5; }},
      {&EncyclopediaBoxes::SBtext, [](auto& p) { p.BattingExtra[2].SB = 5; }},
      {&EncyclopediaBoxes::Rtext, [](auto& p) { p.BattingExtra[2].R = 5; }},
      {&EncyclopediaBoxes::ABText, [](auto& p) { p.Batting(2, 1).AB = 0, p.Batting(2, 2).AB = 5; }},
      {&EncyclopediaBoxes::WINText, [](auto& p) { p.Pitching[2].W = 5; }},
      {&EncyclopediaBoxes::SAVEText, [](auto& p) { p.Pitching[2].Sv = 5; }},
      {&EncyclopediaBoxes::BBtext, [](auto& p) { p.Against(2, 1).BB = 1, p.Against(2, 2).BB = 4; }},
      {&EncyclopediaBoxes::KText, [](auto& p) { p.Against(2, 2).K = 5; }},
      {&EncyclopediaBoxes::Gtext, [](auto& p) { p.Pitching[2].G = 5; }},
      {&EncyclopediaBoxes::CGtext, [](auto& p) { p.Pitching[2].CG = 5; }},
      {&EncyclopediaBoxes::LOSSText, [](auto& p) { p.Pitching[2].L = 5; }},
      {&EncyclopediaBoxes::IPText, [](auto& p) { p.Pitching[2].Outs = 15; }},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Batter();
    c.figureOf5(p);
    // A figure of 5 meets a minimum of 5 and misses 6; both "0" and an empty box let it through.
    for (const auto& [text, passes] : {std::pair{"5", true}, {"6", false}, {"0", true}, {"", true}}) {
      store::PlayerRecord copy = p;
      EncyclopediaBoxes boxes;
      boxes.*c.box = text;
      EXPECT_EQ(PassesSeasonFilter(copy, boxes), passes) << "box " << text << " figure 5";
    }
  }
}

// The filter takes the boxes by reference and writes back the form it works with: "300" becomes
// ".300", and an empty fielding games box becomes "1" once a position is chosen. The second call
// reuses the rewritten average and still passes, so the new form reads the same as the old.
TEST(SeasonFilterTest, RewritesTheAvgAndFldGBoxesWhenASeasonReachesThem) {
  store::PlayerRecord p = Batter();
  EncyclopediaBoxes boxes;
  boxes.AvgText = "300";
  EXPECT_TRUE(PassesSeasonFilter(p, boxes));
  EXPECT_EQ(boxes.AvgText, ".300");

  // One game at the position is just enough for the minimum of 1 that the filter fills in.
  p.Fielding(3, 2).G = 1;
  boxes.Position = 3;
  EXPECT_TRUE(PassesSeasonFilter(p, boxes));
  EXPECT_EQ(boxes.FldGText, "1");

  // A season dropped before those tests leaves the boxes as typed.
  EncyclopediaBoxes early;
  early.AvgText = "300";
  // The last name is tested before the average, so this mismatch ends the filter before it reaches
  // the average box.
  early.LastText = "Zed";
  EXPECT_FALSE(PassesSeasonFilter(p, early));
  EXPECT_EQ(early.AvgText, "300");
}

}  // namespace
}  // namespace zephra::reports
