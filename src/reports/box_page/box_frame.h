#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

namespace zephra::postgame {
struct BoxScoreRecord;
struct BoxScoreText;
}  // namespace zephra::postgame

// The box score page's header: team captions, the line-score grid, the
// date, the tab row and the choices the setup remembers.
namespace zephra::reports {

// The tabs of the tab row, by button number.
enum class BoxTab { Complete = 1, Batting, Pitching, Misc, VisitorsSheet, HomeSheet, Recap, PlayByPlay, Film };
inline constexpr int kBoxTabCount = 9;

// Button captions 1..9 (entry 0 unused); the scoresheets carry each side's
// abbreviation.
std::array<std::string, kBoxTabCount + 1> BoxButtonCaptions(int visitorsTeam, int homeTeam);

// The tab the page opens on: the one the game's end asks for
// (`BoxViewKind`, while its box is on screen), else the one remembered, 1
// before any was; the setup keeps it.
int OpeningBoxTab();
// A tab click: remembers `tab` and saves the setup.
void RememberBoxTab(int tab);

// The font of every label for the setup's `BoxScoreFont`: Small 2 points
// under Medium, Large 2 over, never under 4 points; a choice above 2 is
// Small and is stored so.
double BoxFontPoints(double pageWidth);
void ChooseBoxFontSize(int index);

// A side's won-lost record as the text box score's line side + 1 shows it
// after the city; `liveRecord` (the game on screen) replaces it.
std::string TeamRecordText(std::span<const std::string> lines, int side, const std::string& city,
                           const std::string& liveRecord);

// The won-lost record of `team`, playing as `side`, that replaces the text
// box's: while the game window shows the game, the team's own; on an
// internet remote with the game window gone, the host's record from before
// the game with this game's decision counted. Empty otherwise.
std::string LiveTeamRecord(int side, int team, bool gameWindowShown);

// Blanks put before the R, H and E headings by the window's shape.
int RunsHeaderBlanks(double windowWidth, double windowHeight);

// `ScoreGrid`: 4 rows, innings + 5 columns, widths in twips scaled to the
// window.
struct ScoreGridModel {
  int Columns = 0;
  std::vector<std::string> Cells;  // row * Columns + column
  std::vector<int> Widths;
  int Width = 0;
  const std::string& Cell(int row, int column) const {
    return Cells[static_cast<std::size_t>(row * Columns + column)];
  }
};
inline constexpr std::array<double, 4> kScoreGridRowShares{0.32, 0.30, 0.30, 0.08};
ScoreGridModel BuildScoreGrid(const postgame::BoxScoreRecord& box, std::span<const std::string> lines,
                              double windowWidth, int headerBlanks);

// "July 19".
std::string BoxDateCaption(int month, int day);

// "Boxscore Information": the completed date, host and edition, with "N/A"
// written into the fields that are short, too old or were never written.
std::string BoxInformationText(postgame::BoxScoreText& text);
void ShowBoxScoreInformation();

// "< Prev" and "Next >" on the roster's list of played games, `count` long
// in the order `sortChoice` gives: the index to show, or a message.
struct BoxListStep {
  int Index = -1;
  std::string Message;  // "This is the first game!" or "This is the last game!"
};
inline constexpr char kBoxListStepTitle[] = "Invalid Choice!";
BoxListStep StepBoxList(int index, int count, int sortChoice, bool previous);

}  // namespace zephra::reports
