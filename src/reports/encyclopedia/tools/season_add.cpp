/*
 * Appends the players and teams of chosen season folders to the current encyclopedia. RunSeasonAdd
 * checks the choices, counts the seasons already held, may empty the encyclopedia, then runs the
 * player half and the team half and offers to rebuild the careers. Each half goes folder by
 * folder: it reads the folder's files into memory, asks about seasons already counted, and appends
 * regular records together with playoff copies. The team half sums playoff totals in the open
 * league's own tables, so it borrows them and puts them back when it ends. The count must come
 * before either half, since the duplicate checks read it.
 */
#include "reports/encyclopedia/tools/season_add.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "platform/dialogs.h"
#include "postgame/playoffs/playoff_team_stats.h"
#include "reports/encyclopedia/career_build.h"
#include "reports/encyclopedia/tools/seasons_list.h"
#include "store/state/cursors.h"
#include "store/files/file_names.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/teams/team_record.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

namespace fs = std::filesystem;

// Stat set 2, the one a playoff copy overwrites with playoff figures.
constexpr int kReplay = 2;
constexpr int kSide = 1;

using TeamTable = store::Array1<store::TeamRecord, 1, store::kMaxTeamNumber>;

void Show(const EncyclopediaProgress& progress, const std::string& text) {
  if (progress) progress(text);
}

// A non-negative number gets a leading space, so "data for" joined with 1998 reads "data for
// 1998".
std::string Str(int value) { return (value >= 0 ? " " : "") + std::to_string(value); }

// A season folder's club table: its "Teamdata" records 1..80 and 201..240;
// every other number is an empty club.
std::unique_ptr<TeamTable> ReadClubs(const fs::path& folder) {
  auto clubs = std::make_unique<TeamTable>();
  const store::RecordFile file(store::ResolveFileName(folder, store::kTeamFile), store::kTeamRecordLength);
  std::vector<std::pair<long, store::TeamRecord*>> wanted;
  for (const int t : store::kTeamNumbers) wanted.emplace_back(t, &(*clubs)[t]);
  file.ReadEach(wanted);
  return clubs;
}

// A season folder's players with their extended and playoff records, by
// player number (element 0 is player 1), each upgraded to its 16-bit team.
struct FolderPlayers {
  std::vector<store::PlayerRecord> Players;
  std::vector<store::PlayerRecord2> Extensions;
  std::vector<store::PlayoffStatsRecord> Playoffs;
};

FolderPlayers ReadPlayers(const fs::path& folder) {
  FolderPlayers read;
  const store::RecordFile players(store::ResolveFileName(folder, store::kPlayerFile), store::kPlayerRecordLength);
  // The player file's count sizes all three reads, so one index finds the same player in each
  // vector.
  const int count = store::EncyclopediaRecordCount(players);
  players.ReadAll(count, read.Players);
  // Upgraded before anyone reads Team, which the club lookups below depend on.
  for (store::PlayerRecord& p : read.Players) store::ApplyTeamNumberUpgrade(p);
  store::RecordFile(store::ResolveFileName(folder, store::kPlayerFile2), store::kPlayerRecord2Length)
      .ReadAll(count, read.Extensions);
  store::RecordFile(store::ResolveFileName(folder, store::kPlayoffStatsFile), store::kPlayoffStatsRecordLength)
      .ReadAll(count, read.Playoffs);
  return read;
}

bool HasPlayoffGames(const store::PlayoffStatsRecord& playoff) {
  // Either a batting or a pitching appearance is enough, so a pitcher without batting games still
  // gets a playoff copy.
  return playoff.PlayoffBattingExtra.G > 0 || playoff.PlayoffPitching.G != 0;
}

