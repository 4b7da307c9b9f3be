#pragma once

#include <functional>

// The computer's playoff games of the current bracket, played without the
// game screen and posted as every league game is.
namespace zephra::season {

// Stopped: the game began but could not be played to its end (a side
// without the players to field it); nothing of it counts. Ready: set up for
// the game screen, not yet played.
enum class PlayoffGameResult { Played, Refused, SeriesOver, Stopped, Ready };

// Whether series s can be played now: both teams known, not yet decided.
bool SeriesPlayable(int series);

// The next game of series `PlayoffSeriesIndex`, after its date check and
// refusals; the bracket is redrawn (later rounds' home fields) afterwards.
PlayoffGameResult AutoPlayPlayoffGame();

// "Play" of series k: its next game set up as the computer's is, after the
// same date check and refusals, but both sides managed by hand and the
// preferences read again; Ready when the game screen may show it.
PlayoffGameResult ReadyHumanPlayoffGame(int series);

// "Auto" of series k: one game, or after the user agrees the rest of the series.
void AutoPlayCommand(int series);

// Called after each game of a quick play (the screen redraws the bracket and
// lets its events run); false stops the quick play after that game.
using PlayoffGameHook = std::function<bool()>;

// "Quick Play Round": every open series of the current round, game by game.
void QuickPlayRound(const PlayoffGameHook& afterGame = {});

// "Quick Play Bracket": round after round to the champion.
void QuickPlayBracket(const PlayoffGameHook& afterGame = {});

}  // namespace zephra::season
