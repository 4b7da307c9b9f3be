/*
 * Loads one team's own record and repairs it in place; the steps that reset sounds, zero a damaged
 * team or set logo and franchise code run only for a side of a game.
 */
#include "engine/state.h"
#include "gamescreen/team_sounds.h"
#include "narration/reference_tables.h"
#include "store/setup/picture_names.h"
#include "store/state.h"
#include "store/league/team_files.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/team_record_repairs.h"
#include "teams/league_services.h"

namespace zephra::store {

void LoadTeamRecordSteps() {
  const int teamNumber = Cursor().CurrentTeam;
  const bool gameSide = IsGameSide(Cursor().CurrentSide);
  ReadTeamRecord(teamNumber);
  TeamRecord& team = Teams(teamNumber);

  LoadTeamSounds(teamNumber);
  TeamSoundsRecord& sounds = TeamSounds(teamNumber);
  if (sounds.Stamp != 155 && gameSide) {
    sounds.Stamp = 155;
    gamescreen::InitTeamSounds();
  }
  RepairAbbreviation(team);
  // A damaged record is zeroed and written back at once, so the next load does not read the
  // damaged one again.
  if (TeamRecordDamaged(team) && gameSide) {
    Cursor().StatSet = 2;
    teams::ZeroTeam();
    WriteTeamRecord(teamNumber);
  }
  StampStarterReliefSplit(team);
  if (!IsUsableLogoFile(team.LogoFile.Str()) && gameSide) narration::SetTeamLogoFile();
  if (!engine::Game().GameInProgress && gameSide) narration::SetHistoricalFranchiseCode();
  RepairTeamRanges(team);
}

}  // namespace zephra::store
