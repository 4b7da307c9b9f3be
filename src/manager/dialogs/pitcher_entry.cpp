/*
 * Takes a person's pitching change from the first check to the finished records. BringPitcherIn
 * marks a forced change, lets PitcherMayLeave apply the rules on batters faced, asks the relief
 * question, deals with a cold arm and settles the batting spot; a refusal at any of these steps
 * ends it before Record puts the new man on the mound. The steps talk to each other through the
 * shared game state, above all ForcedPitchingChange, BullpenStatus and the batting order, so their
 * order matters. Positions left open by a double switch are filled last.
 */
#include "manager/dialogs/pitcher_entry.h"

#include "game/game_view.h"
#include "game/parts/game_start_snapshot.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "manager/dialogs/dialog_facts.h"
#include "manager/relief/pitching_change_execution.h"
#include "manager/substitution_notes.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"

namespace zephra::manager::dialogs {

namespace {

constexpr int kPitchingChangeEntryCode = 91;

struct Work {
  int BattersFaced = 0;
  int Outs = 0;
};

// What the pitcher in the field has done in this game; in the playoffs his
// playoff line less its copy from the game's start.
Work WorkToday(int side, int pitcher) {
  const game::GameState& g = game::Game();
  // The playoff line carries earlier games too: 45 batters now less 40 at the start make 5 today.
  if (g.PlayoffGame) {
    const store::PitchingStatLine& now = store::Sides().SidePlayoffStats(side, pitcher).PlayoffPitching;
    const store::PitchingStatLine& start = game::GameStart().PlayoffPitchingAtGameStart(side, pitcher);
    return {now.BF - start.BF, now.Outs - start.Outs};
  }
  const store::PitchingStatLine& line = Man(side, pitcher).Pitching[3];
  return {line.BF, line.Outs};
}

// Must run before PitcherMayLeave and ColdEntryAllowed, which both waive their demands when the
// flag is set. It looks at the last man on the PitchersUsed list and only ever raises the flag.
void MarkForcedChange(int side) {
  game::GameState& g = game::Game();
  const int count = g.PitchersUsedCount[side];
  if (count < 1 || count > 30) return;
  const int last = g.PitchersUsed(side, count);
  if (ValidSlot(last) && (Man(side, last).ReturnDay != 0 || store::Sides().UsedInGame(side, last) == 1)) {
    g.Records.ForcedPitchingChange = 1;
  }
}

// A ball, strike, out, run or runner: the half inning has begun. The
// automatic runner of extra innings alone does not count.
bool HalfInningUnderWay() {
  const game::GameCounts& c = game::Game().Counts;
  // In the 10th of a game scheduled for nine, a man on second alone leaves the half inning
  // unbegun; with another on first it has begun.
  const bool extraRunner = store::League().LeagueRules.ExtraInningsRunnerOn2nd != 0 && c.Inning > c.ScheduledInnings;
  const bool scored = c.InningRuns(c.BattingSide, game::LineScoreColumn(c.Inning)) > 0;
  return c.Balls != 0 || c.Strikes != 0 || c.Outs != 0 || scored || c.RunnerOnBase[1] != 0 ||
         c.RunnerOnBase[3] != 0 || (c.RunnerOnBase[2] != 0 && !extraRunner);
}

void Refuse(const std::string& text) { Tell(text, text); }

// Asks about a reliever who is not warm; false when the person declines.
bool ColdEntryAllowed(int side, int slot) {
  game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  int& status = g.Players.BullpenStatus(side, slot);
  const bool rule = store::League().LeagueRules.BullpenWarmUp != 0;
  const bool noTime = r.ForcedPitchingChange > 0 || r.HitBatsmanFlag || r.RainDelayOccurred;
  if (rule && !r.RainDelayOccurred && status != kReady && r.ForcedPitchingChange == 0 && !r.HitBatsmanFlag) {
    if (!Ask(ThirdName(side, slot) + " is not warmed up. Enter him anyway?")) return false;
    // The further from ready, the higher the level: a man with status 0 gets the whole of kReady.
    g.Players.ColdRelieverLevel[side] = kReady - status;
  } else if (noTime) {
    // Despite the helper's name this only tells; the change goes on and the function returns true.
    Refuse(ThirdName(side, slot) + " will be given time to warm-up.");
  } else if (rule && status == kReady) {
    g.Players.ColdRelieverLevel[side] = 0;
  }
  if (!rule) g.Players.ColdRelieverLevel[1] = g.Players.ColdRelieverLevel[2] = 0;
  return true;
}

void LeaveField(int side, int position) {
  if (position >= 1 && position <= 9) game::Game().Counts.Fielders(side, position) = 0;
}

// The new pitcher's batting spot; false when the person closed the box.
bool SettleBattingSpot(int side, int slot, const EntryWindows& windows) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // A reference, so each assignment below goes straight into the game state. It holds a spot from
  // 1 to 9 when the pitcher bats, or kPitcherBatsNot.
  int& pitcherSpot = g.Lineup.DesignatedHitterSpot[side];
  const int ownSpot = BattingSpotOf(side, slot);
  // He is already in the order, so the pitcher's mark moves to him: with the old pitcher in 9 and
  // the new one in 4, entry 9 drops to position 0 and entry 4 becomes 1.
  if (ownSpot != 0) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (c.BattingOrderPosition(side, spot) == 1) c.BattingOrderPosition(side, spot) = 0;
    }
    c.BattingOrderPosition(side, ownSpot) = 1;
    pitcherSpot = ownSpot;
  }
  // The mark in the order wins over the stored spot.
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(side, spot) == 1) pitcherSpot = spot;
  }
  // Once this mark is cleared, the last step here no longer copies him into that entry beside his
  // batting spot.
  if (g.IsInternetClient && pitcherSpot >= 1 && pitcherSpot <= 9) c.BattingOrderPosition(side, kPitcherBatsNot) = 0;
  if (ownSpot == 0 && pitcherSpot < kPitcherBatsNot) {
    const SwitchChoice choice = windows.ChooseLineupSpot ? windows.ChooseLineupSpot(side, slot) : SwitchChoice{};
    if (choice.Spot < 1 || choice.Spot > 9) return false;
    // The positions are read before the old pitcher's entry is cleared below. If he bats 9th and
    // spot 6 belongs to the man at position 7, fielders 7 and 1 become 0, entry 9 is emptied and
    // the new pitcher goes into 6. With FielderMoved set, the fielders stay as they are.
    if (!choice.FielderMoved) {
      LeaveField(side, c.BattingOrderPosition(side, choice.Spot));
      if (pitcherSpot >= 1) LeaveField(side, c.BattingOrderPosition(side, pitcherSpot));
    }
    if (pitcherSpot >= 1 && c.BattingOrderPosition(side, pitcherSpot) == 1) {
      c.BattingOrder(side, pitcherSpot) = 0;
      c.BattingOrderPosition(side, pitcherSpot) = 0;
    }
    pitcherSpot = choice.Spot;
  }
  if (pitcherSpot < 1 || pitcherSpot > kPitcherBatsNot) pitcherSpot = kPitcherBatsNot;
  c.BattingOrder(side, pitcherSpot) = slot;
  c.BattingOrderPosition(side, pitcherSpot) = 1;
  // Entry 10 keeps the pitcher while it is marked as his.
  if (c.BattingOrderPosition(side, kPitcherBatsNot) == 1) c.BattingOrder(side, kPitcherBatsNot) = slot;
  return true;
}

