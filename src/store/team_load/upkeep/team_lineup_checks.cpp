/*
 * Walks the roster slots of the team being loaded to repair or sum up its lineup data, taking team
 * and side from the shared cursor. Three of the routines leave a stamp in a stored record and
 * return early once they find it there. The two duplicate checks keep no stamp: they settle
 * conflicts by visiting order, so the first player met keeps a place and later ones lose it.
 */
#include "store/team_load/upkeep/team_lineup_checks.h"

#include <array>

#include "store/league/teams/team_files.h"
#include "store/state/state.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/team_saver.h"

namespace zephra::store {

void MarkThinPositionDepth() {
  ManagerRecord& manager = Managers(Cursor().CurrentTeam);
  if (manager.ThinDepthMark == 99) return;
  ForEachTeamPlayer([&](PlayerRecord& player) {
    for (int position = 2; position <= 9; ++position) {
      // More than three games at the position counts as experience, so only a player with 3 or
      // fewer there can set the mark; a rank above 3 for either hand is enough.
      if (player.Fielding(position, 1).G > 3) continue;
      if (player.DepthRank(position, 1) > 3 || player.DepthRank(position, 2) > 3) manager.ThinDepthMark = 99;
    }
  });
}

void TallyTeamPoorPlays() {
  const int team = Cursor().CurrentTeam;
  TeamPitchingTotals& totals = Teams(team).PitchingTotals[1];
  if (totals.LoadStamp == 99) return;
  // Stamped before the count, so a later call on the same record keeps the stored total instead of
  // summing again.
  totals.LoadStamp = 99;
  int poorPlays = 0;
  ForEverySlot([&](PlayerRecord& player) {
    // Former players who keep their statistics with the team count too: for team 12, both 12 and
    // 112 pass.
    if (player.Team != team && player.Team != team + 100) return;
    const PlayerRecord2& extended = Sides().SidePlayers2(Cursor().CurrentSide, Cursor().PlayerSlot);
    for (int position = 1; position <= 9; ++position) poorPlays += extended.PoorPlays(position, 2);
  });
  totals.PoorPlays = static_cast<std::int16_t>(poorPlays);
}

void DedupeDepthStarters() {
  // (position 2..10, hand 1..2): whether a starter was found.
  std::array<std::array<bool, 3>, 11> started{};
  ForEachTeamPlayer([&](PlayerRecord& player) {
    for (int position = 2; position <= 10; ++position) {
      for (int hand = 1; hand <= 2; ++hand) {
        std::uint8_t& rank = player.DepthRank(position, hand);
        if (rank != 1) continue;
        if (started[position][hand]) {
          rank = 0;
        } else {
          started[position][hand] = true;
        }
      }
    }
  });
}

void ClearOriginalSavedLineups(const std::filesystem::path& folder) {
  const int teamNumber = Cursor().CurrentTeam;
  const TeamRecord& team = Teams(teamNumber);
  ManagerRecord& manager = Managers(teamNumber);
  if (team.Season >= 2002 || manager.SavedLineupClearStamp == 123) return;
  // The stamp is set whatever the test below finds, and the record is written in both cases, so a
  // team that keeps its lineups is not tested again while the stamp stands.
  manager.SavedLineupClearStamp = 123;
  bool sameSeason = team.Wins + team.Losses == 0;
  for (int other : {1, 2, 3, 41, 42, 43}) sameSeason = sameSeason && Teams(other).Season == team.Season;
  const int side = Cursor().CurrentSide;
  for (int slot = 1; slot <= 4; ++slot) {
    sameSeason = sameSeason && Sides().SidePlayers(side, slot).HomePark == team.HomePark;
  }
  if (sameSeason) {
    ForEverySlot([](PlayerRecord& player) {
      player.SavedLineupSpot = {};
      player.SavedLineupPosition = {};
    });
  }
  WriteManagerStepAtLoad(false, folder);
}

void CleanSavedLineups() {
  const int team = Cursor().CurrentTeam;
  ForEverySlot([&](PlayerRecord& player) {
    if (player.Team == team) return;
    player.SavedLineupSpot = {};
    player.SavedLineupPosition = {};
  });
  // (lineup 1..10, place or position 1..10): held by an earlier team player.
  std::array<std::array<bool, 11>, 11> placeHeld{};
  std::array<std::array<bool, 11>, 11> positionHeld{};
  ForEachTeamPlayer([&](PlayerRecord& player) {
    for (int lineup = 1; lineup <= 10; ++lineup) {
      std::uint8_t& spot = player.SavedLineupSpot[lineup];
      std::uint8_t& position = player.SavedLineupPosition[lineup];
      if (spot != 0 && spot <= 10) {
        // A player who loses his place loses the position with it, so no half entry remains; the
        // zeroed position then fails the range test below and claims nothing.
        if (placeHeld[lineup][spot]) {
          spot = 0;
          position = 0;
        } else {
          placeHeld[lineup][spot] = true;
        }
      }
      if (position >= 1 && position <= 10) {
        if (positionHeld[lineup][position]) {
          spot = 0;
          position = 0;
        } else {
          positionHeld[lineup][position] = true;
        }
      }
    }
  });
}

}  // namespace zephra::store