// The regular record with his playoff lines in stat set 2.
store::PlayerRecord PlayoffCopy(store::PlayerRecord copy, const store::PlayoffStatsRecord& playoff) {
  // Figures not assigned below keep the regular season's values, because copy starts as the
  // regular record.
  copy.VelocityMarker = store::kPlayoffCopyMark;
  for (int hand = 1; hand <= 2; ++hand) {
    copy.Batting(kReplay, hand) = playoff.PlayoffBatting[hand];
    copy.Against(kReplay, hand) = playoff.PlayoffAgainst[hand];
  }
  store::BattingExtraLine& extra = copy.BattingExtra[kReplay];
  extra.G = playoff.PlayoffBattingExtra.G;
  extra.R = playoff.PlayoffBattingExtra.R;
  extra.SB = playoff.PlayoffBattingExtra.SB;
  extra.CS = playoff.PlayoffBattingExtra.CS;
  store::PitchingStatLine& pitching = copy.Pitching[kReplay];
  const store::PitchingStatLine& from = playoff.PlayoffPitching;
  pitching.G = from.G;
  pitching.GS = from.GS;
  pitching.GF = from.GF;
  pitching.CG = from.CG;
  pitching.Sv = from.Sv;
  pitching.W = from.W;
  pitching.L = from.L;
  pitching.ER = from.ER;
  pitching.R = from.R;
  pitching.WP = from.WP;
  pitching.BK = from.BK;
  pitching.BF = from.BF;
  pitching.Outs = from.Outs;
  for (int pos = 1; pos <= 9; ++pos) {
    store::FieldingStatLine& f = copy.Fielding(pos, kReplay);
    const store::FieldingStatLine& pf = playoff.PlayoffFielding[pos];
    // The whole fielding line is replaced, then GS is put back, so it keeps the regular record's
    // value.
    const std::uint8_t started = f.GS;
    f = pf;
    f.GS = started;
  }
  return copy;
}

// The last season of the folder the encyclopedia already holds, or 0.
template <class Records, class Holds>
int DuplicateSeason(const Records& records, Holds holds) {
  int season = 0;
  for (const auto& r : records) {
    // The range test comes first because holds uses Season as an index into the counts.
    if (r.Season < store::kFirstEncyclopediaSeason || r.Season > store::kLastEncyclopediaSeason) continue;
    // No early exit: with 1998 and then 1999 both held, the answer is 1999.
    if (holds(r)) season = r.Season;
  }
  return season;
}

bool AcceptDuplicate(int season, const char* kind, const SeasonAddChoices& choices) {
  // When the encyclopedia is to be emptied first, the counts were taken before the emptying and
  // still show its old seasons, so the question is skipped.
  if (season == 0 || choices.DeleteCurrentFirst) return true;
  return platform::Ask(std::string("Are you sure? This encyclopedia already includes ") + kind + " data for" +
                           Str(season) + ".",
                       "Verify Selection.", platform::DialogIcon::Critical);
}

fs::path SeasonFolder(const SeasonAddChoices& choices, const std::string& name) { return choices.SeasonsFolder / name; }

// Turns a folder's players into encyclopedia entries, a playoff copy directly after its regular
// record. The entries hold pointers into read.Extensions, so read must stay alive and unchanged
// until they have been appended.
std::vector<store::PlayerSeasonEntry> PlayerSeasonsOf(const FolderPlayers& read, const TeamTable& clubs) {
  std::vector<store::PlayerSeasonEntry> seasons;
  for (std::size_t i = 0; i < read.Players.size(); ++i) {
    const store::PlayerRecord& player = read.Players[i];
    const int team = player.Team;
    // Numbers 241..300 name no club; they are left out with the other
    // numbers a league file never uses.
    if (team <= 0 || team > 340 || (team >= 241 && team <= 300)) continue;
    if (player.ExcludedFromLeaders == 1) continue;
    const int club = store::ClubOfTeamNumber(team);
    store::PlayerSeasonEntry entry{player, &read.Extensions[i]};
    const bool known = club >= 1 && club <= store::kMaxTeamNumber;
    entry.Player.FranchiseCode.Set(known ? clubs[club].Abbreviation.Str() : "");
    // A club number that is in the team list lends its season to the player; for others the
    // player's own Season stands.
    if (store::IsTeamNumber(club)) entry.Player.Season = clubs[club].Season;
    // Cleared before both pushes: the regular entry goes in with 0, and PlayoffCopy sets the mark
    // on its own copy.
    entry.Player.VelocityMarker = 0;
    seasons.push_back(entry);
    if (HasPlayoffGames(read.Playoffs[i])) {
      seasons.push_back({PlayoffCopy(entry.Player, read.Playoffs[i]), &read.Extensions[i]});
    }
  }
  return seasons;
}

// A club without games has share 0, which avoids dividing by zero; 90 wins and 72 losses give
// about 0.556.
double WinningShare(const store::TeamRecord& club) {
  const int games = club.Wins + club.Losses;
  return games < 1 ? 0.0 : static_cast<double>(club.Wins) / games;
}

