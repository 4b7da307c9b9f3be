/*
 * Fills the pitch-count tables in `PitchModel()` for the side the cursor points at.
 * `SetPitchCountData` reads the era of that side's team once, then `FillSlot` turns each roster
 * slot's real-season lines into in-play rates and expected pitches per plate appearance.
 * `CurrentSide` has to be set before the call. The era lookup also leaves its season and league in
 * the game's `Outcome`, and the workload step uses up random draws.
 */
#include "engine/outcome/pitch_model/pitch_count_model.h"

#include <algorithm>

#include "engine/outcome/pitch_model/era_rates.h"
#include "game/helpers/matchup_players.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

// The league a side's pitch counts are measured against.
struct LeagueContext {
  double WalkRate = 0;       // per plate appearance
  double StrikeoutRate = 0;  // per plate appearance
  double Base = 0;           // pitches per plate appearance, the model's starting point
};

// The era of the side's team: its season (2009 outside 1876..2100) and
// league (1 outside 1..2).
LeagueContext ContextOf(int side, game::OutcomeState& o) {
  const int team = store::Sides().SideTeam[side];
  // Season 0 fails the range test below, so a side without a valid team is measured against 2009,
  // league 1.
  int season = store::IsTeamNumber(team) ? store::Teams(team).Season : 0;
  int league = store::IsTeamNumber(team) ? store::Teams(team).League : 1;
  if (season < 1876 || season > 2100) season = 2009;
  if (league < 1 || league > 2) league = 1;
  o.EraSeason = season;
  o.EraLeague = league;
  const store::EraRecord& era = game::EraRow(league, season);
  const double pa = EraPlateAppearances(era);
  LeagueContext c{era.WalkRate / pa, era.StrikeoutRate / pa, EraPitchesPerPA(era) + 0.1};
  if (season > 2014) c.Base *= 0.95;
  return c;
}

// The added plate appearance counts as a ball in play and keeps an empty line from dividing by
// zero: 600 appearances with 155 strikeouts, walks and hit batsmen give 446/601, about 0.74.
double InPlayRate(const game::LineCounts& l) {
  const double pa = l.PlateAppearances() + 1;
  return (pa - l.Strikeouts - l.Walks - l.HitByPitch) / pa;
}

// Pitches per plate appearance from a line's walk and strikeout rates
// against the league's, spread a little wider than the rates alone.
double PitchesPerPA(const game::LineCounts& l, const LeagueContext& league) {
  const double pa = l.PlateAppearances() + 1;
  double x = league.Base;
  // A ratio of 1 cancels out. A walk ratio of 1.5 adds 0.2, which the last line widens to 0.26.
  x += 0.4 * RatioToLeague(l.Walks / pa, league.WalkRate) - 0.4;
  x += 0.3 * RatioToLeague(l.Strikeouts / pa, league.StrikeoutRate) - 0.3;
  return x + 0.3 * (x - league.Base);
}

double CompleteGameFactor(double share) {
  if (share >= 0.4) return 0.9;
  if (share >= 0.3) return 0.92;
  if (share >= 0.2) return 0.94;
  if (share >= 0.1) return 0.96;
  if (share >= 0.05) return 0.99;
  return 1;
}

// A pitcher's expected pitches over both hands follow his replay workload
// against his real one, within a fifth of the league's.
double Workload(double x, const store::PlayerRecord& p, const LeagueContext& league) {
  const store::PitchingStatLine& real = p.Pitching[1];
  const store::PitchingStatLine& replay = p.Pitching[2];
  // The minimum samples also keep the divisors below from being zero. The tests stop at the first
  // failure, so the number of draws varies.
  if (real.G > store::RandomInt(5) && replay.G >= store::RandomInt(3) && real.BF > store::RandomInt(5) + 20 &&
      replay.BF >= store::RandomInt(3) + 20) {
    const double r = (static_cast<double>(replay.BF) / replay.G) / (static_cast<double>(real.BF) / real.G);
    if (r > 1 + 0.05 * store::NextRandom()) {
      x *= 1.05;
    } else if (r < 1 - 0.05 * store::NextRandom()) {
      x *= 0.94;
    }
  }
  return std::clamp(x, 0.8 * league.Base, 1.2 * league.Base);
}

double CompleteGames(double x, const store::PlayerRecord& p) {
  const store::PitchingStatLine& real = p.Pitching[1];
  const store::PitchingStatLine& replay = p.Pitching[2];
  if (real.CG > 0 && real.GS > 0) x *= CompleteGameFactor(static_cast<double>(real.CG) / real.GS);
  if (real.CG > 1 && real.GS > 4 && replay.CG > 1 && replay.GS > 4) {
    // The steps stack: a ratio above 1.2 passes both upper tests and multiplies by 1.1025, one
    // below 0.8 by 0.9025.
    const double q = (static_cast<double>(replay.CG) / replay.GS) / (static_cast<double>(real.CG) / real.GS);
    if (q > 1.2) x *= 1.05;
    if (q > 1.1) x *= 1.05;
    if (q < 0.9) x *= 0.95;
    if (q < 0.8) x *= 0.95;
  }
  return x;
}

void FillSlot(int side, int slot, const LeagueContext& league) {
  PitchCountModel& m = PitchModel();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  for (int hand = 1; hand <= 3; ++hand) {
    const game::LineCounts batting = hand == 3 ? game::BothHands(p.Batting, 1) : game::Counts(p.Batting(1, hand));
    const game::LineCounts pitching = hand == 3 ? game::BothHands(p.Against, 1) : game::Counts(p.Against(1, hand));
    m.BatterInPlayRate(side, slot)[hand] = InPlayRate(batting);
    m.PitcherInPlayRate(side, slot)[hand] = std::min(InPlayRate(pitching), 1.0);
    m.BatterPitchesPerPA(side, slot)[hand] = PitchesPerPA(batting, league);
    double x = PitchesPerPA(pitching, league);
    // The workload applies to the combined hands alone and comes before the complete-game factors,
    // so its clamp does not bound them; the floor of 2.7 does.
    if (hand == 3) x = Workload(x, p, league);
    m.PitcherPitchesPerPA(side, slot)[hand] = std::max(CompleteGames(x, p), 2.7);
  }
  const double inningsPerGame = p.Pitching[1].Outs / 3.0 / (p.Pitching[1].G + 0.1);
  // Taken off after the floor: 210 outs in 10 games are 70/10.1, about 6.93 innings, and lower
  // each value by about 0.05.
  if (inningsPerGame >= 6) {
    for (int hand = 1; hand <= 3; ++hand) m.PitcherPitchesPerPA(side, slot)[hand] -= (inningsPerGame - 6) * 0.05;
  }
}

}  // namespace

void SetPitchCountData() {
  const int side = store::Cursor().CurrentSide;
  const LeagueContext league = ContextOf(side, game::Game().Outcome);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) FillSlot(side, slot, league);
}

}  // namespace zephra::engine
