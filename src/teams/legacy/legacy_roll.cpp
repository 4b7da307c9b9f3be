/*
 * Rolls a league into a new folder one season on and keeps the old league beside it.
 * CheckLegacyRoll gathers what can be offered or must be warned about; RollLegacyLeague asks its
 * questions, copies the files and runs the player steps in a fixed order. Store calls mostly work
 * on whatever LeagueFolder names, so control passes between the two leagues by setting that path
 * and reopening. The steps share the player table, the open league's rules and the state behind
 * Legacy(), and each builds on what the earlier ones left there.
 */
#include "teams/legacy/legacy_roll.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "manager/default_settings.h"
#include "platform/dialogs.h"
#include "ratings/defaults/default_rating_steps.h"
#include "ratings/defaults/default_rating_tables.h"
#include "ratings/ratings.h"
#include "store/state/cursors.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/address_book.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/schedule/schedule_file_name.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/league/draft_log_record.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/teams/manager_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/records/teams/team_sounds_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "teams/league_tools/availability_tools.h"
#include "teams/league_tools/league_passes.h"
#include "teams/league_tools/partial_players.h"
#include "teams/legacy/legacy_aging.h"
#include "teams/legacy/legacy_draws.h"
#include "teams/legacy/legacy_generic.h"
#include "teams/legacy/legacy_last_pass.h"
#include "teams/legacy/legacy_marks.h"
#include "teams/legacy/legacy_naming.h"
#include "teams/legacy/legacy_retirements.h"
#include "teams/legacy/legacy_rookies.h"
#include "teams/legacy/legacy_services.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_state.h"
#include "teams/legacy/legacy_text.h"
#include "teams/legacy/legacy_variety.h"
#include "teams/stat_resets.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

constexpr int kLegacyLeagueMark = 111;
// A historical file of this many records or fewer is taken as missing.
constexpr int kFewestHistoricalRecords = 100;
// The new league's active-roster choice: a limit of 40 players.
constexpr int kNewRosterLimitChoice = 26;

// NameLegacyLeague counts characters from the end of the folder and expects the closing separator,
// which a path may lack.
std::string FolderText(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

// Takes the season from team 1's record, even if that team is not in the league, so the teams must
// be loaded first.
void OpenAddressBook() {
  const store::TeamRecord& first = store::Teams(1);
  store::LoadAddressBook(first.Season, first.InLeague == 1);
}

// Opens the league of `folder` with its teams and address book.
void OpenLeagueIn(const fs::path& folder) {
  store::Folders().LeagueFolder = folder;
  store::OpenLeague();
  store::LoadLeagueTeams();
  OpenAddressBook();
}

// The rolled league's own marks: whether it was rolled, the number it had.
void MarkRolledLeague(const fs::path& rolled) {
  OpenLeagueIn(rolled);
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // This increase does not last: RestoreRolledNumber puts the earlier number back near the end of
  // the roll, while the rolled mark stays.
  ++rules.LegacySeasonNumber;
  LegacyRolledMark(rules) = kLegacyRolled;
  rules.LegacyRostersChanged = 0;
  store::SaveLeagueRules();
}

void SetNewLeagueRules(const fs::path& folder) {
  OpenLeagueIn(folder);
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.RequireRosterLimit = 1;
  // The rules file was copied from the rolled league. When that league had been rolled before, the
  // copy carries 123, and the new league would ask about overwriting on its very first roll.
  LegacyRolledMark(rules) = 0;
  rules.MultiGameInjuries.Set("Y");
  rules.UseTransactionDates = 0;
  rules.UseDailyLineups = 0;
  rules.NoAdditionalTransactionDates = 1;
  rules.RosterLimitChoice = kNewRosterLimitChoice;
  // The new league starts with its rosters unchanged, so its warning shows.
  rules.LegacyRostersChanged = 0;
  store::SaveLeagueRules();
}

// The rolled league's number put back as it was when the roll began.
void RestoreRolledNumber(const fs::path& rolled, int number) {
  // Works on the file directly instead of opening the league, so the new league stays the open
  // one.
  store::RecordFile file(rolled / store::kRulesFile, store::kRulesRecordLength);
  store::LeagueRulesRecord rules = file.Read<store::LeagueRulesRecord>(1);
  rules.LegacySeasonNumber = static_cast<std::int16_t>(number);
  file.Write(1, rules);
}

// The default ratings of every player but the real rookies, who keep those
// of their historical season.
void RerateNewPlayers() {
  store::LeaguePlayerTables& table = store::PlayerTables();
  // Whole records are copied before the first rating step, since the steps below take no player
  // and cannot be told to leave one out.
  std::vector<std::pair<int, store::PlayerRecord>> realRookies;
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    if (legacy::RookieTag(table.LeaguePlayers(n)) == "R-R") realRookies.emplace_back(n, table.LeaguePlayers(n));
  }
  ratings::DefaultPitchVelocity();
  ratings::DefaultBatterGroundFlyRatings();
  ratings::DefaultPitcherTypeRatings();
  ratings::DefaultClutchPitchingRatings();
  ratings::DefaultHitAndRunRatings();
  ratings::DefaultBattingTypeRatings();
  ratings::DefaultDoublePlayPivotRatings();
  ratings::DefaultPassedBallRatings();
  ratings::DefaultBaseRunningRatings();
  ratings::DefaultStealJumpRatings();
  // The per-player steps find their player through the shared cursor, so its earlier state is kept
  // and put back after the loop.
  const store::Cursors kept = store::Cursor();
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) {
    store::Cursor().PlayerSlot = n;
    ratings::DefaultBuntingRating();
    ratings::DefaultRatings().RunMode = ratings::RatingRunMode::Data;
    ratings::DefaultRatingsForPlayer();
  }
  store::Cursor() = kept;
  // Puts back the entire record, not just the ratings, so nothing the steps above did to a real
  // rookie remains.
  for (const auto& [n, rookie] : realRookies) table.LeaguePlayers(n) = rookie;
}

