/*
 * Brings a projection league up to date from two spring text files, one of batters and one of
 * pitchers. Both files are parsed and each club code resolved before the league is touched, so a
 * bad code stops the tool with nothing written. Then the players' `Team` fields are the source of
 * truth: moves and new players change the shared table, the table is written, and the rosters are
 * rebuilt from it. Finishing, the manager reset and the report come last. A file's header row
 * stays in its list as entry 0, which the creating loops skip.
 */
#include "tools/data/projection/spring_training.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/files/folders.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/players/player_record.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/maintenance/manager_reset.h"
#include "tools/data/projection/projection_finishing.h"

namespace zephra::tools::data {

namespace {

using platform::TrimmedUpper;
using store::PlayerRecord;

constexpr int kBatterItems = 32;
constexpr int kPitcherItems = 35;
constexpr char kReportFile[] = "Baseball-Projection-Report.txt";

// The statistics source's team codes that differ from the league's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kSourceCodes{{
    {"LAD", "LAN"},
    {"NYM", "NYN"},
    {"NYY", "NYA"},
    {"CWS", "CHA"},
    {"CHC", "CHN"},
    {"WSH", "WAS"},
    {"AZ", "ARI"},
    {"ATH", "SAC"},
}};

// Joined with one blank, so it does not matter where a record divides first from last name. The
// blank is always there, so the empty `FullName` of a header row matches nobody.
std::string NameKey(const PlayerRecord& p) { return TrimmedUpper(p.FirstName.Str()) + " " + TrimmedUpper(p.LastName.Str()); }

// Keeps namesakes apart: 27 and 30 match, 27 and 31 do not.
bool AgesClose(const PlayerRecord& p, const SpringEntry& e) { return std::abs(p.Age - e.Age) <= 3; }

bool IsSpringPlayer(const PlayerRecord& p, const SpringEntry& e) {
  return NameKey(p) == TrimmedUpper(e.FullName) && AgesClose(p, e);
}

// The club whose abbreviation is the code, the last in team order; the
// header's "Tm" stands for team 1.
std::optional<int> ClubOfCode(const std::string& code) {
  // Lets the header row pass the check for unknown codes instead of stopping the tool.
  if (TrimmedUpper(code) == "TM") return 1;
  std::optional<int> club;
  for (const int t : store::kTeamNumbers) {
    if (TrimmedUpper(store::Teams(t).Abbreviation.Str()) == TrimmedUpper(code)) club = t;
  }
  return club;
}

std::vector<SpringEntry> ReadSpringFile(SpringFile kind, int season) {
  const bool batters = kind == SpringFile::Batters;
  const std::string name = "BB" + std::to_string(season) + (batters ? "SpringBatters.txt" : "SpringPitchers.txt");
  const std::filesystem::path file = InputFolder(InputSet::SpringStatistics) / name;
  const std::optional<CsvRows> opened = CsvRows::Open(file, batters ? kBatterItems : kPitcherItems);
  // Must not return, because the next line takes the value of `opened`.
  if (!opened) StopUnread(file);
  CsvRows rows = *opened;
  std::vector<SpringEntry> entries;
  while (rows.Next()) {
    if (rows.Item(2).empty() && rows.Item(4).empty()) continue;  // a blank line
    SpringEntry e = ReadSpringName(rows.Item(2), kind);
    e.Age = static_cast<int>(rows.Number(3));
    const std::string code = SpringTeamCode(rows.Item(4));
    const std::optional<int> club = ClubOfCode(code);
    if (!club) {
      if (batters) throw ToolStop("BATTER Missing Team: " + code);
      // The number counts kept rows, the header among them and blank lines not, so the first
      // pitcher under the header is 2.
      throw ToolStop(store::Str(static_cast<std::int64_t>(entries.size()) + 1) + " " + rows.Item(2) +
                     " PITCHER Missing Team: " + code);
    }
    e.Team = *club;
    // Fields that belong to the other kind of file stay 0 and are not read by the creating loops.
    e.PlayingTime = batters ? rows.Number(8) : 0;
    e.FirstThreshold = batters ? 0 : rows.Number(11);
    e.SecondThreshold = batters ? 0 : rows.Number(17);
    entries.push_back(std::move(e));
  }
  return entries;
}

struct SpringEntries {
  std::vector<SpringEntry> Batters;
  std::vector<SpringEntry> Pitchers;
};

// Whether the league already holds the entry's player on a club.
bool InLeague(const SpringEntry& e) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = tables.LeaguePlayers(n);
    // A player of no club does not count as present, just as `MovePlayers` passes him over, so a
    // listed free agent can get a new record.
    if (store::IsTeamNumber(p.Team) && IsSpringPlayer(p, e)) return true;
  }
  return false;
}

