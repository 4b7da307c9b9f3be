/*
 * Enters pinch hitters and relievers picked by a right click on a lineup panel's row. The click is
 * sent on by the list the panel shows: the bench leads to a pinch hitter, the bullpen to a
 * reliever, and the lineup lists to a menu. Each path checks side, box and rules, asks the person,
 * and only then changes the batting order, fielders and entry codes. An internet client changes
 * its lineup and sends it, but leaves the substitution lines, the steal chances and the next call
 * alone.
 */
#include "gamescreen/substitutions/row_changes.h"

#include <string>

#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/parts/lines/play_lines.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "gamescreen/lineups/lineup_panel_state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "gamescreen/substitutions/substitution_services.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

// A place in `BattingOrderPosition`, beyond the nine field positions, as is the pinch hitter's 11.
constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitter = 11;
// The same number as the designated hitter's position, but a spot in the batting order: the tenth,
// for a pitcher who does not bat.
constexpr int kPitcherBatsNot = 10;
constexpr int kPinchHitterEntryCode = 100;
constexpr int kRelieverEntryCode = 91;

int SideOfRow(int row) { return row <= kLineupRows ? 1 : 2; }

using game::Human;

bool ValidSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

std::string Name(std::string_view raw) { return std::string(game::TrimmedText(raw)); }

const store::PlayerRecord& Player(int side, int slot) { return store::Sides().SidePlayers(side, slot); }

std::string TeamName(int side) { return Name(store::Teams(store::Sides().SideTeam[side]).City.Raw()); }

bool InternetGame() { return game::Game().LocalInternetSide > 0; }

// The fielding side's pitcher has faced a batter or got an out in this game.
bool PitcherHasWorked(int side) {
  const int pitcher = game::Game().Counts.Fielders(side, 1);
  if (!ValidSlot(pitcher)) return false;
  const store::PitchingStatLine& line = Player(side, pitcher).Pitching[3];
  // Either is enough, since an out on the bases can come before any batter has been completed.
  return line.BF > 0 || line.Outs > 0;
}

void RefreshScreen() { game::CurrentGameView().RefreshGameScreen(); }

// The computer's side in the field, or a person's that the set-up hands to
// the computer, answers the new batter with its alignment.
void RealignComputerDefence(int fielding) {
  // The set-up's choice for both defences hands over a person's side only outside an internet
  // game.
  const bool computer = !Human(fielding) || (store::Setup().ComputerManagesBothDefenses == 1 && !InternetGame());
  if (!computer) return;
  store::Cursors& cursor = store::Cursor();
  // The whole cursor is copied and put back, so the alignment's work on the other side does not
  // show to the caller.
  const store::Cursors kept = cursor;
  cursor.CurrentSide = fielding;
  cursor.CurrentTeam = store::Sides().SideTeam[fielding];
  SubstitutionServiceTable().SetDefensiveAlignment(fielding);
  cursor = kept;
}

// The entry of a pinch hitter, made by the machine that keeps the game's books.
void RecordPinchHitter(int side, int spot, int hitter) {
  game::GameState& g = game::Game();
  const store::PlayerRecord& p = Player(side, hitter);
  SubstitutionServiceTable().NoteSubstitution(side, hitter, "batting");
  // The count rises before it is used, so the code holds the spot and the player's turn in it: the
  // second man in spot 4 gets 4 * 20 + 2 = 82.
  const int count = ++g.Lineup.SpotPlayerCount(side, spot);
  g.Players.GameEntryCodes(side, hitter) = spot * 20 + count;
  g.Lineup.SubstituteCodes(side, hitter) = std::string_view("PH");
  store::Sides().SidePlayers(side, hitter).BattingExtra[3].G = 1;
  game::AddPlayLine({});
  game::AddPlayLine({game::TrimmedText(p.ShortName.Raw()), " is now batting for ", TeamName(side)});
  SubstitutionServiceTable().ShowSubstitutionLines();
  ScreenServiceTable().SetPlayBox();
  // 3 - side is the other side: 1 gives 2, 2 gives 1. The hitter must already be in the order, as
  // the defence answers him.
  RealignComputerDefence(3 - side);
  const store::SetupRecord& setup = store::Setup();
  // The announcement needs the narrator, and either of the two announcement settings is enough.
  if (!g.PlayWithoutScreen && setup.NarratorOn == 1 &&
      (setup.BatterAnnouncementChoice > 0 || setup.PinchHitterAnnouncementsOn == 1)) {
    AnnounceBatter();
  }
}

// The chances of the new matchup, for the display only.
void ProjectMatchup() {
  game::GameState& g = game::Game();
  // The flag stands only around this call, so that the pitch is worked out for its chances and not
  // played.
  g.ChanceAnalysisOnly = true;
  game::Services().FindPitchResult();
  g.ChanceAnalysisOnly = false;
}

