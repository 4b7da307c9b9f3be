/*
 * Draws the pool of unsigned players once the clubs' rosters exist. One counter picks each agent's
 * league, last club, kind of player and number, while names come from the drawer the rosters
 * already used. Nothing is saved here: the caller appends the returned records to its player list.
 */
#include "generator/demo_free_agents.h"

#include <array>
#include <string>

#include "generator/demo_players.h"
#include "generator/draws.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::generator {

namespace {

constexpr std::uint32_t kFreeAgentSeed = 99;

// Half pitchers, half players of every kind of playing time.
constexpr std::array<RosterSpot, 12> kFreeAgentSpots = {{{DemoRole::Starter, 1, false},
                                                         {DemoRole::Regular, 3, false},
                                                         {DemoRole::Reliever, 1, false},
                                                         {DemoRole::BackupCatcher, 2, false},
                                                         {DemoRole::Starter, 1, false},
                                                         {DemoRole::UtilityInfielder, 6, false},
                                                         {DemoRole::Reliever, 1, false},
                                                         {DemoRole::FourthOutfielder, 8, false},
                                                         {DemoRole::Closer, 1, false},
                                                         {DemoRole::Regular, 7, false},
                                                         {DemoRole::Reliever, 1, false},
                                                         {DemoRole::BenchBat, 0, false}}};

}  // namespace

std::vector<store::PlayerRecord> MakeFreeAgents(const DemoLeagueShape& shape, NameDrawer& names,
                                                int firstPlayerNumber) {
  // In force until the function returns, so the names as well as the playing lines come from this
  // seed.
  const SeparateDraws draws(kFreeAgentSeed);
  std::vector<store::PlayerRecord> agents;
  for (int i = 0; i < shape.FreeAgents; ++i) {
    const int league = i % 2 + 1;
    const std::vector<DemoTeam>& clubs = league == 1 ? shape.League1 : shape.League2;
    // The club moves on after each pair of agents: i = 5 gives league 2 and index 5 / 2 = 2, its
    // third club. The index wraps past the last club, so the league needs at least one.
    const DemoTeam& club = clubs[static_cast<std::size_t>(i / 2) % clubs.size()];
    const PlayerContext context{shape.Season,     league, store::kFreeAgentTeam, club.Park.Number,
                                !UsesDesignatedHitter(league), club.Abbreviation};
    const auto [first, last] = names.NextDistinct();
    // The table has an even length and the league follows the same counter, so its even places,
    // the pitchers, go to league 1 and the other players to league 2.
    const RosterSpot& spot = kFreeAgentSpots[static_cast<std::size_t>(i) % kFreeAgentSpots.size()];
    store::PlayerRecord p = MakeDemoPlayer(spot, league == 1 ? shape.League1Era : shape.League2Era, context, first,
                                           last, 0);
    p.OldTeamNumber = store::kFreeAgentTeam;
    p.PreviousTeam.Set(club.Abbreviation);
    p.PlayerId = static_cast<std::int16_t>(firstPlayerNumber + i);
    agents.push_back(p);
  }
  return agents;
}

}  // namespace zephra::generator
