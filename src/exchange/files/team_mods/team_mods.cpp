/*
 * Carries team colours, nicknames, fonts and picture and sound names between a league's teams and
 * .BBM files, in both directions. Creating runs BuildTeamMod, ModFileName and WriteTeamMod for
 * each team; importing picks files by the city at the front of their names, reads them, filters
 * them through Passes and hands the rest to ApplyTeamMod. Both directions work on the shared team,
 * manager and lineup tables, which LoadTeam must fill first, and an import reaches the league
 * folder through SaveTeam on side 1. An import leaves the team's city and own abbreviation as they
 * are.
 */
#include "exchange/files/team_mods/team_mods.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "loading/team_load.h"
#include "platform/files/folder_files.h"
#include "platform/fonts.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/setup/small_files.h"

namespace zephra::exchange::files {

namespace fs = std::filesystem;

namespace {

constexpr int kLastYear = 9999;
constexpr char kFallbackFont[] = "Arial";

std::string Text(std::string_view raw) { return std::string(platform::Trimmed(raw)); }

// Reads leading digits and stops at the first other character: "19x8" gives 19, and empty text
// gives 0.
int YearOf(const std::string& text) {
  long value = 0;
  for (char c : platform::Trimmed(text)) {
    if (c < '0' || c > '9') break;
    // Capping at every digit keeps the next multiplication small however long the text is, and the
    // result fits the record's 16-bit years: "12345" ends as 9999.
    value = std::min<long>(value * 10 + (c - '0'), kLastYear);
  }
  return static_cast<int>(value);
}

bool SameIgnoringCaseTrimmed(std::string_view a, std::string_view b) {
  return platform::UpperCase(platform::Trimmed(a)) == platform::UpperCase(platform::Trimmed(b));
}

// A file the mod names: only a plain name of a file that is there counts.
bool Present(const fs::path& folder, const std::string& name, bool picture) {
  // The name is checked before the folder is touched, so a refused name is never looked up there.
  if (picture ? !store::IsPictureName(name) : !store::IsPlainFileName(name)) return false;
  return store::RemoveEmptyFile(folder, name);
}

void NoteMissing(std::string& missing, const std::string& name) { missing += " *" + name + "* "; }

std::string FoundLine(const std::string& city, int found) {
  if (found == 0) return city + ": No files found";
  return city + ": " + std::to_string(found) + (found == 1 ? " file found" : " files found");
}

// Tests that are switched off count as passed, so with none set every mod passes. The team must
// already be loaded, since its record is compared.
bool Passes(const TeamModRecord& mod, int team, const MustMatch& match) {
  const store::TeamRecord& record = store::Teams(team);
  if (match.Abbreviation && !SameIgnoringCaseTrimmed(mod.Abbreviation.Str(), record.Abbreviation.Str())) return false;
  if (match.Nickname && !SameIgnoringCaseTrimmed(mod.Nickname.Str(), record.Nickname.Str())) return false;
  // Both ends of the range are included: a 1998 season passes a mod for 1990 to 1998.
  return !match.Year || (record.Season >= mod.FirstYear && record.Season <= mod.LastYear);
}

}  // namespace

std::vector<int> ModTeamList() {
  std::vector<int> teams;
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
    const bool listed = team <= 80 || team >= 201;
    if (listed && store::Teams(team).InLeague == 1) teams.push_back(team);
  }
  // An exchange sort: each row in turn takes the lowest city below it, so
  // clubs of one city stand as these lists have always shown them.
  for (std::size_t i = 0; i < teams.size(); ++i) {
    // Equal cities are not swapped with each other but can still change order. With teams 1 and 2
    // in one city and team 3 in an earlier one, the swap of 1 and 3 gives 3, 2, 1, where a stable
    // sort would give 3, 1, 2.
    for (std::size_t j = i + 1; j < teams.size(); ++j) {
      if (store::Teams(teams[i]).City.Raw() > store::Teams(teams[j]).City.Raw()) std::swap(teams[i], teams[j]);
    }
  }
  return teams;
}

std::vector<std::string> ModFilesIn(const fs::path& folder) { return platform::FolderFiles(folder, "*.BBM"); }

