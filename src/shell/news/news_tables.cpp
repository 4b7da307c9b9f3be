/*
 * Fills the batter and pitcher grids that leader lists are sorted from, and the league averages,
 * news leaders and no-hitter texts that go with them. BuildPlayerSortTables makes one pass over
 * the players, adding rows and league sums, then sorts the batter grid for each news list.
 * BuildPlayerRows fills grids of the caller's own by the same row rules. Many cells hold sort keys
 * that combine a statistic with the player number, not the plain statistic.
 */
#include "shell/news/news_tables.h"

#include <algorithm>
#include <string_view>

#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/open/league_summary.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::shell {

namespace {

using store::PlayerRecord;
using store::PlayerRecord2;

std::string Name(const PlayerRecord& p) {
  return p.LastName.Str() + "," + p.FirstName.Str();
}

// Whole sums in wider fields than the record's, so two full lines add safely.
struct Batting {
  double AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, K = 0, RBI = 0, HBP = 0, SH = 0, SF = 0;
};

Batting BothHands(const store::BattingStatLine& a, const store::BattingStatLine& b) {
  return {double(a.AB) + b.AB,   double(a.H) + b.H,     double(a.Doubles) + b.Doubles,
          double(a.Triples) + b.Triples, double(a.HR) + b.HR, double(a.BB) + b.BB,
          double(a.K) + b.K,     double(a.RBI) + b.RBI, double(a.HBP) + b.HBP,
          double(a.SH) + b.SH,   double(a.SF) + b.SF};
}

std::string Rate(double value) { return store::FormatNumber(value, "##.0000"); }

// Packs a count and a player number into one sortable number: 35 home runs by player 412 at scale
// 100000 give 3500412. Counts decide the order and equal counts fall back on the player number, as
// long as that number stays below the scale.
std::string Keyed(double count, double scale, int player) { return store::KeyText(count * scale + player); }

void FillCommon(store::GridTable& t, int row, const PlayerRecord& p, const PlayerRowInput& in) {
  t.Cell(row, 0) = std::to_string(in.PlayerNumber);
  t.Cell(row, 1) = Name(p);
  t.Cell(row, 2) = std::to_string(p.Team);
  t.Cell(row, 3) = std::to_string(in.TeamGames);
  t.Cell(row, 4) = std::to_string(p.BattingExtra[in.StatSet].G);
  t.Cell(row, 5) = std::to_string(p.Pitching[in.StatSet].G);
}

}  // namespace

// One set for the whole program, created at the first call and shared by all who call this.
NewsTables& News() {
  static NewsTables tables;
  return tables;
}

// The order of the headings is fixed by AddBatterRow, which writes its cells by column number; a
// heading moved here must be moved there too.
store::GridTable EmptyBatterGrid() {
  return store::GridTable({"PLAYER-ID", "PLAYER-NAME", "TEAM", "TEAM-GAMES", "BATTING-GAMES", "PITCHING-GAMES",
                    "BATTING AVG", "D", "T", "HR", "RBI", "R", "SB", "W", "OB%", "SLUG%", "OPS", "HBP", "SH",
                    "CS", "GIDP", "GRAND SLAMS", "QUALIFIED BATTER"});
}

// The three blank headings fill columns 19 to 21, so that the qualified mark stands in column 22
// as it does for batters.
store::GridTable EmptyPitcherGrid() {
  return store::GridTable({"PLAYER-ID", "PLAYER-NAME", "TEAM", "TEAM-GAMES", "BATTING-GAMES", "PITCHING-GAMES",
                    "ERA", "WINS", "SAVES", "K", "OPPONENT AVG", "WHIP", "LOSSES", "W", "CG", "HR ALLOWED",
                    "WILD PITCHES", "GS", "PITCHER WIN STREAK", "", "", "", "QUALIFIED PITCHER"});
}

