#include "tools/data/transactions/transaction_imports.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/csv_items.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/text_items.h"
#include "store/state/sides.h"
#include "store/team_load/team_load_flags.h"
#include "store/team_load/upkeep/availability_dates.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

namespace {

using store::PlayerRecord;
using store::SeasonDay;

constexpr int kSide = 1;
constexpr SeasonDay kSeasonEnd{12, 31};

// The text export's team codes that differ from the league's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLetterCodeTeams{{
    {"CHA", "CHW"}, {"CHN", "CHC"}, {"NYA", "NYY"}, {"NYN", "NYM"}, {"PHL", "PHI"}, {"SL", "STL"},
}};

std::string Upper(std::string_view text) { return platform::UpperCase(platform::Trimmed(text)); }

std::string ReadInput(const std::string& name) {
  const std::optional<std::string> text = store::ReadTextFile(store::Folders().ProgramFolder / name);
  if (!text) throw ToolStop(name + " could not be read!");
  return *text;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = text.find_first_not_of("\r\n", end);
    if (start == std::string::npos) break;
  }
  return lines;
}

// "m/d/yyyy" or "mm/dd/yyyy".
SeasonDay DateOf(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view rest = text.substr(slash + 1);
  return {static_cast<int>(store::Val(text.substr(0, slash))), static_cast<int>(store::Val(rest.substr(0, rest.find('/'))))};
}

void SetFrom(PlayerRecord& p, SeasonDay d) {
  p.AvailableFromMonth = static_cast<std::uint8_t>(d.Month);
  p.AvailableFromDay = static_cast<std::uint8_t>(d.Day);
}
void SetTo(PlayerRecord& p, SeasonDay d) {
  p.AvailableToMonth = static_cast<std::uint8_t>(d.Month);
  p.AvailableToDay = static_cast<std::uint8_t>(d.Day);
}
void SetPeriod(PlayerRecord& p, int k, SeasonDay start, SeasonDay end) {
  p.InactiveFromMonth[k] = static_cast<std::uint8_t>(start.Month);
  p.InactiveFromDay[k] = static_cast<std::uint8_t>(start.Day);
  p.InactiveToMonth[k] = static_cast<std::uint8_t>(end.Month);
  p.InactiveToDay[k] = static_cast<std::uint8_t>(end.Day);
}

// The lowest period slot that `fits`, else slot 5.
template <class Fits>
int SlotOr5(const PlayerRecord& p, Fits fits) {
  for (int k = 1; k <= 5; ++k) {
    if (fits(p, k)) return k;
  }
  return 5;
}

bool Empty(const PlayerRecord& p, int k) { return p.InactiveFromMonth[k] == 0 && p.InactiveToMonth[k] == 0; }
bool EmptyOrOpen(const PlayerRecord& p, int k) { return Empty(p, k) || p.InactiveToMonth[k] == 12; }

// The moves the tool leaves the load to keep as they are: open periods
// stay open while it runs.
class KeptOpenPeriods {
 public:
  KeptOpenPeriods() { store::LoadFlags().TransactionImportRun = true; }
  ~KeptOpenPeriods() { store::LoadFlags().TransactionImportRun = false; }
  KeptOpenPeriods(const KeptOpenPeriods&) = delete;
  KeptOpenPeriods& operator=(const KeptOpenPeriods&) = delete;
};

struct LetterMove {
  SeasonDay Date;
  std::string Team;    // the league's code
  std::string Player;  // "LAST, FIRST", upper case
  std::string Type;    // "A" or "D"
  std::string Code;    // "T", "M", "O", "C", "A", "D", "F" ...
};

std::vector<LetterMove> ReadLetterMoves(int season) {
  std::vector<LetterMove> moves;
  for (const std::string& line : Lines(ReadInput("Transactions.txt"))) {
    const std::vector<std::string> items = store::ReadCsvItems(line);
    if (items.size() < 8 || static_cast<int>(store::Val(items[0])) != season) continue;
    LetterMove move{DateOf(items[1]), Upper(items[3]), Upper(items[4]), Upper(items[7]),
                    items.size() > 8 && !items[8].empty() ? Upper(items[8].substr(0, 1)) : std::string{}};
    for (const auto& [file, league] : kLetterCodeTeams) {
      if (move.Team == file) move.Team = league;
    }
    if (move.Code == "T" && move.Type != "A" && move.Type != "D") {
      throw ToolStop(move.Type + " is an unrecognized transaction!!!");
    }
    if (move.Type == "D") move.Date = store::DayBefore(move.Date);
    moves.push_back(std::move(move));
  }
  return moves;
}

bool LetterKeyMatches(const PlayerRecord& p, const LetterMove& move) {
  const std::string first = Upper(p.FirstName.Str());
  const std::string key = Upper(p.LastName.Str()) + ", " + first.substr(0, 1);
  return move.Player.starts_with(key);
}

