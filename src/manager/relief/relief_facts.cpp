/*
 * Derives the small figures the relief code compares from the loaded sides, the fatigue tables and
 * the running score, changing none of them. GamePitchingLine is the base for FacedABatter, and
 * both NeededPitches forms share one formula.
 */
#include "manager/relief/relief_facts.h"

#include "game/parts/game_start_snapshot.h"
#include "game/state.h"
#include "store/state/state.h"

namespace zephra::manager {

int ThrowingHand(const store::PlayerRecord& p) { return p.Throws.bytes[0] == 'R' ? 2 : 1; }

// The 0.1 keeps a man without games from dividing by zero, and holds a pure one-inning man just
// under 1: 180 outs in 60 games give 60 / 60.1 = 0.998.
double InningsPerGame(const store::PitchingStatLine& line) { return line.Outs / 3.0 / (line.G + 0.1); }

double NeededPitches(int side, int slot, int outs) {
  return NeededPitches(store::Sides().SidePlayers(side, slot).Pitching[1],
                       store::FatigueTables().PitchesPerBatter(side, slot), outs);
}

// The + 1 avoids a division by zero: 250 batters over 179 outs are 1.39 per out, so 3 outs at 4
// pitches a batter need 16.7.
double NeededPitches(const store::PitchingStatLine& real, double pitchesPerBatter, int outs) {
  const double battersPerOut = static_cast<double>(real.BF) / (real.Outs + 1);
  return battersPerOut * outs * pitchesPerBatter;
}

int FieldingLead() {
  const game::GameCounts& c = game::Game().Counts;
  return c.TeamRuns[c.FieldingSide] - c.TeamRuns[c.BattingSide];
}

GamePitching GamePitchingLine(int side, int slot) {
  GamePitching line;
  // A slot out of range yields an all-zero line, so FacedABatter answers false for it.
  if (slot < 1 || slot > store::kSpareSlot) return line;
  if (!game::Game().PlayoffGame) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    line.EarnedRuns = p.Pitching[3].ER;
    line.BattersFaced = p.Pitching[3].BF;
    line.Outs = p.Pitching[3].Outs;
    for (int hand = 1; hand <= 2; ++hand) {
      line.Hits += p.Against(3, hand).H;
      line.Walks += p.Against(3, hand).BB;
    }
    return line;
  }
  const store::PlayoffStatsRecord& now = store::Sides().SidePlayoffStats(side, slot);
  const game::GameStartSnapshot& then = game::GameStart();
  const store::PitchingStatLine& start = then.PlayoffPitchingAtGameStart(side, slot);
  line.EarnedRuns = now.PlayoffPitching.ER - start.ER;
  line.BattersFaced = now.PlayoffPitching.BF - start.BF;
  line.Outs = now.PlayoffPitching.Outs - start.Outs;
  for (int hand = 1; hand <= 2; ++hand) {
    line.Hits += now.PlayoffAgainst[hand].H - then.PlayoffAgainstAtGameStart(side, slot)[hand].H;
    line.Walks += now.PlayoffAgainst[hand].BB - then.PlayoffAgainstAtGameStart(side, slot)[hand].BB;
  }
  return line;
}

bool FacedABatter(int side, int slot) { return GamePitchingLine(side, slot).BattersFaced != 0; }

}  // namespace zephra::manager
