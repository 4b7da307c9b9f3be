#pragma once

#include <string>

#include "postgame/box_file/box_score_cells.h"
#include "postgame/box_file/box_score_pitch_log.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/box_file/box_score_summary.h"
#include "postgame/box_file/box_score_text.h"
#include "store/records/indexed_array.h"

namespace zephra::postgame {

// The box score last written or read, record by record, and what names the
// file. The holders keep their values until the next box overwrites them
// field by field.
struct BoxScoreState {
  BoxScoreRecord CurrentBoxScore;
  BoxScoreText CurrentBoxScoreText;
  store::Array1<BoxScoreTeamCells, 1, 2> CurrentBoxTeamCells;
  store::Array1<BoxScorePitchLog, 1, 2> CurrentBoxPitchLog;
  BoxScoreSummary CurrentBoxSummary;

  // The file: BoxFileName + ".BOX" in the league folder; a saved game's
  // name is used whole.
  std::string BoxFileName;
  bool BoxSaveRunning = false;  // the writer is at work; the scheduled-games timer waits
  // 2004 once the league's boxes are in the current format; nothing else is read.
  int GameYear = 0;
  bool BoxHeaderOnly = false;  // the reader stops after the teams and runs
  store::Array1<int, 1, 2> BoxSideTeams{};
  store::Array1<int, 1, 2> BoxSideRuns{};
  std::string GameTitle;
  // The view the box-score report opens with: 1 the complete box, 5 the
  // first score sheet, 8 the play-by-play.
  int BoxViewKind = 1;
  // A box-score report opened at a game's end is on screen: the recap stops
  // after its hitters and the fatigue update waits.
  bool GameDoneViewFlag = false;
};

}  // namespace zephra::postgame