void ApplyLetterMove(PlayerRecord& p, LetterMove& move) {
  const bool added = move.Type == "A";
  if (!added && (move.Code == "M" || move.Code == "O" || move.Code == "D")) {
    const int k = move.Code == "D" ? SlotOr5(p, EmptyOrOpen) : SlotOr5(p, Empty);
    move.Date = store::DayAfter(move.Date);
    SetPeriod(p, k, move.Date, kSeasonEnd);
  } else if (added && (move.Code == "C" || move.Code == "A")) {
    const int k = SlotOr5(p, EmptyOrOpen);
    move.Date = store::DayBefore(move.Date);
    if (p.InactiveFromMonth[k] == 0) SetPeriod(p, k, {1, 1}, move.Date);
    p.InactiveToMonth[k] = static_cast<std::uint8_t>(move.Date.Month);
    p.InactiveToDay[k] = static_cast<std::uint8_t>(move.Date.Day);
  } else if (added && move.Code == "F") {
    SetFrom(p, move.Date);
  }
}

struct OldMove {
  SeasonDay Date;
  std::string First, Last, From, To;  // upper case
};

}  // namespace

void ImportLetterCodeTransactions() {
  std::vector<LetterMove> moves = ReadLetterMoves(store::Teams(1).Season);
  ReadToolPlayers(store::Folders().LeagueFolder);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) MakeAvailableAllYear(tables.LeaguePlayers(n));
  store::WriteLeaguePlayers();
  const KeptOpenPeriods kept;
  ForEachClubLoaded(kSide, [&moves](int team) {
    const std::string code = Upper(store::Teams(team).Abbreviation.Str());
    bool any = false;
    for (int pass = 1; pass <= 2; ++pass) {
      for (LetterMove& move : moves) {
        if (move.Team != code || (pass == 1) != (move.Code == "T")) continue;
        any = true;
        for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
          if (!store::IsTeamPlayer(kSide, slot)) continue;
          PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
          if (!LetterKeyMatches(p, move)) continue;
          if (pass == 2) {
            ApplyLetterMove(p, move);
          } else if (move.Type == "A") {
            SetFrom(p, move.Date);
          } else {
            SetTo(p, move.Date);
          }
        }
      }
    }
    if (!any) platform::Tell("No Transactions for " + std::string(platform::Trimmed(store::Teams(team).City.Str())));
  });
  platform::Tell(std::to_string(moves.size()) + " transactions Completed!");
}

void ImportOldSeasonTransactions() {
  const std::string season = std::to_string(store::Teams(1).Season);
  std::vector<OldMove> moves;
  const std::vector<std::string> items = store::ReadCsvItems(ReadInput("Master Transaction File TEXT"));
  for (std::size_t at = 5; at + 5 <= items.size(); at += 5) {
    const std::string& date = items[at];
    if (date.size() < 10 || date.substr(6, 4) != season) continue;
    moves.push_back({{static_cast<int>(store::Val(date.substr(0, 2))), static_cast<int>(store::Val(date.substr(3, 2)))},
                     Upper(items[at + 1]), Upper(items[at + 2]), Upper(items[at + 3]), Upper(items[at + 4])});
  }
  ForEachClubLoaded(kSide, [&moves](int team) {
    const std::string key = Upper(store::Teams(team).City.Str()).substr(0, 5);
    const auto isTeam = [&key](const std::string& club) { return club.substr(0, 5) == key; };
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) MakeAvailableAllYear(store::Sides().SidePlayers(kSide, slot));
    for (const OldMove& move : moves) {
      if (!isTeam(move.From) && !isTeam(move.To)) continue;
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
        if (Upper(p.LastName.Str()) + Upper(p.FirstName.Str()).substr(0, 3) != move.Last + move.First.substr(0, 3)) {
          continue;
        }
        if (!isTeam(move.From)) {
          if (move.From == "DL") {
            for (int k = 1; k <= 5; ++k) {
              if (p.InactiveToMonth[k] != 0) continue;
              const SeasonDay start = p.InactiveFromMonth[k] == 0 ? SeasonDay{1, 1}
                                                                  : SeasonDay{p.InactiveFromMonth[k], p.InactiveFromDay[k]};
              SetPeriod(p, k, start, store::DayBefore(move.Date));
              break;
            }
          } else {
            SetFrom(p, move.Date);
          }
        }
        if (isTeam(move.To)) continue;
        if (move.To == "DL") {
          for (int k = 1; k <= 5; ++k) {
            if (p.InactiveToMonth[k] != 0) continue;
            SetPeriod(p, k, move.Date, {0, 0});
            break;
          }
        } else {
          SetTo(p, store::DayBefore(move.Date));
        }
      }
    }
  });
  platform::Tell(std::to_string(moves.size()) + " Transactions Completed!");
}

}  // namespace zephra::tools::data
