#pragma once

#include "game/helpers/game_flags.h"

// What the computer's substitutions between and before pitches share: who
// may make them, the empty places of a lineup, and the forced pinch runner
// for a runner who has left the game.
namespace zephra::engine {

using game::Zooming;
// "No Computer Subs (Human Subs Only)".
bool HumanSubsOnly();
bool ComputerSide(int side);
// The batting side's manager for this call is the computer: the side's own,
// or the play box's choice (which hands a person's offence to the computer
// by the preferences); the play box does not run in a game nobody manages.
bool ComputerBatting();
// `CurrentSide` and `CurrentTeam` point at `side`.
void WorkOnSide(int side);

// The highest field position 1..9 of `side` with nobody, 0 when none.
int HighestEmptyPosition(int side);
// A manager's inning setting: 0 never; 1 from the last scheduled inning;
// 2..7 from `scheduled` - (setting - 1); any other value in every inning.
bool InningSettingAllows(int setting, int inning, int scheduled);

// Each batting spot's player at his position 1..10 takes it in the field;
// the fielders at 1..9 and the designated hitter are marked as having played
// there in this game.
void PlaceSpotPlayersInField(int side);

// A runner on `base` of the batting side who has left the game is replaced
// by a pinch runner the computer manager chooses; the batter box repainted.
void ReplaceRunnerWhoLeft(int base);
// Every base 1..3 whose runner has left the game, in base order.
void ReplaceRunnersWhoLeft();

}  // namespace zephra::engine
