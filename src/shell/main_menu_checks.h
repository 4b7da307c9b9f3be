#pragma once

#include <string_view>

// The checks and preparations of the main menu's entries before their
// windows open. Each returns true when the window is to open; a refusal
// has told the user why.
namespace zephra::shell {

// Entries that need a league team: `text` is the entry's refusal.
bool LeagueHasTeams(std::string_view text);

// "Create Playoff Data Base": some series of the five brackets has a team.
// The bracket being shown is the same afterwards.
bool PlayoffBracketsFilled();

// "Synchronize League Files": more than one played game.
bool EnoughGamesToSynchronize();

// "Schedule": a schedule with played games asks first.
bool ScheduleEditAccepted();

// "Historical Era Data": the warning about game results.
bool EraEditAccepted();

// "Create New Blank Teams": only a league without teams.
bool LeagueIsBlank();

// "Transactions And Roster Tools" and the bar's "Rosters": during internet
// play, whether to drop the opponent (No keeps the connection and stops).
bool InternetDropAccepted();

// "Team Reports": the league's teams, schedule and scores read again.
bool TeamReportsReady();

// "Managers": the manager records of every team read, the lowest league
// team loaded into side 1.
bool ManagersReady();

// "Transactions And Roster Tools": the lowest team of league 1..80 loaded.
bool TransactionsReady();

// Import > "Historical Team Colors": asked, then applied.
void ImportHistoricalColorsAsked();

}  // namespace zephra::shell