// The padded city fills the first 15 characters, the part ImportTeamMods compares, so changing
// this layout would break the match.
std::string ModFileName(const TeamModRecord& mod, std::string_view description) {
  char first[8];
  // The clamp keeps the year to four digits, which with the closing null fit the buffer.
  std::snprintf(first, sizeof first, "%04d", std::clamp<int>(mod.FirstYear, 0, kLastYear));
  // Short years are filled from the right: 1998 stays "1998", 12 becomes "1299" and 0 becomes
  // "0999".
  const std::string last = (std::to_string(std::clamp<int>(mod.LastYear, 0, kLastYear)) + "9999").substr(0, 4);
  const std::string name = platform::Padded(std::string(mod.City.Raw()), 15) + " " +
                           platform::Padded(std::string(mod.Abbreviation.Raw()), 3) + " " + first + "-" + last + " " +
                           Text(description) + ".BBM";
  return store::CleanFileName(platform::Trimmed(name));
}

TeamModRecord ReadTeamMod(const fs::path& file) {
  return store::RecordFile(file, kTeamModRecordLength).Read<TeamModRecord>(1);
}

void WriteTeamMod(const fs::path& file, const TeamModRecord& mod) {
  store::RecordFile(file, kTeamModRecordLength).Write(1, mod);
}

TeamModRecord BuildTeamMod(const fs::path& league, int team, const ModYears& years) {
  // Loading comes first because everything below is copied out of the tables for this team.
  loading::LoadTeam(league, team, 1);
  const store::TeamRecord& record = store::Teams(team);
  const store::ManagerRecord& manager = store::Managers(team);
  TeamModRecord mod;
  for (int i = 1; i <= 3; ++i) mod.ReservedTexts[i].Set("");
  mod.ReservedText.Set("");
  mod.City = record.City;
  mod.Nickname = record.Nickname;
  mod.Abbreviation = record.Abbreviation;
  // With TeamYear set, both ends become the team's season and the two texts are not read.
  mod.FirstYear = static_cast<std::int16_t>(years.TeamYear ? record.Season : YearOf(years.FirstText));
  mod.LastYear = static_cast<std::int16_t>(years.TeamYear ? record.Season : YearOf(years.LastText));
  for (int i = 1; i <= 6; ++i) mod.Aka[i] = manager.Aka[i];
  mod.ThirdColor = manager.ThirdColor;
  mod.FontName.Set(manager.TeamFont.Str());
  mod.ManagerPhoto = manager.ManagerPhoto;
  // Entry 1 is the road uniform and entry 2 the home one; ApplyTeamMod uses the same numbering.
  mod.RoadUniform = manager.UniformFiles[1];
  mod.HomeUniform = manager.UniformFiles[2];
  mod.VictorySong = manager.VictorySong;
  mod.HomeForeColor = record.HomeForeColor;
  mod.HomeBackColor = record.HomeBackColor;
  mod.RoadForeColor = record.RoadForeColor;
  mod.RoadBackColor = record.RoadBackColor;
  mod.LogoFile = record.LogoFile;
  // Set even when the team has no alternate nickname, so applying this mod replaces the target's
  // alternate nickname with whatever is stored here.
  mod.AlternateNicknameMarker = kAlternateNicknameValid;
  mod.AlternateNickname.Set(store::TeamLineups(team).AlternateNickname.Str());
  return mod;
}

std::vector<std::string> CreateTeamMods(platform::Talk& talk, const fs::path& league, const fs::path& folder, const std::vector<int>& teams, const ModYears& years,
                                        std::string_view description) {
  if (teams.empty()) {
    talk.Message("No Teams Selected!");
    return {};
  }
  std::vector<std::string> written;
  // The first FileError ends the whole run. Files written for earlier teams stay in the folder
  // although the returned list is then empty.
  try {
    for (const int team : teams) {
      const TeamModRecord mod = BuildTeamMod(league, team, years);
      const std::string name = ModFileName(mod, description);
      WriteTeamMod(folder / name, mod);
      written.push_back(name);
    }
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Create BBM MOD Files");
    return {};
  }
  return written;
}

