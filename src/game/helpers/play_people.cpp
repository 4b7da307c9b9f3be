/*
 * Gives the names, ratings and speeds of the players in the current matchup, with an empty name or
 * 0 where nobody is found. Most lookups go from the game counts through PlayerAt, FielderAt or
 * RunnerAt to the loaded record. BatterName, PitcherName and CatcherName instead return texts kept
 * in the current play, which must be set before they are read. Names are returned as views, so
 * they hold only while the text behind them stays unchanged.
 */
#include "game/helpers/play_people.h"

#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::game {

namespace {

std::string_view LastName(const store::PlayerRecord* player) {
  return player != nullptr ? TrimmedText(player->LastName.Raw()) : std::string_view();
}

bool IsPosition(int position) { return position >= 1 && position <= 9; }

// Side and position are checked before PlayerAt is called, because its slot argument already
// indexes Fielders with them.
bool HasFielder(int position) {
  const GameCounts& c = Game().Counts;
  return IsPosition(position) && c.FieldingSide >= 1 && c.FieldingSide <= 2 &&
         PlayerAt(c.FieldingSide, c.Fielders(c.FieldingSide, position)) != nullptr;
}

}  // namespace

std::string_view FielderName(int position) { return IsPosition(position) ? LastName(FielderAt(position)) : ""; }

std::string_view RunnerName(int base) {
  const GameCounts& c = Game().Counts;
  // Base 0 is allowed here, so the lookup goes to PlayerAt directly; RunnerAt refuses a base below
  // 1. An empty base holds slot 0, for which PlayerAt gives nullptr and the name comes out empty.
  if (base < 0 || base > 3) return {};
  return LastName(PlayerAt(c.BattingSide, c.RunnerOnBase[base]));
}

std::string_view BatterName() { return Game().Play.BatterNameText.View(); }
std::string_view PitcherName() { return Game().Play.PitcherNameText.View(); }
std::string_view CatcherName() { return Game().Play.CatcherNameText.View(); }

std::string_view BatterFirstName() {
  const GameCounts& c = Game().Counts;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr ? TrimmedText(batter->FirstName.Raw()) : std::string_view();
}

std::string_view BatterLastName() {
  const GameCounts& c = Game().Counts;
  return LastName(PlayerAt(c.BattingSide, c.CurrentBatter));
}

std::string_view BatterNickname() {
  const GameCounts& c = Game().Counts;
  // Nicknames are kept in a second table, SidePlayers2. PlayerAt serves here just to check the
  // side and slot before that table is indexed.
  if (PlayerAt(c.BattingSide, c.CurrentBatter) == nullptr) return {};
  return TrimmedText(store::Sides().SidePlayers2(c.BattingSide, c.CurrentBatter).Nickname.Raw());
}

bool HumanBats() {
  const GameState& g = Game();
  return g.Records.HumanSide == g.Counts.BattingSide;
}

bool HumanFields() {
  const GameState& g = Game();
  return g.Records.HumanSide == g.Counts.FieldingSide;
}

int FielderSlot(int position) {
  const GameCounts& c = Game().Counts;
  return HasFielder(position) ? c.Fielders(c.FieldingSide, position) : 0;
}

int FieldingValue(int position) {
  const int slot = FielderSlot(position);
  return slot != 0 ? store::FieldingTables().FieldingValues(Game().Counts.FieldingSide, slot)[position] : 0;
}

double FieldingPercentage(int position) {
  const int slot = FielderSlot(position);
  return slot != 0 ? store::FieldingTables().FieldingPctByPosition(Game().Counts.FieldingSide, slot)[position] : 0;
}

int BatterSpeed() {
  const GameCounts& c = Game().Counts;
  const store::PlayerRecord* batter = PlayerAt(c.BattingSide, c.CurrentBatter);
  return batter != nullptr ? batter->BaseRun : 0;
}

int RunnerSpeed(int base) {
  const store::PlayerRecord* runner = base >= 1 && base <= 3 ? RunnerAt(base) : nullptr;
  return runner != nullptr ? runner->BaseRun : 0;
}

bool HumanBatting() { return Game().Records.HumanSide == Game().Counts.BattingSide; }
bool HumanFielding() { return Game().Records.HumanSide == Game().Counts.FieldingSide; }

// Each call asks store::RandomInt for a number, so adding, removing or reordering calls can change
// the draws that later callers get.
bool OneIn(int n) { return store::RandomInt(n) == 1; }

}  // namespace zephra::game
