/*
 * Varies the season lines and ratings of the league players who pass VariedByLegacy. One
 * playing-time factor is drawn per player and handed to the pitching, batting and fielding steps,
 * so that their counts move together. Batting returns a quality factor that fielding needs, which
 * fixes the order of those two. The records are changed in memory and written back once, after the
 * whole loop.
 */
#include "teams/legacy/legacy_variety.h"

#include <algorithm>

#include "store/league/league_players.h"
#include "store/setup/folders_state.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_fields.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {

namespace {

using legacy::PlusMinus;
using legacy::R;
using legacy::StochasticRound;
using legacy::Store;
using legacy::U;

template <class T>
void Round(T& field, double value) {
  Store(field, StochasticRound(value));
}

// value + Rk - Rk, kept within low..high; most ratings move by R2 - R2.
std::uint8_t Nudged(int value, int low, int high, int k = 2) {
  // The first draw has a statement of its own, which fixes the order of the two draws. A rating of
  // 10 with draws of 2 and 1 comes to 11 and is held at 10.
  const int up = R(k);
  return static_cast<std::uint8_t>(std::clamp(value + up - R(k), low, high));
}

bool PitchedForReal(const store::PlayerRecord& p, int primary) {
  const int hits = p.SeasonAgainst.H;
  const int games = p.Pitching[1].G;
  // A draw of 2 asks for 5 games. A player whose primary position is pitcher needs just one, but
  // the limits on hits and outs bind him as well.
  const bool enough = games >= 3 + R(3);
  return hits >= 3 && hits <= 499 && p.Pitching[1].Outs > 9 && (enough || (games > 0 && primary == 1));
}

void ClearPitching(store::PlayerRecord& p) {
  store::PitchingStatLine& m = p.Pitching[1];
  m.G = m.GS = m.CG = 0;
  m.Outs = m.ER = m.R = m.BF = 0;
  m.W = m.L = m.Sv = m.BK = m.WP = m.GIDPInduced = 0;
  store::BattingStatLine& o = p.SeasonAgainst;
  // The whole line is reset below, so IBB is saved first and put back.
  const std::uint8_t ibb = o.IBB;
  o = store::BattingStatLine{};
  o.IBB = ibb;
}

// Here p is the record being changed and o its copy from before. Rates are taken from o, because
// the counts in p are overwritten step by step.
void VaryPitching(store::PlayerRecord& p, const store::PlayerRecord& o, double time, int maxStarts) {
  store::PitchingStatLine& m = p.Pitching[1];
  const store::PitchingStatLine& was = o.Pitching[1];
  const int cap = 80 + R(3);
  if (m.G * time >= cap) Store(m.G, 78 + R(4));
  if (m.GS > 0 && m.GS * time > maxStarts) Store(m.GS, maxStarts);
  // These two factors tie the lines together: above 1 they lower outs, CG and ShO and raise ER,
  // while f2 also raises the hits allowed and f3 the walks.
  const double f2 = PlusMinus(0.1);
  const double f3 = PlusMinus(0.1);
  Round(m.G, m.G * time);
  Round(m.GS, m.GS * time);
  // Games and starts are rounded separately, so starts could otherwise end up above games.
  m.GS = std::min(m.GS, m.G);
  // Outs follow the old outs per game: 600 outs in 30 games, now 33, give 600 / 30.1 * 33, about
  // 658, before the two factors. The 0.1 keeps the divisor above zero.
  Round(m.Outs, was.Outs / (was.G + 0.1) * m.G / ((f2 + 2) / 3) / ((f3 + 3) / 4));
  const double spread = PlusMinus(0.15);
  double decisions = StochasticRound(time * (was.W + was.L) * spread);
  if (decisions >= 0.9 * m.G) decisions = decisions * (0.9 + 0.1 * U());
  const double perGame = m.Outs / 3.0 / (m.G + 1);
  constexpr struct {
    double innings, share, base;
  } kLimits[] = {{7, 0.85, 0.8}, {6.5, 0.8, 0.75}, {6, 0.75, 0.7}, {5.5, 0.7, 0.65}};
  // The rows run from loose to tight, so the tightest one that applies has the last word. At 30
  // games, 6.2 innings a game and 27 decisions, with U at 0.5, the first row gives 30 * 0.85 =
  // 25.5 and the second 30 * 0.8 = 24; the third needs under 6 innings.
  for (const auto& limit : kLimits) {
    if (perGame < limit.innings && decisions > limit.share * m.G) decisions = m.G * (limit.base + 0.1 * U());
  }
  // Wins keep their old share and losses take the rest. A 15-10 pitcher with 20 decisions gets 20
  // * 15 / 25.1, about 11.95 wins; if 12 are stored, 8 losses remain.
  Round(m.W, decisions * was.W / (was.W + was.L + 0.1));
  Store(m.L, legacy::Nearest(decisions - m.W));
  Round(m.CG, was.CG * time / f2 / ((f3 + 2) / 3) * PlusMinus(0.3));
  Round(m.ShO, was.ShO * time / f2 / ((f3 + 2) / 3) * PlusMinus(0.5));
  Round(m.ER, was.ER * time * (f2 + 2) / 3 * (f3 + 3) / 4 * PlusMinus(0.1));
  // Runs allowed include the earned runs: earned runs stay 0.9..1 of the runs, so the
  // ratio of runs to earned runs lies within 1..1/0.9.
  const double ratio = std::clamp(was.R / (was.ER + 0.1) * PlusMinus(0.01), 1.0, 1 / 0.9);
  Round(m.R, m.ER * ratio);
  Round(m.WP, m.WP * time * PlusMinus(0.5) * f3);
  Round(m.BK, m.BK * time * PlusMinus(0.5) * f3);
  Round(m.GIDPInduced, m.GIDPInduced * time * PlusMinus(0.2) * f3);
  store::BattingStatLine& a = p.SeasonAgainst;
  const store::BattingStatLine& before = o.SeasonAgainst;
  Round(a.AB, a.AB * f2);
  Round(a.H, a.H * f2);
  a.H = std::min(a.H, a.AB);
  // Extra-base hits follow the change in hits: 200 hits turned into 180 give 0.9, so 20 homers
  // become 18 before their own draw. No earlier hits gives 0 instead of a division by zero.
  const double perHit = before.H == 0 ? 0.0 : a.H / static_cast<double>(before.H);
  Round(a.Doubles, before.Doubles * perHit * PlusMinus(0.1));
  Round(a.Triples, before.Triples * perHit * PlusMinus(0.1));
  Round(a.HR, before.HR * perHit * PlusMinus(0.1));
  // The remaining counts follow the change in outs, which therefore has to be settled by now.
  const double x = was.Outs == 0 ? 0.0 : m.Outs / static_cast<double>(was.Outs);
  Round(a.K, before.K * x * PlusMinus(0.1));
  Round(a.BB, before.BB * x * f3 * PlusMinus(0.1));
  Round(a.HBP, before.HBP * x * PlusMinus(0.5));
  Round(a.SH, before.SH * x * PlusMinus(0.1));
  Round(a.SF, before.SF * x * PlusMinus(0.1));
  p.HoldRunners = Nudged(p.HoldRunners, 1, 10, 3);
}

// Returns the batting quality factor Q.
double VaryBatting(store::PlayerRecord& p, double time) {
  store::BattingExtraLine& x = p.BattingExtra[1];
  store::BattingStatLine& b = p.SeasonBatting;
  // Above 5.5 appearances a game the batting line stays as it is, games included, and the neutral
  // quality of 1 goes back. The 0.1 allows for zero games: a single at-bat then gives 10 and
  // returns here.
  if ((b.AB + b.BB + b.HBP) / (x.G + 0.1) > 5.5) return 1;
  double quality = 1 + 0.03 * U();
  quality += 0.03 * U();
  const double rate = (b.AB + b.BB) / (x.G * time + 0.1);
  const double bound = 4.2 + 0.1 * U();
  // A rate of 4.6 with a draw of 0.5 multiplies the quality by 4.25 / 4.6, about 0.92.
  if (rate > bound) quality = quality * (4.2 + 0.1 * U()) / rate;
  const double f2 = PlusMinus(0.1);
  const double f3 = PlusMinus(0.1);
  // Games, runs and steals follow playing time alone, the batting line both time and quality.
  const double pq = time * quality;
  Round(x.G, x.G * time);
  Round(x.R, x.R * time * f2 * PlusMinus(0.1));
  Round(x.SB, x.SB * time * (f2 + 1) / 2 * (f3 + 2) / 3 * PlusMinus(0.1));
  Round(x.CS, x.CS * time * (f2 + 1) / 2 * (f3 + 2) / 3 * PlusMinus(0.1));
  Round(b.AB, b.AB * pq);
  Round(b.H, b.H * pq * f2 * PlusMinus(0.1));
  Round(b.Doubles, b.Doubles * pq * f2 * PlusMinus(0.1));
  Round(b.Triples, b.Triples * pq * f2 * PlusMinus(0.1));
  Round(b.HR, b.HR * pq * f2 * PlusMinus(0.1));
  Round(b.RBI, b.RBI * pq * f2 * PlusMinus(0.1));
  Round(b.K, b.K * pq / f2 * PlusMinus(0.1));
  Round(b.BB, b.BB * pq * f3 * PlusMinus(0.1));
  Round(b.HBP, b.HBP * pq * PlusMinus(0.5));
  Round(b.SH, b.SH * pq * PlusMinus(0.3));
  Round(b.SF, b.SF * pq * PlusMinus(0.3));
  return quality;
}

void VaryFielding(store::PlayerRecord& p, int primary, double time, double quality) {
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& f = p.Fielding(pos, 1);
    // A secondary position with few games may be dropped: 2 games go when R(2) gives 1 and R(3)
    // gives at least 2. The primary position is exempt.
    if (pos != primary && f.G > 0) {
      const bool drawn = R(2) == 1;
      const bool few = f.G <= R(3);
      if (drawn && few) f.G = 0;
    }
    // This also catches the positions just dropped, so no counts or range are left without games.
    if (f.G == 0) {
      p.Range[pos] = 0;
      f.PO = f.A = 0;
      f.E = f.DP = f.TP = 0;
      continue;
    }
    p.Range[pos] = Nudged(p.Range[pos], 1, 10);
    const double pq = time * quality;
    const bool infield = pos <= 6;
    Round(f.PO, f.PO * pq * PlusMinus(0.1));
    const double v = infield ? 0.1 : 0.4;
    Round(f.A, f.A * pq * PlusMinus(v));
    Round(f.DP, f.DP * pq * PlusMinus(v));
    Round(f.TP, f.TP * pq * PlusMinus(v));
    Round(f.E, f.E * pq * PlusMinus(infield ? 0.2 : 0.5));
  }
}

}  // namespace

