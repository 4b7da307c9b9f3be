/*
 * Values the player the cursor points at and stores his rating, salary, WAR and prospect value.
 * SetRatingSalaryWAR checks the record and its era rows, gathers the inputs, runs the batter's or
 * pitcher's model, blends in a separate salary estimate and writes the results. The run weights
 * should be filled before, or the default weights are used. Besides the value tables, a run can
 * change the record's runs allowed and potential and the cursor's stat set.
 */
#include "ratings/value/player_value.h"

#include <algorithm>
#include <array>

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "ratings/value/draft_value.h"
#include "ratings/value/salary_base_value.h"
#include "ratings/value/value_inputs.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/edition.h"
#include "store/state/state.h"

namespace zephra::ratings {

using store::EraRecord;
using store::PlayerRecord;
using store::RoundHalfEven;

namespace {

constexpr int kFirstValuedSeason = 1850;
constexpr int kLastValuedSeason = 2050;
constexpr int kFirstLookupSeason = 1880;

// Every rate the valuation divides by is there; a row of a league or season
// without data holds zeros.
bool HasValuationRates(const EraRecord& e) {
  // StolenBaseRate is not tested here, so code that divides by it has to check it for itself.
  return e.SeasonGames > 0 && e.HitsRate > 0 && e.DoublesRate > 0 && e.TriplesRate > 0 && e.HomeRunRate > 0 &&
         e.WalkRate > 0 && e.RunsPerGame > 0 && e.EarnedRunAverage > 0;
}

bool CanValue(const PlayerRecord& p) {
  if (p.League < 1 || p.League > store::kEraLeagues) return false;
  if (p.Season < kFirstValuedSeason || p.Season > kLastValuedSeason) return false;
  // The era table is not loaded.
  if (store::EraTable(1, 1977).HitsRate < 10) return false;
  // An era row without data is treated the same way: nothing to measure against.
  const int season = std::max<int>(p.Season, kFirstLookupSeason);
  // The salary estimate reads a pitcher's era row through this same function, so both seasons are
  // checked. League 1 is checked too, because the estimate takes its season length from that
  // league.
  const int pitcherSeason = PitcherEstimateSeason(p.Season);
  for (int league : {static_cast<int>(p.League), 1}) {
    for (int s : {season, pitcherSeason}) {
      if (!HasValuationRates(store::EraTable(league, s))) return false;
    }
  }
  return true;
}

// Runs allowed below earned runs cannot be: the runs become the earned runs
// scaled by the league's ratio of runs to earned runs.
void RepairRunsAllowed(store::PitchingStatLine& real, const EraRecord& era) {
  // Divides by the league's earned run average, so CanValue must have passed first. The record
  // itself is changed.
  if (real.R >= real.ER) return;
  real.R = store::ClampToInt16(store::Int(real.ER * era.RunsPerGame / era.EarnedRunAverage + 0.5));
}

// The era's rates are per 1000 at-bats, which is why 1000 stands for the at-bats in the divisor.
// The terms match those of RelativeBatting except for steals, so the quotient of the two is 1 near
// the league average.
double LeagueWoba(const EraRecord& e, const EventWeights& w) {
  const double singles = e.HitsRate - e.DoublesRate - e.TriplesRate - e.HomeRunRate;
  const double numerator = w.Walk * e.WalkRate + w.HitByPitch * e.HitByPitchRate + w.Single * singles +
                           w.Double * e.DoublesRate + w.Triple * e.TriplesRate + w.HomeRun * e.HomeRunRate;
  return numerator / (1000 + e.WalkRate + e.HitByPitchRate + e.SacrificeFlyRate);
}

// The primary position over the fielding lines of the stat set, and the
// games he played without fielding.
void FindPrimaryPosition(ValueInputs& in) {
  const PlayerRecord& p = in.Player;
  // One game is enough to beat 0.1, and on equal games the lower position number stays.
  double best = 0.1;
  in.Position = kNotFielding;
  in.FieldGames = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = p.Fielding(position, in.StatSet).G;
    in.FieldGames += games;
    if (games > best) {
      best = games;
      in.Position = position;
    }
  }
  // Can fall below zero when he played several positions in one game; readers therefore test for
  // above 0. With 150 games, 60 at first base and 20 in left field, 70 remain and he counts as not
  // fielding.
  in.NotFieldGames = p.BattingExtra[1].G - in.FieldGames;
  if (in.NotFieldGames > best) in.Position = kNotFielding;
}

}  // namespace

double SeasonLengthScale(const PlayerRecord& p, const EraRecord& era) {
  if (p.Season == 2020) return store::LeagueTeamTables().SeasonLengthFactor != 1 ? 1 / 2.7 : 1.0;
  // A 154-game season gives about 1.052. SeasonGames is above 0 once CanValue has passed.
  return 162.0 / era.SeasonGames;
}

