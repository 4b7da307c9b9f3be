#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/records/players/player_record.h"

// A new league for the next season on the model of an old one: the old
// league's teams and manager records one season later, the players of a
// folder holding the new season's data, each put on the old team whose
// roster held the same man; everyone else a free agent.
namespace zephra::teams {

struct ModelFolders {
  std::filesystem::path Old;     // the league modelled; only read
  std::filesystem::path Source;  // the new season's player files; only read
  std::filesystem::path New;     // the league made
};

// The window's three folder texts checked: each must be given, the new
// folder must be neither of the others, and a new folder that already
// holds a file is overwritten only when the user agrees. The new folder is
// created when missing. Nothing when refused; the user has been told.
std::optional<ModelFolders> PrepareModelFolders(std::string_view oldText, std::string_view sourceText,
                                                std::string_view newText);

// A man on an old team's roster.
struct RosteredPlayer {
  int Team = 0;
  const store::PlayerRecord* Record = nullptr;
};

// The key that names one man across seasons: first and last name, bats
// and throws; empty for a record without any of them.
std::string ModelKey(const store::PlayerRecord& p);

// The source players' team numbers as the new season starts: a record not
// yet migrated takes its original team; a team or free agent remembers its
// team as the original one; everyone on a team or free becomes a free
// agent (99), anyone else 0.
void ResetSourceTeams(std::span<store::PlayerRecord> source);

// Each free agent of `source` whose key and birth year (within 4 years)
// match a man of `rostered` joins that man's team; `rostered` runs by team
// number, so a man on two old teams joins the lower one.
void MatchToOldTeams(std::span<store::PlayerRecord> source, std::span<const RosteredPlayer> rostered);

// Builds the new league's "Teamdata", "BBManager", "BBPLAYER" and
// "BBPLAYER2" in folders.New. The open league's tables are not touched.
// Throws FileError when a file cannot be written.
void BuildModelLeague(const ModelFolders& folders);

}  // namespace zephra::teams
