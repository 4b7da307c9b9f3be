#pragma once

#include <string>
#include <vector>

// The folder and name of a legacy league's next season, and its rookie
// draft's order.
namespace zephra::teams {

struct LegacyNewLeague {
  std::string Folder;  // ends in one separator
  std::string Name;
};

// The next season's folder and name for season number `season` (2 and up)
// of the league in `folder` (ending in a separator) named `name`; an
// overwrite decides the folder by the rolled folder's own suffix.
LegacyNewLeague NameLegacyLeague(const std::string& folder, const std::string& name, int season, bool overwrite);

// Teams in pick order: the keys' exchange sort, smallest key first, ties as
// the exchange leaves them. `teams` and `keys` run in team-number order.
std::vector<int> LegacyDraftOrder(const std::vector<int>& teams, const std::vector<int>& keys);

// The rookie draft of the league in `NewSeasonFolder`: `rounds` rounds
// ordered by wins, playoff teams after the rest, written to its "DRAFTLOG".
// The open league's draft log is read back afterwards.
void WriteLegacyDraftOrder(int rounds);

}  // namespace zephra::teams
