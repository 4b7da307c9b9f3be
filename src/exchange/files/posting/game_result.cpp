/*
 * Reduces a box to an ImportedResult and turns that into wins, losses, saves, streaks and side
 * totals. ResultOfBox comes first, and the credit functions take its sides, teams and slots as
 * settled instead of judging the box again. They write to team, manager and player records held in
 * memory, so the side's team must be loaded before them and saved after. CreditEntryResult must
 * follow CreditEntryToTeam for the same entry, because it takes back a blown save that call added.
 * Nothing here remembers what was credited, so a repeated call counts twice.
 */
#include "exchange/files/posting/game_result.h"

#include <cstdlib>

#include "postgame/playoffs/checked_counters.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::exchange::files {

namespace {

using postgame::AddIfFits;
using postgame::StoreIfFits;

constexpr int kReplay = 2;
constexpr int kPoorPlaysHeld = 1000;
constexpr int kPoorPlaysMarker = 99;
// Per-opponent pitching is kept for opponents numbered up to this.
constexpr int kOpponentTableLimit = 120;

// Slot 0 stands for no pitcher, and the bounds also keep a box value from indexing past the loaded
// roster.
bool RosterSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

// A run of wins counts up from 1 after losses; a run of losses down from -1.
template <class T>
void ExtendStreak(T& streak, bool won) {
  // Zero joins whichever run comes next: 0 goes to 1 on a win and to -1 on a loss, while -3
  // followed by a win restarts at 1 and 4 followed by a win becomes 5.
  if (won) {
    StoreIfFits(streak, streak < 0 ? 1 : static_cast<long>(streak) + 1);
  } else {
    StoreIfFits(streak, streak > 0 ? -1 : static_cast<long>(streak) - 1);
  }
}

bool DivisionGame(const ImportedResult& r) {
  const int division = store::TeamDivision(r.Teams[1]);
  // Two teams that both report division 0 do not make a division game.
  return division != 0 && division == store::TeamDivision(r.Teams[2]);
}

void KeepManagerSplits(store::ManagerRecord& m, char hand, bool won, const ImportedResult& r) {
  // The splits overlap: a 5-4 win in ten innings, nine scheduled, against a left-hander adds to
  // three of them. Any other hand letter leaves both starter splits alone.
  if (hand == 'L') AddIfFits(won ? m.WinsVsLeftStarters : m.LossesVsLeftStarters, 1);
  if (hand == 'R') AddIfFits(won ? m.WinsVsRightStarters : m.LossesVsRightStarters, 1);
  if (r.FinalInning > r.ScheduledInnings) AddIfFits(won ? m.ExtraInningWins : m.ExtraInningLosses, 1);
  if (std::abs(r.Runs[1] - r.Runs[2]) == 1) AddIfFits(won ? m.OneRunWins : m.OneRunLosses, 1);
}

void CreditWinningPitchers(int side, const ImportedResult& r) {
  const CreditGame& g = r.Game;
  store::LoadedSides& sides = store::Sides();
  const int loserTeam = r.Teams[3 - side];
  // Index 0 marks an opponent without a cell in the table, whether its number is above 120 or
  // OpponentIndex gives none; the win and the save both test it below.
  const int opponent = loserTeam <= kOpponentTableLimit ? store::OpponentIndex(loserTeam) : 0;
  if (RosterSlot(g.WinningPitcherSlot)) {
    const int slot = g.WinningPitcherSlot;
    if (g.Playoff) {
      AddIfFits(sides.SidePlayoffStats(side, slot).PlayoffPitching.W, 1);
    } else {
      AddIfFits(sides.SidePlayers(side, slot).Pitching[kReplay].W, 1);
      store::PlayerRecord2& p2 = sides.SidePlayers2(side, slot);
      ExtendStreak(p2.DecisionStreak, true);
      if (p2.LongWinStreak < p2.DecisionStreak) p2.LongWinStreak = p2.DecisionStreak;
      // An imported win counts against the opponent as a local one does.
      if (opponent >= 1) AddIfFits(sides.SidePlayers3(side, slot).OppW[opponent], 1);
    }
  }
  // Tested apart from the win, since a box may name a winner and no save, and a winner slot of 0
  // must not hide a save.
  if (!RosterSlot(g.SavePitcherSlot)) return;
  const int slot = g.SavePitcherSlot;
  if (g.Playoff) {
    AddIfFits(sides.SidePlayoffStats(side, slot).PlayoffPitching.Sv, 1);
    return;
  }
  AddIfFits(sides.SidePlayers(side, slot).Pitching[kReplay].Sv, 1);
  if (opponent >= 1) AddIfFits(sides.SidePlayers3(side, slot).OppSv[opponent], 1);
}

void CreditLosingPitcher(int side, const ImportedResult& r) {
  const int slot = r.Game.LosingPitcherSlot;
  if (!RosterSlot(slot)) return;
  store::LoadedSides& sides = store::Sides();
  // Playoff decisions stay in the playoff line and leave the decision streak and the opponent
  // tables alone.
  if (r.Game.Playoff) {
    AddIfFits(sides.SidePlayoffStats(side, slot).PlayoffPitching.L, 1);
    return;
  }
  AddIfFits(sides.SidePlayers(side, slot).Pitching[kReplay].L, 1);
  const int winnerTeam = r.Teams[3 - side];
  if (winnerTeam <= kOpponentTableLimit && store::OpponentIndex(winnerTeam) >= 1) {
    AddIfFits(sides.SidePlayers3(side, slot).OppL[store::OpponentIndex(winnerTeam)], 1);
  }
  ExtendStreak(sides.SidePlayers2(side, slot).DecisionStreak, false);
}

void KeepLastTen(store::TeamRecord& team, bool won) {
  // From the oldest end down, so each result moves before its place is overwritten; upward, one
  // result would fill the whole list.
  for (int k = 10; k >= 2; --k) team.LastTen[k] = team.LastTen[k - 1];
  team.LastTen[1] = won ? 2 : 1;
}

}  // namespace

