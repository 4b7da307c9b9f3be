/*
 * Prepares the loaded league for rating and runs the ticked steps over it. A generation reads the
 * player file, repairs damaged records, averages the league's chances per game by position if the
 * range step is ticked, runs the steps and writes the records back. The work is done in place on
 * the shared player tables. The range step takes its league averages from DefaultRatings(), so
 * they have to be filled before the steps start.
 */
#include "ratings/defaults/default_routine.h"

#include "ratings/defaults/rating_step_support.h"
#include "ratings/state.h"
#include "store/league/teams/league_teams.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;
using store::PlayerRecord;

constexpr int kFirstKnownSeason = 1880;
constexpr std::int16_t kUnknownSeason = 2001;
constexpr int kMostSplitSacrifices = 99;
constexpr int kMostAtBatsAgainstLefties = 1200;
constexpr int kRangeQualifyingGames = 30;

// One failing test is enough. Exactly 1200 at-bats still pass; 1201 condemn the whole record, not
// just that line.
bool IsDamaged(const PlayerRecord& p) {
  const int leftAtBats = p.Against(1, 1).AB;
  return leftAtBats > kMostAtBatsAgainstLefties || leftAtBats < 0 || p.SeasonAgainst.H < 0 ||
         p.SeasonAgainst.AB < 0 || p.SeasonBatting.H < 0 || p.SeasonBatting.AB < 0;
}

// Zeroes a line's counts; intentional walks always stay, hit-by-pitch where asked.
void ClearCounts(BattingStatLine& line, bool keepHitByPitch) {
  // Starts from a default line, so a count not copied over here is lost when `line` is
  // overwritten.
  BattingStatLine kept;
  kept.IBB = line.IBB;
  if (keepHitByPitch) kept.HBP = line.HBP;
  line = kept;
}

void RepairDamaged(PlayerRecord& p) {
  ClearCounts(p.SeasonBatting, true);
  ClearCounts(p.SeasonAgainst, true);
  for (int statSet = 1; statSet <= 2; ++statSet) {
    for (int hand = 1; hand <= 2; ++hand) {
      ClearCounts(p.Batting(statSet, hand), false);
      ClearCounts(p.Against(statSet, hand), false);
    }
    p.Pitching[statSet].ER = 0;
  }
  p.BattingTwoOutRisp = BattingStatLine{};
}

void FixSeasonAndSacrifices(PlayerRecord& p) {
  // 1879 becomes 2001, while 1880 stays. This runs before the steps because they choose era rows
  // and factors by season.
  if (p.Season < kFirstKnownSeason) p.Season = kUnknownSeason;
  BattingStatLine& left = p.Batting(1, 1);
  BattingStatLine& right = p.Batting(1, 2);
  const bool impossible = left.SH > kMostSplitSacrifices || left.SF > kMostSplitSacrifices ||
                          right.SH > kMostSplitSacrifices || right.SF > kMostSplitSacrifices;
  // One bad count discards the sacrifices of both splits: 120 SH in one and 5 in the other leave 0
  // in both.
  if (!impossible) return;
  for (BattingStatLine* line : {&left, &right}) {
    line->SH = 0;
    line->SF = 0;
  }
}

}  // namespace

DefaultRatingTicks AllDefaultRatingSteps() {
  DefaultRatingTicks ticks;
  ticks.fill(true);
  return ticks;
}

void RepairDamagedPlayerRecords() {
  ForEachLeaguePlayer([](PlayerRecord& p) {
    if (IsDamaged(p)) RepairDamaged(p);
  });
}

void FillLeagueRangeFactor() {
  DefaultRatingTables& tables = DefaultRatings();
  // The totals below accumulate, so a second run without this reset would count the league twice.
  tables.LeagueRangeFactor = {};
  tables.RangeChanceTotals = {};
  tables.RangeGameTotals = {};
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord& record = store::Teams(team);
    if (record.InLeague != 1) continue;
    for (int slot = 1; slot <= 100; ++slot) {
      const int number = record.Roster[slot];
      if (number < 1 || number > players.LeaguePlayerCount) continue;
      const PlayerRecord& p = players.LeaguePlayers(number);
      // The player's own record must name the same team, so a number left on another team's roster
      // isn't counted there.
      if (p.Team != team) continue;
      for (int position = 1; position <= 9; ++position) {
        const store::FieldingStatLine& line = p.Fielding(position, 1);
        if (line.G <= kRangeQualifyingGames) continue;
        tables.RangeGameTotals[position] += line.G;
        tables.RangeChanceTotals[position] += line.PO + line.A;
      }
    }
  }
  for (int position = 1; position <= 9; ++position) {
    if (tables.RangeGameTotals[position] > 0) {
      // Weighted by games: 400 chances in 100 games and 125 in 50 give 525 / 150 = 3.5, not the
      // 3.25 that averaging the two players' rates would give.
      tables.LeagueRangeFactor[position] =
          static_cast<double>(tables.RangeChanceTotals[position]) / tables.RangeGameTotals[position];
    }
  }
}

void DefaultRoutine(const DefaultRatingTicks& ticked) {
  // Runs even when no step is ticked, so a generation without ticks can still change records.
  ForEachLeaguePlayer(FixSeasonAndSacrifices);
  for (std::size_t step = 0; step < kDefaultRatingSteps.size(); ++step) {
    if (ticked[step]) kDefaultRatingSteps[step].Run();
  }
}

void RateLeaguePlayers(const DefaultRatingTicks& ticked) {
  RepairDamagedPlayerRecords();
  // When the step isn't ticked, the tables keep what an earlier run left in them.
  if (ticked[kFieldingRangeStep]) FillLeagueRangeFactor();
  DefaultRoutine(ticked);
}

void GenerateDefaultRatings(const DefaultRatingTicks& ticked) {
  store::ReadLeaguePlayers();
  RateLeaguePlayers(ticked);
  store::WriteLeaguePlayers();
}

}  // namespace zephra::ratings
