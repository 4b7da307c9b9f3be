/*
 * Fills three pitching grids of the player card: high games, the ERA breakdown and ERA+. Each one
 * writes its labels first and stops there when no player is shown. ERA+ also needs a park factor,
 * which HalfParkFactor obtains by writing the park, season and league into the store's shared
 * norms and having them recalculated. DisplayPitching calls all three after the season and hand
 * grids.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_factors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"
#include "teams/card/card_state.h"
#include "teams/card/season_lines/replay_averages.h"

namespace zephra::teams {

namespace {

constexpr int kHighGridWidth = 2600;
// The pitching highs occupy entries 20 to 28 of BestGames, the array whose entries 1 to 14 hold
// the batting highs.
constexpr int kFirstPitchingHigh = 20;
// Split figures at or above these limits are not shown.
constexpr int kMostSplitOuts = 2000;
constexpr int kMostSplitEarnedRuns = 300;
constexpr int kHighIpRow = 3;

std::string EraCell(int earnedRuns, int outs) {
  return store::FormatNumber(EarnedRunAverage(earnedRuns, outs), "##############0.00");
}

// The park's run factor against the neutral park for the league and season
// set in the norms, at half strength; nothing when the park or season
// cannot be rated, so no stale or zero norm divides.
bool HalfParkFactor(int park, int season, int league, double& factor) {
  // All inputs are checked before the shared norms are touched, so a refused request leaves them
  // as they were.
  if (!store::IsParkNumber(park) || season < store::kFirstFactorSeason || season > store::kLastFactorSeason ||
      league < 1 || league > store::kEraLeagues) {
    return false;
  }
  store::ParkFactorNorms& norms = store::Norms();
  // The three inputs must be set before CalcParkYearFactors runs, and the results read after it.
  // They stay in the shared norms until the next calculation.
  norms.NormPark = park;
  norms.NormYear = season;
  norms.NormLeague = league;
  store::CalcParkYearFactors();
  if (norms.NormResults[3] <= 0 || norms.NormWeightedResult <= 0) return false;
  // Adding 1 and halving gives the half strength. A ratio of 1.10 becomes 1.10^1.2, about 1.121,
  // and the factor about 1.061.
  factor = (std::pow(norms.NormResults[3] / norms.NormWeightedResult, 1.2) + 1) / 2;
  return true;
}

}  // namespace

void FillPitcherHighGameGrid() {
  CardGrid& grid = Grid("PitcherHighGameGrid");
  grid.Clear(11, 4, kCardRowHeight);
  grid.ShareWidths(kHighGridWidth, {0.28, 0.18, 0.54, 0});
  grid.Heights[1] = 0;
  grid.Cell(0, 0) = "High";
  grid.Cell(0, 2) = "      Game";
  constexpr std::array<const char*, 9> kLabels{"Ct", "IP", "H", "ER", "BB", "K", "GS-H", "GS-ER", "GSc"};
  for (std::size_t i = 0; i < kLabels.size(); ++i) grid.Cell(static_cast<int>(i) + 2, 0) = kLabels[i];
  if (!PlayerShown()) return;
  const store::PlayerRecord2& p2 = ShownPlayer2();
  if (p2.BestGames[kFirstPitchingHigh].Value <= 0) return;
  for (int row = 2; row <= 10; ++row) {
    // Row 2 reads entry 20 and row 10 entry 28.
    const store::BestGameEntry& e = p2.BestGames[row + kFirstPitchingHigh - 2];
    if (e.GameNumber <= 0 || e.Month < 1 || e.Month > 12) continue;
    // The innings high needs its own text form; the other highs are plain counts.
    grid.Cell(row, 1) = row == kHighIpRow ? ShortInningsText(e.Value) : std::to_string(e.Value);
    std::string team = TeamAbbreviation(e.Opponent);
    // Spaces are removed from the abbreviation here, unlike in the batting table.
    std::erase(team, ' ');
    grid.Cell(row, 2) = " " + HighGameDate(e) + " - " + team;
    grid.Cell(row, 3) = std::to_string(e.GameNumber);
  }
}

void FillPitcherERAGrid() {
  CardGrid& grid = Grid("PitcherERAGrid");
  grid.Clear(7, 2, kCardRowHeight);
  grid.ShareWidths(kHighGridWidth, {0.65, 0.35});
  constexpr std::array<const char*, 7> kLabels{"ERA Breakdown", "Real", "Replay", "Road", "Home", "Starter", "Relief"};
  for (std::size_t i = 0; i < kLabels.size(); ++i) grid.Cells[i][0] = kLabels[i];
  if (!PlayerShown()) return;
  const store::PlayerRecord& p = ShownPlayer();
  const store::PlayerRecord2& p2 = ShownPlayer2();
  // The real row shows whatever the league's rule on real statistics says.
  for (int set = 1; set <= 2; ++set) {
    if (p.Pitching[set].Outs > 0) grid.Cell(set, 1) = EraCell(p.Pitching[set].ER, p.Pitching[set].Outs);
  }
  for (int kind = 1; kind <= 4; ++kind) {
    const int outs = p2.SplitOuts[kind];
    const int earned = p2.SplitEarnedRuns[kind];
    // Kinds 1 to 4 are road, home, starter and relief, two rows further down because real and
    // replay come first.
    if (outs > 0 && outs < kMostSplitOuts && earned < kMostSplitEarnedRuns) grid.Cell(kind + 2, 1) = EraCell(earned, outs);
  }
}

void FillPitchingPlusGrid() {
  CardGrid& grid = Grid("PitchingPlusGrid");
  // The tip is set by other code before this runs, so it is held across Clear and put back.
  const std::string tip = grid.ToolTip;
  grid.Clear(3, 2, kCardRowHeight);
  grid.ToolTip = tip;
  grid.Widths = {900, 700};
  grid.Cells[0] = {"Pitching+", "   ERA+"};
  grid.Cell(1, 0) = "Real";
  grid.Cell(2, 0) = "Replay";
  if (!PlayerShown()) return;
  const store::PlayerRecord& p = ShownPlayer();
  const bool hideReal = store::League().LeagueRules.HideRealStats == 1;
  const int replayLeague = store::TeamLeagueByNumber(p.Team) == 2 ? 2 : 1;
  for (int set = 1; set <= 2; ++set) {
    if (set == 1 && hideReal) continue;
    const store::PitchingStatLine& line = p.Pitching[set];
    if (line.Outs <= 0) continue;
    int park = store::kNeutralPark;
    if (store::IsTeamNumber(p.Team)) park = store::Teams(p.Team).HomePark;
    // Row 1 uses the record's park whatever team the player is on now; this has to follow the team
    // lookup.
    if (set == 1) park = p.HomePark;
    const int league = set == 1 ? p.League : replayLeague;
    double factor = 0;
    // This call also checks the league's range, so it must stay ahead of the EraTable lookup.
    if (!HalfParkFactor(park, p.Season, league, factor)) continue;
    const double leagueEra = set == 1 ? store::EraTable(league, p.Season).EarnedRunAverage
                                      : ReplayAverageServiceTable().ReplayAverages(replayLeague).EarnedRunAverage;
    // Without the league's figure there is nothing to compare with.
    if (leagueEra <= 0) continue;
    const double adjusted = EarnedRunAverage(line.ER, line.Outs) / factor;
    // An ERA of 3.18 with factor 1.06 adjusts to 3.00, and a league ERA of 4.50 then gives 150. An
    // ERA of zero cannot divide, so it shows 999.
    const double plus = adjusted == 0 ? 999 : 100 * leagueEra / adjusted;
    grid.Cell(set, 1) = store::FormatNumber(plus, "###0");
  }
}

}  // namespace zephra::teams