// The division a club's place is counted in, by the season folder's own
// rule: one division per league, or divisions of ten by number.
int PlaceDivision(int team, bool oneDivision) {
  return oneDivision ? store::TeamLeagueByNumber(team) : store::TeamDivision(team);
}

// One more than the number of league clubs in the same division with a strictly better share, so
// equals share a place: 0.600, 0.600 and 0.500 come 1, 1 and 3.
int Place(const TeamTable& clubs, int t, bool oneDivision) {
  int place = 1;
  for (const int u : store::kTeamNumbers) {
    if (clubs[u].InLeague != 1 || PlaceDivision(u, oneDivision) != PlaceDivision(t, oneDivision)) continue;
    if (WinningShare(clubs[u]) > WinningShare(clubs[t])) ++place;
  }
  return place;
}

// The record number just past the end of the file. Ten whole records give 11 with either roundUp.
// It matters only for a partial record at the end: at 10.3 records, 0.9 gives 12 and 0.5 gives 11.
int NextTeamRecord(const store::RecordFile& file, double roundUp) {
  const double records = static_cast<double>(file.ByteLength()) / store::kTeamRecordLength;
  return static_cast<int>(store::Int(records + roundUp)) + 1;
}

// Side 1 holds the club's players from the folder, as the team load would.
void LoadClubIntoSide(int t, const store::TeamRecord& club, const FolderPlayers& read) {
  store::LoadedSides& sides = store::Sides();
  sides.SideTeam[kSide] = t;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const int number = club.Roster[slot];
    // Roster numbers start at 1, so player 5 is element 4. Slots with no such player are filled
    // with empty records, or the previous club's player would still be there.
    const bool held = number >= 1 && number <= static_cast<int>(read.Players.size());
    sides.SidePlayers(kSide, slot) = held ? read.Players[static_cast<std::size_t>(number - 1)] : store::PlayerRecord{};
    sides.SidePlayoffStats(kSide, slot) =
        held ? read.Playoffs[static_cast<std::size_t>(number - 1)] : store::PlayoffStatsRecord{};
  }
}

// Needs LoadClubIntoSide for the same club beforehand, and KeepTotals, since it overwrites the
// club's playoff totals in the open league's table.
store::TeamRecord TeamPlayoffCopy(int t, const store::TeamRecord& club, int wins, int losses) {
  store::Cursors& cursor = store::Cursor();
  cursor.CurrentSide = kSide;
  cursor.CurrentTeam = t;
  store::PlayoffTeamStats(t) = store::TeamRecord{};
  postgame::SumTeamPlayoffStats();
  store::TeamRecord copy = store::PlayoffTeamStats(t);
  copy.Field88 = store::kPlayoffCopyMark;
  copy.City = club.City;
  copy.Season = club.Season;
  copy.Abbreviation = club.Abbreviation;
  copy.InLeague = club.InLeague;
  // Wins and losses come from the summed pitching lines, while games come from the caller's
  // figures: 7 and 3 give 10.
  copy.Wins = copy.PitchingTotals[kReplay].W;
  copy.Losses = copy.PitchingTotals[kReplay].L;
  copy.BattingTotals[kReplay].G = static_cast<std::int16_t>(wins + losses);
  copy.PitchingTotals[kReplay].G = static_cast<std::int16_t>(wins + losses);
  return copy;
}

// What the add run borrows of the open league's tables: side 1's players
// and the cursors, and one club's playoff totals.
class BorrowedTables {
 public:
  // Copies side 1 and the cursors on construction and restores them on destruction, so each return
  // from AddTeamData, one after a refused question included, puts the borrowed values back.
  BorrowedTables() : cursors_(store::Cursor()), sideTeam_(store::Sides().SideTeam[kSide]) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      players_.push_back(store::Sides().SidePlayers(kSide, slot));
      playoffs_.push_back(store::Sides().SidePlayoffStats(kSide, slot));
    }
  }
  ~BorrowedTables() {
    store::Cursor() = cursors_;
    store::Sides().SideTeam[kSide] = sideTeam_;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      store::Sides().SidePlayers(kSide, slot) = players_[static_cast<std::size_t>(slot - 1)];
      store::Sides().SidePlayoffStats(kSide, slot) = playoffs_[static_cast<std::size_t>(slot - 1)];
    }
    for (const auto& [t, totals] : totals_) store::PlayoffTeamStats(t) = totals;
  }
  // A copy would restore the same tables a second time when destroyed.
  BorrowedTables(const BorrowedTables&) = delete;
  BorrowedTables& operator=(const BorrowedTables&) = delete;

  // Call before a club's totals are overwritten. Just the first call for a club stores anything:
  // with several folders the same number comes round again, and by then the table holds the sums
  // of this run, not the league's own.
  void KeepTotals(int t) {
    for (const auto& kept : totals_) {
      if (kept.first == t) return;
    }
    totals_.emplace_back(t, store::PlayoffTeamStats(t));
  }

 private:
  store::Cursors cursors_;
  std::int32_t sideTeam_;
  std::vector<store::PlayerRecord> players_;
  std::vector<store::PlayoffStatsRecord> playoffs_;
  std::vector<std::pair<int, store::TeamRecord>> totals_;
};

