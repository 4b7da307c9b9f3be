/*
 * Gives a position to the player in the selected card row and keeps the rest of the card in step.
 * ChangePosition gathers a Change, which passes through the refusals, the designated hitter
 * questions and the out-of-position question before Apply writes it; the announcements follow.
 * BattingOrderPosition tells which position each batting row plays and Fielders which player holds
 * each position, so each edit has to keep the two in agreement. Two Lineup fields are easily
 * confused: DesignatedHitterSpot is the pitcher's row, PitcherDHSpot the designated hitter's.
 */
#include "teams/lineup_card/position_change.h"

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

// Added to the position to make the pending entry code, so shortstop, position 6, gives 96.
constexpr int kPositionEntryCodeBase = 90;

// One requested move: row is the batting spot, position the new place, and player 0 means the row
// is empty.
struct Change {
  int side = 0;
  int row = 0;
  int position = 0;
  int player = 0;
};

game::GameCounts& Counts() { return game::Game().Counts; }
int RowPosition(const Change& ch) { return Counts().BattingOrderPosition(ch.side, ch.row); }

bool Refused(const Change& ch) {
  const game::GameState& g = game::Game();
  if (g.LocalInternetSide > 0 && g.LocalInternetSide != ch.side) {
    Tell("You may not change your opponents defense!");
    return true;
  }
  if (!AllowComputerSideChange(ch.side)) return true;
  if (ch.player == 0) {
    Tell("You must highlight an occupied lineup spot!", "No lineup spot selected!");
    return true;
  }
  if (UnderWay() && AtBat(ch.side)) {
    Tell("You can't change defensive positions while at bat!");
    return true;
  }
  // With the mound empty, the pitcher has to be settled before anyone else moves.
  if (UnderWay() && Counts().Fielders(ch.side, 1) == 0 && ch.position != 1) {
    Tell("A new pitcher must be selected before assigning new defensive positions!");
    return true;
  }
  if (UnderWay() && ch.position == kDesignatedHitter && ch.row != g.Lineup.PitcherDHSpot[ch.side]) {
    Tell("You may not change the DH lineup location!");
    return true;
  }
  if (UnderWay() && ch.position == 1) {
    // The lenient reading is used here, unlike in the Pitch command: a pickoff or balk does not
    // release a pitcher who has no batter faced and no out.
    const MoundHold hold = PitcherHeld(ch.side, false);
    if (hold != MoundHold::Free) {
      TellPitcherHeld(ch.side, hold, " must face at least one batter!", true);
      return true;
    }
  }
  return false;
}

// Clears the rule flag, the hitter's row and his fielder entry, and empties the extra pitcher row.
// Callers must have put the pitcher into spots 1 to 9 by then, or he would be missing from the
// batting order.
void LoseDesignatedHitter(int side) {
  game::GameState& g = game::Game();
  g.Rules.SideUsesDH[side] = false;
  g.Lineup.PitcherDHSpot[side] = 0;
  g.Counts.Fielders(side, kDesignatedHitter) = 0;
  g.Counts.BattingOrder(side, kPitcherRow) = 0;
}

// The designated hitter goes into the field while the pitcher does not
// bat: the person picks the spot whose player leaves for the pitcher.
bool PitcherTakesChosenSpot(const Change& ch) {
  CardState& card = Card();
  card.PitcherSpotChoice = kPitcherSpotCancelled;
  CardServiceTable().ShowBbFindNewPitcherSpot();
  const int spot = card.PitcherSpotChoice;
  // The hitter's own row is refused, because he needs it to bat from after moving into the field.
  if (spot < 1 || spot > 9 || spot == ch.row) return false;
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int held = c.BattingOrderPosition(ch.side, spot);
  if (held >= 1 && held <= kDesignatedHitter) c.Fielders(ch.side, held) = 0;
  c.BattingOrderPosition(ch.side, spot) = 1;
  // The pitcher is taken from Fielders, not from kPitcherRow, which LoseDesignatedHitter empties
  // just below.
  c.BattingOrder(ch.side, spot) = c.Fielders(ch.side, 1);
  g.Lineup.DesignatedHitterSpot[ch.side] = spot;
  LoseDesignatedHitter(ch.side);
  return true;
}

