/*
 * Carries out a double-click on the card: the player picked in the roster grid takes the clicked
 * row. `EnterPlayer` gathers side, slot and row in an `Entry`, then asks in turn whether the
 * player may be used, whether the game allows that row and whether the person confirms. `Apply`
 * comes last, so a refusal leaves the batting order, fielders and runners as they were. It edits
 * three tables that must agree: the batting order, the position of each spot and the fielder at
 * each position. Before the game the player may move from another row; once it is under way he
 * must be new to it.
 */
#include "teams/lineup_card/enter_player.h"

#include <string>
#include <string_view>

#include "game/helpers/spot_appearances.h"
#include "game/services.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"
#include "teams/state.h"
#include "teams/lineup_card/mound_rules.h"
#include "teams/lineup_card/pitcher_entry.h"
#include "teams/lineup_card/position_change.h"

namespace zephra::teams {

namespace {

constexpr int kNotInjured = 99;
constexpr int kWarm = 2;

// What the checks found that the change itself needs.
struct Entry {
  // `EnterPlayer` fills these, except the two warm-up flags, which `RowAllowed` sets for `Apply`
  // to act on.
  int side = 0;
  int slot = 0;
  int row = 0;
  int mostPlayed = 0;
  bool warmedByRain = false;
  bool entersCold = false;
  std::string name;
};

int RowPosition(const Entry& e) { return game::Game().Counts.BattingOrderPosition(e.side, e.row); }
// The pitcher can be replaced through his own row or, when he bats, through the spot that holds
// position 1.
bool PitcherRow(const Entry& e) { return e.row == kPitcherRow || RowPosition(e) == 1; }

// The base 1..3 the row's batter stands on; 0 none.
int BaseOfRow(const Entry& e) {
  const game::GameCounts& c = game::Game().Counts;
  const int batter = c.BattingOrder(e.side, e.row);
  for (int base = 1; base <= 3; ++base) {
    // An empty base and an empty row are both 0, so without the test for 0 a blank row would seem
    // to stand on base.
    if (batter != 0 && c.RunnerOnBase[base] == batter) return base;
  }
  return 0;
}

bool CurrentBattersRow(const Entry& e) { return game::Game().Counts.BattingSpot[e.side] == e.row; }

// Steps that refuse an unusable player, whatever the row.
bool PlayerUsable(const Entry& e) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = CardPlayer(e.side, e.slot);
  if (InGame() && p.Inactive != 0) {
    Tell(p.LastName.Str() + " is not available!");
    return false;
  }
  if (UnderWay()) {
    if (g.Players.GameEntryCodes(e.side, e.slot) > 0 || p.Pitching[3].G > 0 || p.Pitching[3].BF > 0) {
      Tell(e.name + " has already played!", "Already played!");
      return false;
    }
    // Refused only once the game is under way; before that `TakeOutOfRows` lifts him out of his
    // old row, so this is how he is moved.
    if (InLineup(e.side, e.slot)) {
      Tell(e.name + " is already in the lineup!", "Already in the lineup!");
      return false;
    }
  }
  if (InGame() && g.GameType == game::GameKind::League) {
    const store::LoadedSides& sides = store::Sides();
    if (sides.UsedInGame(e.side, e.slot) == 1 || sides.PlayerAvailability(e.side, e.slot) == 1) {
      const char* why = sides.PlayerAvailability(e.side, e.slot) == 1 ? " is not available for this date!" : " is not available!";
      Tell(e.name + why, "Unavailable Player!");
      return false;
    }
    const store::LeagueTables& league = store::League();
    // The return day itself is allowed: with a return of 6/15 he is refused on 6/14 and on any day
    // in May, and accepted on 6/15. A month of 99 skips the test.
    if (p.ReturnMonth < kNotInjured && (league.SelectedMonth < p.ReturnMonth ||
                                        (league.SelectedMonth == p.ReturnMonth && league.SelectedDay < p.ReturnDay))) {
      Tell(e.name + " is injured until " + std::to_string(p.ReturnMonth) + "/" + std::to_string(p.ReturnDay),
           "Injured Player!");
      return false;
    }
  }
  return !RosterScreen().PickedPlayerUsageFlag || Ask(e.name + " is subject to usage penalties! Use him anyway?");
}

// The rules of the game in progress on this row.
bool RowAllowed(Entry& e) {
  // While lineups are still being built, every row is open.
  if (!UnderWay()) return true;
  const game::GameState& g = game::Game();
  if (PitcherRow(e) && InTheField(e.side)) {
    const MoundHold hold = PitcherHeld(e.side, false);
    if (hold != MoundHold::Free) {
      TellPitcherHeld(e.side, hold, " Must Face At Least One Batter!", false);
      return false;
    }
    // For the side recorded with the rain delay the warm-up question is skipped, and `Apply` marks
    // the new pitcher warm.
    e.warmedByRain = g.Records.RainDelaySide == e.side;
    if (!e.warmedByRain && WarmUpQuestionDue(e.side, e.slot)) {
      if (!Ask(e.name + " is not warmed up yet. Enter him anyway?", "Pitcher Not Ready!")) return false;
      e.entersCold = true;
    }
  }
  const int other = e.side == 1 ? 2 : 1;
  // The opposing side has used only one pitcher and this spot has no plate appearance yet, so the
  // DH has to stay. An empty DH spot may still be filled.
  if (RowPosition(e) == kDesignatedHitter && g.PitchersUsedCount[other] == 1 &&
      g.Counts.BattingOrder(e.side, e.row) != 0 && game::GamePlateAppearances(e.side, e.row) == 0) {
    Tell("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
    return false;
  }
  if (AtBat(e.side) && !CurrentBattersRow(e) && BaseOfRow(e) == 0) {
    Tell("While at bat you may only replace the batter or base runners!");
    return false;
  }
  return true;
}

bool Confirmed(const Entry& e) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = CardPlayer(e.side, e.slot);
  // The estimate is weighed against 10 pitches for a man entering during the game and 75 for a
  // starter. A pitcher with 60 left relieves without this question but brings it up as a starter.
  const int pitchCount = store::FatigueTables().EstimatedPitchCount(e.side, e.slot);
  const std::string fewPitches = "Are you sure, " + e.name + " won't be able to throw many pitches?";
  if (UnderWay()) {
    if (e.row <= 9) {
      static constexpr const char* kRun[] = {"", " to run at first?", " to run at second?", " to run at third?"};
      const int base = AtBat(e.side) ? BaseOfRow(e) : 0;
      const std::string text = base != 0 ? "Enter " + e.name + kRun[base]
                                         : "Enter " + e.name + " into the number " + std::to_string(e.row) + " spot?";
      if (!Ask(text)) return false;
      if (p.Pitching[1].G > 2 && g.Lineup.DesignatedHitterSpot[e.side] == kPitcherRow &&
          !Ask(e.name + " is usually a pitcher. Enter him here?")) {
        return false;
      }
      return true;
    }
    if (!Ask("Enter " + e.name + " to pitch?")) return false;
    return !InGame() || pitchCount >= 10 || Ask(fewPitches);
  }
  if (e.row != kPitcherRow) return true;
  if (p.StarterRating == 0 && !Ask("Are you sure, " + e.name + " won't be as effective as a starter?")) return false;
  return !InGame() || pitchCount >= 75 || Ask(fewPitches);
}

void ClearFielderOf(int side, int position) {
  // Positions 0, 11 and 12 pass through untouched: no position, pinch hitter and pinch runner have
  // no fielder entry to clear.
  if (position >= 1 && position <= kDesignatedHitter) game::Game().Counts.Fielders(side, position) = 0;
}

// He leaves every row he stood in, with the position he held there.
void TakeOutOfRows(int side, int slot) {
  game::GameCounts& c = game::Game().Counts;
  for (int row = 1; row <= game::kLineupSpots; ++row) {
    if (c.BattingOrder(side, row) != slot) continue;
    const int position = c.BattingOrderPosition(side, row);
    // The fielder entry is cleared only if it still names him, so another man already put at that
    // position is kept.
    if (position >= 1 && position <= kDesignatedHitter && c.Fielders(side, position) == slot) ClearFielderOf(side, position);
    c.BattingOrder(side, row) = 0;
    if (row <= 9) c.BattingOrderPosition(side, row) = 0;
  }
}

void NewPitcherOnMound(const Entry& e) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.Fielders(e.side, 1) = e.slot;
  c.BattingOrderPosition(e.side, kPitcherRow) = 1;
  // When the pitcher bats he stands in the order twice, in row 10 and in his batting spot, and
  // both must name the new man. The loop finds the spot by its position; the step after it uses
  // the stored spot when the side plays without a DH, even if that spot has lost its position 1.
  for (int spot = 1; spot <= 9; ++spot) {
    if (c.BattingOrderPosition(e.side, spot) == 1) c.BattingOrder(e.side, spot) = e.slot;
  }
  const int pitcherSpot = g.Lineup.DesignatedHitterSpot[e.side];
  if (InGame() && !g.Rules.SideUsesDH[e.side] && pitcherSpot >= 1 && pitcherSpot <= 9) {
    c.BattingOrder(e.side, pitcherSpot) = e.slot;
    c.BattingOrderPosition(e.side, pitcherSpot) = 1;
  }
  if (UnderWay()) CardServiceTable().NoteSubstitution(e.side, e.slot, "pitching");
}

