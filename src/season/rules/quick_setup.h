#pragma once

#include "store/records/league/league_rules_record.h"

// The rules window's one-shot league commands: the five ready-made rule
// sets and the switch of every team's computer general manager.
namespace zephra::season {

inline constexpr int kQuickSetupPresets = 5;

// Sets the fields of preset 1..5; any other number changes nothing.
void ApplyQuickSetup(store::LeagueRulesRecord& rules, int preset);

// A league team (in-league flag 1) has won or lost a game.
bool LeagueHasStarted();

// Any team number, in the league or not, has won or lost a game.
bool AnyTeamHasPlayed();

// Loads every league team into side 1, sets its computer general manager
// on or off and saves it. Refused (false) while a game is loaded, since the
// loads would replace the game's side.
bool SetAllComputerGMs(bool on);

}  // namespace zephra::season
