/*
 * Rates sacrifice bunting and bunting for a hit for the player at the PlayerSlot cursor, or for
 * the whole league by moving through the slots. Sacrifices are judged from the two split rows
 * against the league's rate, bunt hits from season singles against the league's singles and his
 * own speed. Both read BaseRun, so a step that changes it has to run earlier to count here.
 * Impossible at-bat counts met on the way are set to 0 in the record.
 */
#include <cmath>

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/rating_step_support.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;
using store::EraRecord;
using store::PlayerRecord;

constexpr int kMostSplitSacrifices = 50;
constexpr int kMostSplitAtBats = 1000;

// The league's sacrifice hits per plate appearance; each of season and
// league falls back by itself.
double LeagueSacrificeRate(const PlayerRecord& p) {
  const int season = p.Season < 1880 || p.Season > 2100 ? 2020 : p.Season;
  const int league = p.League < 1 || p.League > 5 ? 1 : p.League;
  const EraRecord& era = store::EraRowClamped(league, season);
  double chances = 1000 + era.WalkRate + era.HitByPitchRate + era.SacrificeHitRate + era.SacrificeFlyRate;
  if (chances <= 0) chances = 1;
  return era.SacrificeHitRate / chances;
}

bool BuntsForTeam(int team) { return store::IsTeamNumber(team) || team == store::kFreeAgentTeam; }

double SacrificeBuntRating(PlayerRecord& p) {
  BattingStatLine& left = p.Batting(1, 1);
  BattingStatLine& right = p.Batting(1, 2);
  // A split row with more than 50 sacrifices is not believed, and the rating is 0.
  if (left.SH > kMostSplitSacrifices || right.SH > kMostSplitSacrifices) return 0;
  if (!BuntsForTeam(p.Team)) return 0;
  const double q = LeagueSacrificeRate(p);
  if (q == 0) {
    // Without league sacrifice data the rating follows his speed and positions.
    double r = p.BaseRun;
    if (p.Pitching[1].Outs > 10) r += 1;
    if (p.Fielding(3, 1).G > 3) r -= 1;
    if (p.Fielding(2, 1).G > 3) r -= 1;
    if (p.Fielding(4, 1).G > 3) r += 1;
    if (p.Fielding(6, 1).G > 3) r += 1;
    return r;
  }
  const int position = PrimaryPosition(p);
  const double sacrifices = left.SH + right.SH;
  // These clean the record before the at-bats enter the sum below, which would otherwise be
  // swollen by a false count.
  if (right.AB > kMostSplitAtBats) right.AB = 0;
  if (left.AB > kMostSplitAtBats) left.AB = 0;
  const double chances = left.AB + left.BB + left.SH + left.SF + right.AB + right.BB + right.SH + right.SF + 1.0;
  // The power below 1 flattens extremes: twice the league rate gives about 1.74, which the next
  // line turns into 9 for a fielder and 6 for a pitcher.
  const double v = std::pow(sacrifices / chances / q, 0.8);
  double r = static_cast<double>(store::Int((position == 1 ? 3.5 : 5.0) * v + 0.5));
  if (p.Season <= 1920) r *= 1.3;
  if (p.Pitching[1].G >= 11) r *= 0.5;
  const int seasonSacrifices = p.SeasonBatting.SH;
  // The season total has the last word over the split rows: no sacrifices means 0, and one, two or
  // three allow at most 3, 4 or 5. This follows the factors above so that they cannot lift a
  // rating past its cap.
  if (seasonSacrifices == 0) r = 0;
  if (seasonSacrifices >= 1 && seasonSacrifices <= 3) r = std::min(r, 2.0 + seasonSacrifices);
  // A modern pitcher of the later-numbered league who barely batted bunts well.
  if (p.Season > 1972 && p.Team > 40 && chances <= 9 && position == 1) r = 5;
  return r;
}

double BuntHitRating(PlayerRecord& p, double keep) {
  BattingStatLine& b = p.SeasonBatting;
  if (!HasSeasonTotals(b)) return 0;
  const EraRecord* era = StepEraRow(p, EraRowRule{1860, 2050, 3, 2009, 1}, [](const EraRecord& r) {
    return r.HitsRate - r.DoublesRate - r.TriplesRate - r.HomeRunRate > 0;
  });
  // Done before the era test so that the repair happens either way, and so that the divisor AB + 1
  // cannot be zero or negative.
  if (b.AB < 0) b.AB = 0;
  // Without a league singles rate to compare with he keeps his rating.
  if (era == nullptr) return keep;
  const double runner = p.BaseRun;
  const double singles = b.H - b.Doubles - b.Triples - b.HR;
  const double leagueSingles = (era->HitsRate - era->DoublesRate - era->TriplesRate - era->HomeRunRate) / 1000;
  // With 100 singles in 499 at-bats against a league rate of .16, this is 5 * .2 / .16 = 6.25, and
  // a runner of 4 scales it to 5.
  double r = 5 * (singles / (b.AB + 1.0)) / leagueSingles;
  r = r * runner / 5;
  if (r > 3 && b.H < 10) r = 3;
  // A batter without sacrifice hits has no bunt-hit rating: the main
  // window's player pass takes one away at its next opening.
  const double j = b.SH / (b.AB + 1.0);
  if (j == 0) return 0;
  // Two sacrifices in 499 at-bats, a rate of .004, cost him three tenths of the rating.
  if (j < 0.005) r *= 0.7;
  if (r > runner) r = runner;
  // The caps tighten as the loop goes on: a runner of 4 is below 7, 6 and 5, so he ends at 2 at
  // most, while one of 7 or more meets none of them.
  for (const auto& [below, cap] : {std::pair{7.0, 4.0}, {6.0, 3.0}, {5.0, 2.0}, {4.0, 1.0}}) {
    if (runner < below) r = std::min(r, cap);
  }
  if (PrimaryPosition(p) == 1) r -= 3;
  return r;
}

}  // namespace

void DefaultBuntingRating() {
  const int slot = store::Cursor().PlayerSlot;
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // An empty league or a slot outside it is left alone before the table is indexed.
  if (slot < 1 || slot > tables.LeaguePlayerCount) return;
  PlayerRecord& p = tables.LeaguePlayers(slot);
  p.BuntSac = RatingByte(100 + SacrificeBuntRating(p), 100, 110);
  // Both ratings are stored with 100 added. The old value is passed in without it, so a player who
  // keeps his rating gets the same number back: 104 goes in as 4 and returns as 104.
  p.BuntHit = RatingByte(100 + BuntHitRating(p, p.BuntHit - 100.0), 100, 110);
}

// The callback takes no argument and finds its player through the PlayerSlot cursor, so the loop
// has to move that cursor.
void DefaultBuntingRatings() { ForEachPlayerSlot(DefaultBuntingRating); }

}  // namespace zephra::ratings
