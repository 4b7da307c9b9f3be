/*
 * Posts a game's result for one side: first the win and save or the loss of its pitchers, then the
 * manager's and the team's won-lost counters. KeepStandings is meant for one call per side, and
 * tells win from loss by WinningSideOfGame. It takes the pitcher slots as the decisions left them,
 * and names a loser itself if there is none. In a playoff game the season counters and streaks
 * stay as they are.
 */
#include "game/state.h"
#include "postgame/bookkeeping/game_parts.h"
#include "postgame/bookkeeping/side_books.h"
#include "postgame/playoffs/checked_counters.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr int kSeasonSet = 2;
constexpr int kGameSet = 3;

// A run of wins counts up from 1 after losses; a run of losses down from -1.
template <class T>
void ExtendStreak(T& streak, bool won) {
  // A streak of 3 becomes 4 with a win and -1 with a loss; from 0 a win gives 1 and a loss -1. The
  // sum is made as a long, so StoreIfFits gets the full value before it is narrowed to T.
  if (won) {
    StoreIfFits(streak, streak < 0 ? 1 : static_cast<long>(streak) + 1);
  } else {
    StoreIfFits(streak, streak > 0 ? -1 : static_cast<long>(streak) - 1);
  }
}

// The hand the starter facing the side threw with.
char OpposingStarterHand(int side) {
  const int starter = PitcherInOrder(3 - side, 1);
  // A blank matches neither 'L' nor 'R', so without a known starter KeepManagerRecord leaves both
  // pairs of counters alone.
  if (!IsRosterSlot(starter)) return ' ';
  return store::Sides().SidePlayers(3 - side, starter).Throws.bytes[0];
}

bool DivisionGame(int team, int opponent) {
  const int division = store::TeamDivision(team);
  // Division 0 means none; without this test two teams that have no division would count as
  // division rivals.
  return division != 0 && division == store::TeamDivision(opponent);
}

void KeepManagerRecord(store::ManagerRecord& m, int side, bool won) {
  const game::GameCounts& c = game::Game().Counts;
  const char hand = OpposingStarterHand(side);
  if (hand == 'L') AddIfFits(won ? m.WinsVsLeftStarters : m.LossesVsLeftStarters, 1);
  if (hand == 'R') AddIfFits(won ? m.WinsVsRightStarters : m.LossesVsRightStarters, 1);
  // A game scheduled for 9 innings counts here once it reaches the 10th.
  if (c.Inning > c.ScheduledInnings) AddIfFits(won ? m.ExtraInningWins : m.ExtraInningLosses, 1);
  if (FinalMargin() == 1) AddIfFits(won ? m.OneRunWins : m.OneRunLosses, 1);
}

void CreditWin(int side, int opponent) {
  game::GameState& g = game::Game();
  const int winner = g.Record.WinningPitcherSlot;
  const int save = g.Counts.SavePitcherSlot;
  if (IsRosterSlot(winner)) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, winner);
    store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side, winner);
    if (g.PlayoffGame) {
      AddIfFits(store::Sides().SidePlayoffStats(side, winner).PlayoffPitching.W, 1);
    } else {
      AddIfFits(p.Pitching[kSeasonSet].W, 1);
      // The streak is extended first, so that the longest one can take in this win.
      ExtendStreak(p2.DecisionStreak, true);
      if (p2.DecisionStreak > p2.LongWinStreak) p2.LongWinStreak = p2.DecisionStreak;
      if (opponent >= 1) AddIfFits(store::Sides().SidePlayers3(side, winner).OppW[opponent], 1);
    }
  }
  // The winner gets no save on top of the win, and a slot of 0 ends the credit here.
  if (!IsRosterSlot(save) || save == winner) return;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, save);
  store::PitchingStatLine& season = g.PlayoffGame ? store::Sides().SidePlayoffStats(side, save).PlayoffPitching
                                                  : p.Pitching[kSeasonSet];
  AddIfFits(season.Sv, 1);
  if (!g.PlayoffGame && opponent >= 1) AddIfFits(store::Sides().SidePlayers3(side, save).OppSv[opponent], 1);
  // A save implies an opportunity: if the game line shows none, one is added to the season or
  // playoff line. Marking the game line as well keeps it from being added again.
  if (p.Pitching[kGameSet].SvOpp == 0) {
    AddIfFits(season.SvOpp, 1);
    p.Pitching[kGameSet].SvOpp = 1;
  }
}

void CreditLoss(int side, int opponent) {
  game::GameState& g = game::Game();
  // A reference, so a loser chosen here is written back into the game's record for those who read
  // it later.
  int& loser = g.Record.LosingPitcherSlot;
  // With no loser named, the last pitcher used takes the loss. If the side used none this gives 0,
  // and the next test ends the credit.
  if (loser == 0) loser = PitcherInOrder(side, PitchersUsedBy(side));
  if (!IsRosterSlot(loser)) return;
  if (g.PlayoffGame) {
    AddIfFits(store::Sides().SidePlayoffStats(side, loser).PlayoffPitching.L, 1);
    return;
  }
  AddIfFits(store::Sides().SidePlayers(side, loser).Pitching[kSeasonSet].L, 1);
  ExtendStreak(store::Sides().SidePlayers2(side, loser).DecisionStreak, false);
  if (opponent >= 1) AddIfFits(store::Sides().SidePlayers3(side, loser).OppL[opponent], 1);
}

}  // namespace

void KeepStandings(int side) {
  const game::GameState& g = game::Game();
  const int teamNumber = store::Sides().SideTeam[side];
  const int opponentTeam = OpponentTeam(side);
  // Comes before any credit: a side without a valid team number gets no pitcher decisions either.
  if (!store::IsTeamNumber(teamNumber)) return;
  const bool won = WinningSideOfGame() == side;
  const int opponent = store::OpponentIndex(opponentTeam);
  if (won) {
    CreditWin(side, opponent);
  } else {
    CreditLoss(side, opponent);
  }
  store::ManagerRecord& manager = store::Managers(teamNumber);
  if (g.PlayoffGame) {
    AddIfFits(won ? manager.PlayoffWins : manager.PlayoffLosses, 1);
    return;
  }
  store::TeamRecord& team = store::Teams(teamNumber);
  AddIfFits(won ? team.Wins : team.Losses, 1);
  ExtendStreak(team.Streak, won);
  if (DivisionGame(teamNumber, opponentTeam)) AddIfFits(won ? team.DivisionWins : team.DivisionLosses, 1);
  // Side 2 is the home team; a visitor's result goes into the overall counters without a road
  // counter of its own.
  if (side == 2) AddIfFits(won ? team.HomeWins : team.HomeLosses, 1);
  KeepManagerRecord(manager, side, won);
  if (won && store::IsTeamNumber(opponentTeam)) {
    // Only wins are kept by opponent, under the winning team; the losing side's call writes
    // nothing here.
    AddIfFits(store::TeamLineups(teamNumber).OpponentWins[opponentTeam], 1);
  }
}

}  // namespace zephra::postgame
