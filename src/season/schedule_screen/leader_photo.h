#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "store/records/league/leader_tables_record.h"

// The photo beside the batting-average leader (Batting and Leaders tabs)
// and the earned-run-average leader (Pitching and Leaders tabs) of the
// scheduled-games screen.
namespace zephra::season {

enum class LeaderPhotoKind { Batter, Pitcher };

struct LeaderPhoto {
  bool Shown = false;        // off with the ticker: the picture cleared
  bool RightHanded = false;  // which generic picture stands in
  bool Found = false;        // the leader is a player of this league
  std::string Label;         // last name, a line break, the team's city
  int Team = 0;              // the label's colours; 0 white on black
  std::string Tooltip;       // "  First Last  "
  std::filesystem::path Photo;  // a loadable photo; empty for the generic picture
};

// The rank-1 leader of the batting-average or earned-run-average list,
// looked up by name among the league's players who batted (pitched) in the
// replay, and his photo in `photoFolder` when it may be shown.
LeaderPhoto FindLeaderPhoto(const store::LeadersRecord& leaders, LeaderPhotoKind kind, bool ticker,
                            const std::filesystem::path& photoFolder);

// A photo name the leader tabs use: a picture ending, at least 6 characters,
// no leading blank, no "_" just before the extension, and a plain name.
bool UsableLeaderPhotoName(std::string_view stored);

}  // namespace zephra::season
