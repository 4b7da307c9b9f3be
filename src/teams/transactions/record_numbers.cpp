/*
 * Derives new record numbers from the length of the league's player file, read afresh on each
 * call. Nothing is reserved, so a caller must write its record before asking for the next number.
 */
#include "teams/transactions/record_numbers.h"

#include <algorithm>

#include "store/league/league_players.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::teams {

int NumberAfterPlayerFile(double rounding) {
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  const double records = static_cast<double>(file.ByteLength()) / static_cast<double>(store::kPlayerRecordLength);
  // With rounding 0.8, 10 whole records give 11, while 10.3 records give 12, past the partial one.
  return std::max(1, static_cast<int>(records + rounding) + 1);
}

int TradeRecordNumber() {
  const int next = NumberAfterPlayerFile(kTradeRounding);
  if (next <= kLastNewPlayerNumber) return next;
  std::vector<store::PlayerRecord> players;
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayerFile, store::kPlayerRecordLength);
  file.ReadAll(kLastNewPlayerNumber, players);
  // The vector starts at 0 and records at 1, hence the added 1.
  const auto deleted = std::find_if(players.begin(), players.end(),
                                    [](const store::PlayerRecord& p) { return p.Team == store::kNoTeam; });
  return deleted == players.end() ? 0 : static_cast<int>(deleted - players.begin()) + 1;
}

}  // namespace zephra::teams
