/*
 * Computes the "plus" columns, which set a player's rate against his league after allowing for his
 * park, with 100 as the league's level. A cell first picks the park and league that suit the stat
 * set, then gets the park's effect, then divides by or into the league rate. ERA uses a run ratio
 * from the shared norms calculation, cached in the view, while batting uses the park's factors by
 * batter hand. A missing park, season or league rate leaves the cell blank.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "reports/database/cells/cell_lines.h"
#include "reports/database/database_view.h"
#include "reports/database/cells/stat_cells.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_factors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::reports {

namespace {

// Top value for batting cells, and the value given for an ERA of zero, which has no finite ratio.
constexpr double kMostPlus = 999;

// Teams 41 to 80 and 141 to 180 are group 2; every other number, 0 included, falls into group 1.
// The result indexes the view's replay rates.
int LeagueGroup(int team) { return (team >= 41 && team <= 80) || (team >= 141 && team <= 180) ? 2 : 1; }

int TeamHomePark(int team) { return store::IsTeamNumber(team) ? store::Teams(team).HomePark : 0; }

// Must pass before a park's factors are read for a season, since it checks both the park number
// and the range of seasons.
bool HasFactors(int park, int season) {
  return store::IsParkNumber(park) && season >= store::kFirstFactorSeason && season <= store::kLastFactorSeason;
}

// Set 2 is measured against the replay's own league rates, other sets against the era row for his
// league and season. Without a view or a valid league the default rates are returned, and callers
// test for rates that are not above zero.
LeagueRates RatesOf(const CellInput& in) {
  if (in.StatSet == 2) return in.View ? in.View->ReplayRates[static_cast<std::size_t>(LeagueGroup(in.P.Team))] : LeagueRates{};
  if (in.P.League < 1 || in.P.League > store::kEraLeagues) return {};
  const store::EraRecord& era = store::EraRowClamped(in.P.League, in.P.Season);
  return {era.LeagueAverage, era.LeagueOnBase, era.LeagueSlugging, era.EarnedRunAverage};
}

// The park's runs over the neutral park's for the season and league, kept
// in the view so a listing works each park out once.
double ParkRunRatio(const CellInput& in, int park, int league) {
  // Packs the three numbers into one key: park 12, 1975, league 2 gives 12197502. Leagues stay
  // below 100 and seasons below 10000, so no two combinations meet.
  const std::int64_t key = (static_cast<std::int64_t>(park) * 10000 + in.P.Season) * 100 + league;
  if (in.View) {
    if (const auto found = in.View->ParkRunRatios.find(key); found != in.View->ParkRunRatios.end()) return found->second;
  }
  store::ParkFactorNorms& norms = store::Norms();
  // The norms are shared state: all three inputs must be set before the calculation, and the
  // results read before anyone runs it again.
  norms.NormPark = park;
  norms.NormYear = in.P.Season;
  norms.NormLeague = league;
  store::CalcParkYearFactors();
  // A zero result means no ratio could be formed. It is cached like any other, and EraPlus turns
  // it into a blank.
  const double ratio = norms.NormWeightedResult > 0 ? norms.NormResults[3] / norms.NormWeightedResult : 0.0;
  if (in.View) in.View->ParkRunRatios.emplace(key, ratio);
  return ratio;
}

std::string EraPlus(const CellInput& in) {
  const store::PitchingStatLine& line = in.P.Pitching[in.StatSet];
  if (line.Outs <= 0) return {};
  int park = store::kNeutralPark;
  if (in.P.Team > 0 && in.P.HomePark < 81) park = TeamHomePark(in.P.Team);
  // The order matters: set 1 overrides the team's park chosen above with the player's own
  // HomePark.
  if (in.StatSet == 1) park = in.P.HomePark;
  if (!HasFactors(park, in.P.Season)) return {};
  const int league = in.StatSet == 2 ? LeagueGroup(in.P.Team) : in.P.League;
  if (league < 1 || league > store::kEraLeagues) return {};
  // Changes the shared era tables, and the value stays set after the cell is done.
  store::Eras().EraLeague = in.P.League;
  const double ratio = ParkRunRatio(in, park, league);
  if (ratio <= 0) return {};
  const double leagueEra = RatesOf(in).Era;
  if (leagueEra <= 0) return {};
  const double era = line.ER * 9 / (line.Outs / 3.0);
  // Averages the park's effect with a neutral 1, so a ratio of 1.1 becomes about 1.121 and then a
  // factor of 1.061. With a factor of 1, a 3.00 ERA in a 4.50 league gives 150.
  const double factor = (std::pow(ratio, 1.2) + 1) / 2;
  const double adjusted = era / factor;
  const double value = adjusted == 0 ? kMostPlus : leagueEra / adjusted * 100;
  return store::FormatNumber(value, "##00");
}

// Ready stays false when the park or season has no factors, which tells PlusCell to leave the cell
// blank.
struct BattingPlus {
  double Average = 0, OnBase = 0, Slugging = 0, Ops = 0;
  LeagueRates League;
  bool Ready = false;
};

// Each hand's factor is averaged with 100, then weighted by its share of at-bats. Left 120, right
// 100 and a share of 0.25 give 0.275 + 0.75 = 1.025.
double Factor(const store::HandFactors& table, int season, double leftShare) {
  return leftShare * (table(season, 1) + 100) / 200.0 + (1 - leftShare) * (table(season, 2) + 100) / 200.0;
}

BattingPlus BattingPlusOf(const CellInput& in) {
  BattingPlus out;
  int park = store::kNeutralPark;
  if (store::IsTeamNumber(in.P.Team)) park = TeamHomePark(in.P.Team);
  if (in.StatSet == 1) park = in.P.HomePark;
  const int season = in.P.Season;
  if (!HasFactors(park, season)) return out;
  store::Eras().EraLeague = in.P.League;
  const store::BattingStatLine& left = in.P.Batting(in.StatSet, 1);
  const LineCounts c = CountsOf(left) + CountsOf(in.P.Batting(in.StatSet, 2));
  // Without at-bats the share is set to 1 to avoid dividing by zero.
  const double share = c.AB > 0 ? static_cast<double>(left.AB) / c.AB : 1.0;
  const store::ParkRecord& factors = store::Parks(park);
  const double fH = Factor(factors.HitFactors, season, share);
  const double f2B = Factor(factors.DoubleFactors, season, share);
  const double f3B = Factor(factors.TripleFactors, season, share);
  const double fHR = Factor(factors.HomeRunFactors, season, share);
  const double hits = c.H / fH;
  const double average = CellRatio(hits, c.AB);
  const double onBase = CellRatio(hits + c.BB + c.HBP, c.AB + c.BB + c.HBP + c.SF);
  // Total bases with each kind of extra base divided by its own park factor; walks and hit batters
  // above are left unadjusted.
  const double slugging = CellRatio(hits + c.Doubles / f2B + 2 * c.Triples / f3B + 3 * c.HR / fHR, c.AB);
  out.League = RatesOf(in);
  const LeagueRates& l = out.League;
  out.Average = CellRatio(average, l.Average) * 100;
  out.OnBase = CellRatio(onBase, l.OnBase) * 100;
  out.Slugging = CellRatio(slugging, l.Slugging) * 100;
  if (l.OnBase > 0 && l.Slugging > 0) {
    const double ob = onBase / l.OnBase;
    const double slug = slugging / l.Slugging;
    // The exponent depends on which side of the league the player is. At exactly the league's
    // rates both powers are 1 and the result is 100.
    const double weighted = onBase * std::pow(ob, ob >= 1 ? 0.74 : 1.45) + slugging * std::pow(slug, slug >= 1 ? 0.54 : 1.65);
    out.Ops = weighted / (l.OnBase + l.Slugging) * 100;
  }
  out.Ready = true;
  return out;
}

// The divisor is passed only to be tested: without a league rate the value means nothing and the
// cell is blank.
std::string PlusCell(const BattingPlus& b, double value, double divisor) {
  if (!b.Ready || value <= 0 || divisor <= 0) return {};
  return store::FormatNumber(std::min(value, kMostPlus), "##0");
}

}  // namespace

void AddPlusCells(CellCatalogue& cells) {
  cells["EARNED RUN AVERAGE+"] = EraPlus;
  cells["BATTING AVERAGE+"] = [](const CellInput& in) {
    const BattingPlus b = BattingPlusOf(in);
    return PlusCell(b, b.Average, b.League.Average);
  };
  cells["ON BASE+"] = [](const CellInput& in) {
    const BattingPlus b = BattingPlusOf(in);
    return PlusCell(b, b.OnBase, b.League.OnBase);
  };
  cells["SLUGGING+"] = [](const CellInput& in) {
    const BattingPlus b = BattingPlusOf(in);
    return PlusCell(b, b.Slugging, b.League.Slugging);
  };
  cells["ON BASE + SLUGGING+"] = [](const CellInput& in) {
    const BattingPlus b = BattingPlusOf(in);
    // Both league rates are needed, so a missing one passes 0 and blanks the cell.
    return PlusCell(b, b.Ops, b.League.OnBase > 0 && b.League.Slugging > 0 ? b.League.OnBase + b.League.Slugging : 0);
  };
}

}  // namespace zephra::reports
