/*
 * Brings the selected player in to pitch for the fielding side. PitchCommand runs the refusals
 * first, then the relief question, the warm-up question and, if the pitcher bats, the double
 * switch; OnMound writes the card last. The question boxes answer through fields of the shared
 * CardState, which are reset before each box opens. Lineup.DesignatedHitterSpot holds the row of
 * the pitcher here: 1 to 9 when he bats, kPitcherRow when he does not.
 */
#include "teams/lineup_card/pitch_command.h"

#include <string>

#include "game/services.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"
#include "teams/lineup_card/mound_rules.h"
#include "teams/lineup_card/pitcher_entry.h"

namespace zephra::teams {

namespace {

constexpr int kWarm = 2;

// Tells the first reason that applies and stops. The strict reading is asked of PitcherHeld, so a
// current pitcher who has only picked off a runner or balked may already be replaced.
bool PitcherUsable(int side, int slot) {
  const std::string name = ShownName(side, slot);
  if (game::Game().Players.GameEntryCodes(side, slot) > 0) {
    Tell(name + " has already played!", "Already played!");
    return false;
  }
  if (InLineup(side, slot)) {
    Tell(name + " is already in the lineup!", "Already in the lineup!");
    return false;
  }
  const MoundHold hold = PitcherHeld(side, true);
  if (hold != MoundHold::Free) {
    TellPitcherHeld(side, hold, " must face at least one batter!", true);
    return false;
  }
  if (store::Sides().UsedInGame(side, slot) == 1) {
    Tell(name + " is not available!");
    return false;
  }
  if (InGame() && CardPlayer(side, slot).Inactive != 0) {
    Tell(LastNameOf(side, slot) + " is not available!");
    return false;
  }
  if (game::Game().Lineup.DesignatedHitterSpot[side] == 0) {
    Tell("After pulling the DH you must specify where to place the pitcher.", "Pitcher spot not specified");
    return false;
  }
  return true;
}

// The relief question's answer: the pitcher confirmed, 0 when cancelled.
int ReliefConfirmed(int side, int slot) {
  CardState& card = Card();
  card.ReliefQuestionSide = side;
  card.ReliefQuestionText = "Enter " + ShownName(side, slot) + " to pitch?";
  // The answer starts at 0, so a box that closes without setting it counts as a cancel. The
  // pitcher is read back from the card because the box may have changed him.
  card.ReliefQuestionAnswer = 0;
  card.ReliefQuestionPitcher = slot;
  CardServiceTable().ShowBBReliefPitcherQuestion();
  if (card.ReliefQuestionAnswer == 0 || !ValidSlot(card.ReliefQuestionPitcher)) return 0;
  return card.ReliefQuestionPitcher;
}

// Looks at the last man in the pitchers-used list. If he can no longer go on, the change counts as
// forced, which lifts the warm-up question and the holds in PitcherHeld.
void MarkForcedChange(int side) {
  game::GameState& g = game::Game();
  const int count = g.PitchersUsedCount[side];
  if (count < 1 || count > 30) return;
  const int last = g.PitchersUsed(side, count);
  if (!ValidSlot(last)) return;
  if (CardPlayer(side, last).ReturnDay != 0 || store::Sides().UsedInGame(side, last) == 1) {
    g.Records.ForcedPitchingChange = 1;
  }
}

// The old pitcher's spot and the chosen one are emptied; the new pitcher
// will bat in the chosen one. False when the person cancelled.
bool DoubleSwitch(int side, int& slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  CardState& card = Card();
  card.ReliefQuestionPitcher = slot;
  card.DoubleSwitchPosition = 1;
  card.DoubleSwitchSpotChoice = kDoubleSwitchCancelled;
  CardServiceTable().ShowBBDoubleSwitchQuickBox();
  const int chosen = card.DoubleSwitchSpotChoice;
  if (chosen < 1 || chosen > 9 || !ValidSlot(card.ReliefQuestionPitcher)) return false;
  // With the old pitcher in spot 9 and spot 6 chosen, whose man plays 7, Fielders 1 and 7 and both
  // spots become empty. The new pitcher then bats sixth and spot 9 waits for a new fielder. This
  // must run before DesignatedHitterSpot is overwritten, since the old spot is read from it.
  for (int spot : {g.Lineup.DesignatedHitterSpot[side], chosen}) {
    const int position = c.BattingOrderPosition(side, spot);
    if (position >= 1 && position <= kDesignatedHitter) c.Fielders(side, position) = 0;
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
  g.Lineup.DesignatedHitterSpot[side] = chosen;
  slot = card.ReliefQuestionPitcher;
  return true;
}

void OnMound(int side, int slot) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int spot = g.Lineup.DesignatedHitterSpot[side];
  // A batting pitcher is written into his spot in the order; kPitcherRow receives him in either
  // case.
  if (spot >= 1 && spot <= kPitcherRow) {
    c.BattingOrder(side, spot) = slot;
    c.BattingOrderPosition(side, spot) = 1;
  }
  c.Fielders(side, 1) = slot;
  c.BattingOrder(side, kPitcherRow) = slot;
  if (!InternetRemote()) RecordPitcherUsed(side, slot, false);
  if (UnderWay()) CardServiceTable().NoteSubstitution(side, slot, "pitching");
  // The remote only updates its card; pitcher list, steal chances and announcements are left to
  // the other machine.
  if (InternetRemote()) return;
  game::Services().CalcStealChances();
  const std::string city = CityOf(side);
  if (UnderWay()) AnnounceNewPitcher(side, slot, FirstAndLast(side, slot) + " is now pitching for " + city);
  TellPersonOfComputerChange(side, ShownName(side, slot) + " is now pitching for " + city, "Pitching Change!");
}

}  // namespace

void PitchCommand() {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  const int side = g.Counts.FieldingSide;
  if (cursor.CurrentSide != side) return;
  if (g.LocalInternetSide > 0 && g.LocalInternetSide != side) {
    Beep();
    return;
  }
  if (!AllowComputerSideChange(side)) return;
  int slot = RosterScreen().SelectedPlayerSlot;
  if (slot == 0) {
    Tell("You must highlight a pitcher!", "No player highlighted!");
    return;
  }
  if (!ValidSlot(slot) || !PitcherUsable(side, slot)) return;
  slot = ReliefConfirmed(side, slot);
  if (slot == 0) return;
  // Has to come before WarmUpQuestionDue, which reads the forced-change flag set here.
  MarkForcedChange(side);
  // A side marked by the rain delay gets its new man warm without a question.
  const bool warmedByRain = g.Records.RainDelaySide == side;
  const bool cold = UnderWay() && !warmedByRain && WarmUpQuestionDue(side, slot);
  if (cold && !Ask(ShownName(side, slot) + " is not warmed up yet...enter him anyway?")) return;
  if (warmedByRain) g.Players.BullpenStatus(side, slot) = kWarm;
  if (cold) EnterCold(side, slot);
  for (int i = 1; i <= 5; ++i) g.Records.PitcherChangeCounters(side, i) = 0;
  FollowPitcherSpot(side);
  // Only a pitcher who bats, in spot 1 to 9, calls for a double switch. It may replace slot, so
  // OnMound must use the value it leaves.
  if (UnderWay() && g.Lineup.DesignatedHitterSpot[side] <= 9 && !DoubleSwitch(side, slot)) return;
  OnMound(side, slot);
  if (g.LocalInternetSide > 0) CardServiceTable().SendLineup();
  RosterScreen().SelectedPlayerSlot = 0;
}

}  // namespace zephra::teams
