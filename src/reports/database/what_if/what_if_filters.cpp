/*
 * Supplies the texts of the what-if lists and decides whether a player passes the choices made in
 * them. The choices travel as list indices in WhatIfFilters, so the order of the texts and the
 * arithmetic in PassesWhatIfFilters must change together. SelectWhatIfTeams has to run after the
 * team choice changes and before players are tested, because the test reads Selected and not
 * TeamList. The tests are joined by "and": the first one failed rejects the player.
 */
#include "reports/database/what_if/what_if_filters.h"

#include <algorithm>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"

namespace zephra::reports {

namespace {

constexpr int kFreeAgent = 99;

struct TeamRange {
  int First, Last;
};

// The teams of each team-list entry; a second range where an entry has one.
struct TeamEntry {
  // An unused B is {0, -1}: its last team lies below its first, so the loop over it runs zero
  // times.
  TeamRange A;
  TeamRange B;
};

// Rows stand in the order of WhatIfTeamEntries: all teams, two leagues, six divisions of league
// one, six of league two, free agents. Row 0 spans 1 to 240 and so takes in 99 too, which lets
// free agents pass under "All Teams".
constexpr std::array<TeamEntry, 16> kTeamEntries = {{{{1, 240}, {0, -1}},
                                                     {{1, 40}, {201, 220}},
                                                     {{41, 80}, {221, 240}},
                                                     {{1, 10}, {0, -1}},
                                                     {{11, 20}, {0, -1}},
                                                     {{21, 30}, {0, -1}},
                                                     {{31, 40}, {0, -1}},
                                                     {{201, 210}, {0, -1}},
                                                     {{211, 220}, {0, -1}},
                                                     {{41, 50}, {0, -1}},
                                                     {{51, 60}, {0, -1}},
                                                     {{61, 70}, {0, -1}},
                                                     {{71, 80}, {0, -1}},
                                                     {{221, 230}, {0, -1}},
                                                     {{231, 240}, {0, -1}},
                                                     {{kFreeAgent, kFreeAgent}, {0, -1}}}};

// Shared by the list texts and the test, so a changed threshold changes both; a changed count of
// thresholds also needs the 4 in the index arithmetic of PassesWhatIfFilters.
constexpr std::array<int, 4> kFieldingGames = {1, 50, 100, 150};

std::string Trimmed(std::string_view text) { return std::string(platform::RightTrimmedText(text)); }

int PlateAppearances(const store::PlayerRecord& p) {
  const store::BattingStatLine& l = p.Batting(1, 1);
  const store::BattingStatLine& r = p.Batting(1, 2);
  return l.AB + l.BB + l.SH + l.SF + r.AB + r.BB + r.SH + r.SF;
}

// Looks at the real set's games at positions 1 to 9; a single game at one of them is enough to
// answer false.
bool PlayedNoPosition(const store::PlayerRecord& p) {
  for (int position = 1; position <= 9; ++position)
    if (p.Fielding(position, 1).G != 0) return false;
  return true;
}

}  // namespace

std::vector<std::string> WhatIfTeamEntries() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const std::string one = Trimmed(rules.League1Name.Raw());
  const std::string two = Trimmed(rules.League2Name.Raw());
  const auto division = [&rules](int number, const std::string& league, int name) {
    return std::to_string(number) + " " + league + "-" + Trimmed(rules.DivisionNames[name].Raw());
  };
  std::vector<std::string> entries = {"All Teams", one, two};
  for (int d = 1; d <= 4; ++d) entries.push_back(division(d, one, d));
  // League one's fifth and sixth divisions take their names from slots 9 and 10, because slots 5
  // to 8 belong to league two.
  entries.push_back(division(5, one, 9));
  entries.push_back(division(6, one, 10));
  for (int d = 5; d <= 8; ++d) entries.push_back(division(d + 4, two, d));
  entries.push_back(division(11, two, 11));
  entries.push_back(division(12, two, 12));
  entries.push_back("Free Agents Only");
  return entries;
}

void SelectWhatIfTeams(WhatIfFilters& f) {
  // Starts from nothing selected, so an index outside the table leaves a selection that no player
  // passes.
  f.Selected.fill(false);
  if (f.TeamList < 0 || f.TeamList >= static_cast<int>(kTeamEntries.size())) return;
  const TeamEntry& e = kTeamEntries[static_cast<std::size_t>(f.TeamList)];
  for (const TeamRange& range : {e.A, e.B})
    for (int team = range.First; team <= range.Last; ++team) f.Selected[static_cast<std::size_t>(team)] = true;
}

std::vector<std::string> WhatIfBatMinEntries() {
  return {"None",   "1.0 PA/Game", "1.5 PA/Game", "2.0 PA/Game", "2.5 PA/Game", "3.1 PA/Game",
          "100 AB", "200 AB",      "300 AB",      "400 AB",      "500 AB",      "600 AB"};
}

