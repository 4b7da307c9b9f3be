/*
 * Turns two different lineup exports into daily-lineup entries. Each export is read whole into
 * memory, then the clubs are loaded one after another into the lineup side, their old entries
 * emptied and the rows with their club number replayed. A name match against the roster gives the
 * slot and the export gives the position. The second import also builds a schedule from its rows
 * and writes it before the lineups.
 */
#include "tools/data/lineups/feed_lineups.h"

#include <array>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "teams/daily/daily_store.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/lineups/lineup_kit.h"
#include "tools/data/schedules/schedule_kit.h"

namespace zephra::tools::data {

namespace {

constexpr int kSecondFeedItems = 6;

// Nicknames are matched exactly, case included. Indians and Guardians both lead to CLE, so a file
// may use either.
constexpr std::array<std::pair<std::string_view, std::string_view>, 31> kSecondFeedCodes{{
    {"Brewers", "MIL"}, {"Dodgers", "LAN"},   {"Athletics", "ATH"}, {"Marlins", "MIA"}, {"Diamondbacks", "ARI"},
    {"Twins", "MIN"},   {"Braves", "ATL"},    {"Yankees", "NYA"},   {"Red Sox", "BOS"}, {"Mets", "NYN"},
    {"White Sox", "CHA"}, {"Phillies", "PHI"}, {"Cubs", "CHN"},     {"Pirates", "PIT"}, {"Reds", "CIN"},
    {"Padres", "SD"},   {"Indians", "CLE"},   {"Giants", "SF"},     {"Guardians", "CLE"}, {"Mariners", "SEA"},
    {"Rockies", "COL"}, {"Cardinals", "STL"}, {"Tigers", "DET"},    {"Rays", "TB"},     {"Astros", "HOU"},
    {"Rangers", "TEX"}, {"Royals", "KC"},     {"Blue Jays", "TOR"}, {"Angels", "LAA"},  {"Nationals", "WAS"},
    {"Orioles", "BAL"},
}};

struct FeedEntry {
  std::string Key;  // first and last name run together
  int Position = 0;
};

struct FirstFeedRecord {
  int Team = 0;
  int Month = 0;
  int Day = 0;
  int Game = 1;
  std::vector<FeedEntry> Entries;  // spots 1..10, or 1..9
};

// The club a first-feed name (its city in capitals) names: the highest.
int FirstFeedClub(const std::string& name) {
  const std::string key = platform::UpperCase(name);
  int found = 0;
  for (const int team : InLeagueClubs()) {
    const std::string city = Key(store::Teams(team).City.Str());
    // Two clubs in one city are told apart by number: CHI CUBS fits a Chicago club numbered up to
    // 40, CHI WHITE SOX one above 40.
    const bool matches = city == key || (city == "CHICAGO" && key == (team <= 40 ? "CHI CUBS" : "CHI WHITE SOX")) ||
                         (city == "NEW YORK" && key == (team <= 40 ? "NY METS" : "NY YANKEES"));
    if (matches) found = team;
  }
  return found;
}

std::vector<FirstFeedRecord> ReadFirstFeedRecords(const std::filesystem::path& league) {
  CsvRows rows = OpenInputRows(store::ResolveFileName(league, kFirstFeedLineupFile),
                               kFirstFeedLineupItems);
  std::vector<FirstFeedRecord> records;
  int team = 0;
  // Indexed by spot, with index 0 unused, and kept from record to record; a spot holds 0 until its
  // first known position text.
  std::array<int, 11> lastPosition{};
  while (rows.Next()) {
    const std::string name = FirstFeedCity(rows.Item(1));
    // A name no club carries keeps the club of the record before.
    if (const int named = FirstFeedClub(name); named != 0) team = named;
    FirstFeedRecord record;
    record.Team = team;
    record.Month = static_cast<int>(rows.Number(4));
    record.Day = static_cast<int>(rows.Number(5));
    // Games of the day count from 1, so a 0 in the file is filed as game 1.
    record.Game = rows.Number(9) == 0 ? 1 : static_cast<int>(rows.Number(9));
    // One record of the export lists nine entries and an empty group.
    const bool nineOnly = platform::UpperCase(name) == "TAMPA BAY" && record.Month == 5 && record.Day == 17 &&
                          rows.Number(6) == 2009;
    const int entries = nineOnly ? 9 : 10;
    for (int spot = 1; spot <= entries; ++spot) {
      // A spot takes three items, the two name parts and the position: spot 1 has items 10 to 12,
      // spot 10 has items 37 to 39.
      const int first = 10 + (spot - 1) * 3;
      // A position text the table lacks keeps the spot's position of the record before.
      if (const std::optional<int> position = PositionOfText(rows.Item(first + 2))) {
        lastPosition[static_cast<std::size_t>(spot)] = *position;
      }
      record.Entries.push_back({std::string(platform::Trimmed(rows.Item(first))) +
                                    std::string(platform::Trimmed(rows.Item(first + 1))),
                                lastPosition[static_cast<std::size_t>(spot)]});
    }
    records.push_back(std::move(record));
  }
  return records;
}

struct SecondFeedRow {
  int Month = 0;
  int Day = 0;
  int Game = 1;
  int Team = 0;
  int Visitor = 0;
  int Home = 0;
  std::string Player;
  int Position = 0;
  int Spot = 0;
};

// The stop comes while the file is still being read, before the schedule or a lineup is changed.
// An empty nickname stops the import too, as the table has no such entry.
int TeamOfNickname(const std::string& nickname) {
  for (const auto& [name, code] : kSecondFeedCodes) {
    if (nickname == name) return ClubOfCode(code, ClubPick::Highest);
  }
  throw ToolStop("Missing:" + nickname);
}

std::vector<SecondFeedRow> ReadSecondFeedRows() {
  const std::filesystem::path file =
      store::ResolveFileName(InputFolder(InputSet::SecondFeed), SecondFeedLineupFileName(OpenSeason()));
  CsvRows rows = OpenInputRows(file, kSecondFeedItems);
  rows.SkipHeader();
  std::vector<SecondFeedRow> read;
  while (rows.Next()) {
    const std::string& game = rows.Item(1);
    SecondFeedRow row;
    row.Month = ValueAt(game, 0, 2);
    row.Day = ValueAt(game, 3, 2);
    // The last character of the game text is the game of the day; 0 or an empty text means game 1.
    const int number = game.empty() ? 0 : ValueAt(game, game.size() - 1, 1);
    row.Game = number == 0 ? 1 : number;
    row.Team = ClubOfCode(rows.Item(4), ClubPick::Highest);
    // The clubs stand between the 11 characters of the date part and the last two characters. In
    // "04/05/2019 Cubs@Reds 1", 22 characters long, 9 are taken from index 11, giving "Cubs@Reds".
    // A text of 13 characters or fewer gives no clubs and stops at the nickname lookup.
    const std::string clubs = game.size() > 13 ? game.substr(11, game.size() - 13) : std::string();
    const std::size_t at = clubs.find('@');
    row.Visitor = TeamOfNickname(clubs.substr(0, at));
    row.Home = TeamOfNickname(at == std::string::npos ? std::string() : clubs.substr(at + 1));
    row.Player = std::string(platform::Trimmed(rows.Item(3)));
    const std::string position = std::string(platform::Trimmed(rows.Item(5)));
    // The file's 11 is stored as 10, the number the position table gives the DH.
    row.Position = position == "11" ? 10 : static_cast<int>(rows.Number(5));
    const std::string spot = std::string(platform::Trimmed(rows.Item(6)));
    // The file's 0 is stored as 10, the starting pitcher's spot, so that it passes the 1 to 10
    // check when the lineups are filled.
    row.Spot = spot == "0" ? 10 : static_cast<int>(rows.Number(6));
    read.push_back(std::move(row));
  }
  return read;
}

// One game per date, game of the day and pair of clubs, in file order.
std::vector<store::ScheduleRecord> GamesOf(const std::vector<SecondFeedRow>& rows) {
  // The rows list players, so a game comes up many times. Its first row books both clubs for that
  // date and game number, and a later row naming either club for the same date and number adds
  // nothing.
  std::set<std::tuple<int, int, int, int>> booked;  // club, month, day, game
  std::vector<store::ScheduleRecord> games;
  for (const SecondFeedRow& row : rows) {
    if (booked.contains({row.Visitor, row.Month, row.Day, row.Game}) ||
        booked.contains({row.Home, row.Month, row.Day, row.Game})) {
      continue;
    }
    store::ScheduleRecord game = UnplayedGame();
    game.Month = static_cast<std::uint8_t>(row.Month);
    game.Day = static_cast<std::uint8_t>(row.Day);
    game.VisitorTeam = static_cast<std::uint8_t>(row.Visitor);
    game.HomeTeam = static_cast<std::uint8_t>(row.Home);
    // The rows hold no day or night mark, so every game gets the same letter.
    game.DayNightLetter.Set("N");
    game.GameOfDay = static_cast<std::uint8_t>(row.Game);
    games.push_back(game);
    booked.insert({row.Visitor, row.Month, row.Day, row.Game});
    booked.insert({row.Home, row.Month, row.Day, row.Game});
  }
  return games;
}

void FillFromSecondFeed(int team, const std::vector<SecondFeedRow>& rows) {
  for (const SecondFeedRow& row : rows) {
    if (row.Team != team || !ManagerMonth(row.Month) || row.Spot < 1 || row.Spot > 10) continue;
    int found = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!ClubPlayerAt(slot)) continue;
      const std::string name = NameKey(store::Sides().SidePlayers(kLineupSide, slot));
      // The file's text only has to begin with the roster name, so "Bob Smith Jr." finds "Bob
      // Smith". The search runs on to the last slot, so the highest match is kept.
      if (row.Player.compare(0, name.size(), name) == 0) found = slot;
    }
    // The stored entry is read before it is changed: a player missing from the roster still has
    // his position recorded, while the slot number stays as it was.
    teams::DailyEntry entry = teams::ReadDailyEntry(team, row.Month, row.Day, row.Spot, row.Game);
    entry.Position = row.Position;
    if (found > 0) entry.Slot = found;
    teams::WriteDailyEntry(team, row.Month, row.Day, row.Spot, row.Game, entry);
  }
}

}  // namespace

