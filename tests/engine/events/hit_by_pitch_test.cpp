/*
 * Plays a hit batsman through ResolveHitByPitch and checks what it leaves in the shared game
 * state: bases, runs, scoresheet cell, told lines, player records and game lists. The first
 * fixture covers the bookkeeping, the second the incident that may follow, with its charge, brawl
 * and ejections. Random draws are scripted in the order the resolver takes them, so the script
 * helpers have to be called in the order of play: telling, tempers, charge, fielders, benches.
 * Tests that care only for the bookkeeping use lenient draws instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_line_marks.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "support/fixtures/injury_test.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[3].View()); }

// The draws up to the forced runners: a body blow on a pitch inside, no
// closing phrase.
void ScriptTelling(test::ScriptedDraws& draws) {
  // A play entered by hand scripts only these first three draws; the row after them belongs to the
  // full telling.
  draws.Int(10, 2).Int(13, 1).Int(3, 2);
  draws.Int(100, 50).Int(2, 2).Int(2, 2).Int(4, 2).Phrase(1).Int(3, 2);
}

// Lines count from 1, and the search stops at PlayLineCount so that text beyond the current play's
// lines can't match.
bool AnyLineContains(std::string_view text) {
  for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
    if (game::PlayLineText(line).find(text) != std::string_view::npos) return true;
  }
  return false;
}

class HitByPitchTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    game::Game().Play.Result = game::ResultCode::HitByPitch;
    game::Game().Play.PlayBatterName = "Average";
  }
  // BaseSituation is stored apart from RunnerOnBase, so a test that puts runners on calls this
  // after the last PutRunner; otherwise the two would disagree about who is on base.
  static void SetBases() { Counts().BaseSituation = game::BasesFromRunners(Counts()); }
};

TEST_F(HitByPitchTest, WithTheBasesLoadedTheRunFromThirdIsBattedIn) {
  PutRunner(1, 4);
  PutRunner(2, 5);
  PutRunner(3, 6);
  SetBases();
  {
    test::ScriptedDraws draws;
    ScriptTelling(draws);
    // With the bases loaded one more draw follows the telling. The next test, where nobody is
    // forced home, scripts none.
    draws.Int(2, 1);
    ResolveHitByPitch();
  }
  // The forced moves are written lead runner first: third to home, second to third, first to
  // second. The cell ends in a blank.
  EXPECT_EQ(Cell(), "HBP,3H,23,12 ");
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).RBI, 1);
  // Everyone moves up one base: the batter takes first, 4 goes from first to second and 5 from
  // second to third, while 6 has scored. The bases are therefore still loaded.
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().BaseSituation, game::BaseState::Loaded);
  EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], kPitcher);
  EXPECT_EQ(game::PlayLineText(3), "Average scores");
  EXPECT_EQ(game::Game().Play.CurrentInjuryType, 53);
}

// First base is open, so nobody is forced. The cell holds the hit batsman alone, and the telling
// stays at its two lines.
TEST_F(HitByPitchTest, RunnersOnSecondAndThirdStayWithNoRunnerLine) {
  PutRunner(2, 5);
  PutRunner(3, 6);
  SetBases();
  {
    test::ScriptedDraws draws;
    ScriptTelling(draws);
    ResolveHitByPitch();
  }
  EXPECT_EQ(Cell(), "HBP ");
  EXPECT_EQ(game::Game().Play.PlayLineCount, 2);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[2], 5);
  EXPECT_EQ(Counts().RunnerOnBase[3], 6);
  EXPECT_EQ(Counts().TeamRuns[1], 0);
}

TEST_F(HitByPitchTest, TheHitBatsmanIsCreditedWithoutAnAtBatAndListed) {
  game::GameState& g = game::Game();
  // These two flags send the same hit batsman into the pinch-hitting and two-out lines as well,
  // both in the player's record and in the box tables.
  g.PlateAppearance.PinchHitterIn = true;
  g.PlateAppearance.TwoOutRispFlag = true;
  store::Teams(kVisitors).Abbreviation = "VIS";
  store::Teams(kHome).Abbreviation = "HOM";
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ResolveHitByPitch();
  }
  const store::PlayerRecord& batter = Player(1, kBatter);
  EXPECT_EQ(batter.Batting(3, 2).HBP, 1);
  EXPECT_EQ(batter.Batting(2, 2).HBP, 1);
  // The plate appearance counts as a hit by pitch but must not add an at-bat.
  EXPECT_EQ(batter.Batting(3, 2).AB, 0);
  EXPECT_EQ(batter.BattingPinch.HBP, 1);
  EXPECT_EQ(batter.BattingTwoOutRisp.HBP, 1);
  EXPECT_EQ(g.BoxTables.GamePinchHitHitByPitch(1, kBatter), 1);
  EXPECT_EQ(g.BoxTables.GameTwoOutRispHitByPitch(1, kBatter), 1);
  EXPECT_EQ(Player(2, kPitcher).Against(3, 2).HBP, 1);
  EXPECT_EQ(g.PitcherBallsThrown(2, kPitcher), 1);
  EXPECT_EQ(Counts().HalfInningHitBatsmen, 1);
  EXPECT_EQ(g.Lists.HitByPitchNoteCount, 1);
  EXPECT_EQ(g.Lists.HitByPitchNotes[1], std::string_view("Average(VIS) by Average(HOM)"));
  EXPECT_TRUE(g.Scoring.PlayDescription.View().starts_with("Average hit by pitch"));
}

TEST_F(HitByPitchTest, APlayoffHitBatsmanIsCountedInThePlayoffLinesOnly) {
  game::Game().PlayoffGame = true;
  // The pinch flag is raised so that the zeros below show the pinch lines being passed over in a
  // playoff game, not merely never asked for.
  game::Game().PlateAppearance.PinchHitterIn = true;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ResolveHitByPitch();
  }
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffBatting[2].HBP, 1);
  EXPECT_EQ(Playoffs(2, kPitcher).PlayoffAgainst[2].HBP, 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).HBP, 0);
  EXPECT_EQ(Player(1, kBatter).BattingPinch.HBP, 0);
  EXPECT_EQ(game::Game().BoxTables.GamePinchHitHitByPitch(1, kBatter), 0);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
}

// The struggling check (which clears the flag for a line that shows no
// struggle) follows a hit batsman only from a pitcher charged with more than
// one earned run, and never a pitch thrown at the batter on purpose.
TEST_F(HitByPitchTest, OnlyAnUnintendedHitBatsmanAfterRunsAsksWhetherThePitcherStruggles) {
  struct Case {
    const char* what;
    int earnedRuns;
    bool retaliation;
    bool checked;
  };
  const Case cases[] = {
      {"two earned runs", 2, false, true},
      {"one earned run", 1, false, false},
      {"two earned runs, thrown at him", 2, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    game::GameState& g = game::Game();
    // The pitcher's line is set afresh for each case, because the loop runs on one fixture without
    // another SetUp.
    PitcherLine(3).ER = static_cast<std::int16_t>(k.earnedRuns);
    PitcherLine(3).Outs = 9;
    g.Play.RetaliationPitch = k.retaliation ? 1 : 0;
    g.Play.ScratchFlag = true;
    g.Play.PlayLineCount = 0;
    {
      test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
      ResolveHitByPitch();
    }
    // ScratchFlag shows whether the check ran: it is raised beforehand and comes back lowered only
    // if the check cleared it. Two earned runs lower it; one run, or two with RetaliationPitch
    // set, leave it raised.
    EXPECT_EQ(g.Play.ScratchFlag, !k.checked);
  }
}

TEST_F(HitByPitchTest, TheGameListKeepsItsFirstTenHitBatsmen) {
  game::GameState& g = game::Game();
  g.Lists.HitByPitchNoteCount = game::kSideNoteCapacity;
  for (int k = 1; k <= game::kSideNoteCapacity; ++k) g.Lists.HitByPitchNotes[k] = "earlier";
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ResolveHitByPitch();
  }
  // The counter goes on past the capacity while the stored notes stay as they were, so the count
  // alone doesn't tell how many notes are held.
  EXPECT_EQ(g.Lists.HitByPitchNoteCount, game::kSideNoteCapacity + 1);
  for (int k = 1; k <= game::kSideNoteCapacity; ++k) EXPECT_EQ(g.Lists.HitByPitchNotes[k], std::string_view("earlier"));
}

TEST_F(HitByPitchTest, AHitBatsmanEnteredByHandIsToldInOneLineWithTheForcedRunners) {
  game::GameState& g = game::Game();
  g.Manual.ManualEntryOn = true;
  PutRunner(1, 4);
  SetBases();
  {
    test::ScriptedDraws draws;
    // Entry by hand takes just these three draws, and the forced runner needs none. The same three
    // values leave injury type 53 in the full telling with the bases loaded, but 8 here.
    draws.Int(10, 2).Int(13, 1).Int(3, 2);
    ResolveHitByPitch();
  }
  EXPECT_EQ(g.Play.PlayLineCount, 2);
  EXPECT_EQ(game::PlayLineText(1), "Slugger hit by pitch");
  EXPECT_EQ(game::PlayLineText(2), "Average to 2nd");
  EXPECT_EQ(Cell(), "HBP,12 ");
  EXPECT_EQ(g.Play.CurrentInjuryType, 8);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
}

// The incident after a hit batsman, in the fourth inning of a league that
// ejects players, with relievers and pinch hitters on both benches. The
// pitcher has pitched four innings and hit nobody before.
class HitBatsmanIncidentTest : public test::InjuryTest {
 protected:
  void SetUp() override {
    InjuryTest::SetUp();
    store::League().LeagueRules.Ejections = 1;
    game::GameState& g = game::Game();
    g.Play.Result = game::ResultCode::HitByPitch;
    // Names carry the player's number, and both sides use the same numbering. The batter and the
    // fielding side's third man are therefore both "Last3", which matters when reading the
    // ejection lists below.
    g.Play.PlayBatterName = "Last3";
    g.Play.BatterNameText = "Last3";
    g.Play.PitcherNameText = "Last1";
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    game::Pitcher().Pitching[3].Outs = 12;
  }

  // The telling, then the gates: the tempers draw and both substitute
  // checks passed by the tenth-time draw.
  static void ScriptToWords(test::ScriptedDraws& draws, int tempers) {
    // The tempers value has to lie above the chance of no incident, or the two substitute draws
    // after it are not taken. In the fourth inning that chance is 85 for a first hit batsman, so
    // 100 always gets through.
    ScriptTelling(draws);
    draws.Int(2, 2).Int(100, tempers).Int(10, 10).Int(10, 10);
  }
  // Upset, nobody holds him back, no yelling, then the charge at the mound.
  static void ScriptCharge(test::ScriptedDraws& draws, int pitcherDraw) {
    // The first five draws are the same as in the script where tempers cool; the sixth is 1 here
    // and 2 there. The last one settles the pitcher's fate: 1 has him ejected too, 2 spares him.
    draws.Int(10, 5).Int(4, 2).Int(3, 2).Int(2, 1).Int(2, 1).Int(10, 1).Int(10, 8).Int(4, pitcherDraw);
  }
  // Fielders at 3..9 stay out, unless `joins` (then "has joined the brawl!"),
  // then the next batter stays out.
  static void ScriptFielders(test::ScriptedDraws& draws, int joins) {
    // A fielder who stays out at positions 3 to 6 takes a second draw, up to 100, which 7 to 9 do
    // not. One who joins takes two other draws instead, hence the continue. With joins at 0 no
    // position matches and all seven stay out.
    for (int q = 3; q <= 9; ++q) {
      if (q == joins) {
        draws.Int(500, 1).Int(4, 2).Int(6, 1);
        continue;
      }
      draws.Int(500, 2);
      if (q < 7) draws.Int(100, 2);
    }
    draws.Int(30, 2);
  }
  static std::string_view Note(int note) { return game::Game().Notes.GameNoteTexts[note].View(); }
};

TEST_F(HitBatsmanIncidentTest, TempersStayDownWithTheChanceOfTheNoIncidentRule) {
  struct Case {
    bool playoff;
    int draw;
    bool incident;
  };
  // A first hit batsman several innings in: 85 in 100; in a playoff game h = 0: 90.
  const Case cases[] = {{false, 85, false}, {false, 86, true}, {true, 90, false}, {true, 91, true}};
  for (const Case& k : cases) {
    SetUp();
    game::Game().PlayoffGame = k.playoff;
    {
      test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
      ScriptTelling(draws);
      draws.Int(2, 2).Int(100, k.draw);
      // The substitute checks come after the tempers draw, so they are scripted only when an
      // incident begins.
      if (k.incident) draws.Int(10, 10).Int(10, 10);
      ResolveHitByPitch();
    }
    const bool told = AnyLineContains("looks upset") || AnyLineContains("isn't pleased");
    EXPECT_EQ(told, k.incident) << k.playoff << " " << k.draw;
  }
}

TEST_F(HitBatsmanIncidentTest, EarlyAndLateInningsNeverHaveAnIncident) {
  for (int inning : {1, 2, 9, 11}) {
    SetUp();
    game::Game().Counts.Inning = inning;
    {
      test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
      // 100 would start an incident in the fourth inning, so only the inning can be what prevents
      // it here. The "cooler heads" line must be missing too, since it closes an incident and none
      // has begun.
      ScriptToWords(draws, 100);
      ResolveHitByPitch();
    }
    EXPECT_FALSE(AnyLineContains("looks upset") || AnyLineContains("isn't pleased")) << inning;
    EXPECT_FALSE(AnyLineContains("cooler heads")) << inning;
  }
}

TEST_F(HitBatsmanIncidentTest, TheBatterChargesAndIsEjectedLeavingHisSpotForARunner) {
  game::GameState& g = game::Game();
  {
    test::ScriptedDraws draws;
    ScriptToWords(draws, 100);
    ScriptCharge(draws, 2);
    ScriptFielders(draws, 0);
    // The draw up to 30 is for the benches, where 2 keeps them seated and 1 clears them. The draw
    // up to 3 goes with the batter's ejection; a second one follows when the pitcher is ejected as
    // well.
    draws.Int(30, 2).Int(3, 2);
    ResolveHitByPitch();
  }
  const game::GameCounts& c = g.Counts;
  EXPECT_TRUE(AnyLineContains("Last3 is charging the mound!"));
  EXPECT_TRUE(AnyLineContains("First3 Last3 has been ejected!"));
  EXPECT_FALSE(AnyLineContains("cooler heads"));
  // The ejected batter still stands on first although his batting and fielding places are already
  // zero. PinchRunnerSpot and EjectedBatterPending record that spot 3 needs a runner for him.
  EXPECT_EQ(c.RunnerOnBase[1], kBatter);
  EXPECT_EQ(c.BattingOrder(1, 3), 0);
  EXPECT_EQ(c.BattingOrderPosition(1, 3), 0);
  EXPECT_EQ(c.Fielders(1, 3), 0);
  EXPECT_EQ(g.Lineup.PinchRunnerSpot, 3);
  EXPECT_TRUE(g.Endings.EjectedBatterPending);
  EXPECT_TRUE(g.Endings.LineupChangedFlag);
  EXPECT_EQ(g.Endings.GameEjections, 1);
  // The batter is marked by 100, whereas an ejected fielder is marked by his position, as with 1,
  // 2 and 3 in the tests that follow.
  EXPECT_EQ(g.Play.PlayPopupSpot, 100);
  EXPECT_EQ(c.Fielders(2, 1), kPitcher);
  EXPECT_EQ(g.Notes.GameNoteCount, 1);
  EXPECT_EQ(Note(1), "is ejected");
  EXPECT_EQ(g.Lists.InjuryEjectionNotes, std::string_view(" Last3, "));
  EXPECT_TRUE(g.Scoring.PlayDescription.View().ends_with(", Last3 ejected"));
  EXPECT_TRUE(g.Records.HighlightWorthy);
}

TEST_F(HitBatsmanIncidentTest, ThePitcherIsEjectedWithTheBatter) {
  game::GameState& g = game::Game();
  {
    test::ScriptedDraws draws;
    ScriptToWords(draws, 100);
    ScriptCharge(draws, 1);
    ScriptFielders(draws, 0);
    draws.Int(30, 2).Int(3, 2).Int(3, 1);
    ResolveHitByPitch();
  }
  const game::GameCounts& c = g.Counts;
  EXPECT_TRUE(AnyLineContains("First1 Last1 has been tossed!"));
  EXPECT_EQ(c.Fielders(2, 1), 0);
  EXPECT_EQ(c.BattingOrder(2, 1), 0);
  EXPECT_EQ(c.BattingOrderPosition(2, 1), 0);
  EXPECT_EQ(g.Endings.GamePitcherEjections, 1);
  EXPECT_TRUE(g.Records.HitBatsmanFlag);
  // The pitcher goes after the batter, so his 1 has replaced the batter's 100.
  EXPECT_EQ(g.Play.PlayPopupSpot, 1);
  // Each ejection's line marks its own player: the batter, then the pitcher.
  std::vector<int> marks;
  for (int line = 1; line <= g.Play.PlayLineCount; ++line) {
    if (game::LineMarks().PlayEjectionMark[line] != 0) marks.push_back(game::LineMarks().PlayEjectionMark[line]);
  }
  EXPECT_EQ(marks, (std::vector<int>{100, 1}));
  EXPECT_EQ(g.Notes.GameNoteCount, 2);
  // Each entry is a blank, the name, a comma and another blank, so two entries meet with two
  // blanks between them.
  EXPECT_EQ(g.Lists.InjuryEjectionNotes, std::string_view(" Last3,  Last1, "));
  EXPECT_TRUE(g.Scoring.PlayDescription.View().ends_with(", Last3 ejected, Last1 ejected"));
}

TEST_F(HitBatsmanIncidentTest, AFielderWhoJoinsTheFightIsEjectedWithoutAGameNote) {
  game::GameState& g = game::Game();
  {
    test::ScriptedDraws draws;
    ScriptToWords(draws, 100);
    ScriptCharge(draws, 2);
    ScriptFielders(draws, 3);
    draws.Int(30, 2).Int(3, 2);
    ResolveHitByPitch();
  }
  const game::GameCounts& c = g.Counts;
  EXPECT_TRUE(AnyLineContains("First3 Last3 has joined the brawl!"));
  EXPECT_TRUE(g.Play.JoinedFight[3]);
  EXPECT_TRUE(g.Play.EjectionOnPlay);
  EXPECT_FALSE(g.Play.BenchesClearedOnPlay);
  EXPECT_EQ(c.Fielders(2, 3), 0);
  EXPECT_EQ(c.BattingOrder(2, 3), 0);
  // Only the man who joined loses his place; his neighbour at second base keeps his.
  EXPECT_EQ(c.Fielders(2, 4), 4);
  EXPECT_EQ(g.Play.PlayPopupSpot, 3);
  // The single note is the batter's. The fielder's ejection shows only in the list below, where
  // the same name stands twice, once for each side.
  EXPECT_EQ(g.Notes.GameNoteCount, 1);
  EXPECT_EQ(g.Lists.InjuryEjectionNotes, std::string_view(" Last3,  Last3, "));
}

TEST_F(HitBatsmanIncidentTest, TheBenchesClear) {
  game::GameState& g = game::Game();
  {
    test::ScriptedDraws draws;
    ScriptToWords(draws, 100);
    ScriptCharge(draws, 2);
    ScriptFielders(draws, 0);
    // Same script as the batter's ejection, except that 1 instead of 2 empties the benches.
    draws.Int(30, 1).Int(3, 2);
    ResolveHitByPitch();
  }
  EXPECT_TRUE(g.Play.BenchesClearedOnPlay);
  EXPECT_TRUE(AnyLineContains("the benches have cleared!"));
}

TEST_F(HitBatsmanIncidentTest, CoolerHeadsPrevailWhenNobodyIsEjected) {
  game::GameState& g = game::Game();
  {
    test::ScriptedDraws draws;
    ScriptToWords(draws, 100);
    // Upset, no charge, no yelling.
    draws.Int(10, 5).Int(4, 2).Int(3, 2).Int(2, 1).Int(2, 1).Int(10, 2).Int(50, 2);
    // Nobody charges, so the fielders at 3 to 9 are never asked and the script goes straight to
    // this last draw.
    draws.Int(30, 2);
    ResolveHitByPitch();
  }
  // The line has to be the last one told, because it closes the incident.
  EXPECT_EQ(game::PlayLineText(g.Play.PlayLineCount), "cooler heads prevail");
  EXPECT_EQ(g.Play.PitchIncidentFlag1, 0);
  EXPECT_EQ(g.Counts.BattingOrder(1, 3), kBatter);
  EXPECT_EQ(g.Notes.GameNoteCount, 0);
  EXPECT_EQ(g.Lists.InjuryEjectionNotes.Size(), 0U);
  EXPECT_FALSE(g.Records.HighlightWorthy);
}

TEST_F(HitBatsmanIncidentTest, TheCatcherHoldingHimBackMayBeEjectedHimself) {
  game::GameState& g = game::Game();
  {
    test::ScriptedDraws draws;
    ScriptToWords(draws, 100);
    // Upset, the catcher holds him back and is to go, no yelling, no charge.
    draws.Int(10, 5).Int(4, 1).Int(3, 1).Int(3, 2).Int(2, 1).Int(2, 1).Int(10, 2).Int(50, 2);
    draws.Int(30, 2);
    ResolveHitByPitch();
  }
  const game::GameCounts& c = g.Counts;
  EXPECT_TRUE(AnyLineContains("Last2 is holding him back"));
  EXPECT_TRUE(AnyLineContains("First2 Last2 has been ejected!"));
  EXPECT_FALSE(AnyLineContains("cooler heads"));
  EXPECT_EQ(c.Fielders(2, 2), 0);
  EXPECT_EQ(c.BattingOrder(2, 2), 0);
  EXPECT_EQ(c.Fielders(2, 1), kPitcher);
  // The batter did not charge, so he keeps his spot in the order; only the catcher loses his
  // places.
  EXPECT_EQ(c.BattingOrder(1, 3), kBatter);
  EXPECT_EQ(g.Play.PlayPopupSpot, 2);
  EXPECT_EQ(g.Notes.GameNoteCount, 1);
  EXPECT_EQ(g.Lists.InjuryEjectionNotes, std::string_view(" Last2, "));
  // The catcher is described by his full name, unlike the batter and the pitcher, who appear by
  // last name only.
  EXPECT_TRUE(g.Scoring.PlayDescription.View().ends_with(", First2 Last2 ejected"));
  // An ejection alone doesn't make the game a highlight; the flag was raised when the batter
  // charged.
  EXPECT_FALSE(g.Records.HighlightWorthy);
}

}  // namespace
}  // namespace zephra::engine
