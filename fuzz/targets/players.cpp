// "BBPLAYER": the team loader reads the players of a roster, the bulk
// reader the whole file at the count its length gives, and a game start of
// a replayed season the whole file again for its league's balance factors.
#include "engine/start/league_balance_factors.h"
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "game/state.h"
#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kPlayerFile,
                                      .MaxLength = 32 * store::kPlayerRecordLength,
                                      .Use = [](auto) {
                                        LoadGameSide();
                                        store::ReadLeaguePlayers();
                                        game::Game().Balance.ScanLeague = store::TeamLeagueByNumber(kLoadedTeam);
                                        engine::CalcLeagueBalanceFactors();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
