/*
 * Works out what the roster screen offers and shows around its grid: which commands are enabled,
 * the team and saved lineup lists, and the date label. The game flags are reduced to three
 * situations, from which most command states follow. PickDisplayDate stores the selected month and
 * day in the league tables, and RosterDateLabel reads them there, so the date has to be picked
 * before the label is built. FillRosterTeamList likewise leaves the team numbers behind its
 * entries in the screen state.
 */
#include "teams/roster/roster_session.h"

#include <algorithm>
#include <array>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

bool IsManagedBy(int side, game::ManagerType type) { return game::Game().SideManagerType[side] == type; }

// The name tables count from 0, hence month - 1; a month outside 1..12 gives an empty text.
std::string MonthText(int month, bool full) {
  if (month < 1 || month > 12) return "";
  return std::string(full ? narration::kMonthNames[static_cast<std::size_t>(month - 1)]
                          : narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)]);
}

// How each moment writes the date label.
struct DateLabelRule {
  bool FullMonth;
  bool VisitorAt;      // " @ " + home city for a road game, else always " vs "
  bool GameOfDayOnly;  // during a game, only the game's entry of the day
  // Text and background colours for a date without an opponent; once an opponent is found, his
  // team colours replace them.
  std::int32_t Fore;
  std::int32_t Back;
};
constexpr std::int32_t kWhite = 0x00FFFFFF;
// The rows must stay in the order of the DateLabelMoment values, because RosterDateLabel uses the
// moment as the index.
constexpr std::array<DateLabelRule, 4> kDateLabelRules = {{
    {true, true, true, kWhite, 0},    // Activation
    {false, true, false, 0, kWhite},  // TeamSwitch
    {true, false, true, 0, kWhite},   // CalendarChange
    {true, true, true, 0, 0},         // OpponentView: colours untouched
}};

}  // namespace

// GameUnderWay counts only while a game is in progress; left set without one, it still gives
// NoGame.
RosterSituation CurrentRosterSituation() {
  const game::GameState& g = game::Game();
  if (!g.GameInProgress) return RosterSituation::NoGame;
  return g.GameUnderWay ? RosterSituation::GameUnderWay : RosterSituation::GameLoaded;
}

// True while side 1 bats in the first inning with no run, out or runner. Side 2's runs need no
// test, since it has not batted yet. A lead-off home run leaves the bases empty and no outs, and
// is caught by the run count.
bool BeforeFirstPitch() {
  const game::GameCounts& c = game::Game().Counts;
  return c.Inning == 1 && c.BattingSide == 1 && c.TeamRuns[1] == 0 && c.Outs == 0 && c.RunnerOnBase[1] == 0 &&
         c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
}

// Pairs each command's name with whether it is enabled. The names are plain keys, so a changed
// spelling here must be changed wherever the list is applied.
std::vector<std::pair<std::string, bool>> RosterCommandStates() {
  const RosterSituation situation = CurrentRosterSituation();
  const bool noGame = situation == RosterSituation::NoGame;
  const bool underWay = situation == RosterSituation::GameUnderWay;
  const int side = store::Cursor().CurrentSide;
  const game::GameState& g = game::Game();
  const bool internet = g.IsInternetClient || g.IsInternetHost || g.LocalInternetSide != 0;
  // Without a game the counts are not consulted, so values left in them cannot disable the roster
  // limits.
  const bool firstPitch = noGame || BeforeFirstPitch();
  std::vector<std::pair<std::string, bool>> states{
      {"SetAllPlayersActiveMenu", noGame},
      {"PLAYERUSAGEMENU", noGame},
      {"RosterLimitCt(1)", firstPitch},
      {"RosterLimitCt(2)", firstPitch},
      {"RESETSTATS", noGame},
      {"RELEASEALLPLAYERS", noGame},
      {"DeleteReleaseMultiplePlayersMenu", noGame},
      {"ViewTransactions", noGame},
      {"DisplayCheck", true},
      {"EDITROSTER", noGame},
      {"DELETEPLAYER", noGame},
      {"RELEASEPLAYER", noGame},
      {"EditPlayerStatsMenu", noGame},
      {"TRADEPLAYER", noGame},
      {"COPYPLAYER", noGame},
      {"QUICKMANAGEMENT", noGame || (IsManagedBy(side, game::ManagerType::Human) && BeforeFirstPitch())},
      {"OPPONENTCommand", !noGame && !internet},
      {"ComputerCommand", !underWay},
      {"CompVsCommand(1)", !underWay},
      {"CompVsCommand(2)", !underWay},
      {"LoadDateCommand", !underWay},
      {"SaveDateCommand", !underWay},
      {"ImportManagerMenu", noGame},
      {"ModifyTeamMenu", noGame},
      {"Player2010Menu", noGame},
      {"ModifyPlayerMenu", noGame},
      {"UseLineupCommand", !underWay},
      {"LOADLINEUPList", !underWay},
      {"SAVELINEUPList", !underWay},
      {"QUITGAMEMENU", !noGame},
      {"CancelChangesCommand", underWay && !IsManagedBy(side, game::ManagerType::Computer)},
  };
  // With a game loaded but not under way neither this block nor the next one runs, and the list
  // then has no entry for these commands.
  if (noGame) {
    states.emplace_back("PrintPlayerCards", true);
    states.emplace_back("PlayerPhotosMenu", true);
    states.emplace_back("CLEARCommand", true);
    states.emplace_back("PINCHHITMENU", false);
    states.emplace_back("PITCHMENU", false);
  }
  if (underWay) {
    states.emplace_back("CLEARCommand", false);
    // Pinch hitting belongs to the side at bat and pitching changes to the side in the field, so
    // at most one of the two is enabled for the side shown.
    states.emplace_back("PINCHHITMENU", side == g.Counts.BattingSide);
    states.emplace_back("PITCHMENU", side == g.Counts.FieldingSide);
  }
  return states;
}

