/*
 * Replaces the batting side's current batter with the player picked on the roster screen.
 * PinchHitCommand works through its refusals first, then SendIn rewrites the batting spot and the
 * fielding side's defence is set again if the computer manages it. On an internet client the
 * lineup changes but the books of the entry are left alone. The cursor is shared state, so it is
 * put back after the realignment and its player slot is cleared at the end.
 */
#include "teams/in_game/pinch_hit.h"

#include <string>

#include "game/game_view.h"
#include "game/helpers/game_flags.h"
#include "game/helpers/spot_appearances.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "gamescreen/sounds/game_sounds.h"
#include "manager/game_decisions.h"
#include "store/state/cursors.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

constexpr int kPinchHitterEntryCode = 100;

using game::Computer;

// The replaced spot holds the designated hitter, who has not batted while
// the opposing starter is still in.
bool DesignatedHitterMustBat(int side, int spot) {
  // The rule lifts once the opposing side has used a second pitcher or the spot has a plate
  // appearance. A count of exactly 1 means the starter is still the one pitching.
  const game::GameState& g = game::Game();
  const int other = side == 1 ? 2 : 1;
  return g.Counts.BattingOrderPosition(side, spot) == kDesignatedHitter && g.PitchersUsedCount[other] == 1 &&
         game::GamePlateAppearances(side, spot) == 0;
}

// Tells the first reason that applies and stops. An entry code of 1 or more, as RecordEntry
// writes, bars a player who came in earlier even if he has since left the lineup.
bool HitterUsable(int side, int slot) {
  const game::GameState& g = game::Game();
  if (g.Players.GameEntryCodes(side, slot) >= 1) {
    Tell(ShownName(side, slot) + " has already played!", "Already played!");
    return false;
  }
  if (InLineup(side, slot)) {
    Tell(ShownName(side, slot) + " is already in the lineup!", "Already in the lineup!");
    return false;
  }
  // Availability counts inside a game; outside one an inactive player passes.
  if (InGame() && CardPlayer(side, slot).Inactive == 1) {
    Tell(LastNameOf(side, slot) + " is not available!");
    return false;
  }
  return true;
}

// Does nothing for a defence managed by a person, unless the setup gives both defences to the
// computer, a setting that is ignored in internet games.
void RealignDefence(int fielding) {
  const game::GameState& g = game::Game();
  const bool computer = Computer(fielding) ||
                        (store::Setup().ComputerManagesBothDefenses == 1 && g.LocalInternetSide == 0);
  if (!computer) return;
  store::Cursors& cursor = store::Cursor();
  // The cursor is copied whole and restored, because the alignment is set with it pointing at the
  // fielding side while the caller is still working for the batting side.
  const store::Cursors kept = cursor;
  cursor.CurrentSide = fielding;
  cursor.CurrentTeam = store::Sides().SideTeam[fielding];
  manager::SetDefensiveAlignment(fielding);
  cursor = kept;
}

// The books of his entry, kept by the machine that scores the game.
void RecordEntry(int side, int spot, int slot) {
  game::GameState& g = game::Game();
  g.PlateAppearance.PinchHitterIn = true;
  CardServiceTable().NoteSubstitution(side, slot, "batting");
  // The count is raised before it goes into the code, so the second man in spot 3 gets 3 * 20 + 2
  // = 62. While a spot has fewer than 20 players, dividing by 20 gives the spot back.
  const int count = ++g.Lineup.SpotPlayerCount(side, spot);
  g.Players.GameEntryCodes(side, slot) = spot * 20 + count;
  g.Lineup.SubstituteCodes(side, slot) = std::string_view("PH");
  store::Sides().SidePlayers(side, slot).BattingExtra[3].G = 1;
  const std::string line = ShownName(side, slot) + " is now batting for " + CityOf(side);
  PlayLinePair(line);
  const int other = side == 1 ? 2 : 1;
  // The message box is for a human facing a computer side; a person who made the change himself
  // needs no notice.
  if (Computer(side) && g.SideManagerType[other] == game::ManagerType::Human) Tell(line, "New Batter!");
  const store::SetupRecord& setup = store::Setup();
  if (!g.PlayWithoutScreen && setup.NarratorOn == 1 &&
      (setup.BatterAnnouncementChoice > 0 || setup.PinchHitterAnnouncementsOn == 1)) {
    gamescreen::AnnounceBatter();
  }
}

// Swaps the slot in the current batting spot. The order matters: the old batter and his position
// are read before they are overwritten.
void SendIn(int side, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int spot = c.BattingSpot[side];
  // With two strikes the outgoing batter is remembered, since under baseball scoring a strikeout
  // completed by the substitute is charged to him.
  g.Step.PinchHitPending = c.Strikes == 2;
  if (g.Step.PinchHitPending) g.Step.ReplacedBatterSlot = c.BattingOrder(side, spot);
  const int position = c.BattingOrderPosition(side, spot);
  // A hitter for the designated hitter takes over that role. Otherwise the spot becomes a pinch
  // hitter's and the old position is vacated: replacing the man at position 7 sets Fielders(side,
  // 7) to 0.
  if (position != kDesignatedHitter) {
    if (position >= 1 && position <= 9) c.Fielders(side, position) = 0;
    c.BattingOrderPosition(side, spot) = kPinchHitter;
  }
  c.BattingOrder(side, spot) = slot;
  g.Records.PendingEntryCode = kPinchHitterEntryCode;
  if (!g.IsInternetClient) RecordEntry(side, spot, slot);
}

}  // namespace

bool PinchHitCommand() {
  game::GameState& g = game::Game();
  const int side = store::Cursor().CurrentSide;
  if (side != g.Counts.BattingSide) return false;
  if (g.LocalInternetSide >= 1 && g.LocalInternetSide != side) {
    Beep();
    return false;
  }
  if (!AllowComputerSideChange(side)) return false;
  // The player selected in the grid wins over the cursor's slot, which serves when nothing is
  // selected.
  const int slot = RosterScreen().SelectedPlayerSlot != 0 ? RosterScreen().SelectedPlayerSlot : store::Cursor().PlayerSlot;
  if (!ValidSlot(slot)) {
    Tell("You must highlight a pinch hitter!", "No player highlighted!");
    return false;
  }
  if (!HitterUsable(side, slot)) return false;
  const int spot = g.Counts.BattingSpot[side];
  if (spot < 1 || spot > 9) return false;
  if (DesignatedHitterMustBat(side, spot)) {
    Tell("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!", "Warning!");
    return false;
  }
  const std::string question = "Enter " + ShownName(side, slot) + " to hit?";
  if (InGame() && !Ask(question)) return false;
  SendIn(side, slot);
  const int fielding = side == 1 ? 2 : 1;
  RealignDefence(fielding);
  // Sent after SendIn, so the peer receives the lineup with the new batter in it.
  if (g.LocalInternetSide > 0) CardServiceTable().SendLineup();
  game::CurrentGameView().DisplayBatterBox();
  RealignDefence(fielding);
  g.Turns.PlayCallTaken = false;
  g.Play.Calls.PickoffAttempt = false;
  // Clearing both slots keeps the next command from picking the same man again.
  RosterScreen().SelectedPlayerSlot = 0;
  store::Cursor().PlayerSlot = 0;
  return true;
}

}  // namespace zephra::teams
