/*
 * Runs the bookkeeping before a pitch as one fixed sequence over the shared game state, with
 * PrepareForPitch calling the helpers in turn. The first part applies to any pitch, and manual
 * entry stops after it. The second part draws the runner's start, settles who answers for runs,
 * resets the plate appearance and ends by naming the batter and pitcher. Several helpers recognise
 * a new pitcher by his pitch count of zero, so they depend on running before that count goes up.
 */
#include "engine/bookkeeping/pre_pitch_preparation.h"

#include <array>

#include "engine/bookkeeping/game_start_marks.h"
#include "engine/bookkeeping/game_time.h"
#include "engine/bookkeeping/location_names.h"
#include "engine/bookkeeping/pinch_runner_notes.h"
#include "engine/bookkeeping/plate_appearance_reset.h"
#include "engine/bookkeeping/save_situation.h"
#include "engine/bookkeeping/starter_limits.h"
#include "engine/events/runner_start.h"
#include "engine/services.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_line_marks.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"

namespace zephra::engine {

namespace {

// Holds for all pitches to the first spot of side 1 in the first inning, and again if the side
// bats round; VeryFirstPitch adds the score, outs, bases and count to narrow it.
bool FirstBatterOfGame() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning == 1 && c.BattingSide == 1 && c.BattingSpot[1] == 1;
}

bool CountIsFresh() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Balls == 0 && c.Strikes == 0;
}

// Nothing has happened in the half inning yet.
bool HalfInningUntouched() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Outs == 0 && c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) == 0 && c.BaseSituation == game::BaseState::Empty && CountIsFresh();
}

// The game's very first pitch is about to be thrown.
bool VeryFirstPitch() {
  const game::GameCounts& c = game::Game().Counts;
  return FirstBatterOfGame() && c.TeamRuns[1] == 0 && c.TeamRuns[2] == 0 && HalfInningUntouched();
}

int RunnersOn() {
  const game::GameCounts& c = game::Game().Counts;
  return (c.RunnerOnBase[1] != 0) + (c.RunnerOnBase[2] != 0) + (c.RunnerOnBase[3] != 0);
}

bool PitchersFirstPitch() {
  const game::GameState& g = game::Game();
  return g.PitchesThrown(g.Counts.FieldingSide, g.Counts.CurrentPitcher) == 0;
}

void ChargeUnchargedRunners() {
  game::GameCounts& c = game::Game().Counts;
  for (int base = 1; base <= 3; ++base) {
    // A runner already charged keeps his pitcher, so those left by an earlier pitcher do not pass
    // to the new one.
    if (c.RunnerOnBase[base] != 0 && c.RunnerChargedPitcher[base] == 0) {
      c.RunnerChargedPitcher[base] = static_cast<std::uint8_t>(c.Fielders(c.FieldingSide, 1));
    }
  }
}

void MarkGameStart() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  if (FirstBatterOfGame()) {
    ClearStartersUsedFlags();
    ChargeUnchargedRunners();
  }
  if (c.Inning == 1) {
    // The very first pitch only lowers the flag. The starts are credited at a later pitch of the
    // 1st inning, once something has happened and while the flag is still down.
    if (VeryFirstPitch()) {
      g.Records.GameStartCredited = false;
    } else if (!g.Records.GameStartCredited) {
      CreditGameStarts();
    }
  }
  if (HalfInningUntouched()) SaveHalfInningPositions();
}

void RememberBatter() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::GameRecords& r = g.Records;
  // The same batter on the same side returns early, so the number of runners stays as he found it:
  // two on at his first pitch remains 2 after one is picked off. The side is compared too, because
  // both sides use the same slot numbers.
  if (r.RememberedBatterSlot == c.CurrentBatter && r.RememberedBattingSide == c.BattingSide) return;
  r.RememberedBatterSlot = c.CurrentBatter;
  r.RememberedBattingSide = c.BattingSide;
  r.RunnersAtBatterStart = RunnersOn();
}

// A reliever's first pitch: the runners on base are his inherited runners.
void NoteInheritedRunners() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int side = c.FieldingSide;
  const int pitcher = c.CurrentPitcher;
  // A count of 1 or less means the starter is still in, and he inherits nobody.
  if (g.PitchersUsedCount[side] <= 1 || g.PlayoffGame || !PitchersFirstPitch()) return;
  if (!store::PerSlot<int>::Contains(side, pitcher)) return;
  g.Runs.InheritedRunnersNoted(side, pitcher) = true;
  store::PlayerRecord2& p = store::Sides().SidePlayers2(side, pitcher);
  const int runners = RunnersOn();
  // Entry 2 adds up while entry 3 is set: with 7 in entry 2 and two men on, they become 9 and 2.
  p.InheritedRunners[2] = static_cast<std::int16_t>(p.InheritedRunners[2] + runners);
  p.InheritedRunners[3] = static_cast<std::int16_t>(runners);
}

