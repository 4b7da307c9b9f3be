/*
 * Decides which batting spots an entering player may take and what a click on one of them leads
 * to. SwitchButtons describes the nine spots, and ChooseSwitchSpot checks the clicked one, asks
 * for consent and returns the spot, or 0 when nothing was chosen. The only change made to the game
 * here is in MoveLooseBatterIn, which gives a pinch hitter or runner a fielding position; placing
 * the entering player is left to the caller.
 */
#include "manager/dialogs/double_switch.h"

#include "game/state.h"
#include "manager/dialogs/dialog_facts.h"

namespace zephra::manager::dialogs {

namespace {

// The last spot whose batter has no fielding position.
int LooseSpot(int side) {
  const game::GameCounts& c = game::Game().Counts;
  int found = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    if (ValidSlot(c.BattingOrder(side, spot)) && WithoutPosition(c.BattingOrderPosition(side, spot))) found = spot;
  }
  return found;
}

// The pinch hitter or runner stays in to play the position the leaving
// fielder held, when he has played it and the person agrees.
bool MoveLooseBatterIn(int side, int spot) {
  game::GameState& g = game::Game();
  const int position = g.Records.DoubleSwitchMarks(side, spot);
  // Only the positions 2..9 can be filled this way; any other mark for the clicked spot ends the
  // attempt without a question.
  if (position < 2 || position > 9) return false;
  const int k = LooseSpot(side);
  if (k == 0) return false;
  const int slot = g.Counts.BattingOrder(side, k);
  // At least one game at the position in set 1 is required before the person is asked.
  if (Man(side, slot).Fielding(position, 1).G == 0) return false;
  const std::string question = "Leave " + FirstAndLast(side, slot) + " in the " + std::to_string(k) +
                               " spot to play " + std::string(PositionAbbreviation(position)) + "?";
  if (!Ask(question, "Lineup Change?")) return false;
  // Fielder by position and position by batting spot are two views of one fact and must be written
  // together. The spot written is the loose batter's own `k`, not the clicked one.
  g.Counts.Fielders(side, position) = slot;
  g.Counts.BattingOrderPosition(side, k) = position;
  return true;
}

}  // namespace

std::array<SwitchButton, 10> SwitchButtons(int side, int position, bool anySpot, bool bullpenShown) {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  // Index 0 stays unused so that a button's index is its batting spot.
  std::array<SwitchButton, 10> buttons{};
  for (int spot = 1; spot <= 9; ++spot) {
    SwitchButton& b = buttons[static_cast<std::size_t>(spot)];
    const int slot = c.BattingOrder(side, spot);
    const int held = c.BattingOrderPosition(side, spot);
    b.Caption = " " + std::to_string(spot) + " ";
    b.Caption += ValidSlot(slot) ? FirstAndLast(side, slot) + " " + std::string(PositionAbbreviation(held))
                                 : std::string("-----------------------");
    // Natural choices are an empty spot, a batter without a fielding position, and the man at the
    // very position being filled.
    b.Bold = held > 10 || !ValidSlot(slot) || held == 0 || held == position;
    // Every bold spot is enabled; with the bullpen open the pitcher's own spot is too, even when
    // its batter holds some other position.
    b.Enabled = anySpot || b.Bold || (bullpenShown && spot == g.Lineup.DesignatedHitterSpot[side]);
  }
  return buttons;
}

std::string SwitchCaption(int enteringSlot) {
  const int fielding = game::Game().Counts.FieldingSide;
  return "Select a lineup location for " + (ValidSlot(enteringSlot) ? LastName(fielding, enteringSlot) : "");
}

std::string SwitchPitcherSpotNote(int side) {
  const int ahead = PitcherSpotAhead(side, game::Game().Lineup.DesignatedHitterSpot[side]);
  if (ahead == 0) return {};
  return City(side) + " pitcher batting " + std::string(ShortOrdinal(ahead)) + " next inning.";
}

SwitchChoice ChooseSwitchSpot(int side, int position, int spot) {
  SwitchChoice choice;
  if (spot < 1 || spot > 9) return choice;
  const game::GameState& g = game::Game();
  const int held = g.Counts.BattingOrderPosition(side, spot);
  // The designated hitter's spot can go only to another designated hitter.
  if (held == kDesignatedHitter && position != kDesignatedHitter) {
    Tell("Invalid Location!", "Invalid Location!");
    return choice;
  }
  if (position == 1 && spot != g.Lineup.DesignatedHitterSpot[side]) {
    if (!Ask("Double switch and change the batting order spot for the pitcher?", "Create Double Switch?")) {
      return choice;
    }
    // Reached only after the double switch is accepted. Declining the second question, inside this
    // call, leaves FielderMoved false but still returns the spot.
    choice.FielderMoved = MoveLooseBatterIn(side, spot);
  } else if (position >= 2 && position <= 9 && held >= 2 && held <= 9 && held != position) {
    // The man leaving plays another position than the one being filled. If a shortstop (6) enters
    // in the spot of the second baseman (4), position 4 is left open and needs a further
    // replacement.
    if (!Ask("This substitution will require another defensive replacement. Continue?",
             "Require another defensive replacement?")) {
      return choice;
    }
  }
  choice.Spot = spot;
  return choice;
}

}  // namespace zephra::manager::dialogs