void CreatePlayer(const SpringEntry& e, std::string bats, std::string throws, bool pitcher) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // The table grows first; the finished record is then copied into the new place. Its number also
  // becomes the `PlayerId`, which the rosters store.
  const int number = tables.AppendPlayer();
  PlayerRecord p;
  p.Team = static_cast<std::int16_t>(e.Team);
  p.TeamMigrated = 251;
  p.DisplayWithBatters = pitcher ? 0 : 1;
  p.DisplayWithPitchers = pitcher ? 1 : 0;
  p.FirstName = e.FirstName;
  p.LastName = e.LastName;
  p.ShortName = e.LastName;
  // Clamped before the cast, as a bare cast would wrap an age outside a byte.
  p.Age = static_cast<std::uint8_t>(std::clamp(e.Age, 0, 255));
  p.Bats = bats;
  p.Throws = throws;
  p.PlayerId = static_cast<std::int16_t>(number);
  tables.LeaguePlayers(number) = p;
}

void MovePlayers(const SpringEntries& spring) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    PlayerRecord& p = tables.LeaguePlayers(n);
    for (const std::vector<SpringEntry>* list : {&spring.Batters, &spring.Pitchers}) {
      for (const SpringEntry& e : *list) {
        // There is no early exit, so the last match decides: a later row beats an earlier one, and
        // the pitchers' file beats the batters' for a man in both.
        if (store::IsTeamNumber(p.Team) && IsSpringPlayer(p, e)) p.Team = static_cast<std::int16_t>(e.Team);
      }
    }
  }
}

// Pitchers of enough innings, then batters of enough playing time; the
// headers never make a player.
void CreateMissingPlayers(const SpringEntries& spring) {
  // Pitchers go first, so a man made here is found by `InLeague` in the batters' loop and is not
  // made twice.
  for (std::size_t i = 1; i < spring.Pitchers.size(); ++i) {
    const SpringEntry& e = spring.Pitchers[i];
    // Both minimums must be met, 5 and 3 themselves being enough. `InLeague` stands last because
    // it walks the whole player table.
    if (e.SecondThreshold < 5 || e.FirstThreshold < 3 || InLeague(e)) continue;
    // A pitcher's row only tells his throwing hand, so he bats the same way unless a batter row
    // has his exact name. One marked "*" here and "#" there bats "S" and throws "L".
    std::string bats = e.Hand;
    for (std::size_t b = 1; b < spring.Batters.size(); ++b) {
      const SpringEntry& batter = spring.Batters[b];
      if (batter.FirstName == e.FirstName && batter.LastName == e.LastName) bats = batter.Hand;
    }
    CreatePlayer(e, bats, e.Hand, true);
  }
  for (std::size_t i = 1; i < spring.Batters.size(); ++i) {
    const SpringEntry& e = spring.Batters[i];
    if (e.PlayingTime < 15 || InLeague(e)) continue;
    // A switch hitter throws right-handed.
    CreatePlayer(e, e.Hand, e.Hand == "S" ? "R" : e.Hand, false);
  }
}

// Each in-league club's roster from the players' clubs, in player order.
void RebuildRosters(const std::filesystem::path& league) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (const int team : InLeagueClubs()) {
    // The stored record is read afresh, so writing it back changes nothing but the roster.
    store::ReadTeamRecord(team, league);
    store::TeamRecord& club = store::Teams(team);
    const std::string code = TrimmedUpper(club.Abbreviation.Str());
    int slot = 0;
    // Cleared in full first, otherwise slots past the last player found would keep old numbers.
    for (int s = 1; s <= store::kRosterSlots; ++s) club.Roster[s] = 0;
    // Stops at a full roster; further players keep their `Team` but get no slot.
    for (int n = 1; n <= tables.LeaguePlayerCount && slot < store::kRosterSlots; ++n) {
      const PlayerRecord& p = tables.LeaguePlayers(n);
      // Clubs are compared by abbreviation, not number, so players under another team number with
      // the same abbreviation join this roster too.
      if (store::IsTeamNumber(p.Team) && TrimmedUpper(store::Teams(p.Team).Abbreviation.Str()) == code) {
        club.Roster[++slot] = p.PlayerId;
      }
    }
    store::WriteTeamRecord(team, league);
  }
}

