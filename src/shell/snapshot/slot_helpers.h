#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/snapshot/panel_model.h"
#include "store/records/players/player_record.h"

// The painting helpers every view of the right half shares: the frame of a
// block, a player entry's labels, its colours and link, the leader's photo,
// a team block's logo and the team view's logo and manager photo. Picture
// names are plain names inside their folders; a file that cannot be read
// leaves its picture hidden.
namespace zephra::shell {

// A number as the labels show it: a blank before one not negative.
std::string RankText(int value);

// Whether a player's stored photo field names a picture a block leader's
// entry may try: a name whose first character is no letter must read as a
// number of 1 or more ("007.jpg" passes).
bool IsUsablePhotoName(std::string_view stored);
// The batting and pitching views' test: the first character is a letter or
// a digit 1-9 ("007.jpg" fails).
bool IsLeaderViewPhotoName(std::string_view stored);

// The team's three-letter abbreviation and a blank for a league or extra
// team, `other` for any other number; a combined line's team text wins.
std::string EntryTeamText(int player, int team, std::string_view other);

// Whether a row of `team` takes the team's colours: a league or extra team
// that is a favourite, or the block's leader with leader highlighting on.
bool TakesTeamColours(int team, bool leader);

void SetLeaderBorderSTART(SnapshotPanel& panel);
void SetLeaderBorderSTOP(SnapshotPanel& panel);
// The next label as a block's caption: centred, bold, white on black, at
// (left, top).
PanelLabel& CaptionLabel(SnapshotPanel& panel, const std::string& caption, double left, double top, double width);
// A label on a new row at the column's left edge, below the current one.
PanelLabel& NewRowLabel(SnapshotPanel& panel, double width);
// A label chained to the right of the current one.
PanelLabel& ChainedLabel(SnapshotPanel& panel, double width);
void DisplayOpeningSnapShotPlayerAndTeam(SnapshotPanel& panel);
// A leader's photo standing on his entry's row (its rank label and top):
// his own picture when its name passes `usableName` and the file holds 20
// bytes or more; a name not usable becomes his default name for the rest of
// the run.
void PlaceLeaderPhoto(const SnapshotPanel& panel, PanelPicture& photo, store::PlayerRecord& p, const PanelLabel& rank,
                      double rowTop, bool (*usableName)(std::string_view));
// The entry's links and colours, and the block leader's photo with the
// photo-name test `usableName`.
void DisplaySnapShotImageAndColor(SnapshotPanel& panel, bool (*usableName)(std::string_view) = IsUsablePhotoName);
void DisplaySnapShotTeamPhoto(SnapshotPanel& panel);
void DisplayLogo(SnapshotPanel& panel, int team);
void DisplayCoachImage(SnapshotPanel& panel, int team);

}  // namespace zephra::shell
