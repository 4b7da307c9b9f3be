/*
 * Reads a team's record and sounds and repairs them in place in the league team tables. The
 * repairs run in a fixed order around a damage check, which can zero the record and write it back
 * at once. Resets, default sounds, logo and franchise code are for game sides only; the other
 * repairs run for any side.
 */
#include "gamescreen/sounds/team_sounds.h"
#include "loading/team_load_steps.h"
#include "narration/reference/reference_tables.h"
#include "store/league/teams/team_reset.h"
#include "store/state/game_facts.h"
#include "store/league/teams/team_files.h"
#include "store/basics/numbers.h"
#include "store/state/one_time_steps.h"
#include "store/setup/picture_names.h"
#include "store/state/state.h"
#include "store/team_load/repairs/team_fix_ups.h"
#include "store/team_load/team_load_steps.h"
#include "store/team_load/repairs/team_record_repairs.h"

namespace zephra::loading {

using namespace store;

void ReadTeamSoundsAtLoad(const std::filesystem::path& folder, int teamNumber, int side) {
  LoadTeamSounds(teamNumber, folder);
  if (IsGameSide(side)) StampOnce(TeamSounds(teamNumber).Stamp, 155, gamescreen::InitTeamSounds);
}

void LoadTeamRecordSteps(const std::filesystem::path& folder, int teamNumber, int side) {
  const bool gameSide = IsGameSide(side);
  ReadTeamRecord(teamNumber, folder);
  TeamRecord& team = Teams(teamNumber);
  team.HomePark = ClampToInt16(RenamedPark(team.Season, team.HomePark));

  ReadTeamSoundsAtLoad(folder, teamNumber, side);
  RepairAbbreviation(team);
  FixRealRecord(team, FixUps().RealRecords);
  // On a side that is not a game side a damaged record is neither zeroed nor written, and goes on
  // through the repairs below.
  if (TeamRecordDamaged(team) && gameSide) {
    Cursor().StatSet = 2;
    store::ZeroTeam();
    WriteTeamRecord(teamNumber, folder);
  }
  // Comes after the damage check, so a reset cannot wipe out what this second pass sets.
  FixRealRecord(team, FixUps().RealWinsAfterCheck);
  FixRosterSlot(team, teamNumber);
  StampStarterReliefSplit(team);
  if (!IsUsableLogoFile(team.LogoFile.Str()) && gameSide) narration::SetTeamLogoFile();
  if (!CurrentGameFacts().GameInProgress && gameSide) narration::SetHistoricalFranchiseCode();
  RepairTeamRanges(team);
  FixManagerName(team, teamNumber);
  FixRosterAddition(team, teamNumber);
}

}  // namespace zephra::loading