void LastPass() {
  store::LeaguePlayerTables& table = store::PlayerTables();
  // Must follow RerateNewPlayers: LastPassPlayer turns "R-R" into "R" for rookies in the pool, and
  // the real rookies could then no longer be told apart.
  for (int n = 1; n <= table.LeaguePlayerCount; ++n) LastPassPlayer(table.LeaguePlayers(n));
  store::WriteLeaguePlayers();
}

// Each team's season one on and the computer manager's defaults.
void SetNewTeamDefaults() {
  ForEachLeagueTeamLoaded([](int team) {
    // Raised in step with the players' seasons, which LastPassPlayer moves on by one. A second
    // call on the same league would put the teams a year ahead.
    ++store::Teams(team).Season;
    manager::SetUsageLimitsPlusTenPercent();
    manager::SetDefaultManagerProfile();
    manager::SetDefaultManagerTables();
    manager::SetDefaultPositionDepthCharts();
    manager::SetDefaultPitchingDepthChart();
  });
  store::SaveTeamRecord();
}

// Each question before the roll warns with the error icon.
bool Confirm(const std::string& text, const std::string& title) {
  return platform::Ask(text, title, platform::DialogIcon::Critical);
}

}  // namespace

// Reads the teams already in memory, so the league must be open with its teams loaded. It reloads
// the schedule as a side effect.
LegacyRollChecks CheckLegacyRoll() {
  LegacyRollChecks checks;
  checks.RealRookiesTip = " Real Rookies Available ";
  int leagueSeason = 0;
  int lastSeason = 0;
  bool first = true;
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1) continue;
    if (first) leagueSeason = t.Season;
    first = false;
    lastSeason = t.Season;
    // Each team is compared with the first one found; a single different season is enough to rule
    // out real rookies, as they come from one common year.
    if (t.Season != leagueSeason) {
      checks.RealRookiesAvailable = false;
      checks.RealRookiesTip = " Real Rookies Not Available For Mixed Era Leagues ";
    }
  }
  // Real rookies come from the following season, which must lie before the edition year: with an
  // edition year of 2020, a 2018 league can still use those of 2019, but a 2019 league cannot.
  if (checks.RealRookiesAvailable && leagueSeason >= store::EditionYear - 1) {
    checks.RealRookiesAvailable = false;
    checks.RealRookiesTip = " Real Rookies Not Available ";
  }
  if (LegacyRookieFileRecords() <= kFewestHistoricalRecords) {
    checks.HistoricalFileMissing = true;
    const std::string folder = FolderText(store::Folders().ProgramFolder);
    platform::Tell("'LegacyBaseballRookies.dat' file is missing from " + folder + "!",
                   "'LegacyBaseballRookies.dat'file missing!");
    // Leaves before the caption and the schedule are looked at, so SeasonNotFinished says nothing
    // about the season in this case.
    return checks;
  }
  checks.RealRookiesCaption = "Add Real Rookies From " + std::to_string(lastSeason + 1) + ".";
  store::LoadSchedule();
  const store::LeagueTables& league = store::League();
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    // One game with status 'U' marks the whole season as unfinished.
    if (store::HasStatus(league.Schedule[g], 'U')) checks.SeasonNotFinished = true;
  }
  return checks;
}

