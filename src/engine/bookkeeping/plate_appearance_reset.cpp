/*
 * Gets the shared game state ready for the next step of play, along one of two paths. A chance
 * analysis clears little more than a few event marks. Real play copies the lineups into the
 * records, blanks the last play's values and only then writes the new play's starting figures,
 * which the blanking would otherwise wipe. Flags about breaks in play are read before they are
 * cleared, and the fielders are placed before the current pitcher is read from them.
 */
#include "engine/bookkeeping/plate_appearance_reset.h"

#include <algorithm>

#include "engine/bookkeeping/replay_snapshot.h"
#include "engine/services.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/animation_marks.h"
#include "game/helpers/starting_weather.h"
#include "narration/ball_in_play/play_marks.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kDesignatedHitter = 10;

// The marks of the step's events; in real play the whole of the per-play
// values starts anew instead.
void ClearEventMarks() {
  game::CurrentPlay& p = game::Game().Play;
  p.InjuryKind.Clear();
  p.PlayEventFlagB = p.WeakGrounderFlag = p.InjuredPlayerSlot = p.InjuredPlayerSide = 0;
  p.StealRunnerSlot = p.ErrorFielderSlot = 0;
  p.BatterClockViolation = p.PitcherClockViolation = false;
}

void KeepLineupRecords() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::GameRecords& r = g.Records;
  if (g.SideManagerType[1] == game::ManagerType::Human || g.SideManagerType[2] == game::ManagerType::Human) {
    // Set but not cleared here, so one human-managed step marks the game even if the computer
    // takes over later.
    r.HumanManagedGame = true;
  }
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      // Position 1 is the pitcher's. When no spot in the order has it, the spot found earlier
      // stays.
      if (c.BattingOrderPosition(side, spot) == 1) g.Lineup.DesignatedHitterSpot[side] = spot;
      r.DoubleSwitchMarks(side, spot) = c.BattingOrderPosition(side, spot);
    }
    for (int spot = 1; spot <= game::kLineupSpots; ++spot) r.BattingSpotSlots(side, spot) = c.BattingOrder(side, spot);
  }
  r.VideoBatterSlot = c.CurrentBatter;
  r.VideoPitcherSlot = c.CurrentPitcher;
  r.VideoBattingSide = c.BattingSide;
  r.VideoFieldingSide = c.FieldingSide;
}

void StartPlayValues() {
  game::GameState& g = game::Game();
  // Assigned from a kept blank: a fresh one would blank every line's cues,
  // where the assignment moves only the lines the last play used.
  static const game::PlayValues kBlankPlay{};
  // The cast limits the assignment to the PlayValues part; what CurrentPlay holds beyond it keeps
  // its value from pitch to pitch.
  static_cast<game::PlayValues&>(g.Play) = kBlankPlay;
  narration::ResetPlayMarks();
  game::ResetAnimationMarks();
  g.Scoring = game::PlayScoring{};
  g.PlateAppearance.PlateAppearanceNoteOpen = false;
  g.Play.Calls.PickoffAttempt = false;
  g.Manual.CatcherPickoffBase = 1;
}

// The runners on base have played in the game.
void MarkRunnersPlayed() {
  for (int base = 1; base <= 3; ++base) {
    if (store::PlayerRecord* runner = game::RunnerAt(base)) runner->BattingExtra[3].G = 1;
  }
}

int CountLeagueTeams() {
  int count = 0;
  for (int team = 1; team <= 80; ++team) count += store::Teams(team).InLeague == 1 ? 1 : 0;
  // A league with fewer than 8 teams marked counts as 8, so 6 gives 8 and 12 stays 12.
  return std::max(count, 8);
}

