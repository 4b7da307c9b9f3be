/*
 * Collects a team's header texts, checks its logo file and refills the two grids. TeamHeaderOf and
 * TeamReportLogo take the team as an argument, while DisplayReport and DisplayTeam work on the
 * cursor's team. DisplayTeam loads no players: side 1 must already hold the team, as ChooseTeam
 * arranges before calling it.
 */
#include "reports/team/team_header.h"

#include "platform/text_helpers.h"
#include "reports/team/batter_grid.h"
#include "reports/team/pitcher_grid.h"
#include "reports/team/team_reports_state.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"

namespace zephra::reports {

TeamHeader TeamHeaderOf(int team) {
  store::TeamRecord& t = store::Teams(team);
  // This changes the team record itself, which is why `t` is not const.
  if (t.HomePark == 0) t.HomePark = 1;
  TeamHeader header;
  header.Nickname = t.Nickname.Str();
  header.Manager = t.ManagerName.Str();
  header.Record = "Record " + std::to_string(t.Wins) + "-" + std::to_string(t.Losses);
  int atBats = 0;
  int hits = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    atBats += store::TeamBatting(t, hand, 2).AB;
    hits += store::TeamBatting(t, hand, 2).H;
  }
  // At-bats and hits are those of set 2 over both hands. The divisor of at least 1 avoids a
  // division by zero for a team without at-bats.
  header.Average = "Avg    " + store::FormatNumber(static_cast<double>(hits) / (atBats < 1 ? 1 : atBats), "#.##0");
  const store::TeamPitchingTotals& pitching = t.PitchingTotals[2];
  double innings = pitching.Outs / 3.0;
  // Without an out one inning is assumed, so 3 earned runs show as 27.00, where EarnedRunAverage
  // would give 0.
  if (innings == 0) innings = 1;
  header.Era = "Era    " + store::FormatNumber(pitching.ER * 9 / innings, "#0.00");
  header.LogoFile = std::string(platform::RightTrimmed(t.LogoFile.Str()));
  header.Font = std::string(platform::Trimmed(store::Managers(team).TeamFont.Str()));
  header.Fore = t.HomeForeColor;
  header.Back = t.HomeBackColor;
  return header;
}

std::optional<std::filesystem::path> TeamReportLogo(int team) {
  if (!store::IsTeamNumber(team)) return std::nullopt;
  const std::string name(platform::Trimmed(store::Teams(team).LogoFile.Raw()));
  if (name.size() < 6 || !store::IsPictureName(name) || !store::HasPictureEnding(name)) return std::nullopt;
  const std::filesystem::path file = store::ResolveFileName(store::Folders().LogoFolder, name);
  // A file whose size can't be had counts as 0 bytes and is refused too.
  if (store::Files().FileSize(file).value_or(0) < 100) return std::nullopt;
  return file;
}

void DisplayReport() {
  DisplayBattingReport();
  DisplayPitchingReport();
}

bool DisplayTeam() {
  store::Cursors& cursor = store::Cursor();
  if (TeamReports().Loading || !store::IsTeamNumber(cursor.CurrentTeam)) return false;
  cursor.CurrentSide = 1;
  store::Sides().SideTeam[1] = cursor.CurrentTeam;
  DisplayReport();
  return true;
}

}  // namespace zephra::reports
