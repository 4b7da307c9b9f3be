/*
 * Builds one complete, internally consistent walk-off game that tests can print or retell. Rows of
 * batters and pitchers are fed through the Enter overloads, which place the player and his line
 * and add what the base fixture's calls do not take: team hits and season pitching figures.
 * BuildWalkOffGame then fills in innings, season totals, decisions, notes and park in the shared
 * game and store records. The fixture does not run it by itself, so a test has to call it before
 * reading the page.
 */
#pragma once

#include <string_view>

#include "postgame/text_box/text_box_game_test.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::test {

// Rows are filled by position, so the field order is part of the contract: ab to k follow the
// order in which Bat takes them.
struct BatterRow {
  int side;
  int slot;
  std::string_view name;
  int code;
  std::string_view position;
  int ab, r, h, rbi, bb, k;
};

// Innings are given as outs, so 18 means six full innings. The last two fields are season figures
// behind an ERA: Hartigan's 40 earned runs in 330 outs make 40 * 27 / 330, about 3.27.
struct PitcherRow {
  int side;
  int slot;
  std::string_view name;
  int outs, hits, runs, earned, walks, strikeouts, pitches, batters;
  int seasonOuts, seasonEarned;
};

// 1 the pitcher .. 9 right field; 0 for a pinch hitter or runner.
inline int FieldPosition(std::string_view position) {
  constexpr std::string_view kPositions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  // Positions count from 1 but the array from 0, hence p - 1: "LF" is found at index 6 and gives
  // 7. A "DH" matches nothing and also ends up as 0.
  for (int p = 1; p <= 9; ++p) {
    if (kPositions[p - 1] == position) return p;
  }
  return 0;
}

// The golden walk-off game: its players, lines and notes as the text box
// score and the recap read them.
class WalkOffGameTest : public TextBoxGameTest {
 protected:
  // Declaring Enter here hides the base class's version, so the base call must be qualified.
  void Enter(const BatterRow& b) {
    test::TextBoxGameTest::Enter(b.side, b.slot, b.name, b.code, b.position);
    Bat(b.side, b.slot, b.ab, b.r, b.h, b.rbi, b.bb, b.k);
    // The team's hits are summed from its batters, so entering the same row twice would count them
    // twice. The rows below give 9 for Harborview and 8 for Quarrytown, as many as the opposing
    // pitchers allow.
    game::Game().Counts.TeamHits[b.side] += b.h;
  }

  void Enter(const PitcherRow& p) {
    test::TextBoxGameTest::Enter(p.side, p.slot, p.name, 0, "P");
    Pitch(p.side, p.slot, p.outs, p.hits, p.runs, p.earned, p.walks, p.strikeouts, p.pitches, p.batters);
    // The season fields are 16 bits wide, so larger totals than 32767 would not survive the cast.
    Player(p.side, p.slot).Pitching[2].Outs = static_cast<std::int16_t>(p.seasonOuts);
    Player(p.side, p.slot).Pitching[2].ER = static_cast<std::int16_t>(p.seasonEarned);
  }

  // The team record is found through SideTeam, which must already name the side's team when this
  // runs.
  static void TeamSeason(int side, int atBats, int hits, int outs, int earned) {
    store::TeamRecord& t = store::Teams(store::Sides().SideTeam[side]);
    store::TeamBatting(t, 2, 2).AB = static_cast<std::int16_t>(atBats);
    store::TeamBatting(t, 2, 2).H = static_cast<std::int16_t>(hits);
    t.PitchingTotals[2].Outs = static_cast<std::int16_t>(outs);
    t.PitchingTotals[2].ER = static_cast<std::int16_t>(earned);
  }

