/*
 * Books one scored run: the text naming the runner, the runner's and pitchers' runs, the earned
 * run and, when the play earned one, the run batted in. CreditRun drives the steps for the runner
 * r at position b and relies on the charged and responsible pitchers at b being settled already.
 * Playoff games go to their own tables and return early from each step, so the season, opponent
 * and situational counters stay as they were.
 */
#include "engine/runs/run_credits.h"

#include "engine/credits/byte_counters.h"
#include "engine/credits/credit_guards.h"
#include "engine/credits/credit_parties.h"
#include "game/parts/number_text.h"
#include "game/parts/player_names.h"
#include "game/state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr std::string_view kCredit = "ScoreRunner";
constexpr int kRunsAllowedLimit = 2000;
constexpr int kRbiRestartAbove = 500;

// The counter starts over once it has passed 500: 500 becomes 501, and the next call turns 501
// into 1.
void RaiseRbi(std::int16_t& rbi) {
  if (rbi > kRbiRestartAbove) rbi = 0;
  ++rbi;
}

// The play description and the pitch log name the runner who scored.
void DescribeRun(int r) {
  game::GameState& g = game::Game();
  game::FixedLine<120>& description = g.Scoring.PlayDescription;
  // A home run, or a play with no description yet, gets no runner name; the pitch log entry below
  // still receives the text as it stands.
  if (g.Play.Result != game::ResultCode::HomeRun && !description.Empty()) {
    description += ", ";
    description += game::PlayerLastName(g.Counts.BattingSide, r);
    description += " scored";
  }
  const int entry = g.Play.PitchLogCount;
  if (entry >= 1 && entry <= game::kPitchLogCapacity) g.Play.PitchLog[entry].Description = description.View();
}

void CreditRunnerAndPitchers(int b, int r) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  store::LoadedSides& sides = store::Sides();
  const int batting = c.BattingSide;
  const int fielding = c.FieldingSide;
  const int charged = c.RunnerChargedPitcher[b];
  const bool chargedOk = charged != 0 && CreditablePlayer(kCredit, fielding, charged);
  const int inField = c.Fielders(fielding, 1);
  if (g.PlayoffGame) {
    RaiseByteTo255(sides.SidePlayoffStats(batting, r).PlayoffBattingExtra.R);
    if (chargedOk) ++sides.SidePlayoffStats(fielding, charged).PlayoffPitching.R;
    return;
  }
  // The run also counts against the pitcher now in the field when another pitcher is charged with
  // it and inherited runners were noted for him.
  const bool inheritedScored = charged != inField && IsGamePlayer(fielding, inField) &&
                               g.Runs.InheritedRunnersNoted(fielding, inField);
  const int runnerOpponent = CreditableOpponent(kCredit, fielding);
  const int pitcherOpponent = CreditableOpponent(kCredit, batting);
  for (int set = 2; set <= 3; ++set) {
    RaiseByteTo255(sides.SidePlayers(batting, r).BattingExtra[set].R);
    if (chargedOk) {
      std::int16_t& allowed = sides.SidePlayers(fielding, charged).Pitching[set].R;
      if (allowed < kRunsAllowedLimit) ++allowed;
    }
    if (inheritedScored) ++sides.SidePlayers2(fielding, inField).InheritedRunnersScored[set];
  }
  if (runnerOpponent != 0) RaiseByteTo255(sides.SidePlayers3(batting, r).OppR[runnerOpponent]);
  if (chargedOk && pitcherOpponent != 0) {
    RaiseByteTo255(sides.SidePlayers3(fielding, charged).OppRAllowed[pitcherOpponent]);
  }
  // Run support goes to the pitcher of the side at bat, not to the one giving up the run.
  const int support = c.Fielders(batting, 1);
  if (support > 0 && CreditablePlayer(kCredit, batting, support)) ++sides.SidePlayers2(batting, support).RunSupportRuns[3];
}

// The run goes to the charged pitcher, but the earned run goes to the responsible one, and the two
// can differ. A responsible pitcher of 0 marks the run as unearned, so nothing is booked.
void CreditEarnedRun(int b) {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int responsible = c.RunnerResponsiblePitcher[b];
  if (responsible <= 0 || !CreditablePlayer(kCredit, c.FieldingSide, responsible)) return;
  store::LoadedSides& sides = store::Sides();
  if (g.PlayoffGame) {
    ++sides.SidePlayoffStats(c.FieldingSide, responsible).PlayoffPitching.ER;
    return;
  }
  for (int set = 2; set <= 3; ++set) ++sides.SidePlayers(c.FieldingSide, responsible).Pitching[set].ER;
  const int opponent = CreditableOpponent(kCredit, c.BattingSide);
  if (opponent != 0) RaiseByte(sides.SidePlayers3(c.FieldingSide, responsible).OppER[opponent]);
}