int FinalSalary(int modelSalary, double estimate, bool pitcher, int season) {
  // Each step rounds before the next, so the order affects the result. A model salary of 1000 and
  // an estimate of 800 give 910; a pitcher of 1971 then gets 910 * 0.93 = 846.
  double salary = static_cast<double>(RoundHalfEven(0.55 * modelSalary + 0.45 * estimate));
  if (pitcher) salary = static_cast<double>(RoundHalfEven(salary * PitchersEraFactor(season)));
  constexpr int kEditionsSince = store::EditionYear - 2026;
  if (kEditionsSince > 0) salary = static_cast<double>(RoundHalfEven(salary * (1 + 0.03 * kEditionsSince)));
  // Applies in any edition. If EditionYear is 2026 the factor is 1.19 and 910 becomes 1083; one
  // edition later the line above adds 3% first and this one uses 1.22.
  salary = static_cast<double>(RoundHalfEven(salary * (1.19 + 0.03 * kEditionsSince)));
  return std::max<int>(static_cast<int>(salary), store::League().LeagueRules.ValueMinimum);
}

double PitchersEraFactor(int season) {
  // 1980 gives 0.993, and from 1952 back the floor of 0.8 holds. On the late side, 2002 gives 1.03
  // and the ceiling of 1.25 is reached in 2017; 1981 to 2001 give 1.
  if (season <= 1980) return std::max(0.8, 1 - 0.007 * (1981 - season));
  if (season > 2001) return std::min(1.25, 1 + 0.015 * (season - 2000));
  return 1;
}

void SetRatingSalaryWAR() {
  store::Cursors& cursor = store::Cursor();
  const int slot = cursor.PlayerSlot;
  store::LeaguePlayerTables& table = store::PlayerTables();
  if (slot < 1 || static_cast<std::size_t>(slot) > table.Players.size()) return;
  PlayerRecord& p = table.LeaguePlayers(slot);
  // Returning here leaves whatever values the tables already hold for this slot.
  if (p.Team == 0 || !CanValue(p)) return;
  // Writes to the shared cursor, so the corrected stat set remains after the call.
  if (cursor.StatSet != 1 && cursor.StatSet != 2) cursor.StatSet = 1;

  const int season = std::max<int>(p.Season, kFirstLookupSeason);
  const EraRecord& era = store::EraTable(p.League, season);
  const int park = store::IsParkNumber(p.HomePark) ? p.HomePark : store::kNeutralPark;
  // Has to precede the models, which read the runs allowed.
  RepairRunsAllowed(p.Pitching[1], era);

  const EventWeights weights = SeasonWeights(season);
  ValueInputs in{.Player = p,
                 .StatSet = cursor.StatSet,
                 .Season = season,
                 .Era = era,
                 .Park = store::Parks(park),
                 .Weights = weights,
                 .LeagueWoba = LeagueWoba(era, weights),
                 .RunsPerWin = 1.5 * era.RunsPerGame + 3,
                 .DesignatedHitter = (p.League == 2 && season >= 1973) || season >= 2023};
  // Fills Position, FieldGames and NotFieldGames, which the fielding value and both models depend
  // on.
  FindPrimaryPosition(in);

  const double relativeBatting = RelativeBatting(in);
  const double fieldingValue = FieldingValue(in);
  // A pitcher with 30 games and 130 at-bats goes to the batter's model, since 120 is below 130. He
  // still counts as a pitcher below for the season factor and the prospect value.
  const bool valuedAsPitcher = in.Position == 1 && !(4 * p.Pitching[1].G < p.SeasonBatting.AB);
  const ModelResult model = valuedAsPitcher ? PitcherModel(in, relativeBatting, fieldingValue)
                                            : BatterModel(in, relativeBatting, fieldingValue);

  const double firstSalary = std::min(10000.0, model.Salary * SeasonLengthScale(p, era));
  // The clamp keeps the rating in 0..100, so it fits the one-byte table entry.
  const int ratingValue = static_cast<int>(RoundHalfEven(std::clamp(10 * model.Rating, 0.0, 100.0)));
  const bool pitcher = in.Position == 1;
  const int salary = FinalSalary(static_cast<int>(RoundHalfEven(firstSalary)), CalcSalaryBaseValue(p), pitcher,
                                 p.Season);
  CapPotentialByAge(p);
  const double prospect = ProspectValue(p, salary, pitcher);

  LeagueValueTables& values = LeagueValues();
  // Must come before the writes, whose accessors throw when the slot lies past the end.
  values.MakeRoomFor(slot);
  values.LeagueRatingValues(slot) = static_cast<std::uint8_t>(ratingValue);
  values.LeagueSalaryValues(slot) = store::ClampToInt16(salary);
  values.LeagueWARValues(slot) = model.WAR;
  values.LeagueProspectValues(slot) = prospect;
  // Slots beyond the roster have no side values. The side table takes the salary as it is, while
  // the league table holds it clamped to 16 bits.
  if (slot > store::kRosterSlots) return;
  store::SideValueTables& side = store::ValueTables();
  const int s = cursor.CurrentSide;
  side.SideRatingValues(s, slot) = ratingValue;
  side.PlayerSalaries(s, slot) = salary;
  side.SideWARValues(s, slot) = model.WAR;
  side.SideDraftValue(s, slot) = prospect;
}

}  // namespace zephra::ratings
