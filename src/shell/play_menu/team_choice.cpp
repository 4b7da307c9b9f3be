/*
 * Sets up a game between two teams chosen by hand. `ActivateTeamChoice` resets the one shared
 * `TeamChoiceState` and lists the teams of both sides; `PickTeam` then loads a listed team into
 * its side, which is what the label, colour and summary functions read. `PlayChosenGame` checks
 * date, picks and rosters, settles the park and starts the game state. `CancelTeamChoice` goes
 * back to the league folder remembered at activation and reads its tables again.
 */
#include "shell/play_menu/team_choice.h"

#include <algorithm>
#include <cstdio>

#include "loading/team_load.h"
#include "engine/start/initialize_game.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/number_text.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "gamescreen/preferences/park_choices.h"
#include "gamescreen/screen_state.h"
#include "narration/startup_tables.h"
#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_loader.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/league/teams/worn_colors.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "store/team_load/upkeep/side_fielding.h"

namespace zephra::shell {

namespace fs = std::filesystem;

namespace {

constexpr int kTeamRecordLength = 1000;
constexpr char kInvalidGame[] = "Invalid Game Information";

using platform::Tell;

// Loads a team into a side from a league folder, which may be another
// league's. A load that fails is told; the side is left empty and the team
// number's records in the league tables as they were.
bool LoadTeamFrom(int side, int team, const fs::path& folder) {
  // Taken as copies, not references: the load may have changed the tables under this team number
  // before it throws, and the catch block puts these back.
  const store::TeamRecord teamRecord = store::Teams(team);
  const store::ManagerRecord manager = store::Managers(team);
  const store::TeamLineupRecord lineups = store::TeamLineups(team);
  const store::TeamSoundsRecord sounds = store::TeamSounds(team);
  try {
    loading::LoadTeam(folder, team, side);
    // The game's set-up goes on with this side.
    store::PointCursorAt(team, side);
    return true;
  } catch (const std::exception& failure) {
    store::Teams(team) = teamRecord;
    store::Managers(team) = manager;
    store::TeamLineups(team) = lineups;
    store::TeamSounds(team) = sounds;
    // With no team number on the side, `TeamLabel` falls back to its plain wording instead of
    // naming a half-loaded team.
    store::Sides().SideTeam[side] = 0;
    Tell("The team could not be loaded from " + folder.string() + " (" + failure.what() + ").", "Load Team");
    return false;
  }
}

// Reads the roster now in the side, so the team has to be loaded first. One player with one
// playoff game, batting or pitching, is enough.
bool PlayedAPlayoffGame(int side) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayoffStatsRecord& p = store::Sides().SidePlayoffStats(side, slot);
    if (p.PlayoffBattingExtra.G > 0 || p.PlayoffPitching.G > 0) return true;
  }
  return false;
}

using platform::Padded;