void AddClubs(const fs::path& folder, const TeamTable& clubs, const store::EncyclopediaPaths& paths,
              BorrowedTables& borrowed) {
  const store::LeagueRulesRecord rules =
      store::RecordFile(store::ResolveFileName(folder, store::kRulesFile), store::kRulesRecordLength)
          .Read<store::LeagueRulesRecord>(1);
  const bool oneDivision = rules.StandingsOneDivision != 0;
  const FolderPlayers read = ReadPlayers(folder);
  const store::RecordFile managers(store::ResolveFileName(folder, store::kManagerFile), store::kManagerRecordLength);
  store::RecordFile teams(paths.Teams, store::kTeamRecordLength);
  for (const int t : store::kTeamNumbers) {
    const store::TeamRecord& club = clubs[t];
    if (club.InLeague != 1) continue;
    store::TeamRecord stored = club;
    // RealWins of the stored copy carries the club's place; the table itself stays unchanged, as
    // later clubs are ranked against it.
    stored.RealWins = static_cast<std::int16_t>(Place(clubs, t, oneDivision));
    // The next number is worked out anew from the file length before each write, because the write
    // before it made the file longer.
    teams.Write(NextTeamRecord(teams, 0.9), stored);
    LoadClubIntoSide(t, club, read);
    const store::ManagerRecord manager = managers.Read<store::ManagerRecord>(t);
    int wins = manager.PlayoffWins;
    int losses = manager.PlayoffLosses;
    // Without a manager's record of playoff games, the pitchers' decisions stand in: lines of 4-1
    // and 3-2 make 7-3. Roster players whose Team is another club are not counted.
    if (wins == 0 && losses == 0) {
      for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
        if (store::Sides().SidePlayers(kSide, slot).Team != t) continue;
        wins += store::Sides().SidePlayoffStats(kSide, slot).PlayoffPitching.W;
        losses += store::Sides().SidePlayoffStats(kSide, slot).PlayoffPitching.L;
      }
    }
    if (wins + losses <= 0) continue;
    borrowed.KeepTotals(t);
    teams.Write(NextTeamRecord(teams, 0.5), TeamPlayoffCopy(t, club, wins, losses));
  }
}

void EmptyEncyclopedia(const store::EncyclopediaPaths& paths) {
  for (const fs::path& file : {paths.Players, paths.Teams, paths.Career}) {
    store::RecordFile(file, store::kPlayerRecordLength).Replace({});
  }
  store::CareerFileCurrent(store::CurrentEncyclopediaNumber()) = 0;
  store::SaveSetupFile();
}

}  // namespace

std::vector<std::string> SeasonSubfolders(const fs::path& folder) {
  constexpr std::size_t kMostFolders = 10000;
  std::vector<std::string> names;
  // With the error code an unreadable folder gives an empty list instead of an exception.
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (it->is_directory(error)) names.push_back(it->path().filename().string());
  }
  // Sorted before the cut, so the first 10000 names in order remain, not whichever the directory
  // listed first.
  std::sort(names.begin(), names.end());
  if (names.size() > kMostFolders) names.resize(kMostFolders);
  return names;
}

