#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "store/records/indexed_array.h"

// The box score page as a list of painted labels: the pool the tab routines
// take labels from, one after the other, and the row cursor they share.
// Places and sizes are twips on the page.
namespace zephra::reports {

inline constexpr std::int32_t kBoxWhite = 0xFFFFFF;
inline constexpr std::int32_t kBoxBlack = 0;
inline constexpr std::int32_t kBoxNavy = 4194304;             // RGB(0, 0, 64)
inline constexpr std::int32_t kBoxButtonOrange = 12640511;    // RGB(255, 224, 192)
inline constexpr int kBoxLabelsLoaded = 4000;

enum class BoxAlignment { Left, Right, Center };

// `BoxLabel`(i).
struct BoxLabel {
  std::string Caption;
  double Left = 0;
  double Top = 0;
  double Width = 1000;
  double Height = 0;
  BoxAlignment Alignment = BoxAlignment::Right;
  std::int32_t ForeColor = kBoxBlack;
  std::int32_t BackColor = kBoxWhite;
  double FontSize = 0;
  bool Bold = false;
  std::string ToolTip;
  int PlayNumber = 0;  // the play-by-play row the label belongs to
  bool Visible = false;
};

// The page being drawn: its labels 1.., the cursors the tab routines share
// and what the finishing step leaves for the window.
struct BoxPage {
  std::vector<BoxLabel> Labels = std::vector<BoxLabel>(kBoxLabelsLoaded + 1);
  int ScratchVariant = 0;   // the current label; 0 before a tab's first
  int BoxLabelsUsed = 0;    // the highest label handed out since the box opened
  int BoxLabelsLoaded = kBoxLabelsLoaded;
  int LabelsTouched = 0;    // the highest label set up since the last draw began
  double ScratchTop = 0;
  double BoxRowStep = 0;
  int BoxColumnGap = 40;
  double BoxFontSize = 0;
  double BoxLabelHeight = 0;
  int CurrentSide = 0;
  int PitchingEndLine = 0;

  // What the page is drawn from: the report lines 1..count (entry 0 unused),
  // the page's width and the team of each side.
  std::span<const std::string> Lines;
  double Width = 0;
  store::Array1<int, 1, 2> SideTeam{};
  bool InternetClient = false;
  store::Array1<int, 1, 2> BoxSideTeam{};  // the box record's, for the remote side
  // On the remote, each side's colours as the game screen drew them.
  store::Array1<std::int32_t, 1, 2> GameSideForeColor{};
  store::Array1<std::int32_t, 1, 2> GameSideBackColor{};
  std::string SearchText;                  // what the film tab's pages must hold
  double ScoreGridCentre = 0;              // the line score's middle, across the page

  // Left by the finishing step.
  double PageHeight = 0;
  int ScrollMaximum = 1;
  bool LogoShown = false;
  double LogoLeft = 0;
  double LogoTop = 0;
  bool SearchShown = false;

  int LineCount() const { return Lines.empty() ? 0 : static_cast<int>(Lines.size()) - 1; }
  const std::string& Line(int index) const { return Lines[static_cast<std::size_t>(index)]; }
  BoxLabel& Current() { return Labels[static_cast<std::size_t>(ScratchVariant)]; }
  BoxLabel& Label(int index) { return Labels[static_cast<std::size_t>(index)]; }
};

// `IncrementBoxLabelCt`: makes the next label current, in its reset state
// when this draw has not used it yet. The pool grows past its 4000 labels
// instead of handing out one that does not exist.
BoxLabel& IncrementBoxLabelCt(BoxPage& page);

// Starts a draw: every label used since the last draw is hidden and will be
// reset when it is taken again.
void ResetBoxLabels(BoxPage& page);

// `SetBoxHighlightColors`: the current label in the colours of side
// `CurrentSide` by the setup's colour scheme.
void SetBoxHighlightColors(BoxPage& page);

struct BoxColors {
  std::int32_t Fore = kBoxBlack;
  std::int32_t Back = kBoxWhite;
};
// The colours of side `side`'s pitcher caption beside the line score by the
// setup's colour scheme; none for a scheme past 2, which leaves the label's.
std::optional<BoxColors> PitcherLabelColors(const BoxPage& page, int side);

// The next label of a row, placed `BoxColumnGap` to the right of the
// current one.
BoxLabel& NextInRow(BoxPage& page, double width);

// The first label of a team's row: left-aligned at (`left`, `ScratchTop`)
// in the colours of `side`, which becomes `CurrentSide`.
BoxLabel& TeamRowStart(BoxPage& page, int side, std::string caption, double left, double width);

}  // namespace zephra::reports