// A batter with more than three runs batted in today makes the ticker.
void UpdateTicker(const store::PlayerRecord& batter) {
  game::GameState& g = game::Game();
  if (g.Play.Result == game::ResultCode::HomeRun) return;
  const store::BattingStatLine& left = batter.Batting(3, 1);
  const store::BattingStatLine& right = batter.Batting(3, 2);
  // Set 3 is split by the pitcher's hand, so both halves are added. Three runs batted in against
  // one hand and two against the other make 5; with 2 hits in 4 at-bats the ticker ends in "2/4
  // 5 RBI".
  const int rbi = left.RBI + right.RBI;
  if (rbi <= 3) return;
  game::FixedLine<60>& ticker = g.Runs.TickerBatterText;
  ticker = g.Play.BatterNameText.View();
  ticker += " ";
  ticker += game::NumberText(left.H + right.H).View();
  ticker += "/";
  ticker += game::NumberText(left.AB + right.AB).View();
  ticker += "   ";
  ticker += game::NumberText(rbi).View();
  ticker += " RBI";
}

// The situational, home, day/night and per-opponent runs batted in of a
// regular game.
void CreditSituationalRbi(const PlateAppearanceParties& p) {
  game::GameState& g = game::Game();
  const game::PlateAppearanceSituation& pa = g.PlateAppearance;
  game::GameStatTables& box = g.BoxTables;
  store::PlayerRecord& batter = p.BatterRecord();
  store::PlayerRecord& pitcher = p.PitcherRecord();
  const int side = p.BattingSide;
  const int slot = p.Batter;
  if (p.PinchHitting) {
    ++batter.BattingPinch.RBI;
    ++box.GamePinchHitRbi(side, slot);
  }
  if (pa.ScoringPositionFlag) ++box.GameRispRbi(side, slot);
  if (pa.TwoOutScoringPositionFlag) ++box.GameRispTwoOutRbi(side, slot);
  if (pa.BasesLoadedFlag) ++box.GameBasesLoadedRbi(side, slot);
  // These are single bytes, which would wrap to 0 after 255. Pulling them back to 250 before the
  // increments below keeps them at 251 or less.
  for (std::uint8_t* counter : {&batter.RispRBI, &batter.Risp2OutRBI, &batter.LoadedRBI}) {
    if (*counter > 250) *counter = 250;
  }
  if (pa.ScoringPositionFlag) ++batter.RispRBI;
  if (pa.TwoOutScoringPositionFlag) ++batter.Risp2OutRBI;
  if (pa.BasesLoadedFlag) ++batter.LoadedRBI;
  if (pa.TwoOutRispFlag) {
    ++batter.BattingTwoOutRisp.RBI;
    ++pitcher.AgainstTwoOutRisp.RBI;
    ++box.GameTwoOutRispRbi(side, slot);
  }
  if (side == 2) ++batter.BattingHome.RBI;
  // With side 1 at bat the pitcher belongs to side 2, the home side, so this is his home split.
  if (side == 1) ++pitcher.AgainstHome.RBI;
  ++p.BatterRecord2().DayNightBatting[p.DayNight].RBI;
  ++p.PitcherRecord2().DayNightAgainst[p.DayNight].RBI;
  if (p.BatterOpponent != 0) RaiseByteTo255(p.BatterRecord3().OppRBI[p.BatterOpponent]);
}

void CreditRunBattedIn() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const auto p = CurrentParties(kCredit);
  if (!p) return;
  // Comes before the playoff branch, so the inning table is filled in both kinds of game.
  RaiseByteTo255(g.BoxTables.RbiInInning(game::LineScoreColumn(c.Inning), p->BattingSide)[p->Batter]);
  if (g.PlayoffGame) {
    ++p->BatterPlayoffs().PlayoffBatting[p->PitcherHand].RBI;
    ++p->PitcherPlayoffs().PlayoffAgainst[p->BatterHand].RBI;
    return;
  }
  store::PlayerRecord& batter = p->BatterRecord();
  for (int set = 2; set <= 3; ++set) {
    RaiseRbi(p->PitcherRecord().Against(set, p->BatterHand).RBI);
    RaiseRbi(batter.Batting(set, p->PitcherHand).RBI);
    // UpdateTicker sums set 3, which is raised in the second pass, so it is the call in that pass
    // that shows the total including this run.
    UpdateTicker(batter);
  }
  CreditSituationalRbi(*p);
}

}  // namespace

void CreditRun(int b, int r) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  DescribeRun(r);
  // ReviewEarnedRuns takes an earned run back only at positions carrying this mark.
  c.RunnerScoredMark[b] = 1;
  g.Runs.ScoredThisPitch[r] = true;
  // Set to 1 rather than counted up, so the table says whether the runner scored in the inning,
  // not how often.
  g.BoxTables.RunScoredInInning(game::LineScoreColumn(c.Inning), c.BattingSide)[r] = 1;
  CreditRunnerAndPitchers(b, r);
  CreditEarnedRun(b);
  if (g.Scoring.RunBattedInFlag) CreditRunBattedIn();
}

}  // namespace zephra::engine
