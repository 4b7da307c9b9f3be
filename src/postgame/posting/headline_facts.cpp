/*
 * Collects what BuildGameHeadline needs from the game state and the side tables, seen from the
 * winner's side. It draws nothing at random and changes no game data.
 */
#include "postgame/posting/headline_facts.h"

#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// A slot outside the roster, such as when no pitcher was recorded, gives an empty name.
std::string LastName(int side, int slot) {
  return IsRosterSlot(slot) ? store::Sides().SidePlayers(side, slot).LastName.Str() : std::string();
}

}  // namespace

HeadlineFacts GatherHeadlineFacts() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int winner = WinningSideOfGame();
  // Sides are numbered 1 and 2, so subtracting from 3 gives the other one.
  const int loser = 3 - winner;
  const int column = game::LineScoreColumn(c.Inning);
  HeadlineFacts f;
  f.WinnerName = SideCity(winner);
  f.LoserName = SideCity(loser);
  f.WinnerRuns = c.TeamRuns[winner];
  f.LoserRuns = c.TeamRuns[loser];
  f.WinnerLastInningRuns = c.InningRuns(winner, column);
  f.LoserLastInningRuns = c.InningRuns(loser, column);
  f.Inning = c.Inning;
  f.LoserHits = c.TeamHits[loser];
  f.WinnerPitchersUsed = PitchersUsedBy(winner);
  f.WinningPitcherLastName = LastName(winner, g.Record.WinningPitcherSlot);
  const int starter = PitcherInOrder(winner, 1);
  f.StarterLastName = LastName(winner, starter);
  // Zero without a valid starter keeps the strikeout clause off, as it needs at least 10.
  f.StarterStrikeouts = IsRosterSlot(starter) ? game::GameBattingAgainst(winner, starter).K : 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // Slot order matters: between equal hitters the headline keeps the one listed first.
    if (!store::IsTeamPlayer(winner, slot)) continue;
    const store::BattingStatLine b = game::GameBatting(winner, slot);
    f.Hitters.push_back({LastName(winner, slot), b.RBI, b.H, b.Doubles, b.Triples, b.HR});
  }
  return f;
}

}  // namespace zephra::postgame