void Record(int side, int slot) {
  game::GameState& g = game::Game();
  // Runs after SettleBattingSpot, which may have set this entry to 0 through LeaveField.
  g.Counts.Fielders(side, 1) = slot;
  g.Counts.CurrentPitcher = slot;
  store::Sides().SidePlayers(side, slot).Pitching[3].G = 1;
  NoteSubstitution(side, slot, "pitching");
  for (int i = 1; i <= 5; ++i) g.Records.PitcherChangeCounters(side, i) = 0;
  int& used = g.PitchersUsedCount[side];
  // The list holds 30 men; a later one still pitches but is not added.
  if (used < 30) g.PitchersUsed(side, ++used) = slot;
  // The warm-up state may go only now, because ColdEntryAllowed has to read the status first.
  g.Players.BullpenStatus(side, slot) = 0;
  g.Players.WarmUpCount(side, slot) = 0;
}

void CompleteEntryCodes(int side) {
  game::GameState& g = game::Game();
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = g.Counts.BattingOrder(side, spot);
    if (!ValidSlot(slot)) continue;
    if (g.Lineup.SubstituteCodes(side, slot).View().empty()) {
      g.Lineup.SubstituteCodes(side, slot) = PositionAbbreviation(g.Counts.BattingOrderPosition(side, spot));
    }
    // A man who has a code keeps it, so the spot's count does not grow twice for him. The third
    // man in spot 9 gets 9 * 20 + 3 = 183.
    if (g.Players.GameEntryCodes(side, slot) == 0) {
      g.Players.GameEntryCodes(side, slot) = spot * 20 + ++g.Lineup.SpotPlayerCount(side, spot);
    }
  }
}

