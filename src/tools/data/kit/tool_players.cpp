/*
 * Reads a league's player files into the store's tables and corrects names in the file itself. The
 * main player file has to be read first, as the second file's read takes its count from the
 * tables. The name correction fills no table and instead reads, corrects and writes back one
 * record at a time.
 */
#include "tools/data/kit/tool_players.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ratings/stat_corrections.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/cursors_kept.h"
#include "tools/data/kit/record_count.h"

namespace zephra::tools::data {

int ReadToolPlayers(const std::filesystem::path& leagueFolder) {
  // A damaged file of absurd length stops at the store's bound.
  const int count = std::min(PlayerRecordCount(leagueFolder), store::kMaxLeaguePlayers);
  std::vector<store::PlayerRecord> players;
  store::RecordFile(leagueFolder / store::kPlayerFile, store::kPlayerRecordLength).ReadAll(count, players);
  // The folder need not be the open league's: no extended record of
  // another league's players stays beside these.
  store::PlayerTables().ReplacePlayers(std::move(players));
  return count;
}

void ReadToolPlayers2(const std::filesystem::path& leagueFolder) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  store::RecordFile(leagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length)
      .ReadAll(all.LeaguePlayerCount, all.Players2);
}

void CorrectFirstNamesInFile(const std::filesystem::path& league) {
  const teams::CursorsKept cursors;
  store::RecordFile file(league / store::kPlayerFile, store::kPlayerRecordLength);
  const int count = PlayerRecordCount(league);
  store::Cursor().CurrentSide = 1;
  store::Cursor().PlayerSlot = 1;
  // The correction takes no argument, so each record is placed in side 1, slot 1, where the
  // cursors just set point. Whatever that slot held is overwritten.
  store::PlayerRecord& scratch = store::Sides().SidePlayers(1, 1);
  for (int n = 1; n <= count; ++n) {
    scratch = file.Read<store::PlayerRecord>(n);
    ratings::CorrectPlayerFirstNames();
    file.Write(n, scratch);
  }
}

}  // namespace zephra::tools::data