// A reliever may not come in for a pitcher who has faced nobody, unless
// the game excuses it.
bool FirstBatterRuleMet(int side) {
  const game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  const int pitcher = g.Counts.Fielders(side, 1);
  // Besides a pitcher who has worked, an empty mound, a rain delay, a hit batsman or a forced
  // change lets the reliever in.
  if (!ValidSlot(pitcher) || PitcherHasWorked(side) || r.RainDelayOccurred || r.HitBatsmanFlag ||
      r.ForcedPitchingChange != 0 || r.RainDelaySide == side) {
    return true;
  }
  const std::string text = Name(Player(side, pitcher).ShortName.Raw()) + " must face at least one batter!";
  platform::CurrentDialogs().ShowMessage(text, "Invalid Choice!");
  return false;
}

// With the warm-up rule a cold reliever comes in only when the person
// insists, and then throws wild more often.
bool WarmEnough(int side, int slot) {
  game::GameState& g = game::Game();
  const game::GameRecords& r = g.Records;
  // A reference: for the rain delay's side the pitcher is really marked warm, not just excused.
  int& status = g.Players.BullpenStatus(side, slot);
  const bool rainDelaySide = r.RainDelaySide == side;
  if (rainDelaySide) status = 2;
  const bool ruleApplies = store::League().LeagueRules.BullpenWarmUp == 1 && !r.RainDelayOccurred && status != 2 &&
                           r.ForcedPitchingChange == 0 && !r.HitBatsmanFlag && !rainDelaySide;
  if (!ruleApplies) return true;
  const std::string question = Name(Player(side, slot).ShortName.Raw()) + " is not warmed up yet...enter him anyway?";
  if (!platform::CurrentDialogs().AskYesNo(question, "Please Confirm!")) return false;
  // The colder he is, the higher the level: status 0 gives 2, status 1 gives 1.
  g.Players.ColdRelieverLevel[side] = 2 - status;
  return true;
}

// Every batter of the side gets his box-score code and entry once a pitcher changes.
void CompleteEntries(int side) {
  game::GameState& g = game::Game();
  for (int spot = 1; spot <= 9; ++spot) {
    const int slot = g.Counts.BattingOrder(side, spot);
    if (!ValidSlot(slot)) continue;
    // Only blanks are filled, so a code such as "PH" stays with the man who came in under it.
    if (g.Lineup.SubstituteCodes(side, slot).View().empty()) {
      g.Lineup.SubstituteCodes(side, slot) =
          std::string_view(ScreenServiceTable().PositionAbbreviation(g.Counts.BattingOrderPosition(side, spot)));
    }
    // A code already given is kept; a second one would count the same man twice in his spot. With
    // no one counted yet, spot 3 gives 61.
    if (g.Players.GameEntryCodes(side, slot) == 0) {
      g.Players.GameEntryCodes(side, slot) = spot * 20 + ++g.Lineup.SpotPlayerCount(side, spot);
    }
  }
}

void BringIn(int side, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // A reference, so a spot outside 1 to 10 is corrected to 9 in the game state itself. The
  // reliever takes over the old pitcher's spot; at 10 he does not bat.
  int& spot = g.Lineup.DesignatedHitterSpot[side];
  if (spot < 1 || spot > kPitcherBatsNot) spot = 9;
  c.BattingOrder(side, spot) = slot;
  c.BattingOrderPosition(side, spot) = 1;
  c.Fielders(side, 1) = slot;
  c.CurrentPitcher = slot;
  store::Sides().SidePlayers(side, slot).Pitching[3].G = 1;
  SubstitutionServiceTable().NoteSubstitution(side, slot, "pitching");
  int& used = g.PitchersUsedCount[side];
  // The list holds 30 pitchers; a later one still enters the game but is not added.
  if (used < 30) g.PitchersUsed(side, ++used) = slot;
  for (int i = 1; i <= 5; ++i) g.Commentary.RecentFastballSpeeds(side, i) = 0;
  // He leaves the bullpen. The status must not be cleared earlier, because `WarmEnough` reads it
  // to set the cold reliever's level.
  g.Players.BullpenStatus(side, slot) = 0;
  g.Players.WarmUpCount(side, slot) = 0;
  // Runs after the new pitcher is in the order, so that he gets his code too when he bats.
  CompleteEntries(side);
  // The new pitcher may be visited again; the side's remaining trips do not change.
  g.Rules.MoundTripCount = 0;
  g.Records.PendingEntryCode = kRelieverEntryCode;
}

}  // namespace

int ConfirmedReliever(int side, int slot) {
  SubstitutionState& s = Substitutions();
  const store::PlayerRecord& p = Player(side, slot);
  s.ScratchText = "Enter " + Name(p.FirstName.Raw()) + " " + Name(p.LastName.Raw()) + " to pitch?";
  store::Cursor().CurrentSide = side;
  s.ReliefCandidateSlot = slot;
  // Cleared before the window opens, so that closing it without an answer means no.
  s.ReliefConfirmed = false;
  SubstitutionServiceTable().ShowBBReliefPitcherQuestion();
  // The slot is read back from the shared state, so the result is the window's candidate, which
  // may differ from the one offered.
  return s.ReliefConfirmed && ValidSlot(s.ReliefCandidateSlot) ? s.ReliefCandidateSlot : 0;
}

