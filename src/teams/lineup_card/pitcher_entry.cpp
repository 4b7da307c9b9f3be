/*
 * Keeps the pitchers-used list and tells of a new pitcher in the play-by-play or a message box.
 * PitchersUsedCount is both the length of the list and the index of its last entry, counted from
 * 1.
 */
#include "teams/lineup_card/pitcher_entry.h"

#include "game/state.h"
#include "teams/lineup_card/card_facts.h"
#include "teams/lineup_card/card_services.h"

namespace zephra::teams {

namespace {
constexpr int kPitchersUsedCapacity = 30;
}  // namespace

void RecordPitcherUsed(int side, int slot, bool dropUnused) {
  game::GameState& g = game::Game();
  int& count = g.PitchersUsedCount[side];
  // Lowering the count lets the new man overwrite the unused one's entry. This also frees a place
  // in a full list; otherwise the 31st pitcher is not recorded.
  if (dropUnused && count >= 1 && count <= kPitchersUsedCapacity) {
    const int last = g.PitchersUsed(side, count);
    if (ValidSlot(last) && CardPlayer(side, last).Pitching[3].BF == 0) --count;
  }
  if (count >= kPitchersUsedCapacity) return;
  ++count;
  g.PitchersUsed(side, count) = slot;
}

void AnnounceNewPitcher(int side, int slot, const std::string& text) {
  const game::GameState& g = game::Game();
  PlayLinePair(text);
  if (g.PlayoffGame || g.GameType == game::GameKind::Exhibition || g.PitchesThrown(side, slot) != 0) return;
  // The season line does not yet include this game: 11 games there make this appearance 12.
  const int appearance = CardPlayer(side, slot).Pitching[2].G + 1;
  PlayLineShown("making his " + CardServiceTable().OrdinalText(appearance) + " appearance of the season");
}

void TellPersonOfComputerChange(int side, const std::string& text, const char* title) {
  const game::GameState& g = game::Game();
  const int other = side == 1 ? 2 : 1;
  if (g.SideManagerType[side] == game::ManagerType::Computer && g.SideManagerType[other] == game::ManagerType::Human) {
    Tell(text, title);
  }
}

}  // namespace zephra::teams
