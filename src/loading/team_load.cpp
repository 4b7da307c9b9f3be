/*
 * Loads a team into a side and saves it back, with the file writes covered by a journal that is
 * kept once the last step has returned. A load points the cursor at the team and side, then runs
 * the record, player, manager and closing steps in that order. A save prepares the side, posts a
 * league game if one is in progress, and writes the records last. The overloads without a folder
 * check the league folder and then use it. Helpers that the load steps share, such as the repair
 * services, are here too.
 */
#include "loading/team_load.h"

#include "engine/start/balance_inputs.h"
#include "game/state.h"
#include "manager/default_settings.h"
#include "manager/state.h"
#include "postgame/game_posting.h"
#include "ratings/defaults/default_rating_tables.h"
#include "ratings/ratings.h"
#include "ratings/stat_corrections.h"
#include "loading/team_load_steps.h"
#include "narration/reference/reference_tables.h"
#include "store/state/game_facts.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/screen_state.h"
#include "store/state/state.h"
#include "store/state/window_flags.h"
#include "store/team_load/team_load_flags.h"
#include "store/team_load/team_load_steps.h"
#include "store/files/save_journal.h"
#include "store/team_load/team_saver.h"

namespace zephra::loading {

namespace {

void DefaultRatingsForPlayer() {
  // The mode is set first because the ratings call takes no argument to say that a single player
  // is meant.
  ratings::DefaultRatings().RunMode = ratings::RatingRunMode::Player;
  ratings::DefaultRatingsForPlayer();
}

// The player file is written between the engine's two notes, so the
// engine's cache of it stays true.
void WriteSide(const std::filesystem::path& folder, int team, int side) {
  store::WriteSideTeamRecords(folder);
  engine::NoteSavingPlayers(folder);
  store::WriteSidePlayers(folder);
  engine::NotePlayersSaved(side, store::Teams(team));
  store::WriteSideRest(folder);
}

bool IsSide(int side) { return side >= 1 && side <= store::kSideCount; }

}  // namespace

store::PlayerRepairServices RepairServices() {
  store::PlayerRepairServices services;
  services.DefaultRatingsForPlayer = DefaultRatingsForPlayer;
  services.EstimateBatterSplits = ratings::EstimateBatterSplits;
  services.CorrectPlayerHomePark = ratings::CorrectPlayerHomePark;
  services.ApplyPlayerNotes = narration::ApplyPlayerNotes;
  return services;
}

store::PlayerRepairContext ServedRepairContext(const std::filesystem::path& folder) {
  store::PlayerRepairContext context = store::TeamRepairContext(folder);
  context.Services = RepairServices();
  return context;
}

void RebuildTeamLineupsKeepingGame() {
  // Both values are copied before the rebuild and put back after it, so a rebuild that changes
  // them does not alter the game being set up.
  const bool designatedHitter = game::Game().Lineup.UseDHThisGame;
  const int opposingHand = manager::Lineups().OpposingPitcherHand;
  manager::RebuildTeamLineups();
  game::Game().Lineup.UseDHThisGame = designatedHitter;
  manager::Lineups().OpposingPitcherHand = opposingHand;
}

void LoadTeam(int team, int side) {
  store::CheckLeagueFolder();
  LoadTeam(store::Folders().LeagueFolder, team, side);
}

void LoadTeam(const std::filesystem::path& leagueFolder, int team, int side) {
  if (!IsSide(side)) return;
  // Recorded before the team number is checked, so a side given a number outside the league still
  // holds that number, though no records are read for it.
  store::Sides().SideTeam[side] = team;
  if (!store::IsTeamNumber(team) || store::PhotoWindowVisible()) return;
  // The store's record steps read the team and side from the cursor.
  const store::TeamSideScope working(team, side);
  store::Screen().RefreshBlocked = false;
  // The load's repairs reach the team's files together or not at all.
  store::SaveJournal journal;
  LoadTeamRecordSteps(leagueFolder, team, side);
  LoadPlayerSteps(leagueFolder, team);
  LoadManagerSteps(leagueFolder, team, side);
  FinishTeamLoad(leagueFolder, team, side);
  // Reached only when all four groups return; an exception from one of them leaves the journal
  // unkept.
  journal.Keep();
}

void SaveTeam(int side) {
  store::CheckLeagueFolder();
  SaveTeam(store::Folders().LeagueFolder, side);
}

void SaveTeam(const std::filesystem::path& leagueFolder, int side) {
  if (!IsSide(side)) return;
  const int team = store::Sides().SideTeam[side];
  const store::TeamSideScope working(team, side);
  if (!store::SideMayBeWritten()) return;
  // The team's files, and a posted game's, change together or not at all.
  store::SaveJournal journal;
  store::PrepareSideForSave();
  // Posting comes before WriteSide, so what it changes in the side's records is in memory when
  // they are written.
  const store::GameFacts& game = store::CurrentGameFacts();
  if (game.GameInProgress && game.GameType == store::GameKind::League) {
    postgame::ProcessGameOver(team, side);
    postgame::UpdateLeaders();
    postgame::UpdateTopPerformances();
    postgame::UpdatePlayerPostGameStats();
  }
  WriteSide(leagueFolder, team, side);
  journal.Keep();
}

// Sets no cursor of its own, unlike SaveTeam, so the caller must already have it on this team and
// side, as LoadTeam does.
void SaveTeamAtLoad(const std::filesystem::path& folder, int team, int side) {
  if (!store::SideMayBeWritten()) return;
  store::SaveJournal journal;
  store::PrepareSideForSave();
  WriteSide(folder, team, side);
  journal.Keep();
}

}  // namespace zephra::loading
