/*
 * Three imports that turn differently laid out transaction lists into the season dates of a
 * league's players: when a man is available to his club, and up to five periods in which he is
 * inactive. Each reads its whole list before changing a player, so an unreadable file stops it
 * early. The players are then set to the full year and the clubs are loaded one after another on
 * one side, where moves are matched by club and name. Moves are applied in list order, since a
 * later one overwrites a date or closes a period set by an earlier one.
 */
#include "tools/data/transactions/transaction_imports.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/csv_items.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/text_items.h"
#include "store/state/sides.h"
#include "store/team_load/team_load_flags.h"
#include "store/team_load/upkeep/availability_dates.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/transactions/availability_edits.h"

namespace zephra::tools::data {

namespace {

using platform::TrimmedUpper;
using store::PlayerRecord;
using store::SeasonDay;

constexpr int kSide = 1;
constexpr std::string_view kLetterCodeButton = "TransactionsCommand";

// The text export's team codes that differ from the league's.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLetterCodeTeams{{
    {"CHA", "CHW"}, {"CHN", "CHC"}, {"NYA", "NYY"}, {"NYN", "NYM"}, {"PHL", "PHI"}, {"SL", "STL"},
}};

std::string Trim(std::string_view text) { return std::string(platform::Trimmed(text)); }

// The text is dereferenced right after the check, which relies on StopUnread not returning.
std::string ReadInput(const std::string& name) {
  const std::filesystem::path file = store::Folders().ProgramFolder / name;
  const std::optional<std::string> text = store::ReadTextFile(file);
  if (!text) StopUnread(file);
  return *text;
}

// A run of line ends counts as one break, so "a", two line ends and "b" give two lines and no
// empty one.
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
  // Without a slash there is no date to read and the default day is returned. "4/15/1999" leaves
  // "15/1999" as the rest, whose part before the next slash is the day 15.
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return {};
  const std::string_view rest = text.substr(slash + 1);
  return {static_cast<int>(store::Val(text.substr(0, slash))), static_cast<int>(store::Val(rest.substr(0, rest.find('/'))))};
}

// The lowest period slot that `fits`, else slot 5.
template <class Fits>
int SlotOr5(const PlayerRecord& p, Fits fits) {
  for (int k = 1; k <= 5; ++k) {
    if (fits(p, k)) return k;
  }
  // Slot 5 is returned even if it does not fit, so when all are in use the caller writes over the
  // last period.
  return 5;
}

// Only the months are tested; 0 in both means the slot is unused.
bool Empty(const PlayerRecord& p, int k) { return p.InactiveFromMonth[k] == 0 && p.InactiveToMonth[k] == 0; }
// Month 12 is the end SetPeriod gets from kSeasonEnd, so it stands for a period not closed yet. A
// period truly ending in December reads the same.
bool EmptyOrOpen(const PlayerRecord& p, int k) { return Empty(p, k) || p.InactiveToMonth[k] == 12; }

// The moves the tool leaves the load to keep as they are: open periods
// stay open while it runs.
class KeptOpenPeriods {
 public:
  // Setting the flag in a constructor and clearing it in the destructor ends it also when a club's
  // load throws. It is cleared to false, not to an earlier value.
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
    // Item 0 is the season, 1 the date, 3 the team, 4 the player and 7 the type. The code in item
    // 8 may be absent and is then left empty.
    if (items.size() < 8 || static_cast<int>(store::Val(items[0])) != season) continue;
    LetterMove move{DateOf(items[1]), TrimmedUpper(items[3]), TrimmedUpper(items[4]), TrimmedUpper(items[7]),
                    items.size() > 8 && !items[8].empty() ? TrimmedUpper(items[8].substr(0, 1)) : std::string{}};
    // The loop goes on after a match. That works because none of the league codes on the right is
    // also a file code on the left; a new pair must keep to this.
    for (const auto& [file, league] : kLetterCodeTeams) {
      if (move.Team == file) move.Team = league;
    }
    // For code T the type is settled here, which lets the import treat any trade that is not "A"
    // as a departure.
    if (move.Code == "T" && move.Type != "A" && move.Type != "D") {
      throw ToolStop(move.Type + " is an unrecognized transaction!!!");
    }
    // A departure is kept as the last day with the club: one dated 6/10 is stored as 6/9. Trades
    // use it as it stands, while ApplyLetterMove goes a day forward again for the start of a
    // period.
    if (move.Type == "D") move.Date = store::DayBefore(move.Date);
    moves.push_back(std::move(move));
    Progress().Show(kLetterCodeButton, std::to_string(moves.size()) + " transactions..");
    Progress().Yield();
  }
  return moves;
}

