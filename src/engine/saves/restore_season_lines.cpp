/*
 * Adds one player's game figures, stat set 3 and the counter families, to his season figures in
 * set 2 and in the month, home, day or night, opponent and situation tables. The four steps of
 * AddGameLinesToSeason read the game figures and never change them, so their order is free. Sums
 * go through Add, which stops at the limits of the field, while the longest home run is kept as a
 * maximum. Nothing marks a game as added, so a second call for the same player would count it
 * twice.
 */
#include "engine/saves/restore_season_lines.h"

#include <algorithm>
#include <limits>

#include "game/helpers/matchup_players.h"
#include "game/parts/box_score/counter_families.h"
#include "game/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Only what the game step credits as it goes is added: the games played,
// started and finished, the run support and the per-opponent games and
// outs are credited when the game is over.

// Adds to a counter, stopping at the bounds of its field.
template <class T>
void Add(T& field, long long value) {
  // The sum is taken in a wide type first. In a one-byte unsigned field 250 plus 10 is stored as
  // 255; added in the field itself it would wrap to 4.
  const long long sum = static_cast<long long>(field) + value;
  field = static_cast<T>(std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// At-bats, hits, doubles, triples, home runs, runs batted in, walks and
// strikeouts: what the day and night lines keep.
void AddCoreLine(store::BattingStatLine& to, const store::BattingStatLine& from) {
  Add(to.AB, from.AB);
  Add(to.H, from.H);
  Add(to.Doubles, from.Doubles);
  Add(to.Triples, from.Triples);
  Add(to.HR, from.HR);
  Add(to.RBI, from.RBI);
  Add(to.BB, from.BB);
  Add(to.K, from.K);
}

// The day or night line also holds the game's sacrifices, which the plays
// credit to it as they happen: a resumed game keeps them.
void AddDayNightLine(store::BattingStatLine& to, const store::BattingStatLine& from) {
  AddCoreLine(to, from);
  Add(to.SH, from.SH);
  Add(to.SF, from.SF);
}

// Adds all twelve counters that a batting line restored from the box carries: the eight core ones
// and the four named here.
void AddLine(store::BattingStatLine& to, const store::BattingStatLine& from) {
  AddCoreLine(to, from);
  Add(to.IBB, from.IBB);
  Add(to.HBP, from.HBP);
  Add(to.SH, from.SH);
  Add(to.SF, from.SF);
}

// The game's games, starts, complete games, shutouts and holds reach the
// season only when the game is over, so they are not added here.
void AddPitching(store::PitchingStatLine& to, const store::PitchingStatLine& from) {
  Add(to.SvOpp, from.SvOpp);
  Add(to.ER, from.ER);
  Add(to.R, from.R);
  Add(to.WP, from.WP);
  Add(to.BK, from.BK);
  Add(to.BF, from.BF);
  Add(to.Outs, from.Outs);
  Add(to.GIDPInduced, from.GIDPInduced);
  Add(to.Pickoffs, from.Pickoffs);
}

void AddFielding(store::FieldingStatLine& to, const store::FieldingStatLine& from) {
  Add(to.PO, from.PO);
  Add(to.A, from.A);
  Add(to.E, from.E);
  Add(to.DP, from.DP);
  Add(to.TP, from.TP);
  Add(to.Great, from.Great);
}

// Turns a family's counters back into a batting line so that AddLine can take it. The numbers
// follow the order in which SetFamily stores them, home runs second and hits fifth, not the order
// of AddCoreLine.
store::BattingStatLine FamilyLine(game::CounterFamily family, int side, int slot) {
  const auto c = [&](int k) { return static_cast<std::int16_t>(game::FamilyCounter(family, side, slot, k)); };
  store::BattingStatLine line;
  line.AB = c(1);
  line.HR = static_cast<std::uint8_t>(c(2));
  line.Triples = static_cast<std::uint8_t>(c(3));
  line.Doubles = static_cast<std::uint8_t>(c(4));
  line.H = c(5);
  line.BB = c(6);
  line.K = c(7);
  line.RBI = c(8);
  return line;
}

void ReplaySeasonLines(store::PlayerRecord& p, store::PlayerRecord2& p2) {
  for (int hand = 1; hand <= 2; ++hand) {
    AddLine(p.Batting(2, hand), p.Batting(3, hand));
    AddLine(p.Against(2, hand), p.Against(3, hand));
  }
  const store::BattingExtraLine& game = p.BattingExtra[3];
  store::BattingExtraLine& season = p.BattingExtra[2];
  Add(season.R, game.R);
  Add(season.SB, game.SB);
  Add(season.CS, game.CS);
  Add(season.GrandSlams, game.GrandSlams);
  Add(season.GIDP, game.GIDP);
  AddPitching(p.Pitching[2], p.Pitching[3]);
  for (int position = 1; position <= 9; ++position) AddFielding(p.Fielding(position, 2), p.Fielding(position, 3));
  Add(p.PassedBalls[2], p.PassedBalls[3]);
  Add(p.StolenVsCatcher[2], p.StolenVsCatcher[3]);
  Add(p.CaughtStealingVsCatcher[2], p.CaughtStealingVsCatcher[3]);
  Add(p.StolenVsPitcher[2], p.StolenVsPitcher[3]);
  Add(p.CaughtStealingVsPitcher[2], p.CaughtStealingVsPitcher[3]);

  Add(p2.LeftOnBase[2], p2.LeftOnBase[3]);
  Add(p2.InheritedRunners[2], p2.InheritedRunners[3]);
  Add(p2.InheritedRunnersScored[2], p2.InheritedRunnersScored[3]);
  Add(p2.CatcherPickoffs[2], p2.CatcherPickoffs[3]);
  Add(p2.CatcherCounter[2], p2.CatcherCounter[3]);
  Add(p2.BuntSingles[2], p2.BuntSingles[3]);
  Add(p2.InsideParkHR[2], p2.InsideParkHR[3]);
  // A best distance is not a sum: a season best of 430 and a game best of 455 leave 455, while a
  // game without one, at 0, changes nothing.
  p2.LongestHomeRun[2] = std::max(p2.LongestHomeRun[2], p2.LongestHomeRun[3]);
  for (int position = 1; position <= 9; ++position) {
    Add(p2.PoorPlays(position, 2), p2.PoorPlays(position, 3));
    Add(p2.OutsAtPosition(position, 2), p2.OutsAtPosition(position, 3));
    Add(p2.FieldingCounter(position, 2), p2.FieldingCounter(position, 3));
  }
  for (int position = 7; position <= 9; ++position) {
    Add(p2.HomeRunsRobbed(position, 2), p2.HomeRunsRobbed(position, 3));
    Add(p2.OutfieldCounter(position, 2), p2.OutfieldCounter(position, 3));
  }
}

// The season tables the game tables feed while a game is played.
void SituationTables(store::PlayerRecord& p, int side, int slot) {
  AddLine(p.BattingTwoOutRisp, FamilyLine(game::CounterFamily::TwoOutRisp, side, slot));
  AddLine(p.BattingPinch, FamilyLine(game::CounterFamily::PinchHit, side, slot));
  const auto event = [&](int k) { return game::FamilyCounter(game::CounterFamily::GameEvent, side, slot, k); };
  Add(p.StealsOf2nd, event(1));
  Add(p.StealsOf3rd, event(2));
  Add(p.StealsOfHome, event(3));
  Add(p.CaughtStealing2nd, event(4));
  Add(p.CaughtStealing3rd, event(5));
  Add(p.CaughtStealingHome, event(6));
  const auto situation = [&](int k) { return game::FamilyCounter(game::CounterFamily::Situation, side, slot, k); };
  // The twelve counters are three blocks of four, each at-bats, hits, home runs and runs batted
  // in: 1 to 4 fill the Risp fields, 5 to 8 the Risp2Out fields and 9 to 12 the Loaded fields.
  Add(p.RispAtBats, situation(1));
  Add(p.RispHits, situation(2));
  Add(p.RispHomeRuns, situation(3));
  Add(p.RispRBI, situation(4));
  Add(p.Risp2OutAtBats, situation(5));
  Add(p.Risp2OutHits, situation(6));
  Add(p.Risp2OutHomeRuns, situation(7));
  Add(p.Risp2OutRBI, situation(8));
  Add(p.LoadedAtBats, situation(9));
  Add(p.LoadedHits, situation(10));
  Add(p.LoadedHomeRuns, situation(11));
  Add(p.LoadedRBI, situation(12));
}

void MonthHomeAndDayNight(store::PlayerRecord& p, store::PlayerRecord2& p2, int side) {
  const game::GameState& g = game::Game();
  // April is table entry 1 and September entry 6; March falls in with April and October with
  // September, so the index stays from 1 to 6. The month is the game state's, which ResumeGame
  // sets from the box before it restores the players.
  const int month = std::clamp(g.CurrentMonth - 3, 1, 6);
  const int dayNight = g.Records.DayNight == 'N' ? 2 : 1;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& batting = p.Batting(3, hand);
    const store::BattingStatLine& against = p.Against(3, hand);
    // The monthly tables are not split by hand, so both hands add into the same entry: 3 at-bats
    // and 1 give 4.
    Add(p.MonthlyAtBats[month], batting.AB);
    Add(p.MonthlyHits[month], batting.H);
    Add(p.MonthlyHomeRuns[month], batting.HR);
    // Side 2 is the home team, so a visitor's game leaves these lines alone.
    if (side == 2) {
      AddLine(p.BattingHome, batting);
      AddLine(p.AgainstHome, against);
    }
    AddDayNightLine(p2.DayNightBatting[dayNight], batting);
    AddDayNightLine(p2.DayNightAgainst[dayNight], against);
  }
}

void OpponentTables(const store::PlayerRecord& p, store::PlayerRecord3& p3, int side) {
  // 3 - side is the other side. While side 1 is being restored, RestoreSide has not yet loaded
  // side 2, so both team numbers must be in place beforehand.
  const int opponent = store::OpponentIndex(store::Sides().SideTeam[3 - side]);
  // An opponent with index 0 has no entry of its own, and the game is then left out of these
  // tables.
  if (opponent == 0) return;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& b = p.Batting(3, hand);
    Add(p3.OppAB[opponent], b.AB);
    Add(p3.OppH[opponent], b.H);
    Add(p3.OppDoubles[opponent], b.Doubles);
    Add(p3.OppTriples[opponent], b.Triples);
    Add(p3.OppHR[opponent], b.HR);
    Add(p3.OppRBI[opponent], b.RBI);
    Add(p3.OppBB[opponent], b.BB);
    Add(p3.OppK[opponent], b.K);
    Add(p3.OppSH[opponent], b.SH);
    Add(p3.OppSF[opponent], b.SF);
    const store::BattingStatLine& a = p.Against(3, hand);
    Add(p3.OppABAgainst[opponent], a.AB);
    Add(p3.OppHAllowed[opponent], a.H);
    Add(p3.OppBBAllowed[opponent], a.BB);
    Add(p3.OppKPitched[opponent], a.K);
    Add(p3.OppSHAllowed[opponent], a.SH);
    Add(p3.OppSFAllowed[opponent], a.SF);
  }
  // Runs and steals are not kept by hand, so they are added once, outside the loop; inside it they
  // would count double.
  Add(p3.OppR[opponent], p.BattingExtra[3].R);
  Add(p3.OppSB[opponent], p.BattingExtra[3].SB);
}

}  // namespace

void AddGameLinesToSeason(int side, int slot) {
  store::LoadedSides& sides = store::Sides();
  store::PlayerRecord& p = sides.SidePlayers(side, slot);
  store::PlayerRecord2& p2 = sides.SidePlayers2(side, slot);
  // Set 3 and the counter families of this slot must be complete by now, as RestoreSide ensures by
  // calling GameLines and EntryExtras first.
  ReplaySeasonLines(p, p2);
  SituationTables(p, side, slot);
  MonthHomeAndDayNight(p, p2, side);
  OpponentTables(p, sides.SidePlayers3(side, slot), side);
}

}  // namespace zephra::engine
