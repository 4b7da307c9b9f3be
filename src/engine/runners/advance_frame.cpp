/*
 * Supplies the steps that runner-advance phases share, working on the play's state in `Play` and
 * `Play.Advance`. A phase is reset first, then its lead and trailing runners are found, and each
 * question goes either to a computer rule or to a person through the decision provider. Other
 * steps book a runner thrown out, word the relay and no-throw lines, and place the batter on base.
 * The last group works out the chance of a wild outfield throw and draws it, leaving the answer in
 * `PlayFinished`.
 */
#include "engine/runners/advance_frame.h"

#include <cstdlib>

#include "engine/credits/fielding_credits.h"
#include "engine/outcome/pitch_model/era_rates.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "game/decision_provider.h"
#include "game/helpers/matchup_players.h"
#include "game/helpers/play_cue_marks.h"
#include "game/helpers/play_people.h"
#include "game/parts/number_text.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/phrases/phrase_draw.h"
#include "narration/play_display/play_by_play.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

// Clears the bases and answers of the phase before, so FindLeadAndTrailingRunners and the
// questions must come after it. `Continuation` is emptied while `code` becomes the active phase.
void StartAdvancePhase(game::ContinuationCode code) {
  game::CurrentPlay& play = game::Game().Play;
  game::RunnerAdvancePlay& a = play.Advance;
  play.ContinuationThrowFlag = true;
  a.RanThroughStopSign = false;
  a.TrailingBase = 0;
  a.TrailingRunnerGoes = false;
  a.ThrowDecision = false;
  a.BaseCoachAnswer = false;
  play.DecisionBase = 0;
  play.Throw.RunnerGoesOnGrounder.Clear();
  play.ActiveContinuation = code;
  play.Continuation = game::ContinuationCode::None;
  game::Game().Scoring.PlayFinished = false;
}

void FindLeadAndTrailingRunners() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  int lead = 0;
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] != 0) lead = base;
  }
  int trailing = 0;
  // Base 3 is left out because a runner there is always the lead. With first and third occupied
  // the lead is 3 and the trailing base 1; with the bases loaded it is 3 and 2; with second alone
  // it is 2 and 0.
  for (int base = 1; base <= 2; ++base) {
    if (c.RunnerOnBase[base] != 0 && base != lead) trailing = base;
  }
  g.Play.DecisionBase = lead;
  g.Play.Advance.TrailingBase = trailing;
}

bool ComputerDecides(Asking who, bool sideTypeToo) {
  const game::GameState& g = game::Game();
  if (!(g.ZoomTarget == std::string_view("N"))) return true;
  const game::ManagerType type = who == Asking::Offence ? g.Records.BattingManagerType : g.Records.FieldingManagerType;
  if (type == game::ManagerType::Computer) return true;
  if (sideTypeToo && g.SideManagerType[g.Counts.BattingSide] == game::ManagerType::Computer) return true;
  // This setting hands over the questions of both sides, whoever manages them.
  return store::Setup().ComputerBaseCoach != 0;
}

namespace {

// The question's text: the chance as the defence's out chance or the
// offence's safe chance when the rules show it.
void WordQuestion(const RunnerQuestion& q) {
  game::RunnerAdvancePlay& a = game::Game().Play.Advance;
  a.BaseCoachQuestion = q.Head;
  a.BaseCoachQuestion += q.Name;
  a.BaseCoachQuestion += q.Tail;
  if (store::League().LeagueRules.ShowRunnerSuccess == 0) return;
  const bool defence = q.Who == Asking::Defence;
  a.BaseCoachQuestion += defence ? " Out chance " : " Safe chance ";
  // `Chance` is the runner's chance of being safe, so 70 reads as 70 to the offence and as an out
  // chance of 30 to the defence.
  a.BaseCoachQuestion += game::NumberText(defence ? std::abs(100 - q.Chance) : q.Chance).View();
  a.BaseCoachQuestion += "%.";
}

}  // namespace

bool DecideRunnerQuestion(const RunnerQuestion& question, bool sideTypeToo, bool (*rule)()) {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  if (ComputerDecides(question.Who, sideTypeToo)) {
    // The rule takes no arguments and has to find what it needs in the game state. Here it runs at
    // once; for a person it is only stored in `ComputerRule`.
    a.BaseCoachAnswer = rule();
    return a.BaseCoachAnswer;
  }
  WordQuestion(question);
  const game::GameCounts& c = g.Counts;
  // AwaitRunnerDecision reads the deciding side to tell whether the other machine answers, so it
  // is set before the call.
  a.DecidingSide = question.Who == Asking::Offence ? c.BattingSide : c.FieldingSide;
  a.DecisionRunnerSlot = c.RunnerOnBase[question.RunnerBase];
  a.ComputerRule = rule;
  return AwaitRunnerDecision();
}

