/*
 * Fills the player database grid from the league's players under the chosen layout and filters.
 * DisplayData decides whether to list now, rebuilds the grid and its headings, settles the stat
 * set, gathers the filters into a Listing and passes once over the players. Those who qualify are
 * cut down by a usage threshold if they are too many, then written as rows and sorted. The pass
 * works on the records in memory and may change a season or a display mark there. The players
 * found are kept in the view, where a combo search takes them as its starting set.
 */
#include "reports/database/display_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/database/database_layouts.h"
#include "reports/database/display_player.h"
#include "reports/database/grid_header.h"
#include "reports/database/grid_sort.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/player_write_generation.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "ratings/league_player_ratings.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {

namespace {

constexpr int kFreeAgent = 99;
constexpr int kFirstYear = 1880;

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

bool LeagueTeam(int code) { return (code >= 1 && code <= 80) || (code >= 201 && code <= 240); }
// A part-season code is the club's code plus 100: 1 to 80 become 101 to 180, and 201 to 240 become
// 301 to 340. ClubOf turns 305 back into 205.
bool PartSeason(int code) { return (code >= 101 && code <= 180) || (code >= 301 && code <= 340); }
bool Combined(int code) {
  return code == store::kComboLeagueOneTeam || code == store::kComboLeagueTwoTeam ||
         code == store::kComboBothLeaguesTeam;
}
// The club a line counts for: a partial-season line its team's.
int ClubOf(int code) { return PartSeason(code) ? code - 100 : code; }

bool Selected(int code) {
  const auto& flags = store::Combos().TeamSelectFlags;
  // The range test comes first, so a code outside the flag table counts as not selected and is
  // never used as an index.
  return code >= flags.kLo && code <= flags.kHi && flags[code] == 1;
}

int TeamGames(int club) {
  // Codes that are no league club have 0 games; PlayerGamesDivisor raises that to 1 before
  // anything is divided by it.
  if (!LeagueTeam(club)) return 0;
  const store::TeamRecord& t = store::Teams(club);
  return t.Wins + t.Losses;
}

int SeasonGamesOf(int league, int season) {
  // Seasons outside this range get 0 games, which a minimum of one inning per game then passes.
  if (season < 1876 || season > 2100) return 0;
  return store::EraRowClamped(league, season).SeasonGames;
}

// Plate appearances of the batting minimum: hit batsmen not counted.
int MinimumPlateAppearances(const store::BattingStatLine& a, const store::BattingStatLine& b) {
  return a.AB + a.BB + a.SH + a.SF + b.AB + b.BB + b.SH + b.SF;
}

int Games(const store::PlayerRecord& p, int position, int set) { return p.Fielding(position, set).G; }

// The layout's kind and the typed filters, worked out once per listing so that the test of a
// player parses no text. A year of 0 and an empty string mean no filter.
struct Listing {
  std::string Name;  // the layout's, trimmed
  bool PlayoffBatting = false;
  bool PlayoffPitching = false;
  int Set = 1;
  int PitchMinChoice = 0;
  FieldingMinimum Fielding;
  int FirstYear = 0;
  int LastYear = 0;
  std::string Abbrev;   // upper-cased, trimmed
  std::string Search;   // upper-cased, as typed
};

int YearBound(const std::string& text) {
  const double year = store::Val(text);
  // Text that is no year in this range sets no bound: a typed 85 gives 0 and filters nothing.
  return year >= 1870 && year <= 2100 ? static_cast<int>(year) : 0;
}

std::string AbbreviationOf(const store::PlayerRecord& p) {
  const int code = p.Team;
  if (LeagueTeam(code)) return store::Teams(code).Abbreviation.Str();
  // A part-season line is found under its club's abbreviation and a free agent under his former
  // team. Other codes give an empty text, which fails any typed abbreviation.
  if (PartSeason(code)) return store::Teams(code - 100).Abbreviation.Str();
  if (code == kFreeAgent) return p.OriginalTeam.Str();
  return {};
}

bool SameTeamTwice(const std::string& text) {
  const std::size_t n = text.size();
  if (n != 7 && n != 5 && n != 3) return false;
  // Compares the equal parts on both sides of the middle character: "BOS/BOS" has 7 characters, so
  // k is 3 and the first three are compared with the last three. The middle character itself is
  // not looked at.
  const std::size_t k = (n - 1) / 2;
  return text.compare(0, k, text, n - k, k) == 0;
}

// Tells whether a player has anything to show in the layout, by the layout's exact name. A name
// not listed here, such as a renamed layout, lets everybody through.
bool PassesLayoutKind(const Listing& l, const store::PlayerRecord& p) {
  const int set = l.Set;
  const store::PitchingStatLine& pitching = p.Pitching[set];
  const std::string& name = l.Name;
  static constexpr std::array<std::string_view, 10> kBatting = {
      "Batting Averages", "Batting at Home", "Batting on Road",   "Pinch Hitting",     "Batting vs Lefty",
      "Batting vs Righty", "Expanded Batting", "Basic Batting", "Corbridge Batting", "Tellan Batting"};
  static constexpr std::array<std::string_view, 4> kPitching = {"Corbridge Pitching", "Tellan Pitching",
                                                                 "Expanded Pitching", "Basic Pitching"};
  static constexpr std::array<std::string_view, 7> kReplayPitching = {
      "Pickoffs", "Pitcher SB", "Pitching at Home", "Pitching on Road", "Inherited Runners", "Pitches",
      "Pitcher Run Support"};
  const auto in = [&name](const auto& names) { return std::find(names.begin(), names.end(), name) != names.end(); };
  if (name == "Base Stealing") return p.BattingExtra[set].SB + p.BattingExtra[set].CS != 0;
  if (in(kBatting)) {
    const store::BattingStatLine& a = p.Batting(set, 1);
    const store::BattingStatLine& b = p.Batting(set, 2);
    // Hit batsmen count here though not for the batting minimum, so a player whose sole appearance
    // was a hit by pitch is still listed.
    return a.AB + a.BB + a.HBP + a.SH + a.SF + b.AB + b.BB + b.HBP + b.SH + b.SF != 0;
  }
  if (in(kPitching)) return pitching.G != 0;
  // At least one game not started. With no games at all the test is 0 < 0, so a non-pitcher stays
  // out.
  if (name == "Relief Pitching") return pitching.GS < pitching.G;
  if (name == "Starting Pitching") return pitching.GS != 0;
  // These layouts look at the replay line whichever set is shown.
  if (in(kReplayPitching)) return p.Pitching[2].G != 0;
  if (name == "Batting - Bases Loaded") return p.LoadedAtBats != 0;
  if (name == "Batting - RISP - 2 Outs") return p.Risp2OutAtBats != 0;
  if (name == "Batting - RISP") return p.RispAtBats != 0;
  if (name == "Catcher SB") return Games(p, 2, 2) != 0;
  return true;
}

// Usage that the cap's threshold measures: real at-bats and walks, or real
// outs recorded, whichever is more.
int Usage(const store::PlayerRecord& p) {
  return std::max(p.SeasonBatting.AB + p.SeasonBatting.BB, static_cast<int>(p.Pitching[1].Outs));
}

const store::PlayoffStatsRecord* PlayoffOf(const DatabaseView& view, int player) {
  // Player 1 is element 0. Player 0 wraps round to a huge index and so gives null, like a player
  // past the end.
  const auto index = static_cast<std::size_t>(player - 1);
  return index < view.PlayoffStats.size() ? &view.PlayoffStats[index] : nullptr;
}

// Every test but the threshold's, with the listing's changes to the
// record in memory made on the way.
bool Qualifies(const DatabaseView& view, const Listing& l, store::PlayerRecord& p, int player, bool combo,
               int divisor) {
  const int code = p.Team;
  const int set = l.Set;
  // Decided here but tested further down. Free agents and combined lines pass the team test below
  // without being selected, so this mark is what keeps them out: a free agent needs the Free
  // Agents box or his code's flag, a combined line its code's flag.
  bool teamMark = Selected(code) || (code == kFreeAgent && view.Boxes.FreeAgents);
  // Players carried over by a combo search came through these filters in an earlier listing, so
  // they skip them now and face just the layout's kind and the minimums.
  if (!combo) {
    if (code <= 0 || p.League == 0 || p.Season == 0) return false;
    if (!(code == kFreeAgent || Combined(code) ||
          (((code >= 1 && code <= 240) || (code >= 301 && code <= 340)) && Selected(code))))
      return false;
    // Part-season and combined lines are listed for the replay alone, and there only with a game
    // batted or pitched.
    if (PartSeason(code) || Combined(code)) {
      if (set == 1) return false;
      if (p.BattingExtra[2].G == 0 && p.Pitching[2].G == 0) return false;
    }
    if (p.BattingExtra[1].SB > 200) return false;
    if (SameTeamTwice(store::Combos().ComboTeamText(player))) return false;
    if (l.FirstYear != 0 && l.FirstYear > p.Season) return false;
    if (l.LastYear != 0 && l.LastYear < p.Season) return false;
    // The typed text need only begin the abbreviation, so "B" finds every club starting with B.
    if (!l.Abbrev.empty() && platform::UpperCase(AbbreviationOf(p)).substr(0, l.Abbrev.size()) != l.Abbrev) return false;
    // Matched against "LAST,FIRST", so "SMITH,J" narrows the Smiths to first names in J.
    if (!l.Search.empty() && !StartsWith(platform::UpperCase(p.LastName.Str() + "," + p.FirstName.Str()), l.Search)) return false;
    // A player with neither mark would vanish from both lists. He is put with the batters, in the
    // record itself, and this must precede the two tests that read the marks.
    if (p.DisplayWithBatters == 0 && p.DisplayWithPitchers == 0) p.DisplayWithBatters = 1;
    if (view.BatterPitcherList == 0 && p.DisplayWithBatters == 0) return false;
    if (view.BatterPitcherList == 1 && p.DisplayWithPitchers == 0) return false;
    if (view.PositionList >= 1 && view.PositionList <= 9 && Games(p, view.PositionList, set) == 0) return false;
    static constexpr std::array<const char*, 4> kBats = {"", "L", "R", "S"};
    static constexpr std::array<const char*, 3> kThrows = {"", "L", "R"};
    if (view.BatsList >= 1 && view.BatsList <= 3 && p.Bats.Str() != kBats[static_cast<std::size_t>(view.BatsList)])
      return false;
    if (view.ThrowsList >= 1 && view.ThrowsList <= 2 &&
        p.Throws.Str() != kThrows[static_cast<std::size_t>(view.ThrowsList)])
      return false;
    if (p.Batting(set, 2).AB < 0 || p.Season < 1800 || p.Season > 2050 || p.League < 0 || p.League > 21 ||
        p.ExcludedFromLeaders == 1)
      return false;
  } else {
    teamMark = true;
  }

  if (!PassesLayoutKind(l, p)) return false;

  const double innings = p.Pitching[set].Outs / 3.0;
  // This minimum comes from the list in the window; the layout's stored choice is tested again
  // near the end. A playoff pitching layout skips this one because these innings are from the
  // season.
  if (!l.PlayoffPitching && view.PitchMinList == 1) {
    if (set == 1) {
      if (p.Pitching[1].Outs / 3.0 < SeasonGamesOf(1, p.Season)) return false;
    } else if (PartSeason(code)) {
      return false;
    } else if (innings < (Combined(code) ? divisor : TeamGames(code))) {
      return false;
    }
  } else if (!l.PlayoffPitching && view.PitchMinList >= 2 && innings < (view.PitchMinList - 1) * 50) {
    return false;
  }
  if (!teamMark) return false;

  const store::PlayoffStatsRecord* playoff = PlayoffOf(view, player);
  int pa = 0;
  if (l.PlayoffBatting) {
    if (playoff) pa = MinimumPlateAppearances(playoff->PlayoffBatting[1], playoff->PlayoffBatting[2]);
  } else {
    // The two batting lines of a set are its two halves, so both are added.
    pa = MinimumPlateAppearances(p.Batting(set, 1), p.Batting(set, 2));
    if (set == 2) pa += p.ReachedOnInterference;
  }
  // Plate appearances per game for choices 1 to 5. Over 162 games, 3.1 takes 503: 502 gives 3.099
  // and fails.
  static constexpr std::array<double, 6> kPerGame = {0, 1, 1.5, 2, 2.5, 3.1};
  if (view.BatMinList >= 1 && view.BatMinList <= 5 &&
      static_cast<double>(pa) / divisor < kPerGame[static_cast<std::size_t>(view.BatMinList)])
    return false;
  // Choices 6 to 11 are fixed totals, 100 to 600 in steps of 100.
  if (view.BatMinList >= 6 && view.BatMinList <= 11 && pa < (view.BatMinList - 5) * 100) return false;

  if (l.Fielding.Position != 0 && Games(p, l.Fielding.Position, set) < l.Fielding.Games) return false;

  if (l.PlayoffPitching && (!playoff || playoff->PlayoffPitching.G == 0)) return false;
  // For playoff pitching the minimum is measured on playoff innings, and the divisor is then the
  // team's playoff games where it has a club code of 1 to 80.
  const double minimumInnings =
      l.PlayoffPitching ? (playoff ? playoff->PlayoffPitching.Outs / 3.0 : 0.0) : innings;
  // Choice 1 is one inning per game; choices 2 to 5 are 50, 100, 150 and 200 innings.
  if (l.PitchMinChoice == 1 && minimumInnings < divisor) return false;
  if (l.PitchMinChoice >= 2 && l.PitchMinChoice <= 5 && minimumInnings < (l.PitchMinChoice - 1) * 50) return false;

  if ((l.PlayoffBatting || l.PlayoffPitching) &&
      (!playoff || (playoff->PlayoffBattingExtra.G == 0 && playoff->PlayoffPitching.G == 0)))
    return false;
  return true;
}

std::string NameCell(const Listing& l, int layout, const store::PlayerRecord& p) {
  static constexpr std::array<std::string_view, 6> kPitchingLayouts = {
      "Expanded Pitching", "Basic Pitching", "Starting Pitching", "Relief Pitching", "Tellan Pitching",
      "Corbridge Pitching"};
  std::string name = p.LastName.Str() + "," + std::string(platform::RightTrimmedText(p.FirstName.Raw()));
  // Pitching layouts mark the throwing hand and others the batting side: "*" for left, "#" for a
  // switch hitter. Layouts numbered above 30 use the batting side whatever their name.
  const bool byThrows =
      layout <= 30 && std::find(kPitchingLayouts.begin(), kPitchingLayouts.end(), l.Name) != kPitchingLayouts.end();
  if (byThrows) {
    if (p.Throws.Str() == "L") name += "*";
  } else if (p.Bats.Str() == "L") {
    name += "*";
  } else if (p.Bats.Str() == "S") {
    name += "#";
  }
  return name;
}

std::string TeamCell(const store::PlayerRecord& p, int player, int set) {
  const int code = p.Team;
  std::string text;
  if ((LeagueTeam(code) || PartSeason(code)) && store::Teams(ClubOf(code)).InLeague == 1)
    text = std::string(store::Teams(ClubOf(code)).Abbreviation.Raw());
  // Later sources replace earlier ones: the club's abbreviation, then the free agent's former team
  // with a star, then the combined team text when the replay is shown.
  if (code == kFreeAgent) {
    const std::string former = p.OriginalTeam.Str();
    text = former.empty() || former == ":" ? "FA*" : std::string(p.OriginalTeam.Raw()) + "*";
  }
  const std::string& combo = store::Combos().ComboTeamText(player);
  if (set == 2 && !combo.empty()) text = combo;
  return text;
}

std::string PositionCell(const store::PlayerRecord& p) {
  // Position of most real games, whichever set is shown. The comparison is strict, so a tie goes
  // to the lower position number, and a player with no fielding games is a "DH".
  int best = 0;
  int games = 0;
  for (int position = 1; position <= 9; ++position)
    if (Games(p, position, 1) > games) {
      games = Games(p, position, 1);
      best = position;
    }
  if (best == 0) return "  DH";
  const std::string abbreviation = narration::Names().PositionAbbreviations[best];
  if (best >= 3 && best <= 5) return abbreviation;
  return (abbreviation.size() == 1 ? "     " : "   ") + abbreviation;
}

// Valued from his real season whichever set the columns show; the valuation
// is slow, so each player's is kept until a player is written.
const ratings::PlayerValues& ValuesOf(DatabaseView& view, int player) {
  const std::uint64_t generation = store::PlayerWriteGeneration();
  // One player written drops the values of all of them, since the generation does not tell who
  // changed.
  if (generation != view.ValuesGeneration) {
    view.ValuesByPlayer.clear();
    view.ValuesGeneration = generation;
  }
  if (const auto found = view.ValuesByPlayer.find(player); found != view.ValuesByPlayer.end()) return found->second;
  // The reference outlasts later inserts into the map but not the clear above, so it must not be
  // held across a change of generation.
  return view.ValuesByPlayer.emplace(player, view.ValuePlayer(player)).first->second;
}

void WriteRow(DatabaseView& view, const store::SetupRecord& setup, const Listing& l, int player) {
  store::GridTable& grid = view.DataGrid;
  const store::PlayerRecord& p = store::PlayerTables().LeaguePlayers(player);
  // Row 0 is the heading row, so the first player's row is 1 and the row index can serve as his
  // printed number.
  const int row = grid.AddRow();
  grid.Cell(row, 0) = std::to_string(row);
  grid.Cell(row, 1) = NameCell(l, view.CurrentLayout, p);
  grid.Cell(row, 2) = TeamCell(p, player, l.Set);
  // The ticked boxes take columns from 3 on without gaps, so a column's number depends on the
  // boxes before it: with Year and War alone, Year is 3 and War 4.
  int col = 3;
  const DatabaseBoxes& boxes = view.Boxes;
  if (boxes.Position) grid.Cell(row, col++) = PositionCell(p);
  if (boxes.Year) grid.Cell(row, col++) = std::to_string(p.Season);
  if (boxes.Age) grid.Cell(row, col++) = std::to_string(p.Age);
  // The valuation is slow, so it is asked for only when one of its three columns is shown.
  if (boxes.Rating || boxes.Value || boxes.War) {
    const ratings::PlayerValues& values = ValuesOf(view, player);
    // The rating is kept in tenths: 85 is shown as 8.5.
    if (boxes.Rating) grid.Cell(row, col++) = store::FormatNumber(values.Rating / 10.0, "#0.0");
    if (boxes.Value)
      grid.Cell(row, col++) = view.SalaryScale == 0
                                  ? std::to_string(values.Salary * 10)
                                  : store::FormatNumber(store::PlayerTables().LeaguePlayers2(player).Salary,
                                                        "###,###,###");
    if (boxes.War) grid.Cell(row, col++) = store::FormatNumber(values.War, "##0.0");
  }
  DisplayPlayer(view, setup, row, player);
  // The last column has no width and ties the row to its player after sorting. DisplayData must
  // have added it before a row is written, or this would overwrite a statistic.
  grid.Cell(row, grid.Cols() - 1) = std::to_string(player);
  view.FoundPlayers.push_back(player);
}

void PrepareGrid(DatabaseView& view, store::SetupRecord& setup) {
  store::GridTable& grid = view.DataGrid;
  // A new grid drops the rows and widths of the last listing and leaves just the heading row.
  grid = store::GridTable(1, 28, 1);
  for (int c = 3; c <= 27; ++c) grid.SetColWidth(c, 475);
  grid.SetColWidth(0, 520);
  grid.SetColWidth(1, 1900);
  grid.SetColWidth(2, 750);
  grid.Cell(0, 2) = "Team";
  DisplayHeader(view, setup);
  // A window at its designed width scales by 1.1, so a column of 475 becomes 522. The lower bound
  // of 1 keeps a zero design width from dividing.
  const double scale = 1.1 * view.WindowWidth / std::max(1, view.DesignWidth);
  for (int c = 0; c < grid.Cols(); ++c) {
    grid.SetColWidth(c, static_cast<int>(store::Int(grid.ColWidth(c) * scale)));
    // The heading grid is separate, so it takes the same widths to stay in line with the columns
    // below.
    view.HeaderDataGrid.SetColWidth(c, grid.ColWidth(c));
  }
}

}  // namespace

