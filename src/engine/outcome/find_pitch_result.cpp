/*
 * Runs one decision between batter and pitcher or, when an analysis is asked for, computes the
 * chances and puts the game back. A real decision goes through bookkeeping, the situation, the
 * matchup, the chance table, the draw and the events that may replace the drawn result, then
 * placement and closing. The steps communicate through the one game state, above all Play.Result
 * and Outcome.Chances, so their order is part of the logic. The analysis shares the situation,
 * matchup and chance steps but makes no pitch or plate-appearance draw.
 */
#include "engine/outcome/find_pitch_result.h"

#include "engine/bookkeeping/computer_takes.h"
#include "engine/bookkeeping/pre_pitch_preparation.h"
#include "engine/bookkeeping/run_production.h"
#include "engine/bookkeeping/runner_track.h"
#include "engine/bookkeeping/save_situation.h"
#include "engine/events/bunt_outcome.h"
#include "engine/events/error_conversions.h"
#include "engine/events/forced_result.h"
#include "engine/events/rare_events.h"
#include "engine/events/result_overrides.h"
#include "engine/events/surprise_plays.h"
#include "engine/events/delays/weather_event.h"
#include "engine/events/wild_pitch_chances.h"
#include "engine/outcome/batted_ball_placement.h"
#include "engine/outcome/chance_table.h"
#include "engine/outcome/adjustments/late_adjustments.h"
#include "engine/outcome/adjustments/matchup_adjustments.h"
#include "engine/outcome/matchup_lines.h"
#include "engine/outcome/adjustments/park_effects.h"
#include "engine/outcome/pitch_model/pitch_draw.h"
#include "engine/outcome/plate_appearance_draw.h"
#include "engine/outcome/adjustments/situation_modifiers.h"
#include "engine/services.h"
#include "engine/ports/internet_sends.h"
#include "game/helpers/matchup_players.h"
#include "manager/lineup_change.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/stats/split_lines.h"

namespace zephra::engine {

namespace {

// True with the first batting spot up in the top of the first inning while either side has slot 0
// at position 1. Both paths test this before they change anything, so such a game is left
// untouched.
bool FirstBatterWithoutPitcher() {
  const game::GameCounts& c = game::Game().Counts;
  const bool firstBatter = c.Inning < 2 && c.BattingSide == 1 && c.Outs == 0 && c.BattingSpot[1] == 1;
  return firstBatter && (c.Fielders(1, 1) == 0 || c.Fielders(2, 1) == 0);
}

// The bookkeeping of a decision in real play, before the pitch.
void EnterDecision() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // A computer manager on either side rules out manual entry. This must come before the test of
  // ManualEntryOn below, which would otherwise hand both sides to human managers.
  if (g.SideManagerType[1] == game::ManagerType::Computer || g.SideManagerType[2] == game::ManagerType::Computer) {
    g.Manual.ManualEntryOn = false;
  }
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  // Set to 1 rather than counted up, because this runs again at later decisions with the same
  // pitcher.
  if (store::PlayerRecord* pitcher = game::PlayerAt(c.FieldingSide, c.CurrentPitcher)) pitcher->Pitching[3].G = 1;
  if (g.GameInProgress) {
    // 0 means not recorded yet. The first decision of a game in progress records the two teams;
    // later ones write the record back, undoing a change to SideTeam made in between.
    for (int side = 1; side <= 2; ++side) {
      if (c.SavedSideTeams[side] == 0) c.SavedSideTeams[side] = store::Sides().SideTeam[side];
      store::Sides().SideTeam[side] = c.SavedSideTeams[side];
    }
  }
  if (g.Manual.ManualEntryOn) {
    c.CurrentBatter = game::SpotBatter();
    c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
    g.PitchByPitchMode = 0;
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  } else {
    g.Manual = game::ManualEntryState{};
  }
  g.Play.WildPitchOnBall = false;
  manager::DescribeLineupChange();
  g.Play.StealRunnerSlot = 0;
  if (g.PlayWithoutScreen) g.PitchByPitchMode = 0;
  g.GameUnderWay = true;
}

// The situation the decision works on: bases, batter and pitcher, the
// fielders and the game era's norms row.
void PrepareSituation(bool real) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::OutcomeState& o = g.Outcome;
  c.BaseSituation = game::BasesFromRunners(c);
  // An analysis must not touch these records of the current play. The fielders below are written
  // in both cases, and AnalyseChances puts them back.
  if (real) {
    g.Play.ChanceResult = game::ResultCode::None;
    g.Play.BasesBeforePlay = c.BaseSituation;
    g.Play.OutsBeforePlay = c.Outs;
  }
  c.CurrentBatter = game::SpotBatter();
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  // With no outs, second base alone occupied and no run in this half inning, the runner is taken
  // as the one placed by the extra-innings rule and is charged to the current pitcher.
  if (real && store::League().LeagueRules.ExtraInningsRunnerOn2nd != 0 && c.Inning > c.ScheduledInnings &&
      c.Outs == 0 && c.BaseSituation == game::BaseState::Second && c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0) {
    c.RunnerChargedPitcher[2] = static_cast<std::uint8_t>(c.CurrentPitcher);
  }
  for (int pos = 1; pos <= 10; ++pos) g.Play.FieldersAtPlayStart[pos] = c.Fielders(c.FieldingSide, pos);
  // Season 0 stays when no game era is set. From 2 up the setting counts pairs of leagues: 2 gives
  // 1876 league 1, 3 gives 1876 league 2, and 231 gives 1876 + 229 / 2 = 1990 league 2, the
  // integer division dropping the half.
  o.GameEraSeason = 0;
  o.GameEraLeague = 1;
  if (g.GameEra == 1) {
    o.GameEraSeason = 1991;
  } else if (g.GameEra >= 2) {
    o.GameEraSeason = 1876 + (g.GameEra - 2) / 2;
    o.GameEraLeague = g.GameEra % 2 == 0 ? 1 : 2;
  }
}

