/*
 * Copies chosen players from another folder's player file into the open league. ReadImportSource
 * loads the folder into an ImportSource and sorts the candidates into batter and pitcher lists;
 * the row functions filter those lists into text; ImportPlayers takes the record numbers the rows
 * carry. Record numbers count from 1, so the vectors are indexed with the number less one. The
 * receiving team, its room and the league's folder come from the shared Transactions() state,
 * which must be set before the caption, the spots label or the import is used.
 */
#include "teams/transactions/player_import.h"

#include <algorithm>

#include "platform/dialogs.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/stats/stat_texts.h"
#include "teams/player_moves/move_steps.h"
#include "teams/roster/info_row.h"
#include "teams/stat_resets.h"
#include "teams/transactions/record_numbers.h"
#include "teams/transactions/transaction_steps.h"
#include "teams/transactions/transactions_state.h"

namespace zephra::teams {

namespace {

// Value of TeamMigrated that says Team already holds the player's team; with another value
// ReadImportSource takes the team from OldTeamNumber.
constexpr std::uint8_t kTeamSet = 251;

// Teams 1..80 and 201..240 with their former players at the number plus 100, and the free agents.
// Team 0, a deleted record, falls outside and is not offered.
bool IsCandidateTeam(int team) {
  return (team >= 1 && team <= 80) || team == store::kFreeAgentTeam || (team >= 101 && team <= 180) ||
         (team >= 201 && team <= 240) || (team >= 301 && team <= 340);
}

// Position 1 with his games pitched, then any later position with more fielding games.
int ListPosition(const store::PlayerRecord& p) {
  // The comparison is strict, so a tie keeps the lower position: 5 games pitched and 5 at
  // shortstop give 1, while 6 at shortstop give 6.
  int best = 1;
  int most = p.Pitching[1].G;
  for (int position = 2; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

// The key is compared byte by byte, so upper and lower case sort apart.
std::string NameKey(const store::PlayerRecord& p) { return p.LastName.Str() + "," + p.FirstName.Str(); }

// A stable sort leaves players of the same name in file order. Each record must lie in
// 1..players.size(), since it is used as an index unchecked.
void SortByName(std::vector<int>& records, const std::vector<store::PlayerRecord>& players) {
  std::stable_sort(records.begin(), records.end(), [&players](int a, int b) {
    return NameKey(players[static_cast<std::size_t>(a - 1)]) < NameKey(players[static_cast<std::size_t>(b - 1)]);
  });
}

// The cast to unsigned char is needed: toupper is undefined for a negative char, which an accented
// letter can be.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// A player must pass every filter that is set; one left at its default bound, blank or 0, lets him
// through.
bool Passes(const ImportSource& source, const store::PlayerRecord& p, const ImportFilter& filter) {
  if (filter.Show == ImportShow::Team && p.Team != filter.Team) return false;
  if (filter.Show == ImportShow::FreeAgents && p.Team != store::kFreeAgentTeam) return false;
  const std::string wanted = Upper(std::string(platform::Trimmed(filter.Abbreviation)));
  if (!wanted.empty()) {
    // The abbreviation may match either the player's original team or the team he is on in the
    // browsed folder, without regard to case.
    bool matches = Upper(p.OriginalTeam.Str()) == wanted;
    if (store::IsTeamNumber(p.Team) && static_cast<std::size_t>(p.Team) <= source.Teams.size()) {
      matches = matches || Upper(source.Teams[static_cast<std::size_t>(p.Team - 1)].Abbreviation.Str()) == wanted;
    }
    if (!matches) return false;
  }
  // Both bounds are inclusive: 1990 and 1995 keep the seasons 1990 and 1995 themselves.
  if (filter.FirstYear > 0 && p.Season < filter.FirstYear) return false;
  if (filter.LastYear > 0 && p.Season > filter.LastYear) return false;
  // A position of 1..9 asks for at least one fielding game there, not that it be his main
  // position.
  return filter.Position < 1 || filter.Position > 9 || p.Fielding(filter.Position, 1).G > 0;
}

std::string ListedName(const store::PlayerRecord& p) {
  return platform::Padded(p.LastName.Str() + ", " + p.FirstName.Str(), 20);
}

// Pads on the left, or keeps the last characters when the text is too long: at width 3, "7"
// becomes "  7" and "1234" becomes "234".
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text.substr(text.size() - width) : std::string(width - text.size(), ' ') + text;
}

std::string BatterText(const store::PlayerRecord& p) {
  const store::BattingStatLine& line = p.SeasonBatting;
  // Without at-bats the average is shown as zero instead of dividing by zero.
  const double average = line.AB > 0 ? static_cast<double>(line.H) / line.AB : 0.0;
  return platform::Padded(PositionText(PrimaryPosition(p)), 3) + ListedName(p) + " " + Right(std::to_string(line.AB), 3) +
         " " + store::FormatRateText(average, store::RateStyle::Average) + " " + Right(std::to_string(line.HR), 2) + " " +
         Right(std::to_string(line.RBI), 3);
}

std::string PitcherText(const store::PlayerRecord& p) {
  const store::PitchingStatLine& line = p.Pitching[1];
  // Outs are counted rather than innings, and nine innings are 27 outs: 20 earned runs in 180 outs
  // give 20 * 27 / 180 = 3.00.
  const double era = line.Outs > 0 ? line.ER * 27.0 / line.Outs : 0.0;
  return "P  " + ListedName(p) + " " + Right(std::to_string(line.G), 3) + " " +
         Right(store::InningsPitchedText(line.Outs), 5) + Right(std::to_string(line.W), 3) +
         Right(std::to_string(line.L), 3) + Right(std::to_string(line.Sv), 3) + " " +
         Right(store::FormatNumber(era, "##0.00"), 5);
}

// Keeps the order of `records`, and so the name order, and stores the record number in each row so
// that a choice can be traced back to its player.
std::vector<ImportRow> Rows(const ImportSource& source, const std::vector<int>& records, const ImportFilter& filter,
                            std::string (*text)(const store::PlayerRecord&)) {
  std::vector<ImportRow> rows;
  for (int record : records) {
    const store::PlayerRecord& p = source.Players[static_cast<std::size_t>(record - 1)];
    if (Passes(source, p, filter)) rows.push_back({record, text(p)});
  }
  return rows;
}

int Target() { return Transactions().ImportTargetTeam; }
bool TeamTarget() { return store::IsTeamNumber(Target()); }

// A player new to the league keeps his real season; his replay season,
// playoff lines and extended records start empty.
void FreshStart(store::PlayerRecord& p, int number) {
  const int target = Target();
  p.Team = static_cast<std::int16_t>(target);
  // Both team fields get the target and TeamMigrated is marked, so that a later read does not
  // replace Team with an older number.
  p.OldTeamNumber = static_cast<std::uint8_t>(target);
  p.TeamMigrated = kTeamSet;
  p.PlayerId = static_cast<std::int16_t>(number);
  // Scratch records that only satisfy the reset's parameters; ImportPlayers itself stores empty
  // ones for the new player.
  store::PlayerRecord2 extended{};
  store::PlayerRecord3 opponents{};
  ZeroPlayerRecords(p, extended, opponents, 2);
}

}  // namespace

ImportSource ReadImportSource(const std::filesystem::path& folder) {
  ImportSource source;
  source.Folder = folder;
  const store::RecordFile players(folder / store::kPlayerFile, store::kPlayerRecordLength);
  const double length = static_cast<double>(players.ByteLength()) / store::kPlayerRecordLength;
  // The rounding decides whether a partial last record counts: a length of 10.3 records gives 11.1
  // and so 11, but 10.1 gives 10.9 and so 10.
  const int count = std::min(static_cast<int>(length + kImportRounding), store::kMaxLeaguePlayers);
  players.ReadAll(count, source.Players);
  const store::RecordFile teams(folder / store::kTeamFile, store::kTeamRecordLength);
  teams.ReadAll(store::kMaxTeamNumber, source.Teams);
  for (int team : store::kTeamNumbers) {
    if (source.Teams[static_cast<std::size_t>(team - 1)].InLeague == 1) source.TeamOrder.push_back(team);
  }
  std::stable_sort(source.TeamOrder.begin(), source.TeamOrder.end(), [&source](int a, int b) {
    return source.Teams[static_cast<std::size_t>(a - 1)].City.Raw() <
           source.Teams[static_cast<std::size_t>(b - 1)].City.Raw();
  });
  for (int record = 1; record <= count; ++record) {
    store::PlayerRecord& p = source.Players[static_cast<std::size_t>(record - 1)];
    // The team must be settled before the candidate test below, which looks at Team alone.
    if (p.TeamMigrated != kTeamSet) {
      p.TeamMigrated = kTeamSet;
      p.Team = p.OldTeamNumber;
    }
    if (!IsCandidateTeam(p.Team)) continue;
    // A player who never pitched is listed as a batter only, and one whose main position is
    // pitcher as a pitcher only. One with 3 games pitched and 40 in left field goes into both
    // lists, which is why ImportPlayers removes duplicates.
    const bool pitched = p.Pitching[1].G != 0;
    if (pitched) source.Pitchers.push_back(record);
    if (!pitched || ListPosition(p) != 1) source.Batters.push_back(record);
  }
  SortByName(source.Batters, source.Players);
  SortByName(source.Pitchers, source.Players);
  return source;
}

std::vector<ImportRow> ImportBatterRows(const ImportSource& source, const ImportFilter& filter) {
  return Rows(source, source.Batters, filter, BatterText);
}

std::vector<ImportRow> ImportPitcherRows(const ImportSource& source, const ImportFilter& filter) {
  return Rows(source, source.Pitchers, filter, PitcherText);
}

std::string ImportCaption() {
  return TeamTarget() ? "Import a player to " + TeamCity(Target()) : std::string("Import Free Agents");
}

std::string ImportSpotsText(int selected) {
  // The room is the stored count, not a fresh one; ImportPlayers brings it up to date after a team
  // import.
  const std::string spots =
      TeamTarget() ? std::to_string(Transactions().ImportRoomCount) : std::string("Unlimited");
  return "Roster spots available: " + spots + "  Selected: " + std::to_string(selected);
}

int ImportPlayers(const ImportSource& source, const std::vector<int>& pitchers, const std::vector<int>& batters) {
  std::vector<int> records;
  for (const std::vector<int>* list : {&pitchers, &batters}) {
    for (int record : *list) {
      // Numbers outside the source are dropped silently, and a second appearance of a record is
      // skipped, so the count asked about is the count written.
      const bool known = record >= 1 && static_cast<std::size_t>(record) <= source.Players.size();
      if (known && std::find(records.begin(), records.end(), record) == records.end()) records.push_back(record);
    }
  }
  const int count = static_cast<int>(records.size());
  if (count == 0) return 0;
  const std::string words = count == 1 ? " Player" : " Players";
  const std::string question = "Import " + std::to_string(count) + words + "?";
  if (!platform::Ask(question, "Import Players?", platform::DialogIcon::Critical)) return 0;
  const int target = Target();
  TransactionsState& state = Transactions();
  // Browsing may have left another folder current. The new record numbers are worked out from
  // LeagueFolder, so it must point at the open league before anything is loaded or written.
  store::Folders().LeagueFolder = state.SourceLeagueFolder;
  if (TeamTarget()) {
    LoadSide(1, target);
    // Counted again from the roster after the load; a shortage refuses the whole import, not just
    // the surplus.
    const int room = EmptyRosterEntries(target);
    if (count > room) {
      platform::Tell(TeamCity(target) + " has space for only " + std::to_string(room) + " players!");
      return 0;
    }
  }
  for (int record : records) {
    // The number follows from the file's length, so it is taken anew after each write: with 10
    // whole records the first player gets 11 and the next 12.
    const int number = NumberAfterPlayerFile(kImportRounding);
    store::PlayerRecord p = source.Players[static_cast<std::size_t>(record - 1)];
    FreshStart(p, number);
    store::WritePlayer(number, p);
    // A free agent has no roster entry or side slot, so his empty extended record is written here
    // directly.
    if (!TeamTarget()) {
      WritePlayer2(number, store::PlayerRecord2{});
      continue;
    }
    const int slot = FirstEmptyRosterEntry(target);
    // Filling the entry at once makes the next pass find another slot. The room check above
    // ensures that there is one.
    store::Teams(target).Roster[slot] = static_cast<std::int16_t>(number);
    // This empties the slot's player record too, so the copy has to follow it.
    EmptySlotRecords(1, slot);
    store::Sides().SidePlayers(1, slot) = p;
  }
  if (TeamTarget()) {
    state.ImportRoomCount = EmptyRosterEntries(target);
    // One save after the loop stores the roster and all the new slots together.
    SaveSide(1, target);
  }
  const std::string done = std::to_string(count) + words + " Imported!";
  platform::Tell(done);
  return count;
}

}  // namespace zephra::teams
