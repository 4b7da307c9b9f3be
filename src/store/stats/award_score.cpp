/*
 * Turns one league player's season into a single award score. CalcAwardScore takes the player,
 * stat set and position from the shared cursors, scores him as a pitcher or as a position player,
 * scales that by his team's record and stores the floored result in StatLines(). The pitcher's
 * score rests on run prevention over his outs, the position player's on runs created with an
 * adjustment for position and fielding. Scoring a position player also overwrites the shared
 * batting totals, so a caller that still needs them must read them first.
 */
#include "store/stats/award_score.h"

#include <algorithm>
#include <cmath>

#include "store/stats/teams/combo_tables.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/stats/run_estimate_table.h"
#include "store/formulas/runs_created.h"
#include "store/stats/stat_line_results.h"
#include "store/state/state.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::store {

namespace {

constexpr int kPitcher = 1;
constexpr int kCatcher = 2;

// Reference games of a pitcher's season: the era's season length for the
// real season, his team's decisions for the replay season.
int ReferenceGames(const PlayerRecord& player, int number, int statSet) {
  if (statSet == 1) return EraRowClamped(player.League, player.Season).SeasonGames;
  // Stat set 3 has no reference length; 0 makes PitcherScore skip its reduction for few innings.
  if (statSet != 2) return 0;
  // A combined line of several teams is measured by the league's first team.
  if (Combos().ComboTeamText(number).size() > 2) return Teams(1).Wins + Teams(1).Losses;
  if (player.Team >= 1 && player.Team <= kMaxTeamNumber) return Teams(player.Team).Wins + Teams(player.Team).Losses;
  return 0;
}

double PitcherScore(const PlayerRecord& player, int number, int statSet) {
  const PitchingStatLine& line = player.Pitching[statSet];
  const double outs = line.Outs;
  // Run prevention: the fewer earned runs per inning, the more credit, so a
  // pitcher who allowed none gets the most.
  const double runs = std::clamp(line.ER * 9.0 / (1 + outs / 3), 0.0, 10.0);
  // The clamp keeps the cubed base within 0..10, so a very high rate adds nothing instead of
  // turning negative. With 600 outs and 60 earned runs, `runs` is 540 / 201 = 2.69 and the score
  // starts at 7.31^3 * 600 / 50, about 4690.
  double score = std::pow(10 - runs, 3) * outs / 50;

  double record = 2.1 * line.W - 0.7 * line.L;
  // A pitcher who started fewer than a fifth of his games keeps a tenth of his win-loss credit: a
  // 10-5 record counts 17.5 for a starter but 1.75 here.
  if (line.GS < 0.2 * line.G) record *= 0.1;
  score += 6.6 * record;
  score += 50.0 * line.Sv;
  score += (player.Against(statSet, 1).K + player.Against(statSet, 2).K) / 20.0;
  score += 1.5 * line.ShO;
  score += statSet == 2 ? 0.5 * player.QualityStarts[2] : 0.5 * line.CG;

  const int games = ReferenceGames(player, number, statSet);
  const double innings = outs / 3;
  // Without reference games there is nothing to divide by and the score stays whole. 81 innings
  // against 162 games give a ratio of 0.5, which multiplies the score by 0.85.
  if (games >= 1 && innings < games) score *= InningsRatioFactor(innings / games);
  return score * 0.25;
}

// Lifts catchers and shortstops above 1 and lowers the other positions in 2..10; any other number
// stays at 1.
double PositionFactor(int position) {
  switch (position) {
    case 2: return 1.1;
    case 3: return 0.94;
    case 4: return 0.96;
    case 5: return 0.95;
    case 6: return 1.03;
    case 7:
    case 9: return 0.93;
    case 8: return 0.99;
    case 10: return 0.9;
    default: return 1;
  }
}

double RangeWeight(int position) {
  switch (position) {
    case 2: return 0.8;
    case 3: return 0.4;
    case 4: return 0.7;
    case 5: return 0.5;
    case 6: return 1;
    case 8: return 0.8;
    default: return 0.3;  // corner outfield
  }
}

// Fielding runs above the league average per defensive out, summed over
// every position he played in the replay season.
double ReplayFieldingRuns(const PlayerRecord& player, const PlayerRecord2& extended) {
  double runs = 0;
  for (int i = 2; i <= 9; ++i) {
    const double outs = extended.OutsAtPosition(i, 2);
    // Skips positions he did not play, which would otherwise divide by zero below.
    if (outs < 1) continue;
    const FieldingStatLine& f = player.Fielding(i, 2);
    double value = 0.5 * f.Great - 0.4 * f.E - 0.4 * extended.PoorPlays(i, 2) + 0.15 * extended.FieldingCounter(i, 2);
    // Catchers get no credit for putouts and assists; the running game is weighed for them
    // instead.
    if (i != kCatcher) value += 0.05 * f.PO + 0.05 * f.A;
    value += 0.1 * f.DP;
    if (i == kCatcher) {
      value += 0.2 * extended.CatcherCounter[2] - 0.3 * player.StolenVsCatcher[2] +
               0.6 * player.CaughtStealingVsCatcher[2];
    }
    if (i >= 7) value += 0.5 * f.A + extended.HomeRunsRobbed(i, 2) - 0.2 * extended.OutfieldCounter(i, 2);
    // Each position adds its value less what the league average gives for the same outs, made a
    // whole number before summing. A value of 15 over 1000 outs against an average of 0.01 gives
    // Int(5.5) = 5.
    runs += static_cast<double>(Int(outs * (value / outs - RunEstimates().LeagueAveragePerOut[i]) + 0.5));
  }
  return runs;
}

// Sums both split lines into the shared totals, estimates runs created from them, then adjusts for
// position and fielding. Fielding multiplies the score in stat set 1 and adds runs in set 2; set 3
// and the designated hitter get no fielding part.
double PositionPlayerScore(const PlayerRecord& player, const PlayerRecord2& extended, int statSet, int position) {
  const BattingStatLine& left = player.Batting(statSet, 1);
  const BattingStatLine& right = player.Batting(statSet, 2);
  StatLineResults& out = StatLines();
  out.SumAtBats = left.AB + right.AB;
  out.SumHits = left.H + right.H;
  out.SumDoubles = left.Doubles + right.Doubles;
  out.SumTriples = left.Triples + right.Triples;
  out.SumHomeRuns = left.HR + right.HR;
  out.SumWalks = left.BB + right.BB;
  out.SumStrikeouts = left.K + right.K;
  out.SumRunsBattedIn = left.RBI + right.RBI;
  out.SumSacrificeHits = left.SH + right.SH;
  out.SumSacrificeFlies = left.SF + right.SF;
  out.SumHitByPitch = left.HBP + right.HBP;

  const BattingExtraLine& extra = player.BattingExtra[statSet];
  RunsCreatedCounts c;
  c.AB = out.SumAtBats;
  c.H = out.SumHits;
  c.Doubles = out.SumDoubles;
  c.Triples = out.SumTriples;
  c.HR = out.SumHomeRuns;
  c.Walks = out.SumWalks;  // every walk counts here, intentional ones too
  c.HBP = out.SumHitByPitch;
  c.K = out.SumStrikeouts;
  c.SH = out.SumSacrificeHits;
  c.SF = out.SumSacrificeFlies;
  c.SB = extra.SB;
  c.CS = extra.CS;
  c.GIDP = extra.GIDP;
  const double runs = RunsCreated(c);
  // Runs created count once as a total and twice as a rate per game of outs: 100 runs over 16 such
  // games give 10 * (100 + 12.5) = 1125.
  double score = 10 * (runs + 2 * runs / GamesOfOuts(c, 27));
  score *= PositionFactor(position);

  if (position >= 2 && position <= 9) {
    if (statSet == 1) {
      const double f = 1 + (player.Range[position] - 6) * RangeWeight(position);
      // Range 6 is neutral, and the division by 20 softens the weight: range 8 at shortstop gives
      // f = 3 and a factor of 22 / 20 = 1.1.
      score *= (f + 19) / 20;
    } else if (statSet == 2) {
      score += ReplayFieldingRuns(player, extended);
    }
  }
  return score;
}

// Up to 5 % either way for the team's winning percentage.
double TeamFactor(int team, int statSet) {
  if (!IsTeamNumber(team)) return 1;
  const TeamRecord& record = Teams(team);
  double factor = 1;
  // Too few decisions leave the factor at 1, as does stat set 3. A real 90-72 season is .556 / .5
  // = 1.11, which the clamp cuts to 1.05.
  if (statSet == 1 && record.RealWins + record.RealLosses >= 40) {
    factor = (static_cast<double>(record.RealWins) / (record.RealWins + record.RealLosses)) / 0.5;
  } else if (statSet == 2 && record.Wins + record.Losses >= 5) {
    factor = (static_cast<double>(record.Wins) / (record.Wins + record.Losses)) / 0.5;
  }
  return std::clamp(factor, 0.95, 1.05);
}

}  // namespace