// The designated hitter's row takes the clicked position; the player who
// held it moves to the position nobody covers, so every spot keeps a
// batter and the side plays on without a designated hitter.
bool DesignatedHitterReplacesFielder(const Change& ch) {
  game::GameCounts& c = Counts();
  int uncovered = 0;
  // The uncovered position is the one whose fielder the designated hitter bats for. If that is 6
  // and the hitter's row is given 8, the man at 8 moves to 6. If 6 itself was clicked, there is no
  // holder and nobody else moves.
  for (int position = 9; position >= 2 && uncovered == 0; --position) {
    if (SpotHolding(ch.side, position) == 0) uncovered = position;
  }
  if (!Ask("Remove the DH who is hitting for the " + CardServiceTable().PositionAbbreviation(uncovered) + "?")) {
    return false;
  }
  int holder = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    if (spot != ch.row && c.BattingOrderPosition(ch.side, spot) == ch.position) holder = spot;
  }
  if (holder != 0 && uncovered != 0) {
    // Has to happen before Apply, which sets the position of every other spot still holding the
    // clicked one to 0.
    c.BattingOrderPosition(ch.side, holder) = uncovered;
    c.Fielders(ch.side, uncovered) = c.BattingOrder(ch.side, holder);
  }
  LoseDesignatedHitter(ch.side);
  return true;
}

// Returns false when the person declines. A hitter leaving his role is handled by whether the
// pitcher bats: if not, the pitcher needs a spot; if so, the fielders shift. Clicking position 1
// while the pitcher sits in kPitcherRow goes on to the second question.
bool DesignatedHitterQuestions(const Change& ch) {
  const game::GameState& g = game::Game();
  const int pitcherSpot = g.Lineup.DesignatedHitterSpot[ch.side];
  const bool dhRow = RowPosition(ch) == kDesignatedHitter || ch.row == g.Lineup.PitcherDHSpot[ch.side];
  if (UnderWay() && ch.position != kDesignatedHitter && g.Rules.SideUsesDH[ch.side] && dhRow) {
    if (pitcherSpot == kPitcherRow) {
      if (ch.position != 1 && RowPosition(ch) == kDesignatedHitter && !PitcherTakesChosenSpot(ch)) return false;
    } else if (!DesignatedHitterReplacesFielder(ch)) {
      return false;
    }
  }
  const game::GameCounts& c = g.Counts;
  // Until a runner, an out or a second inning shows that the game has moved on, the pitcher is
  // placed without asking about the hitter.
  const bool movedOn = c.Inning > 1 || c.RunnerOnBase[1] != 0 || c.RunnerOnBase[2] != 0 || c.RunnerOnBase[3] != 0 ||
                       c.Outs > 0;
  if (ch.position == 1 && g.Lineup.DesignatedHitterSpot[ch.side] == kPitcherRow && ch.row != kPitcherRow &&
      SpotHolding(ch.side, kDesignatedHitter) != 0 && movedOn) {
    if (!Ask("Enter the pitcher into the batting order and lose your DH?")) return false;
    game::Game().Rules.SideUsesDH[ch.side] = false;
    for (int spot = 1; spot <= 9; ++spot) {
      if (Counts().BattingOrderPosition(ch.side, spot) == kDesignatedHitter) Counts().BattingOrderPosition(ch.side, spot) = 0;
    }
    Counts().Fielders(ch.side, kDesignatedHitter) = 0;
  }
  return true;
}

// True means go on. In a game that has not started, and for the designated hitter, no question is
// asked.
bool PlaysOutOfPosition(const Change& ch) {
  if ((InGame() && !UnderWay()) || ch.position > 9) return true;
  if (!OutOfPosition(ch.side, ch.player, ch.position, false)) return true;
  RosterScreen().SelectedPlayerSlot = 0;
  return Ask(FirstAndLast(ch.side, ch.player) + " is not a " + CardServiceTable().PositionName(ch.position) +
                 "! Play him there?",
             "Player Out Of Position!");
}

