/*
 * Builds three sortable tables of playoff results from the playoff file, the player table and the
 * rosters, and keeps them until something they depend on changes. `FillPlayoffGrids` compares the
 * kept keys with the current ones and runs `Build` on a mismatch; `Build` adds batter and pitcher
 * rows in one pass over the players, then sums each league club from its roster for the team rows.
 * Many cells hold sort keys rather than values to show, so a caller sorts by a cell and takes the
 * shown value from the records kept alongside.
 */
#include "shell/snapshot/games/playoff_grids.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/text_helpers.h"
#include "postgame/playoffs/playoff_team_stats.h"
#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/player_write_generation.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::shell {

namespace {

constexpr int kPlayoffSet = 2;
constexpr int kTeamGridColumns = 15;

// The tables with everything they were built for. A new input to `Build` needs a field here and a
// test in `FillPlayoffGrids`, or old tables would be served.
struct Kept {
  bool Valid = false;
  std::uint64_t Generation = 0;
  std::array<bool, 3> Leagues{};
  int StatSet = 0;
  std::filesystem::path Folder;
  PlayoffGrids Grids;
};

Kept& Cache() {
  static Kept kept;
  return kept;
}

// Packs a count and a player number into one key: 3 home runs by player 412 at 100000 give 300412.
// Equal counts are thus told apart by number, as long as the number stays below the multiplier; a
// larger one would spill into the count.
std::string Keyed(double count, double multiplier, int number) { return store::KeyText(count * multiplier + number); }

struct Batting {
  double AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, K = 0, RBI = 0, HBP = 0, SH = 0, SF = 0;
};

// Adds the two split lines into doubles, so the rates computed from the result do not fall into
// integer division.
template <class Line>
Batting BothHands(const Line& a, const Line& b) {
  Batting s;
  s.AB = a.AB + b.AB;
  s.H = a.H + b.H;
  s.D = a.Doubles + b.Doubles;
  s.T = a.Triples + b.Triples;
  s.HR = a.HR + b.HR;
  s.BB = a.BB + b.BB;
  s.K = a.K + b.K;
  s.RBI = a.RBI + b.RBI;
  s.HBP = a.HBP + b.HBP;
  s.SH = a.SH + b.SH;
  s.SF = a.SF + b.SF;
  return s;
}

double OnBase(const Batting& b) {
  const double chances = b.AB + b.BB + b.HBP + b.SF;
  return chances > 0 ? (b.H + b.BB + b.HBP) / chances : 0;
}

// Every hit is already in H once, so a double adds 1, a triple 2 and a homer 3. Ten hits with 2
// doubles, 1 triple and 1 homer make 10 + 2 + 2 + 3 = 17.
double TotalBases(const Batting& b) { return b.H + b.D + 2 * b.T + 3 * b.HR; }

std::string NameCell(const store::PlayerRecord& p) {
  return std::string(platform::TrimmedText(p.LastName.Raw())) + "," + std::string(platform::TrimmedText(p.FirstName.Raw()));
}

// Fills the six cells that batter and pitcher rows share. Cell 0 is the way back from a sorted row
// to the player's record.
void Common(store::GridTable& grid, int row, int number, const store::PlayerRecord& p,
            const store::PlayoffStatsRecord& s, int teamGames) {
  grid.Cell(row, 0) = std::to_string(number);
  grid.Cell(row, 1) = NameCell(p);
  grid.Cell(row, 2) = std::to_string(p.Team);
  grid.Cell(row, 3) = std::to_string(teamGames);
  grid.Cell(row, 4) = std::to_string(s.PlayoffBattingExtra.G);
  grid.Cell(row, 5) = std::to_string(s.PlayoffPitching.G);
}

void AddBatter(store::GridTable& grid, int n, const store::PlayerRecord& p, const store::PlayoffStatsRecord& s, int tg,
               int qg) {
  const Batting b = BothHands(s.PlayoffBatting[1], s.PlayoffBatting[2]);
  const store::BattingExtraLine& x = s.PlayoffBattingExtra;
  const int row = grid.AddRow();
  Common(grid, row, n, p, s, tg);
  // A plain rate without the player number, so equal averages give equal cells.
  grid.Cell(row, 6) = store::FormatNumber(b.AB > 0 ? b.H / b.AB : 0, "##.000");
  const double counts[] = {b.D, b.T, b.HR, b.RBI, static_cast<double>(x.R), static_cast<double>(x.SB), b.BB};
  for (int c = 0; c < 7; ++c) grid.Cell(row, 7 + c) = Keyed(counts[c], 100000, n);
  // The at-bats wanted for the rate columns: 7 qualifying games give 21.7, so 22 at-bats. Below
  // that the cell is 0 and the batter sorts with the lowest. The OPS test is strict, so with no
  // qualifying games it still needs one at-bat.
  const double line = 3.1 * qg;
  const bool chances = b.AB + b.BB + b.HBP + b.SF > 0;
  const double slugging = b.AB > 0 ? TotalBases(b) / b.AB : 0;
  grid.Cell(row, 14) = store::FormatNumber(chances && b.AB >= line ? OnBase(b) : 0, "##.000");
  grid.Cell(row, 15) = store::FormatNumber(b.AB >= line && b.AB > 0 ? std::min(slugging, 99.0) : 0, "##.000");
  grid.Cell(row, 16) = store::FormatNumber(b.AB > line ? OnBase(b) + slugging : 0, "##.000");
  const double rare[] = {b.HBP, b.SH, static_cast<double>(x.CS), static_cast<double>(x.GIDP),
                         static_cast<double>(x.GrandSlams)};
  for (int c = 0; c < 5; ++c) grid.Cell(row, 17 + c) = Keyed(rare[c], 1000000, n);
  // Qualification for the batting title goes by plate appearances and the club's playoff games,
  // not by `qg`. With `tg` at 0 the limit is 0 and every batter row gets "1".
  const double plateAppearances = b.AB + b.BB + b.SH + b.SF + b.HBP;
  grid.Cell(row, 22) = plateAppearances >= 3.1 * tg ? "1" : "0";
}

void AddPitcher(store::GridTable& grid, int n, const store::PlayerRecord& p, const store::PlayoffStatsRecord& s, int tg,
                int qg) {
  const store::PitchingStatLine& pl = s.PlayoffPitching;
  const Batting a = BothHands(s.PlayoffAgainst[1], s.PlayoffAgainst[2]);
  const double outs = pl.Outs;
  const int row = grid.AddRow();
  Common(grid, row, n, p, s, tg);
  // Subtracting turns a low rate into a high key, so pitchers sort descending like the counts. 3
  // earned runs in 30 outs are 0.1, giving 998999999 plus the number; no earned runs give
  // 999999999 plus the number. Without an out the key is "0" and ranks below these.
  grid.Cell(row, 6) = outs >= 1 ? store::KeyText(999999999.0 - pl.ER / outs * 10000000 + n) : "0";
  grid.Cell(row, 7) = Keyed(pl.W, 100000, n);
  grid.Cell(row, 8) = Keyed(pl.Sv, 100000, n);
  grid.Cell(row, 9) = Keyed(a.K, 100000, n);
  // One inning, or three outs, per qualifying game. It guards the opponent average and the
  // walks-and-hits rate; the key in cell 6 is written without it.
  const bool enough = outs >= 3.0 * qg;
  grid.Cell(row, 10) = a.AB > 0 && enough ? store::KeyText(99999999.0 - a.H / a.AB * 10000000 + n) : "0";
  // No player number: equal ratios give equal keys.
  grid.Cell(row, 11) = outs > 0 && enough ? store::KeyText(99999999.0 - (a.BB + a.H) / (outs / 3)) : "0";
  grid.Cell(row, 12) = Keyed(pl.L, 100000, n);
  grid.Cell(row, 13) = Keyed(a.BB, 100000, n);
  grid.Cell(row, 14) = Keyed(pl.CG, 100000, n);
  grid.Cell(row, 15) = Keyed(a.HR, 100000, n);
  grid.Cell(row, 16) = Keyed(pl.WP, 100000, n);
  grid.Cell(row, 17) = std::to_string(pl.GS);
  grid.Cell(row, 22) = outs >= 3.0 * tg ? "1" : "0";
}

// No outs count as one inning to avoid dividing by zero: 2 earned runs without an out give 18.
double EarnedRunAverage(int er, int outs) {
  const double innings = outs / 3.0;
  return er * 9 / (innings == 0 ? 1 : innings);
}

// Adds a club's row and also corrects `s` in place, so the view later shows the same cleared sums
// the keys were made from. The club must have a playoff game, as two keys divide by `games`.
void AddTeam(store::GridTable& grid, int t, store::TeamRecord& s) {
  const int tw = store::Managers(t).PlayoffWins, tl = store::Managers(t).PlayoffLosses;
  const int games = tw + tl;
  const int row = grid.AddRow();
  grid.Cell(row, 0) = std::to_string(t);
  grid.Cell(row, 1) = std::string(platform::TrimmedText(store::Teams(t).City.Raw()));
  // Winning percentage first, then the margin: 11 wins and 4 losses give 73333.33 + 7.
  grid.Cell(row, 2) = store::KeyText(static_cast<double>(tw) / games * 100000 + tw - tl);
  const Batting b = BothHands(store::TeamBatting(s, 1, kPlayoffSet), store::TeamBatting(s, 2, kPlayoffSet));
  grid.Cell(row, 6) = b.AB >= 1 ? store::KeyText(t + b.H / b.AB * 1000000) : "0";
  store::TeamPitchingTotals& pt = s.PitchingTotals[kPlayoffSet];
  store::TeamFieldingTotals& ft = s.FieldingTotals[kPlayoffSet];
  store::TeamBattingLine& against1 = store::TeamOpponentBatting(s, 1, kPlayoffSet);
  store::TeamBattingLine& against2 = store::TeamOpponentBatting(s, 2, kPlayoffSet);
  const auto clearAgainst = [&] { against1.AB = against1.H = against2.AB = against2.H = 0; };
  // One value out of range discards earned runs, fielding and opponents' hits and at-bats
  // together. This has to come before the keys below, which read these fields through the same
  // record.
  if (pt.ER < 0 || pt.ER > 2500 || ft.E < 0 || ft.E > 2500 || against1.H > 3000) {
    pt.ER = ft.E = ft.PO = ft.A = 0;
    clearAgainst();
  }
  // The average itself is the leading part, so the best staff has the lowest key and this column
  // wants an ascending sort. An average of 3.00 gives 3000000 plus the team number.
  grid.Cell(row, 7) = store::KeyText(t + EarnedRunAverage(pt.ER, pt.Outs) * 1000000);
  const double handled = ft.PO + ft.A;
  // The added 1 keeps the divisor above zero for a club with no chances recorded. 195 putouts and
  // assists with 4 errors give 196 / 200, a key of 9800000000 plus the team number.
  grid.Cell(row, 8) = store::KeyText(t + (handled + 1) * 1000 / (handled + ft.E + 1) * 10000000);
  grid.Cell(row, 3) = store::KeyText(t + static_cast<double>(s.BattingTotals[kPlayoffSet].R) / games * 10000000);
  if (against1.AB < 0 || against1.AB > 20000 || against2.AB < 0 || against2.AB > 20000) clearAgainst();
  const double againstAB = against1.AB + against2.AB;
  grid.Cell(row, 9) = store::FormatNumber(againstAB >= 1 ? (against1.H + against2.H) / againstAB : 0, "#.000");
  // The starter and reliever split counts only under a stamp of 99 and with starter earned runs in
  // range. Otherwise all four fields are zeroed and both averages come out as 0.
  if (pt.StarterReliefStamp != 99 || pt.StarterER < 0 || pt.StarterER > 2000) {
    pt.StarterReliefStamp = 99;
    pt.StarterOuts = pt.StarterER = pt.RelieverOuts = pt.RelieverER = 0;
  }
  grid.Cell(row, 10) = store::FormatNumber(EarnedRunAverage(pt.StarterER, pt.StarterOuts), "######0.00");
  grid.Cell(row, 11) = store::FormatNumber(EarnedRunAverage(pt.RelieverER, pt.RelieverOuts), "######0.00");
  const double slugging = b.AB > 0 ? TotalBases(b) / b.AB : 0;
  grid.Cell(row, 12) = store::FormatNumber(OnBase(b), ".##0");
  grid.Cell(row, 13) = store::FormatNumber(slugging, "#.##0");
  grid.Cell(row, 14) = store::FormatNumber(OnBase(b) + slugging, "#.##0");
}

void Build(PlayoffGrids& grids, const SnapshotPanel& panel, int statSet) {
  store::LeaguePlayerTables& players = store::PlayerTables();
  // Held to the table's size, so a count larger than the table cannot lead the loops past its end.
  const int count = std::min<int>(players.LeaguePlayerCount, static_cast<int>(players.Players.size()));
  std::vector<store::PlayoffStatsRecord> read;
  const store::RecordFile file(store::Folders().LeagueFolder / store::kPlayoffStatsFile,
                               store::kPlayoffStatsRecordLength);
  // Combined lines past the file's records read as empty ones.
  if (file.Exists()) file.ReadAll(count, read);
  read.resize(static_cast<std::size_t>(count));
  // An empty record in front lets a player number index the list directly, with no shift by one.
  grids.Stats.assign(1, store::PlayoffStatsRecord{});
  grids.Stats.insert(grids.Stats.end(), read.begin(), read.end());
  grids.QualifyingGames.assign(static_cast<std::size_t>(count) + 1, 0);
  grids.Batters = EmptyBatterGrid();
  grids.Pitchers = EmptyPitcherGrid();
  const int loaded = NewsView().LoadedPlayerCount;
  for (int n = 1; n <= count; ++n) {
    store::PlayerRecord& p = players.LeaguePlayers(n);
    const store::PlayoffStatsRecord& s = grids.Stats[static_cast<std::size_t>(n)];
    // Leaves out records with 250 or more games on either side, and players whose season is 1875
    // or earlier.
    if (s.PlayoffPitching.G >= 250 || s.PlayoffBattingExtra.G >= 250 || p.Season <= 1875) continue;
    // Within the loaded players a team number is required. Lines past them may carry another
    // number and go on to the league filter.
    if (n <= loaded && !store::IsTeamNumber(p.Team)) continue;
    if (!PanelKeeps(panel, p.Team)) continue;
    const int tg = store::IsTeamNumber(p.Team) ? PlayoffGames(p.Team) : 0;
    int qg = 0;
    if (store::IsTeamNumber(p.Team)) {
      // Stat set 1 measures the rate columns against the era's full season, other sets against the
      // club's own playoff games. A league outside 1 to 20 has no era table to ask, so `qg` stays
      // 0.
      if (statSet == 1) {
        // `p` refers to the shared player table, so the changed season stays there after the
        // build.
        if (p.Season > 2050) p.Season = 2014;
        if (p.League >= 1 && p.League <= 20) qg = store::EraTable(p.League, p.Season).SeasonGames;
      } else {
        qg = tg;
      }
    }
    grids.QualifyingGames[static_cast<std::size_t>(n)] = qg;
    const Batting b = BothHands(s.PlayoffBatting[1], s.PlayoffBatting[2]);
    // These two tests are independent: a pitcher who also batted gets a row in both tables.
    if (b.AB + b.BB >= 1) AddBatter(grids.Batters, n, p, s, tg, qg);
    if (s.PlayoffPitching.G != 0) AddPitcher(grids.Pitchers, n, p, s, tg, qg);
  }
  // The club sums over each roster's own players, from the records read.
  grids.TeamTotals.assign(store::kMaxTeamNumber + 1, store::TeamRecord{});
  grids.Teams = store::GridTable(1, kTeamGridColumns, 1);
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague != 1) continue;
    store::TeamRecord& totals = grids.TeamTotals[static_cast<std::size_t>(t)];
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const int n = store::Teams(t).Roster[slot];
      // A slot counts only if its number is in range and the player's own record names this club,
      // so a player listed here but belonging elsewhere adds nothing. The panel's league filter
      // plays no part in these sums; the view applies it when drawing.
      if (n < 1 || n > count || players.LeaguePlayers(n).Team != t) continue;
      postgame::AddPlayoffLines(totals, grids.Stats[static_cast<std::size_t>(n)]);
    }
    totals.City = store::Teams(t).City;
    totals.InLeague = store::Teams(t).InLeague;
    totals.BattingTotals[kPlayoffSet].G = static_cast<std::int16_t>(PlayoffGames(t));
    totals.PitchingTotals[kPlayoffSet].G = static_cast<std::int16_t>(PlayoffGames(t));
    if (PlayoffGames(t) > 0) AddTeam(grids.Teams, t, totals);
  }
}

}  // namespace

