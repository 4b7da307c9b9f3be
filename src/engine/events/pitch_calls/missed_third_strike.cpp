/*
 * Tells how the ball got away from the catcher and charges him with a passed ball. The two
 * functions are independent: one only adds a line, the other only raises counters.
 */
#include "engine/events/pitch_calls/missed_third_strike.h"

#include <array>
#include <string_view>

#include "engine/credits/byte_counters.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

constexpr int kCatcher = 2;

// The catcher's name goes where the pieces are split: before, name, after.
struct MissLine {
  std::string_view Before;
  std::string_view After;
};

constexpr std::array<MissLine, 6> kMisses = {{
    {"and the ball gets away from ", ""},
    {"and ", " lost the ball"},
    {"and the ball gets past from ", ""},
    {"and ", " can't find the ball"},
    {"", " trapped the ball"},
    {"", " drops the ball"},
}};

}  // namespace

void TellCatcherMiss(bool wildPitch) {
  const int d = store::RandomInt(10);
  const MissLine& line = wildPitch ? MissLine{"and the ball gets past ", ""}
                                   : kMisses[static_cast<std::size_t>(d <= 5 ? d - 1 : 5)];
  game::AddPlayLine({line.Before, game::CatcherName(), line.After});
}

void CreditPassedBall() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const int catcher = c.Fielders(c.FieldingSide, kCatcher);
  // An empty position holds 0, and without a valid catcher nobody is charged.
  if (!store::PerSlot<int>::Contains(c.FieldingSide, catcher) || catcher == 0) return;
  if (g.PlayoffGame) {
    RaiseByteTo255(store::Sides().SidePlayoffStats(c.FieldingSide, catcher).PlayoffPassedBalls);
    return;
  }
  store::PlayerRecord& player = store::Sides().SidePlayers(c.FieldingSide, catcher);
  // Both sets get the passed ball, and each count stops at 255 instead of wrapping to 0.
  for (int set = 2; set <= 3; ++set) RaiseByteTo255(player.PassedBalls[set]);
}

}  // namespace zephra::engine