// Fills two lists of team numbers: `SortedTeams` has every team with a city name, `TeamListTeams`
// only those in the league. The latter runs parallel to the returned entries, so the entry at
// index 3 belongs to the team at index 3; both must be extended together.
std::vector<std::string> FillRosterTeamList() {
  RosterScreenState& screen = RosterScreen();
  screen.SortedTeams.clear();
  screen.TeamListTeams.clear();
  for (int team = 1; team <= 240; ++team) {
    // Team numbers run from 1 to 80 and from 201 to 240; those between are passed over.
    if (team > 80 && team < 201) continue;
    if (!store::Teams(team).City.Str().empty()) screen.SortedTeams.push_back(team);
  }
  // Teams with the same city keep their number order, so the list comes out the same on each fill.
  std::stable_sort(screen.SortedTeams.begin(), screen.SortedTeams.end(),
                   [](int a, int b) { return store::Teams(a).City.Str() < store::Teams(b).City.Str(); });
  std::vector<std::string> entries;
  for (int team : screen.SortedTeams) {
    const store::TeamRecord& record = store::Teams(team);
    if (record.InLeague != 1) continue;
    std::string text = record.City.Str();
    // The year is added after sorting, so the list stays in city order with or without it.
    if (store::Screen().ShowTeamYears) text = std::to_string(record.Season) + " " + text;
    entries.push_back(text);
    screen.TeamListTeams.push_back(team);
  }
  return entries;
}

void RenameBlankLineupNames(int team) {
  // An internet client replaces all ten names, not just the blank ones.
  const bool remote = game::Game().IsInternetClient;
  store::TeamLineupRecord& lineups = store::TeamLineups(team);
  for (int i = 1; i <= 10; ++i) {
    // The first raw character decides: a blank or a zero byte means that no name was given, so a
    // name starting with a blank is replaced too.
    const char first = lineups.LineupNames[i].Raw().front();
    if (first != ' ' && first != '\0' && !remote) continue;
    // Lineups 1..5 are against left-handers and 6..10 against right-handers, each group numbered
    // from 1: lineup 7 becomes "2 vs Right".
    lineups.LineupNames[i] = i <= 5 ? std::to_string(i) + " vs Left" : std::to_string(i - 5) + " vs Right";
  }
}

std::vector<std::string> SavedLineupEntries(int team, int side) {
  std::vector<std::string> entries;
  if (!store::IsTeamNumber(team) || side < 1 || side > 2) return entries;
  const store::ManagerRecord& manager = store::Managers(team);
  // A next lineup outside its own group falls back to the group's first: a value of 3 against
  // right-handers gives 6. Exactly one entry of each group is therefore starred.
  const int vsLeft = manager.NextLineupVsLeft >= 1 && manager.NextLineupVsLeft <= 5 ? manager.NextLineupVsLeft : 1;
  const int vsRight = manager.NextLineupVsRight >= 6 && manager.NextLineupVsRight <= 10 ? manager.NextLineupVsRight : 6;
  const store::TeamLineupRecord& lineups = store::TeamLineups(team);
  for (int i = 1; i <= 10; ++i) {
    const char* mark = i == vsLeft || i == vsRight ? "*" : " ";
    // The number in brackets is the fill count held for this lineup and side.
    entries.push_back(mark + lineups.LineupNames[i].Str() + " (" +
                      std::to_string(store::Sides().SavedLineupFill(i, side)) + ")");
  }
  return entries;
}

