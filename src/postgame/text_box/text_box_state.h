#pragma once

#include <string>
#include <vector>

namespace zephra::postgame {

// The text box score: the form the next page is written in and the page
// last written, which the box-score writer stores without reading the
// report file back.
struct TextBoxScoreState {
  // Set by the scoreboard pop-up around its call: the short batting lines.
  bool CompactBoxScore = false;
  std::vector<std::string> Lines;
};

}  // namespace zephra::postgame