void AddBatterRow(store::GridTable& t, const PlayerRecord& p, const PlayerRowInput& in) {
  const Batting b = BothHands(p.Batting(in.StatSet, 1), p.Batting(in.StatSet, 2));
  const store::BattingExtraLine& x = p.BattingExtra[in.StatSet];
  const int n = in.PlayerNumber;
  const int row = t.AddRow();
  FillCommon(t, row, p, in);
  // Written for every batter, qualified or not; FillTopList applies the qualification when it
  // picks the average leaders.
  t.Cell(row, 6) = Rate(b.AB > 0 ? b.H / b.AB : 0);
  t.Cell(row, 7) = Keyed(b.D, 100000, n);
  t.Cell(row, 8) = Keyed(b.T, 100000, n);
  t.Cell(row, 9) = Keyed(b.HR, 100000, n);
  t.Cell(row, 10) = Keyed(b.RBI, 100000, n);
  t.Cell(row, 11) = Keyed(x.R, 100000, n);
  t.Cell(row, 12) = Keyed(x.SB, 100000, n);
  t.Cell(row, 13) = Keyed(b.BB, 100000, n);
  const double plateAppearances = b.AB + b.BB + b.SH + b.SF + b.HBP;
  // 3.1 plate appearances for each team game, scaled by the season factor. Over 162 games at
  // factor 1 the line is 502.2, so 503 qualify and 502 do not.
  const double line = 3.1 * in.TeamGames * in.Factor;
  // Without the check on team games the line would be 0 and everyone would qualify.
  const bool qualified = in.TeamGames > 0 && plateAppearances >= line;
  const double onBaseChances = b.AB + b.BB + b.HBP + b.SF;
  const double onBase = onBaseChances > 0 ? (b.H + b.BB + b.HBP) / onBaseChances : 0;
  // A batter with walks but no at-bats divides by 1 instead of 0 and gets a slugging of 0.
  const double slugging = (b.H + b.D + 2 * b.T + 3 * b.HR) / std::max(b.AB, 1.0);
  t.Cell(row, 14) = Rate(qualified ? onBase : 0);
  t.Cell(row, 15) = Rate(qualified ? std::min(slugging, 99.0) : 0);
  t.Cell(row, 16) = Rate(qualified && plateAppearances > line ? onBase + slugging : 0);
  // From here the scale is ten times larger, so code that takes a key apart must use the scale of
  // its column.
  t.Cell(row, 17) = Keyed(b.HBP, 1000000, n);
  t.Cell(row, 18) = Keyed(b.SH, 1000000, n);
  t.Cell(row, 19) = Keyed(x.CS, 1000000, n);
  t.Cell(row, 20) = Keyed(x.GIDP, 1000000, n);
  t.Cell(row, 21) = Keyed(x.GrandSlams, 1000000, n);
  t.Cell(row, 22) = qualified ? "1" : "0";
}

void AddPitcherRow(store::GridTable& t, const PlayerRecord& p, const PlayerRecord2& p2, const PlayerRowInput& in) {
  const store::PitchingStatLine& pl = p.Pitching[in.StatSet];
  const Batting against = BothHands(p.Against(in.StatSet, 1), p.Against(in.StatSet, 2));
  const int n = in.PlayerNumber;
  const int g = in.TeamGames;
  const double outs = pl.Outs;
  const int row = t.AddRow();
  FillCommon(t, row, p, in);
  // The earned runs per out are subtracted from a large number, so the lowest average sorts first
  // in a descending sort. 20 earned runs in 200 outs take off 1,000,000, and player 412 gets
  // 999,000,411. A pitcher without an out gets 0 and falls behind such keys.
  t.Cell(row, 6) = outs > 0 ? store::KeyText(999999999.0 - (pl.ER / outs) * 10000000 + n) : "0";
  t.Cell(row, 7) = Keyed(pl.W, 100000, n);
  t.Cell(row, 8) = Keyed(pl.Sv, 100000, n);
  t.Cell(row, 9) = Keyed(against.K, 100000, n);
  // Three outs, one inning, for each team game: after 100 games a pitcher needs 300 outs for the
  // two rates below.
  const bool enoughOuts = g > 0 && outs >= 3.0 * g;
  // Turned round like the ERA key: 30 hits in 120 at-bats are .250, which takes off 2,500,000.
  t.Cell(row, 10) = enoughOuts && against.AB > 0
                        ? store::KeyText(99999999.0 - (against.H / against.AB) * 10000000 + n)
                        : "0";
  // Also turned round, but the player number is not part of this key, so it cannot be read back
  // from it.
  t.Cell(row, 11) = enoughOuts && outs > 0 ? store::KeyText(99999999.0 - (against.BB + against.H) / (outs / 3)) : "0";
  t.Cell(row, 12) = Keyed(pl.L, 100000, n);
  t.Cell(row, 13) = Keyed(against.BB, 100000, n);
  t.Cell(row, 14) = Keyed(pl.CG, 100000, n);
  t.Cell(row, 15) = Keyed(against.HR, 100000, n);
  t.Cell(row, 16) = Keyed(pl.WP, 100000, n);
  t.Cell(row, 17) = std::to_string(p.Pitching[1].GS);
  t.Cell(row, 18) = std::to_string(p2.DecisionStreak);
  // The season factor lowers or raises the outs asked for here, but not those asked for by the two
  // rates above.
  t.Cell(row, 22) = g > 0 && outs >= 3.0 * g * in.Factor ? "1" : "0";
}

