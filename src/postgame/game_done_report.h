#pragma once

namespace zephra::postgame {

// The finished game as one report in the report file: the box score saved
// under "Box-Game-Done", then the text box score, the at-bat log and the
// inning log written one after the other, each line followed by 120 blanks.
// The box's teams and runs become the shown box's. A failed write throws
// store::FileError.
void WriteGameDoneReport();

// While alive, a box-score report opened at a game's end is on screen
// (`GameDoneViewFlag`, with the opening screen's repaint held off).
class GameDoneReportShowing {
 public:
  GameDoneReportShowing();
  ~GameDoneReportShowing();
  GameDoneReportShowing(const GameDoneReportShowing&) = delete;
  GameDoneReportShowing& operator=(const GameDoneReportShowing&) = delete;
};

}  // namespace zephra::postgame
