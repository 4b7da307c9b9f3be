/*
 * Works out pitching statistics for the leader reports and registers them under their names.
 * AddPitchingKeys stores a function and a small integer per name; the integer is an enum value, or
 * a scope and a word packed together, so that one function can serve a family of keys. An
 * evaluation hands the function a KeyContext, from which it reads the pitching line, the
 * opponents' batting lines or the relief counters, and it leaves its result in Value. Earned run
 * average and several other rates come out as 1000 minus the figure, so that the best pitcher
 * ranks highest. Position alone ties the name arrays to the enums, so both must change together.
 */
#include <array>
#include <cmath>
#include <string>

#include "reports/leader_boards/keys/key_lines.h"
#include "reports/leader_boards/keys/key_table.h"
#include "reports/leader_boards/keys/replay_norms.h"
#include "reports/leader_boards/boards/pitching_categories.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_factors.h"
#include "store/league/teams/league_teams.h"

// The pitching keys: the pitching line, his opponents' batting by scope,
// stolen bases against him, relief and pitch counts, and the park-adjusted
// earned-run average index.
namespace zephra::reports {

namespace {

using Q = Qualification;

// The stat set picks the line: 1 is the real season, 2 the replay. EvaluateKey has already limited
// it to 1..3.
const store::PitchingStatLine& Line(const KeyContext& c) { return c.P.Pitching[c.StatSet]; }
double Innings(int outs) { return outs / 3.0; }

// The order is shared with the value array in LineCounter and the name array in AddPitchingKeys; a
// counter added in one place must be added at the same position in the other two.
enum Counter {
  kGames, kStarts, kFinished, kComplete, kShutouts, kWins, kLosses, kSaves, kOpportunities, kHolds, kWildPitches,
  kBalks, kPickoffs, kEarnedRuns, kRuns, kQualityStarts, kBlownSaves
};

// Builds the whole array of counters and picks one by position, so `counter` must be a Counter
// value; the index is not checked.
bool LineCounter(KeyContext& c, int counter) {
  const store::PitchingStatLine& l = Line(c);
  // Quality starts are read for stat sets 1 and 2; stat set 3 shows 0.
  const int quality = c.StatSet == 1 || c.StatSet == 2 ? c.P.QualityStarts[c.StatSet] : 0;
  // Never negative, whether or not the save percentage was worked out first.
  const int blown = l.SvOpp > l.Sv ? l.SvOpp - l.Sv : 0;
  const std::array<int, 17> values = {l.G,  l.GS, l.GF, l.CG, l.ShO, l.W,  l.L,       l.Sv,   l.SvOpp,
                                      l.Hold, l.WP, l.BK, l.Pickoffs, l.ER, l.R, quality, blown};
  c.Value = values[static_cast<std::size_t>(counter)];
  return true;
}

bool InningsPitched(KeyContext& c, int) {
  c.Value = Rounded(InningsShown(Line(c).Outs), 1);
  return true;
}

// Subtracts the average from 1000 so that the lowest ranks first: 70 earned runs in 600 outs are
// 200 innings, 70 * 9 / 200 = 3.15, and the value is 996.85.
bool EarnedRunAverage(KeyContext& c, int) {
  const store::PitchingStatLine& l = Line(c);
  // Without this test a pitcher with no outs would divide by zero; the 1000 he gets instead is set
  // to 0 two lines down when the team has played any games.
  const double era = l.Outs > 0 ? l.ER * 9 / Innings(l.Outs) : 0;
  c.Value = 1000 - Rounded(era, 2);
  if (Innings(l.Outs) < c.TeamGames) c.Value = 0;
  return true;
}

// Opponents' batting is kept by batter's side, 1 left and 2 right; the total is the sum of the two
// lines.
KeyLine AllowedLeft(const KeyContext& c) { return LineOf(c.P.Against(c.StatSet, 1)); }
KeyLine AllowedRight(const KeyContext& c) { return LineOf(c.P.Against(c.StatSet, 2)); }
KeyLine AllowedBoth(const KeyContext& c) { return AllowedLeft(c) + AllowedRight(c); }

enum PerNine { kStrikeoutsPerNine, kWalksPerNine, kHitsPerNine, kBaserunnersPerNine };

// Takes the counts from the opponents' batting lines but the innings from the pitching line. With
// 600 outs, 200 strikeouts give 9.0, while 60 walks are 2.7 per nine innings and give 997.3,
// because walks, hits and baserunners rank lowest first.
bool PerNineInnings(KeyContext& c, int which) {
  const KeyLine b = AllowedBoth(c);
  // A pitcher without an out counts the innings of one out.
  const double innings = Line(c).Outs > 0 ? Innings(Line(c).Outs) : 0.3333;
  // Same order as PerNine; the last entry is walks plus hits.
  const std::array<int, 4> counts = {b.K, b.BB, b.H, b.BB + b.H};
  const double rate = counts[static_cast<std::size_t>(which)] * 9 / innings;
  c.Value = which == kStrikeoutsPerNine ? Rounded(rate, 1) : Rounded(1000 - rate, 1);
  return true;
}

// Needs decisions in at least a tenth of the team's games: over 162 games the limit is 16.2, so 16
// decisions give 0 and 17 count. The test stands here because the key is registered without a
// qualification rule.
bool WinningPct(KeyContext& c, int) {
  const store::PitchingStatLine& l = Line(c);
  c.Value = Ratio(l.W, l.W + l.L);
  if (l.W + l.L < 0.1 * c.TeamGames) c.Value = 0;
  return true;
}

// Turns the season's percentage into the share of team games that SavePct asks for.
double SaveOpportunityFactor(int season) { return SaveOpportunityShare(season) / 100.0; }

// Saves beyond the recorded opportunities count as opportunities; the
// player's record is left as it is.
bool SavePct(KeyContext& c, int) {
  const store::PitchingStatLine& l = Line(c);
  // Taking the larger figure keeps the percentage at 100 or below: 5 saves on 3 recorded
  // opportunities count as 5 of 5.
  const int opportunities = l.Sv >= l.SvOpp ? l.Sv : l.SvOpp;
  c.Value = opportunities > 0 ? 100.0 * l.Sv / opportunities : 0;
  // The minimum is tested on the adjusted opportunities, so a pitcher whose saves exceed the
  // recorded count is judged by his saves.
  if (opportunities < c.TeamGames * SaveOpportunityFactor(c.P.Season)) c.Value = 0;
  return true;
}

// The order matches the name suffixes in AddPitchingKeys, and kAllowedScopes is their count.
enum AllowedScope { kAllowedBoth, kAllowedLeft, kAllowedRight, kAllowedHome, kAllowedScopes };

// The home line is a single record that does not depend on the stat set, unlike the other three
// scopes.
KeyLine AllowedLine(const KeyContext& c, int scope) {
  switch (scope) {
    case kAllowedLeft: return AllowedLeft(c);
    case kAllowedRight: return AllowedRight(c);
    case kAllowedHome: return LineOf(c.P.AgainstHome);
    default: return AllowedBoth(c);
  }
}

// The first twelve words pair with the plain counter names in AddPitchingKeys. The three rates
// must stay last, because `word >= kAverage` is the test for a rate, and kAllowedWords must close
// the list, because it is the base for packing `arg`.
enum AllowedWord {
  kAtBats, kHits, kDoubles, kTriples, kHomeRuns, kWalks, kStrikeouts, kRunsBattedIn, kSacrificeHits,
  kSacrificeFlies, kHitByPitch, kIntentionalWalks, kTotalBases, kAverage, kOnBase, kSlugging, kAllowedWords
};

// The entries follow AllowedWord one by one; the counters are widened to double so that counts and
// rates fit one array.
double AllowedValue(const KeyLine& l, int word) {
  const std::array<double, kAllowedWords> values = {
      double(l.AB), double(l.H),   double(l.Doubles), double(l.Triples), double(l.HR),  double(l.BB),
      double(l.K),  double(l.RBI), double(l.SH),      double(l.SF),      double(l.HBP), double(l.IBB),
      double(TotalBases(l)), Average(l), OnBase(l), Slugging(l)};
  return values[static_cast<std::size_t>(word)];
}

// `arg` = scope x kAllowedWords + word; the rates are inverted first and
// rounded after, so an average of .3125 ranks and prints as .312.
bool Allowed(KeyContext& c, int arg) {
  // Undoes the packing: there are 16 words, so walks (5) to right-handed batters (scope 2) arrive
  // as 2 * 16 + 5 = 37, and 37 % 16 = 5, 37 / 16 = 2.
  const int word = arg % kAllowedWords;
  const double value = AllowedValue(AllowedLine(c, arg / kAllowedWords), word);
  c.Value = word >= kAverage ? Rounded(1000 - value, 3) : value;
  return true;
}

// Recognised, but it sets no value.
bool NoValue(KeyContext&, int) { return true; }

// `which` is passed on to StealingValue, which is given the steals and the runners caught against
// this pitcher in the current stat set.
bool PitcherStealing(KeyContext& c, int which) {
  c.Value = StealingValue(which, c.P.StolenVsPitcher[c.StatSet], c.P.CaughtStealingVsPitcher[c.StatSet]);
  return true;
}

// In the order of the relief names in AddPitchingKeys. kRunSupport has no case of its own in
// ReliefKey and is handled by the default branch.
enum Relief { kInherited, kInheritedScored, kInheritedPct, kPitches, kStrikePct, kPitchesPerGame, kPitchesPerInning,
              kWinStreak, kLossStreak, kRunSupport };

// Reads the replay entries, index 2, whatever stat set is being evaluated.
bool ReliefKey(KeyContext& c, int which) {
  const store::PlayerRecord2& p2 = c.P2;
  const store::PitchingStatLine& replay = c.P.Pitching[2];
  const int inherited = p2.InheritedRunners[2];
  const int scored = p2.InheritedRunnersScored[2];
  const int pitches = p2.Pitches;
  const int balls = p2.Strikes;  // the counter beside the pitches keeps the balls
  switch (which) {
    case kInherited: c.Value = inherited; break;
    case kInheritedScored: c.Value = scored; break;
    case kInheritedPct: c.Value = Rounded(100 * Ratio(scored, inherited), 1); break;
    case kPitches: c.Value = pitches; break;
    case kStrikePct: c.Value = Rounded(100 * Ratio(pitches - balls, pitches), 1); break;
    case kPitchesPerGame:
      if (replay.G > 0) c.Value = Rounded(static_cast<double>(pitches) / replay.G, 1);
      break;
    case kPitchesPerInning:
      // Three times the pitches over the outs is pitches per inning without first turning outs
      // into innings: 1500 pitches in 300 outs give 15.0.
      if (replay.Outs > 0) c.Value = Rounded(3.0 * pitches / replay.Outs, 1);
      break;
    case kWinStreak:
      // One signed counter holds both streaks, positive for wins and negative for losses, so -3 is
      // a losing streak of 3.
      if (p2.DecisionStreak > 0) c.Value = p2.DecisionStreak;
      break;
    case kLossStreak:
      if (p2.DecisionStreak < 0) c.Value = -p2.DecisionStreak;
      break;
    default: {
      const int outs = p2.RunSupportOuts[2];
      // Runs of support per nine innings: 50 runs over 300 outs, or 100 innings, give 4.5.
      c.Value = outs >= 1 ? Rounded(p2.RunSupportRuns[2] * 9 / Innings(outs), 2) : 0;
    }
  }
  return true;
}

// Sets the league average against the pitcher's park-adjusted one, 100 being average and more
// being better. In a neutral park a 3.20 average in a 4.00 league gives 100 * 4.00 / 3.20 = 125.
bool EarnedRunAveragePlus(KeyContext& c, int) {
  const store::PlayerRecord& p = c.P;
  const store::PitchingStatLine& l = Line(c);
  // Value still holds the starting batting average here; the innings rule registered with this key
  // then makes it 0 when the team has played any games.
  if (l.Outs == 0) return true;
  // The park calculation takes its input from the store's shared norms and leaves its results
  // there, so year, league and park must all be set before the call, and the results read before
  // another calculation replaces them.
  store::ParkFactorNorms& norms = store::Norms();
  norms.NormYear = p.Season;
  if (p.League >= 1 && p.League <= store::kEraLeagues) store::Eras().EraLeague = p.League;
  int park = store::kNeutralPark;
  if (p.Team >= 1 && p.Team <= 80) park = store::Teams(p.Team).HomePark;
  // The real season uses the park stored with the player, replacing the current team's park chosen
  // just above for the replay.
  if (c.StatSet == 1) park = p.HomePark;
  // A park number outside the table is taken as the neutral park, not as
  // a park with no runs.
  norms.NormPark = park >= 1 && park <= store::kParkCount ? park : store::kNeutralPark;
  norms.NormLeague = c.StatSet == 1 ? p.League : ReplayLeagueIndex(p.Team);
  store::CalcParkYearFactors();
  // A result that is not positive cannot be divided by; a factor of 1 leaves the average
  // unadjusted.
  const double pf = norms.NormWeightedResult > 0 ? norms.NormResults[3] / norms.NormWeightedResult : 1;
  const double lgEra = c.StatSet == 1 ? store::EraRowClamped(p.League, p.Season).EarnedRunAverage
                                      : ReplayNormServiceTable().LeagueNorms(ReplayLeagueIndex(p.Team)).EarnedRunAverage;
  const double era = l.ER * 9 / Innings(l.Outs);
  // Moves the average by the mean of 1 and the factor raised to 1.2: a factor of 1.2 gives a
  // divisor of about 1.122, so 4.49 becomes about 4.00.
  const double adjusted = era / ((std::pow(pf, 1.2) + 1) / 2);
  // A pitcher who allowed no earned runs would divide by zero, so he gets a fixed 999.
  c.Value = adjusted == 0 ? 999 : Rounded(100 * lgEra / adjusted, 0);
  return true;
}

}  // namespace

// The braces fill KeyEntry in order: function, argument, qualification, zero for real statistics,
// lower is better. What is left out keeps its default, so a bare function means argument 0 and no
// minimum.
void AddPitchingKeys(KeyTableBuilder& table) {
  const std::array<std::string_view, 17> counters = {
      "GAMES PITCHED", "GAMES STARTED",      "GAMES FINISHED", "COMPLETE GAMES", "SHUTOUTS",      "WINS",
      "LOSSES",        "SAVES",              "SAVE OPPORTUNITIES", "HOLDS",      "WILD PITCHES",  "BALKS",
      "PITCHER PICKOFFS", "EARNED RUNS",     "RUNS ALLOWED",   "QUALITY STARTS", "BLOWN SAVES"};
  for (std::size_t k = 0; k < counters.size(); ++k) {
    // The position in the array is the Counter value passed to LineCounter. Blown saves alone
    // among these read as 0 in real statistics.
    table.Add(counters[k], {LineCounter, static_cast<int>(k), Q::Always, k == kBlownSaves});
  }
  table.Add("INNINGS PITCHED", {InningsPitched});
  table.Add("EARNED RUN AVERAGE", {EarnedRunAverage, 0, Q::Innings, false, true});
  table.Add("STRIKEOUTS/9 INNINGS", {PerNineInnings, kStrikeoutsPerNine, Q::Innings});
  table.Add("WALKS/9 INNINGS", {PerNineInnings, kWalksPerNine, Q::Innings, false, true});
  table.Add("HITS/9 INNINGS", {PerNineInnings, kHitsPerNine, Q::Innings, false, true});
  table.Add("WALKS + HITS/9 INNINGS", {PerNineInnings, kBaserunnersPerNine, Q::Innings, false, true});
  table.Add("WINNING PCT", {WinningPct});
  table.Add("SAVE%", {SavePct, 0, Q::Always, true});

  const std::array<std::string_view, 12> words = {
      "AT BATS ALLOWED",       "HITS ALLOWED",           "DOUBLES ALLOWED",        "TRIPLES ALLOWED",
      "HOME RUNS ALLOWED",     "BASE ON BALLS ALLOWED",  "STRIKEOUTS ALLOWED",     "RUNS BATTED IN ALLOWED",
      "SACRIFICE HITS ALLOWED", "SACRIFICE FLIES ALLOWED", "HIT BY PITCH ALLOWED",  "INTENTIONAL WALKS ALLOWED"};
  const std::array<std::string_view, kAllowedScopes> scopes = {"", " VS LEFTY", " VS RIGHTY", " AT HOME"};
  for (int scope = 0; scope < kAllowedScopes; ++scope) {
    for (int word = 0; word < static_cast<int>(words.size()); ++word) {
      // The joined name is a temporary that dies at the end of this statement, so a table that
      // keeps the key must copy its text.
      table.Add(std::string(words[static_cast<std::size_t>(word)]) + std::string(scopes[static_cast<std::size_t>(scope)]),
                {Allowed, scope * kAllowedWords + word});
    }
  }
  // Names that don't follow the word-plus-scope pattern, or that need a minimum, are listed
  // singly. Two names can share one figure and differ in the rule alone, as the first two batting
  // average entries do.
  struct Rate {
    std::string_view Key;
    int Scope;
    int Word;
    Q Rule;
  };
  constexpr Rate kRates[] = {
      {"TOTAL BASES ALLOWED", kAllowedBoth, kTotalBases, Q::Always},
      {"OPPONENT BATTING AVERAGE ALLOWED", kAllowedBoth, kAverage, Q::Innings},
      {"BATTING AVERAGE ALLOWED", kAllowedBoth, kAverage, Q::Always},
      {"OPPONENT ON BASE PCT", kAllowedBoth, kOnBase, Q::Always},
      {"OPPONENT ON BASE PCT ALLOWED", kAllowedBoth, kOnBase, Q::Innings},
      {"ON BASE%", kAllowedBoth, kOnBase, Q::Always},
      {"OPPONENT SLUGGING PCT ALLOWED", kAllowedBoth, kSlugging, Q::Innings},
      {"BATTING AVERAGE ALLOWED VS LEFTY", kAllowedLeft, kAverage, Q::Always},
      {"OPPONENT BATTING AVERAGE ALLOWED VS RIGHTY", kAllowedRight, kAverage, Q::Always},
      {"TOTAL BASES ALLOWED VS RIGHTY", kAllowedRight, kTotalBases, Q::Always},
      {"BATTING AVERAGE ALLOWED AT HOME", kAllowedHome, kAverage, Q::Always},
      {"ON BASE PCT ALLOWED AT HOME", kAllowedHome, kOnBase, Q::Always},
      {"SLUGGING PCT ALLOWED AT HOME", kAllowedHome, kSlugging, Q::Always},
      {"TOTAL BASES ALLOWED AT HOME", kAllowedHome, kTotalBases, Q::Always},
  };
  for (const Rate& r : kRates) {
    // Marks the rates as lower is better by the same test with which Allowed inverts them; total
    // bases stay a plain count.
    table.Add(r.Key, {Allowed, r.Scope * kAllowedWords + r.Word, r.Rule, false, r.Word >= kAverage});
  }
  // Both names are found in the table, but their Value stays the batting average the evaluation
  // started with.
  table.Add("ON BASE PCT ALLOWED VS RIGHTY", {NoValue});
  table.Add("SLUGGING PCT ALLOWED VS RIGHTY", {NoValue});

  table.Add("PITCHER SB", {PitcherStealing, kSteals});
  table.Add("PITCHER STOLEN BASES", {PitcherStealing, kSteals});
  table.Add("PITCHER CS", {PitcherStealing, kCaught});
  table.Add("PITCHER CAUGHT STEALING", {PitcherStealing, kCaught});
  // Counts the runners caught, as the caught-stealing key does.
  table.Add("PITCHER STOLEN BASE ATTEMPTS", {PitcherStealing, kCaught});
  table.Add("PITCHER SB%", {PitcherStealing, kStealPct});
  table.Add("PITCHER STOLEN BASE PCT", {PitcherStealing, kStealPctAllowed, Q::Always, false, true});

  const std::array<std::string_view, 10> relief = {
      "INHERITED RUNNERS", "INHERITED RUNNERS SCORED", "INHERITED RUNNERS SCORED%", "PITCHES", "STRIKE%",
      "PITCHES/G",         "PITCHES/IP",               "PITCHER WIN STREAK",        "PITCHER LOSS STREAK",
      "PITCHER RUN SUPPORT"};
  // The position in the array is the Relief value, so the names must keep that enum's order.
  for (std::size_t k = 0; k < relief.size(); ++k) table.Add(relief[k], {ReliefKey, static_cast<int>(k)});
  table.Add("EARNED RUN AVERAGE+", {EarnedRunAveragePlus, 0, Q::Innings});
}

}  // namespace zephra::reports
