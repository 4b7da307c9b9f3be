/*
 * Passes over the league's player file record by record, replacing a club number that IsTeamNumber
 * rejects with kNoTeam. Each record is written back whether it changed or not, and an empty file
 * gives a count that skips the loop.
 */
#include <memory>

#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "store/records/record_pass.h"
#include "tools/data/cleanups/cleanup_tools.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

void RemoveFreeAgentsOrPlayersNotOnTeamClick(const std::filesystem::path& league, platform::Talk& talk) {
  RunTool(talk, [&league] {
    store::RecordPass players(league / store::kPlayerFile, store::kPlayerRecordLength);
    const std::int64_t count = players.CountRecords(0.5);
    auto p = std::make_unique<store::PlayerRecord>();
    for (std::int64_t n = 1; n <= count; ++n) {
      players.Next(*p);
      if (!store::IsTeamNumber(p->Team)) p->Team = store::kNoTeam;
      players.WriteBack(*p);
    }
  });
}

}  // namespace zephra::tools::data
