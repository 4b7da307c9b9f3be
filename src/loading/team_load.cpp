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
#include "narration/reference_tables.h"
#include "store/game_facts.h"
#include "store/league/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/state.h"
#include "store/team_load/team_load_flags.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/team_saver.h"
#include "teams/league_services.h"

namespace zephra::loading {

namespace {

void DefaultRatingsForPlayer() {
  ratings::DefaultRatings().RunMode = ratings::RatingRunMode::Player;
  ratings::DefaultRatingsForPlayer();
}

// The player file is written between the engine's two notes, so the
// engine's cache of it stays true.
void WriteSide() {
  store::WriteSideTeamRecords();
  engine::NoteSavingPlayers();
  store::WriteSidePlayers();
  engine::NotePlayersSaved(store::Cursor().CurrentSide, store::Teams(store::Cursor().CurrentTeam));
  store::WriteSideRest();
}

}  // namespace

store::PlayerRepairServices RepairServices() {
  store::PlayerRepairServices services;
  services.DefaultRatingsForPlayer = DefaultRatingsForPlayer;
  services.EstimateBatterSplits = ratings::EstimateBatterSplits;
  services.CorrectPlayerHomePark = ratings::CorrectPlayerHomePark;
  services.ApplyPlayerNotes = narration::ApplyPlayerNotes;
  return services;
}

store::PlayerRepairContext ServedRepairContext() {
  store::PlayerRepairContext context = store::TeamRepairContext();
  context.Services = RepairServices();
  return context;
}

void RebuildTeamLineupsKeepingGame() {
  const bool designatedHitter = game::Game().Lineup.UseDHThisGame;
  const int opposingHand = manager::Lineups().OpposingPitcherHand;
  manager::RebuildTeamLineups();
  game::Game().Lineup.UseDHThisGame = designatedHitter;
  manager::Lineups().OpposingPitcherHand = opposingHand;
}

void LoadTeam() {
  store::CheckLeagueFolder();
  if (!store::IsTeamNumber(store::Cursor().CurrentTeam)) return;
  const int side = store::Cursor().CurrentSide;
  if (side < 1 || side > store::kSideCount) return;
  if (teams::PhotoWindowVisible()) return;
  store::LoadFlags().RefreshBlocked = false;
  LoadTeamRecordSteps();
  LoadPlayerSteps();
  LoadManagerSteps();
  FinishTeamLoad();
}

void SaveTeam() {
  if (!store::MaySaveSide()) return;
  store::PrepareSideForSave();
  const store::GameFacts& game = store::CurrentGameFacts();
  if (game.GameInProgress && game.GameType == store::GameKind::League) {
    postgame::ProcessGameOver();
    postgame::UpdateLeaders();
    postgame::UpdateTopPerformances();
    postgame::UpdatePlayerPostGameStats();
  }
  WriteSide();
}

void SaveTeamAtLoad() {
  if (!store::MaySaveSide()) return;
  store::PrepareSideForSave();
  WriteSide();
}

}  // namespace zephra::loading
