#pragma once

// The main menu's entries that check or prepare before their window opens.
namespace zephra::shell {

void TeamInformationClick();
void OrganizeRostersClick();
void ManagersClick();
void RulesClick();
void EraClick();
void ScheduleClick();
void PlayerRatingsDefaultsClick();
void ManagerDefaultsClick();
void TransactionsClick();
void TeamReportsClick();
void TeamCompareClick();
void DraftPlayersClick();
void CreateNewBlankTeamsClick();
void CreatePlayoffDatabaseClick();
void SynchronizeClick();
void GamePreferencesClick();
void CopyDatabaseClick();

}  // namespace zephra::shell