  // Nine innings at Quarrytown: Harborview change pitchers in the 7th, make
  // an error and give up two in the 9th; the home side turns a double play,
  // steals a base and wins on a single with one out.
  void BuildWalkOffGame() {
    store::SetupRecord& s = store::Setup();
    s.StrikeoutWalkStats = 1;
    s.ExtraBaseHitStats = 1;
    s.BattingAverage = 1;
    s.ShowEra = 1;
    s.SubDescriptions = 1;
    // Quill sits in slot 10 but is listed after Merriweather, whom he batted for, and his code 122
    // follows Merriweather's 121. The starters' codes rise by 20 from one batting spot to the
    // next.
    const BatterRow batters[] = {
        {1, 1, "Brindle", 21, "CF", 5, 1, 2, 0, 0, 1},      {1, 2, "Oakes", 41, "SS", 4, 1, 1, 1, 1, 0},
        {1, 3, "Pellham", 61, "1B", 4, 1, 2, 2, 0, 1},      {1, 4, "Voss", 81, "DH", 4, 0, 1, 0, 0, 2},
        {1, 5, "Danforth", 101, "LF", 4, 0, 0, 0, 0, 1},    {1, 6, "Merriweather", 121, "RF", 3, 1, 1, 0, 1, 0},
        {1, 10, "Quill", 122, "PH", 1, 0, 0, 0, 0, 1},      {1, 7, "Alcott", 141, "3B", 4, 0, 1, 0, 0, 0},
        {1, 8, "Ferrante", 161, "C", 3, 0, 0, 0, 0, 1},     {1, 9, "Gorse", 181, "2B", 3, 0, 1, 0, 0, 0},
        {2, 1, "Keppler", 21, "2B", 4, 1, 1, 0, 1, 0},      {2, 2, "Lindqvist", 41, "CF", 5, 1, 2, 1, 0, 1},
        {2, 3, "Marchetti", 61, "RF", 4, 1, 1, 2, 0, 1},    {2, 4, "Norcross", 81, "1B", 4, 1, 2, 2, 0, 0},
        {2, 5, "Ostrander", 101, "DH", 4, 1, 1, 0, 0, 2},   {2, 6, "Prewitt", 121, "LF", 3, 0, 0, 0, 1, 1},
        {2, 7, "Quennell", 141, "C", 3, 0, 0, 0, 0, 0},     {2, 8, "Radcliffe", 161, "3B", 3, 0, 1, 0, 0, 1},
        {2, 9, "Stanhope", 181, "SS", 3, 0, 0, 0, 0, 0},
    };
    for (const BatterRow& b : batters) Enter(b);
    // Harborview's pitchers record 18 + 7 = 25 outs, two short of nine innings, because the
    // winning run scores with one out in the 9th.
    const PitcherRow pitchers[] = {
        {1, 12, "Hartigan", 18, 5, 2, 2, 2, 6, 94, 24, 330, 40},
        {1, 13, "Ibsen", 7, 3, 3, 2, 0, 0, 41, 11, 120, 12},
        {2, 12, "Upshaw", 27, 9, 4, 4, 2, 7, 128, 37, 400, 50},
    };
    for (const PitcherRow& p : pitchers) Enter(p);
    // Innings, batters' runs and pitchers' runs have to agree: 1 + 2 + 1 = 4 here, and 2 + 1 + 2 =
    // 5 for the home side, charged as 2 to Hartigan and 3 to Ibsen.
    Innings(1, {0, 1, 0, 2, 0, 0, 1, 0, 0});
    Innings(2, {0, 0, 2, 0, 0, 0, 0, 1, 2});
    TeamSeason(1, 3100, 820, 2430, 380);
    TeamSeason(2, 3050, 790, 2450, 350);

    // Game figures go in index 3 and season figures in index 2, so each event needs both.
    // Marchetti has one home run here and 20 for the season.
    Player(1, 2).Batting(3, 2).Doubles = 1;
    Player(1, 2).Batting(2, 2).Doubles = 18;
    Player(2, 2).Batting(3, 2).Doubles = 1;
    Player(2, 2).Batting(2, 2).Doubles = 22;
    Player(1, 3).Batting(3, 2).HR = 1;
    Player(1, 3).Batting(2, 2).HR = 14;
    Player(2, 3).Batting(3, 2).HR = 1;
    Player(2, 3).Batting(2, 2).HR = 20;
    Player(2, 1).BattingExtra[3].SB = 1;
    Player(2, 1).BattingExtra[2].SB = 9;
    // The index order differs from Batting: position comes first, here 5 for third base, then 3
    // for the game or 2 for the season.
    Player(1, 7).Fielding(5, 3).E = 1;
    Player(1, 7).Fielding(5, 2).E = 7;

    game::GameState& g = game::Game();
    g.GameOver = true;
    g.Counts.TeamErrors[1] = 1;
    g.Counts.TeamDoublePlays[2] = 1;
    g.Step.TeamLeftOnBase[1] = 8;
    g.Step.TeamLeftOnBase[2] = 6;
    g.Record.WinningPitcherSide = 2;
    g.Record.WinningPitcherSlot = 12;
    g.Record.LosingPitcherSide = 1;
    g.Record.LosingPitcherSlot = 13;
    g.Record.GameWinningRbiSide = 2;
    // Slot 4 is Norcross, who is also the player named in GameMvpText below.
    g.Record.GameWinningRbiSlot = 4;
    Player(2, 12).Pitching[2].W = 9;
    Player(2, 12).Pitching[2].L = 6;
    Player(1, 13).Pitching[2].W = 2;
    Player(1, 13).Pitching[2].L = 4;
    // Ibsen came in with a 4-2 lead and lost it, so he gets a save opportunity in the game and no
    // save; his season shows 4 saves in 6 chances.
    Player(1, 13).Pitching[3].SvOpp = 1;
    Player(1, 13).Pitching[2].SvOpp = 6;
    Player(1, 13).Pitching[2].Sv = 4;
    g.Runs.WalkOffOutsNote = "1 out when winning run scored";
    // The count must match the number of notes filled in below, which are numbered from 1. The
    // stolen base notes follow the same rule.
    g.Records.SubstitutionNoteCount[1] = 2;
    g.Records.SubstitutionNotes(1, 1) = "Ibsen relieved Hartigan in the 7th";
    g.Records.SubstitutionNotes(1, 2) = "Quill batted for Merriweather in the 8th";
    g.Lists.StolenBaseNoteCounts[2] = 1;
    g.Lists.StolenBaseNoteLines(2, 1) = "Keppler (2nd base off Ibsen/Ferrante)";
    postgame::Summary().GameMvpText = "Arden Norcross";
    store::Ballparks().CurrentPark = 31;
    // The name must go to the park number that CurrentPark selects.
    store::Parks(31).ParkName = "Slate Hollow Park";
  }

};

}  // namespace zephra::test
