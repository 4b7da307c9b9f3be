#include "manager/lineups/lineup_facts.h"

#include "game/state.h"
#include "manager/state.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"

namespace zephra::manager {

int OppositeSide(int side) { return side % 2 == 1 ? side + 1 : side - 1; }

bool ComputerManaged(int side) {
  return side >= 1 && side <= store::kSideCount && game::Game().SideManagerType[side] == game::ManagerType::Computer;
}

bool ComputerDecidesDefence(int side) {
  if (ComputerManaged(side)) return true;
  return store::Setup().ComputerManagesBothDefenses == 1 && game::Game().LocalInternetSide == 0;
}

int PitcherHand(int side) {
  if (side < 1 || side > store::kSideCount) return 2;
  const int pitcher = game::Game().Counts.Fielders(side, 1);
  if (pitcher < 1 || pitcher > store::kSpareSlot) return 2;
  return store::Sides().SidePlayers(side, pitcher).Throws.bytes[0] == 'L' ? 1 : 2;
}

int DepthHand() { return Lineups().OpposingPitcherHand == 1 ? 1 : 2; }

int EraSeasonGames(const store::PlayerRecord& p) {
  const int games = store::EraRowClamped(p.League, p.Season).SeasonGames;
  return games > 0 ? games : 162;
}

int SeasonGamesOrFull(int seasonGames) { return seasonGames > 0 ? seasonGames : 162; }

int TeamGamesPlayed(int team) {
  if (!store::IsTeamNumber(team)) return 0;
  const store::TeamRecord& record = store::Teams(team);
  return record.Wins + record.Losses;
}

int RealPlateAppearances(const store::PlayerRecord& p) {
  const store::BattingStatLine& real = p.SeasonBatting;
  return real.AB + real.BB + real.HBP + real.SH + real.SF;
}

int ReplayAtBats(const store::PlayerRecord& p) { return p.Batting(2, 1).AB + p.Batting(2, 2).AB; }

bool InBattingOrder(int side, int slot, int lastSpot) { return SpotOf(side, slot, lastSpot) > 0; }

bool AtPosition(int side, int slot, int lastPosition) {
  const game::GameCounts& counts = game::Game().Counts;
  for (int position = 1; position <= lastPosition && position <= game::kLineupSpots; ++position) {
    if (counts.Fielders(side, position) == slot) return true;
  }
  return false;
}

int SpotOf(int side, int slot, int lastSpot) {
  const game::GameCounts& counts = game::Game().Counts;
  for (int spot = 1; spot <= lastSpot && spot <= game::kLineupSpots; ++spot) {
    if (counts.BattingOrder(side, spot) == slot) return spot;
  }
  return 0;
}

void SetLineupSpotCount(int side) {
  game::LineupState& lineup = game::Game().Lineup;
  int& count = lineup.LineupSpotCount[side];
  count = lineup.UseDHThisGame ? 10 : 9;
  const int pitcherSpot = lineup.DesignatedHitterSpot[side];
  if (pitcherSpot >= 1 && pitcherSpot <= 9) {
    count = 9;
    lineup.PitcherDHSpot[side] = 0;
  }
}

void ClearSideLineup(int side) {
  game::GameCounts& counts = game::Game().Counts;
  for (int i = 1; i <= game::kLineupSpots; ++i) {
    counts.BattingOrder(side, i) = 0;
    counts.BattingOrderPosition(side, i) = 0;
    counts.Fielders(side, i) = 0;
  }
}

int SavedSpot(const store::PlayerRecord& p, int lineup) {
  const int spot = p.SavedLineupSpot[lineup];
  return spot <= game::kLineupSpots ? spot : 0;
}

int SavedPosition(const store::PlayerRecord& p, int lineup) {
  const int position = p.SavedLineupPosition[lineup];
  return position <= game::kLineupSpots ? position : 0;
}

}  // namespace zephra::manager
