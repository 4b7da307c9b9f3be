#pragma once

// The main menu's record book and top performances entries.
namespace zephra::shell {

// Reports > League > Records: the league's book or the all-time book, the
// top holder of every category or the top five of a section.
void LeagueAllRecordsTop1Click();
void AllIndividualRecordsClick();
void BattingRecordsClick();
void IndividualPitchingRecordsClick();
void IndividualFieldingRecordsClick();
void TeamRecordsLeagueClick();
void AllTimeAllRecordsTop1Click();
void AllTimeAllRecordsClick();
void AllTimeIndividualBattingClick();
void AllTimeIndividualPitchingClick();
void AllTimeIndividualFieldingClick();
void TeamRecordsAllTimeClick();

// Reports > League > Top Performances: "Player" and "Team".
void TopPerformancesPlayerClick();
void TopPerformancesTeamClick();

}  // namespace zephra::shell