// Text already as wide as the column comes back whole, never cut, and then pushes the rest of the
// line to the right.
std::string RightText(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string RightAligned(int value, int width) { return RightText(std::to_string(value), static_cast<std::size_t>(width)); }

// Five characters for ordinary averages: 3 hits in 10 at bats print as "0.300" and become " .300",
// while a perfect 1.000 keeps its leading digit. No at bats gives " .000" and avoids dividing by
// zero.
std::string AverageText(int hits, int atBats) {
  if (atBats <= 0) return " .000";
  char text[16];
  std::snprintf(text, sizeof text, "%5.3f", static_cast<double>(hits) / atBats);
  std::string average(text);
  if (average.starts_with("0")) average = " " + average.substr(1);
  return average;
}

// Nine innings are 27 outs, so 20 earned runs in 180 outs give 20 * 27 / 180 = 3.00. With no outs
// the text is 0.00, even if runs were allowed.
std::string EraText(int earnedRuns, int outs) {
  char text[16];
  std::snprintf(text, sizeof text, "%6.2f", outs > 0 ? earnedRuns * 27.0 / outs : 0.0);
  return text;
}

std::string PitcherLine(const store::PlayerRecord& p, const store::PitchingStatLine& line) {
  return Padded(p.ShortName.Str().substr(0, 13), 13) + RightAligned(line.W, 2) + " " +
         RightAligned(line.L, 2) + "  " + EraText(line.ER, line.Outs);
}

// The number of the statistics set to print: 2 when the league hides the real statistics,
// otherwise 1.
int StatSetShown() { return store::League().LeagueRules.HideRealStats != 0 ? 2 : 1; }

// The first dated played game after (month, day) of either team, or null.
const store::GameScoreRecord* GamePlayedAfter(int month, int day, int visitors, int home) {
  // Takes the first match in table order, which need not be the earliest date. The pointer leads
  // into the league's score table and holds only while that table is left unchanged.
  const store::LeagueTables& league = store::League();
  // Month and day make one number that sorts by date: April 15 is 415 and May 1 is 501. The year
  // takes no part. A game on the chosen day itself is not "after" it, and an undated record counts
  // as 0 and is skipped.
  const int chosen = month * 100 + day;
  for (int k = 0; k < league.GameScoreCount && k < static_cast<int>(league.GameScores.size()); ++k) {
    const store::ScheduleRecord& game = league.GameScores[k].Game;
    if (game.Month * 100 + game.Day <= chosen) continue;
    for (int team : {visitors, home}) {
      if (game.VisitorTeam == team || game.HomeTeam == team) return &league.GameScores[k];
    }
  }
  return nullptr;
}

// The team of `played` that is one of the picks, the visitors checked first.
int PickInGame(const store::ScheduleRecord& played, int visitors, int home) {
  for (int team : {static_cast<int>(played.VisitorTeam), static_cast<int>(played.HomeTeam)}) {
    if (team == visitors || team == home) return team;
  }
  // Not reached for a game found by `GamePlayedAfter` with the same two picks, since that game
  // contains one of them.
  return 0;
}

}  // namespace

// One instance for the whole program, made on first use. Callers hold a reference, so a change
// made by one function is seen by the next.
TeamChoiceState& TeamChoice() {
  static TeamChoiceState state;
  return state;
}

// Reads the team file straight from `folder` and leaves the league tables alone, so another league
// can be listed without opening it. A folder without a team file gives an empty list.
std::vector<ListedTeam> ActiveTeamsOf(const fs::path& folder) {
  std::vector<ListedTeam> teams;
  const store::RecordFile file(folder / store::kTeamFile, kTeamRecordLength);
  if (!file.Exists()) return teams;
  for (int team : store::kTeamNumbers) {
    const store::TeamRecord record = file.Read<store::TeamRecord>(team);
    if (record.InLeague == 1) teams.push_back({team, record.City.Str()});
  }
  // The stable sort keeps teams of the same city in the order they were read. `PickTeam` takes an
  // index into exactly this order.
  std::stable_sort(teams.begin(), teams.end(), [](const ListedTeam& a, const ListedTeam& b) { return a.City < b.City; });
  return teams;
}

void ActivateTeamChoice(bool leagueGame) {
  game::GameState& g = game::Game();
  TeamChoiceState& choice = TeamChoice();
  // Starts from a blank state, so no pick, date or folder of an earlier choice carries over.
  choice = TeamChoiceState{};
  choice.LeagueGame = leagueGame;
  // A game of teams chosen here is none of the schedule's, whatever
  // scheduled game was opened and left before: its box keeps no number.
  g.CurrentScheduleGame = 0;
  game::Run().AutoPlayActive = false;
  // A season outside 1850 to 2100 is taken as no year at all and stored as 0.
  choice.Year = store::Teams(1).Season >= 1850 && store::Teams(1).Season <= 2100 ? store::Teams(1).Season : 0;
  // Only an exhibition gets a date here. A league game keeps month and day at 0, and
  // `PlayChosenGame` refuses it until both are filled in.
  if (!leagueGame) {
    choice.Month = g.CurrentMonth = 4;
    choice.Day = g.CurrentDay = 1;
  }
  // Kept so that `CancelTeamChoice` can return to this folder.
  choice.SourceLeagueFolder = store::Folders().LeagueFolder;
  gamescreen::Screen().GameQuitFlag = false;
  gamescreen::Screen().SpectatorPaused = true;
  g.PlayoffGame = false;
  g.ZoomTarget = "N";
  g.GameUnderWay = false;
  for (int side = 1; side <= 2; ++side) {
    choice.TeamFolders[side] = store::Folders().LeagueFolder;
    choice.SideTeamChoices[side] = ActiveTeamsOf(choice.TeamFolders[side]);
  }
}