int PlayoffGames(int team) { return store::Managers(team).PlayoffWins + store::Managers(team).PlayoffLosses; }

// Empties the tables and clears `Valid`, so the next fill builds. A reference returned earlier
// points at the same object and sees it emptied.
void ForgetPlayoffGrids() { Cache() = Kept{}; }

// Returns the kept object itself: callers may sort it in place, and a later build replaces its
// contents under any reference still held.
PlayoffGrids& FillPlayoffGrids(const SnapshotPanel& panel, int statSet) {
  Kept& kept = Cache();
  const std::uint64_t generation = store::PlayerWriteGeneration();
  if (!kept.Valid || kept.Generation != generation || kept.Leagues != panel.Leagues || kept.StatSet != statSet ||
      kept.Folder != store::Folders().LeagueFolder) {
    Build(kept.Grids, panel, statSet);
    kept.Valid = true;
    // Read again rather than taken from `generation`, so an advance during the build itself does
    // not cause another build at the next call.
    kept.Generation = store::PlayerWriteGeneration();
    kept.Leagues = panel.Leagues;
    kept.StatSet = statSet;
    kept.Folder = store::Folders().LeagueFolder;
  }
  // Outside the rebuild test on purpose of order: the flags live in another table and are cleared
  // even when the kept grids are reused.
  auto& flags = store::Combos().TeamSelectFlags;
  for (const int t : store::kTeamNumbers) {
    if (store::Teams(t).InLeague == 1 && PlayoffGames(t) == 0) flags[t] = 0;
  }
  return kept.Grids;
}

}  // namespace zephra::shell
