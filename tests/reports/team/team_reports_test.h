/*
 * Gives the team report tests a one-team league held in memory. SetUp loads the name tables,
 * places the league folder inside the test's own folder and makes cursor, side and team record
 * agree; the builders then fill side 1 slot by slot. Bats and Pitches derive most figures from a
 * few arguments, so a test need not spell out whole stat lines, and Column and Names read a
 * finished grid back.
 */
#pragma once

#include <string>
#include <vector>

#include "narration/state.h"
#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "reports/team/team_reports_state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"

namespace zephra::test {

// One team, Riverton (team 5), loaded in side 1, its players built slot by
// slot in memory.
class TeamReportsTest : public DataTreeTest {
 protected:
  static constexpr int kTeam = 5;

  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    narration::LoadStatNames();
    narration::LoadReportNames();
    // folder_ comes from the base class, so its SetUp has to run first. The directory is created
    // because the print command's report file is looked for in it.
    store::Folders().LeagueFolder = folder_.Path() / "league";
    std::filesystem::create_directories(store::Folders().LeagueFolder);
    store::TeamRecord& t = store::Teams(kTeam);
    t.City.Set("Riverton");
    t.Nickname.Set("Rivets");
    t.ManagerName.Set("Sam Boss");
    t.Abbreviation.Set("RIV");
    t.InLeague = 1;
    t.Season = 2020;
    t.League = 1;
    t.Wins = 60;
    t.Losses = 40;
    t.RealWins = 90;
    t.RealLosses = 72;
    // Keyed by the same league and season as the team and its players; the real record, 90 + 72,
    // fills these 162 games.
    store::EraTable(1, 2020).SeasonGames = 162;
    store::Cursors& cursor = store::Cursor();
    cursor.CurrentTeam = kTeam;
    cursor.CurrentSide = 1;
    store::Sides().SideTeam[1] = kTeam;
  }

  static reports::TeamReportsState& State() { return reports::TeamReports(); }

  // The slot number also becomes the PlayerId and the roster entry, so the three agree. Another
  // `team` changes only the player's own Team; he stays on the roster of kTeam.
  static store::PlayerRecord& Player(int slot, const char* last, const char* first = "Al", int team = kTeam) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    p.LastName.Set(last);
    p.FirstName.Set(first);
    p.ShortName.Set(last);
    p.Bats.Set("R");
    p.Throws.Set("R");
    p.Season = 2020;
    p.League = 1;
    p.Age = 27;
    p.BuntSac = 105;
    p.Team = static_cast<std::int16_t>(team);
    p.PlayerId = static_cast<std::int16_t>(slot);
    store::Teams(kTeam).Roster[slot] = static_cast<std::int16_t>(slot);
    return p;
  }

  // A batting line against right-handers in stat set `set`.
  static store::PlayerRecord& Bats(int slot, int set, int ab, int h, int hr = 0, int bb = 0) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    store::BattingStatLine& line = p.Batting(set, 2);
    line.AB = static_cast<std::int16_t>(ab);
    line.H = static_cast<std::int16_t>(h);
    line.HR = static_cast<std::uint8_t>(hr);
    line.BB = static_cast<std::int16_t>(bb);
    line.RBI = static_cast<std::int16_t>(hr * 2);
    p.BattingExtra[set].G = static_cast<std::int16_t>(ab / 4 + 1);
    p.BattingExtra[set].R = static_cast<std::uint8_t>(h / 3);
    // Goes to set 1 whatever `set` is, so the last call for a slot decides. The cast keeps one
    // byte: 421 at-bats give 421 / 4 + 1 = 106 games, and from 1020 at-bats the count would wrap.
    p.Fielding(3, 1).G = static_cast<std::uint8_t>(ab / 4 + 1);
    if (set == 1) p.SeasonBatting = line;  // the real season's own totals
    return p;
  }

  // A pitching line of stat set `set`, with the hits and walks against him.
  static store::PlayerRecord& Pitches(int slot, int set, int g, int outs, int er, int w = 0, int l = 0) {
    store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
    store::PitchingStatLine& line = p.Pitching[set];
    line.G = static_cast<std::uint8_t>(g);
    line.GS = static_cast<std::uint8_t>(g / 2);
    line.Outs = static_cast<std::int16_t>(outs);
    line.ER = static_cast<std::int16_t>(er);
    line.R = static_cast<std::int16_t>(er + 1);
    line.W = static_cast<std::uint8_t>(w);
    line.L = static_cast<std::uint8_t>(l);
    // The line against him follows from the outs in whole numbers: 611 outs give 814 at-bats, 203
    // hits, 67 walks and 152 strikeouts.
    store::BattingStatLine& against = p.Against(set, 2);
    against.AB = static_cast<std::int16_t>(outs + outs / 3);
    against.H = static_cast<std::int16_t>(outs / 3);
    against.BB = static_cast<std::int16_t>(outs / 9);
    against.K = static_cast<std::int16_t>(outs / 4);
    p.Fielding(1, 1).G = static_cast<std::uint8_t>(g);
    // Copied once `against` is complete; a later change to the set 1 line does not reach this
    // copy.
    if (set == 1) p.SeasonAgainst = against;
    return p;
  }

  // The column whose trimmed heading is `heading`.
  static int Column(const reports::TeamGrid& grid, const std::string& heading) {
    for (int c = 0; c < grid.Cols(); ++c) {
      if (grid.HeadingKey(c) == heading) return c;
    }
    return -1;
  }

  // Row 0 holds the headings, so the names start at row 1.
  static std::vector<std::string> Names(const reports::TeamGrid& grid) {
    std::vector<std::string> names;
    for (int r = 1; r < grid.Rows(); ++r) names.push_back(grid.Cell(r, 0));
    return names;
  }
};

}  // namespace zephra::test
