// "BBPLAYER": the team loader reads the players of a roster, and the bulk
// reader the whole file at the count its length gives.
#include "fuzz/harness/program_steps.h"
#include "fuzz/harness/target.h"
#include "store/league/league_players.h"
#include "store/records/player_record.h"

namespace zephra::fuzz {
namespace {

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = store::kPlayerFile,
                                      .MaxLength = 32 * store::kPlayerRecordLength,
                                      .Use = [](auto) {
                                        LoadGameSide();
                                        store::ReadLeaguePlayers();
                                      }});

}  // namespace
}  // namespace zephra::fuzz