// A double switch can leave a position open: the person fills it at once.
void FillOpenPositions(int side, const EntryWindows& windows) {
  if (!windows.FillPosition) return;
  // Starts at 2 because Record has just filled position 1.
  for (int position = 2; position <= 9; ++position) {
    if (game::Game().Counts.Fielders(side, position) == 0) windows.FillPosition(side, position);
  }
}

}  // namespace

bool PitcherMayLeave(int side) {
  game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  const int pitcher = g.Counts.Fielders(side, 1);
  if (!ValidSlot(pitcher)) return true;
  const Work work = WorkToday(side, pitcher);
  // This holds whatever the league's minimum is: one batter or one out is enough, and a rain
  // delay, a hit batsman or a forced change lifts it.
  if (work.BattersFaced == 0 && work.Outs == 0 && !r.RainDelayOccurred && !r.HitBatsmanFlag &&
      r.ForcedPitchingChange == 0 && r.RainDelaySide != side) {
    Refuse(ThirdName(side, pitcher) + " must face at least one batter!");
    return false;
  }
  const int minimum = store::League().LeagueRules.MinimumBattersFaced;
  if (g.GameUnderWay && minimum != 0 && store::Sides().UsedInGame(side, pitcher) == 0 &&
      work.BattersFaced < minimum) {
    // More outs than the current half inning shows means some came in an earlier one: 2 outs of
    // his own with none out now lets him go, even short of the minimum.
    const bool finishedHalfInning = work.Outs > g.Counts.Outs;
    if (!r.RainDelayOccurred && !finishedHalfInning && HalfInningUnderWay()) {
      Refuse(ThirdName(side, pitcher) + " must face at least " + std::to_string(minimum) + " batters!");
      return false;
    }
  }
  return true;
}

bool BringPitcherIn(int side, int slot, bool usagePenalty, const EntryWindows& windows) {
  game::GameState& g = game::Game();
  if (!ValidSlot(slot)) return false;
  if (side == g.Counts.BattingSide) {
    Refuse("You may not change pitchers while at bat!");
    return false;
  }
  MarkForcedChange(side);
  if (!PitcherMayLeave(side)) return false;
  std::string question = "Enter " + FirstAndLast(side, slot) + " to pitch?";
  if (usagePenalty) question += "\r\rWARNING: Subject to usage penalties!";
  if (!windows.AskRelief || !windows.AskRelief(question)) return false;
  gamescreen::GameScreen().SetVisible("PitcherStatusLabel", false);
  // Set ahead of ColdEntryAllowed, so that a side with the rain delay is not asked about a cold
  // arm.
  if (g.Records.RainDelaySide == side) g.Players.BullpenStatus(side, slot) = kReady;
  if (!ColdEntryAllowed(side, slot)) return false;
  if (!SettleBattingSpot(side, slot, windows)) return false;
  Record(side, slot);
  CompleteEntryCodes(side);
  // MakeMoundTrip refuses once this is 1 or more, so a new pitcher makes trips possible again.
  g.Rules.MoundTripCount = 0;
  g.Records.PendingEntryCode = kPitchingChangeEntryCode;
  if (!g.IsInternetClient) {
    game::Services().CalcStealChances();
    store::Cursor().CurrentSide = side;
    TellNewPitcher(side, slot);
  }
  game::CurrentGameView().DisplayFielders();
  if (InternetGame()) gamescreen::SubstitutionServiceTable().SendLineup();
  FillOpenPositions(side, windows);
  return true;
}

}  // namespace zephra::manager::dialogs