ImportedResult ResultOfBox(const postgame::BoxScoreRecord& box, int scheduledInnings, int seasonMonthIndex) {
  ImportedResult r;
  for (int side = 1; side <= 2; ++side) {
    r.Runs[side] = box.Header.TeamRuns[side];
    r.Teams[side] = box.Header.SideTeam[side];
  }
  CreditGame& g = r.Game;
  g.Playoff = box.PlayoffGame.bytes[0] == 'Y';
  g.SeasonMonthIndex = seasonMonthIndex;
  g.WinningSide = r.Runs[2] > r.Runs[1] ? 2 : 1;
  g.LosingSide = 3 - g.WinningSide;
  g.WinningPitcherSlot = box.Header.WinningPitcherSlot;
  g.LosingPitcherSlot = box.Header.LosingPitcherSlot;
  g.SavePitcherSlot = box.Header.SavePitcherSlot;
  r.ScheduledInnings = scheduledInnings;
  r.FinalInning = box.Game.Inning;
  return r;
}

void CreditEntryResult(int side, int slot, int k, const postgame::BoxScoreRecord& box,
                       const postgame::BoxScoreText& text, const ImportedResult& result) {
  store::TeamRecord& team = store::Teams(result.Teams[side]);
  store::TeamPitchingTotals& pitching = team.PitchingTotals[kReplay];
  const CreditGame& g = result.Game;
  if (side == g.LosingSide && slot == g.LosingPitcherSlot) AddIfFits(pitching.L, 1);
  // With a box cell of 1, CreditEntryToTeam has already added 1 and the step below takes 1 off, so
  // a successful save nets 0.
  if (side == g.WinningSide && slot == g.SavePitcherSlot) {
    AddIfFits(pitching.Sv, 1);
    // The box marks the save in the pitcher's blown-save cell, as the local
    // save counts an opportunity; the team's blown saves leave it out, as a
    // locally posted game's team totals do.
    if (box.Game.Pitching[k].SvOpp > 0) AddIfFits(pitching.SvOpp, -1);
  }
  if (side == g.WinningSide && slot == g.WinningPitcherSlot) AddIfFits(pitching.W, 1);
  const postgame::BoxExtraLine& c = box.Game.Pitching[k];
  if (c.Outs != 0 || c.ER != 0) {
    // An entry goes wholly to one half of the split by its GS cell: 18 outs and 2 earned runs with
    // GS 1 leave the reliever cells untouched.
    const bool starter = c.GS != 0;
    AddIfFits(starter ? pitching.StarterOuts : pitching.RelieverOuts, c.Outs);
    AddIfFits(starter ? pitching.StarterER : pitching.RelieverER, c.ER);
  }
  // The team's poor plays live in the first pitching block, with their marker.
  store::TeamPitchingTotals& first = team.PitchingTotals[1];
  // A total outside 0..1000 is dropped to 0 and the block stamped before adding, so counting
  // starts from a value within the range.
  for (int position = 1; position <= 9; ++position) {
    if (first.PoorPlays > kPoorPlaysHeld || first.PoorPlays < 0) {
      first.PoorPlays = 0;
      first.LoadStamp = kPoorPlaysMarker;
    }
    AddIfFits(first.PoorPlays, text.PoorPlays(k, position));
  }
}