// A player's real lines against right-handers made to agree with his
// season totals, when that line is empty.
void CompleteSplitsOf(int side, int slot) {
  // The player is named through the shared cursors, so they are saved and put back around the
  // call.
  const store::Cursors saved = store::Cursor();
  store::Cursor().CurrentSide = side;
  store::Cursor().PlayerSlot = slot;
  store::CompleteSplitLines(0);
  store::Cursor() = saved;
}

// The season and league whose norms measure a player, kept inside the era table.
void EraSeasonOf(int season, int league, int& eraSeason, int& eraLeague) {
  eraSeason = season;
  eraLeague = league;
  // Season and league are replaced together: a 1995 player with league 0 is measured against 2010
  // league 1.
  if (season > 2100 || season < 1870 || league == 0) {
    eraSeason = 2010;
    eraLeague = 1;
  }
}

// The batter, the pitcher, their hands, lines, names, seasons and parks.
// False when either is missing.
bool SetMatchup(bool analysis) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::OutcomeState& o = g.Outcome;
  // The named players overwrite the current ones in the counts; AnalyseChances saves these four
  // fields and restores them. A batter slot of 0 gets through here and is caught by the next test.
  if (analysis && g.AnalysisPitcherSlot > 0 && g.AnalysisBattingSide > 0 && g.AnalysisFieldingSide > 0) {
    c.CurrentPitcher = g.AnalysisPitcherSlot;
    c.FieldingSide = g.AnalysisFieldingSide;
    c.CurrentBatter = g.AnalysisBatterSlot;
    c.BattingSide = g.AnalysisBattingSide;
  }
  if (c.CurrentBatter == 0 || c.CurrentPitcher == 0 || game::PlayerAt(c.BattingSide, c.CurrentBatter) == nullptr ||
      game::PlayerAt(c.FieldingSide, c.CurrentPitcher) == nullptr) {
    return false;
  }
  store::PlayerRecord& batter = game::Batter();
  store::PlayerRecord& pitcher = game::Pitcher();
  const char throws = game::Letter(pitcher.Throws);
  const char bats = game::Letter(batter.Bats);
  // 1 is left and 2 is right. A batter marked neither L nor R takes the side opposite the pitcher,
  // so against a right-hander he gets BatterHand 1 and the platoon code LR, batter first.
  o.PitcherHand = throws == 'L' ? 1 : 2;
  o.BatterHand = bats == 'L' ? 1 : bats == 'R' ? 2 : (o.PitcherHand == 1 ? 2 : 1);
  const char effective = bats == 'L' || bats == 'R' ? bats : (throws == 'R' ? 'L' : 'R');
  const char code[2] = {effective, throws};
  o.PlatoonCode = std::string_view(code, 2);
  // Needs both hands set, since they choose the split lines and the platoon factor.
  SelectMatchupLines();

  g.Play.PitcherNameText = game::TrimmedText(pitcher.LastName.Raw());
  g.Play.BatterNameText = game::TrimmedText(batter.LastName.Raw());
  g.Play.PlayBatterName = g.Play.BatterNameText;
  const store::PlayerRecord* catcher = game::PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, 2));
  g.Play.CatcherNameText = catcher != nullptr ? game::TrimmedText(catcher->LastName.Raw()) : std::string_view();

  if (pitcher.Against(1, 2).AB == 0) CompleteSplitsOf(c.FieldingSide, c.CurrentPitcher);
  if (batter.Batting(1, 2).AB == 0) CompleteSplitsOf(c.BattingSide, c.CurrentBatter);
  int batterSeason = game::SeasonOrTeamSeason(batter, c.BattingSide);
  int pitcherSeason = game::SeasonOrTeamSeason(pitcher, c.FieldingSide);
  if (batterSeason <= 2015 && game::ProjectionLeague()) {
    --batterSeason;
    --pitcherSeason;
  }
  EraSeasonOf(batterSeason, batter.League, o.BatterEraSeason, o.BatterEraLeague);
  EraSeasonOf(pitcherSeason, pitcher.League, o.EraSeason, o.EraLeague);
  o.BatterParkNumber = batter.HomePark < 1 ? 1 : batter.HomePark;
  o.PitcherParkNumber = pitcher.HomePark < 1 ? 1 : pitcher.HomePark;
  return true;
}

