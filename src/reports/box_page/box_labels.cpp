/*
 * Hands out the page's labels one after the other and gives them their place and colours. A draw
 * starts with ResetBoxLabels; then IncrementBoxLabelCt moves the page's cursor on, and the row and
 * colour helpers work on the label it has made current. LabelsTouched divides the labels already
 * set up in this draw from those that still hold an earlier draw's content.
 */
#include "reports/box_page/box_labels.h"

#include <algorithm>

#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

namespace {

// Replacing the whole label drops an earlier draw's caption, tool tip and play number. Font size
// and height are copied from the page here, so they must be set before a draw takes its first
// label.
void Fresh(const BoxPage& page, BoxLabel& label) {
  label = BoxLabel{};
  label.FontSize = page.BoxFontSize;
  label.Height = page.BoxLabelHeight;
}

// A number that names no team leaves the label's colours as they were.
void TeamColors(BoxLabel& label, int team) {
  if (!store::IsTeamNumber(team)) return;
  const store::TeamRecord& club = store::Teams(team);
  label.BackColor = club.HomeBackColor;
  label.ForeColor = club.HomeForeColor;
}

// The team colours of `side`: on an internet remote those the game screen
// drew, since the remote's team table may since hold its own league's clubs.
void SideColors(const BoxPage& page, int side, BoxLabel& label) {
  if (page.InternetClient) {
    label.BackColor = page.GameSideBackColor[side];
    label.ForeColor = page.GameSideForeColor[side];
    return;
  }
  TeamColors(label, page.SideTeam[side]);
}

}  // namespace

BoxLabel& IncrementBoxLabelCt(BoxPage& page) {
  const int next = page.ScratchVariant + 1;
  // Growing the pool can move all labels in memory, so a reference to a label taken before this
  // call must not be used after it.
  if (next >= static_cast<int>(page.Labels.size())) page.Labels.emplace_back();
  page.ScratchVariant = next;
  page.BoxLabelsUsed = std::max(page.BoxLabelsUsed, next);
  page.BoxLabelsLoaded = std::max(page.BoxLabelsLoaded, page.BoxLabelsUsed);
  // A label already taken in this draw keeps its content when the cursor comes past it again.
  if (next > page.LabelsTouched) {
    Fresh(page, page.Current());
    page.LabelsTouched = next;
  }
  return page.Current();
}

// The cursor ScratchVariant is not moved here; the caller sets it back to begin again at the first
// label.
void ResetBoxLabels(BoxPage& page) {
  for (int i = 1; i <= page.LabelsTouched; ++i) page.Label(i).Visible = false;
  page.LabelsTouched = 0;
}

void SetBoxHighlightColors(BoxPage& page) {
  BoxLabel& label = page.Current();
  switch (store::Setup().BoxColorSchemeChoice) {
    case 0: {
      const int side = std::clamp(page.CurrentSide, 1, 2);
      const int team = page.SideTeam[side];
      SideColors(page, side, label);
      if (label.ForeColor != label.BackColor) return;
      // Unreadable: the league's own team records may hold the colours.
      label.BackColor = kBoxWhite;
      label.ForeColor = kBoxBlack;
      try {
        for (const int club : {page.SideTeam[1], page.SideTeam[2]}) {
          if (store::IsTeamNumber(club)) store::ReadTeamRecord(club);
        }
      } catch (const store::FileError&) {
        return;
      }
      // Tried on a copy: the reread colours are taken only if they differ from each other.
      // Otherwise the label keeps the black on white set above, as it does when the reading fails.
      BoxLabel reread = label;
      TeamColors(reread, team);
      if (reread.ForeColor != reread.BackColor) label = reread;
      return;
    }
    case 1:
      label.BackColor = kBoxBlack;
      label.ForeColor = kBoxWhite;
      return;
    case 2:
      label.BackColor = kBoxNavy;
      label.ForeColor = kBoxWhite;
      return;
    default:
      return;
  }
}

std::optional<BoxColors> PitcherLabelColors(const BoxPage& page, int side) {
  switch (store::Setup().BoxColorSchemeChoice) {
    case 0: {
      // A temporary label collects the colours, so a side without a valid team gets the default
      // black on white.
      BoxLabel label;
      SideColors(page, std::clamp(side, 1, 2), label);
      return BoxColors{label.ForeColor, label.BackColor};
    }
    case 1:
      return BoxColors{kBoxWhite, kBoxBlack};
    case 2:
      return BoxColors{kBoxWhite, kBoxNavy};
    default:
      return std::nullopt;
  }
}

BoxLabel& NextInRow(BoxPage& page, double width) {
  const BoxLabel& previous = page.Current();
  // Worked out before the next label is taken, because that call moves the cursor and may move the
  // labels in memory. A label at 1000 that is 500 wide puts the next one at 1540 with a gap of 40.
  const double left = previous.Left + previous.Width + page.BoxColumnGap;
  BoxLabel& label = IncrementBoxLabelCt(page);
  label.Left = left;
  label.Top = page.ScratchTop;
  label.Width = width;
  return label;
}

BoxLabel& TeamRowStart(BoxPage& page, int side, std::string caption, double left, double width) {
  BoxLabel& label = IncrementBoxLabelCt(page);
  label.Caption = std::move(caption);
  label.Alignment = BoxAlignment::Left;
  label.Left = left;
  label.Top = page.ScratchTop;
  label.Width = width;
  // Must come before the colours are set, which are looked up by CurrentSide.
  page.CurrentSide = side;
  SetBoxHighlightColors(page);
  return label;
}

}  // namespace zephra::reports