void Apply(const Change& ch) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  // The row's old position is emptied before the new one is written. That order also makes a click
  // on the position he already holds come out right, since the later lines set it again. A man
  // pushed out keeps his batting spot with position 0.
  const int old = RowPosition(ch);
  if (old >= 1 && old <= kDesignatedHitter) c.Fielders(ch.side, old) = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(ch.side, spot) == ch.position) c.BattingOrderPosition(ch.side, spot) = 0;
  }
  c.BattingOrderPosition(ch.side, ch.row) = ch.position;
  if (ch.position == 1) {
    g.Rules.MoundTripCount = 0;
    // The pitcher is also kept in kPitcherRow, even when he bats in a spot from 1 to 9.
    c.BattingOrder(ch.side, kPitcherRow) = ch.player;
    c.BattingOrderPosition(ch.side, kPitcherRow) = 1;
  }
  c.Fielders(ch.side, ch.position) = ch.player;
  g.Records.PendingEntryCode = kPositionEntryCodeBase + ch.position;
  if (g.LocalInternetSide > 0) CardServiceTable().SendLineup();
}

void NewPitcher(const Change& ch) {
  if (!InTheField(ch.side) || !UnderWay() || InternetRemote()) return;
  CardServiceTable().NoteSubstitution(ch.side, ch.player, "pitching");
  // A predecessor who faced no batter drops off the list, unlike with the Pitch command.
  RecordPitcherUsed(ch.side, ch.player, true);
  game::Services().CalcStealChances();
  const std::string name = ShownName(ch.side, ch.player);
  const std::string text = name + " is now pitching for " + CityOf(ch.side);
  const bool back = CardPlayer(ch.side, ch.player).Pitching[3].G > 0;
  // A pitcher back on the mound has faced batters already; the save check
  // still treats him as coming in.
  if (back) game::Game().Records.ReturningPitcher = true;
  PlayLinePair(back ? name + " is back on the mound" : text);
  TellPersonOfComputerChange(ch.side, text, "Pitching Change!");
}

void NewFielder(const Change& ch) {
  const game::GameCounts& c = Counts();
  // In the top of the first with nobody out, fielding changes still belong to setting the lineup
  // and are not announced.
  const bool pastFirstMoment = c.Inning > 1 || c.BattingSide == 2 || c.Outs > 0;
  if (!UnderWay() || InternetRemote() || !pastFirstMoment) return;
  RosterScreen().SelectedPlayerSlot = ch.player;
  const std::string text = ShownName(ch.side, ch.player) + " is now playing " +
                           CardServiceTable().PositionAbbreviation(ch.position) + " for " + CityOf(ch.side);
  PlayLineShown(text);
  TellPersonOfComputerChange(ch.side, text, text.c_str());
}

}  // namespace

void ChangePosition(int position) {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  // In an internet game the click always applies to the local side, whichever one was being shown.
  if (g.LocalInternetSide > 0) {
    cursor.CurrentSide = g.LocalInternetSide;
    cursor.CurrentTeam = store::Sides().SideTeam[g.LocalInternetSide];
  }
  Change ch;
  ch.side = cursor.CurrentSide;
  ch.row = RosterScreen().SelectedLineupRow;
  ch.position = position;
  if (ch.side < 1 || ch.side > 2 || ch.row == kPitcherRow || position < 1 || position > kDesignatedHitter) return;
  // A row outside 1 to 9 becomes player 0, which Refused explains to the person; an invalid slot
  // number is dropped silently.
  ch.player = ch.row >= 1 && ch.row <= 9 ? Counts().BattingOrder(ch.side, ch.row) : 0;
  if (ch.player != 0 && !ValidSlot(ch.player)) return;
  if (Refused(ch)) return;
  FollowPitcherSpot(ch.side);
  if (!DesignatedHitterQuestions(ch) || !PlaysOutOfPosition(ch)) return;
  Apply(ch);
  if (position == 1) {
    NewPitcher(ch);
  } else {
    NewFielder(ch);
  }
  // Recorded only before the start. During play Refused lets no other row take position 10.
  if (!UnderWay() && position == kDesignatedHitter) g.Lineup.PitcherDHSpot[ch.side] = ch.row;
}

}  // namespace zephra::teams