// The games a player's per-game minimums are measured against. The later cases replace the
// earlier: his club's games (club 1's for a combined line), the era table's season length for real
// statistics, then the club's playoff games. A club that went 4 and 3 in the playoffs gives 7. The
// result is at least 1, so callers may divide by it.
int PlayerGamesDivisor(const store::PlayerRecord& p, int statSet, bool playoffLayout) {
  const int code = p.Team;
  int games = Combined(code) ? TeamGames(1) : TeamGames(ClubOf(code));
  if (statSet == 1 && p.League >= 1 && p.League <= 20 && p.Season != 0) {
    // Outside the era table's seasons the team's games stand.
    const int seasonGames = SeasonGamesOf(p.League, p.Season);
    if (p.Season >= 1876 && p.Season <= 2100) games = seasonGames;
  }
  if (playoffLayout && code >= 1 && code <= 80) {
    const store::ManagerRecord& m = store::Managers(code);
    games = m.PlayoffWins + m.PlayoffLosses;
  }
  return std::max(games, 1);
}

void DisplayData(DatabaseView& view, store::SetupRecord& setup) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  // The three early returns leave the grid as it was. A combo search and a league over the size
  // limit wait for an asked refresh, and since the request is cleared only at the very end, it
  // outlives a return made here.
  if (view.Loading) return;
  if (view.Boxes.ComboSearch && !view.RefreshRequested) return;
  if (tables.LeaguePlayerCount > kListOnChangeMaxPlayers && !view.RefreshRequested) return;
  view.NotAllPlayersDisplayed = false;
  if (view.StatSet > 2) view.StatSet = 1;
  // The last listing's players must be moved across before FoundPlayers is emptied for the new
  // one.
  if (view.Boxes.ComboSearch)
    view.ComboPlayers = view.FoundPlayers;
  else
    view.ComboPlayers.clear();
  view.FoundPlayers.clear();

  PrepareGrid(view, setup);
  const int layout = view.CurrentLayout;
  Listing l;
  l.Name = LayoutName(setup, layout);
  const std::string upperName = platform::UpperCase(l.Name);
  // A layout ending in "ON ROAD" switches the list to the replay, so this must come before the
  // stat set is derived from that list.
  if (upperName.size() >= 7 && upperName.compare(upperName.size() - 7, 7, "ON ROAD") == 0) view.Zlist = 1;
  // Added after the headings are set and the widths scaled, so that the player-number column stays
  // last and hidden.
  view.DataGrid.SetCols(view.DataGrid.Cols() + 1);
  view.DataGrid.SetColWidth(view.DataGrid.Cols() - 1, 0);
  // List index 0 is set 1 and index 1 is set 2; an index of -1, nothing chosen, still gives 1.
  view.StatSet = std::max(1, view.Zlist + 1);
  // Comes last so that the league's rule overrides both the list and the layout.
  if (store::League().LeagueRules.HideRealStats == 1) {
    view.StatSet = 2;
    view.Zlist = 1;
  }
  l.Set = view.StatSet;
  l.PlayoffBatting = l.Name == "Playoff Batting";
  l.PlayoffPitching = l.Name == "Playoff Pitching";
  l.PitchMinChoice = setup.DatabasePitchMinChoices[layout];
  l.Fielding = FieldingMinimumOf(setup.DatabaseFieldingMinChoices[layout]);
  l.FirstYear = YearBound(view.FirstYearText);
  l.LastYear = YearBound(view.LastYearText);
  l.Abbrev = platform::UpperCase(platform::Trimmed(view.AbbrevText));
  // A search of nothing but blanks filters nothing; any other text keeps its blanks as typed.
  if (!platform::Trimmed(view.SearchText).empty()) l.Search = platform::UpperCase(view.SearchText);

  // One place more than the players, so a player number is its own index and place 0 stays unused.
  std::vector<bool> inCombo(static_cast<std::size_t>(tables.LeaguePlayerCount) + 1, false);
  for (const int n : view.ComboPlayers)
    if (n >= 1 && n <= tables.LeaguePlayerCount) inCombo[static_cast<std::size_t>(n)] = true;

  // One pass decides who qualifies; the cap's threshold then only compares
  // usage, so its final value is found without listing again.
  std::vector<int> qualified;
  std::vector<int> usage;
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    store::PlayerRecord& p = tables.LeaguePlayers(n);
    const int divisor = PlayerGamesDivisor(p, l.Set, l.PlayoffBatting || l.PlayoffPitching);
    // The season is raised in the record itself, ahead of the year filters in Qualifies. A season
    // of 0 is left alone because there it means no season.
    if (p.Season > 0 && p.Season < kFirstYear) p.Season = kFirstYear;
    if (!Qualifies(view, l, p, n, inCombo[static_cast<std::size_t>(n)], divisor)) continue;
    qualified.push_back(n);
    usage.push_back(Usage(p));
  }
  int threshold = 0;
  const auto rowsAt = [&usage](int t) {
    return static_cast<int>(std::count_if(usage.begin(), usage.end(), [t](int u) { return u >= t; }));
  };
  // Raises the threshold in steps of 100 until the rows are fewer than the limit. At 200, a player
  // with a usage of 199 is dropped, and the flag records that some are not shown.
  while (rowsAt(threshold) >= kMaxDatabaseGridRows) {
    threshold += 100;
    view.NotAllPlayersDisplayed = true;
  }
  // WriteRow also fills FoundPlayers, so players dropped by the threshold are missing from a later
  // combo search too.
  for (std::size_t i = 0; i < qualified.size(); ++i)
    if (usage[i] >= threshold) WriteRow(view, setup, l, qualified[i]);

  const int sortColumn = setup.DatabaseGridOption1[layout];
  // A remembered column that is the hidden last one or lies beyond it, as can happen when fewer
  // boxes are ticked, is passed over, and the sort column in use before stays.
  if (sortColumn < view.DataGrid.Cols() - 1) {
    view.GridSortColumn = sortColumn;
    view.RestoreSortColumn = sortColumn;
    view.RestoreSortDirection = setup.DatabaseGridOption2[layout];
  }
  // The rows come back in the layout's remembered order.
  DataGridDisplayClick(view, setup, view.GridSortColumn);
  // Used up by this listing, so the next change in a large league or a combo search waits for a
  // new request.
  view.RefreshRequested = false;
}

}  // namespace zephra::reports