void ChooseTeamFolder(int side, const fs::path& folder) {
  TeamChoiceState& choice = TeamChoice();
  if (side < 1 || side > 2) return;
  choice.TeamFolders[side] = folder;
  // The old pick was made from the old folder's list, so it is dropped together with that list.
  choice.SideTeamChoices[side] = ActiveTeamsOf(folder);
  (side == 1 ? choice.VisitorPick : choice.HomePick) = 0;
}

std::vector<std::string> ParkListNames() {
  std::vector<std::string> names;
  const store::ParkTables& parks = store::Ballparks();
  for (int k = 1; k <= store::kParkCount; ++k) {
    // The pick numbers count from 1, and the first one that is not positive ends the list.
    if (parks.ParkPickNumbers[k] <= 0) break;
    names.push_back(store::Parks(parks.ParkPickNumbers[k]).ParkName.Str());
  }
  return names;
}

int CurrentParkListIndex() {
  const store::ParkTables& parks = store::Ballparks();
  for (int k = 1; k <= store::kParkCount; ++k) {
    if (parks.ParkPickNumbers[k] <= 0) break;
    // Slots count from 1 and list entries from 0, so a park in slot 3 is entry 2. The walk ends
    // where `ParkListNames` ends, which keeps the two in step.
    if (parks.ParkPickNumbers[k] == parks.CurrentPark) return k - 1;
  }
  return -1;
}

// Either the pick and the loaded side both name the team, or both are cleared. An index outside
// the list, such as -1 for no selection, returns false and changes nothing.
bool PickTeam(int side, int index) {
  TeamChoiceState& choice = TeamChoice();
  if (side < 1 || side > 2 || index < 0 || index >= static_cast<int>(choice.SideTeamChoices[side].size())) return false;
  const int team = choice.SideTeamChoices[side][index].Team;
  int& pick = side == 1 ? choice.VisitorPick : choice.HomePick;
  pick = team;
  if (!LoadTeamFrom(side, team, choice.TeamFolders[side])) {
    pick = 0;
    return false;
  }
  // Only possible after the load, because the check reads the playoff statistics of the players
  // now in the side. Exhibitions skip it.
  if (choice.LeagueGame && PlayedAPlayoffGame(side)) {
    Tell(store::Teams(team).City.Str() + " has already played a playoff game!", "Invalid choice!");
    store::Sides().SideTeam[side] = 0;
    pick = 0;
    return false;
  }
  // Follows the home pick only. `PlayChosenGame` may still replace this park with the one chosen
  // from the list.
  if (side == 2) store::Ballparks().CurrentPark = store::Teams(team).HomePark;
  return true;
}

std::string TeamLabel(int side) {
  // Goes by the team loaded into the side, not by the pick.
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return side == 1 ? "Visiting Team" : "Home Team";
  return std::to_string(store::Teams(team).Season) + " " + store::Teams(team).City.Str();
}

PickedTeamColors TeamLabelColors(int side) {
  constexpr std::int32_t kLastColor = 0xFFFFFF;
  const int team = store::Sides().SideTeam[side];
  if (!store::IsTeamNumber(team)) return {};
  const store::TeamRecord& club = store::Teams(team);
  const store::WornColors worn = store::ColorsWornOn(club, side);
  PickedTeamColors colors{worn.Fore, worn.Back, 0};
  const std::int32_t third = store::Managers(team).ThirdColor;
  // A stored value that is negative or above 0xFFFFFF is no colour and turns into black.
  colors.Third = third >= 0 && third <= kLastColor ? third : 0;
  return colors;
}

