/*
 * Turns a copied league into one where each rostered player has his record from a master set and
 * the computer manages both sides of every game. CreatePeakSeason refuses a wrongly named folder,
 * settles partial players, saves new rules and the league's name, then loads the master set once
 * and walks the clubs through side 1. MakePeakClub first swaps the records and then sets usage
 * targets and manager defaults from them, so the order of its steps matters. The schedule is
 * changed last.
 */
#include "tools/data/peak/peak_season.h"

#include <string>
#include <utility>
#include <vector>

#include "manager/default_settings.h"
#include "manager/profiles/default_managers.h"
#include "platform/talk.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/league/address_book.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/active_league_scope.h"
#include "store/setup/edition.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/league_tools/partial_players.h"
#include "teams/player_moves/move_steps.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_progress.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/slices/slice_sets.h"

namespace zephra::tools::data {

namespace fs = std::filesystem;

namespace {

constexpr int kSide = 1;
constexpr int kYearsBefore = 20;
constexpr int kYearsAfter = 21;
constexpr char kPeakSeasonEnd[] = "Peak-Season";
constexpr char kButton[] = "CreatePeakSeasonCommand";
constexpr char kCaption[] = "Create Peak Season";
constexpr std::uint8_t kRosterLimitsVersion = 151;
constexpr int kFullRosterLimit = 40;
constexpr int kScheduledInnings = 9;

// The first master record of a season; 0 when it has none or lies outside
// the table's years.
int FirstRecordOf(const HistorySnips& master, int season) {
  if (season < kFirstSnipSeason || season > kLastSnipSeason) return 0;
  return master.FirstRecord[season];
}

// The master set's names as the search compares them, by record.
struct MasterNames {
  std::vector<std::pair<std::string, std::string>> LastFirst;  // record n at n - 1
};

// The names are trimmed and put in upper case once here, so the search made for every roster slot
// only compares strings. The order must stay that of Snips, since a position in this list is
// turned back into a record number.
MasterNames NamesOf(const HistorySnips& master) {
  MasterNames names;
  names.LastFirst.reserve(master.Snips.size());
  for (const PlayerSnip& s : master.Snips) {
    names.LastFirst.emplace_back(platform::TrimmedUpper(s.LastName), platform::TrimmedUpper(s.FirstName));
  }
  return names;
}

// Changes only the opened league's rules in memory; the caller has to save them.
void SetPeakRules() {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.ComputerGMOn = 1;
  rules.UseTransactionDates = 0;
  rules.NoAdditionalTransactionDates = 1;
  rules.MultiGameInjuries.Set("Y");
  rules.UseDailyLineups = 0;
  rules.RosterLimitMarker = kRosterLimitsVersion;
  rules.FullRosterLimit = kFullRosterLimit;
  rules.RequireRosterLimit = 1;
  rules.PostGameInjuries = 1;
  rules.RulesInnings = kScheduledInnings;
}

// The first namesake of the slot's player in his search span takes the
// slot; a player with none stays as he was.
void TakeMasterRecord(int team, int slot, const HistorySnips& master, const MasterNames& names,
                      const store::RecordFile& masterFile) {
  store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
  const std::pair<std::string, std::string> key{platform::TrimmedUpper(p.LastName.Str()),
                                                platform::TrimmedUpper(p.FirstName.Str())};
  const MasterSpan span = PeakSearchSpan(master, p.Season);
  // The lowest record number wins when several records in the span carry the same name. An empty
  // span, with Last below First, leaves the player alone.
  for (int n = span.First; n <= span.Last; ++n) {
    if (names.LastFirst[static_cast<std::size_t>(n - 1)] != key) continue;
    // Reading the master record overwrites the whole player, his team and id included. Both are
    // put back from this league: the id from the club's roster, and the team because
    // MakePeakClub's second loop passes over any slot whose Team is not the club's.
    const std::int16_t own = store::Teams(team).Roster[slot];
    p = masterFile.Read<store::PlayerRecord>(n);
    p.Team = static_cast<std::int16_t>(team);
    p.PlayerId = own;
    return;
  }
}

// His real season as his usage targets, active and available all year,
// with no deactivation over the targets.
void ReadyForPeak(store::PlayerRecord& p, store::PlayerRecord2& extended) {
  const store::PitchingStatLine& real = p.Pitching[1];
  p.TargetAtBats = p.SeasonBatting.AB;
  // Whole innings only: 200 outs give a target of 66.
  p.TargetInnings = static_cast<std::int16_t>(real.Outs / 3);
  p.TargetGames = real.G;
  p.TargetStarts = real.GS;
  extended.DeactivateOverTargetAB = 0;
  extended.DeactivateOverTargetIP = 0;
  p.Inactive = 0;
  MakeAvailableAllYear(p);
}

// The computer manager's defaults of the club loaded in side 1, in the
// tool's order.
void SetPeakManagerDefaults() {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    // SetDefaultUsagePreferences is handed no slot, so the shared cursor has to be moved to each
    // one before the call.
    store::Cursor().PlayerSlot = slot;
    manager::SetDefaultUsagePreferences();
  }
  manager::SetDefaultManagerProfile();
  manager::SetDefaultPitchingDepthChart();
  manager::SetDefaultPositionDepthCharts();
  manager::SetDefaultManagerTables();
  manager::SetDefaultPinchHitLists();
  manager::ClearSavedLineups();
  manager::ResetDepthAndLineups();
}

// Works on the club already loaded in side 1; the walk that calls it does the loading and saving.
void MakePeakClub(int team, const HistorySnips& master, const MasterNames& names,
                  const store::RecordFile& masterFile) {
  Progress().Show(kButton, store::Str(team) + " " + store::Teams(team).City.Str());
  Progress().Yield();
  store::LoadedSides& sides = store::Sides();
  // All records are swapped before any is readied, because the usage targets are worked out from
  // the statistics of the record that ends up in the slot. Only the main record is replaced; the
  // second record stays the league's own and just has its two deactivation marks cleared.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (sides.SidePlayers(kSide, slot).Team == team) TakeMasterRecord(team, slot, master, names, masterFile);
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (sides.SidePlayers(kSide, slot).Team == team) {
      ReadyForPeak(sides.SidePlayers(kSide, slot), sides.SidePlayers2(kSide, slot));
    }
  }
  // The daily lineups are emptied before the defaults are built, so none chosen for the former
  // records remains.
  teams::ClearDailyLineups(team);
  SetPeakManagerDefaults();
}

