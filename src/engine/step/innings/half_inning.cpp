/*
 * Carries the game from one half inning to the next. SwitchHalfInning closes the old half, clears
 * count and outs, swaps the sides through ChangeSides, empties the bases and opens the new half
 * with a heading in the pitch log. Work on the half just played comes before ChangeSides, while
 * BattingSide and FieldingSide still describe it. ExtraInningStarted, raised here, is what
 * PlaceExtraInningRunner waits for. Calls to the game view are skipped while PlayWithoutScreen is
 * set.
 */
#include "engine/step/innings/half_inning.h"

#include <string_view>

#include "engine/runs/earned_runs.h"
#include "engine/step/bullpen_warm_up.h"
#include "engine/step/innings/next_batter.h"
#include "engine/step/innings/play_mode.h"
#include "game/game_view.h"
#include "game/parts/number_text.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// These two go into the pitch log's one-byte inning field in place of an inning, so they must stay
// below 256.
constexpr int kHalfInningEnd = 99;
constexpr int kHalfInningStart = 199;
constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitter = 11;
constexpr int kPinchRunner = 12;

bool Zooming(std::string_view target) { return game::Game().ZoomTarget == target; }

// Gives both sides back the manager types saved earlier. "N" matches none of the zoom codes, so
// the zoom tests fail from here on, and screen updates resume.
void StopZoom() {
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.Step.SavedManagerTypes[1];
  g.SideManagerType[2] = g.Step.SavedManagerTypes[2];
  g.ZoomTarget = std::string_view("N");
  g.Records.ZoomStopped = true;
  g.PlayWithoutScreen = false;
}

void AddPitchLogEntry(int inning, std::string_view description) {
  game::CurrentPlay& play = game::Game().Play;
  // A full log drops the entry silently. Entries count from 1, hence the increment before
  // indexing.
  if (play.PitchLogCount >= game::kPitchLogCapacity) return;
  game::PitchLogEntry& entry = play.PitchLog[++play.PitchLogCount];
  entry = game::PitchLogEntry{};
  entry.Inning = static_cast<std::uint8_t>(inning);
  entry.Description = description;
}

void ClearRunners(game::PerPosition<std::int32_t>& table) {
  for (std::int32_t& entry : table) entry = 0;
}

// The scored runners' marks go; the bases empty.
void ClearRunnerTables() {
  game::GameCounts& c = game::Game().Counts;
  ClearRunners(c.RunnerScoredMark);
  for (std::uint8_t& entry : c.RunnerReachedOnPassedBall) entry = 0;
}

void ClearBases() {
  game::GameCounts& c = game::Game().Counts;
  ClearRunners(c.RunnerOnBase);
  ClearRunners(c.RunnerResponsiblePitcher);
  ClearRunners(c.RunnerMisplayBases);
  for (std::uint8_t& entry : c.RunnerChargedPitcher) entry = 0;
  c.BaseSituation = game::BaseState::Empty;
}

bool BothComputer() {
  const game::GameState& g = game::Game();
  return g.SideManagerType[1] == game::ManagerType::Computer && g.SideManagerType[2] == game::ManagerType::Computer;
}

// Between innings of a computer game on screen the person may take over.
void AskToContinueSpectating() {
  game::GameState& g = game::Game();
  if (store::Setup().GameDisplayOptionSpectatorPause == 0 || g.GameOver || g.PlayWithoutScreen || !BothComputer()) {
    return;
  }
  game::FixedLine<80> question("There have been ");
  // ChangeSides has already raised the inning, so at the start of the 4th this says 3.
  question += game::NumberText(g.Counts.Inning - 1).View();
  question += " innings completed. Continue in spectator mode?";
  if (!platform::CurrentDialogs().AskYesNo(question.View(), question.View())) {
    // Answering no puts both sides in human hands, not just one.
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  }
}

void ChangeSides() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // After the top half only the sides swap; the inning number moves on after the bottom half.
  if (c.BattingSide == 1) {
    c.BattingSide = 2;
    c.FieldingSide = 1;
    return;
  }
  ++c.Inning;
  if (c.Inning > c.ScheduledInnings) g.Step.ExtraInningStarted = true;
  c.BattingSide = 1;
  c.FieldingSide = 2;
  // Each side gains one mound trip at the start of every inning from the 10th on.
  if (store::League().LeagueRules.MoundTrips != 0 && c.Inning > 9) {
    ++g.Rules.MoundTripsLeft[1];
    ++g.Rules.MoundTripsLeft[2];
  }
  AskToContinueSpectating();
}

// The order is a ring: the spot before 1 is 9.
int PreviousSpot(int spot) { return spot <= 1 ? 9 : spot - 1; }

}  // namespace

void StopZoomAtScoringChance() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool scoringChance = c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0;
  // With three out or the game over, a runner still standing in the tables is no chance to score.
  if (c.Outs >= 3 || g.GameOver || !scoringChance) return;
  if ((Zooming("401") && c.BattingSide == 1) || (Zooming("402") && c.BattingSide == 2)) StopZoom();
}

