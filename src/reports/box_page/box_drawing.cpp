/*
 * Lays out one tab of the box score page as labels, from the report lines already on the page. The
 * entry point fixes the sizes and resets the labels, a dispatcher calls the routine for the tab,
 * and a last pass shows the labels and places the logo below them. The stages share the page's
 * fields: ScratchTop is the running vertical position and ScratchVariant the number of the last
 * label in use. The order matters, because the last pass measures labels the drawing has placed.
 */
#include "reports/box_page/box_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/text_helpers.h"
#include "reports/box_page/box_frame.h"
#include "reports/box_page/box_tabs.h"
#include "reports/box_page/box_text_columns.h"

namespace zephra::reports {

using platform::Trimmed;

namespace {

constexpr double kFirstTop = 100;
constexpr double kFilmTop = 200;
// 26.125 twips of label height for each point, so an 8-point font gives labels 209 twips high and
// rows 239 apart.
constexpr double kLabelHeightPerPoint = 23.75 * 1.1;
constexpr double kRowGap = 30;
constexpr int kColumnGap = 40;
constexpr double kBannerLeft = 0.01;
constexpr double kBannerWidth = 0.98;
constexpr double kScrollStep = 150;
constexpr int kRainLine = 5;
constexpr std::string_view kRain = "Rain";
constexpr std::string_view kCommaLead = ",";
constexpr std::string_view kCommaIndent = "     ";

void Banner(BoxPage& page, std::string caption) {
  BoxLabel& label = IncrementBoxLabelCt(page);
  label.Caption = std::move(caption);
  label.BackColor = kBoxBlack;
  label.ForeColor = kBoxWhite;
  label.Alignment = BoxAlignment::Center;
  label.Left = kBannerLeft * page.Width;
  label.Width = kBannerWidth * page.Width;
  label.Top = page.ScratchTop;
}

// Tops grow downward, so the largest one belongs to the lowest label; with no labels the result is
// 0.
double LowestTop(BoxPage& page) {
  double top = 0;
  for (int i = 1; i <= page.ScratchVariant; ++i) top = std::max(top, page.Label(i).Top);
  return top;
}

// Every tab stacked, each starting where the one before ended.
void DrawComplete(BoxPage& page) {
  Banner(page, BannerCaption(page.Lines));
  // Lines count from 1, and the count is tested first so that a short report is not read past its
  // end.
  if (page.LineCount() >= kRainLine && Trimmed(page.Line(kRainLine)).starts_with(kRain)) {
    page.ScratchTop += page.BoxRowStep;
    Banner(page, std::string(Trimmed(page.Line(kRainLine))));
  }
  for (int i = 1; i <= page.LineCount(); ++i) {
    if (!IsWalkOffLine(page.Line(i))) continue;
    page.ScratchTop += page.BoxRowStep;
    Banner(page, std::string(Trimmed(page.Line(i))));
  }
  page.ScratchTop += 2 * page.BoxRowStep;
  DisplayBoxBatting(page);
  // The batting tables stand side by side and ScratchTop follows only the second one, so the
  // lowest label of either gives the true end. One of the three steps passes that last row itself.
  page.ScratchTop = LowestTop(page) + 3 * page.BoxRowStep;
  DisplayBoxPitching(page);
  page.ScratchTop += 2 * page.BoxRowStep;
  DisplayBoxMisc(page);
  for (int side = 1; side <= 2; ++side) {
    // The score sheet routine draws whichever side is current, so this must be set before each
    // call.
    page.CurrentSide = side;
    page.ScratchTop += 2 * page.BoxRowStep;
    DisplayBoxScoreSheet(page);
  }
  page.ScratchTop += 2 * page.BoxRowStep;
  DisplayRecap(page);
  // The recap's end is taken from the page's current label, not from ScratchTop.
  page.ScratchTop = page.Current().Top + 2 * page.BoxRowStep;
  DisplayBoxPlayByPlay(page);
}

// The first switch handles tabs that manage their own starting position. The others fall through
// to a shared one-row step down and the second switch.
void DrawTab(BoxPage& page, BoxTab tab) {
  switch (tab) {
    case BoxTab::Film:
      page.ScratchTop = kFilmTop;
      page.SearchShown = true;
      BoxScoreGameFilm(page);
      return;
    case BoxTab::Complete:
      DrawComplete(page);
      return;
    case BoxTab::Misc:
      // The pitching tables find where the notes begin; the notes then draw
      // over their labels from the first.
      DisplayBoxPitching(page);
      page.ScratchVariant = 0;
      page.ScratchTop = kFirstTop + page.BoxRowStep;
      DisplayBoxMisc(page);
      return;
    default:
      break;
  }
  page.ScratchTop += page.BoxRowStep;
  switch (tab) {
    case BoxTab::Recap:
      DisplayRecap(page);
      return;
    case BoxTab::Batting:
      DisplayBoxBatting(page);
      return;
    case BoxTab::Pitching:
      DisplayBoxPitching(page);
      return;
    case BoxTab::VisitorsSheet:
    case BoxTab::HomeSheet:
      // Each button draws its own side, whatever the teams' abbreviations.
      page.CurrentSide = tab == BoxTab::VisitorsSheet ? 1 : 2;
      DisplayBoxScoreSheet(page);
      return;
    case BoxTab::PlayByPlay:
      DisplayBoxPlayByPlay(page);
      return;
    default:
      return;
  }
}

// Runs after all drawing, since it needs the final label count and positions.
void Finish(BoxPage& page, const BoxPageGeometry& geometry) {
  double bottom = 0;
  for (int i = 1; i <= page.ScratchVariant; ++i) {
    BoxLabel& label = page.Label(i);
    label.Visible = true;
    const std::string_view caption = Trimmed(label.Caption);
    // The leading comma gives way to five blanks, and the rest of the trimmed caption follows
    // unchanged.
    if (caption.starts_with(kCommaLead)) label.Caption = std::string(kCommaIndent) + std::string(caption.substr(1));
    bottom = std::max(bottom, label.Top + 1.2 * label.Height);
  }
  double logoTop = bottom + 0.2 * geometry.LogoHeight;
  const double footTop = geometry.ViewportHeight - 1.2 * geometry.LogoHeight;
  // On a short page the logo moves down to the foot of the viewport. With a viewport of 9000, a
  // logo 1000 high and labels ending at 3000, 3200 becomes 7800.
  if (logoTop + 1.2 * geometry.LogoHeight < footTop) logoTop = footTop;
  page.LogoShown = true;
  page.LogoLeft = page.Width / 2 - geometry.LogoWidth / 2;
  page.LogoTop = logoTop;
  page.PageHeight = logoTop + 2 * geometry.LogoHeight;
  // One scroll unit is 150 twips. A page of 9800 in a viewport of 9000 gives 800 / 150, rounded to
  // 5; the range never falls below 1.
  page.ScrollMaximum =
      std::max(1, static_cast<int>(std::lround((page.PageHeight - geometry.ViewportHeight) / kScrollStep)));
}

}  // namespace

void DisplayBoxScore2014(BoxPage& page, int tab, const BoxPageGeometry& geometry) {
  page.Width = geometry.PageWidth;
  page.LogoShown = false;
  // The font size follows from the page width, the label height from the font size and the row
  // step from the label height, so these are set in that order.
  page.BoxFontSize = BoxFontPoints(geometry.PageWidth);
  page.BoxLabelHeight = page.BoxFontSize * kLabelHeightPerPoint;
  ResetBoxLabels(page);
  page.BoxColumnGap = kColumnGap;
  page.BoxRowStep = page.BoxLabelHeight + kRowGap;
  page.ScratchTop = kFirstTop;
  if (page.LineCount() == 0) return;
  page.ScratchVariant = 0;
  page.SearchShown = false;
  // A tab number out of range is drawn as the nearest valid tab, so the cast receives only 1 to
  // kBoxTabCount.
  DrawTab(page, static_cast<BoxTab>(std::clamp(tab, 1, kBoxTabCount)));
  Finish(page, geometry);
}

}  // namespace zephra::reports
