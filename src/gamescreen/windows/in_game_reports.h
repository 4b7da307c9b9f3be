#pragma once

// The game window's in-game reports: the leaders, the standings and the
// score sheet on the box panel, the box score of the game so far and its
// play-by-play through the report pipeline. No Qt: the window's menus and
// buttons call these, then apply the control table.
namespace zephra::gamescreen {

void BattingLeadersGame();
void PitchingLeadersGame();
void StandingsGame();
void ScoreSheetGame();
// `GameScreenBoxView`, also called by the scheduled games' box button.
void GameScreenBoxView();
void PlayByPlayGame();

}  // namespace zephra::gamescreen