bool LetterKeyMatches(const PlayerRecord& p, const LetterMove& move) {
  const std::string first = TrimmedUpper(p.FirstName.Str());
  // Only the last name and the first initial count: "SMITH, J" fits "SMITH, JOHN" and "SMITH, JIM"
  // alike.
  const std::string key = TrimmedUpper(p.LastName.Str()) + ", " + first.substr(0, 1);
  return move.Player.starts_with(key);
}

// Handles the moves other than trades: departures open a period, returns close one, and code F
// sets the first available day. Other pairs of type and code change nothing.
void ApplyLetterMove(PlayerRecord& p, LetterMove& move) {
  const bool added = move.Type == "A";
  const bool dropped = move.Type == "D";
  if (dropped && (move.Code == "M" || move.Code == "O" || move.Code == "D")) {
    // Code D may take over a slot that is still open, so the running period starts anew on this
    // date. M and O look for an unused slot.
    const int k = move.Code == "D" ? SlotOr5(p, EmptyOrOpen) : SlotOr5(p, Empty);
    move.Date = store::DayAfter(move.Date);
    SetPeriod(p, k, move.Date, kSeasonEnd);
  } else if (added && (move.Code == "C" || move.Code == "A")) {
    // An open period is closed on the day before the return: 7/1 to 12/31 with a return on 7/16
    // becomes 7/1 to 7/15. Closed periods do not fit and are passed over.
    const int k = SlotOr5(p, EmptyOrOpen);
    move.Date = store::DayBefore(move.Date);
    // Nothing was open, so he has been away since the season began: a return on 4/20 gives 1/1 to
    // 4/19.
    if (p.InactiveFromMonth[k] == 0) SetPeriod(p, k, {1, 1}, move.Date);
    SetPeriodEnd(p, k, move.Date);
  } else if (added && move.Code == "F") {
    SetFrom(p, move.Date);
  }
}

struct OldMove {
  SeasonDay Date;
  std::string First, Last, From, To;  // upper case
};

// The first feed's club names and the team numbers the league gives them.
constexpr std::array<std::pair<std::string_view, int>, 32> kFeedClubs{{
    {"ARIZONA DIAMONDBACKS", 1},   {"COLORADO ROCKIES", 2},     {"LOS ANGELES DODGERS", 3},  {"SAN DIEGO PADRES", 4},
    {"SAN FRANCISCO GIANTS", 5},   {"CHICAGO CUBS", 11},        {"CINCINNATI REDS", 12},     {"MILWAUKEE BREWERS", 13},
    {"PITTSBURGH PIRATES", 14},    {"ST. LOUIS CARDINALS", 15}, {"ATLANTA BRAVES", 21},      {"FLORIDA MARLINS", 22},
    {"MIAMI MARLINS", 22},         {"NEW YORK METS", 23},       {"PHILADELPHIA PHILLIES", 24}, {"WASHINGTON NATIONALS", 25},
    {"HOUSTON ASTROS", 41},        {"LOS ANGELES ANGELS", 42},  {"OAKLAND ATHLETICS", 43},   {"SEATTLE MARINERS", 44},
    {"TEXAS RANGERS", 45},         {"CHICAGO WHITE SOX", 51},   {"CLEVELAND INDIANS", 52},   {"DETROIT TIGERS", 53},
    {"KANSAS CITY ROYALS", 54},    {"MINNESOTA TWINS", 55},     {"BALTIMORE ORIOLES", 61},   {"BOSTON RED SOX", 62},
    {"NEW YORK YANKEES", 63},      {"TAMPA BAY DEVIL RAYS", 64}, {"TAMPA BAY RAYS", 64},     {"TORONTO BLUE JAYS", 65},
}};

// The place in this list plus one is the month number.
constexpr std::array<std::string_view, 12> kMonthCodes = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

int FeedClub(const std::string& name) {
  for (const auto& [club, team] : kFeedClubs) {
    if (club == name) return team;
  }
  // A longer name not in the table counts as the free agents; one of up to three characters, or
  // none, gives 0 for no club.
  return name.size() > 3 ? store::kFreeAgentTeam : 0;
}

struct FeedMove {
  std::string Key;  // first and last name, no blank
  SeasonDay Date;
  int Code = 0;
  int Leaves = 0;
  int Joins = 0;
};

bool Among(int code, std::initializer_list<int> codes) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// Outside the season: November, December and October 9 on; January,
// February and March 1 unless the move is one of the two early codes.
bool OutOfSeason(const FeedMove& move) {
  // 10/8 is still inside and 10/9 is out; 3/1 is out and 3/2 is in. A month that could not be read
  // is 0 and falls among the early ones.
  const SeasonDay d = move.Date;
  if (d.Month >= 11 || (d.Month == 10 && d.Day >= 9)) return true;
  const bool early = d.Month <= 2 || (d.Month == 3 && d.Day == 1);
  return early && move.Code != 29 && move.Code != 33;
}

