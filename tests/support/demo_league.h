#pragma once

#include <cstdint>
#include <filesystem>

#include "game/parts/codes.h"

namespace zephra::test {

// Copies the shipped demo league into the data tree whose default drive is
// `drive`, the copies written at `copiedAt`, and opens it as the program
// does: era table, parks, the league and its teams.
void OpenShippedDemoLeague(const std::filesystem::path& drive,
                           std::filesystem::file_time_type copiedAt = std::filesystem::file_time_type::clock::now());

// OpenShippedDemoLeague, then the league saved first in the recent leagues
// list, so the main window opens it when it shows.
void OpenShippedDemoLeagueAsLastUsed(const std::filesystem::path& drive);

// Opens the league an earlier OpenShippedDemoLeague copied under `drive`,
// as it stands now.
void OpenDemoLeagueCopy(const std::filesystem::path& drive);

// Loads team into side as a game's set-up does.
void LoadTeamIntoSide(int side, int team);

// Loads team into side, sets its players' fielding values and gives it a lineup: the first starting
// pitcher of the team on the mound, at each field position the best team
// player there not yet placed, batting in position order with the pitcher ninth.
void LoadSideWithLineup(int side, int team);

// The shipped demo league opened under `drive` and a game in progress
// between two of its teams: team 1 bats as the visitors (side 1), team 41
// fields (side 2).
void StartDemoGame(const std::filesystem::path& drive);

// The shipped demo league opened under `drive` and a league game of May 1
// set up as the program starts one: both teams loaded, the game in progress,
// `InitializeGame`, the managers of both sides and `SetGameLineups`. A home
// team's designated-hitter setting other than 0 (1 never, 2 always) replaces
// the one of its manager record.
void SetUpDemoGame(const std::filesystem::path& drive, int visitors, int home, game::ManagerType managers,
                   int homeDHRule = 0);

// Marks the first `count` unplayed scheduled games of the open league to be
// played between computer managers; returns how many it marked.
int MarkFirstScheduledGames(int count);

// Marks every unplayed game of the schedule's first `days` dates to be
// played between computer managers; returns how many it marked.
int MarkFirstScheduledDays(int days);

// Plays the marked games of the open league as the autoplay plays them,
// from the seed given, until none is left.
void PlayMarkedGames(std::uint64_t seed);

// Marks every unplayed game of the schedule's `day`-th date (from 1) the same
// way, leaving the other dates' games; returns how many it marked.
int MarkScheduledDay(int day);

}  // namespace zephra::test