bool TestModFont(TeamModRecord& mod) {
  if (platform::FontAvailable(mod.FontName.Str())) return true;
  mod.FontName.Set(kFallbackFont);
  return false;
}

// Works on its own copy of the mod, because the font test may change it. What cannot be used is
// skipped and noted, and the team keeps its present value for that item.
void ApplyTeamMod(const fs::path& league, TeamModRecord mod, int team, std::string& missing) {
  loading::LoadTeam(league, team, 1);
  store::TeamRecord& record = store::Teams(team);
  store::ManagerRecord& manager = store::Managers(team);
  const store::LeagueFolders& folders = store::Folders();
  record.HomeForeColor = mod.HomeForeColor;
  record.HomeBackColor = mod.HomeBackColor;
  record.RoadForeColor = mod.RoadForeColor;
  record.RoadBackColor = mod.RoadBackColor;
  record.Nickname = mod.Nickname;
  // Without the marker the bytes of the alternate nickname are not taken as a name, and the team's
  // own stays.
  if (mod.AlternateNicknameMarker == kAlternateNicknameValid) {
    store::TeamLineups(team).AlternateNickname.Set(mod.AlternateNickname.Str());
  }
  for (int i = 1; i <= 6; ++i) manager.Aka[i] = mod.Aka[i];
  const std::string logo = Text(mod.LogoFile.Raw());
  const std::string home = Text(mod.HomeUniform.Raw());
  const std::string road = Text(mod.RoadUniform.Raw());
  const std::string song = Text(mod.VictorySong.Raw());
  // Each of these lines goes its own way, so a missing logo does not hold back the uniforms or the
  // song.
  if (Present(folders.LogoFolder, logo, true)) record.LogoFile.Set(logo); else NoteMissing(missing, logo);
  if (Present(folders.UniformFolder, home, true)) manager.UniformFiles[2].Set(home); else NoteMissing(missing, home);
  if (Present(folders.UniformFolder, road, true)) manager.UniformFiles[1].Set(road); else NoteMissing(missing, road);
  if (Present(folders.SoundFolder, song, false)) manager.VictorySong.Set(song); else NoteMissing(missing, song);
  // Copied before the test, which overwrites an unusable name with the fallback; otherwise the
  // missing list would name "Arial" instead of the font that is lacking.
  const std::string font = mod.FontName.Str();
  if (TestModFont(mod)) manager.TeamFont.Set(font); else NoteMissing(missing, font);
  const std::string photo = Text(mod.ManagerPhoto.Raw());
  // A missing photo is reported by this fixed word, not by its file name.
  if (Present(folders.PhotoFolder, photo, true)) manager.ManagerPhoto.Set(photo); else missing += " *Manager* ";
  // Saving here lets the next mod for the same team, which loads the team again, build on this
  // one.
  loading::SaveTeam(league, 1);
}

std::vector<std::string> ImportTeamMods(const fs::path& league, const fs::path& folder, const std::vector<int>& teams,
                                        const MustMatch& match) {
  std::vector<std::string> lines{"BBM MOD Import Summary", ""};
  const std::vector<std::string> files = ModFilesIn(folder);
  for (const int team : teams) {
    // Needed before the city is read and before Passes looks at the record.
    loading::LoadTeam(league, team, 1);
    const std::string city = Text(store::Teams(team).City.Raw());
    int found = 0;
    std::string missing;
    // Several files may pass for one team. They are applied in list order, so where two set the
    // same item the later one stands.
    for (const std::string& file : files) {
      // Only the first 15 characters count, trimmed and with letter case respected. A shorter file
      // name is compared whole.
      if (Text(std::string_view(file).substr(0, 15)) != city) continue;
      const TeamModRecord mod = ReadTeamMod(folder / file);
      if (Passes(mod, team, match)) {
        ++found;
        ApplyTeamMod(league, mod, team, missing);
      }
      // Added for each file of this city, whether it passed or not, with the count so far. A team
      // without such a file gets no line here.
      lines.emplace_back();
      lines.push_back(FoundLine(city, found));
    }
    if (!missing.empty()) lines.push_back(city + " missing files: " + missing);
    loading::SaveTeam(league, 1);
  }
  return lines;
}

}  // namespace zephra::exchange::files
