#pragma once

#include <string>
#include <vector>

#include "postgame/logs/recap_lines.h"

// The game recap's plain-text writers: the printout below a box score and
// the recap file of the game recaps window. Both draw from the display
// generator, so showing a recap never changes a later seeded game.
namespace zephra::reports {

inline constexpr char kRecapHeading[] = "Game Recap";
inline constexpr char kRecapMissing[] = "Game Recap - Not Available";
// The box text's mark of a game saved with its recap counts and notes.
inline constexpr int kRecapDataMark = 55;

// The print and file form of a line: the abbreviation in four characters,
// the inning column in five on innings lines, the sentence.
std::string RecapFileLine(const postgame::RecapLine& line);

// The recap options the box page, the printout and the file share; the
// decisions from the box, or from the game just finished when
// `GameDoneViewFlag` is set.
postgame::RecapOptions ShownRecapOptions(bool gameStateDecisions);

// A printer line: its text and emphasis.
struct PrintedLine {
  std::string Text;
  bool Bold = false;
  bool Underline = false;
};
class PrintSink {
 public:
  virtual ~PrintSink() = default;
  virtual void Print(const PrintedLine& line) = 0;
};

// `PrintRecap`: the recap under a printed box score; nothing when the
// printed report already held one.
void PrintRecap(PrintSink& printer, bool recapPrinted);

// `DisplayGameRecap`: the recap of the game in memory appended to `lines`,
// an empty line first when the box score went before it.
void DisplayGameRecap(std::vector<std::string>& lines, bool afterBoxScore);

}  // namespace zephra::reports