void PitcherRowTaken(const Entry& e) {
  game::GameState& g = game::Game();
  if (e.side <= 2) {
    for (int i = 1; i <= 5; ++i) g.Records.PitcherChangeCounters(e.side, i) = 0;
  }
  // Needed when the change came through a batting spot: row 10 must name the same pitcher.
  g.Counts.BattingOrder(e.side, kPitcherRow) = e.slot;
  // The use of a new pitcher is recorded and announced only in the field, in a game under way, and
  // not on the internet client.
  if (!InTheField(e.side) || !UnderWay() || InternetRemote()) return;
  RecordPitcherUsed(e.side, e.slot, true);
  game::Services().CalcStealChances();
  const std::string text = e.name + " is now pitching for " + CityOf(e.side);
  AnnounceNewPitcher(e.side, e.slot, text);
  TellPersonOfComputerChange(e.side, text, "Pitching Change!");
}

// He bats for the man at the plate: the game knows a pinch hitter came in
// this plate appearance, and the machine that scores the game gives him his
// entry and "PH", which the box's note and codes of the change are read
// from.
void EnterToPinchHit(const Entry& e) {
  game::GameState& g = game::Game();
  g.PlateAppearance.PinchHitterIn = true;
  if (InternetRemote()) return;
  // The count goes up before the code is made: the second man in spot 4 gets 4 * 20 + 2 = 82.
  const int count = ++g.Lineup.SpotPlayerCount(e.side, e.row);
  g.Players.GameEntryCodes(e.side, e.slot) = e.row * 20 + count;
  g.Lineup.SubstituteCodes(e.side, e.slot) = std::string_view("PH");
}