// Both entries of ManagerType are set in every scheduled game. The schedule is loaded here first,
// so the loop and the save work on this folder's games.
void ComputerManagesEveryGame(const fs::path& folder) {
  store::LoadSchedule(folder);
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    league.Schedule[n].ManagerType[1].Set("C");
    league.Schedule[n].ManagerType[2].Set("C");
  }
  store::SaveScheduleRecord(folder);
}

}  // namespace

bool IsPeakSeasonFolder(const fs::path& folder) {
  // A path ending in a separator has an empty file name, so the name is taken from its parent:
  // "BB1982-Peak-Season/" is judged as "BB1982-Peak-Season". The comparison minds upper and lower
  // case.
  const fs::path named = folder.has_filename() ? folder : folder.parent_path();
  return named.filename().string().ends_with(kPeakSeasonEnd);
}

MasterSpan PeakSearchSpan(const HistorySnips& master, int season) {
  // For 1982 the span runs from the first record of 1962 to the first record of 2003.
  // FirstRecordOf gives 0 both for a year without records and for one outside the table, and each
  // end then falls back to the end of the set. An empty set gives 1 to 0, which the search loop
  // never enters.
  const int first = FirstRecordOf(master, season - kYearsBefore);
  const int last = FirstRecordOf(master, season + kYearsAfter);
  return {first == 0 ? 1 : first, last == 0 ? master.SnipRecordCount : last};
}

fs::path PeakMasterFile() { return SliceSetFolder(store::EditionYear, kMasterSet) / kSetPlayerFile; }

void CreatePeakSeason(const std::filesystem::path& league, platform::Talk& talk) {
  const fs::path folder = league;
  // The name is checked before anything is read or written, so a refused league stays as it was.
  if (!IsPeakSeasonFolder(folder)) {
    constexpr char kRefusal[] = "Must Be Peak-Season!";
    talk.MessageWith(platform::DialogIcon::Critical, kRefusal, kRefusal);
    return;
  }
  store::LoadLeagueTeams(league);
  {
    // A traded player's combined record joins the club he played most for;
    // left in the pool he would drop out of the league. That step works on
    // the active league.
    const store::ActiveLeagueScope active(league);
    teams::DeletePartialPlayersAndPlaceWithMostCommonTeam(true);
  }
  store::OpenLeague(league);
  SetPeakRules();
  // The rules were changed in memory only, so they are saved before the league is opened a second
  // time.
  store::SaveLeagueRules(league);
  store::OpenLeague(league);

  const store::TeamRecord& first = store::Teams(1);
  store::LoadAddressBook(league, first.Season, first.InLeague == 1);
  // A first club of season 1982 names the league "1982-Peak-Season".
  store::AddressBooks().AddressBook.LeagueName.Set(store::Str(first.Season) + "-" + kPeakSeasonEnd);
  store::SaveAddressBook(league);

  const HistorySnips master = LoadHistorySnip(PeakMasterFile());
  const MasterNames names = NamesOf(master);
  // The snips and names serve to find a record number; the full player record is then read from
  // this file by that number, so all three must come from the same master set.
  const store::RecordFile masterFile(PeakMasterFile(), store::kPlayerRecordLength);
  ForEachClubLoaded(league, kSide, [&](int team, int) { MakePeakClub(team, master, names, masterFile); });
  Progress().Show(kButton, kCaption);

  ComputerManagesEveryGame(league);
  TellDone(talk, "DONE: " + folder.string());
}

void CreatePeakSeasonCommandClick(const std::filesystem::path& league, platform::Talk& talk) { CreatePeakSeason(league, talk); }

}  // namespace zephra::tools::data
