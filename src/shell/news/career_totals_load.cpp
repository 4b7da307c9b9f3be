#include "shell/news/career_totals_load.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/players/career_record.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::shell {

void LoadCareerTot() {
  store::CareerTotalsLoaded() = true;
  store::CareerTotals().clear();
  if (store::League().LeagueRules.DisplayCareerStats == 0) return;
  const store::LeaguePlayerTables& all = store::PlayerTables();
  const auto count = std::min(static_cast<std::size_t>(std::max(all.LeaguePlayerCount, 0)), all.Players.size());
  const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
  if (!files) return;
  const std::vector<store::CareerRecord> careers = store::ReadCareerFile(files->Career);
  store::MatchCareerTotals(std::span<const store::PlayerRecord>(all.Players.data(), count), careers);
}

}  // namespace zephra::shell
