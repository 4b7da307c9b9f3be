#pragma once

#include <string>
#include <vector>

#include "shell/snapshot/panel_model.h"

// What the team views of the right half share: their titles and headers,
// the " No Games Played" line, a team row's links and colours, and the
// short side lists of leading teams under a table.
namespace zephra::shell {

// The stat set a team view shows: the panel's, or the replay when the
// rules hide the real season.
int TeamViewStatSet(int panelStatSet);

// Whether a view lists the team: it has replay games and its league is shown.
bool ListsTeam(const SnapshotPanel& panel, int team);

// A block's title: centred, bold, white on black; the block's rows start
// at its left.
PanelLabel& TeamTitle(SnapshotPanel& panel, const std::string& caption, double left, double top, double width);

// A table's column heading chained to the right: right-aligned, white on
// black.
PanelLabel& TeamHeading(SnapshotPanel& panel, const std::string& caption, double width);

// " No Games Played" on a new row, centred.
void NoGamesPlayed(SnapshotPanel& panel, double width);

// Labels first..last open the team's roster; in the team's colours for a
// favourite or a highlighted leader, else black on white when `plain`
// asks, else as they are.
void LinkTeamRow(SnapshotPanel& panel, int first, int last, int team, bool leader, bool plain);

// A right-aligned value chained to the right.
// A table row's start on a new row: the rank (the leader's logo above it)
// and the city, whose band the row's values are drawn over. Gives the
// rank's label index.
int TeamRowStart(SnapshotPanel& panel, int team, bool leader);

PanelLabel& TeamValue(SnapshotPanel& panel, const std::string& caption, double width);

// One short list under a table: its title and up to `length` teams of
// `order` that the view lists, each a rank, the trimmed city, a spacer and
// the value. `lastOfRow` ends it early once a row reaches the view list.
struct SideList {
  const char* Title;
  double Left;
  const std::vector<int>* Order;
  std::string (*Value)(int team);
};
struct SideListStyle {
  const char* Spacer;
  bool LogoTakesOwnSlot;  // the leader's logo takes a slot past the list's own
};
void PaintSideList(SnapshotPanel& panel, const SideList& list, const SideListStyle& style, double top, int length,
                   int statSet, bool lastOfRow);

// The top of a row of side lists under the label placed last.
double SideListTop(const SnapshotPanel& panel);

}  // namespace zephra::shell