namespace {

bool IsLeagueTeam(int team) { return store::IsTeamNumber(team); }

constexpr std::uint8_t kImportedPlayingTime = 99;

// Which players the tables and sums take, the last rule that applies winning.
bool Included(const PlayerRecord& p, int number, int statSet) {
  const int team = p.Team;
  const store::ComboTables& combos = store::Combos();
  // The marks may cover fewer numbers than there are players; a number past their end counts as
  // unmarked.
  const bool comboPart =
      number < static_cast<int>(combos.ComboPartMarks.size()) && combos.ComboPartMarks[number] == 1;
  bool in = false;
  if (p.Season > 1875 && IsLeagueTeam(team) && p.BattingExtra[statSet].G < 250 && p.Pitching[statSet].G < 250) {
    in = true;
  }
  if (team == store::kFreeAgentTeam) in = true;
  if (p.ExcludedFromLeaders == 1) in = false;
  if (comboPart) in = false;
  // For a team number outside the league this assignment replaces everything decided above,
  // including the ExcludedFromLeaders mark.
  if (!IsLeagueTeam(team)) {
    const bool plusHundred = (team >= 101 && team <= 180) || (team >= 301 && team <= 340);
    in = (plusHundred && !comboPart) || team == store::kComboLeagueOneTeam ||
         team == store::kComboLeagueTwoTeam || team == store::kComboBothLeaguesTeam;
  }
  // A combined line whose two halves name the same team.
  const std::string& text = combos.ComboTeamText(number);
  const std::size_t len = text.size();
  // An odd length leaves one middle character that is skipped: of 7 characters, the first three
  // are compared with the last three.
  if ((len == 3 || len == 5 || len == 7) && text.substr(0, len / 2) == text.substr(len - len / 2)) in = false;
  return in;
}


// Replay-season sums of one league.
struct LeagueSums {
  double AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, HBP = 0, SF = 0, W = 0, R = 0, ER = 0, Outs = 0;
};

void AddToSums(LeagueSums& s, const PlayerRecord& p) {
  // Stat set 2 whatever set is on display, because the league averages describe the replay season.
  const Batting b = BothHands(p.Batting(2, 1), p.Batting(2, 2));
  s.AB += b.AB;
  s.H += b.H;
  s.D += b.D;
  s.T += b.T;
  s.HR += b.HR;
  s.BB += b.BB;
  s.HBP += b.HBP;
  s.SF += b.SF;
  s.W += p.Pitching[2].W;
  s.R += p.Pitching[2].R;
  s.ER += p.Pitching[2].ER;
  s.Outs += p.Pitching[2].Outs;
}

void AddPlayerRows(store::GridTable& batters, store::GridTable& pitchers, int n, int statSet, double factor) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  PlayerRecord& p = all.LeaguePlayers(n);
  // The season factor applies to stat set 1 only; any other set is measured against the full line.
  const PlayerRowInput in{n, TeamGamesOf(p, statSet), statSet == 1 ? factor : 1.0, statSet};
  const Batting b = BothHands(p.Batting(statSet, 1), p.Batting(statSet, 2));
  // A player can get a row in both grids, or in neither when he has no at-bats, walks or pitching
  // games.
  if (b.AB + b.BB > 0) AddBatterRow(batters, p, in);
  if (p.Pitching[statSet].G > 0) AddPitcherRow(pitchers, p, all.LeaguePlayers2(n), in);
}

