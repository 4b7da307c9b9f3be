/*
 * Answers questions about a loaded player by side and slot, and writes the notes, return date and
 * lineup changes that follow an injury. It works on the shared game, store and manager state and
 * keeps none of its own. Side and slot are screened before they index a table, so a caller may
 * pass slot 0 for an empty place. The lookups scan the live lineup, so their answers can change
 * once a player has been taken out.
 */
#include "engine/injuries/injured_player.h"

#include "game/parts/number_text.h"
#include "game/state.h"
#include "manager/state.h"
#include "postgame/injuries/injury_history.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

bool InGame(int side, int slot) { return side >= 1 && side <= 2 && slot >= 1 && slot <= store::kRosterSlots; }

}  // namespace

bool MultiGameInjuries() { return store::League().LeagueRules.MultiGameInjuries.bytes[0] == 'Y'; }

bool InjuryExempt(int side, int slot) {
  return InGame(side, slot) && store::League().LeagueRules.AllowInjuryExemptions == 1 &&
         store::Sides().SidePlayers2(side, slot).InjuryExempt == 1;
}

bool InjuryEligible(int side, int slot) {
  return InGame(side, slot) && store::InjuryTables().InjuryEligible(side, slot) == 1;
}

int GameDurability(int side, int slot) {
  return InGame(side, slot) ? store::InjuryTables().PlayerDurability(side, slot) : 0;
}

// The result is a view and owns no characters; copy it if it must outlast the storage behind it.
std::string_view LastNameOf(int side, int slot) {
  return InGame(side, slot) ? game::TrimmedText(store::Sides().SidePlayers(side, slot).LastName.Raw()) : "";
}

void SetInjuryBoxNote(int side, int slot) {
  if (!InGame(side, slot)) return;
  game::FixedLine<40>& note = game::Game().Play.InjuryBoxNote;
  // Assignment replaces the previous note, unlike the injury notes below, which grow with every
  // call. Without a valid team the brackets stay empty, as in "Smith() injured".
  note = game::TrimmedText(store::Sides().SidePlayers(side, slot).ShortName.Raw());
  note += "(";
  const int team = store::Sides().SideTeam[side];
  if (store::IsTeamNumber(team)) note += game::TrimmedText(store::Teams(team).Abbreviation.Raw());
  note += ") injured";
}

void NoteOutForToday(int side, int slot) {
  if (!InGame(side, slot)) return;
  game::FixedLine<80>& notes = game::Game().Lists.GameInjuryNotes;
  notes += " ";
  notes += game::TrimmedText(store::Sides().SidePlayers(side, slot).ShortName.Raw());
  notes += " (today only)";
}

// Prints whatever date the record holds now, so the return date must be set first. A lead of four
// blanks and an open of " (" give "    Smith (Jul 4)".
void NoteReturnDate(int side, int slot, std::string_view lead, std::string_view open) {
  if (!InGame(side, slot)) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  game::FixedLine<80>& notes = game::Game().Lists.GameInjuryNotes;
  notes += lead;
  notes += game::TrimmedText(p.ShortName.Raw());
  notes += open;
  notes += postgame::MonthAbbreviation(p.ReturnMonth);
  notes += " ";
  notes += game::NumberText(p.ReturnDay).View();
  notes += ")";
}

void ReturnToday(int side, int slot) {
  if (!InGame(side, slot)) return;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  p.ReturnMonth = store::ClampToByte(game::Game().CurrentMonth);
  p.ReturnDay = store::ClampToByte(game::Game().CurrentDay);
}

int BenchCountAt(int position) {
  const auto& counts = manager::Bench().BenchCountAtPosition;
  return counts.Contains(position) ? counts[position] : 0;
}

// Durability 6 with a k of 4 succeeds 6 in 10 times 1 in 4, or 15 in 100. Durability 0 never does,
// and then the second draw is not made.
bool ShrugsOff(int side, int slot, int k) {
  return GameDurability(side, slot) >= store::RandomInt(10) && store::RandomInt(k) == 1;
}

// Scans upward, so the lowest position wins if he is listed twice. The caller picks a value for
// "none" that it can tell from a position.
int FieldPositionOf(int side, int slot, int none) {
  if (!InGame(side, slot)) return none;
  for (int position = 1; position <= 9; ++position) {
    if (game::Game().Counts.Fielders(side, position) == slot) return position;
  }
  return none;
}

int BaseOf(int side, int slot) {
  // Bases hold bare slot numbers without a side, so a fielder with the same slot number has to be
  // ruled out by the batting side.
  const game::GameCounts& c = game::Game().Counts;
  if (!InGame(side, slot) || side != c.BattingSide) return 0;
  for (int base = 1; base <= 3; ++base) {
    if (c.RunnerOnBase[base] == slot) return base;
  }
  return 0;
}

int BattingSpotOf(int side, int slot) {
  if (!InGame(side, slot)) return 0;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    if (game::Game().Counts.BattingOrder(side, spot) == slot) return spot;
  }
  return 0;
}

void TakeOutOfLineup(int side, int slot, int lastSpot) {
  if (!InGame(side, slot)) return;
  game::GameCounts& c = game::Game().Counts;
  for (int position = 1; position <= 9; ++position) {
    if (c.Fielders(side, position) == slot) c.Fielders(side, position) = 0;
  }
  // A lastSpot of 9 leaves spot 10 untouched, and a larger value is cut at the lineup's size. A
  // runner's spot is emptied too, unlike in TakeOutOfGame.
  for (int spot = 1; spot <= lastSpot && spot <= game::kLineupSpots; ++spot) {
    if (c.BattingOrder(side, spot) != slot) continue;
    c.BattingOrder(side, spot) = 0;
    c.BattingOrderPosition(side, spot) = 0;
  }
}

}  // namespace zephra::engine
