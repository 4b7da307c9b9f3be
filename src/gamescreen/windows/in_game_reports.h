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

// The mouse over the scoreboard `ScorePicture`, `depth` twips below its top:
// the box score of the game so far on the box panel. Its text is built
// again only after the game changed.
void MouseOverScorePicture(double depth, bool playShowing);

}  // namespace zephra::gamescreen
