/*
 * Compares the shown player's batting with the league's, with 100 as league level, in row 1 for
 * the real season and row 2 for the replay. FillBattingPlusGrid adds up both pitcher hands,
 * divides hits and extra bases by the park's factors, and sets the results against the league
 * averages. A rating that cannot be worked out leaves its cell empty. The pitching grid's tooltip
 * is set here as well, and FillPitchingPlusGrid carries it over its own Clear.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/season_lines/replay_averages.h"

namespace zephra::teams {

namespace {

constexpr double kMostRating = 999;

struct BattingSums {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, HBP = 0, SF = 0, LeftAB = 0;
};

BattingSums SumOfHands(const store::PlayerRecord& p, int statSet) {
  BattingSums s;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& l = p.Batting(statSet, hand);
    s.AB += l.AB;
    s.H += l.H;
    s.Doubles += l.Doubles;
    s.Triples += l.Triples;
    s.HR += l.HR;
    s.BB += l.BB;
    s.HBP += l.HBP;
    s.SF += l.SF;
  }
  s.LeftAB = p.Batting(statSet, 1).AB;
  return s;
}

// A park's factor for a season at half strength, each hand's entry weighted
// by the share of at-bats against pitchers of that hand.
double WeightedFactor(const store::HandFactors& table, int season, double w) {
  // Entries are percentages, so 110 becomes (110 + 100) / 200 = 1.05. With w = 0.25 and entries
  // 110 and 90, the factor is 0.25 * 1.05 + 0.75 * 0.95 = 0.975.
  return w * (table(season, 1) + 100) / 200.0 + (1 - w) * (table(season, 2) + 100) / 200.0;
}

ReplayLeagueAverages EraAverages(int league, int season) {
  if (league < 1 || league > store::kEraLeagues) return {};
  const store::EraRecord& era = store::EraTable(league, season);
  return {era.LeagueAverage, era.LeagueOnBase, era.LeagueSlugging, era.EarnedRunAverage};
}

std::string RatingCell(double value, double divisor) {
  // The caller has already divided by the league figure, so a zero divisor can arrive here as
  // infinity. The cap turns that into 999, and the divisor test then blanks it.
  value = std::min(value, kMostRating);
  return value > 0 && divisor > 0 ? store::FormatNumber(value, "##0") : std::string();
}

}  // namespace

void FillBattingPlusGrid() {
  CardGrid& grid = Grid("BattingPlusGrid");
  grid.Clear(3, 5, kCardRowHeight);
  grid.Widths = {700, 625, 625, 625, 625};
  grid.Cells[0] = {"Batting+", "  Avg+", "    OB+", " Slug+", "  OPS+"};
  grid.Cell(1, 0) = "Real";
  grid.Cell(2, 0) = "Replay";
  grid.ToolTip = kAdjustedRatingTip;
  // Set before the season check, so the tip is there even when no rating follows.
  Grid("PitchingPlusGrid").ToolTip = kAdjustedRatingTip;
  const store::PlayerRecord& p = ShownPlayer();
  const int replayLeague = store::TeamLeagueByNumber(p.Team) == 2 ? 2 : 1;
  // The park tables hold no other seasons: the ratings stay empty.
  if (p.Season < store::kFirstFactorSeason || p.Season > store::kLastFactorSeason) return;
  const bool hideReal = store::League().LeagueRules.HideRealStats == 1;
  for (int set = 1; set <= 2; ++set) {
    if (set == 1 && hideReal) continue;
    const BattingSums s = SumOfHands(p, set);
    if (s.AB + s.BB + s.HBP <= 0) continue;
    int park = store::kNeutralPark;
    if (store::IsTeamNumber(p.Team)) park = store::Teams(p.Team).HomePark;
    // The real season was played in the record's own park, so this must come after the team's park
    // and override it.
    if (set == 1) park = p.HomePark;
    if (!store::IsParkNumber(park)) continue;
    const ReplayLeagueAverages league =
        set == 1 ? EraAverages(p.League, p.Season) : ReplayAverageServiceTable().ReplayAverages(replayLeague);
    // These three are divisors further down.
    if (league.Average == 0 || league.OnBase == 0 || league.Slugging == 0) continue;
    // Without at-bats the share would be 0 / 0, so the weight falls back to 1.
    const double w = s.AB > 0 ? static_cast<double>(s.LeftAB) / s.AB : 1.0;
    const store::ParkRecord& factors = store::Parks(park);
    const double fH = WeightedFactor(factors.HitFactors, p.Season, w);
    const double f2B = WeightedFactor(factors.DoubleFactors, p.Season, w);
    const double f3B = WeightedFactor(factors.TripleFactors, p.Season, w);
    const double fHR = WeightedFactor(factors.HomeRunFactors, p.Season, w);
    const double hits = s.H / fH;
    const double adjAvg = s.AB > 0 ? hits / s.AB : 0;
    const int chances = s.AB + s.BB + s.HBP + s.SF;
    const double adjOB = chances > 0 ? (hits + s.BB + s.HBP) / chances : 0;
    // Hits already count one base each, so a double adds one more, a triple two and a home run
    // three, each divided by its own factor.
    const double bases = hits + s.Doubles / f2B + 2 * s.Triples / f3B + 3 * s.HR / fHR;
    const double adjSlug = s.AB > 0 ? bases / s.AB : 0;
    const double ob = adjOB / league.OnBase;
    const double slug = adjSlug / league.Slugging;
    // The exponent depends on the side of league level. An adjusted .400 against a league .320
    // gives 1.25, and .400 * 1.25^0.74 is about .472. At league level both powers are 1, so OPS+
    // comes out at 100.
    const double comb = adjOB * std::pow(ob, ob >= 1 ? 0.74 : 1.45) + adjSlug * std::pow(slug, slug >= 1 ? 0.54 : 1.65);
    if (s.AB <= 0 || league.Average <= 0) continue;
    grid.Cell(set, 1) = RatingCell(100 * adjAvg / league.Average, league.Average);
    grid.Cell(set, 2) = RatingCell(100 * adjOB / league.OnBase, league.OnBase);
    grid.Cell(set, 3) = RatingCell(100 * adjSlug / league.Slugging, league.Slugging);
    grid.Cell(set, 4) = RatingCell(100 * comb / (league.OnBase + league.Slugging), league.OnBase + league.Slugging);
  }
}

}  // namespace zephra::teams