bool AwaitRunnerDecision() {
  game::GameState& g = game::Game();
  game::RunnerAdvancePlay& a = g.Play.Advance;
  // Cleared first so that the manual entry return leaves a no behind and not an earlier answer.
  a.BaseCoachAnswer = false;
  // The manager at the other machine answers his own side's questions,
  // whatever this machine's manual entry.
  const bool peerAnswers = g.IsInternetHost && a.DecidingSide != g.LocalInternetSide;
  if (!peerAnswers && g.Manual.ManualEntryOn) return false;
  g.Play.BaseCoachAsked = true;
  // Open only while the provider is being asked.
  g.Turns.BaseCoachOpen = true;
  a.BaseCoachAnswer = game::CurrentDecisionProvider().AnswerBaseCoach();
  g.Turns.BaseCoachOpen = false;
  return a.BaseCoachAnswer;
}

void DescribeRelayThrow() {
  game::CurrentPlay& play = game::Game().Play;
  play.Advance.RelayNameText = game::FielderName(play.CutoffPosition);
  const std::string_view name = play.Advance.RelayNameText.View();
  game::AddPlayLine({name, " with the relay"});
  // The line just added is reworded on half of the plays, so the relay is told once in either
  // form.
  if (game::OneIn(2)) game::ReplacePlayLine({"the relay from ", name});
}

void MarkRelayThrow() {
  game::CurrentPlay& play = game::Game().Play;
  const int line = game::CurrentPlayLine();
  if (line >= 1 && line <= game::kPlayLineCapacity) play.Cues.PlayMarkerFlags[line] = 1;
  // The marker below is built from `RelayPosition`, so the cut-off man is chosen first.
  ChooseCutoffMan();
  game::SetMarkerCode(line, game::marker::kToFielder + play.RelayPosition);
}

void ThrowOutRunner(int base, int putout, int assist, int secondAssist) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  ++c.Outs;
  // Looks at the pitcher charged with the runner, so it must come before ClearBase empties the
  // base.
  if (c.RunnerResponsiblePitcher[base] != 0) ++c.OutsAfterPlay;
  CreditPitcherOut();
  for (int position : {assist, secondAssist}) {
    if (position == 0) continue;
    // CreditAssist takes its fielder from the scoring state, so each position is stored just
    // before its call. With assists 8 and 6 and putout 2, the center fielder and shortstop get
    // assists and the catcher the putout.
    g.Scoring.AssistPosition = position;
    CreditAssist();
  }
  g.Scoring.PutoutPosition = putout;
  CreditPutout();
  // ClearBase has no argument and is told the base through this field.
  c.CurrentRunnerBase = base;
  ClearBase();
}

AssistPace PaceOf(const store::FieldingStatLine& real, const store::FieldingStatLine& now) {
  // Guards the divisions; the default of 1 and 1 makes both paces equal. Otherwise 8 assists in
  // 100 games give 0.08, and the casts keep the fraction.
  if (real.G == 0 || now.G == 0) return {};
  return {static_cast<double>(real.A) / real.G, static_cast<double>(now.A) / now.G};
}

void TellNoThrow(int ownNameUpTo) {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderNameText = game::FielderName(play.FielderPosition);
  const std::string_view fielder = play.FielderNameText.View();
  if (store::RandomInt(10) <= ownNameUpTo) {
    game::AddPlayLine({fielder, " ", narration::Phrase(160)});
  } else {
    game::AddPlayLine({narration::Phrase(381), " ", fielder});
  }
  play.Advance.NoPlayRemarkMade = true;
}

void ShowPhaseLines() {
  if (!game::Game().PlayWithoutScreen) narration::RefreshPlayByPlay();
}

void BatterTakesBase(int base) {
  game::GameCounts& c = game::Game().Counts;
  // Overwrites whoever is on the base, so a runner there has to be moved first.
  c.RunnerOnBase[base] = c.CurrentBatter;
  c.RunnerResponsiblePitcher[base] = c.CurrentPitcher;
  c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(c.CurrentPitcher);
}

void ChargeFieldingError() { CreditError(game::Game().Play.FielderPosition); }

