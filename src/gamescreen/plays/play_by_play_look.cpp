#include "gamescreen/plays/play_by_play_look.h"

#include "game/state.h"
#include "gamescreen/preferences/preference_rules.h"
#include "gamescreen/screen_table.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/league/teams/worn_colors.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::gamescreen {

namespace {

constexpr int kLines = 30;
// The preferences' size list starts at 6 points; an unset size reads as its fifth entry.
constexpr int kFirstListedPoints = 6;
constexpr int kUnsetSize = 4;

}  // namespace

PlayByPlayLook PlayByPlayLookNow() {
  const store::SetupRecord& prefs = store::Setup();
  PlayByPlayLook look;
  look.Points = (prefs.PlayByPlayFontSize == 0 ? kUnsetSize : prefs.PlayByPlayFontSize) + kFirstListedPoints;
  const LineColors chosen = PlayByPlayColors(prefs);
  look.Text = chosen.Text;
  look.Back = chosen.Back;
  look.Border = chosen.Text;
  const int side = game::Game().Counts.BattingSide;
  const int team = side == 1 || side == 2 ? store::Sides().SideTeam[side] : 0;
  if (prefs.TeamColors == 0 || !store::IsTeamNumber(team)) return look;
  // The visitors bat in their road colours, the home team in its own.
  const store::TeamRecord& club = store::Teams(team);
  const store::WornColors worn = store::ColorsWornOn(club, side);
  // A club whose colours were never set would write its lines on themselves.
  if (worn.Fore == worn.Back) return look;
  look.Text = worn.Fore;
  look.Back = worn.Back;
  const std::int32_t border = store::Managers(team).ThirdColor;
  look.Border = border < 0 ? kBlack : border;
  return look;
}

void StylePlayByPlayLines() {
  ScreenTable& t = GameScreen();
  const PlayByPlayLook look = PlayByPlayLookNow();
  for (int line = 1; line <= kLines; ++line) {
    t.SetFontSize(Item("PBPLabel", line), look.Points);
    t.SetColors(Item("PBPLabel", line), look.Text, look.Back);
  }
  // The error light beside the lines stands in their size, with or without a pitch badge.
  t.SetFontSize("ErrorLight", look.Points);
  t.SetColors("PbpPicture", look.Text, look.Back);
  t.SetColors("Picture2Shape", look.Border, kNoColor);
}

void ClearPlayByPlayCaptions() {
  ScreenTable& t = GameScreen();
  for (int line = 1; line <= kLines; ++line) {
    t.SetCaption(Item("PBPLabel", line), "");
    t.SetToolTip(Item("PBPLabel", line), "");
  }
}

}  // namespace zephra::gamescreen