// The chance table of the matchup with every modifier of the moment.
void BuildChances() {
  // The table must be built first, from the lines SetMatchup chose, because the steps after it
  // adjust that table.
  BuildChanceTable();
  ApplyParkEffects();
  if (game::Letter(game::Pitcher().Throws) == 'L' && store::League().LeagueRules.LHPitcherBoost != 0) ApplyLeftyPitcherBoost();
  ApplySituationModifiers();
}

// The analysis works on the game's own tables and then puts back what it
// changed, keeping its result apart.
void AnalyseChances() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (FirstBatterWithoutPitcher() || g.ReplayChallengeShown) return;
  // The copies are taken before PrepareSituation, the first step that writes over the live state.
  const game::OutcomeState savedOutcome = g.Outcome;
  const store::Cursors savedCursors = store::Cursor();
  const int savedSides[2] = {c.BattingSide, c.FieldingSide};
  const int savedPlayers[2] = {c.CurrentBatter, c.CurrentPitcher};
  const game::BaseState savedBases = c.BaseSituation;
  const store::Array1<int, 1, 10> savedFielders = g.Play.FieldersAtPlayStart;
  const game::PlayerNameText savedNames[4] = {g.Play.PitcherNameText, g.Play.BatterNameText, g.Play.CatcherNameText,
                                        g.Play.PlayBatterName};

  PrepareSituation(false);
  const bool matched = SetMatchup(true);
  if (matched) {
    BuildChances();
    ApplyLateAdjustments();
    if (g.GameInProgress) ComputeRunProductionValue();
    if (g.IsInternetHost && g.ChanceAnalysisMatchup != 1) InternetSendTable().SendChanceGrid();
  }
  // The results are copied out before the saved state returns, which would wipe them. When no
  // matchup was found, the earlier analysis stays in place.
  const game::OutcomeState analysed = g.Outcome;

  g.Outcome = savedOutcome;
  if (matched) {
    g.Outcome.AnalysisChances = analysed.Chances;
    g.Outcome.RunValues = analysed.RunValues;
    g.Outcome.RunProductionPercent = analysed.RunProductionPercent;
  }
  store::Cursor() = savedCursors;
  // SetMatchup may have put the analysed players here; left in place, they would become the
  // matchup of the real game.
  c.BattingSide = savedSides[0];
  c.FieldingSide = savedSides[1];
  c.CurrentBatter = savedPlayers[0];
  c.CurrentPitcher = savedPlayers[1];
  c.BaseSituation = savedBases;
  g.Play.FieldersAtPlayStart = savedFielders;
  g.Play.PitcherNameText = savedNames[0];
  g.Play.BatterNameText = savedNames[1];
  g.Play.CatcherNameText = savedNames[2];
  g.Play.PlayBatterName = savedNames[3];
}

