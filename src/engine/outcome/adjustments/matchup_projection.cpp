/*
 * Penalises players used more in the replay than their real seasons support: an overused batter
 * loses hits and walks, and an overused pitcher gives up more. The entry point first settles both
 * hands, then gets one factor for the batter and one for the pitcher; both come from the same
 * usage formula, and exceptions in the league rules can reset them to 1, meaning no penalty.
 * Working out the batter's factor also fills the on-base and slugging texts of the outcome. The
 * seasons and leagues of both players are stored there on the way.
 */
#include "engine/outcome/adjustments/matchup_projection.h"

#include <algorithm>
#include <cmath>

#include "game/helpers/matchup_players.h"
#include "store/formulas/usage/usage_penalty_levels.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/players/playoff_stats_record.h"

namespace zephra::engine {

namespace {

// A rate in thousandths as it is shown: halves away from zero.
int Thousandths(double rate) { return static_cast<int>(std::floor(rate * 1000 + 0.5)); }

// "1.000" and up, " .000", or a blank, a point and three digits.
game::FixedLine<5> RateText(int thousandths) {
  // 345 becomes " .345" and 1250 becomes "1.250". The whole part stops at 9 so that the text keeps
  // its five characters.
  char text[6] = " .000";
  if (thousandths >= 1000) {
    const int whole = std::min(thousandths / 1000, 9);
    text[0] = static_cast<char>('0' + whole);
    text[1] = '.';
    thousandths %= 1000;
  }
  text[2] = static_cast<char>('0' + thousandths / 100);
  text[3] = static_cast<char>('0' + thousandths / 10 % 10);
  text[4] = static_cast<char>('0' + thousandths % 10);
  return game::FixedLine<5>(std::string_view(text, 5));
}

struct RateThousandths {
  int OnBase = 0;
  int Slugging = 0;
};

// The shown on-base and slugging of a batting line; 1.000 at most for on-base.
RateThousandths ShownRates(const game::LineCounts& l) {
  const double onBaseDivisor = l.AtBats + l.Walks + l.HitByPitch + l.SacrificeFlies;
  const double onBase = onBaseDivisor > 0 ? (l.Walks + l.HitByPitch + l.Hits) / onBaseDivisor : 0;
  // Total bases: every hit already counts once, so a double adds one more, a triple two and a home
  // run three.
  const double bases = l.Hits + l.Doubles + 2 * l.Triples + 3 * l.HomeRuns;
  const double slugging = l.AtBats > 0 ? bases / l.AtBats : 0;
  return {std::min(Thousandths(onBase), 1000), Thousandths(slugging)};
}

double BattingCount(const game::LineCounts& l, bool plateAppearances) {
  return plateAppearances ? l.PlateAppearances() : l.AtBats;
}

// Outs are thirds of innings, which is why PitcherFactor divides by 3 before comparing with a
// limit in innings.
double PitchingCount(const store::PitchingStatLine& l, bool battersFaced) {
  return battersFaced ? l.BF : l.Outs;
}

double BatterFactor(int side, int slot, const store::LeagueRulesRecord& rules) {
  game::OutcomeState& o = game::Game().Outcome;
  const store::PlayerRecord& b = store::Sides().SidePlayers(side, slot);
  const bool playoffs = game::Game().PlayoffGame;
  const bool byPlateAppearances = rules.BattingQualifierBasis == 1;
  // The added 1 keeps the real count above zero for a player without a real record.
  const double real = BattingCount(game::BothHands(b.Batting, 1), byPlateAppearances) + 1;
  const double replay = BattingCount(game::BothHands(b.Batting, 2), byPlateAppearances) + 1;
  const store::PlayoffStatsRecord& post = store::Sides().SidePlayoffStats(side, slot);
  const double current =
      playoffs ? BattingCount(game::Counts(post.PlayoffBatting[1]) + game::Counts(post.PlayoffBatting[2]), byPlateAppearances) + 1
               : replay;
  double fb = UsageFactor(rules.BatUsagePenalties, real, current, replay, store::Sides().SideTeam[side]);
  // A limit of 0 switches the exception off; otherwise enough batting this season lifts the
  // penalty.
  if (rules.UsageExceptionAB > 0 && BattingCount(game::Counts(b.SeasonBatting), byPlateAppearances) >= rules.UsageExceptionAB) {
    fb = 1;
  }

  // The on-base and slugging of each hand's real line and of both together.
  const game::LineCounts vsLeft = game::Counts(b.Batting(1, 1));
  const game::LineCounts vsRight = game::Counts(b.Batting(1, 2));
  const RateThousandths shown[3] = {ShownRates(vsLeft), ShownRates(vsRight), ShownRates(vsLeft + vsRight)};
  bool belowOps = true;
  for (int entry = 1; entry <= 3; ++entry) {
    o.OnBaseTexts[entry] = RateText(shown[entry - 1].OnBase);
    o.SluggingTexts[entry] = RateText(shown[entry - 1].Slugging);
    // The test uses the rounded rates, so it agrees with the figures in the texts. One entry at or
    // above the limit is enough to lose the exception, while a line without at-bats rates 0 and
    // counts as below it.
    const double ops = (shown[entry - 1].OnBase + shown[entry - 1].Slugging) / 1000.0;
    if (ops >= rules.UsageExceptionOPS) belowOps = false;
  }
  if (rules.UsageExceptionOPS > 0 && belowOps) fb = 1;
  return fb;
}

// Walks plus hits per inning of a line against a pitcher, by its at-bats
// that were not hits; 0 without such at-bats.
double SplitWhip(const store::BattingStatLine& l) {
  // At-bats without a hit stand for outs: 27 at-bats with 6 hits and 3 walks are 21 outs or 7
  // innings, and 9 / 7 is about 1.29. The 0 for an empty line fails the caller's test, so a
  // pitcher without a record against one hand does not get the exception.
  if (l.AB <= 0 || l.AB <= l.H) return 0;
  return (l.BB + l.H) / ((l.AB - l.H) / 3.0);
}

double PitcherFactor(int side, int slot, const store::LeagueRulesRecord& rules) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayoffStatsRecord& post = store::Sides().SidePlayoffStats(side, slot);
  const bool playoffs = g.PlayoffGame;
  const bool byBattersFaced = rules.PitchingQualifierBasis == 1;
  const int team = store::Sides().SideTeam[side];
  const double real = PitchingCount(p.Pitching[1], byBattersFaced) + 1;
  const double replay = PitchingCount(p.Pitching[2], byBattersFaced) + 1;
  const double current = playoffs ? PitchingCount(post.PlayoffPitching, byBattersFaced) + 1 : replay;
  double fp = UsageFactor(rules.PitchUsagePenalties, real, current, replay, team);

