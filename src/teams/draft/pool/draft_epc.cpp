/*
 * Estimates how many pitches a pool pitcher throws in a game, given in steps of five. The start is
 * batters faced per game times pitches per batter, the latter built from the league's walk and
 * strikeout rates and shifted by his own. The running figure then passes through adjustments,
 * floors and caps whose order matters, as later steps test the result of earlier ones. A call also
 * changes shared data: the active games entry, an invalid era league, and the starts and stamp in
 * the player's record.
 */
#include "teams/draft/pool/draft_epc.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"

namespace zephra::teams {

namespace {

struct Step {
  double AtLeast;
  double Factor;
};

// A pitcher who finishes his starts throws fewer pitches per batter.
constexpr std::array<Step, 5> kCompleteGameFactors{{{0.40, 0.90}, {0.30, 0.92}, {0.20, 0.94}, {0.10, 0.96}, {0.05, 0.99}}};

// The highest figure a season's pitchers reach.
int EraCap(int season) {
  if (season <= 1960) return 150;
  if (season <= 1970) return 145;
  if (season <= 1980) return 140;
  if (season <= 1990) return 135;
  if (season <= 2000) return 130;
  return 120;
}

struct Opponents {
  double AB = 0, BB = 0, K = 0, HBP = 0, SH = 0, SF = 0;
};

Opponents OpponentsOf(const store::PlayerRecord& p) {
  Opponents o;
  for (int split = 1; split <= 2; ++split) {
    const store::BattingStatLine& line = p.Against(1, split);
    o.AB += line.AB;
    o.BB += line.BB;
    o.K += line.K;
    o.HBP += line.HBP;
    o.SH += line.SH;
    o.SF += line.SF;
  }
  return o;
}

double ActiveGames(int player) {
  const int slot = store::Cursor().PlayerSlot;
  // The calculation takes no player argument and works on the cursor's, so the cursor is moved and
  // then put back.
  store::Cursor().PlayerSlot = player;
  ratings::CalcLeagueActiveGames();
  store::Cursor().PlayerSlot = slot;
  std::int32_t& games = ratings::LeagueValues().LeagueActiveGames(player);
  // `games` refers to the table entry, so the 162 is stored there too; it also keeps the caller
  // from dividing by zero.
  if (games == 0) games = 162;
  return games;
}

}  // namespace

// Goes up to the next multiple of 5: 101 gives 21.19, so 105, while 100 gives 20.99 and stays 100.
int EpcShown(int figure) { return static_cast<int>(store::Int(figure / 5.0 + 0.99)) * 5; }

int FindDraftEPC(int player) {
  store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  const store::PitchingStatLine& s = p.Pitching[1];
  const double g = s.G, gs = s.GS, cg = s.CG, sv = s.Sv, bf = s.BF;
  const double ip = s.Outs / 3.0;
  const int g2 = p.Pitching[2].G;
  const int u1 = p.RecentPitchCounts[1];
  const int u2 = p.RecentPitchCounts[2];
  const double per162 = g / ActiveGames(player) * 162;

  // Only the era lookup uses this replacement; the later season tests read `p.Season` as stored.
  const int season = p.Season < 1876 || p.Season > 2100 ? 2009 : p.Season;
  int& eraLeague = store::Eras().EraLeague;
  if (eraLeague != 1 && eraLeague != 2) eraLeague = 1;
  const store::EraRecord& era = store::EraTable(eraLeague, season);
  const double walks = era.WalkRate;
  const double strikeouts = era.StrikeoutRate;

  const double plateAppearances = 1018 + 1.1 * walks;
  const double pitches = 3.3 * (1018 - strikeouts) + 5.5 * walks + 4.8 * strikeouts;
  // With 100 walks and 200 strikeouts this is 4209.4 pitches over 1128 batters, about 3.73, plus
  // 0.1.
  double perBatter = pitches / plateAppearances + 0.1;
  if (p.Season > 2014) perBatter *= 0.95;

  // His own walk and strikeout rates against the league's; an era row
  // without those rates leaves the term out.
  const Opponents opp = OpponentsOf(p);
  // The extra 1 keeps the divisor above 0 when he faced no batters.
  const double oppPA = opp.AB + opp.BB + opp.HBP + opp.SH + opp.SF + 1;
  double own = 0;
  if (walks != 0 && strikeouts != 0) {
    own = 0.4 * (opp.BB / oppPA / (walks / plateAppearances) - 1) +
          0.3 * (opp.K / oppPA / (strikeouts / plateAppearances) - 1);
  }
  double perBatterHis = perBatter + 1.3 * own;

  const double completeRate = cg == 0 || gs == 0 ? 0 : cg / gs;
  for (const Step& step : kCompleteGameFactors) {
    // The steps fall, so the first match is the highest: a rate of 0.35 takes 0.92.
    if (completeRate >= step.AtLeast) {
      perBatterHis *= step.Factor;
      break;
    }
  }
  const double inningsPerGame = ip / (g + 0.1);
  if (inningsPerGame >= 6) perBatterHis -= 0.05 * (inningsPerGame - 6);
  const bool opener = completeRate == 0 && gs != 0 && p.Season > 2017 && inningsPerGame <= 2;

  double x = (g == 0 ? 0 : bf / g) * perBatterHis * 1.06;
  if (store::League().LeagueRules.AlternateRealityRatings == 1) x *= 1.1;
  x = std::min(x, 130.0);
  if (inningsPerGame >= 5 && g2 != 0 && gs > 4) x *= 1.05;
  // Adds more the smaller the share of starts: 10 starts in 20 games add about 20.
  if (!opener && gs != 0 && gs < g) x = x + 40 - 40 * gs / (g + 0.01);
  if (!opener && u1 == 0) {
    if (gs > 0) x = std::max(x, 80.0);
    if (gs > 2) x = std::max(x, 85.0);
    if (gs > 6) x = std::max(x, 90.0);
    if (gs > 6 && completeRate > 0) x = std::max(x, 95.0);
    if (completeRate >= 0.03) x = std::max(x, 100.0);
    if (u2 != 0 && per162 < 50) x *= 0.7;
  }

  x = std::max(x, 15 * inningsPerGame);
  if (u1 == 0 && (cg != 0 || inningsPerGame > 6)) {
    double floor = p.Season < 2000 ? 100 + 115 * completeRate : 95 + 110 * completeRate;
    floor = std::min(floor, 145.0);
    const double startShare = gs / (g + 0.1);
    // A low share meets several of these limits and the smallest wins, 125 at a share of 0.2.
    if (startShare <= 0.3) floor = std::min(floor, 125.0);
    if (startShare <= 0.5) floor = std::min(floor, 130.0);
    if (startShare <= 0.7) floor = std::min(floor, 135.0);
    x = std::max(x, floor);
  }

  if (p.Season <= 1969) x += std::min(10.0, 0.03 * x + 0.15 * (1969 - p.Season));
  if (x >= 10 && ((p.Season > 1972 && eraLeague == 1) || (eraLeague == 2 && p.Season == 1973))) x += 4;
  if (g > 99) x *= 1.2;
  if (x > 1 && x < 20) x = 20;
  if (x < 25 && sv / (g + 0.1) > 0.3) x = 25;
  if (x < 50 && sv > 19 && inningsPerGame > 1.3) x = 50;

  int bonus = 0;
  if (cg > 4) {
    const double b = 1.12 * opp.BB + 0.75 * opp.K;
    if (b > 100) {
      for (double f : {1.2, 1.3, 1.4, 1.5, 1.6}) {
        // Each level passed adds 5: 100 walks and 200 strikeouts give 262, which over 200 innings
        // passes 240 and 260 for a bonus of 10.
        if (b > f * ip) bonus += 5;
      }
    }
  }

  const int cap = EraCap(p.Season);
  x = std::min(x, static_cast<double>(cap));
  if (x > 120 && gs / (g + 0.1) < 0.8 && completeRate < 0.3) x = 120;
  x += bonus;
  if (x >= 60) {
    if (g2 == 0) x *= 0.92;
    else if (g2 == 1) x *= 0.95;
    else if (g2 == 2) x *= 0.98;
    else if (g2 > store::RoundHalfEven(0.6 * g)) x *= 1.02;
    else if (g2 > store::RoundHalfEven(0.2 * g)) x *= 1.01;
  }
  if (per162 < 100) {
    if (x > 30 && u1 > 100) x = 30;
    if (x > 40 && u1 > 75) x = 40;
  }

  std::int64_t e = std::min<std::int64_t>(store::RoundHalfEven(x), bonus + 160);
  if (e < 0) e = 0;
  if (e > 0 && e < 20) e = 20;
  // The bonus lifts the other limits but not the season's cap, so it counts only for a figure
  // below that cap.
  e = std::min<std::int64_t>({e, bonus + 150, cap});

  if (s.G < s.GS) p.Pitching[1].GS = s.G;
  // The stamp 9 marks the record as treated, so `PermanentEPC` is cleared once and a value set
  // later is kept.
  if (p.PermanentEPCStamp != 9) {
    p.PermanentEPC = 0;
    p.PermanentEPCStamp = 9;
  }
  return EpcShown(static_cast<int>(e));
}

}  // namespace zephra::teams