// Builds two columns of text. The regulars are laid down first, one line per position, and the
// pitchers are then joined to the right of those same lines.
std::vector<std::string> TeamSummary(int side) {
  // Two blank lines and the heading take rows 0 to 2, so players start at row 3. The pitcher loop
  // below relies on that number.
  std::vector<std::string> lines{"", "", std::string(19, ' ') + "Ave HR Rbi                W  L   ERA"};
  const int set = StatSetShown();
  const auto& abbreviations = narration::Names().PositionAbbreviations;
  store::LoadedSides& sides = store::Sides();
  for (int position = 2; position <= 9; ++position) {
    int best = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (!store::IsTeamPlayer(side, slot)) continue;
      const int games = sides.SidePlayers(side, slot).Fielding(position, set).G;
      // The player with the most games at the position wins, and a tie stays with the lower slot.
      // Each position is judged alone, so one player can appear on several lines.
      if (games > 0 && (best == 0 || games > sides.SidePlayers(side, best).Fielding(position, set).G)) best = slot;
    }
    // A position nobody has played gets no line, and the following ones move up.
    if (best == 0) continue;
    const store::PlayerRecord& p = sides.SidePlayers(side, best);
    int atBats = 0, hits = 0, homeRuns = 0, runsBattedIn = 0;
    // Batting is kept in two parts by hand. The average needs their summed hits and at bats, since
    // averaging two averages would weigh them wrongly.
    for (int hand = 1; hand <= 2; ++hand) {
      atBats += p.Batting(set, hand).AB;
      hits += p.Batting(set, hand).H;
      homeRuns += p.Batting(set, hand).HR;
      runsBattedIn += p.Batting(set, hand).RBI;
    }
    lines.push_back(" " + RightText(abbreviations[position], 2) + " " + Padded(p.ShortName.Str().substr(0, 13), 13) + AverageText(hits, atBats) +
                    RightAligned(homeRuns, 3) + RightAligned(runsBattedIn, 4));
  }
  std::vector<int> starters, relievers;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    // Who counts as a starter or reliever is decided on set 1, whichever set is shown. A pitcher
    // with 30 games and 10 starts has 20 in relief and goes into both lists.
    const store::PitchingStatLine& real = sides.SidePlayers(side, slot).Pitching[1];
    if (real.GS > 0) starters.push_back(slot);
    if (real.G - real.GS > 0) relievers.push_back(slot);
  }
  const auto byStarts = [&](int a, int b) { return sides.SidePlayers(side, a).Pitching[1].GS > sides.SidePlayers(side, b).Pitching[1].GS; };
  const auto byRelief = [&](int a, int b) {
    const store::PitchingStatLine& x = sides.SidePlayers(side, a).Pitching[1];
    const store::PitchingStatLine& y = sides.SidePlayers(side, b).Pitching[1];
    return x.G - x.GS > y.G - y.GS;
  };
  // Stable sorts, so pitchers with equal counts stay in roster order.
  std::stable_sort(starters.begin(), starters.end(), byStarts);
  std::stable_sort(relievers.begin(), relievers.end(), byRelief);
  std::vector<std::string> pitchers;
  for (std::size_t k = 0; k < starters.size() && k < 5; ++k) {
    const store::PlayerRecord& p = sides.SidePlayers(side, starters[k]);
    pitchers.push_back(PitcherLine(p, p.Pitching[set]));
  }
  for (std::size_t k = 0; k < relievers.size() && k < 3; ++k) {
    const store::PlayerRecord& p = sides.SidePlayers(side, relievers[k]);
    pitchers.push_back(PitcherLine(p, p.Pitching[1]));
  }
  for (std::size_t k = 0; k < pitchers.size(); ++k) {
    const std::size_t row = 3 + k;
    // One added line is always enough, because `row` grows by one each time. It is needed when
    // there are more pitchers than regulars: with 6 regulars the lines end at row 8, and the
    // seventh pitcher needs row 9.
    if (row >= lines.size()) lines.emplace_back();
    lines[row] = Padded(lines[row], 34) + "  " + pitchers[k];
  }
  return lines;
}