// The pitch, thrown on its own when the count matters to the call, or the
// whole plate appearance in one draw.
void DrawResult() {
  game::GameState& g = game::Game();
  const game::PitchCalls& calls = g.Play.Calls;
  // A hit-and-run, a run-and-hit or a take concerns a single pitch, so that pitch is thrown on its
  // own even outside pitch-by-pitch mode.
  const bool pitchLevel = g.PitchByPitchMode == 1 || calls.HitAndRunOn || calls.RunAndHitOn || calls.TakePitchOn == 1;
  if (pitchLevel && !DrawPitch()) return;
  ApplyLateAdjustments();
  DrawPlateAppearance();
}

bool OnScreen() { return !game::Game().PlayWithoutScreen; }

bool TakenOrFouled(game::ResultCode r) { return r == game::ResultCode::Ball || r == game::ResultCode::Strike || r == game::ResultCode::Foul; }

// The events around the pitch that the chance table does not describe;
// a clock violation leaves the pitch as it is.
void DrawPitchEvents() {
  game::GameState& g = game::Game();
  const game::PitchCalls& calls = g.Play.Calls;
  if (store::League().LeagueRules.BatterPitcherClocks != 0 && DrawClockViolation()) return;
  // The random number is drawn before the calls are looked at, so it is used up even when a
  // pitchout, pickoff or bunt rules the odd play out. Reordering the tests would shift the later
  // draws.
  if (store::RandomInt(1000) == 1 && calls.Strategy != game::PitchStrategy::Pitchout &&
      calls.Strategy != game::PitchStrategy::Pickoff && !calls.BuntOn) {
    DrawBasesEmptyOddPlay();
  }
  DrawHiddenBallTrick();
  DrawCatcherPickoff();
  DrawCatcherDinged();
  ApplyHitAndRunOverrides();
  // DecidePitch makes no draw for a bunt, so its outcome is decided here, ahead of the steps that
  // read the result.
  if (calls.BuntOn) DecideBuntOutcome();
  DrawWildPitchPassedBallBalk();
  if (!TakenOrFouled(g.Play.Result) && !calls.RunnersGoing && !calls.BuntOn && !calls.HitAndRunOn &&
      !calls.RunAndHitOn) {
    DrawRareEvents();
  }
  DrawGroundBallRundown();
  CountConsecutiveStrikeouts();
}

// The draw and the results that override it.
void DecidePitch() {
  game::GameState& g = game::Game();
  if (!g.Play.Calls.BuntOn) {
    DrawResult();
    ApplyAtBatOverrides();
  }
  // Forced results come after the draw so that they can replace it, and before the pitchout and
  // the pitch events, which still run on them.
  if (OnScreen()) {
    if (g.ForcedResult.Visible) ApplyForcedResult();
    ApplyAltForcedResult();
  }
  ApplyPitchout();
  DrawPitchEvents();
}