  if (g.PitchersUsed(side, 1) == slot) {
    const double realStarts = p.Pitching[1].GS + 1.0;
    const double replayStarts = p.Pitching[2].GS + 1.0;
    const double currentStarts = playoffs ? post.PlayoffPitching.GS : replayStarts;
    // The side's first pitcher is measured by his starts as well, and the harsher of the two
    // factors counts.
    fp = std::min(fp, UsageFactor(rules.StartUsagePenalties, realStarts, currentStarts, replayStarts, team));
  }

  const double teamFactor = store::IsTeamNumber(team) ? store::LeagueTeamTables().TeamUsageFactors[team] : 1;
  double base = std::max(1.0, teamFactor * real);
  if (!byBattersFaced) base /= 3;
  // Enough real work, scaled by the team's factor, lifts the penalty whatever the replay use.
  if (rules.UsageExceptionIP > 0 && base > rules.UsageExceptionIP) fp = 1;

  if (rules.UsageExceptionWHIP > 0) {
    const game::LineCounts both = game::BothHands(p.Against, 1);
    const double outs = p.Pitching[1].Outs;
    const double whip = outs > 0 ? (both.Walks + both.Hits) / (outs / 3) : 0;
    // A poor pitcher is let off only if he reaches the limit overall and against each hand.
    if (whip >= rules.UsageExceptionWHIP && SplitWhip(p.Against(1, 1)) >= rules.UsageExceptionWHIP &&
        SplitWhip(p.Against(1, 2)) >= rules.UsageExceptionWHIP) {
      fp = 1;
    }
  }
  return fp;
}

// Strikeouts and hit batsmen stay as they are. A batter's factor below 1 comes in directly and a
// pitcher's as its inverse, so equal penalties on both cancel out.
void ScaleUsageChances(game::ChanceTable& t, double f) {
  t.WalkChance *= f;
  t.HitChance *= f;
  t.HomeRunChance *= f;
  t.DoubleChance *= f;
  t.TripleChance *= f;
}

}  // namespace

