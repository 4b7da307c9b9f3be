#pragma once

namespace zephra::store {

// Flags the callers of the statistics-line routines set to choose which
// lines are shown: playoff figures or the stat set's own.
struct StatLineModes {
  bool UsePlayoffLines = false;       // playoff figures in every stat set
  bool TextBoxScoreUnderWay = false;  // set while the text box score is written
  bool PlayerCardOpen = false;        // set while the player card fills its display
  bool RosterGridFilling = false;     // set while the roster window fills its grid
  bool PlayoffLineMode = false;       // show the playoff line in place of the replay line; cleared by each call
};

StatLineModes& StatModes();

}  // namespace zephra::store