// One player's moves with his club, oldest first.
void ApplyFeedMoves(PlayerRecord& p, int team, const std::vector<FeedMove>& moves) {
  // Compared with case, as the feed's key is only trimmed too.
  const std::string key = Trim(p.FirstName.Str()) + Trim(p.LastName.Str());
  int previous = 0;
  int period = 0;
  // Both 0 and 12 as the end month count as open, the latter because periods here start with
  // kSeasonEnd as their end.
  const auto open = [&p, &period] {
    return period >= 1 && p.InactiveFromMonth[period] != 0 &&
           (p.InactiveToMonth[period] == 0 || p.InactiveToMonth[period] == 12);
  };
  const auto close = [&p, &period](SeasonDay end) { SetPeriodEnd(p, period, end); };
  for (const FeedMove& move : moves) {
    if ((move.Leaves != team && move.Joins != team) || move.Key != key) continue;
    // Skipped without becoming the previous code, so several 2s in a row after a 40 are all passed
    // over.
    if (move.Code == 2 && previous == 40) continue;
    // Noted before the season test, so a 40 out of season still affects a 2 that follows it.
    previous = move.Code;
    if (OutOfSeason(move)) continue;
    const SeasonDay before = store::DayBefore(move.Date);
    if (move.Leaves == team) {
      // These codes end his time with the club the day before the move; a later one overwrites the
      // date.
      if (Among(move.Code, {0, 5, 9, 14, 18, 49})) {
        SetTo(p, before);
      } else if (Among(move.Code, {2, 11, 17, 20, 22, 24, 29, 41, 50, 51, 55, 58, 64, 67, 75})) {
        // A sixth stint away takes the fifth slot again.
        if (!open()) {
          period = std::min(period + 1, 5);
          SetPeriod(p, period, move.Date, kSeasonEnd);
        }
      } else if (Among(move.Code, {34, 36, 76}) && period >= 1) {
        close(before);
      }
    }
    // Not an else: a move whose two clubs are the same goes through both branches, and codes 34,
    // 36 and 76 are listed in each.
    if (move.Joins == team) {
      if (Among(move.Code, {5, 10, 13, 49, 72})) {
        SetFrom(p, move.Date);
      } else if (Among(move.Code, {3, 34, 36, 37, 39, 41, 51, 56, 59, 66, 68, 71, 76})) {
        // With a period from 5/28, a return on 6/12 ends it on 6/11. With no period so far, the
        // move is his arrival and 6/12 becomes his first available day.
        if (period >= 1) {
          close(before);
        } else {
          SetFrom(p, move.Date);
        }
      }
    }
  }
}

// Availability kept as the tool sets it while it runs.
class KeptRawAvailability {
 public:
  // Works like KeptOpenPeriods with another load flag: set for the length of the club walk and
  // cleared on any way out.
  KeptRawAvailability() { store::LoadFlags().TransactionStatsRun = true; }
  ~KeptRawAvailability() { store::LoadFlags().TransactionStatsRun = false; }
  KeptRawAvailability(const KeptRawAvailability&) = delete;
  KeptRawAvailability& operator=(const KeptRawAvailability&) = delete;
};

}  // namespace

void ImportFirstFeedTransactions(const std::filesystem::path& league, platform::Talk& talk) {
  const std::filesystem::path file = league / "Trans_csv.txt";
  const std::optional<std::string> text = store::ReadTextFile(file);
  if (!text) StopUnread(file);
  std::vector<std::string> lines = Lines(*text);
  // The last line is left out of the moves. The test is needed because pop_back on an empty vector
  // is undefined.
  if (!lines.empty()) lines.pop_back();
  std::vector<FeedMove> moves;
  // Walked from the bottom up because ApplyFeedMoves needs the oldest move first: it depends on
  // the previous code and on the period opened last.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < 7) {
      const std::size_t cut = line->find_first_of(",;", start);
      fields.push_back(line->substr(start, cut == std::string::npos ? std::string::npos : cut - start));
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
    // A short line is padded with empty fields, so the reads up to fields[6] stay in range.
    fields.resize(7);
    const std::string date = TrimmedUpper(fields[3]);
    // The month is taken from the fourth to sixth characters and the day from the first two:
    // "05-APR-2010" gives 4/5. An unknown or too short month becomes 0.
    const auto month = std::find(kMonthCodes.begin(), kMonthCodes.end(), date.size() >= 6 ? date.substr(3, 3) : "");
    moves.push_back({Trim(fields[2]) + Trim(fields[1]),
                     {month == kMonthCodes.end() ? 0 : static_cast<int>(month - kMonthCodes.begin()) + 1,
                      static_cast<int>(store::Val(date.substr(0, 2)))},
                     static_cast<int>(store::Val(fields[4])), FeedClub(TrimmedUpper(fields[5])), FeedClub(TrimmedUpper(fields[6]))});
  }
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // Set for every league player and written out before the walk, so that the clubs are loaded with
  // full-year dates.
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) MakeAvailableAllYear(tables.LeaguePlayers(n));
  store::WriteLeaguePlayers(league);
  const KeptRawAvailability kept;
  ForEachClubLoaded(league, kSide, [&moves](int team, int) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::IsTeamPlayer(kSide, slot)) ApplyFeedMoves(store::Sides().SidePlayers(kSide, slot), team, moves);
    }
  });
  talk.Message("Done With" + store::Str(static_cast<std::int64_t>(moves.size())) + " Transactions!");
}