double UsageFactor(const store::UsagePenaltyTable& table, double real, double current, double regularReplay,
                   int team) {
  const double teamFactor = store::IsTeamNumber(team) ? store::LeagueTeamTables().TeamUsageFactors[team] : 1;
  // A team factor of 0 or less switches the penalties off for that team and keeps the calculation
  // below from using it.
  if (teamFactor <= 0) return 1;
  const bool playoffs = game::Game().PlayoffGame;
  double carried = 0;
  if (playoffs && store::League().LeagueRules.UsageCarryOver != 0) {
    const int level = store::LowestPenaltyLevel(table, 0);
    // What the regular season left unused below the first penalty level is credited to the
    // playoffs. With 400 real at-bats and a first level of 109 the allowance is 440, so 380 used
    // leave 60. Use beyond the allowance gives a negative credit and counts against the player.
    if (level >= 0) carried = static_cast<double>(store::Int(real * (level + 1) / 100 - regularReplay));
  }
  const double base = std::max(1.0, teamFactor * real);
  // The level is the percentage used less one, so 460 of 400 is 115 percent and level 114.
  // Anything higher than 300 is read at 300, and a level below 0 means no penalty.
  const auto level = std::min<std::int64_t>(store::Int(100 * (current - carried) / base) - 1, 300);
  if (level < 0) return 1;
  // Each penalty point costs 5 percent: 3 points give 0.85.
  return 1 - 0.05 * store::Penalty(table, playoffs ? 1 : 0, static_cast<int>(level));
}

void CalcMatchupProjection() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::OutcomeState& o = g.Outcome;
  const bool firstBatter = c.Inning < 2 && c.BattingSide == 1 && c.Outs == 0 && c.BattingSpot[1] == 1;
  // Before the first batter, a side without a pitcher ends the call with the outcome untouched,
  // including the two penalty flags.
  if (firstBatter && (c.Fielders(1, 1) == 0 || c.Fielders(2, 1) == 0)) return;
  o.BatterUsagePenalized = 0;
  o.PitcherUsagePenalized = 0;
  // The slots are checked before the batter and pitcher records are read through them.
  if (c.CurrentBatter < 1 || c.CurrentBatter > store::kRosterSlots || c.CurrentPitcher < 1 ||
      c.CurrentPitcher > store::kRosterSlots) {
    return;
  }
  const char throws = game::Letter(game::Pitcher().Throws);
  if (throws != 'L' && throws != 'R') return;
  o.PitcherHand = throws == 'L' ? 1 : 2;
  const char bats = game::Letter(game::Batter().Bats);
  // A batter who is neither L nor R bats from the side opposite to the pitcher's hand, as a switch
  // hitter does.
  o.BatterHand = bats == 'L' ? 1 : bats == 'R' ? 2 : (o.PitcherHand == 1 ? 2 : 1);

  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (rules.AlternateRealityRatings != 0) return;
  game::ChanceTable& t = o.Chances;
  o.PlayoffUsage = g.PlayoffGame ? 1 : 0;

  const int battingSide = g.AnalysisBattingSide > 0 ? g.AnalysisBattingSide : c.BattingSide;
  // An analysis slot replaces the current batter in the game's own counts and remains there after
  // the call; the same goes for the pitcher below.
  if (g.AnalysisBatterSlot > 0) c.CurrentBatter = g.AnalysisBatterSlot;
  const store::PlayerRecord& batter = store::Sides().SidePlayers(battingSide, c.CurrentBatter);
  if (batter.Season != 0) {
    o.BatterEraSeason = batter.Season;
    o.BatterEraLeague = batter.League;
    const double fb = BatterFactor(battingSide, c.CurrentBatter, rules);
    if (fb < 1) {
      o.BatterUsagePenalized = 1;
      ScaleUsageChances(t, fb);
    }
  }

  const int fieldingSide = g.AnalysisFieldingSide > 0 ? g.AnalysisFieldingSide : c.FieldingSide;
  if (g.AnalysisPitcherSlot > 0) c.CurrentPitcher = g.AnalysisPitcherSlot;
  const store::PlayerRecord& pitcher = store::Sides().SidePlayers(fieldingSide, c.CurrentPitcher);
  o.EraSeason = pitcher.Season;
  o.EraLeague = pitcher.League == 0 ? 1 : pitcher.League;
  if (o.BatterEraSeason < 1880 || o.EraSeason < 1880) return;
  // A pitcher who has faced nobody in the replay, or in the playoffs during a playoff game, cannot
  // be overused, so the batter's penalty stands alone.
  if (pitcher.Pitching[2].BF == 0) return;
  if (g.PlayoffGame && store::Sides().SidePlayoffStats(fieldingSide, c.CurrentPitcher).PlayoffPitching.BF == 0) return;
  const double fp = PitcherFactor(fieldingSide, c.CurrentPitcher, rules);
  if (fp < 1) {
    o.PitcherUsagePenalized = 1;
    // The inverse turns a penalty into gains for the batter: a factor of 0.8 raises hits and walks
    // by 1.25.
    ScaleUsageChances(t, 1 / fp);
  }
}

}  // namespace zephra::engine