// Works on copies in the records and leaves SideManagerType alone. The computer takes over the
// offence only when the fielding side is not its own, and the defence only when the batting side
// is not. With two human managers and the offence setting on, the batting type becomes Computer
// and the fielding type stays Human.
void SetManagersOfTheMoment() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::GameRecords& r = g.Records;
  r.BattingManagerType = g.SideManagerType[c.BattingSide];
  r.FieldingManagerType = g.SideManagerType[c.FieldingSide];
  if (g.LocalInternetSide != 0) return;
  const store::SetupRecord& setup = store::Setup();
  if (setup.ComputerManagesBothOffenses != 0 && g.SideManagerType[c.FieldingSide] != game::ManagerType::Computer) {
    r.BattingManagerType = game::ManagerType::Computer;
  }
  if (setup.ComputerManagesBothDefenses != 0 && g.SideManagerType[c.BattingSide] != game::ManagerType::Computer) {
    r.FieldingManagerType = game::ManagerType::Computer;
  }
}

// Runners charged to a pitcher answer for his earned runs while the
// defence has made no error in the inning.
void SetResponsiblePitchers() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const bool placedRunnerInning =
      store::League().LeagueRules.ExtraInningsRunnerOn2nd != 0 && c.Inning > c.ScheduledInnings;
  if (c.InningErrors(c.FieldingSide, game::LineScoreColumn(c.Inning)) != 0 || placedRunnerInning) return;
  for (int position = 1; position <= 5; ++position) {
    // Only empty entries are filled, so a pitcher already answering for a runner is not replaced.
    if (c.RunnerResponsiblePitcher[position] == 0) c.RunnerResponsiblePitcher[position] = c.RunnerChargedPitcher[position];
  }
}

// The mark outlasts the start of the half inning, since WarmRelieversAfterBreaks still reads it
// later in the same preparation. It goes once there is a count, an out, a runner or a run.
void ClearRainDelaySide() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool underWay =
      !CountIsFresh() || c.Outs != 0 || RunnersOn() != 0 || c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) != 0;
  if (g.Records.RainDelaySide == c.FieldingSide && underWay) g.Records.RainDelaySide = 0;
}

void ClearPlaySounds() {
  game::CurrentPlay& p = game::Game().Play;
  p.HomeRunNote.Clear();
  p.PlayCrowdSounds = {};
  p.PlayCrowdVolumes = {};
  p.PlayExtraSounds = {};
  p.PlayEffectSounds = {};
  game::LineMarks() = game::PlayLineMarks{};
}

void OpenPitchLog() {
  game::GameState& g = game::Game();
  if (g.ZoomTarget == std::string_view("N")) g.Records.ZoomStopped = false;
  if (g.Play.PitchLogCount != 0) return;
  // Set before the call, because RecordPitchLog does nothing while the count is below 1.
  g.Play.PitchLogCount = 1;
  RecordPitchLog();
}

// After a half inning that a defence without misplays would have ended, the
// runners no longer count against the pitcher's earned runs. A new pitcher's
// misplay reckoning starts from the outs as they stand; his predecessor's
// outs at his exit, real and without misplays, are kept.
void ReviewRunnerResponsibility() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // OutsAfterPlay holds the outs as they would be without misplays: one real out and two missed
  // ones make 3, and the current pitcher's runners are then released.
  if (c.OutsAfterPlay > 2) {
    const int pitcher = c.Fielders(c.FieldingSide, 1);
    for (int base = 1; base <= 3; ++base) {
      if (c.RunnerResponsiblePitcher[base] == pitcher && c.RunnerChargedPitcher[base] != 0) {
        c.RunnerResponsiblePitcher[base] = 0;
      }
    }
  }
  if (!PitchersFirstPitch()) return;
  const int side = c.FieldingSide;
  const int used = g.PitchersUsedCount[side];
  // The first pitcher has no predecessor, and 30 is the highest entry read from the list.
  if (used >= 2 && used <= 30) {
    const int previous = g.PitchersUsed(side, used - 1);
    if (store::PerSlot<int>::Contains(side, previous)) {
      g.Runs.PitcherExitOuts(side, previous) = c.Outs;
      g.Runs.PitcherExitReconstructedOuts(side, previous) = c.OutsAfterPlay;
    }
  }
  // Comes after the predecessor's figures are stored, as it overwrites them. With 1 real out and 2
  // reckoned, he keeps 1 and 2 and the new pitcher starts from 1.
  c.OutsAfterPlay = c.Outs;
  for (int& bases : c.RunnerMisplayBases) bases = 0;
}