// The checks run from cheap to costly: date, games already played, picks, then team loads and
// rosters. The first one that fails tells its reason and ends the set-up.
bool PlayChosenGame(bool dayGame, int parkIndex) {
  game::GameState& g = game::Game();
  TeamChoiceState& choice = TeamChoice();
  g.PlayoffGame = false;
  g.PlayoffSeriesIndex = 0;
  store::Screen().RefreshSkipOnce = true;
  g.CurrentMonth = choice.Month;
  g.CurrentDay = choice.Day;
  if (choice.Month == 0 || choice.Day == 0) {
    constexpr std::string_view kNoDate = "You must select a month, day, and year for this game!";
    Tell(kNoDate, kNoDate);
    return false;
  }
  if (!choice.LeagueGame) {
    // An exhibition takes its year from the lowest-numbered active team of 1 to 80. If there is
    // none, the year stays as it was.
    for (int team = 1; team <= 80; ++team) {
      if (store::Teams(team).InLeague != 1) continue;
      g.Records.CurrentYear = store::Teams(team).Season;
      break;
    }
  } else {
    g.Records.CurrentYear = choice.Year;
    // The scores have to be in the tables before `GamePlayedAfter` searches them.
    store::LoadGameScores();
    // Keeps a team's league games in date order. With a game played on June 12 (612), a new one on
    // June 10 (610) is refused, while one on June 12 is allowed.
    if (const store::GameScoreRecord* past = GamePlayedAfter(choice.Month, choice.Day, choice.VisitorPick, choice.HomePick)) {
      const int team = PickInGame(past->Game, choice.VisitorPick, choice.HomePick);
      Tell(store::Teams(team).City.Str() + " has already played a game past " +
               narration::Names().MonthNames[choice.Month] + " " + std::to_string(choice.Day) + "!",
           "Invalid game date!");
      return false;
    }
  }
  g.Records.DayNight = dayGame ? 'D' : 'N';
  store::Ballparks().ParkImageKind = dayGame ? store::ParkPhotoKind::Day : store::ParkPhotoKind::Night;
  g.Weather.Temperature = 0;
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  g.GameInProgress = true;
  g.GameUnderWay = false;
  g.GameOver = false;
  g.GameDoneShown = false;
  if (choice.VisitorPick == 0 || choice.HomePick == 0) {
    Tell("You must select two teams for a game!", kInvalidGame);
    return false;
  }
  // Exhibitions are exempt: their sides may come from two leagues, where the same number can mean
  // two different teams.
  if (choice.LeagueGame && choice.VisitorPick == choice.HomePick) {
    Tell("Visiting and Home teams must be different!", kInvalidGame);
    return false;
  }
  store::Sides().SideTeam[1] = choice.VisitorPick;
  store::Sides().SideTeam[2] = choice.HomePick;
  // League teams are loaded afresh at this point, and a failed visitors' load stops before the
  // home team is tried. An exhibition plays with the sides as `PickTeam` loaded them.
  if (choice.LeagueGame) {
    if (!LoadTeamFrom(1, choice.VisitorPick, choice.TeamFolders[1]) ||
        !LoadTeamFrom(2, choice.HomePick, choice.TeamFolders[2])) {
      return false;
    }
  }
  const store::ParkTables& parks = store::Ballparks();
  // List entry 0 is pick slot 1. An index of -1 or beyond the list leaves the current park,
  // normally the home team's, in place.
  if (parkIndex >= 0 && parkIndex < store::kParkCount && parks.ParkPickNumbers[parkIndex + 1] > 0) {
    store::Ballparks().CurrentPark = parks.ParkPickNumbers[parkIndex + 1];
  }
  gamescreen::NameSetUpParkPicture(parks.ParkImageKind);
  store::OpenLeague();
  // A side that cannot take the field would hold the game screen for ever.
  for (int side = 1; side <= 2; ++side) {
    if (store::EnoughPlayers(side)) continue;
    // The flag was raised further up, so this refusal has to lower it again.
    g.GameInProgress = false;
    Tell(store::Teams(store::Sides().SideTeam[side]).City.Str() + " Does Not Have Enough Players!", "Invalid Roster!");
    return false;
  }
  // The cursor is put on the visitors before `InitializeGame` runs.
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = choice.VisitorPick;
  engine::InitializeGame();
  // Set once the game's state starts anew, which would clear it. A folder
  // typed with or without its last separator is the same league's.
  const auto league = [](const fs::path& folder) { return (folder / "").lexically_normal(); };
  // The folders are compared as normalized text, without looking at the disk.
  g.CrossLeagueExhibition = league(choice.TeamFolders[1]) != league(choice.TeamFolders[2]);
  g.GameUnderWay = false;
  return true;
}

void CancelTeamChoice() {
  game::Game().GameInProgress = false;
  store::Screen().RefreshBlocked = false;
  // Put back before the two reloads below, which are given no folder of their own. They are needed
  // because a team picked from another league may have left its records in the open league's
  // tables.
  store::Folders().LeagueFolder = TeamChoice().SourceLeagueFolder;
  narration::LoadNameTables();
  store::LoadLeagueTeams();
}

}  // namespace zephra::shell
