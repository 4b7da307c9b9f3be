/*
 * Deals the manager letters out again after the team numbers of the schedule have changed. One
 * walk over the games queues the letters under the team number of each side, the callback changes
 * the numbers, and a second walk in the same game order hands the letters back by the new numbers.
 */
#include "store/league/schedule/club_manager_letters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "store/league/league_tables.h"
#include "store/records/league/schedule_record.h"

namespace zephra::store {

namespace {

using Letter = FixedText<1>;
// Indexed by the team number a side holds, zero included.
constexpr std::size_t kSideNumbers = std::numeric_limits<std::uint8_t>::max() + 1;

int SideTeam(const ScheduleRecord& game, int side) { return side == 1 ? game.VisitorTeam : game.HomeTeam; }

}  // namespace

void RenumberKeepingManagerLetters(const std::function<void()>& renumber) {
  LeagueTables& league = League();
  std::array<std::vector<Letter>, kSideNumbers> letters;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const ScheduleRecord& game = league.Schedule[n];
    for (int side = 1; side <= 2; ++side) letters[SideTeam(game, side)].push_back(game.ManagerType[side]);
  }
  // The letters above are copies, so they outlast the change. ScheduleCount is read again
  // afterwards.
  renumber();
  std::array<std::size_t, kSideNumbers> next{};
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    ScheduleRecord& game = league.Schedule[n];
    for (int side = 1; side <= 2; ++side) {
      const int team = SideTeam(game, side);
      const std::vector<Letter>& own = letters[team];
      if (own.empty()) {
        game.ManagerType[side].Set("C");
      } else {
        // With three letters stored and five games now, the indexes used are 0, 1, 2, 2, 2.
        game.ManagerType[side] = own[std::min(next[team]++, own.size() - 1)];
      }
    }
  }
}

}  // namespace zephra::store
