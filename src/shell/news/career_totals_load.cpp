#include "shell/news/career_totals_load.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "store/file_names.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/records/career_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "store/stats/career_file.h"
#include "store/stats/career_records.h"

namespace zephra::shell {

namespace {

// "Career-" and the current encyclopedia's name, made one plain file name.
std::string CareerFileName() {
  const store::SetupRecord& setup = store::Setup();
  const int current = setup.CurrentEncyclopedia == 0 ? 1 : std::min<int>(setup.CurrentEncyclopedia, 50);
  return store::CleanFileName(std::string(store::kCareerFilePrefix) + setup.EncyclopediaNames[current].Str());
}

}  // namespace

void LoadCareerTot() {
  store::CareerTotalsLoaded() = true;
  store::CareerTotals().clear();
  if (store::League().LeagueRules.DisplayCareerStats == 0) return;
  const store::LeaguePlayerTables& all = store::PlayerTables();
  const auto count = std::min(static_cast<std::size_t>(std::max(all.LeaguePlayerCount, 0)), all.Players.size());
  const std::string name = CareerFileName();
  if (!store::IsPlainFileName(name)) return;
  const std::vector<store::CareerRecord> careers =
      store::ReadCareerFile(store::ResolveFileName(store::Folders().DataRoot, name));
  store::MatchCareerTotals(std::span<const store::PlayerRecord>(all.Players.data(), count), careers);
}

}  // namespace zephra::shell
