/*
 * Gives the pitch resolvers their lookups and cue setters over the shared game state. Names and
 * ratings come back empty or zero when there is no player to read, and cues for a line outside the
 * play are dropped, so callers need not check first.
 */
#include "engine/events/pitch_words.h"

#include "engine/outcome/matchup_players.h"
#include "engine/runs/runner_positions.h"
#include "store/formulas/side_fielding_tables.h"

namespace zephra::engine {

namespace {

// Play lines count from 1. Callers may set a cue for the line they are about to add, which can lie
// past the last one.
bool OnPlay(int line) { return line >= 1 && line <= kPlayLineCapacity; }

}  // namespace

std::string_view LastNameAt(int side, int slot) {
  const store::PlayerRecord* player = PlayerAt(side, slot);
  return player != nullptr ? TrimmedText(player->LastName.Raw()) : std::string_view();
}

std::string_view FirstNameAt(int side, int slot) {
  const store::PlayerRecord* player = PlayerAt(side, slot);
  return player != nullptr ? TrimmedText(player->FirstName.Raw()) : std::string_view();
}

std::string_view RunnerNameOn(int base) {
  const GameCounts& c = Game().Counts;
  return LastNameAt(c.BattingSide, c.RunnerOnBase[base]);
}

void AdvanceRunnerFrom(int base) {
  // AdvanceRunner takes no argument and finds its runner through this field, which keeps the base
  // afterwards.
  Game().Counts.CurrentRunnerBase = base;
  AdvanceRunner();
}

int CatcherSlot() {
  const GameCounts& c = Game().Counts;
  return c.Fielders(c.FieldingSide, 2);
}

int CatcherRating() {
  const int slot = CatcherSlot();
  // Checked before the table is indexed, so a vacant catcher's position gives 0 and not a stray
  // read.
  if (!store::PerSlot<int>::Contains(Game().Counts.FieldingSide, slot)) return 0;
  return store::FieldingTables().FieldingValues(Game().Counts.FieldingSide, slot)[2];
}

std::string_view CountWord(int n) {
  // The words are static, so the returned view stays valid after the call. 2 gives "two"; 0 or 4
  // gives an empty view.
  static constexpr std::array<std::string_view, 3> kWords = {"one", "two", "three"};
  return n >= 1 && n <= 3 ? kWords[static_cast<std::size_t>(n - 1)] : std::string_view();
}

void SetEffectSound(int line, int code) {
  if (OnPlay(line)) Game().Play.PlayEffectSounds[line] = code;
}

void SetExtraSound(int line, int code) {
  if (OnPlay(line)) Game().Play.PlayExtraSounds[line] = code;
}

void SetCrowdSound(int line, int code) {
  if (OnPlay(line)) Game().Play.PlayCrowdSounds[line] = code;
}

void SetMarkerCode(int line, int code) {
  if (OnPlay(line)) Game().Play.Cues.PlayMarkerCode[line] = code;
}

void Notate(std::string_view notation) {
  // A batter without a cell on the scoresheet is passed over silently.
  ScoresheetCell* cell = CurrentBatterCell();
  if (cell != nullptr) AppendAfterTrim(*cell, notation);
}

}  // namespace zephra::engine
