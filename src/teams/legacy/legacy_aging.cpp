/*
 * Rewrites the season lines of a league's players so that they stand for one year later.
 * LegacyAging loads the player table, passes each record accepted by AgedByLegacy to
 * AgeLegacyPlayer and saves the table once. AgeLegacyPlayer tries three ways in turn: a blend
 * toward a later season of the same man, a borrowed historical season, and drawn time and quality
 * factors. All of them share one random generator, so moving, adding or skipping a draw changes
 * every result that follows.
 */
#include "teams/legacy/legacy_aging.h"

#include <algorithm>
#include <array>

#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_fields.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_state.h"

namespace zephra::teams {

namespace {

using legacy::R;
using legacy::Store;
using legacy::StochasticRound;
using legacy::U;

// Draws past this many per candidate give up the replacement: the table may
// hold no season that fits him.
constexpr int kReplacementDrawsPerRecord = 20;

// At-bats plus walks only; hit batsmen and sacrifices are not counted.
int PlateAppearances(const store::PlayerRecord& p) { return p.SeasonBatting.AB + p.SeasonBatting.BB; }

// The later season of his own that he moves toward; 0 when none counts.
int LaterSeason(const store::PlayerRecord& p) {
  const LegacyRollState& s = Legacy();
  const int season = p.Season;
  // Both ends are held within 1..LegacyRecordCount, so an empty table or a season past its end
  // gives no loop passes and a result of 0.
  const int first = std::max(1, LegacyFirstRecord(season + 1));
  const int last = std::min(LegacyFirstRecord(season + 5), s.LegacyRecordCount);
  const std::string firstName = p.FirstName.Str();
  const std::string lastName = p.LastName.Str();
  const std::string bats = p.Bats.Str();
  const std::string throws = p.Throws.Str();
  int found = 0;
  for (int c = first; c <= last; ++c) {
    const LegacySnipEntry& e = s.LegacySnip[static_cast<std::size_t>(c)];
    if (e.FirstName != firstName || e.LastName != lastName || e.Bats != bats || e.Throws != throws) continue;
    // Both limits are drawn for every entry that matches by name and hands, even if the first test
    // passes. An entry counts with at least 101 to 175 plate appearances, or with more than 31 to
    // 50 innings.
    const bool batted = e.PlateAppearances >= 100 + R(75);
    const bool pitched = e.Innings > 30 + R(20);
    if (!batted && !pitched) continue;
    // The first qualifying entry is taken without a draw; later ones can only displace it by
    // chance.
    if (found == 0) {
      found = c;
      continue;
    }
    // Pairs of years ahead and odds of one in k. For a 1990 player with entries in 1991 and 1993,
    // 1991 is found first and 1993 replaces it when R(7) gives 1.
    constexpr std::array<std::pair<int, int>, 4> kChances = {{{1, 2}, {2, 4}, {3, 7}, {4, 10}}};
    for (const auto& [offset, k] : kChances) {
      // Drawn before the season is compared, so each further entry uses four draws whichever
      // season it has.
      const bool drawn = R(k) == 1;
      if (drawn && e.Season == season + offset) found = c;
    }
  }
  return found;
}

double DrawBlendWeight() {
  // The usual weight lies between 0.85 and 1, which leans strongly to the later season. Each rule
  // below replaces the weight outright, so the last one drawn wins, and one time in a hundred any
  // weight from 0 up to 1 is possible.
  double w = 0.85 + 0.15 * U();
  if (R(10) == 1) w = 0.5 + 0.5 * U();
  if (R(10) == 1) w = 0.7 + 0.3 * U();
  if (R(10) == 1) w = 0.9 + 0.1 * U();
  if (R(100) == 1) w = U();
  return w;
}

template <class T>
void Blend(T& mine, T theirs, double w) {
  // With 10 of his own, 15 later and w = 0.9 the mix is 14.5; adding 0.99 U and cutting the
  // fraction gives 14 or 15 about equally often.
  Store(mine, StochasticRound((1 - w) * mine + w * theirs));
}

void BlendLine(store::BattingStatLine& mine, const store::BattingStatLine& theirs, double w) {
  Blend(mine.AB, theirs.AB, w);
  Blend(mine.H, theirs.H, w);
  Blend(mine.Doubles, theirs.Doubles, w);
  Blend(mine.Triples, theirs.Triples, w);
  Blend(mine.HR, theirs.HR, w);
  Blend(mine.RBI, theirs.RBI, w);
  Blend(mine.BB, theirs.BB, w);
  Blend(mine.K, theirs.K, w);
  Blend(mine.IBB, theirs.IBB, w);
  Blend(mine.HBP, theirs.HBP, w);
  Blend(mine.SH, theirs.SH, w);
  Blend(mine.SF, theirs.SF, w);
}

// Whether a historical season could replace his: same age and position, a
// playing time in the band drawn for him.
bool Fits(const LegacySnipEntry& e, int age, int position, const store::PlayerRecord& p) {
  if (e.Age != age || e.PrimaryPosition != position) return false;
  if (position == 1) {
    // The upper limit is drawn anew for each candidate, from 101 to 200 innings, and only once the
    // lower limit is passed.
    const bool innings = e.Innings > 39 && e.Innings < 100 + R(100);
    // He is a starter when more than 30% of his games were starts. A starter needs a candidate
    // with at least 15% starts, a reliever one with no more than one or two.
    const bool starter = p.Pitching[1].GS > 0.3 * p.Pitching[1].G;
    const bool starts = starter ? e.GamesStarted >= 0.15 * e.Games : e.GamesStarted <= R(2);
    return innings && starts;
  }
  // The bounds fall in 201..500 and 151..300, so a season of 250 plate appearances fits on some
  // draws and not on others.
  const bool under = e.PlateAppearances < 200 + R(300);
  const bool over = e.PlateAppearances > 150 + R(150);
  return under && over;
}

// Whether any entry of the table can fit at all, whatever the draws.
bool AnyCanFit(int age, int position) {
  const LegacyRollState& s = Legacy();
  for (int i = 1; i <= s.LegacyRecordCount; ++i) {
    const LegacySnipEntry& e = s.LegacySnip[static_cast<std::size_t>(i)];
    if (e.Age != age || e.PrimaryPosition != position) continue;
    // These are the widest bounds that Fits can draw. The starter test is left out, so a true
    // result does not promise a match, and the caller still needs its limit on tries.
    if (position == 1 ? e.Innings > 39 && e.Innings < 200 : e.PlateAppearances > 151 && e.PlateAppearances < 500) {
      return true;
    }
  }
  return false;
}

// A young, little-used player takes a fitting historical season; false
// when none is found.
bool Replaced(store::PlayerRecord& p, int position) {
  const int innings = p.Pitching[1].Outs / 3;
  const bool little = position == 1 ? innings < 30 + R(20) : PlateAppearances(p) < 100 + R(50);
  if (!little || p.Age > 18) return false;
  int age = p.Age + 1;
  if (age < 20) age = 25 + R(10);
  const LegacyRollState& s = Legacy();
  if (s.LegacyRecordCount == 0 || !AnyCanFit(age, position)) return false;
  // Widened before multiplying so the product is formed in long; 1000 entries allow 20000 draws.
  const long tries = static_cast<long>(s.LegacyRecordCount) * kReplacementDrawsPerRecord;
  for (long t = 0; t < tries; ++t) {
    // Adding 0.7 and cutting gives 0 up to the record count. With 10 entries, U = 0.02 gives 0.9
    // and so 0, which the next test rejects as there is no entry 0.
    const int e = static_cast<int>(store::Int(U() * s.LegacyRecordCount + 0.7));
    if (e < 1 || e > s.LegacyRecordCount) continue;
    if (!Fits(s.LegacySnip[static_cast<std::size_t>(e)], age, position, p)) continue;
    // The whole record is about to be overwritten, so his identity, club, season and age are put
    // back from this copy.
    const store::PlayerRecord kept = p;
    p = LegacyHistoricalRecord(e);
    p.LastName = kept.LastName;
    p.ShortName = kept.ShortName;
    p.FirstName = kept.FirstName;
    p.Bats = kept.Bats;
    p.Throws = kept.Throws;
    p.Team = kept.Team;
    p.HomePark = kept.HomePark;
    p.Season = kept.Season;
    p.Age = kept.Age;
    p.PlayerId = kept.PlayerId;  // his own record number, not the historical one's
    return true;
  }
  return false;
}

template <class T>
void Scale(T& field, double factor) {
  Store(field, StochasticRound(field * factor));
}

}  // namespace

bool AgedByLegacy(const store::PlayerRecord& p) {
  const int team = p.Team;
  // Team numbers 81 to 199 and those above 240 are left alone.
  if (!(team == store::kFreeAgentTeam || (team >= 1 && team <= 80) || (team >= 200 && team <= 240))) return false;
  if (p.BattingExtra[1].G <= 0 && p.Pitching[1].G <= 0) return false;
  const std::string tag = legacy::RookieTag(p);
  // The rookie tags exclude him only in the free-agent pool; the same tag on a club's player does
  // not.
  return !(team == store::kFreeAgentTeam && (tag == "R-R" || tag == "R-F" || tag == "R"));
}

void BlendTowardLaterSeason(store::PlayerRecord& p, const store::PlayerRecord& f, double w) {
  store::BattingExtraLine& x = p.BattingExtra[1];
  Blend(x.G, f.BattingExtra[1].G, w);
  Blend(x.R, f.BattingExtra[1].R, w);
  Blend(x.SB, f.BattingExtra[1].SB, w);
  Blend(x.CS, f.BattingExtra[1].CS, w);
  BlendLine(p.SeasonBatting, f.SeasonBatting, w);
  BlendLine(p.SeasonAgainst, f.SeasonAgainst, w);
  store::PitchingStatLine& m = p.Pitching[1];
  const store::PitchingStatLine& t = f.Pitching[1];
  Blend(m.G, t.G, w);
  Blend(m.GS, t.GS, w);
  Blend(m.CG, t.CG, w);
  Blend(m.ShO, t.ShO, w);
  Blend(m.W, t.W, w);
  Blend(m.L, t.L, w);
  Blend(m.Sv, t.Sv, w);
  Blend(m.WP, t.WP, w);
  Blend(m.BK, t.BK, w);
  Blend(m.Outs, t.Outs, w);
  Blend(m.ER, t.ER, w);
  Blend(m.R, t.R, w);
  Blend(m.GIDPInduced, t.GIDPInduced, w);
  Blend(p.PassedBalls[1], f.PassedBalls[1], w);
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& a = p.Fielding(pos, 1);
    const store::FieldingStatLine& b = f.Fielding(pos, 1);
    Blend(a.G, b.G, w);
    Blend(a.PO, b.PO, w);
    Blend(a.A, b.A, w);
    Blend(a.E, b.E, w);
    Blend(a.DP, b.DP, w);
    Blend(a.TP, b.TP, w);
    // Range follows the later season where it has one, kept on its scale.
    if (f.Range[pos] != 0) {
      const int range = legacy::Nearest((1 - w) * p.Range[pos] + w * f.Range[pos]);
      // Clamped to 1..10 because his own range may be 0: a later 8 at w = 0.9 then gives 7.2,
      // stored as 7.
      p.Range[pos] = static_cast<std::uint8_t>(std::clamp(range, 1, 10));
    }
  }
  // Games and starts are rounded with separate draws, so a pitcher who only starts could get 30
  // games and 31 starts from the same 30.5.
  m.GS = std::min(m.GS, m.G);
}