std::string_view BasesText(game::BaseState bases) {
  static constexpr std::array<std::string_view, 8> kTexts = {"Empty", "1st", "2nd", "1st & 2nd",
                                                             "3rd",   "1st & 3rd", "2nd & 3rd", "Full"};
  // The value is used directly as an index, so the texts must stay in the order of BaseState.
  // First counts 1, second 2 and third 4: "1st & 3rd" stands at 5.
  return kTexts[static_cast<std::size_t>(bases)];
}

void SetHighlightHeader() {
  game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  game::HighlightHeader& h = g.Records.CurrentHighlight;
  h.Inning = c.Inning;
  h.Outs = c.Outs;
  for (int side = 1; side <= 2; ++side) {
    h.Runs[side] = c.TeamRuns[side];
    h.Teams[side] = store::Sides().SideTeam[side];
  }
  h.Month = g.CurrentMonth;
  h.Day = g.CurrentDay;
  h.Bases = BasesText(game::BasesFromRunners(c));
}

// On the screen a warm reliever whose count ran below zero may still pitch
// today, with nothing left.
void SettleWarmRelievers() {
  game::GameState& g = game::Game();
  if (g.PlayWithoutScreen) return;
  store::SideFatigueTables& f = store::FatigueTables();
  for (int side = 1; side <= 2; ++side) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // Status 2 is a warm reliever. An estimate of -4 becomes 0 and his limit goes to 0 with it;
      // an estimate of exactly 0 leaves the limit as it was.
      if (g.Players.BullpenStatus(side, slot) == 2 && f.EstimatedPitchCount(side, slot) < 0) {
        f.EstimatedPitchCount(side, slot) = 0;
        f.PitchLimitToday(side, slot) = 0;
      }
    }
  }
}

void SetContinuation() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Play.Continuation = game::ContinuationCode::None;
  g.Play.ActiveContinuation = game::ContinuationCode::None;
  g.Scoring.PlayFinished = false;
  c.CurrentBatter = game::SpotBatter();
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  // Slot 0 means the place is unfilled, and no appearance is recorded until both batter and
  // pitcher are known.
  if (c.CurrentBatter != 0 && c.CurrentPitcher != 0 && store::PerSlot<int>::Contains(c.BattingSide, c.CurrentBatter)) {
    g.Players.LastAppearanceInning(c.BattingSide, c.CurrentBatter) = c.Inning;
  }
}

}  // namespace

bool PrepareForPitch() {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  game::GameRecords& r = g.Records;
  MarkGameStart();
  RememberBatter();
  NoteInheritedRunners();
  if (GameTimeRuns()) UpdateGameTime();
  SetManagersOfTheMoment();
  g.Credits.DayNightIndex = r.DayNight == 'N' ? 2 : 1;
  r.HitLabelText.Clear();
  SetResponsiblePitchers();
  ClearRainDelaySide();
  ClearPlaySounds();
  OpenPitchLog();
  g.Play.BallHangTime = store::RandomInt(10);
  if (PitchersFirstPitch()) {
    for (int i = 1; i <= 5; ++i) r.PitcherChangeCounters(c.FieldingSide, i) = 0;
  }
  // Manual entry leaves here, so it gets no plate-appearance reset and its pitch is not added to
  // the count below.
  if (g.Manual.ManualEntryOn) return false;

  DrawRunnerStart();
  if (!VeryFirstPitch()) LimitIdleStarters();
  // Has to follow SetResponsiblePitchers, which fills empty entries: released earlier, the runners
  // would be charged again in the same preparation.
  ReviewRunnerResponsibility();
  ++c.PlateAppearancePitches;
  ResetPlateAppearance();
  RecordPinchRunnerNotes();
  r.HighlightWorthy = false;
  g.Play.CollisionFlag = false;
  SetHighlightHeader();
  // Once the game is over, the relievers' limits and the save candidate stay as they are.
  if (!g.GameOver) {
    SettleWarmRelievers();
    CheckSaveSituation();
  }
  DrawLocationNames();
  // Comes after the reset, which has placed the fielders that the pitcher is read from.
  SetContinuation();
  return true;
}

}  // namespace zephra::engine