std::string SecondFeedLineupFileName(int season) { return "Lineups_" + std::to_string(season) + ".csv"; }

void ImportFirstFeedDailyLineups(const std::filesystem::path& league, platform::Talk& talk) {
  // Club names in the export are looked up by the team table's cities, so the table has to be
  // loaded before the file is read.
  store::LoadLeagueTeams(league);
  const std::vector<FirstFeedRecord> records = ReadFirstFeedRecords(league);
  ForEachClubLoaded(league, kLineupSide, [&records](int team, int) {
    // Emptying comes before the refill, as entries without a roster match are skipped below and
    // would otherwise keep an earlier player.
    ClearManagerMonths(team);
    for (const FirstFeedRecord& record : records) {
      if (record.Team != team || !ManagerMonth(record.Month)) continue;
      for (std::size_t i = 0; i < record.Entries.size(); ++i) {
        const FeedEntry& entry = record.Entries[i];
        int found = 0;
        for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
          // The names are compared whole and with case, with nothing between first and last name,
          // as the entry's key was built. Of two equal names the higher slot is kept.
          if (ClubPlayerAt(slot) && NameKey(store::Sides().SidePlayers(kLineupSide, slot), "") == entry.Key) {
            found = slot;
          }
        }
        if (found == 0) continue;
        teams::WriteDailyEntry(team, record.Month, record.Day, static_cast<int>(i) + 1, record.Game,
                               {found, entry.Position});
      }
    }
    Progress().Yield();
  });
  TellDone(talk, "Done With Daily Lineups!");
}

void ImportSecondFeedDailyLineups(const std::filesystem::path& league, platform::Talk& talk) {
  const std::vector<SecondFeedRow> rows = ReadSecondFeedRows();
  const std::vector<store::ScheduleRecord> games = GamesOf(rows);
  // The count is shown before the schedule and the lineups are written.
  TellDone(talk, "GameCt: " + std::to_string(games.size()));
  WriteNewSchedule(league, games);
  ForEachClubLoaded(league, kLineupSide, [&rows](int team, int) {
    // Rows write only the entries they name, so the rest has to be emptied beforehand.
    teams::ClearDailyStore(team, teams::DailyClearKind::All);
    FillFromSecondFeed(team, rows);
    Progress().Yield();
  });
  TellDone(talk, "DONE");
}

}  // namespace zephra::tools::data
