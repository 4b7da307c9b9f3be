/*
 * Keeps three bytes of the league rules in step with the number of imported players.
 * MarkUserCreatedLeague sets or clears the mark, and MirroredTeamPairs decides whether a drawn
 * tilt may stand.
 */
#include "shell/news/user_created_league.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"

namespace zephra::shell {

namespace {

// Once the mark holds this value the tilt has been drawn, so later calls do not draw again.
constexpr std::uint8_t kMarked = 99;
constexpr int kMaxTiltDraw = 5;
constexpr int kPairsForTilt = 3;
constexpr std::size_t kCityPrefix = 6;

}  // namespace

int MirroredTeamPairs() {
  int pairs = 0;
  for (int a = 1; a <= 40; ++a) {
    const store::TeamRecord& first = store::Teams(a);
    if (first.InLeague != 1) continue;
    for (int b = 41; b <= 80; ++b) {
      const store::TeamRecord& second = store::Teams(b);
      if (second.InLeague != 1) continue;
      // Raw bytes are compared, so case and blanks count; a team matching two others adds two
      // pairs.
      if (std::equal(first.City.bytes.begin(), first.City.bytes.begin() + kCityPrefix, second.City.bytes.begin())) {
        ++pairs;
      }
    }
  }
  return pairs;
}

void MarkUserCreatedLeague(int importedPlayers) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const std::array<std::uint8_t, 3> before{rules.UserCreatedLeague, rules.UserCreatedLeagueMark,
                                           rules.UserCreatedLeagueTilt};
  if (importedPlayers >= kUserCreatedImports) {
    const int pairs = MirroredTeamPairs();
    if (rules.UserCreatedLeague == 0 || (rules.UserCreatedLeague == 1 && rules.UserCreatedLeagueMark != kMarked)) {
      rules.UserCreatedLeague = 1;
      rules.UserCreatedLeagueMark = kMarked;
      rules.UserCreatedLeagueTilt = static_cast<std::uint8_t>(store::RandomInt(kMaxTiltDraw));
    }
    // This also applies to a league marked earlier: 3 pairs set the tilt to 0, 4 leave it. A tilt
    // set to 0 is not drawn again while the mark stands.
    if (pairs <= kPairsForTilt) rules.UserCreatedLeagueTilt = 0;
  } else {
    rules.UserCreatedLeague = 0;
    rules.UserCreatedLeagueMark = 0;
    rules.UserCreatedLeagueTilt = 0;
  }
  const std::array<std::uint8_t, 3> after{rules.UserCreatedLeague, rules.UserCreatedLeagueMark,
                                          rules.UserCreatedLeagueTilt};
  if (after != before) store::SaveLeagueRules();
}

}  // namespace zephra::shell