void FillTopList(store::GridTable& grid, int col, store::NewsLeaderList& list, bool qualifiedOnly) {
  // Sorts the caller's grid itself, which stays in this order until the next sort.
  grid.SortDescending(col);
  list = {};
  for (int row = 1; row < grid.Rows() && list.Count < store::kNewsLeadersListed; ++row) {
    // Skipped rows do not use up a place, so the list goes on down the grid until it is full or
    // the rows run out.
    if (qualifiedOnly && grid.Cell(row, kBatterQualified) != "1") continue;
    store::NewsLeader& leader = list.Leaders[list.Count++];
    leader.PlayerNumber = std::stoi(grid.Cell(row, kBatterPlayer));
    leader.Team = std::stoi(grid.Cell(row, 2));
  }
}

void BlankComboRows(store::GridTable& grid) {
  const store::ComboTables& combos = store::Combos();
  for (int row = 1; row < grid.Rows(); ++row) {
    const int n = std::stoi(grid.Cell(row, 0));
    if (n < static_cast<int>(combos.ComboPartMarks.size()) && combos.ComboPartMarks[n] == 1) {
      // The row stays in the grid, but its player number and team become 0 as well.
      for (int col = 0; col < grid.Cols(); ++col) grid.Cell(row, col) = "0";
    }
  }
}

}  // namespace

int TeamGamesOf(PlayerRecord& p, int statSet) {
  const int team = p.Team;
  // Zero team games keep these team numbers from ever qualifying, since the row builders ask for
  // more than 0.
  if ((team >= 101 && team <= 180) || (team >= 301 && team <= 340)) return 0;
  // Other numbers outside the league borrow the games played by team 1 as the length of the
  // season.
  if (!IsLeagueTeam(team)) return store::Teams(1).Wins + store::Teams(1).Losses;
  if (statSet == 2) return store::Teams(team).Wins + store::Teams(team).Losses;
  // This and the next line write to the player's own record, not to a copy: a season outside 1880
  // to 2050 becomes 2022 and a league below 1 becomes 1, and both stay so after the call.
  if (p.Season > 2050 || p.Season < 1880) p.Season = 2022;
  if (p.League < 1) p.League = 1;
  return store::EraRowClamped(p.League, p.Season).SeasonGames;
}

void BuildNoHitterTexts(NewsTables& tables) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  std::vector<std::string> entries;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    const int count = all.LeaguePlayers2(n).NoHitters;
    if (count == 0) continue;
    const PlayerRecord& p = all.LeaguePlayers(n);
    std::string entry = p.LastName.Str();
    if (IsLeagueTeam(p.Team)) entry += "-" + store::Teams(p.Team).Abbreviation.Str();
    // Two no-hitters append (2) to the name; a single one shows the name alone.
    if (count > 1) entry += "(" + std::to_string(count) + ")";
    entries.push_back(std::move(entry));
  }
  tables.NoHitterSummary.clear();
  tables.NoHitterList.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i < 3) tables.NoHitterSummary += (i > 0 ? ", " : "") + entries[i];
    tables.NoHitterList += entries[i] + "\r";
  }
  // The summary names three at most, so the mark appears from the fourth entry on. The list keeps
  // them all.
  if (entries.size() >= 4) tables.NoHitterSummary += " ...<click>";
}

void BuildPlayerRows(store::GridTable& batters, store::GridTable& pitchers, int statSet, double seasonLengthFactor) {
  batters = EmptyBatterGrid();
  pitchers = EmptyPitcherGrid();
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = all.LeaguePlayers(n);
    // Free agents can pass Included, but get no row.
    if (!Included(p, n, statSet) || p.Team == store::kFreeAgentTeam) continue;
    if (IsLeagueTeam(p.Team) && store::Teams(p.Team).InLeague != 1) continue;
    AddPlayerRows(batters, pitchers, n, statSet, seasonLengthFactor);
  }
}

// Build number 0 means no tables. Real builds count from 1, so a reader can tell cleared tables
// from built ones.
void ClearPlayerSortTables() {
  NewsTables& tables = News();
  tables.PlayerTablesBuild = 0;
  tables.BatterGrid.ClearData();
  tables.PitcherGrid.ClearData();
}