namespace {

using store::RandomInt;

// The errors per ball in play of an era row, for the factor of the wild
// throw; a row without errors or without balls in play gives 0.
double WildThrowRate(int league, int season) {
  // Keeps the lookup to known seasons and leagues: season 2015 in league 3 reads 2007 in league 1.
  if (season < 1876 || season > 2011) season = 2007;
  if (league < 1 || league > 2) league = 1;
  return EraErrorRate(game::EraRow(league, season));
}

// The game's era against the thrower's own; neutral when his era's rate
// cannot divide.
double EraFactor(const store::PlayerRecord& fielder, const store::PlayerRecord& batter) {
  const game::GameState& g = game::Game();
  const double own = WildThrowRate(fielder.League, fielder.Season);
  if (own <= 0) return 1;
  // The average of the batter's and the fielder's eras over the fielder's own: rates 0.03 and 0.02
  // give 0.025 / 0.02 = 1.25.
  if (g.GameEra == 0) return (WildThrowRate(batter.League, batter.Season) + own) / 2 / own;
  if (g.GameEra == 1) return 0.043548387096774194 / own;
  // Relies on the era fields that OutfieldThrowErrorChance fills before it calls this.
  return WildThrowRate(g.Outcome.GameEraLeague, g.Outcome.GameEraSeason) / own;
}

bool NoWildThrowTest() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // No throw is tested on a double, after an automatic tag-up, without a fielder, or when the home
  // side bats in the last scheduled inning or later.
  return g.Play.Result == game::ResultCode::Double || g.Play.Advance.AutoTagUpDone || g.Play.FielderPosition == 0 ||
         (c.BattingSide == 2 && c.Inning >= c.ScheduledInnings);
}

}  // namespace

double OutfieldThrowErrorChance() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int p = g.Play.FielderPosition;
  const store::PlayerRecord* fielder = p >= 1 && p <= 9 ? game::FielderAt(p) : nullptr;
  if (fielder == nullptr) return 0;
  const int slot = c.Fielders(c.FieldingSide, p);
  const double pct = store::FieldingTables().FieldingPctByPosition(c.FieldingSide, slot)[p];
  // The added 1 keeps a perfect fielder above 0: a percentage of 1.000 gives 2.5 and .990 gives
  // 27.5.
  double q = ((1 - pct) * 1000 + 1) * 2.5;
  game::OutcomeState& o = g.Outcome;
  if (g.GameEra == 0 || (g.GameEra > 1 && fielder->Season == o.GameEraSeason)) q *= g.Balance.FielderFactors[p];
  if (RandomInt(5) == 1) q += 1;
  if (g.GameEra > 1) {
    // Eras above 1 come in pairs, one per league: 2 is 1876 in league 1, 3 is 1876 in league 2,
    // and 4 is 1877 in league 1.
    o.GameEraSeason = 1876 + (g.GameEra - 2) / 2;
    o.GameEraLeague = g.GameEra % 2 == 0 ? 1 : 2;
  }
  const store::PlayerRecord& batter = game::Batter();
  q *= EraFactor(*fielder, batter);
  if (p == 7) q *= 1.1;
  double chance = q * 40;
  // The draw moves the cutoff from throw to throw, so a batter's season shortly after 1980 gets
  // the raise only some of the time.
  if (batter.Season <= 1980 + RandomInt(20)) chance *= 1.2;
  // A fielder without errors at this position in set 1 still keeps a chance of at least 3.
  if (chance < 3 && fielder->Fielding(p, 1).E == 0) chance = 3;
  // The cutoff season is drawn here as well. A later fielder is held to 100, an earlier one in the
  // end to the 150 of the return.
  const double cap = fielder->Season < 1930 + RandomInt(20) ? 200 : 100;
  if (chance > cap) chance = cap;
  // With the screen on and the forced result visible, this replaces everything worked out above;
  // unchecked, it gives 0.
  if (!g.PlayWithoutScreen && g.ForcedResult.Visible) chance = g.ForcedResult.ForcedErrorChecked ? 1000 : 0;
  return chance > 150 ? 150 : chance;
}

void CheckOutfieldThrowError() {
  game::GameState& g = game::Game();
  // Set before the early return, so a skipped test reads as no wild throw.
  g.Scoring.PlayFinished = false;
  if (NoWildThrowTest()) return;
  const double chance = OutfieldThrowErrorChance();
  g.Scoring.PlayFinished = RandomInt(1000) < chance;
  const game::BaseState bases = g.Counts.BaseSituation;
  const bool tagUpFromThird = bases == game::BaseState::Third || bases == game::BaseState::Loaded;
  // With a tag-up from third on a fly out the wild throw is withdrawn, but only after its draws
  // have been made.
  if (tagUpFromThird && g.Play.Result == game::ResultCode::FlyOut) g.Scoring.PlayFinished = false;
}

}  // namespace zephra::engine