// Results that need no placement of a ball in play here.
bool PlacedElsewhere(game::ResultCode r) {
  switch (r) {
    case game::ResultCode::Ball:
    case game::ResultCode::Strike:
    case game::ResultCode::Foul:
    case game::ResultCode::InfieldChance:
    case game::ResultCode::OutfieldChance:
    case game::ResultCode::CatcherDinged:
    case game::ResultCode::WildPitch:
    case game::ResultCode::Balk:
    case game::ResultCode::Walk:
    case game::ResultCode::Strikeout:
    case game::ResultCode::HitByPitch:
    case game::ResultCode::CatcherInterference:
    case game::ResultCode::Time:
    case game::ResultCode::Pickoff:
    case game::ResultCode::Pitchout:
    case game::ResultCode::RainDelay:
    case game::ResultCode::MiscDelay:
    case game::ResultCode::RainedOut:
    case game::ResultCode::Single:
    case game::ResultCode::Double:
    case game::ResultCode::Triple:
    case game::ResultCode::HomeRun:
      return true;
    // A code not listed above, a newly added one included, is given a placement by FinishDecision.
    default:
      return false;
  }
}

// Results after which the plate appearance goes on.
bool PlateAppearanceGoesOn(game::ResultCode r) {
  return TakenOrFouled(r) || r == game::ResultCode::Time || r == game::ResultCode::Pickoff || r == game::ResultCode::Pitchout;
}

// The end of every decision, a play entered by hand included.
void CloseDecision() {
  game::GameState& g = game::Game();
  if (!g.Manual.ManualEntryOn) SimulateCountForResult();
  CheckSaveSituation();
  AdvanceScoredRunnerTrack();
  // After a ball, strike, foul, time, pickoff or pitchout the same batter stays up, so the log is
  // not advanced.
  if (!PlateAppearanceGoesOn(g.Play.Result)) AdvancePitchLog();
}

// The weather and delay steps run before the placement test because its list includes the delay
// results. The forced result is applied a second time in case a step since DecidePitch changed it.
// Closing comes last, so the count, save and log steps see the final result.
void FinishDecision() {
  game::GameState& g = game::Game();
  ApplyWalkOffConversions();
  CheckWeatherEvent();
  DrawMiscDelay();
  if (!PlacedElsewhere(g.Play.Result)) ChooseBattedBallPlacement();
  ApplyErrorConversions();
  if (OnScreen() && g.ForcedResult.Visible) ApplyForcedResult();
  CloseDecision();
}

// Carries a real decision from start to end, with several early exits. A missing pitcher at the
// start of the game, a replay challenge on show and an incomplete matchup leave without
// CloseDecision, while a false PrepareForPitch and a hand-entered play still go through it.
void DecideResult() {
  game::GameState& g = game::Game();
  if (FirstBatterWithoutPitcher()) return;
  EnterDecision();
  if (g.ReplayChallengeShown) return;
  // Saved before PrepareSituation and the draw write the new play over the old one.
  if (!g.PlayWithoutScreen && !g.IsInternetClient) SavePreviousPlay();
  // A computer batter taking on 3-0, or a bluffed steal, goes straight to
  // the pitch with the chance table of the previous call.
  const bool takePath = TakesThreeBallShortcut() || StealBluffCalled();
  if (!takePath) AutomaticThreeBallTake();
  PrepareSituation(true);
  // One named slot is enough to skip the call to PrepareForPitch below, as its condition stops at
  // the first false operand.
  const bool analysisNamed = g.AnalysisPitcherSlot > 0 || g.AnalysisBatterSlot > 0;
  // A play entered by hand keeps the user's result.
  if ((!analysisNamed && !PrepareForPitch()) || g.Manual.ManualEntryOn) {
    CloseDecision();
    return;
  }
  if (!SetMatchup(analysisNamed)) return;
  // SetMatchup has run on the take path as well, so hands, lines and names are current even where
  // the table is reused.
  if (!takePath) BuildChances();
  DecidePitch();
  FinishDecision();
}

}  // namespace

void FindPitchResult() {
  if (game::Game().ChanceAnalysisOnly) {
    AnalyseChances();
  } else {
    DecideResult();
  }
}

}  // namespace zephra::engine
