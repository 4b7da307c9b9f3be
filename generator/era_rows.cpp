/*
 * Turns the summed totals of real league seasons into era rows and stores them in the shared era
 * table. Rows up to the last full season come from the totals; the years after it are then filled
 * with copies of that season's row, so the copying has to follow the first loop.
 */
#include "generator/era_rows.h"

#include "store/eras_parks/era_tables.h"

namespace zephra::generator {

namespace {

// A negative count or no at-bats gives 0, the mark of a missing column. 150 hits in 600 at-bats
// give 250.
double PerThousand(long count, long atBats) {
  if (count < 0 || atBats <= 0) return 0.0;
  return 1000.0 * static_cast<double>(count) / static_cast<double>(atBats);
}

}  // namespace

// Numbers 3 and 4 each cover two leagues of different times, so the season decides the name.
const char* EraLeagueName(int league, int season) {
  switch (league) {
    case 1:
      return "National";
    case 2:
      return "American";
    case 3:
      return season >= 1914 ? "Federal League" : "American Association";
    case 4:
      return season >= 1890 ? "Players League" : "Union Association";
    default:
      return "";
  }
}

store::EraRecord MakeEraRecord(const LeagueSeasonTotals& t) {
  store::EraRecord r;
  r.EraName.Set(EraLeagueName(t.League, t.Season));
  r.SeasonGames = static_cast<std::int16_t>(t.ScheduledGames);
  r.HitsRate = PerThousand(t.Hits, t.AtBats);
  r.DoublesRate = PerThousand(t.Doubles, t.AtBats);
  r.TriplesRate = PerThousand(t.Triples, t.AtBats);
  r.HomeRunRate = PerThousand(t.HomeRuns, t.AtBats);
  r.WalkRate = PerThousand(t.Walks, t.AtBats);
  r.StrikeoutRate = PerThousand(t.Strikeouts, t.AtBats);
  r.HitByPitchRate = PerThousand(t.HitByPitch, t.AtBats);
  r.SacrificeFlyRate = PerThousand(t.SacrificeFlies, t.AtBats);
  r.StolenBaseRate = PerThousand(t.StolenBases, t.AtBats);
  r.DoublePlayRate = PerThousand(t.DoublePlays, t.AtBats);
  r.ErrorRate = PerThousand(t.Errors, t.AtBats);
  if (t.TeamGames > 0) r.RunsPerGame = static_cast<double>(t.Runs) / static_cast<double>(t.TeamGames);
  if (t.EarnedRuns >= 0 && t.OutsPitched > 0) {
    // 27 outs make nine innings: 400 earned runs over 2700 outs give 4.00.
    r.EarnedRunAverage = 27.0 * static_cast<double>(t.EarnedRuns) / static_cast<double>(t.OutsPitched);
  }
  return r;
}

void FillEraTable(const std::vector<LeagueSeasonTotals>& seasons) {
  for (const LeagueSeasonTotals& t : seasons) {
    if (t.Season > store::kLastEraFileSeason || t.League < 1 || t.League > store::kEraLeagues) continue;
    // Totals of these later seasons are dropped, as the loop below supplies their rows.
    if (t.Season > kLastFullSeason) continue;
    store::EraTable(t.League, t.Season) = MakeEraRecord(t);
  }
  for (int league = 1; league <= store::kEraLeagues; ++league) {
    const store::EraRecord last = store::EraTable(league, kLastFullSeason);
    // A league with no games in the last full season has nothing to repeat, so its later rows stay
    // as they are.
    if (last.SeasonGames == 0) continue;
    for (int season = kLastFullSeason + 1; season <= store::kLastEraFileSeason; ++season) {
      store::EraTable(league, season) = last;
    }
  }
}

}  // namespace zephra::generator