// Copies files only; the target folder must already exist, and RollLegacyLeague creates it
// beforehand. The source is the league now in LeagueFolder, so this has to run before the folder
// is switched.
void CreateLegacyFolders() {
  const fs::path& from = store::Folders().LeagueFolder;
  const fs::path to = Legacy().NewSeasonFolder;
  const std::string names[] = {store::kDraftLogFile,   store::kPlayerFile,  store::kTeamFile,
                               store::kTeamSoundsFile, store::kPlayerFile2, store::kPlayerFile3,
                               store::kManagerFile,    store::kRulesFile,   store::kAddressBookFile,
                               store::League().ScheduleFileName};
  for (const std::string& name : names) {
    std::error_code ec;
    const fs::path source = store::ResolveFileName(from, name);
    // A file the league does not have is skipped, so the new folder may lack it too.
    if (!fs::is_regular_file(source, ec)) continue;
    fs::copy_file(source, to / name, fs::copy_options::overwrite_existing, ec);
  }
}

void LegacyRemovePartials() {
  Legacy().CombinedCheck = true;
  DeletePartialPlayersAndPlaceWithMostCommonTeam(true, true);
  // The table in memory is read again so that later steps see the players as they stand after the
  // partial ones are gone.
  store::ReadLeaguePlayers();
}

void ClearLegacyDailyLineups() {
  store::LoadLeagueTeams();
  ClearAllDailyLineups();
}

