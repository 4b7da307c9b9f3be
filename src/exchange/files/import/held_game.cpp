/*
 * Looks for an imported box among the played games by comparing them in order, field by field. The
 * box's playoff mark must be settled beforehand, as it decides which stored mark can match.
 */
#include "exchange/files/import/held_game.h"

namespace zephra::exchange::files {

namespace {

// For season 2021, a record with year 0 and a box with 2021 agree.
int YearOr(int year, int seasonYear) { return year != 0 ? year : seasonYear; }

bool SameGame(const postgame::BoxScoreRecord& box, const store::ScheduleRecord& g, int seasonYear) {
  const postgame::BoxHeader& h = box.Header;
  // The same translation as in ImportedGameScore; if the two differed, a game posted by an import
  // would not be found again.
  const char mark = box.PlayoffGame.bytes[0] == 'Y' ? 'P' : 'L';
  if (g.Month != h.Month || g.Day != h.Day || YearOr(g.Year, seasonYear) != YearOr(h.Year, seasonYear)) return false;
  if (g.PlayoffMark.bytes[0] != mark || g.VisitorTeam != h.SideTeam[1] || g.HomeTeam != h.SideTeam[2]) return false;
  for (int side = 1; side <= 2; ++side) {
    if (g.Runs[side] != h.TeamRuns[side] || g.Hits[side] != h.TeamHits[side] || g.Errors[side] != h.TeamErrors[side]) {
      return false;
    }
  }
  return true;
}

}  // namespace

int HeldPlayedGame(const postgame::BoxScoreRecord& box, std::span<const store::GameScoreRecord> played,
                   int seasonYear) {
  for (std::size_t k = 0; k < played.size(); ++k) {
    // Index 0 is returned as 1, which keeps 0 free for "none"; the caller subtracts 1 again.
    if (SameGame(box, played[k].Game, seasonYear)) return static_cast<int>(k) + 1;
  }
  return 0;
}

}  // namespace zephra::exchange::files