// Folders are appended one at a time, so a refused duplicate question stops the run but leaves the
// earlier folders' seasons in the encyclopedia. The season counts must have been made beforehand.
bool AddPlayerData(const SeasonAddChoices& choices, const EncyclopediaProgress& progress) {
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  for (const std::string& name : choices.Folders) {
    Show(progress, "Loading players...");
    const fs::path folder = SeasonFolder(choices, name);
    const std::unique_ptr<TeamTable> clubs = ReadClubs(folder);
    const FolderPlayers read = ReadPlayers(folder);
    const store::EncyclopediaSeasonCounts& counts = store::EncSeasonCounts();
    const int duplicate =
        DuplicateSeason(read.Players, [&](const store::PlayerRecord& p) { return counts.Players[p.Season] >= 1; });
    if (!AcceptDuplicate(duplicate, "PLAYER", choices)) return false;
    const std::vector<store::PlayerSeasonEntry> seasons = PlayerSeasonsOf(read, *clubs);
    store::AppendPlayerSeasons(*paths, seasons);
  }
  return true;
}

bool AddTeamData(const SeasonAddChoices& choices, const EncyclopediaProgress& progress) {
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  BorrowedTables borrowed;
  for (const std::string& name : choices.Folders) {
    Show(progress, "Loading teams.....");
    const fs::path folder = SeasonFolder(choices, name);
    const std::unique_ptr<TeamTable> clubs = ReadClubs(folder);
    const store::EncyclopediaSeasonCounts& counts = store::EncSeasonCounts();
    std::vector<store::TeamRecord> inLeague;
    for (const int t : store::kTeamNumbers) {
      if ((*clubs)[t].InLeague == 1) inLeague.push_back((*clubs)[t]);
    }
    const int duplicate =
        DuplicateSeason(inLeague, [&](const store::TeamRecord& t) { return counts.Teams[t.Season] >= 1; });
    if (!AcceptDuplicate(duplicate, "TEAM", choices)) return false;
    AddClubs(folder, *clubs, *paths, borrowed);
  }
  return true;
}

bool RunSeasonAdd(const SeasonAddChoices& choices, const SeasonAddViews& views, const platform::BusyPointer& busy) {
  const EncyclopediaProgress& progress = views.Progress;
  if (choices.Folders.empty()) {
    platform::Tell("You must select at least one season folder.");
    return false;
  }
  if (!choices.PlayerData && !choices.TeamData) {
    platform::Tell("You must select player data, team data, or both!", "Invalid Choice!");
    return false;
  }
  const std::string name = store::EncyclopediaName(store::CurrentEncyclopediaNumber());
  const char* word = choices.PlayerData && choices.TeamData ? "PLAYER and TEAM" : choices.PlayerData ? "PLAYER" : "TEAM";
  if (!platform::Ask(std::string("Add ") + word + " data to the encyclopedia " + name + "?\n\n Note: Select ONLY completed seasons!",
                     "Confirm Data Addition.", platform::DialogIcon::Critical)) {
    return false;
  }
  const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles();
  if (!paths) return false;
  platform::SetBusy(busy, true);
  store::ForgetEncyclopediaCaches();
  store::CountEncyclopediaSeasons();
  if (choices.DeleteCurrentFirst) {
    if (!platform::Ask("Delete Current Encyclopedia?", "Please Confirm!", platform::DialogIcon::Critical)) {
      platform::SetBusy(busy, false);
      return false;
    }
    EmptyEncyclopedia(*paths);
  }
  if (choices.PlayerData) {
    AddPlayerData(choices, progress);
    // Set whatever AddPlayerData returns, since folders before a refused one have already been
    // added.
    store::CareerFileCurrent(store::CurrentEncyclopediaNumber()) = 0;
  }
  if (choices.TeamData) AddTeamData(choices, progress);
  Show(progress, "");
  // The player card's name index and the opening screen's totals read the
  // encyclopedia afresh.
  store::ForgetEncyclopediaCaches();
  BuildSeasonsIncludedList(false);
  if (views.Recounted) views.Recounted();
  platform::SetBusy(busy, false);
  const bool rebuild = choices.RebuildCareer ||
                       platform::Ask("Encyclopedia Update Complete!\n\nWould you like to rebuild your Career "
                                     "Encyclopedia(Recommended)?",
                                     "Rebuild Career Encyclopedia?", platform::DialogIcon::Critical);
  if (rebuild) {
    Show(progress, "Rebuilding Career...");
    BuildCareerEnc(views.CareerProgress, busy);
    Show(progress, "");
    // A rebuilt career file turns on the league's career display, which is kept by saving the
    // rules.
    store::League().LeagueRules.DisplayCareerStats = 1;
    store::SaveLeagueRules();
  }
  // Saved last, whether or not careers were rebuilt, so the career byte set above reaches the
  // setup file.
  store::SaveSetupFile();
  return true;
}

}  // namespace zephra::reports
