#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// The opening screen's state that each league load sets.
namespace zephra::shell {

// What the player pass and the sort tables were built from: the league's
// player and team files as written, the players in memory and the view. A
// load that finds the same keeps them.
struct TablesSource {
  struct FileStamp {
    std::optional<std::uint64_t> Size;
    std::filesystem::file_time_type Written;
    bool operator==(const FileStamp&) const = default;
  };
  std::filesystem::path Folder;
  std::array<FileStamp, 4> Files{};
  const void* Players = nullptr;
  // Every read or write of the player file in this run counts (a window
  // that reads the players again leaves others in memory than the tables
  // were built from, whatever the file's stamp says).
  std::uint64_t PlayerReads = 0;
  std::size_t PlayerRows = 0;
  int PlayerCount = 0;
  int DisplayStatSet = 0;
  int LeagueChoice = 0;
  bool operator==(const TablesSource&) const = default;
};

// The league's files a league's tables are stamped with: "BBPLAYER",
// "BBPLAYER2", "Teamdata" and the rules.
std::array<TablesSource::FileStamp, 4> LeagueFileStamps(const std::filesystem::path& folder);

// A league whose read failed, as its files stood then, and what the user
// was told.
struct UnreadLeague {
  std::filesystem::path Folder;
  std::array<TablesSource::FileStamp, 4> Files{};
  std::string Text;
};

struct NewsState {
  int StatSet = 1;         // 1 real season, 2 replay: the league has played
  int DisplayStatSet = 1;  // the stat set the opening screen shows
  bool ShowRealStandings = false;
  bool ShowRealLeaders = false;
  int LoadedPlayerCount = 0;
  // The league's fly balls: outfield putouts over all balls fielded.
  double LeagueFlyBallShare = 0;
  std::optional<TablesSource> BuiltFrom;
  int StandingsPage = 1;  // the standings' scroll bar: 2 shows league 2 alone
  // The chosen start screen opens after the program's first paint only.
  bool StartScreenOpened = false;
  // The league the last read could not take; none once a league is read.
  std::optional<UnreadLeague> Unread;
};

NewsState& NewsView();

// Runs the league load's steps on the store, whether or not a main window
// shows the result: the active league, its schedule, teams and players,
// the load-time repairs, the season length, the real-season decision and
// the sort tables. The players and their tables are read and rebuilt only
// when their files, the players in memory or the view changed since the
// last load. A league found unread before, its files unchanged, is not
// read again.
void LoadLeagueForNews();

// The same load for a window that ranks the league's players (the leader
// board, the quick league report, the web site): whatever held the opening
// screen's reload back, the tables are rebuilt from the league's files as
// they stand when those changed since their build; nothing during a game or
// an internet game. A league that cannot be read is told, and false is
// returned: the window has no tables to rank.
bool RefreshNewsForLeaders();

}  // namespace zephra::shell