void PickDisplayDate() {
  store::LeagueTables& league = store::League();
  const game::GameState& g = game::Game();
  // During a game its own date is taken as it stands; the checks below apply only to the team's
  // saved date.
  if (g.GameInProgress) {
    league.SelectedMonth = g.CurrentMonth;
    league.SelectedDay = g.CurrentDay;
    return;
  }
  const store::ManagerRecord& manager = store::Managers(store::Cursor().CurrentTeam);
  int month = manager.CurrentMonth;
  int day = manager.CurrentDay;
  // A team without a usable saved date starts on April 1.
  if (month < 1 || month > 12 || day < 1) {
    month = 4;
    day = 1;
  }
  league.SelectedMonth = month;
  // A day past the month's end is pulled back, so June 31 becomes June 30.
  league.SelectedDay = std::min(day, store::LastDayOfMonth(month));
}

RosterDateText RosterDateLabel(DateLabelMoment moment) {
  const DateLabelRule& rule = kDateLabelRules[static_cast<std::size_t>(moment)];
  const store::LeagueTables& league = store::League();
  const int team = store::Cursor().CurrentTeam;
  const game::GameState& g = game::Game();
  const std::string date = MonthText(league.SelectedMonth, rule.FullMonth) + " " + std::to_string(league.SelectedDay);
  RosterDateText label;
  label.Text = date;
  label.Fore = rule.Fore;
  label.Back = rule.Back;
  // Starts again from the bare date each time, so when two schedule entries match, the later one
  // replaces the earlier instead of being added to it.
  const auto name = [&](bool road, int opponent) {
    label.Text = date + (road && rule.VisitorAt ? " @ " : " vs ") + store::Teams(opponent).City.Str();
    label.Fore = store::Teams(opponent).HomeForeColor;
    label.Back = store::Teams(opponent).HomeBackColor;
  };
  if (g.GameInProgress && g.GameType == game::GameKind::Exhibition) {
    // An exhibition is on no schedule: the club's scheduled game of that
    // date is not the one being played.
    const int side = store::Cursor().CurrentSide;
    // 3 - side is the other side, 1 for 2 and 2 for 1. Side 1 is the visitor, so its label is
    // written as a road game.
    const int opponent = side == 1 || side == 2 ? store::Sides().SideTeam[3 - side] : 0;
    if (store::IsTeamNumber(opponent)) name(side == 1, opponent);
  } else {
    // The games of the day are counted first, because the first game's mark depends on whether
    // another follows it in the schedule.
    int games = 0;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& s = league.Schedule[n];
      if (s.Month == league.SelectedMonth && s.Day == league.SelectedDay &&
          (s.VisitorTeam == team || s.HomeTeam == team)) {
        ++games;
      }
    }
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& s = league.Schedule[n];
      if (s.Month != league.SelectedMonth || s.Day != league.SelectedDay) continue;
      if (s.VisitorTeam != team && s.HomeTeam != team) continue;
      // When the rule asks for it, a game in progress skips the other half of a doubleheader, so
      // the label names the game being played.
      if (rule.GameOfDayOnly && g.GameInProgress && s.GameOfDay != g.ScheduleEntryMode) continue;
      const bool road = s.VisitorTeam == team;
      name(road, road ? s.HomeTeam : s.VisitorTeam);
      // A first game is numbered only when the team plays twice that day, while an entry stored as
      // game 2 is always numbered.
      if (games >= 2 && s.GameOfDay == 1) label.Text += " (1)";
      if (s.GameOfDay == 2) label.Text += " (2)";
    }
  }
  label.Text = " " + label.Text + " ";
  return label;
}

// Counts batting spots with no player or no position from 1 to 10, the tenth being the designated
// hitter. With spot 4 at position 0 and spot 9 at position 11 two are open and the result is true;
// a single open spot is not enough.
bool NeedsDoubleSwitch(int side) {
  const game::GameState& g = game::Game();
  if (!g.GameInProgress || !g.GameUnderWay || side < 1 || side > 2) return false;
  int open = 0;
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = g.Counts.BattingOrderPosition(side, spot);
    if (g.Counts.BattingOrder(side, spot) == 0 || position == 0 || position > 10) ++open;
  }
  return open >= 2;
}

}  // namespace zephra::teams
