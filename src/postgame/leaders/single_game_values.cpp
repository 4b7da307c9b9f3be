/*
 * Copies a player's batting, pitching, fielding and pitch count for one game into a single struct,
 * then reads one number per list category out of it. A caller builds the struct once for a side
 * and slot and asks for each category in turn, so the player record and game state are not read
 * again for every list.
 */
#include "postgame/leaders/single_game_values.h"

#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "postgame/leaders/game_scores.h"
#include "store/state/sides.h"

namespace zephra::postgame {

int SingleGameLines::PlateAppearances() const {
  return Batting.AB + Batting.BB + Batting.HBP + Batting.SH + Batting.SF;
}

SingleGameLines SingleGameLinesOf(int side, int slot) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  SingleGameLines lines;
  lines.Batting = game::GameBatting(side, slot);
  lines.Against = game::GameBattingAgainst(side, slot);
  lines.Extra = p.BattingExtra[3];
  lines.Pitching = p.Pitching[3];
  // Summed over the nine positions, so a player who moved during the game keeps the errors made at
  // each.
  for (int position = 1; position <= 9; ++position) lines.Errors += p.Fielding(position, 3).E;
  lines.Pitches = g.PitchesThrown(side, slot);
  // The count is tested first, so the first entry is read only when a pitcher has been recorded.
  lines.Starter = g.PitchersUsedCount[side] >= 1 && g.PitchersUsed(side, 1) == slot;
  return lines;
}

int SingleGameValue(const SingleGameLines& g, int category) {
  const store::BattingStatLine& b = g.Batting;
  switch (category) {
    case 1: return g.PlateAppearances();
    case 2: return b.AB;
    case 3: return b.H;
    case 4: return b.Doubles;
    case 5: return b.Triples;
    case 6: return b.HR;
    case 7: return g.Extra.R;
    case 8: return b.RBI;
    case 9: return b.BB;
    case 10: return b.K;
    case 11: return g.Extra.SB;
    // Total bases: H already counts one base for each hit. A single, a double and a home run give
    // 3 + 1 + 0 + 3 = 7.
    case 12: return b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
    case 13: return g.Errors;
    case 14: return BatterGameScore(b, g.Extra, g.Errors);
    case 20: return g.Pitches;
    case 21: return g.Pitching.Outs;
    case 22: return g.Against.H;
    case 23: return g.Pitching.ER;
    case 24: return g.Against.BB;
    case 25: return g.Against.K;
    case 26: return g.Against.H;
    case 27: return g.Pitching.ER;
    case 28: return g.Starter ? PitcherGameScore(g.Pitching, g.Against) : 0;
    // Numbers without a case, such as 15 to 19, give 0.
    default: return 0;
  }
}

}  // namespace zephra::postgame
