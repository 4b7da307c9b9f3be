#pragma once

#include <vector>

#include "shell/snapshot/panel_model.h"
#include "store/records/players/player_record.h"

// Clicks on the right half of the opening screen: a label opens the player
// card, the team roster or the saved game behind it; the team view's name
// opens that team's roster. The windows open through the callables given.
namespace zephra::shell {

// The tab the card opens on: 1 (pitching) for a pitcher of more than nine
// real-season games with fewer than 200 stored at-bats, else 0.
int PanelCardTab(const store::PlayerRecord& p);

// `Llab_Click`: label `index` of `panel` clicked. The label after a
// "No-Hitters" caption (past the first ten) shows the season's no-hitters
// first. Nothing happens during a game.
void Llab_Click(const SnapshotPanel& panel, int index, void (*openRoster)(), void (*openCard)());

// The league's teams in the order of the view list's team entries: by
// city, as stored.
std::vector<int> SnapshotTeamList();

// `TeamLabel_Click`: the team view's name, the view list showing entry
// `viewIndex`, opens that team's roster.
void TeamLabel_Click(int viewIndex, void (*openRoster)());

}  // namespace zephra::shell
