#include <string>
#include <vector>

#include "game/state.h"
#include "platform/text_helpers.h"
#include "postgame/state.h"
#include "reports/box_page/box_tabs.h"
#include "reports/recaps/recap_writers.h"
#include "store/league/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/sides.h"

namespace zephra::reports {

namespace {

constexpr char kRecapHeading[] = "Game Recap";
constexpr char kRecapMissing[] = "Game Recap - Not Available";
constexpr char kGameDoneBox[] = "Box-Game-Done";
constexpr int kRecapDataMark = 55;
constexpr double kOverlap = 7;

std::string Abbreviation(int side) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string();
}

bool InningsLine(const postgame::RecapLine& line) {
  return line.Kind == postgame::RecapLineKind::Summary || line.Kind == postgame::RecapLineKind::Note;
}

}  // namespace

void DisplayRecap(BoxPage& page) {
  if (store::Setup().BoxStyleChoice == 0) return;
  const game::GameState& g = game::Game();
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
  if (box.CurrentBoxScoreText.InningTablesMarker != kRecapDataMark) {
    heading.Caption = kRecapMissing;
    return;
  }

  const bool gameDone = box.GameDoneViewFlag;
  postgame::RecapOptions options = ShownRecapOptions(gameDone || g.IsInternetClient);
  options.PadNoteAbbreviation = false;
  options.EveryPlayerBats = g.GameInProgress && g.GameType == store::GameKind::Exhibition;
  options.PitcherLines = !(gameDone && box.BoxFileName != kGameDoneBox);

  double top = heading.Top;
  bool inningsReached = false;
  bool battersReached = false;
  for (const postgame::RecapLine& line : postgame::BuildRecapLines(options)) {
    const bool innings = InningsLine(line);
    double step = h - kOverlap;
    if (innings && !inningsReached) step += 0.5 * h;
    if (line.Kind == postgame::RecapLineKind::Batter && !battersReached) step += 0.5 * h;
    if (line.Kind == postgame::RecapLineKind::Winner) step = 1.5 * h - kOverlap;
    inningsReached = inningsReached || innings;
    battersReached = battersReached || line.Kind == postgame::RecapLineKind::Batter;
    top += step;

    BoxLabel& abbreviation = IncrementBoxLabelCt(page);
    abbreviation.Caption = Abbreviation(line.Side);
    abbreviation.Alignment = BoxAlignment::Center;
    abbreviation.Width = 0.04 * w;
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
    text.Width = (innings ? 0.83 : 0.865) * w;
    text.Left = textLeft;
    text.Top = top;
  }
  page.ScratchTop = top + page.BoxRowStep;
}

}  // namespace zephra::reports