// Returns false when the user declines a question, which happens before the new folder is created.
// After the last question it runs to the end and returns true.
bool RollLegacyLeague(bool seasonNotFinished, const platform::BusyPointer& busy) {
  LegacyRollState& s = Legacy();
  store::LeagueTables& league = store::League();
  // Kept as found, zero included, because the number is changed twice below and
  // RestoreRolledNumber needs the one from before the roll.
  s.SaveLegacyYear = league.LeagueRules.LegacySeasonNumber;
  if (seasonNotFinished) {
    const std::string text = "This season has not been completed! Retirements will be limited.\n\nContinue?";
    if (!Confirm(text, text)) return false;
  }
  s.Overwrite = false;
  if (LegacyRolledMark(league.LeagueRules) == kLegacyRolled) {
    const std::string text = "This league has already been rolled to the next season!\n\nOverwrite existing league?";
    if (!Confirm(text, text)) return false;
    s.Overwrite = true;
  }
  // A league with number 0 has never been rolled and counts as season 1, so its next season is 2.
  const int number = league.LeagueRules.LegacySeasonNumber == 0 ? 1 : league.LeagueRules.LegacySeasonNumber;
  s.NewSeasonNumber = number + 1;
  if (!Confirm("Create Season " + std::to_string(s.NewSeasonNumber) + " for this league?", "Please Confirm!")) {
    store::OpenLeague();
    return false;
  }
  platform::SetBusy(busy, true);
  // A copy, not a reference: LeagueFolder changes several times below, and this path is needed
  // until the end.
  const fs::path rolled = store::Folders().LeagueFolder;
  LoadLegacySnip();
  store::ReadLeaguePlayers();
  if (league.LeagueRules.LegacySeasonNumber == 0) league.LeagueRules.LegacySeasonNumber = 1;
  store::SaveLeagueRules();
  OpenAddressBook();
  const std::string leagueName = store::AddressBooks().AddressBook.LeagueName.Str();
  const LegacyNewLeague next = NameLegacyLeague(FolderText(rolled), leagueName, s.NewSeasonNumber, s.Overwrite);
  s.NewSeasonFolder = next.Folder;
  s.NewLeagueName = next.Name;
  std::error_code ec;
  fs::create_directories(s.NewSeasonFolder, ec);
  store::DataTree().ToolsLeagueFolder = s.NewSeasonFolder;

  OpenLeagueIn(rolled);
  store::LoadSchedule();
  CreateLegacyFolders();
  s.SourceLeagueFolder = rolled;
  store::Folders().LeagueFolder = s.NewSeasonFolder;
  // The schedule still in memory is the rolled league's; with the folder switched, saving it
  // writes it into the new league.
  store::SaveScheduleRecord();
  // Runs after the switch, so partial players are removed from the new league and the rolled one
  // keeps them.
  LegacyRemovePartials();

  OpenLeagueIn(s.NewSeasonFolder);
  league.LeagueRules.LegacyRollMarker = kLegacyLeagueMark;
  league.LeagueRules.LegacySeasonNumber = static_cast<std::int16_t>(s.NewSeasonNumber);
  store::AddressBooks().AddressBook.LeagueName.Set(s.NewLeagueName);
  store::SaveAddressBook();
  store::SaveLeagueRules();

  // Back to the rolled league, since the draft order is worked out from its wins and playoffs.
  OpenLeagueIn(rolled);
  // Written back unchanged: a league that had no address book keeps none.
  if (store::Files().FileSize(store::ResolveFileName(rolled, store::kAddressBookFile))) store::SaveAddressBook();
  // Empties the log copied from the rolled league, so without draft rounds no old draft is carried
  // over.
  store::WriteFileAtomically(s.NewSeasonFolder / store::kDraftLogFile, "");
  if (s.DraftRounds > 0) WriteLegacyDraftOrder(s.DraftRounds);

  store::Folders().LeagueFolder = s.NewSeasonFolder;
  store::LoadLeagueTeams();
  // Retirement comes first, while the players still have the ages and seasons they played at;
  // aging and new rookies follow.
  LegacyRetirePlayers();
  LegacyAging();
  // These rookies join before LegacyVariety and LegacyGeneric and so are in the league when both
  // run, while the real ones are added after them and keep their historical figures.
  if (!s.RealRookies) LegacyRookiesFICTION();
  LegacyVariety();
  LegacyGeneric();
  if (s.RealRookies) LegacyRookiesREAL();
  store::WriteLeaguePlayers();
  RerateNewPlayers();
  // Saves the new ratings together with the restored real rookies before the last pass changes
  // ages and tags.
  store::WriteLeaguePlayers();
  LastPass();

  OpenLeagueIn(s.NewSeasonFolder);
  store::LoadSchedule();
  // ZeroStats takes no argument, so the stat set is chosen through the cursor just before the
  // call.
  store::Cursor().StatSet = 1;
  ZeroStats();
  SetNewTeamDefaults();
  store::PutNewLeagueFirstInRecentLeagues(FolderText(s.NewSeasonFolder));
  store::Folders().PhotoFolder = store::Folders().DataRoot / store::kPhotoFolderName;
  fs::create_directories(store::Folders().PhotoFolder, ec);

  // The rolled mark is written only once the new league has been built, so a roll that ends
  // earlier does not leave the old league marked as rolled.
  MarkRolledLeague(rolled);
  // Also makes the new league the open one again, which the report, the schedule steps and the
  // lineup clearing below depend on.
  SetNewLeagueRules(s.NewSeasonFolder);
  // Fetches the new league's players from file, with the "R" tags of the last pass that
  // RookieReportLines selects by.
  store::ReadLeaguePlayers();
  legacy::WriteTextReport(s.NewSeasonFolder / "Rookies.txt", RookieReportLines(store::PlayerTables().Players));
  store::LoadSchedule();
  store::SetScheduleFileName();
  // Schedules of 100 games or fewer keep their order.
  if (league.ScheduleCount > 100) {
    LegacyServiceTable().ShuffleSchedule();
    LegacyServiceTable().UnloadSortedSchedule();
  }
  // Has to come after MarkRolledLeague, which raised this number; the other way round the increase
  // would remain.
  RestoreRolledNumber(rolled, s.SaveLegacyYear);
  ClearLegacyDailyLineups();
  store::OpenLeague();
  // Opening the league rewrote its draft log; without a rookie draft the new
  // league starts with none.
  if (s.DraftRounds == 0) store::WriteFileAtomically(s.NewSeasonFolder / store::kDraftLogFile, "");
  platform::SetBusy(busy, false);
  platform::Tell("Your New Season Is Ready! \n\n" + FolderText(store::Folders().LeagueFolder), "");
  // Pairs with LoadLegacySnip near the start; no return lies between the two.
  ReleaseLegacySnip();
  return true;
}

}  // namespace zephra::teams