bool InSpring(const PlayerRecord& p, const SpringEntries& spring) {
  for (const std::vector<SpringEntry>* list : {&spring.Batters, &spring.Pitchers}) {
    for (const SpringEntry& e : *list) {
      // First and last names are compared apart here, unlike in `IsSpringPlayer`, so the name must
      // also divide at the same place.
      if (TrimmedUpper(p.FirstName.Str()) == TrimmedUpper(e.FirstName) && TrimmedUpper(p.LastName.Str()) == TrimmedUpper(e.LastName) &&
          AgesClose(p, e)) {
        return true;
      }
    }
  }
  return false;
}

std::string ReportLine(int team, const PlayerRecord& p, std::string_view note) {
  std::string city = store::Teams(team).City.Str();
  // `resize` pads or cuts, which keeps the columns straight: 15 for the city, then 20 for the
  // name.
  city.resize(15, ' ');
  std::string name = std::string(platform::Trimmed(p.LastName.Str())) + "," + std::string(platform::Trimmed(p.FirstName.Str()));
  name.resize(20, ' ');
  return city + " " + name + std::string(note);
}

// The managers reset and, in the same pass, each club's players without a
// spring line listed.
std::vector<std::string> ResetManagersAndReport(const std::filesystem::path& league, const SpringEntries& spring) {
  std::vector<std::string> report = {"Guys that may have been traded, released or other?", "", ""};
  ForEachClubLoaded(league, 1, [&](int team, int) {
    ResetLoadedClubManager();
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(1, slot)) continue;
      const PlayerRecord& p = store::Sides().SidePlayers(1, slot);
      // Asks for no games either as pitcher or batter. The next test is independent, so one player
      // can get two lines.
      if (p.Pitching[1].G == 0 && p.BattingExtra[1].G == 0) report.push_back(ReportLine(team, p, " No Spring Batting"));
      if (!InSpring(p, spring)) report.push_back(ReportLine(team, p, " No Spring Statistics"));
    }
    report.emplace_back(" ");
  });
  return report;
}

}  // namespace

SpringEntry ReadSpringName(std::string_view field, SpringFile file) {
  // Without a backslash `find` gives npos and the whole field is kept. "First Last*\id01" becomes
  // "First Last*", then hand "L" and "First Last".
  std::string name(field.substr(0, field.find('\\')));
  name = std::string(platform::Trimmed(name));
  SpringEntry e;
  e.Hand = "R";
  if (!name.empty() && name.back() == '*') {
    e.Hand = "L";
    name.pop_back();
  } else if (file == SpringFile::Batters && !name.empty() && name.back() == '#') {
    e.Hand = "S";
    name.pop_back();
  }
  // Drops a second marker, or a "#" on a pitcher, whose hand stays as already set.
  if (!name.empty() && (name.back() == '*' || name.back() == '#')) name.pop_back();
  name = std::string(platform::Trimmed(name));
  if (name == "Name") return e;
  e.FullName = name;
  const std::size_t blank = name.find(' ');
  e.FirstName = name.substr(0, blank);
  // Only the first blank divides: "Ann De Lane" gives "Ann" and "De Lane". A single word is all
  // first name, with an empty last name.
  e.LastName = blank == std::string::npos ? std::string{} : name.substr(blank + 1);
  return e;
}

std::string SpringTeamCode(std::string_view field) {
  // A longer field ending in "NYY" is judged by that ending alone, and becomes "NYA".
  const std::string_view last = field.size() <= 3 ? field : field.substr(field.size() - 3);
  const std::string code(platform::Trimmed(last));
  for (const auto& [source, league] : kSourceCodes) {
    if (code == source) return std::string(league);
  }
  return code;
}

std::vector<std::string> SpringTrainingAdjustments(const std::filesystem::path& league, platform::Talk& talk) {
  const int season = store::Teams(1).Season;
  SpringEntries spring;
  spring.Batters = ReadSpringFile(SpringFile::Batters, season);
  spring.Pitchers = ReadSpringFile(SpringFile::Pitchers, season);
  ReadToolPlayers(league);
  MovePlayers(spring);
  CreateMissingPlayers(spring);
  // Written before the later steps, which are handed only the league folder and not the changed
  // table.
  store::WriteLeaguePlayers(league);
  RebuildRosters(league);
  FinishProjectionWithGenericSplitsAndStuff(league);
  const std::vector<std::string> report = ResetManagersAndReport(league, spring);
  std::string text;
  for (const std::string& line : report) text += line + "\r\n";
  const std::filesystem::path program = store::Folders().ProgramFolder;
  store::WriteFileAtomically(program / kReportFile, text);
  talk.Message("Check " + std::string(kReportFile) + " in " + program.string() +
                 "\nImport Schedule and verify it is accurate!");
  return report;
}

}  // namespace zephra::tools::data
