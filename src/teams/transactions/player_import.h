#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/teams/team_record.h"

// Players copied from the player file of another folder (another league or
// an installed season) into the open league: onto the roster of
// `ImportTargetTeam`, or as free agents (target 99). The browsed folder is
// only read.
namespace zephra::teams {

inline constexpr char kImportBatterHeader[] = "Available Batters        AB   Ave HR RBI";
inline constexpr char kImportPitcherHeader[] = "Available Pitchers        G    IP  W  L  Sv  ERA ";
// The free places of a free-agent import: no limit in practice.
inline constexpr int kFreeAgentRoom = 35000;

// The browsed folder's players and teams, as read once per folder.
struct ImportSource {
  std::filesystem::path Folder;
  std::vector<store::PlayerRecord> Players;  // element 0 is record 1
  std::vector<store::TeamRecord> Teams;      // element t - 1 is team t
  // Record numbers of the candidates listed as batters and as pitchers, by name.
  std::vector<int> Batters;
  std::vector<int> Pitchers;
  // Teams 1..80 and 201..240 of the folder in the league, by city.
  std::vector<int> TeamOrder;
};

// Reads the folder's "BBPLAYER" and "Teamdata". A record never given its
// team number from his original team gets it here, in memory only.
ImportSource ReadImportSource(const std::filesystem::path& folder);

enum class ImportShow { Team, AllPlayers, FreeAgents };

struct ImportFilter {
  ImportShow Show = ImportShow::Team;
  int Team = 0;            // the team chosen in the list (0 none, 99 after "Free Agents")
  std::string Abbreviation;
  int FirstYear = 0;       // 0: no bound
  int LastYear = 0;
  int Position = 0;        // 0 all, 1..9
};

struct ImportRow {
  int Record = 0;
  std::string Text;
};

std::vector<ImportRow> ImportBatterRows(const ImportSource& source, const ImportFilter& filter);
std::vector<ImportRow> ImportPitcherRows(const ImportSource& source, const ImportFilter& filter);

// The window's caption for the target and its spots label with the count
// chosen ("Roster spots available: 3  Selected: 1").
std::string ImportCaption();
std::string ImportSpotsText(int selected);

// Asks, then copies the chosen records (pitchers first; a record chosen in
// both lists once) into the open league with their real season and fresh
// replay, playoff and extended records. More players than the target's free
// places are refused before anything is written. Returns the count imported.
int ImportPlayers(const ImportSource& source, const std::vector<int>& pitchers, const std::vector<int>& batters);

}  // namespace zephra::teams