void SwitchHalfInning() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Step.PitchSequenceText.Clear();
  // Tested before the sides change: the side now in the field is the one about to bat, so the zoom
  // stops for its turn.
  if ((Zooming("301") && c.FieldingSide == 1) || (Zooming("302") && c.FieldingSide == 2)) StopZoom();
  // ChangeSides raises this only when a new inning begins; raising it here as well covers the
  // bottom half of an extra inning.
  if (c.Inning > c.ScheduledInnings) g.Step.ExtraInningStarted = true;
  if (!g.PlayWithoutScreen) {
    const game::OutfieldAlignment outfield = g.Play.Calls.Outfield;
    game::CurrentGameView().ShowOutfieldAlignment(c.Inning >= c.ScheduledInnings - 1, outfield == game::OutfieldAlignment::Normal);
  }
  g.Play.Calls.RunnersGoing = false;
  g.Play.OutsBeforePlay = 0;
  g.PlateAppearance.PinchHitterIn = false;
  EndPlateAppearance();
  g.Step.PickoffsThisInning = g.Step.PickoffsThisBatter = 0;
  g.Step.PitchoutsThisInning = g.Step.PitchoutsThisBatter = 0;
  // Retaliation answers batters hit in this half inning, and the steal
  // bluff is one per half inning.
  c.HalfInningHitBatsmen = 0;
  g.Records.StealBluffUsed = false;
  g.Credits.LastCreditedBatter = 0;
  g.Endings.StrikeoutsThisInning = {};
  AddPitchLogEntry(kHalfInningEnd, {});
  ReviewEarnedRuns();
  // Must follow ReviewEarnedRuns, which would otherwise find the runners' marks already wiped.
  ClearRunnerTables();
  if (!g.PlayWithoutScreen) ProgressBullpenWarmUp(true);
  c.Balls = c.Strikes = c.PlateAppearancePitches = 0;
  g.Play.Calls.FirstBaseHoldMode = game::FirstBaseHold::Holding;
  if (!g.PlayWithoutScreen) {
    game::CurrentGameView().ShowFirstBaseHold(game::FirstBaseHold::Holding);
    game::CurrentGameView().ShowHoldTip("Holding the runner");
  }
  g.Step.HalfInningSwitched = true;
  c.Outs = c.OutsAfterPlay = 0;
  if (!g.PlayWithoutScreen) game::CurrentGameView().ClearNoThrow();
  g.Play.Calls.Infield = game::InfieldAlignment::Normal;
  ChangeSides();
  // When the game is over the runner tables keep the final runners; only BaseSituation is emptied
  // below.
  if (!g.GameOver) ClearBases();
  g.Rules.MoundTripCount = 0;
  c.BaseSituation = game::BaseState::Empty;
  const bool humanSide = g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human;
  // RefreshPlayMode keeps an earlier choice while this flag is set, so it is lowered first to get
  // a new one for the new half.
  g.Turns.PlayModeDecided = false;
  if (humanSide || !g.PlayWithoutScreen) RefreshPlayMode();
  if (!g.PlayWithoutScreen) g.Step.Calling = game::CallingSide::Defense;
  // Built after ChangeSides, so it carries the new inning and the city of the side coming to bat,
  // as in "5-" followed by the city.
  game::FixedLine<40> heading(game::NumberText(c.Inning).View());
  heading += "-";
  heading += game::TrimmedText(store::Teams(store::Sides().SideTeam[c.BattingSide]).City.Raw());
  AddPitchLogEntry(kHalfInningStart, heading.View());
}

void PlaceExtraInningRunner() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (!g.Step.ExtraInningStarted || store::League().LeagueRules.ExtraInningsRunnerOn2nd == 0) return;
  const int side = c.BattingSide;
  // With spot 1 due up this gives 9; if the pitcher bats 9th it moves to 8, and if that player has
  // left the game, to 7.
  int spot = PreviousSpot(c.BattingSpot[side]);
  if (c.BattingOrderPosition(side, spot) == 1) spot = PreviousSpot(spot);
  const int player = c.BattingOrder(side, spot);
  if (player == 0 || store::Sides().UsedInGame(side, player) == 1) spot = PreviousSpot(spot);
  c.RunnerOnBase[2] = c.BattingOrder(side, spot);
  // The pitcher now on the mound is recorded as the one charged with this runner.
  c.RunnerChargedPitcher[2] = static_cast<std::uint8_t>(c.Fielders(c.FieldingSide, 1));
}

void FixDesignatedHitter() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (!g.Lineup.UseDHThisGame) return;
  for (int side = 1; side <= 2; ++side) {
    const int spot = g.Lineup.PitcherDHSpot[side];
    if (spot < 1 || spot > 9) continue;
    const int position = c.BattingOrderPosition(side, spot);
    // Only a spot marked 11 or 12 is changed; a designated hitter already marked 10 is left alone.
    if (position != kPinchHitter && position != kPinchRunner) continue;
    c.BattingOrderPosition(side, spot) = kDesignatedHitter;
    // The fielder table must name the same player as the batting order, so both are written
    // together.
    c.Fielders(side, kDesignatedHitter) = c.BattingOrder(side, spot);
  }
}

}  // namespace zephra::engine