void AgeGenerically(store::PlayerRecord& p) {
  const int y = legacy::EraYear(p.Season);
  const int g = legacy::EraRow(p.Season).SeasonGames;
  // A 162-game season gives a limit of 143 to 162 games.
  const int maxGames = g + 1 - R(20);
  // One draw per statement: C++ does not fix the order in which the operands of + and - are
  // evaluated, so two draws in one expression could change places.
  const int lowDraw = R(5);
  const double maxPitcherGames = lowDraw + 0.46 * maxGames - R(5);
  const int maxStarts = legacy::DrawMaxStarts(y);
  const double upPeak = 5 * U();
  // The sum is 32 plus one draw below 5 minus another, so the peak age falls in 27..36, mostly
  // near the middle.
  const int peak = static_cast<int>(store::Int(31.5 + upPeak - 5 * U() + 0.5));
  const double q0 = 0.02 * U();
  double quality = 1 + q0 - 0.02 * U();
  const double p0 = 0.02 * U();
  double time = 1 + p0 - 0.02 * U();
  const int age = p.Age;
  // Three players in ten skip the age rules and keep both factors within 0.02 of 1.
  if (R(10) <= 7) {
    if (age > peak) {
      quality = 1 - 0.05 * U();
      time = 1 - 0.05 * U();
      // The first two rules set time afresh from quality, so they do not add up; the third lowers
      // quality afterwards without changing time. For a peak of 30 the age needed is drawn between
      // 32 and 36.
      for (int rule = 0; rule < 3; ++rule) {
        const bool drawn = R(3) == 1;
        const bool past = age >= peak + 1 + R(5);
        if (!(drawn && past)) continue;
        if (rule < 2) {
          time = quality - 0.2 * U();
        } else {
          quality = quality - 0.05 * U();
        }
      }
    } else {
      quality = 1 + 0.05 * U();
      time = 1 + 0.05 * U();
      constexpr std::array<double, 3> kGains = {0.2, 0.3, 0.3};
      // The mirror of the decline: three rules may set time up to 0.2 or 0.3 above quality, and
      // the fourth raises quality itself. With a peak of 32, a player of 26 passes every age test.
      for (int rule = 0; rule < 4; ++rule) {
        const bool drawn = R(3) == 1;
        const bool young = age <= peak - 1 - R(5);
        if (!(drawn && young)) continue;
        if (rule < 3) {
          time = quality + kGains[static_cast<std::size_t>(rule)] * U();
        } else {
          quality = quality + 0.05 * U();
        }
      }
    }
  }
  const int primary = legacy::LegacyPrimaryPosition(p);
  store::PitchingStatLine& m = p.Pitching[1];
  store::BattingExtraLine& x = p.BattingExtra[1];
  if (primary == 1) {
    // Time is cut back so the scaled count stays under the limit: 80 games at 1.1 would be 88, and
    // against a limit of 74 time becomes 74 / 80.1, or about 0.92. The test on starts can then
    // only lower it further.
    if (m.G * time > maxPitcherGames) time = maxPitcherGames / (m.G + 0.1);
    if (m.GS * time > maxStarts) time = maxStarts / (m.GS + 0.1);
  } else if (x.G * time > maxGames) {
    time = maxGames / (x.G + 0.1);
  }
  // These products serve the fielding lines; the batting and pitching lines use a second pair,
  // worked out after the plate appearance limit below may have changed time.
  const double pq = time * quality;
  const double pOverQ = time / quality;
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& f = p.Fielding(pos, 1);
    if (f.G == 0) continue;
    // A fresh threshold for each position, so a small change in quality moves some ranges and not
    // others, by one step at most.
    const bool better = quality > 1 + 0.05 * U();
    const bool worse = quality < 1 - 0.05 * U();
    int range = p.Range[pos] + (better ? 1 : 0) - (worse ? 1 : 0);
    p.Range[pos] = static_cast<std::uint8_t>(std::clamp(range, 1, 10));
    Store(f.G, legacy::Nearest(f.G * time));
    Store(f.A, legacy::Nearest(f.A * pq));
    Store(f.PO, legacy::Nearest(f.PO * pq));
    Store(f.DP, legacy::Nearest(f.DP * pq));
    Store(f.TP, legacy::Nearest(f.TP * pq));
    // Errors are divided by quality, so a better year brings fewer of them in the same playing
    // time.
    Store(f.E, legacy::Nearest(f.E * pOverQ));
    if (pos == primary) continue;
    // Judged on the games already scaled. A secondary position with 2 games is wiped when R(5)
    // draws 3 or more; with 3 or 4 games it also needs the one-in-three draw. The primary position
    // is never wiped, and its games are read again below.
    const bool few = f.G < R(5);
    const bool drop = f.G < 3 || R(3) == 1;
    if (few && drop) f = store::FieldingStatLine{};
  }
  const int pa = PlateAppearances(p);
  // Above 700 plate appearances time is set to land on 681 to 710: for 680 and a draw of 690 it
  // becomes about 1.015. The cast keeps the division from dropping its fraction.
  if (pa * time > 700) time = (680 + R(30)) / static_cast<double>(pa);
  const double pq2 = time * quality;
  const double pOverQ2 = time / quality;
  Scale(x.G, time);
  // The fielding games were scaled with the earlier time, which may have been larger, so games
  // played are lifted to at least those at his main position.
  x.G = std::max<std::int16_t>(x.G, p.Fielding(primary, 1).G);
  Scale(x.R, pq2);
  Scale(x.SB, pq2);
  Scale(x.CS, pq2);
  Scale(x.GIDP, pq2);
  store::BattingStatLine& b = p.SeasonBatting;
  // At-bats follow time alone while hits follow time and quality, so the average moves with
  // quality: 150 hits in 500 at-bats at quality 1.04 and time 1 become about 156, or .312.
  Scale(b.AB, time);
  Scale(b.H, pq2);
  Scale(b.Doubles, pq2);
  Scale(b.Triples, pq2);
  Scale(b.HR, pq2);
  Scale(b.BB, pq2);
  Scale(b.HBP, pq2);
  Scale(b.SH, pq2);
  Scale(b.SF, pq2);
  Scale(b.RBI, pq2);
  Scale(b.IBB, pq2);
  // For a batter's strikeouts, lower is better, so quality divides.
  Scale(b.K, pOverQ2);
  Scale(m.G, time);
  Scale(m.GS, time);
  m.GS = std::min(m.GS, m.G);
  Scale(m.Outs, time);
  Scale(m.CG, pq2);
  Scale(m.W, pq2);
  Scale(m.L, pq2);
  Scale(m.Sv, pq2);
  Scale(m.ShO, pq2);
  Scale(m.WP, pOverQ2);
  Scale(m.BK, pOverQ2);
  // What opponents do against him runs the other way: quality divides their hits, walks and runs
  // batted in, and multiplies only their strikeouts.
  store::BattingStatLine& o = p.SeasonAgainst;
  Scale(o.AB, pOverQ2);
  Scale(o.H, pOverQ2);
  Scale(o.Doubles, pOverQ2);
  Scale(o.Triples, pOverQ2);
  Scale(o.HR, pOverQ2);
  Scale(o.BB, pOverQ2);
  Scale(o.HBP, pOverQ2);
  Scale(o.SF, pOverQ2);
  Scale(o.RBI, pOverQ2);
  Scale(o.IBB, pOverQ2);
  o.SH = std::min<std::uint8_t>(o.SH, 30);
  Scale(o.SH, pOverQ2);
  Scale(o.K, pq2);
}

void AgeLegacyPlayer(store::PlayerRecord& p) {
  for (int pos = 1; pos <= 9; ++pos) {
    // A count such as 215 becomes 115 here, before any of the three ways reads it.
    if (p.Fielding(pos, 1).G > 200) p.Fielding(pos, 1).G -= 100;
  }
  const int later = LaterSeason(p);
  if (later > 0) {
    const double w = DrawBlendWeight();
    BlendTowardLaterSeason(p, LegacyHistoricalRecord(later), w);
    return;
  }
  // A refusal leaves the record unchanged but may have used many draws.
  if (Replaced(p, legacy::LegacyPrimaryPosition(p))) return;
  AgeGenerically(p);
}

void LegacyAging() {
  // The read and the write take no path, so the folder must be set before both; it stays set
  // afterwards.
  store::Folders().LeagueFolder = Legacy().NewSeasonFolder;
  store::ReadLeaguePlayers();
  store::LeaguePlayerTables& table = store::PlayerTables();
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = table.LeaguePlayers(n);
    if (!AgedByLegacy(p)) continue;
    AgeLegacyPlayer(p);
  }
  store::WriteLeaguePlayers();
}

}  // namespace zephra::teams
