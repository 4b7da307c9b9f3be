// A player spreadsheet the user made elsewhere, read, checked and imported.
#include <string>

#include "exchange/files/spreadsheet/spreadsheet_import.h"
#include "fuzz/harness/target.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "store/setup/text_items.h"

namespace zephra::fuzz {
namespace {

constexpr char kSheet[] = "Fuzz.csv";

void Import() {
  store::LoadLeagueTeams();
  const std::optional<std::string> text = store::ReadTextFile(store::Folders().LeagueFolder / kSheet);
  const exchange::files::ReadSpreadsheet sheet = exchange::files::ReadPlayerSpreadsheet(text.value_or(""));
  if (sheet.Refusal.empty()) exchange::files::ImportPlayerSpreadsheet(sheet, 1);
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
