/*
 * Copies the look of teams from another league folder onto teams of the open league, matched by
 * city. The source records are all read into memory first; CopyLooks then changes the open
 * league's tables, and the changed records go to its team and manager files. The user's answer
 * comes before any of this, so a No leaves everything untouched.
 */
#include "teams/team_slots/presentation_import.h"

#include <string>

#include "platform/dialogs.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"

namespace zephra::teams {

namespace {

namespace fs = std::filesystem;

template <std::size_t N>
void CopyPicture(store::FixedText<N>& to, const store::FixedText<N>& from) {
  const std::string name = from.Str();
  // An empty name is copied and so clears the target's picture; a name that fails the check leaves
  // the target's own picture in place.
  if (name.empty() || store::IsPictureName(name)) to = from;
}

struct SourceTeam {
  store::TeamRecord Team;
  store::ManagerRecord Manager;
  store::TeamLineupRecord Lineups;
};

void CopyLooks(int t, const SourceTeam& from) {
  store::TeamRecord& team = store::Teams(t);
  team.Nickname = from.Team.Nickname;
  team.Abbreviation = from.Team.Abbreviation;
  team.RoadBackColor = from.Team.RoadBackColor;
  team.RoadForeColor = from.Team.RoadForeColor;
  team.HomeBackColor = from.Team.HomeBackColor;
  team.HomeForeColor = from.Team.HomeForeColor;
  CopyPicture(team.LogoFile, from.Team.LogoFile);
  store::ManagerRecord& manager = store::Managers(t);
  manager.Aka = from.Manager.Aka;
  manager.ThirdColor = from.Manager.ThirdColor;
  const store::TeamLineupRecord& source = from.Lineups;
  // Without the mark the colour copies and alternate nickname stay as they were, though the looks
  // above are already copied.
  if (source.ColorCopyStamp != 99) return;
  store::TeamLineupRecord& lineups = store::TeamLineups(t);
  lineups.HomeForeColorCopy = source.HomeForeColorCopy;
  lineups.HomeBackColorCopy = source.HomeBackColorCopy;
  lineups.RoadForeColorCopy = source.RoadForeColorCopy;
  lineups.RoadBackColorCopy = source.RoadBackColorCopy;
  CopyPicture(lineups.LogoFileCopy, source.LogoFileCopy);
  lineups.AlternateNickname = source.AlternateNickname;
}

}  // namespace

bool ImportPresentation(const fs::path& folder, const platform::BusyPointer& busy) {
  const std::string question = "Import from " + folder.string();
  if (!platform::Ask(question)) return false;
  platform::SetBusy(busy, true);
  const store::RecordFile teams(folder / store::kTeamFile, store::kTeamRecordLength);
  const store::RecordFile managers(folder / store::kManagerFile, store::kManagerRecordLength);
  std::vector<std::pair<int, SourceTeam>> sources;
  // If either file is missing the source list stays empty, no looks are copied, and the result is
  // still true.
  if (teams.Exists() && managers.Exists()) {
    for (int u : store::kTeamNumbers) {
      auto team = teams.Read<store::TeamRecord>(u);
      if (team.InLeague != 1) continue;
      sources.emplace_back(u, SourceTeam{team, managers.Read<store::ManagerRecord>(u),
                                         managers.Read<store::TeamLineupRecord>(u + 80)});
    }
  }
  const fs::path league = store::Folders().LeagueFolder;
  store::RecordFile teamFile(league / store::kTeamFile, store::kTeamRecordLength);
  store::RecordFile managerFile(league / store::kManagerFile, store::kManagerRecordLength);
  for (int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1) continue;
    const std::string city = store::Teams(t).City.Str();
    // There is no break, so a later match overwrites an earlier one; fields it skips, such as a
    // rejected logo, keep what the earlier match gave.
    for (const auto& [u, source] : sources) {
      if (source.Team.City.Str() == city) CopyLooks(t, source);
    }
    teamFile.WriteChanged(t, store::Teams(t));
    managerFile.WriteChanged(t, store::Managers(t));
    managerFile.WriteChanged(t + 80, store::TeamLineups(t));
  }
  platform::SetBusy(busy, false);
  return true;
}

}  // namespace zephra::teams