std::vector<std::string> WhatIfPitchMinEntries() {
  return {"None", "1 Inning/G", "50 Innings", "100 Innings", "150 Innings", "200 Innings", "250 Innings"};
}

std::vector<std::string> WhatIfFieldingMinEntries() {
  std::vector<std::string> entries = {"None"};
  const auto& names = narration::Names().PositionAbbreviations;
  // Position is the outer loop and games the inner one, giving four entries in a row per position;
  // the fielding test decodes its index on that basis.
  for (int position = 1; position <= 9; ++position) {
    for (const int games : kFieldingGames) {
      entries.push_back(std::to_string(games) + (games == 1 ? " Game at " : " Games at ") + names[position]);
    }
  }
  return entries;
}

std::vector<std::string> WhatIfPositionEntries() {
  std::vector<std::string> entries = {"All"};
  const auto& names = narration::Names().PositionAbbreviations;
  for (int position = 1; position <= 10; ++position) entries.push_back(names[position]);
  return entries;
}

bool PassesWhatIfFilters(const store::PlayerRecord& p, const WhatIfFilters& f) {
  // Codes above 99 become 0, which is not a listed team, so the player is rejected before his code
  // can index Selected.
  const int team = p.Team > 99 ? 0 : p.Team;
  const bool listedTeam = (team >= 1 && team <= 80) || team == kFreeAgent;
  if (!listedTeam || !f.Selected[static_cast<std::size_t>(team)]) return false;
  // Comes ahead of the era lookup below, which therefore gets a league from 1 to 20 and a season
  // within the allowed years.
  if (p.League < 1 || p.League > 20 || p.Season < kWhatIfFirstSeason || p.Season > kWhatIfLastSeason ||
      p.Batting(1, 2).AB < 0)
    return false;
  // A player flagged for both displays shows in either view; view 2 skips both tests.
  if (f.View == 0 && p.DisplayWithBatters == 0) return false;
  if (f.View == 1 && p.DisplayWithPitchers == 0) return false;
  if (f.Position >= 1 && f.Position <= 9 && p.Fielding(f.Position, 1).G == 0) return false;
  // A designated hitter is a player who played no position in the field.
  if (f.Position == 10 && !PlayedNoPosition(p)) return false;
  static constexpr std::array<char, 4> kBats = {' ', 'L', 'R', 'S'};
  static constexpr std::array<char, 3> kThrows = {' ', 'L', 'R'};
  const std::string bats = p.Bats.Str(), throws = p.Throws.Str();
  // Index 0 sets no condition, and the blank at the front of the table just keeps the letters in
  // step with the list. A player whose hand is blank fails as soon as a letter is asked for.
  if (f.Bats >= 1 && f.Bats <= 3 && bats != std::string(1, kBats[static_cast<std::size_t>(f.Bats)])) return false;
  if (f.Throws >= 1 && f.Throws <= 2 && throws != std::string(1, kThrows[static_cast<std::size_t>(f.Throws)]))
    return false;

  const int pa = PlateAppearances(p);
  // At least 1, so an era row without games cannot cause a division by zero below.
  const int games = std::max<int>(1, store::EraRowClamped(p.League, p.Season).SeasonGames);
  static constexpr std::array<double, 6> kPerGame = {0, 1.0, 1.5, 2.0, 2.5, 3.1};
  // With 162 games, 3.1 per game needs 503 plate appearances: 502 / 162 is about 3.099 and fails.
  if (f.BatMin >= 1 && f.BatMin <= 5 && static_cast<double>(pa) / games < kPerGame[static_cast<std::size_t>(f.BatMin)])
    return false;
  if (f.BatMin >= 6 && f.BatMin <= 11 && pa < (f.BatMin - 5) * 100) return false;

  if (f.FieldingMin >= 1) {
    // Undoes the list's order: index 7 gives position (7 - 1) / 4 + 1 = 2 and threshold 6 % 4 = 2,
    // which is 100 games. An index beyond position 9 sets no condition.
    const int position = (f.FieldingMin - 1) / 4 + 1;
    const int needed = kFieldingGames[static_cast<std::size_t>((f.FieldingMin - 1) % 4)];
    if (position <= 9 && p.Fielding(position, 1).G < needed) return false;
  }

  // Divided by 3.0 to keep thirds of an inning: 299 outs are 99.67 innings and miss the 100 that
  // index 3 asks for, (3 - 1) * 50.
  const double innings = p.Pitching[1].Outs / 3.0;
  if (f.PitchMin == 1 && innings < games) return false;
  if (f.PitchMin >= 2 && f.PitchMin <= 6 && innings < (f.PitchMin - 1) * 50) return false;
  return true;
}

}  // namespace zephra::reports