void Apply(const Entry& e) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  if (e.warmedByRain) g.Players.BullpenStatus(e.side, e.slot) = kWarm;
  if (e.entersCold) EnterCold(e.side, e.slot);
  // This refers to the card's own entry, so each assignment below changes the card, and a step
  // such as `TakeOutOfRows` can change what is read here later.
  int& position = c.BattingOrderPosition(e.side, e.row);
  // The old man's position is released so that it counts as free further down. A DH spot keeps
  // position 10, which the new man takes over.
  if (e.row <= 9 && position != kDesignatedHitter) {
    ClearFielderOf(e.side, position);
    position = 0;
  }
  // Read before the row is overwritten, because the bases still name the old man and are searched
  // for him next.
  const int old = c.BattingOrder(e.side, e.row);
  const bool batting = UnderWay() && AtBat(e.side);
  if (batting && old != 0) {
    for (int base = 1; base <= 3; ++base) {
      if (c.RunnerOnBase[base] == old) c.RunnerOnBase[base] = e.slot;
    }
    if (position != kDesignatedHitter) {
      ClearFielderOf(e.side, position);
      position = kPinchRunner;
    }
    game::Services().CalcStealChances();
  }
  // Must come before he is written into the row, or it would take him out again.
  TakeOutOfRows(e.side, e.slot);
  c.BattingOrder(e.side, e.row) = e.slot;
  if (position >= 1 && position <= kDesignatedHitter) c.Fielders(e.side, position) = e.slot;
  if (batting) {
    for (int base = 1; base <= 3; ++base) {
      // A runner marked as used in the game can't stay on base, so the entering player takes his
      // place too.
      const int runner = c.RunnerOnBase[base];
      if (ValidSlot(runner) && store::Sides().UsedInGame(e.side, runner) == 1) c.RunnerOnBase[base] = e.slot;
    }
    if (position != kDesignatedHitter && e.row <= 9) position = kPinchRunner;
  }
  // Example: a man with most games at 6 replaces the shortstop. The row's position was cleared
  // above, so 6 is free and he gets it. If another spot holds 6, he is not moved there. The row is
  // selected first because `ChangePosition` is passed only the position.
  if (!UnderWay() && e.row <= 9 && e.mostPlayed != 0 && SpotHolding(e.side, e.mostPlayed) == 0) {
    RosterScreen().SelectedLineupRow = e.row;
    ChangePosition(e.mostPlayed);
  }
  if (e.row == kPitcherRow) NewPitcherOnMound(e);
  if (e.row == kPitcherRow || position == 1) PitcherRowTaken(e);
  if (batting && CurrentBattersRow(e)) {
    // For the man at the plate the position set above as pinch runner becomes pinch hitter: a left
    // fielder's spot goes 7, 0, 12, 11. A DH stays at 10.
    if (position != kDesignatedHitter) {
      ClearFielderOf(e.side, position);
      position = kPinchHitter;
    }
    EnterToPinchHit(e);
  }
}

}  // namespace