// A fictional rookie tagged R-F passes this test once a league team has him.
bool VariedByLegacy(const store::PlayerRecord& p) {
  return legacy::IsLeagueTeam(p.Team) && legacy::RookieTag(p) != "R-R";
}

void VaryLegacyPlayer(store::PlayerRecord& p) {
  // The copy has to be taken before any step changes p.
  const store::PlayerRecord o = p;
  const int primary = legacy::LegacyPrimaryPosition(p);
  double time = PlusMinus(0.15);
  const int y = legacy::EraYear(p.Season);
  const int g = legacy::EraRow(p.Season).SeasonGames;
  // Time is drawn again when it would reach the season's length. For 160 games, a factor of 1.1
  // and a 162-game season, U at 0.5 gives 0.985 * 162 / 160, so about 159.6 games.
  if (p.BattingExtra[1].G * time >= g && p.BattingExtra[1].G > 0) {
    time = (1 - 0.03 * U()) * g / p.BattingExtra[1].G;
  }
  const int maxStarts = legacy::DrawMaxStarts(y);
  if (PitchedForReal(p, primary)) {
    VaryPitching(p, o, time, maxStarts);
  } else {
    ClearPitching(p);
  }
  const double quality = VaryBatting(p, time);
  VaryFielding(p, primary, time, quality);
  p.OutfieldArm = Nudged(p.OutfieldArm, 1, 10);
  p.CatcherArm = Nudged(p.CatcherArm, 1, 10);
  p.PBRate = Nudged(p.PBRate, 1, 10);
  p.BaseRun = Nudged(p.BaseRun, 1, 10);
  p.HitAndRun = Nudged(p.HitAndRun, 1, 10);
  p.SBJump = Nudged(p.SBJump, 100, 110);
  p.BuntSac = Nudged(p.BuntSac, 100, 110);
  p.BuntHit = Nudged(p.BuntHit, 100, 110);
}

void LegacyVariety() {
  store::Folders().LeagueFolder = Legacy().NewSeasonFolder;
  store::ReadLeaguePlayers();
  store::LeaguePlayerTables& table = store::PlayerTables();
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = table.LeaguePlayers(n);
    if (VariedByLegacy(p)) VaryLegacyPlayer(p);
  }
  store::WriteLeaguePlayers();
}

}  // namespace zephra::teams
