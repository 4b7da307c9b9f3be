#pragma once

#include <string>

// The list of recently used league folders, most recent first; its first
// entry is the active league.
namespace zephra::store {

inline constexpr char kRecentLeaguesFile[] = "Baseball-Recent";
inline constexpr int kMaxSavedRecentLeagues = 50;

// Reads the list of the data tree into `RecentLeagues` (entries past its end
// empty). False, leaving `RecentLeagues` as it was, when the file is there
// but cannot be read.
bool ReadRecentLeagues();

// Tidies `RecentLeagues` and writes entries 1..50 to the list, skipping
// repeats (ignoring case) and names of 10 characters or fewer; each written
// folder ends in one separator, also in `RecentLeagues`. The file is written
// only when its text changes, and never while it is one this run could not
// read. Throws FileError when it cannot be written.
void WriteRecentLeagues();

// Sets up the data tree and reads the list; `LeagueFolder` becomes its first
// entry, not yet checked, when that holds a league (IsLeagueFolder), and is
// left empty, as on a first start, when it does not: the user is told once a
// run unless the entry is empty or the Seasons folder. Entries a copied data
// folder kept from its original are read in the folder in use, or emptied
// (kept_folders.h), and the list saved. With tidy, the list is also tidied
// as `WriteRecentLeagues` does. A list that cannot be read is reported to
// the user once a run and left untouched; the list in memory serves: the
// league this run opened stays, and a start finds none, as a first start.
void ReadActiveLeague(bool tidy);

// Whether the list of recent leagues is one this run could not read.
bool RecentListUnread();

// Sets up the data tree, reads the list and makes its first entry the
// active, checked `LeagueFolder`. A list that cannot be read is reported to
// the user and left as it is.
void LoadRecentLeagues();

// Writes the list; its first entry becomes `LeagueFolder` when it holds a
// league (IsLeagueFolder). No folder is made.
void SaveRecentLeagues();

// A league the user chose: moves entries 1..49 down one (entry 50 drops
// off), puts `folder` first, saves the list as WriteRecentLeagues does and
// makes `folder` the active league. A folder that holds no league changes
// nothing: false.
bool PutFirstInRecentLeagues(const std::string& folder);

// A league being made: the same for a folder that holds no league file yet,
// made when missing. Only a folder that cannot hold a league
// (CanHoldLeague) changes nothing: false.
bool PutNewLeagueFirstInRecentLeagues(const std::string& folder);

}  // namespace zephra::store