void EnterPlayer(int row) {
  store::Cursors& cursor = store::Cursor();
  CardState& card = Card();
  Entry e;
  e.side = cursor.CurrentSide;
  if (e.side < 1 || e.side > 2) return;
  if (!AllowComputerSideChange(e.side)) return;
  e.slot = RosterScreen().SelectedPlayerSlot;
  if (e.slot == 0) {
    Tell("You must highlight a player to enter.", "No player selected!");
    return;
  }
  // Unlike an empty pick, a slot or row out of range is dropped without a message.
  if (!ValidSlot(e.slot) || row < 1 || row > kPitcherRow) return;
  e.row = row;
  e.name = ShownName(e.side, e.slot);
  e.mostPlayed = MostPlayedPosition(CardPlayer(e.side, e.slot), card.BattingViewShown);
  if (!PlayerUsable(e)) return;
  RosterScreen().SelectedLineupRow = row;
  if (!RowAllowed(e) || !Confirmed(e)) return;
  Apply(e);
  if (game::Game().LocalInternetSide > 0) CardServiceTable().SendLineup();
  RosterScreen().SelectedPlayerSlot = 0;
  RosterScreen().LineupDoubleClickDone = true;
  // The side the entry began with is current again, whatever the steps above did to the cursor.
  cursor.CurrentSide = e.side;
}

}  // namespace zephra::teams