void ImportLetterCodeTransactions(const std::filesystem::path& league, platform::Talk& talk) {
  // Read first, so an unrecognized trade type stops the import before the players are reset.
  std::vector<LetterMove> moves = ReadLetterMoves(store::Teams(1).Season);
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) MakeAvailableAllYear(tables.LeaguePlayers(n));
  store::WriteLeaguePlayers(league);
  Progress().Show(kLetterCodeButton, "Registering transactions..");
  const KeptOpenPeriods kept;
  ForEachClubLoaded(league, kSide, [&moves, &talk](int team, int) {
    const std::string code = TrimmedUpper(store::Teams(team).Abbreviation.Str());
    bool any = false;
    // Trades go first, whatever their place in the list, and set the limits of his stay. The
    // second pass takes the other codes, so a code F arrival overwrites the start a trade has set.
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
            // The date was already moved to the last day with the club when the list was read.
            SetTo(p, move.Date);
          }
        }
      }
    }
    // Tells that the list has no move for the club's code; moves that matched none of its players
    // do not bring up this message.
    if (!any) talk.Message("No Transactions for " + std::string(platform::Trimmed(store::Teams(team).City.Str())));
  });
  talk.Message(std::to_string(moves.size()) + " transactions Completed!");
}

void ImportOldSeasonTransactions(const std::filesystem::path& league, platform::Talk& talk) {
  const std::string season = std::to_string(store::Teams(1).Season);
  std::vector<OldMove> moves;
  const std::vector<std::string> items = store::ReadCsvItems(ReadInput("Master Transaction File TEXT"));
  // Five items make a move: date, first name, last name, from and to. The first five are passed
  // over, and an incomplete group at the end is not read.
  for (std::size_t at = 5; at + 5 <= items.size(); at += 5) {
    const std::string& date = items[at];
    // The year stands after "mm/dd/", at offset 6, and the length test keeps substr in range.
    if (date.size() < 10 || date.substr(6, 4) != season) continue;
    moves.push_back({{static_cast<int>(store::Val(date.substr(0, 2))), static_cast<int>(store::Val(date.substr(3, 2)))},
                     TrimmedUpper(items[at + 1]), TrimmedUpper(items[at + 2]), TrimmedUpper(items[at + 3]), TrimmedUpper(items[at + 4])});
  }
  ForEachClubLoaded(league, kSide, [&moves](int team, int) {
    // Clubs are compared by the first five letters of the city, so "CHICAGO" is matched as
    // "CHICA".
    const std::string key = TrimmedUpper(store::Teams(team).City.Str()).substr(0, 5);
    const auto isTeam = [&key](const std::string& club) { return club.substr(0, 5) == key; };
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) MakeAvailableAllYear(store::Sides().SidePlayers(kSide, slot));
    for (const OldMove& move : moves) {
      if (!isTeam(move.From) && !isTeam(move.To)) continue;
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
        // The full last name and three letters of the first must agree, so "JOHN" and "JOHNNY"
        // count as the same.
        if (TrimmedUpper(p.LastName.Str()) + TrimmedUpper(p.FirstName.Str()).substr(0, 3) != move.Last + move.First.substr(0, 3)) {
          continue;
        }
        if (!isTeam(move.From)) {
          if (move.From == "DL") {
            for (int k = 1; k <= 5; ++k) {
              // A zero end month is either the open period or an unused slot. Slots fill from 1
              // upward, so the open one is met first.
              if (p.InactiveToMonth[k] != 0) continue;
              // Back from the list on 5/10 with a period open since 4/20 gives 4/20 to 5/9. With
              // none open, the absence is taken from 1/1 to 5/9.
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
            // The end 0/0 keeps the period open until a later move from "DL" closes it. If all
            // five slots have an end, nothing is recorded.
            SetPeriod(p, k, move.Date, {0, 0});
            break;
          }
        } else {
          // Any other destination means he left the club, with the day before as his last.
          SetTo(p, store::DayBefore(move.Date));
        }
      }
    }
  });
  talk.Message(std::to_string(moves.size()) + " Transactions Completed!");
}

}  // namespace zephra::tools::data