void CreditSideTotals(int side, const postgame::BoxScoreRecord& box, const ImportedResult& result) {
  store::TeamRecord& team = store::Teams(result.Teams[side]);
  AddIfFits(team.DoublePlays[kReplay], box.Game.DoublePlays[side]);
  AddIfFits(team.FieldingTotals[kReplay].Field8, box.Game.DoublePlays[side]);
  AddIfFits(team.TriplePlays[kReplay], box.Game.TriplePlays[side]);
  AddIfFits(team.FieldingTotals[kReplay].TP, box.Game.TriplePlays[side]);
  AddIfFits(team.LeftOnBase[kReplay], box.Header.TeamLeftOnBase[side]);
  if (result.Runs[3 - side] == 0) AddIfFits(team.PitchingTotals[kReplay].ShO, 1);
}

void CreditDecisionsAndStandings(int side, const postgame::BoxScoreRecord& box, const ImportedResult& result) {
  const CreditGame& g = result.Game;
  const bool won = side == g.WinningSide;
  const int teamNumber = result.Teams[side];
  const int opponentTeam = result.Teams[3 - side];
  // The pitchers come first because a playoff game returns below, before the regular standings,
  // yet still needs its decisions credited.
  if (won) {
    CreditWinningPitchers(side, result);
  } else {
    CreditLosingPitcher(side, result);
  }
  store::ManagerRecord& manager = store::Managers(teamNumber);
  if (g.Playoff) {
    AddIfFits(won ? manager.PlayoffWins : manager.PlayoffLosses, 1);
    return;
  }
  store::TeamRecord& team = store::Teams(teamNumber);
  AddIfFits(won ? team.Wins : team.Losses, 1);
  if (DivisionGame(result)) AddIfFits(won ? team.DivisionWins : team.DivisionLosses, 1);
  if (won && opponentTeam >= 1 && opponentTeam <= store::kMaxTeamNumber) {
    AddIfFits(store::TeamLineups(teamNumber).OpponentWins[opponentTeam], 1);
  }
  KeepManagerSplits(manager, box.OpposingStarterHand[side].bytes[0], won, result);
  ExtendStreak(team.Streak, won);
  KeepLastTen(team, won);
  if (side == 2) AddIfFits(won ? team.HomeWins : team.HomeLosses, 1);
}

}  // namespace zephra::exchange::files
