/*
 * Books one side's game into its players, its team's season record and the standings.
 * KeepBooksAfterInjury checks the team number and books the players first, then updates the
 * last-ten list and the holds, adds the team totals unless it is a playoff game, and leaves the
 * standings for last. The game set of the players' counters is the source, and the season set of
 * the team record is the main target. The hold step must run before the totals, because it clears
 * marks that the totals then add up.
 */
#include "game/helpers/game_lines.h"
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/bookkeeping/side_books.h"
#include "postgame/playoffs/checked_counters.h"
#include "postgame/team_line_sums.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kSeasonSet = 2;
constexpr int kGameSet = 3;
// The team's poor plays are kept in its first pitching totals.
constexpr int kPoorPlaysSet = 1;
constexpr int kMostTripleCount = 3;

// Place 1 is the latest game, with 2 for a win and 1 for a loss. The shift runs from 10 down so
// that each result is copied before it is overwritten: 2, 1, 1 followed by a win becomes 2, 2, 1,
// 1, and the old tenth result drops out.
void KeepLastTen(store::TeamRecord& team, bool won) {
  for (int k = 10; k >= 2; --k) team.LastTen[k] = team.LastTen[k - 1];
  team.LastTen[1] = won ? 2 : 1;
}

// A hold stands only for a pitcher who recorded an out and took no decision.
void KeepHolds(int side, bool won) {
  const game::GameState& g = game::Game();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // This is a reference, so clearing it changes the game line that AddPitchingLine reads later.
    std::uint8_t& mark = p.Pitching[kGameSet].Hold;
    // A save counts as a decision here, so the winning side's saver loses his hold mark just as
    // the winning pitcher does.
    const bool decision = won ? slot == g.Record.WinningPitcherSlot || slot == g.Counts.SavePitcherSlot
                              : slot == g.Record.LosingPitcherSlot;
    if (decision || game::GameOutsRecorded(side, slot) == 0) mark = 0;
    if (mark == 0) continue;
    if (g.PlayoffGame) {
      AddIfFits(store::Sides().SidePlayoffStats(side, slot).PlayoffPitching.Hold, 1);
    } else {
      AddIfFits(p.Pitching[kSeasonSet].Hold, 1);
    }
  }
}

void AddPitchingLine(store::TeamPitchingTotals& t, const store::PitchingStatLine& p) {
  AddIfFits(t.BF, p.BF);
  AddIfFits(t.Outs, p.Outs);
  AddIfFits(t.ER, p.ER);
  AddIfFits(t.R, p.R);
  AddIfFits(t.Hold, p.Hold);
  AddIfFits(t.SvOpp, p.SvOpp);
  AddIfFits(t.Field7, p.Field7);
  AddIfFits(t.WP, p.WP);
  AddIfFits(t.BK, p.BK);
}

void AddPlayerToTeam(store::TeamRecord& team, int side, int slot, bool won) {
  const game::GameState& g = game::Game();
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, slot);
  for (int hand = 1; hand <= 2; ++hand) {
    AddToTeamLine(store::TeamBatting(team, hand, kSeasonSet), p.Batting(kGameSet, hand));
    AddToTeamLine(store::TeamOpponentBatting(team, hand, kSeasonSet), p.Against(kGameSet, hand));
  }
  const store::BattingExtraLine& extra = p.BattingExtra[kGameSet];
  store::TeamBattingTotals& batting = team.BattingTotals[kSeasonSet];
  AddIfFits(batting.R, extra.R);
  AddIfFits(batting.SB, extra.SB);
  AddIfFits(batting.CS, extra.CS);
  AddIfFits(batting.GrandSlams, extra.GrandSlams);
  AddIfFits(batting.GIDP, extra.GIDP);

  const store::PitchingStatLine& game = p.Pitching[kGameSet];
  store::TeamPitchingTotals& pitching = team.PitchingTotals[kSeasonSet];
  AddPitchingLine(pitching, game);
  const int used = PitchersUsedBy(side);
  // A pitcher who is both first and last in his side's order gets the complete game. The count is
  // tested before it is used as an index, so place 0 is not asked for.
  if (PitcherInOrder(side, 1) == slot && used >= 1 && PitcherInOrder(side, used) == slot) AddIfFits(pitching.CG, 1);
  if (won && slot == g.Record.WinningPitcherSlot) AddIfFits(pitching.W, 1);
  if (!won && slot == g.Record.LosingPitcherSlot) AddIfFits(pitching.L, 1);
  if (won && slot == g.Counts.SavePitcherSlot) AddIfFits(pitching.Sv, 1);
  // A start sends the outs and earned runs to the starters' totals, any other line to the
  // relievers': 18 outs with GS at 1 go to StarterOuts.
  AddIfFits(game.GS == 1 ? pitching.StarterOuts : pitching.RelieverOuts, game.Outs);
  AddIfFits(game.GS == 1 ? pitching.StarterER : pitching.RelieverER, game.ER);

  store::TeamFieldingTotals& fielding = team.FieldingTotals[kSeasonSet];
  for (int pos = 1; pos <= 9; ++pos) {
    const store::FieldingStatLine& f = p.Fielding(pos, kGameSet);
    AddIfFits(fielding.PO, f.PO);
    AddIfFits(fielding.A, f.A);
    AddIfFits(fielding.E, f.E);
    AddIfFits(fielding.GreatPlays, f.Great);
    // Positions 7 to 9 are the outfield, so an assist at 8 counts both in the team's A and here.
    if (pos >= 7) AddIfFits(team.OutfieldAssists[kSeasonSet], f.A);
    AddIfFits(team.PitchingTotals[kPoorPlaysSet].PoorPlays, p2.PoorPlays(pos, kGameSet));
  }
  AddIfFits(team.PassedBalls[kSeasonSet], p.PassedBalls[kGameSet]);
  AddIfFits(team.StolenBasesAllowed[kSeasonSet], p.StolenVsCatcher[kGameSet]);
  AddIfFits(team.CaughtStealing[kSeasonSet], p.CaughtStealingVsCatcher[kGameSet]);
}

void KeepTeamTotals(store::TeamRecord& team, int side, bool won) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (store::IsTeamPlayer(side, slot)) AddPlayerToTeam(team, side, slot, won);
  }
  std::uint8_t& triples = team.FieldingTotals[kSeasonSet].TP;
  if (triples > kMostTripleCount) triples = kMostTripleCount;
  const game::GameState& g = game::Game();
  // The opponent is 3 - side: 2 for side 1 and 1 for side 2.
  if (g.Counts.TeamRuns[3 - side] == 0) AddIfFits(team.PitchingTotals[kSeasonSet].ShO, 1);
  AddIfFits(team.DoublePlays[kSeasonSet], g.Counts.TeamDoublePlays[side]);
  AddIfFits(team.TriplePlays[kSeasonSet], g.Counts.TeamTriplePlays[side]);
  AddIfFits(team.LeftOnBase[kSeasonSet], g.Step.TeamLeftOnBase[side]);
}

}  // namespace

void KeepBooksAfterInjury(int side) {
  const int teamNumber = store::Sides().SideTeam[side];
  // A side without a valid team number gets no books at all, not even its players'.
  if (!store::IsTeamNumber(teamNumber)) return;
  KeepPlayerBooks(side);
  const bool won = WinningSideOfGame() == side;
  store::TeamRecord& team = store::Teams(teamNumber);
  KeepLastTen(team, won);
  KeepHolds(side, won);
  if (!game::Game().PlayoffGame) KeepTeamTotals(team, side, won);
  KeepStandings(side);
}

}  // namespace zephra::postgame
