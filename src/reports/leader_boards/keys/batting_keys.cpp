/*
 * Computes the batting statistics that a text key can name and registers them in the key table. A
 * key function takes the player's context and a small number that packs which variant is wanted,
 * writes the result to c.Value and returns false when there is no number to give. Most of the keys
 * come from crossing a word such as HITS with a scope such as AT HOME: ScopeLine picks or derives
 * the counters, then WordValue picks the figure. AddBattingKeys packs the numbers that the
 * functions unpack, so both sides must keep the same order.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "reports/leader_boards/boards/batting_categories.h"
#include "reports/leader_boards/keys/key_lines.h"
#include "reports/leader_boards/keys/key_table.h"
#include "reports/leader_boards/keys/replay_norms.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/stats/batting_line_totals.h"
#include "store/stats/split_lines.h"

// The batting keys: counters and rates by scope, running, situations, runs
// created and the park-adjusted indexes.
namespace zephra::reports {

namespace {

using Q = Qualification;

// The order is shared with kScopeSuffixes, and the value is the upper part of ScopedWord's
// argument.
enum Scope { kBoth, kVsLeft, kVsRight, kHome, kRoad, kPinch, kScopes };
constexpr std::array<std::string_view, kScopes> kScopeSuffixes = {"",         " VS LEFTY", " VS RIGHTY",
                                                                  " AT HOME", " ON ROAD",  " AS PINCH HITTER"};

// The order is shared with kWordNames and with the array in WordValue. The rates must stay last,
// from kAverage on, because AddBattingKeys tells rates from counters by that position.
enum Word {
  kAtBats, kHits, kDoubles, kTriples, kHomeRuns, kWalks, kStrikeouts, kRunsBattedIn, kSacrificeHits,
  kSacrificeFlies, kHitByPitch, kIntentionalWalks, kTotalBases, kAverage, kOnBase, kSlugging, kWords
};
constexpr std::array<std::string_view, kWords> kWordNames = {
    "AT BATS",         "HITS",         "DOUBLES",           "TRIPLES",     "HOME RUNS",      "BASE ON BALLS",
    "STRIKEOUTS",      "RUNS BATTED IN", "SACRIFICE HITS",  "SACRIFICE FLIES", "HIT BY PITCH", "INTENTIONAL WALKS",
    "TOTAL BASES",     "BATTING AVERAGE", "ON BASE PCT",    "SLUGGING PCT"};

KeyLine Left(const KeyContext& c) { return LineOf(c.P.Batting(c.StatSet, 1)); }
KeyLine Right(const KeyContext& c) { return LineOf(c.P.Batting(c.StatSet, 2)); }
KeyLine Both(const KeyContext& c) { return Left(c) + Right(c); }

KeyLine ScopeLine(const KeyContext& c, int scope) {
  switch (scope) {
    case kVsLeft: return Left(c);
    case kVsRight: return Right(c);
    case kHome: return LineOf(c.P.BattingHome);
    // The road line is derived, not read: 500 at-bats in all with 240 at home leave 260 on the
    // road.
    case kRoad: return Both(c) - LineOf(c.P.BattingHome);
    case kPinch: return LineOf(c.P.BattingPinch);
    default: return Both(c);
  }
}

// The value of word `arg % kWords` over the lines of scope `arg / kWords`.
double WordValue(const KeyLine& l, int word) {
  // Follows the order of Word, which is not the field order of KeyLine: the sacrifices come before
  // hit by pitch and intentional walks here.
  const std::array<double, kWords> values = {
      double(l.AB),  double(l.H),   double(l.Doubles), double(l.Triples), double(l.HR),  double(l.BB),
      double(l.K),   double(l.RBI), double(l.SH),      double(l.SF),      double(l.HBP), double(l.IBB),
      double(TotalBases(l)), Rounded(Average(l), 3), Rounded(OnBase(l), 3), Rounded(Slugging(l), 3)};
  return values[static_cast<std::size_t>(word)];
}

bool ScopedWord(KeyContext& c, int arg) {
  // Argument 36 is scope 36 / 16 = 2, against right-handers, and word 36 % 16 = 4, home runs.
  c.Value = WordValue(ScopeLine(c, arg / kWords), arg % kWords);
  return true;
}

const store::BattingExtraLine& Extra(const KeyContext& c) { return c.P.BattingExtra[c.StatSet]; }

enum ExtraField { kGames, kRuns, kStolenBases, kCaughtStealing, kGrandSlams, kDoublePlays, kHitStreak, kLongStreak };

bool ExtraCounter(KeyContext& c, int field) {
  const store::BattingExtraLine& e = Extra(c);
  // The two streaks come from stat set 2 whichever set is asked for; the other counters follow
  // c.StatSet.
  const store::BattingExtraLine& replay = c.P.BattingExtra[2];
  const std::array<int, 8> values = {e.G, e.R, e.SB, e.CS, e.GrandSlams, e.GIDP, replay.HitStreak, replay.LongHitStreak};
  c.Value = values[static_cast<std::size_t>(field)];
  return true;
}

bool PlateAppearancesKey(KeyContext& c, int) {
  c.Value = c.SumPlateAppearances;
  return true;
}

bool StolenBasePct(KeyContext& c, int) {
  const store::BattingExtraLine& e = Extra(c);
  // Testing for no steals also keeps the divisor above 0. 30 steals and 10 times caught give 75.
  c.Value = e.SB == 0 ? 0 : Rounded(100.0 * e.SB / (e.SB + e.CS), 0);
  return true;
}

bool IsolatedPower(KeyContext& c, int) {
  const KeyLine b = Both(c);
  c.Value = Rounded(Slugging(b) - Average(b), 3);
  // The minimum is tested here because the table entry names no rule; a player short of it gets 0.
  // HomeRunPct and TotalAverage do the same.
  if (!MeetsRule(c, Q::PlateAppearances)) c.Value = 0;
  return true;
}

bool HomeRunPct(KeyContext& c, int) {
  const KeyLine b = Both(c);
  c.Value = Rounded(100 * Ratio(b.HR, b.AB), 1);
  if (!MeetsRule(c, Q::PlateAppearances)) c.Value = 0;
  return true;
}

bool TotalAverage(KeyContext& c, int) {
  const KeyLine b = Both(c);
  const store::BattingExtraLine& e = Extra(c);
  // Bases gained over outs made. With 300 total bases, 70 walks, 5 hit by pitch and 25 steals the
  // top is 400; 550 at-bats less 160 hits, plus 5 caught and 5 double plays, also make 400, so the
  // value is 1.000.
  c.Value = Rounded(Ratio(TotalBases(b) + b.BB + b.HBP + e.SB, b.AB - b.H + e.CS + e.GIDP), 3);
  if (!MeetsRule(c, Q::PlateAppearances)) c.Value = 0;
  return true;
}

bool OnBasePlusSlugging(KeyContext& c, int scope) {
  const KeyLine l = ScopeLine(c, scope);
  // The sum is rounded once, so it can differ from the sum of the two shown rates: .3504 + .4504
  // gives .801, while .350 + .450 would give .800.
  c.Value = Rounded(OnBase(l) + Slugging(l), 3);
  return true;
}

// Steals and times caught at second (0), third (1) and home (2); with
// `arg` 3..5 the steal percentage of base arg - 3.
bool BaseStealing(KeyContext& c, int arg) {
  const std::array<int, 3> steals = {c.P.StealsOf2nd, c.P.StealsOf3rd, c.P.StealsOfHome};
  const std::array<int, 3> caught = {c.P.CaughtStealing2nd, c.P.CaughtStealing3rd, c.P.CaughtStealingHome};
  // The remainder picks the base in all three groups, and arguments 6..8 give the times caught.
  // Argument 4 is the percentage for third base: 12 steals and 4 caught give 75. Unlike
  // StolenBasePct, this percentage is not rounded here.
  const auto base = static_cast<std::size_t>(arg % 3);
  if (arg < 3) {
    c.Value = steals[base];
  } else if (arg < 6) {
    c.Value = 100 * Ratio(steals[base], steals[base] + caught[base]);
  } else {
    c.Value = caught[base];
  }
  return true;
}

// Situation s (0 runners in scoring position, 1 the same with two out,
// 2 bases loaded) times 5 plus the word: at-bats, hits, home runs, runs
// batted in, batting average.
bool Situation(KeyContext& c, int arg) {
  const store::PlayerRecord& p = c.P;
  const std::array<std::array<int, 4>, 3> counts = {{
      {p.RispAtBats, p.RispHits, p.RispHomeRuns, p.RispRBI},
      {p.Risp2OutAtBats, p.Risp2OutHits, p.Risp2OutHomeRuns, p.Risp2OutRBI},
      {p.LoadedAtBats, p.LoadedHits, p.LoadedHomeRuns, p.LoadedRBI},
  }};
  const std::array<int, 4>& s = counts[static_cast<std::size_t>(arg / 5)];
  const int word = arg % 5;
  // The average is worked out from the first two counters, since the row holds only four: 9 hits
  // in 30 at-bats give .300. Argument 7 is row 1, word 2: home runs with runners in scoring
  // position and two out.
  c.Value = word < 4 ? s[static_cast<std::size_t>(word)] : Rounded(Ratio(s[1], s[0]), 3);
  return true;
}

bool RunsCreated(KeyContext& c, int) {
  store::Cursors& cursors = store::Cursor();
  // The player, the stat set and the at-bats are handed over through shared state, so they must be
  // set before the calculation below. The cursor is not put back afterwards.
  cursors.PlayerSlot = c.Player;
  cursors.StatSet = c.StatSet;
  store::BattingLineTotals& totals = store::BattingTotals();
  totals.SumAtBats = c.SumAtBats;
  // The store clears its texts first, so a negative estimate reads 0, never
  // the text an earlier player left.
  store::CalcLeagueRunsCreatedTexts(0);
  // The estimate comes back as text and is turned into a number again before rounding.
  c.Value = Rounded(store::Val(totals.RunRateTexts[3]), 1);
  if (!ReachesRoundedMinimum(c.SumPlateAppearances, c.TeamGames)) c.Value = 0;
  return true;
}

// The park a player's indexes are corrected for: park 1, or his team's
// home park for a team 1..80; for real statistics his own park. A number
// outside the park table counts as the neutral park.
int IndexPark(const KeyContext& c) {
  int park = store::kNeutralPark;
  if (c.P.Team >= 1 && c.P.Team <= 80) park = store::Teams(c.P.Team).HomePark;
  // Comes after the team test so that it overrides the team's park for real statistics.
  if (c.StatSet == 1) park = c.P.HomePark;
  return park >= 1 && park <= store::kParkCount ? park : store::kNeutralPark;
}

enum Index { kAveragePlus, kOnBasePlus, kSluggingPlus, kOpsPlus };

// Divides the player's park-adjusted rate by his league's rate, so that 100 means level with the
// league. An adjusted average of .300 in a league hitting .250 gives 120.
bool IndexKey(KeyContext& c, int which) {
  const store::PlayerRecord& p = c.P;
  // Sets the shared era league as a side effect; a league number out of range leaves the earlier
  // one standing.
  if (p.League >= 1 && p.League <= store::kEraLeagues) store::Eras().EraLeague = p.League;
  ReplayNorms lg;
  // Real statistics are measured against the league's season in the era tables, the other sets
  // against the norms of the replay league the team plays in.
  if (c.StatSet == 1) {
    const store::EraRecord& era = store::EraRowClamped(p.League, p.Season);
    lg = {era.LeagueAverage, era.LeagueOnBase, era.LeagueSlugging, era.EarnedRunAverage};
  } else {
    lg = ReplayNormServiceTable().LeagueNorms(ReplayLeagueIndex(p.Team));
  }
  const KeyLine l = Left(c);
  const KeyLine b = Both(c);
  // The share of at-bats against left-handers, which weighs the two columns of the park factors.
  // Without at-bats it is 1, which avoids a division by zero.
  const double s = b.AB == 0 ? 1.0 : static_cast<double>(l.AB) / b.AB;
  // Keeps a season outside the factor tables on their first or last row.
  const int season = std::clamp<int>(p.Season, store::kFirstFactorSeason, store::kLastFactorSeason);
  const store::ParkRecord& park = store::Parks(IndexPark(c));
  const auto factor = [&](const store::HandFactors& t) {
    // Averaging with 100 halves the park's effect: a factor of 120 counts as 1.10. With a quarter
    // of the at-bats against left-handers, factors of 120 and 100 give 0.25 x 1.10 + 0.75 x 1.00 =
    // 1.025.
    return s * (t(season, 1) + 100) / 200.0 + (1 - s) * (t(season, 2) + 100) / 200.0;
  };
  const double fH = factor(park.HitFactors);
  const double hits = b.H / fH;
  const double aBA = Ratio(hits, b.AB);
  // Only the hits are adjusted; walks, hit batsmen and at-bats stay as they were counted.
  const double aOBP = Ratio(hits + b.BB + b.HBP, b.AB + b.BB + b.HBP + b.SF);
  // Each hit counts one base already, so doubles, triples and home runs add 1, 2 and 3 more, each
  // corrected by its own factor.
  const double aSLG = Ratio(hits + b.Doubles / factor(park.DoubleFactors) + 2 * b.Triples / factor(park.TripleFactors) +
                                3 * b.HR / factor(park.HomeRunFactors),
                            b.AB);
  double index = 0;
  switch (which) {
    case kAveragePlus:
      // A league rate of 0 cannot be divided by, so the key gives no number and c.Value stays
      // untouched.
      if (lg.Average == 0) return false;
      index = 100 * aBA / lg.Average;
      break;
    case kOnBasePlus:
      if (lg.OnBase == 0) return false;
      index = 100 * aOBP / lg.OnBase;
      break;
    case kSluggingPlus:
      if (lg.Slugging == 0) return false;
      index = 100 * aSLG / lg.Slugging;
      break;
    default: {
      if (lg.OnBase == 0 || lg.Slugging == 0) return false;
      const double ob = aOBP / lg.OnBase;
      const double slg = aSLG / lg.Slugging;
      // Each rate is weighted by a power of its ratio to the league. The smaller powers soften a
      // lead and the larger ones deepen a shortfall: an on-base ratio of 1.2 weighs about 1.14,
      // one of 0.8 about 0.72. With both ratios at 1 the index is exactly 100.
      index = 100 * (aOBP * std::pow(ob, ob >= 1 ? 0.74 : 1.45) + aSLG * std::pow(slg, slg >= 1 ? 0.54 : 1.65)) /
              (lg.OnBase + lg.Slugging);
    }
  }
  index = std::min(index, 999.0);
  // An index of 0 is not written, so c.Value keeps what it held on entry.
  if (index > 0) c.Value = Rounded(index, 0);
  return true;
}

// Home and road rates have minimums of their own and pinch hitting has none. The rates against
// left- and right-handers share the rule of the full line.
Q RateRule(int scope) {
  switch (scope) {
    case kHome: return Q::HomePlateAppearances;
    case kRoad: return Q::RoadPlateAppearances;
    case kPinch: return Q::Always;
    default: return Q::PlateAppearances;
  }
}

}  // namespace

void AddBattingKeys(KeyTableBuilder& table) {
  for (int scope = 0; scope < kScopes; ++scope) {
    for (int word = 0; word < kWords; ++word) {
      const bool rate = word >= kAverage;
      // HOME RUNS VS LEFTY, for example, is stored with 1 x 16 + 4 = 20, which ScopedWord splits
      // again.
      table.Add(std::string(kWordNames[static_cast<std::size_t>(word)]) + std::string(kScopeSuffixes[static_cast<std::size_t>(scope)]),
                {ScopedWord, scope * kWords + word, rate ? RateRule(scope) : Q::Always, scope == kPinch});
    }
  }
  table.Add("PLATE APPEARANCES", {PlateAppearancesKey});
  // Must stay in the order of ExtraField, because the position becomes the argument.
  const std::array<std::string_view, 8> extra = {"GAMES PLAYED", "RUNS", "STOLEN BASES", "CAUGHT STEALING",
                                                 "GRAND SLAMS", "GROUND INTO DOUBLE PLAY", "CURRENT HIT STREAK",
                                                 "LONG HIT STREAK"};
  for (std::size_t k = 0; k < extra.size(); ++k) table.Add(extra[k], {ExtraCounter, static_cast<int>(k)});
  table.Add("STOLEN BASE PCT", {StolenBasePct, 0, Q::StealAttempts});
  table.Add("ISOLATED POWER", {IsolatedPower});
  table.Add("HOME RUN%", {HomeRunPct});
  table.Add("TOTAL AVERAGE", {TotalAverage});
  table.Add("ON BASE + SLUG", {OnBasePlusSlugging, kBoth, Q::PlateAppearances});
  table.Add("ON BASE + SLUG VS L", {OnBasePlusSlugging, kVsLeft, Q::PlateAppearances});
  table.Add("ON BASE + SLUG VS R", {OnBasePlusSlugging, kVsRight, Q::PlateAppearances});
  const std::array<std::string_view, 3> bases = {"2ND", "3RD", "HOME"};
  const std::array<Q, 3> pctRules = {Q::StealsOfSecond, Q::StealsOfThird, Q::StealsOfHome};
  for (int b = 0; b < 3; ++b) {
    const std::string base(bases[static_cast<std::size_t>(b)]);
    table.Add("STEALS OF " + base, {BaseStealing, b, Q::Always, true});
    table.Add("STEALS OF " + base + " PCT", {BaseStealing, 3 + b, pctRules[static_cast<std::size_t>(b)], true});
    table.Add("CAUGHT STEALING " + base, {BaseStealing, 6 + b, Q::Always, true});
  }
  const std::array<std::string_view, 3> situations = {" WITH RISP", " WITH RISP - 2 OUT", " WITH BASES LOADED"};
  const std::array<std::string_view, 5> words = {"AT BATS", "HITS", "HOME RUNS", "RUNS BATTED IN", "BATTING AVERAGE"};
  for (std::size_t s = 0; s < situations.size(); ++s) {
    for (std::size_t w = 0; w < words.size(); ++w) {
      table.Add(std::string(words[w]) + std::string(situations[s]), {Situation, static_cast<int>(5 * s + w)});
    }
  }
  // Two spellings of one statistic. RunsCreated applies its own minimum, so no rule is given.
  table.Add("RC/27 OUTS", {RunsCreated});
  table.Add("RUNS CREATED/27 OUTS", {RunsCreated});
  table.Add("BATTING AVERAGE+", {IndexKey, kAveragePlus, Q::PlateAppearances});
  table.Add("ON BASE+", {IndexKey, kOnBasePlus, Q::PlateAppearances});
  table.Add("SLUGGING+", {IndexKey, kSluggingPlus, Q::PlateAppearances});
  table.Add("ON BASE + SLUGGING+", {IndexKey, kOpsPlus, Q::PlateAppearances});
}

}  // namespace zephra::reports
