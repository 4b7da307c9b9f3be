/*
 * Copies caught-stealing counts from a season's CSV file into the league's player records. The
 * player tables are loaded first, each row is matched by PlayerOf and changed in memory, and the
 * records are written once after the last row. A ToolStop thrown on the way therefore leaves the
 * player file as it was.
 */
#include "tools/data/addons/caught_stealing_import.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

constexpr int kRowItems = 3;
constexpr std::string_view kFreeAgent = "FA";

constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kTeamCodes{{
    {"NYG", "NYN"},
    {"STL", "SLN"},
    {"CHC", "CHN"},
    {"WSH", "WAS"},
}};

std::string Trim(std::string_view text) { return std::string(platform::TrimmedText(text)); }

// The last player of the name, among all for a free agent, else among the
// league clubs' players of the team code; 0 for none.
int PlayerOf(const std::string& name, const std::string& team) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  const bool anyone = team == kFreeAgent;
  int found = 0;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = all.LeaguePlayers(n);
    // Names must agree in letter case as well as spelling; the club codes below are compared
    // without regard to case.
    if (Trim(p.FirstName.Str()) + " " + Trim(p.LastName.Str()) != name) continue;
    if (!anyone) {
      if (store::OpponentIndex(p.Team) == 0) continue;
      if (platform::UpperCase(Trim(store::Teams(p.Team).Abbreviation.Str())) != platform::UpperCase(team)) continue;
    }
    // The scan continues after a match, so of two players who both fit, numbers 12 and 340, the
    // result is 340.
    found = n;
  }
  return found;
}

}  // namespace

std::filesystem::path CaughtStealingFile(int season) {
  return InputFolder(InputSet::SpringStatistics) / ("BB" + std::to_string(season) + " Caught Stealing.csv");
}

std::string CaughtStealingItem(std::string_view item) {
  std::string text(item);
  // Just one mark is removed: "Smith*#" becomes "Smith*".
  if (!text.empty() && (text.back() == '*' || text.back() == '#')) text.pop_back();
  return text;
}

std::string CaughtStealingTeam(std::string_view item) {
  std::string code = CaughtStealingItem(item);
  // No replacement is itself a code to be replaced, so the order of the pairs does not matter.
  // Unlisted codes pass through.
  for (const auto& [from, to] : kTeamCodes) {
    if (code == from) code = to;
  }
  return code;
}

void ImportCaughtStealing(const std::filesystem::path& league, platform::Talk& talk) {
  // The season comes from team 1, so the league's teams must already be loaded.
  const std::filesystem::path file = CaughtStealingFile(store::Teams(1).Season);
  std::optional<CsvRows> rows = CsvRows::Open(file, kRowItems);
  if (!rows) throw ToolStop("The file " + file.string() + " is missing!");
  ReadToolPlayers(league);
  int read = 0;
  while (rows->Next()) {
    // Counts rows read, including unmatched rows with a count of 0.
    ++read;
    const std::string name = Trim(CaughtStealingItem(rows->Item(1)));
    const std::string team = Trim(CaughtStealingTeam(rows->Item(2)));
    const double caught = store::Val(CaughtStealingItem(rows->Item(3)));
    const int player = PlayerOf(name, team);
    if (player != 0) {
      // A half goes to the even number, so 2.5 is stored as 2, and the result is held to a byte.
      store::PlayerTables().LeaguePlayers(player).BattingExtra[1].CS =
          store::ClampToByte(store::RoundHalfEven(caught));
    } else if (caught != 0) {
      throw ToolStop("NOT FOUND IN OQS SEASON: " + CaughtStealingItem(rows->Item(1)));
    }
  }
  store::WriteLeaguePlayers(league);
  TellDone(talk, store::Str(read));
}

}  // namespace zephra::tools::data