// The computer's named lineups rotate: the next game uses the one after.
void RotateComputerLineups() {
  const game::GameRecords& r = game::Game().Records;
  for (int side = 1; side <= 2; ++side) {
    const int used = r.ComputerLineupUsed[side];
    const int team = store::Sides().SideTeam[side];
    if (used <= 0 || !store::IsTeamNumber(team)) continue;
    store::ManagerRecord& m = store::Managers(team);
    if (m.AdvanceNextLineup > 1) m.AdvanceNextLineup = 1;
    if (m.AdvanceNextLineup != 1) continue;
    // Lineups 1 to 5 face left-handers and 6 to 10 right-handers, and each group wraps within
    // itself: after 3 comes 4, after 5 comes 1, after 10 comes 6. The result depends only on the
    // lineup used, so repeating this at each pitch does not advance it further.
    if (used <= 5) {
      m.NextLineupVsLeft = static_cast<std::uint8_t>(used == 5 ? 1 : used + 1);
    } else if (used <= 10) {
      m.NextLineupVsRight = static_cast<std::uint8_t>(used == 10 ? 6 : used + 1);
    }
  }
}

// Sets both sides' cold levels to zero when the warm-up rule is off or a break gave relievers
// time. It reads the rain delay and hit batsman flags, so it has to run before RealPlaySteps
// clears them.
void WarmRelieversAfterBreaks() {
  game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  if (store::League().LeagueRules.BullpenWarmUp == 0 || r.RainDelayOccurred || r.ForcedPitchingChange > 0 ||
      r.HitBatsmanFlag || r.RainDelaySide == g.Counts.FieldingSide) {
    g.Players.ColdRelieverLevel[1] = g.Players.ColdRelieverLevel[2] = 0;
  }
}

// The weather may change at the first pitch of a half inning, from the
// second inning on, on the screen and away from a dome.
void MayChangeWeather() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (g.PlayWithoutScreen || g.IsInternetClient || store::RandomInt(2) != 1) return;
  if (g.Weather.Precipitation == std::string_view("Dome")) return;
  // The upper limit is drawn anew at each call, so it varies among the late extra innings.
  if (c.Inning <= 1 || c.Inning > 13 + store::RandomInt(5)) return;
  if (c.Outs != 0 || c.Balls != 0 || c.Strikes != 0 || c.BaseSituation != game::BaseState::Empty ||
      c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) != 0) {
    return;
  }
  UpdateGameWeather();
}

// The side the play-by-play leans to, 0 for neither. Setting 1 gives side 2; setting 2 gives the
// human's side against a computer, and 0 when both managers are of the same type.
int FavouredSide() {
  const game::GameState& g = game::Game();
  switch (store::Setup().PlayByPlayBias) {
    case 1:
      return 2;
    case 2:
      if (g.SideManagerType[1] == g.SideManagerType[2]) return 0;
      return g.SideManagerType[1] == game::ManagerType::Human ? 1 : 2;
    default:
      return 0;
  }
}

// Each side's fielders from its batting order (a pinch hitter or runner
// takes no place in the field), marked as having played their positions.
void PlaceFielders() {
  game::GameCounts& c = game::Game().Counts;
  store::LoadedSides& sides = store::Sides();
  using Slots = store::PerSlot<store::PlayerRecord>;
  for (int side = 1; side <= 2; ++side) {
    for (int spot = 1; spot <= 9; ++spot) {
      const int position = c.BattingOrderPosition(side, spot);
      // Codes above 10 are skipped, so after a pinch runner (12) comes in, the position still
      // holds the slot it had.
      if (position >= 1 && position <= kDesignatedHitter) c.Fielders(side, position) = c.BattingOrder(side, spot);
    }
    for (int position = 1; position <= 9; ++position) {
      const int slot = c.Fielders(side, position);
      // Set to 1 rather than added to, because this runs again at each step of the same game.
      if (Slots::Contains(side, slot)) sides.SidePlayers(side, slot).Fielding(position, 3).G = 1;
    }
    const int hitter = c.Fielders(side, kDesignatedHitter);
    if (Slots::Contains(side, hitter)) sides.SidePlayers2(side, hitter).DHGames[3] = 1;
  }
}