// The bounds are tested in rising order, so the first one above the ratio decides; a ratio of
// exactly 0.3 already gets 0.8.
double InningsRatioFactor(double ratio) {
  if (ratio < 0.3) return 0.1;
  if (ratio < 0.5) return 0.8;
  if (ratio < 0.9) return 0.85;
  if (ratio < 1) return 0.9;
  return 1;
}

void CalcAwardScore() {
  const Cursors& cursor = Cursor();
  const int number = cursor.PlayerSlot;
  const int statSet = cursor.StatSet;
  StatLineResults& out = StatLines();
  LeaguePlayerTables& tables = PlayerTables();
  // An unusable cursor stores 0, so the previous player's score cannot be taken for this one's.
  if (number < 1 || static_cast<std::size_t>(number) > tables.Players.size() || statSet < 1 || statSet > 3) {
    out.AwardScore = 0;
    return;
  }
  const PlayerRecord& player = tables.LeaguePlayers(number);
  // Combined lines appended behind the file's records have no extended record.
  static const PlayerRecord2 kNoExtendedRecord;
  const PlayerRecord2& extended = static_cast<std::size_t>(number) <= tables.Players2.size()
                                      ? tables.LeaguePlayers2(number)
                                      : kNoExtendedRecord;

  double score = cursor.CurrentPosition == kPitcher
                     ? PitcherScore(player, number, statSet)
                     : PositionPlayerScore(player, extended, statSet, cursor.CurrentPosition);
  score *= TeamFactor(player.Team, statSet);
  // A losing record or poor fielding can push the score below 0, which is stored as 0.
  out.AwardScore = score < 0 ? 0 : std::floor(score);
}

}  // namespace zephra::store
