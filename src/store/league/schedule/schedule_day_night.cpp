/*
 * Fills in the day and night letters of the schedule. ConvertDayNight first decides whether there
 * is work to do, then either gives all games one letter or hands over to ConvertFromHistory. That
 * function finds a code for each team, looks every game without a letter up among the entries of
 * the season, and makes it a day game when one matches. Team numbers 81 to 200 are passed over in
 * both steps.
 */
#include "store/league/teams/team_numbers.h"
#include "store/league/schedule/schedule_day_night.h"

#include <cctype>
#include <string>
#include <vector>

#include "store/records/league/day_game_entry.h"
#include "store/records/record_file.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

struct CodeRule {
  std::vector<std::string> abbreviations;
  const char* code;
  bool renames;
};

// Franchise codes of abbreviations the historical table spells otherwise.
std::string CodeFromTable(const std::string& abbreviation, int season, int team, bool& renames) {
  renames = false;
  // The season decides here: 1950 gives WS1, 1970 gives WS2 and 1980 gives no code. A team without
  // a code cannot match an entry by its teams.
  if (abbreviation == "WAS" || abbreviation == "WSH") {
    if (season < 1962) return "WS1";
    if (season >= 1963 && season <= 1974) return "WS2";
    return "";
  }
  if (abbreviation == "NYN") return season < 1960 ? "NY1" : "";
  if (abbreviation == "LA") return TeamLeagueByNumber(team) == 1 ? "LAN" : "";
  static const std::vector<CodeRule> rules = {
      {{"CHC"}, "CHN", false},          {{"BRK"}, "BRO", false},
      {{"NYG"}, "NY1", false},          {{"CWS", "CWA", "CHW", "CWX"}, "CHA", true},
      {{"NYY"}, "NYA", false},          {{"STB", "SLB"}, "SLA", false},
      {{"BSB", "BON"}, "BSN", false},   {{"PBJ", "PHN", "PHP"}, "PHI", true},
      {{"STL", "SLC"}, "SLN", false},   {{"SD"}, "SDL", false},
      {{"SF", "SFG"}, "SFN", false},    {{"LAA"}, "ANA", false},
      {{"KC"}, "KCA", false},           {{"TB"}, "TBA", false},
      {{"MBR"}, "MLN", false},          {{"BSR", "BRS", "BOA"}, "BOS", true},
      {{"FLA"}, "FLN", false},          {{"NYM"}, "NYN", false},
      {{"KCA"}, "KC1", false},          {{"LAD"}, "LAN", false},
      {{"WSA"}, "WS2", false},          {{"SEP"}, "SE1", false},
  };
  // The table is applied once and not to its own result: KC becomes KCA and stays so, although KCA
  // as an abbreviation becomes KC1.
  for (const CodeRule& rule : rules) {
    for (const std::string& a : rule.abbreviations) {
      if (a == abbreviation) {
        renames = rule.renames;
        return rule.code;
      }
    }
  }
  return "";
}

void ConvertFromHistory(LeagueTeamsView& teams) {
  LeagueTables& league = League();
  const int season = teams.Season(1);
  RecordFile file(Folders().ProgramFolder / kScheduleConvertFile, kDayGameEntryLength);
  std::vector<DayGameEntry> all;
  file.ReadAll(file.CountRecordsWhole(), all);
  std::vector<DayGameEntry> range;
  for (const DayGameEntry& r : all) {
    if (r.Year == season) range.push_back(r);
  }

  std::vector<std::string> code(241);
  for (int team = 1; team <= 240; ++team) {
    if ((team > 80 && team < 201) || !teams.InLeague(team)) continue;
    const std::string abbreviation = Upper(teams.Teams[team].Abbreviation);
    // A team whose abbreviation occurs in the entries of this season is looked up by it unchanged.
    // Only the others go through the code table.
    bool named = false;
    for (const DayGameEntry& r : range) {
      if (Upper(r.VisitorCode.Str()) == abbreviation || Upper(r.HomeCode.Str()) == abbreviation) named = true;
    }
    if (named) {
      code[team] = abbreviation;
      continue;
    }
    bool renames = false;
    code[team] = CodeFromTable(abbreviation, teams.Season(team), team, renames);
    if (renames) {
      // The new abbreviation goes into the caller's view as well, so that later steps using the
      // view see the same name.
      teams.Teams[team].Abbreviation = code[team];
      SetLeagueTeamAbbreviation(team, code[team]);
    }
  }
  auto codeOf = [&](int team) { return team >= 1 && team <= 240 ? code[team] : std::string(); };

  for (int g = 1; g <= league.ScheduleCount; ++g) {
    ScheduleRecord& game = league.Schedule[g];
    if (DayNight(game) == 'D' || DayNight(game) == 'N') continue;
    // Night is the default; the entries can only turn a game into a day game.
    SetDayNight(game, 'N');
    const std::string visitor = codeOf(game.VisitorTeam);
    const std::string home = codeOf(game.HomeTeam);
    for (const DayGameEntry& r : range) {
      // The game number must match too, so the two games of a doubleheader can get different
      // letters.
      if (r.Month != game.Month || r.Day != game.Day || r.GameOfDay != game.GameOfDay) continue;
      const bool sameTeams = !visitor.empty() && !home.empty() && Upper(r.VisitorCode.Str()) == visitor &&
                             Upper(r.HomeCode.Str()) == home;
      // For home code CHN before 1988 an entry with the same date and game number is enough,
      // whatever its teams.
      if (sameTeams || (home == "CHN" && game.Year < 1988)) SetDayNight(game, 'D');
    }
  }
}

}  // namespace

void ConvertDayNight(LeagueTeamsView& teams) {
  LeagueTables& league = League();
  bool due = false;
  bool anyPlayed = false;
  bool anyDay = false;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const ScheduleRecord& game = league.Schedule[g];
    if (DayNight(game) != 'D' && DayNight(game) != 'N') due = true;
    if (HasStatus(game, 'P')) anyPlayed = true;
    if (DayNight(game) == 'D') anyDay = true;
  }
  // Complete letters are still reconsidered while no game has been played and none is a day game.
  // An unplayed 1930 schedule with nothing but night games thus becomes all day games.
  if (!due) due = !anyPlayed && !anyDay;
  if (!due) return;

  bool mixed = false;
  int firstSeason = -1;
  for (int team = 1; team <= 240; ++team) {
    if ((team > 80 && team < 201) || !teams.InLeague(team)) continue;
    if (firstSeason < 0) firstSeason = teams.Season(team);
    // Teams from different seasons share no single year of the historical table, so they take the
    // uniform letter below.
    if (teams.Season(team) != firstSeason) mixed = true;
  }
  const int season = teams.Season(1);
  if (mixed || season < 1935) {
    // Overwrites letters already present. The season of team 1 chooses: 1934 gives day, while a
    // mixed league with 1990 there gives night.
    for (int g = 1; g <= league.ScheduleCount; ++g) SetDayNight(league.Schedule[g], season <= 1934 ? 'D' : 'N');
    return;
  }
  ConvertFromHistory(teams);
}

}  // namespace zephra::store