void EnterPinchHitter(int side, int spot, int hitter) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Step.PinchHitPending = c.Strikes == 2;
  // With two strikes the batter being replaced is remembered, and this must happen before the
  // order is overwritten below.
  if (g.Step.PinchHitPending) g.Step.ReplacedBatterSlot = c.BattingOrder(side, spot);
  g.PlateAppearance.PinchHitterIn = true;
  const int position = c.BattingOrderPosition(side, spot);
  // A designated hitter's replacement keeps position 10. For a fielder the position is emptied:
  // hitting for the shortstop sets `Fielders` 6 to 0 and the spot to 11, and the gap must be
  // filled before the side takes the field.
  if (position != kDesignatedHitter) {
    if (position >= 1 && position <= 9) c.Fielders(side, position) = 0;
    c.BattingOrderPosition(side, spot) = kPinchHitter;
  }
  c.BattingOrder(side, spot) = hitter;
  c.CurrentBatter = hitter;
  g.Records.PendingEntryCode = kPinchHitterEntryCode;
  if (!g.IsInternetClient) RecordPinchHitter(side, spot, hitter);
  if (InternetGame()) SubstitutionServiceTable().SendLineup();
  // The play called for the old batter is dropped, along with a pickoff attempt.
  g.Turns.PlayCallTaken = false;
  g.Play.Calls.PickoffAttempt = false;
  // Needs the new `CurrentBatter`, and comes before the redraw so that the screen shows the new
  // chances.
  ProjectMatchup();
  store::Cursor().CurrentSide = side;
  RefreshScreen();
  if (g.IsInternetClient) return;
  // The defence calls next, so it can answer the new batter.
  g.Step.Calling = game::CallingSide::Defense;
  ScreenServiceTable().SetPlayBox();
}

void EnterReliever(int side, int slot) {
  game::GameState& g = game::Game();
  BringIn(side, slot);
  if (!g.IsInternetClient) {
    // Must follow `BringIn`, as the steal chances depend on the pitcher now on the mound.
    game::Services().CalcStealChances();
    store::Cursor().CurrentSide = side;
    SubstitutionServiceTable().TellNewPitcher(side, slot);
  }
  if (InternetGame()) SubstitutionServiceTable().SendLineup();
  RefreshScreen();
}

void TeamLineupRightClick(int row) {
  if (row < 1 || row > 2 * kLineupRows) return;
  if (TurnLightRed()) {
    game::CurrentGameView().Beep();
    return;
  }
  switch (LineupPanels().Mode[SideOfRow(row)]) {
    case LineupList::Lineup:
    case LineupList::NameOnly:
      SubstitutionServiceTable().PopUpLineupDisplayMenu();
      return;
    case LineupList::Bench:
      PinchHitFromBench(row);
      return;
    case LineupList::Bullpen:
      RelieverFromBullpen(row);
      return;
  }
}

void PinchHitFromBench(int row) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = SideOfRow(row);
  if (side != c.BattingSide || !OffenceBoxShown() || !Human(side) || TurnLightRed()) return;
  // A second pinch hitter is refused once the pitcher he would face has worked; a fresh reliever
  // opens the choice again.
  if (g.PlateAppearance.PinchHitterIn && PitcherHasWorked(c.FieldingSide)) return;
  const int hitter = LineupPanels().LabelSlot[row];
  // A row with an empty caption shows nobody, so its slot is not used.
  if (!ValidSlot(hitter) || GameScreen().Get(Item("TeamLineup", row)).Caption.empty()) return;
  const int spot = c.BattingSpot[side];
  if (spot < 1 || spot > 9) return;
  const store::PlayerRecord& p = Player(side, hitter);
  const std::string question = "Enter " + Name(p.FirstName.Raw()) + " " + Name(p.LastName.Raw()) + " to pinch hit?";
  if (!platform::CurrentDialogs().AskYesNo(question, "Please Confirm!")) return;
  EnterPinchHitter(side, spot, hitter);
}

void RelieverFromBullpen(int row) {
  game::GameState& g = game::Game();
  const int side = SideOfRow(row);
  if (side != g.Counts.FieldingSide || !DefenceBoxShown() || !Human(side) || TurnLightRed()) return;
  // Asked before the row is looked at, so even an empty row can bring up the rule's message.
  if (!FirstBatterRuleMet(side)) return;
  const int offered = LineupPanels().LabelSlot[row];
  if (!ValidSlot(offered)) {
    game::CurrentGameView().Beep();
    return;
  }
  const int slot = ConfirmedReliever(side, offered);
  // The warm-up check is made for the confirmed pitcher, not the one first offered. Refusing here
  // leaves the lineup as it was.
  if (slot == 0 || !WarmEnough(side, slot)) return;
  EnterReliever(side, slot);
}

}  // namespace zephra::gamescreen
