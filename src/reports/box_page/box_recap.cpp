/*
 * Draws the game recap as a heading and one row per recap line: team abbreviation, inning where
 * the line has one, and text. The lines come from the shared recap builder under options set here
 * from the game's state. Positions are worked out from a running `top`, and `ScratchTop` is moved
 * only once, after the last line.
 */
#include <string>
#include <vector>

#include "game/state.h"
#include "postgame/state.h"
#include "reports/box_page/box_tabs.h"
#include "reports/recaps/recap_writers.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

constexpr char kGameDoneBox[] = "Box-Game-Done";
constexpr double kOverlap = 7;

}  // namespace

void DisplayRecap(BoxPage& page) {
  if (store::Setup().BoxStyleChoice == 0) return;
  const game::GameState& g = game::Game();
  // An exhibition between teams of two leagues' folders has no recap on the page.
  if (g.GameInProgress && g.GameType == store::GameKind::Exhibition && g.CrossLeagueExhibition) return;
  const postgame::BoxScoreState& box = postgame::Box();
  const double w = page.Width;
  const double h = page.BoxLabelHeight;
  const double left = 0.05 * w;

  BoxLabel& heading = IncrementBoxLabelCt(page);
  heading.Caption = kRecapHeading;
  heading.Left = left;
  heading.Top = page.ScratchTop;
  heading.Width = 0.905 * w;
  heading.Alignment = BoxAlignment::Center;
  heading.BackColor = kBoxBlack;
  heading.ForeColor = kBoxWhite;
  // Without recap data in the current box score the heading label itself carries the message and
  // no lines are built.
  if (box.CurrentBoxScoreText.InningTablesMarker != kRecapDataMark) {
    heading.Caption = kRecapMissing;
    return;
  }

  const bool gameDone = box.GameDoneViewFlag;
  postgame::RecapOptions options = ShownRecapOptions(gameDone || g.IsInternetClient);
  options.PadNoteAbbreviation = false;
  options.EveryPlayerBats = g.GameInProgress && g.GameType == store::GameKind::Exhibition;
  // Left out only when a finished game is viewed under a box file name other than `kGameDoneBox`.
  options.PitcherLines = !(gameDone && box.BoxFileName != kGameDoneBox);

  double top = heading.Top;
  bool inningsReached = false;
  bool battersReached = false;
  for (const postgame::RecapLine& line : postgame::BuildRecapLines(options)) {
    const bool innings = postgame::IsInningsLine(line);
    double step = h - kOverlap;
    if (innings && !inningsReached) step += 0.5 * h;
    if (line.Kind == postgame::RecapLineKind::Batter && !battersReached) step += 0.5 * h;
    if (line.Kind == postgame::RecapLineKind::Winner) step = 1.5 * h - kOverlap;
    inningsReached = inningsReached || innings;
    battersReached = battersReached || line.Kind == postgame::RecapLineKind::Batter;
    top += step;

    BoxLabel& abbreviation = IncrementBoxLabelCt(page);
    abbreviation.Caption = postgame::RecapAbbreviation(line.Side);
    abbreviation.Alignment = BoxAlignment::Center;
    abbreviation.Width = 0.04 * w;
    // The highlight call gets only the page, so the side must be set first and the call made
    // before the next label is taken.
    page.CurrentSide = line.Side;
    SetBoxHighlightColors(page);
    abbreviation.Left = left;
    abbreviation.Top = top;
    double textLeft = abbreviation.Left + abbreviation.Width;
    if (innings) {
      BoxLabel& inning = IncrementBoxLabelCt(page);
      inning.Caption = line.Inning;
      inning.Alignment = BoxAlignment::Right;
      inning.Width = 0.035 * w;
      inning.Left = textLeft - kOverlap;
      inning.Top = top;
      textLeft = inning.Left + inning.Width - kOverlap;
    }
    BoxLabel& text = IncrementBoxLabelCt(page);
    text.Caption = line.Text;
    text.Alignment = BoxAlignment::Left;
    // The inning's 0.035 comes out of the text's width: 0.83 + 0.035 = 0.865. With the
    // abbreviation's 0.04 that makes the heading's 0.905.
    text.Width = (innings ? 0.83 : 0.865) * w;
    text.Left = textLeft;
    text.Top = top;
  }
  page.ScratchTop = top + page.BoxRowStep;
}

}  // namespace zephra::reports