void RealPlaySteps() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::GameRecords& r = g.Records;
  KeepLineupRecords();
  StartPlayValues();
  // In extra innings a runner on second with no pitcher charged is charged to the one now in the
  // field. With 9 scheduled innings this starts in the 10th.
  if (c.Inning >= c.ScheduledInnings + 1 && c.RunnerOnBase[2] != 0 && c.RunnerChargedPitcher[2] == 0) {
    c.RunnerChargedPitcher[2] = static_cast<std::uint8_t>(c.Fielders(c.FieldingSide, 1));
  }
  MarkRunnersPlayed();
  for (int position = 1; position <= 9; ++position) {
    g.Play.FieldersAtPlayStart[position] = c.Fielders(c.FieldingSide, position);
  }
  g.Play.ReviewOverturnChance = DrawReviewOverturnChance();
  // Taken after the charge above, so the snapshot includes that runner's pitcher.
  if (store::League().LeagueRules.AllowReplayReviews == 1) TakeReplaySnapshot();
  if (c.Inning == 1) g.Balance.LeagueTeamCount = CountLeagueTeams();
  if (c.Inning >= 2) RotateComputerLineups();
  WarmRelieversAfterBreaks();
  game::RecordStartingWeather();
  MayChangeWeather();
  for (int side = 1; side <= 2; ++side) g.PlateAppearance.RunsAtPlateAppearanceStart[side] = c.TeamRuns[side];
  // StartPlayValues replaced the whole of Scoring, so the runners' slots can only be filled in
  // after it.
  for (int base = 1; base <= 4; ++base) g.Scoring.RunnerPlayerSlots[base] = c.RunnerOnBase[base];
  r.RainDelayOccurred = false;
  r.HitBatsmanFlag = false;
  // An ejection's vacated spot is its own play's business; left standing,
  // every later strikeout would take its batter out of the lineup too.
  g.Endings.EjectedBatterPending = false;
  const store::LoadedSides& sides = store::Sides();
  for (int position = 1; position <= 9; ++position) {
    const int slot = c.Fielders(c.FieldingSide, position);
    const bool there = slot != 0 && store::PerSlot<store::PlayerRecord>::Contains(c.FieldingSide, slot);
    r.FielderNames[position] =
        there ? game::TrimmedText(sides.SidePlayers(c.FieldingSide, slot).LastName.Raw()) : std::string_view();
  }
  r.HumanSide = FavouredSide();
  PlaceFielders();
  // Follows PlaceFielders, so a pitcher just entered in the batting order is already at position
  // 1. Status 0 also takes him out of the bullpen.
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  if (store::PerSlot<int>::Contains(c.FieldingSide, c.CurrentPitcher)) {
    g.Players.BullpenStatus(c.FieldingSide, c.CurrentPitcher) = 0;
  }
}

}  // namespace

// The difference of two equal draws centres the figure on 50, and a second pair sometimes widens
// it: draws of 28 and 2 give 76, and the same again gives 102, which the clamp brings down to 99.
// Now and then a flat draw replaces the result altogether.
int DrawReviewOverturnChance() {
  int v = store::RandomInt(30) + 50 - store::RandomInt(30);
  if (store::RandomInt(3) == 1) v = store::RandomInt(30) + v - store::RandomInt(30);
  if (store::RandomInt(10) == 1) v = store::RandomInt(99);
  return std::clamp(v, 1, 99);
}

void ResetPlateAppearance() {
  game::GameState& g = game::Game();
  if (g.ChanceAnalysisOnly) ClearEventMarks();
  g.AnalysisBatterSlot = g.AnalysisBattingSide = g.AnalysisPitcherSlot = g.AnalysisFieldingSide = 0;
  // Outside the 7th inning the flag is lowered, so it holds from pitch to pitch only within that
  // inning.
  if (g.Counts.Inning != 7) g.Records.StretchSongStarted = false;
  if (!g.ChanceAnalysisOnly) RealPlaySteps();
}

}  // namespace zephra::engine
