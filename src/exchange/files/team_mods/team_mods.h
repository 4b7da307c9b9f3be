#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/files/team_mods/team_mod_record.h"
#include "platform/talk.h"

// Team reference mods: ".BBM" files made from the league's teams, shown,
// and applied to teams (presentation only, never players or statistics).
namespace zephra::exchange::files {

// The league teams of the mod and package windows (1..80, then 201..240,
// in the league), sorted by their stored 15-character city.
std::vector<int> ModTeamList();

// The ".BBM" files of the folder (any letter case), sorted by name ignoring
// case, as a file list shows them.
std::vector<std::string> ModFilesIn(const std::filesystem::path& folder);

// "<city padded to 15> <abbreviation> <first>-<last> <description>.BBM",
// trimmed: the first year as four digits, the last as its digits followed
// by "9999" cut to four.
std::string ModFileName(const TeamModRecord& mod, std::string_view description);

// Record 1 of the file; a missing or short file reads as blanks and zeros.
TeamModRecord ReadTeamMod(const std::filesystem::path& file);
// Throws FileError when it cannot be written.
void WriteTeamMod(const std::filesystem::path& file, const TeamModRecord& mod);

// The years of a created mod: the team's season with `teamYear`, else the
// texts' whole numbers clamped to 0..9999.
struct ModYears {
  bool TeamYear = false;
  std::string FirstText = "0000";
  std::string LastText = "9999";
};

// Loads the team of the league folder `league` into side 1 and fills a mod
// from its records.
TeamModRecord BuildTeamMod(const std::filesystem::path& league, int team, const ModYears& years);

// Creates one mod file per team of the league folder `league` in `folder`;
// "No Teams Selected!" without teams. The names written, or nothing after a
// failure, which is told.
std::vector<std::string> CreateTeamMods(platform::Talk& talk, const std::filesystem::path& league, const std::filesystem::path& folder, const std::vector<int>& teams,
                                        const ModYears& years, std::string_view description);

// The font test: a font this machine lacks becomes "Arial" in the mod.
// True when the mod's own font is usable.
bool TestModFont(TeamModRecord& mod);

// Applies the mod to the team of the league folder `league`, loaded into
// side 1 and saved there: colours,
// nickname, alternate nickname and abbreviations at once, each named file
// only when it is a plain name of a file present in its folder, the font
// only when usable. Names of what is missing are appended to `missing`.
void ApplyTeamMod(const std::filesystem::path& league, TeamModRecord mod, int team, std::string& missing);

struct MustMatch {
  bool Abbreviation = false;
  bool Nickname = false;
  bool Year = false;
};

// Applies every mod file of `folder` whose name starts with a team's city
// and passes the tests to each team of the league folder `league`, in
// order; the summary report's lines.
std::vector<std::string> ImportTeamMods(const std::filesystem::path& league, const std::filesystem::path& folder, const std::vector<int>& teams,
                                        const MustMatch& match);

}  // namespace zephra::exchange::files