// The sums, averages and counters are reset before the pass because it only adds to them; skipping
// a reset would count players again at each build.
void BuildPlayerSortTables(const NewsInputs& view) {
  static unsigned builds = 0;
  NewsTables& tables = News();
  ClearPlayerSortTables();
  tables.PlayerTablesBuild = ++builds;
  tables.TestValueTables = {};
  tables.ImportedPlayers = 0;
  store::ClearFieldingSums(store::RunEstimates());
  std::array<LeagueSums, 3> sums{};
  store::LeaguePlayerTables& all = store::PlayerTables();
  const int statSet = view.DisplayStatSet;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    PlayerRecord& p = all.LeaguePlayers(n);
    const PlayerRecord2& p2 = all.LeaguePlayers2(n);
    if (!Included(p, n, statSet)) continue;
    const int team = p.Team;
    if (IsLeagueTeam(team) && store::Teams(team).InLeague != 1) continue;
    if (p2.PlayingTimeMark == kImportedPlayingTime && p2.PlayingTimeFlag == 1) ++tables.ImportedPlayers;
    // Fielding and league sums are taken before the filter on the chosen league, so they cover
    // both leagues whichever one is shown.
    if (p.BattingExtra[2].G > 0 || p.Pitching[2].G > 0) store::AddPlayerFieldingSums(p, p2, store::RunEstimates());
    const int league = store::TeamLeagueByNumber(team);
    if (league == 1 || league == 2) AddToSums(sums[league], p);
    // A player with a combo text is shown under either league, and a list index other than 1 or 2
    // shows everyone.
    const bool shown = !store::Combos().ComboTeamText(n).empty() ||
                       (view.LeagueListIndex != 1 && view.LeagueListIndex != 2) || league == view.LeagueListIndex;
    if (!shown || team == store::kFreeAgentTeam) continue;
    AddPlayerRows(tables.BatterGrid, tables.PitcherGrid, n, statSet, view.SeasonLengthFactor);
  }
  for (int league = 1; league <= 2; ++league) {
    const LeagueSums& s = sums[league];
    // A league without at-bats or pitching wins keeps its zeros, which also guards the divisions
    // below.
    if (s.AB <= 0 || s.W <= 0) continue;
    tables.TestValueTables[0][league] = s.H / s.AB;
    tables.TestValueTables[1][league] = (s.H + s.BB + s.HBP) / (s.AB + s.BB + s.HBP + s.SF);
    tables.TestValueTables[2][league] = (s.H + s.D + 2 * s.T + 3 * s.HR) / s.AB;
    tables.TestValueTables[3][league] = s.R / s.W;
    // Earned runs per nine innings, with outs turned into innings: 600 earned runs in 4,050 outs
    // give 5,400 / 1,350 = 4.00.
    tables.TestValueTables[4][league] = s.Outs > 0 ? s.ER * 9 / (s.Outs / 3) : 0;
  }
  store::NewsLeaderLists& leaders = store::Summary().NewsLeaders;
  using C = store::NewsLeaderCategory;
  // The lists must be taken before BlankComboRows, which would otherwise put player 0 and team 0
  // into them. They draw on the filtered grid, so they follow the chosen league. The average comes
  // last and leaves the batter grid in that order.
  FillTopList(tables.BatterGrid, kBatterHomeRuns, leaders[static_cast<int>(C::HomeRuns)], false);
  FillTopList(tables.BatterGrid, kBatterRunsBattedIn, leaders[static_cast<int>(C::RunsBattedIn)], false);
  FillTopList(tables.BatterGrid, kBatterDoubles, leaders[static_cast<int>(C::Doubles)], false);
  FillTopList(tables.BatterGrid, kBatterTriples, leaders[static_cast<int>(C::Triples)], false);
  FillTopList(tables.BatterGrid, kBatterAverage, leaders[static_cast<int>(C::Average)], true);
  BlankComboRows(tables.BatterGrid);
  BlankComboRows(tables.PitcherGrid);
  BuildNoHitterTexts(tables);
}

}  // namespace zephra::shell
