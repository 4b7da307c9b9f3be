// A player spreadsheet the user made elsewhere, read, checked and imported.
#include <string>
#include <utility>

#include "exchange/files/spreadsheet/spreadsheet_import.h"
#include "fuzz/harness/target.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/text_items.h"

namespace zephra::fuzz {
namespace {

constexpr char kSheet[] = "Fuzz.csv";

// The league's team and player tables as the shipped files hold them, put
// back before each input (the import rosters new players and updates
// matched ones): a copy costs far less than decoding the player file again.
void RestoreTables() {
  static const auto kept = [] {
    store::LoadLeagueTeams();
    store::ReadLeaguePlayers();
    return std::pair(store::LeagueTeamTables().Teams, store::PlayerTables());
  }();
  store::LeagueTeamTables().Teams = kept.first;
  store::PlayerTables() = kept.second;
}

void Import() {
  RestoreTables();
  const std::optional<std::string> text = store::ReadTextFile(store::Folders().LeagueFolder / kSheet);
  const exchange::files::ReadSpreadsheet sheet = exchange::files::ReadPlayerSpreadsheet(text.value_or(""));
  if (sheet.Refusal.empty()) exchange::files::ImportPlayerSpreadsheet(store::Folders().LeagueFolder, sheet, 1);
}

Bytes SeedOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = kSheet,
                                      .MaxLength = 8192,
                                      .Use = [](auto) { Import(); },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{
                                            SeedOf("Name-First,Name-Last,Team,Bats,Year,Bat-AB,Bat-H,Pitch-IP,"
                                                   "Field-PO-1B,Notes\nQuen,Varrow,Boston,L,1927,500,150,45.2,"
                                                   "1500,\"A note, quoted\"\nDale,Orbin,,S,,,,,,\n"),
                                            SeedOf("\xEF\xBB\xBFname-first,name-last,Rate-Bunt-Sac\nA,B,7\n")};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
