/*
 * Lays out the rows, headings and short lists that the team views have in common. The panel
 * carries all the state: each helper adds labels at the current LabelIndex, and chained labels
 * continue from the one before, so the order of calls is the layout. PaintSideList walks a
 * ready-made team order, lets ListsTeam filter it, and numbers only the teams that pass. Colours
 * and roster links are put on a row after its labels exist.
 */
#include "shell/snapshot/teams/team_view_layout.h"

#include "shell/snapshot/slot_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::shell {

namespace {

// The next picture slot, emptied of the last paint's picture.
void TakeSlot(SnapshotPanel& panel) {
  // The index moves on even past the last picture, but only a slot within 1..kPanelPictureCount is
  // written.
  ++panel.ImageIndex;
  if (panel.ImageIndex >= 1 && panel.ImageIndex <= kPanelPictureCount) {
    panel.Pictures[static_cast<std::size_t>(panel.ImageIndex)] = PanelPicture{};
  }
}

}  // namespace

int TeamViewStatSet(int panelStatSet) { return store::League().LeagueRules.HideRealStats == 1 ? 2 : panelStatSet; }

bool ListsTeam(const SnapshotPanel& panel, int team) {
  // The number is checked before it is used to look up a record.
  if (!store::IsTeamNumber(team)) return false;
  const store::TeamRecord& t = store::Teams(team);
  return t.Wins + t.Losses > 0 && PanelKeeps(panel, team);
}

PanelLabel& TeamTitle(SnapshotPanel& panel, const std::string& caption, double left, double top, double width) {
  PanelLabel& label = CaptionLabel(panel, caption, left, top, width);
  panel.ScratchLeft = left;
  return label;
}

// The caller must have counted this row in RowCount already, since the rank is printed from it.
// TeamNumber is set first because the photo call receives nothing but the panel.
int TeamRowStart(SnapshotPanel& panel, int team, bool leader) {
  const double w = panel.NewsWidth;
  panel.TeamNumber = team;
  PanelLabel& rank = NewRowLabel(panel, 0.03 * w);
  rank.Caption = RankText(panel.RowCount);
  rank.Alignment = LabelAlignment::Right;
  if (leader) DisplaySnapShotTeamPhoto(panel);
  // Taken before the city label is chained, which moves LabelIndex on.
  const int first = panel.LabelIndex;
  ChainedLabel(panel, 0.17 * w).Caption = " " + store::Padded(store::Teams(team).City);
  return first;
}

PanelLabel& TeamHeading(SnapshotPanel& panel, const std::string& caption, double width) {
  PanelLabel& label = ChainedLabel(panel, width);
  label.Caption = caption;
  label.Alignment = LabelAlignment::Right;
  label.ForeColor = kPanelWhite;
  label.BackColor = kPanelBlack;
  return label;
}

void NoGamesPlayed(SnapshotPanel& panel, double width) {
  PanelLabel& label = NewRowLabel(panel, width);
  label.Caption = " No Games Played";
  label.Alignment = LabelAlignment::Centre;
}

void LinkTeamRow(SnapshotPanel& panel, int first, int last, int team, bool leader, bool plain) {
  const bool colours = TakesTeamColours(team, leader);
  const store::TeamRecord& t = store::Teams(team);
  for (int i = first; i <= last; ++i) {
    PanelLabel& label = panel.Label(i);
    label.Kind = LinkKind::TeamRoster;
    label.Number = team;
    if (colours) {
      label.BackColor = t.HomeBackColor;
      label.ForeColor = t.HomeForeColor;
    } else if (plain) {
      label.BackColor = kPanelWhite;
      label.ForeColor = kPanelBlack;
    }
  }
}

PanelLabel& TeamValue(SnapshotPanel& panel, const std::string& caption, double width) {
  PanelLabel& label = ChainedLabel(panel, width);
  label.Caption = caption;
  label.Alignment = LabelAlignment::Right;
  return label;
}

void PaintSideList(SnapshotPanel& panel, const SideList& list, const SideListStyle& style, double top, int length,
                   int statSet, bool lastOfRow) {
  const double w = panel.NewsWidth;
  TeamTitle(panel, list.Title, list.Left, top, 0.31 * w - 14);
  SetLeaderBorderSTART(panel);
  TakeSlot(panel);
  panel.RowCount = 0;
  if (statSet == 1) {
    NoGamesPlayed(panel, 0.315 * w - 21);
    // The early return has to close the border itself, as the normal path does at the end.
    SetLeaderBorderSTOP(panel);
    return;
  }
  for (const int team : *list.Order) {
    if (panel.RowCount >= length) break;
    if (!ListsTeam(panel, team)) continue;
    // Counted only after the filter, so skipped teams leave no hole in the ranks and the first
    // team shown is the leader.
    const bool leader = ++panel.RowCount == 1;
    if (leader && style.LogoTakesOwnSlot) TakeSlot(panel);
    panel.TeamNumber = team;
    PanelLabel& rank = NewRowLabel(panel, 0.03 * w);
    rank.Caption = RankText(panel.RowCount);
    rank.Alignment = LabelAlignment::Right;
    if (leader) DisplaySnapShotTeamPhoto(panel);
    ChainedLabel(panel, 0.19 * w).Caption = " " + store::Teams(team).City.Str();
    ChainedLabel(panel, 0.04 * w).Caption = style.Spacer;
    const PanelLabel& value = TeamValue(panel, list.Value(team), 0.05 * w);
    // Where the bottom of one more row of the same height would fall: a row at 400 with height 15
    // reaches 430, and a list starting at 430 ends the block here.
    const double reach = value.Top + 2 * value.Height;
    // A row is four labels, rank, city, spacer and value, so the rank lies three back from the
    // last. Adding a label to the row means changing this offset.
    LinkTeamRow(panel, panel.LabelIndex - 3, panel.LabelIndex, team, leader, true);
    if (lastOfRow && reach >= panel.ListTop) break;
  }
  SetLeaderBorderSTOP(panel);
}

double SideListTop(const SnapshotPanel& panel) {
  const PanelLabel& last = panel.Labels[static_cast<std::size_t>(panel.LabelIndex)];
  // Leaves 1.3 label heights free below the last label: top 300 and height 20 give 346.
  return last.Top + 2.3 * last.Height;
}

}  // namespace zephra::shell
