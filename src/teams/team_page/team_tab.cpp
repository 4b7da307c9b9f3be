/*
 * Builds the text of the roster screen's team tab from records in memory. BuildTeamTab picks the
 * record set, 2 for replay or 1 for real, and the number of games, and both steer everything after
 * it. PickLeaders then runs a value function over the side's roster once per category and keeps
 * the highest key, while FillTeamStats works out the team column. The column step also writes to
 * the team record, resetting counters that are out of range before it uses them, so building the
 * tab is not a read-only act.
 */
#include "teams/team_page/team_tab.h"

#include <functional>
#include <string_view>

#include "store/eras_parks/era_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/league/teams/team_reset.h"
#include "store/state/state.h"
#include "store/stats/stat_texts.h"

namespace zephra::teams {

namespace {

// The index is the category's row number, so the order must match the cases in BattingValue; a
// label moved here without its case would head another figure.
constexpr std::array<std::string_view, 21> kBattingLabels = {
    "Avg", "G",  "PA", "AB", "H",  "D",  "T",  "HR", "R",  "RBI", "BB",
    "K",   "HBP", "IBB", "SH", "SF", "SB", "TB", "Ob", "Slug", "OPS"};
// Tied by index to the cases in PitchingValue in the same way.
constexpr std::array<std::string_view, 21> kPitchingLabels = {
    "ERA", "G", "CG", "IP", "H", "R", "ER", "HR", "HBP", "BB", "K",
    "WP",  "W", "L",  "Sv", "Hold", "Sh", "QS", "H/9", "W/9", "Whip"};

// Key decides who leads and Shown is what the tab prints. A default Candidate has key 0, which
// cannot beat the starting best of 0, so it serves as "not eligible".
struct Candidate {
  double Key = 0;
  std::string Shown;
};

// A zero denominator gives 0 rather than infinity or NaN, so a player without at-bats or innings
// gets a plain 0.
double Ratio(double numerator, double denominator) { return denominator != 0 ? numerator / denominator : 0.0; }

// A rate text trimmed, without a leading zero: ".312", "1.024".
std::string RateShown(double value, std::string_view pattern) {
  std::string text = store::FormatNumber(value, pattern);
  text.erase(0, text.find_first_not_of(' '));
  // Only a zero directly before the point goes, so "0.312" becomes ".312" while "1.024" keeps its
  // first digit.
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return text;
}

std::string Name(const store::PlayerRecord& player) {
  return " " + player.FirstName.Str() + " " + player.LastName.Str();
}

// The first player with a value above 0 and above every earlier one leads.
void PickLeaders(std::array<LeaderRow, 21>& rows, int side, int team,
                 const std::function<Candidate(const store::PlayerRecord&, std::size_t)>& value) {
  for (std::size_t row = 0; row < rows.size(); ++row) {
    double best = 0;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
      // A slot on this side may hold a player whose Team differs; he is left out of the leaders.
      if (player.Team != team) continue;
      const Candidate c = value(player, row);
      // The strict comparison gives a tie to the lower roster slot. A category in which no key
      // exceeds 0 keeps its empty Value and Name.
      if (c.Key > best) {
        best = c.Key;
        rows[row].Value = c.Shown;
        rows[row].Name = Name(player);
      }
    }
  }
}

Candidate Count(double value) { return {value, store::PlainNumberText(value)}; }

Candidate BattingValue(const store::PlayerRecord& p, std::size_t row, int set, int games) {
  store::BattingStatLine b;
  // The record keeps batting split by hand, 1 and 2; the season line is the sum of both. Games,
  // runs and steals come from BattingExtra, which has no such split.
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& h = p.Batting(set, hand);
    b.AB += h.AB;
    b.H += h.H;
    b.BB += h.BB;
    b.K += h.K;
    b.RBI += h.RBI;
    b.HR = static_cast<std::uint8_t>(b.HR + h.HR);
    b.Doubles = static_cast<std::uint8_t>(b.Doubles + h.Doubles);
    b.Triples = static_cast<std::uint8_t>(b.Triples + h.Triples);
    b.IBB = static_cast<std::uint8_t>(b.IBB + h.IBB);
    b.HBP = static_cast<std::uint8_t>(b.HBP + h.HBP);
    b.SH = static_cast<std::uint8_t>(b.SH + h.SH);
    b.SF = static_cast<std::uint8_t>(b.SF + h.SF);
  }
  const store::BattingExtraLine& e = p.BattingExtra[set];
  // IBB is not added here, so intentional walks count only as far as BB holds them.
  const int pa = b.AB + b.BB + b.HBP + b.SH + b.SF;
  // H already counts one base for each hit, so only the extra bases are added: 150 hits with 30
  // doubles, 5 triples and 20 homers give 150 + 30 + 10 + 60 = 250.
  const int tb = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
  const bool qualified = QualifiesForBattingRates(pa, games);
  // Rates are brought to three decimals before they are compared, so players whose shown figures
  // are equal tie and the earlier slot leads.
  const double avg = store::ShownValue(Ratio(b.H, b.AB), 3);
  const double ob = store::ShownValue(Ratio(b.H + b.BB + b.HBP, b.AB + b.BB + b.HBP + b.SF), 3);
  const double slug = store::ShownValue(Ratio(tb, b.AB), 3);
  // Below the plate appearance limit the key stays 0, which keeps a 1-for-1 batter from leading
  // the averages.
  const auto rate = [&](double v) { return qualified ? Candidate{v, RateShown(v, "#.000")} : Candidate{}; };
  switch (row) {
    case 0: return rate(avg);
    case 1: return Count(e.G);
    case 2: return Count(pa);
    case 3: return Count(b.AB);
    case 4: return Count(b.H);
    case 5: return Count(b.Doubles);
    case 6: return Count(b.Triples);
    case 7: return Count(b.HR);
    case 8: return Count(e.R);
    case 9: return Count(b.RBI);
    case 10: return Count(b.BB);
    case 11: return Count(b.K);
    case 12: return Count(b.HBP);
    case 13: return Count(b.IBB);
    case 14: return Count(b.SH);
    case 15: return Count(b.SF);
    case 16: return Count(e.SB);
    case 17: return Count(tb);
    case 18: return rate(ob);
    case 19: return rate(slug);
    // OPS adds the two rounded rates, so it agrees with the Ob and Slug figures: .350 and .480
    // give .830.
    default: return rate(store::ShownValue(ob + slug, 3));
  }
}

// The lowest qualified value leads: its key is 99999 - value.
Candidate Lowest(bool qualified, double value, const std::string& shown) {
  return qualified ? Candidate{99999 - value, shown} : Candidate{};
}

Candidate PitchingValue(const store::PlayerRecord& p, std::size_t row, int set, int games) {
  const store::PitchingStatLine& line = p.Pitching[set];
  int hits = 0;
  int homeRuns = 0;
  int walks = 0;
  int strikeouts = 0;
  int hitBatsmen = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& a = p.Against(set, hand);
    hits += a.H;
    homeRuns += a.HR;
    walks += a.BB;
    strikeouts += a.K;
    hitBatsmen += a.HBP;
  }
  // Three outs, one inning, per team game: 162 games ask for 486 outs.
  const bool qualified = line.Outs >= 3 * games;
  const double innings = line.Outs / 3.0;
  switch (row) {
    case 0: {
      const std::string era = store::FormatNumber(Ratio(line.ER * 9.0, innings), "##0.00");
      // The key uses unrounded earned runs per out, with one out added so that zero outs cannot
      // divide by zero. 60 earned runs in 600 outs show 2.70 and compare as 60 / 601.
      return Lowest(qualified, static_cast<double>(line.ER) / (line.Outs + 1), era);
    }
    case 1: return Count(line.G);
    case 2: return Count(line.CG);
    case 3: {
      std::string ip = store::InningsPitchedText(line.Outs);
      ip.erase(0, ip.find_first_not_of(' '));
      // The key is read back from the printed innings, so the order follows the shown text.
      return {store::Val(ip), ip};
    }
    case 4: return Count(hits);
    case 5: return Count(line.R);
    case 6: return Count(line.ER);
    case 7: return Count(homeRuns);
    case 8: return Count(hitBatsmen);
    case 9: return Count(walks);
    case 10: return Count(strikeouts);
    case 11: return Count(line.WP);
    case 12: return Count(line.W);
    case 13: return Count(line.L);
    case 14: return Count(line.Sv);
    // Holds, like quality starts below, are taken only from the replay set; with real statistics
    // the row has no leader.
    case 15: return set == 2 ? Count(line.Hold) : Candidate{};
    case 16: return Count(line.ShO);
    case 17: return set == 2 ? Count(p.QualityStarts[2]) : Candidate{};
    case 18: {
      // 150 hits in 540 outs are 180 innings, so 7.5 per nine and a key of 99991.5.
      const double v = store::ShownValue(Ratio(hits * 9.0, innings), 1);
      return Lowest(qualified, v, store::FormatNumber(v, "#0.0"));
    }
    case 19: {
      const double v = store::ShownValue(Ratio(walks * 9.0, innings), 1);
      return Lowest(qualified, v, store::FormatNumber(v, "#0.0"));
    }
    default: {
      const double v = store::ShownValue(Ratio(walks + hits, innings), 3);
      std::string whip = store::FormatNumber(v, "#####.000");
      whip.erase(0, whip.find_first_not_of(' '));
      return Lowest(qualified, v, whip);
    }
  }
}

// Pitching counters no season can reach are set to 0; false when the
// earned runs stay below 0 and the pitching figures cannot be shown.
bool RepairTeamCounters(store::TeamRecord& team, int set) {
  store::TeamPitchingTotals& pitching = team.PitchingTotals[set];
  // Runs and outs go with the earned runs, so no ratio mixes a cleared counter with an old one.
  // The starter and bullpen group below is tested on its own.
  if (pitching.ER > 3000) pitching.ER = pitching.R = pitching.Outs = 0;
  if (pitching.StarterER > 3000 || pitching.StarterER < 0) {
    pitching.StarterOuts = pitching.StarterER = pitching.RelieverOuts = pitching.RelieverER = 0;
  }
  return pitching.ER >= 0;
}

std::string Per(double value, double divisor, std::string_view pattern) {
  return store::FormatNumber(Ratio(value, divisor), pattern);
}

void FillTeamStats(TeamTabTexts& tab, int teamNumber, int set) {
  store::TeamRecord& team = store::Teams(teamNumber);
  auto& rows = tab.TeamStats;
  const std::array<std::string_view, 16> labels = {"Team Stats", "Avg", "Runs/G", "Ob%", "Slug%", "OPS", "SB%", "",
                                                    "ERA", "Starter", "Bullpen", "Opp Avg", "Opp Runs/G", "Opp SB%",
                                                    "", "Fielding%"};
  // Labels are set for all 16 rows first, so an early return still leaves them in place. Rows 0, 7
  // and 14 are a heading and two spacers and get no value.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = {std::string(labels[i]), ""};
  store::TeamBattingLine b;
  for (int hand = 1; hand <= 2; ++hand) {
    const store::TeamBattingLine& h = store::TeamBatting(team, hand, set);
    b.AB = static_cast<std::int16_t>(b.AB + h.AB);
    b.H = static_cast<std::int16_t>(b.H + h.H);
    b.BB = static_cast<std::int16_t>(b.BB + h.BB);
    b.HBP = static_cast<std::int16_t>(b.HBP + h.HBP);
    b.SF = static_cast<std::int16_t>(b.SF + h.SF);
    b.HR = static_cast<std::int16_t>(b.HR + h.HR);
    b.Doubles = static_cast<std::int16_t>(b.Doubles + h.Doubles);
    b.Triples = static_cast<std::int16_t>(b.Triples + h.Triples);
  }
  const double games = tab.TeamTabGames;
  const store::TeamBattingTotals& run = team.BattingTotals[set];
  rows[1][1] = Per(b.H, b.AB == 0 ? 1 : b.AB, "#.000");
  rows[2][1] = games < 1 ? "0" : Per(run.R, games, "##0.0");
  const double ob = store::ShownValue(Ratio(b.H + b.BB + b.HBP, b.AB + b.BB + b.HBP + b.SF), 3);
  const double slug = store::ShownValue(Ratio(b.H + b.Doubles + 2 * b.Triples + 3 * b.HR, b.AB), 3);
  rows[3][1] = store::FormatNumber(ob, "#.000");
  rows[4][1] = store::FormatNumber(slug, "#.000");
  rows[5][1] = store::FormatNumber(ob + slug, "#.##0");
  store::TeamBattingTotals& steals = team.BattingTotals[set];
  // Both counters are reset together because the percentage needs the pair: 90 steals and 30
  // caught give 75.0, and a cleared pair gives 0.0.
  if (steals.SB < 0 || steals.SB > 999) steals.SB = steals.CS = 0;
  rows[6][1] = Per(100.0 * steals.SB, steals.SB + steals.CS, "##0.0");
  // Stopping here leaves rows 8 to 15 with labels but empty values, and the opponent and fielding
  // checks further down do not run.
  if (!RepairTeamCounters(team, set)) {
    tab.StatsComplete = false;
    return;
  }
  const store::TeamPitchingTotals& p = team.PitchingTotals[set];
  // Zero outs count as one, a third of an inning, so 2 earned runs without an out show 54.00.
  const auto era = [](int er, int outs) { return store::FormatNumber(er * 9.0 / ((outs == 0 ? 1 : outs) / 3.0), "##0.00"); };
  rows[8][1] = era(p.ER, p.Outs);
  rows[9][1] = era(p.StarterER, p.StarterOuts);
  rows[10][1] = era(p.RelieverER, p.RelieverOuts);
  // The "-i" marks a split that does not add up to the team's outs, for example 2900 + 1400
  // against 4374.
  if (p.Outs != p.StarterOuts + p.RelieverOuts) {
    rows[9][1] += "-i";
    rows[10][1] += "-i";
  }
  // Only replay totals are checked. ZeroTeam takes no team number; BuildTeamTab has set
  // CurrentTeam to this team before the call. One call is enough, hence the break.
  for (int hand = 1; hand <= 2 && set == 2; ++hand) {
    const store::TeamBattingLine& o = store::TeamOpponentBatting(team, hand, set);
    if (o.AB > 10000 || o.H > 10000) {
      store::ZeroTeam();
      break;
    }
  }
  // Summed after the check above, because the reset may change the record.
  int oppAB = 0;
  int oppH = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    oppAB += store::TeamOpponentBatting(team, hand, set).AB;
    oppH += store::TeamOpponentBatting(team, hand, set).H;
  }
  rows[11][1] = Per(oppH, oppAB == 0 ? 1 : oppAB, "#.000");
  rows[12][1] = games < 1 ? "0" : Per(team.PitchingTotals[set].R, games, "##0.0");
  // References, so that a repaired value lands in the team record. Unlike the team's own steals,
  // each counter is cleared by itself.
  std::int16_t& allowed = team.StolenBasesAllowed[set];
  std::int16_t& caught = team.CaughtStealing[set];
  if (allowed < 0 || allowed > 2000) allowed = 0;
  if (caught < 0 || caught > 2000) caught = 0;
  rows[13][1] = Per(100.0 * allowed, allowed + caught, "##0.0");
  store::TeamFieldingTotals& f = team.FieldingTotals[set];
  if (f.E > 1000 || f.A > 10000) f.E = f.A = f.PO = 0;
  // Share of chances handled without an error: 6000 putouts and assists with 100 errors give 6000
  // / 6100, about .984.
  rows[15][1] = Per(f.PO + f.A, f.PO + f.A + f.E, "#.##0");
}

}  // namespace

bool QualifiesForBattingRates(int plateAppearances, int teamGames) {
  // The limit itself qualifies: 162 games give 502.2, so 503 plate appearances are needed. With 0
  // games everybody qualifies.
  return plateAppearances >= 3.1 * teamGames;
}

TeamTabTexts BuildTeamTab() {
  store::Cursors& cursor = store::Cursor();
  TeamTabTexts tab;
  // Without a valid side or team the caller gets a blank tab, and StatSet keeps its old value.
  if (cursor.CurrentSide != 1 && cursor.CurrentSide != 2) return tab;
  const int team = store::Sides().SideTeam[cursor.CurrentSide];
  if (!store::IsTeamNumber(team)) return tab;
  const store::TeamRecord& record = store::Teams(team);
  const int set = record.Wins + record.Losses >= 1 ? 2 : 1;
  cursor.StatSet = set;
  // Real statistics use the season length from the era table, as there are no decisions to count.
  // This number sets the qualifying limits and divides the per-game figures.
  tab.TeamTabGames = set == 2 ? record.Wins + record.Losses : store::EraRowClamped(1, record.Season).SeasonGames;
  const std::string kind = set == 2 ? "Replay" : "Real";
  tab.BattingTitle = kind + " Batting Leaders";
  tab.PitchingTitle = kind + " Pitching Leaders";
  for (std::size_t i = 0; i < 21; ++i) {
    tab.Batting[i].Label = std::string(kBattingLabels[i]);
    tab.Pitching[i].Label = std::string(kPitchingLabels[i]);
  }
  const int games = tab.TeamTabGames;
  PickLeaders(tab.Batting, cursor.CurrentSide, team,
              [&](const store::PlayerRecord& p, std::size_t row) { return BattingValue(p, row, set, games); });
  PickLeaders(tab.Pitching, cursor.CurrentSide, team,
              [&](const store::PlayerRecord& p, std::size_t row) { return PitchingValue(p, row, set, games); });
  // CurrentTeam is borrowed for FillTeamStats and put back, so the rest of the program does not
  // see the team change.
  const int savedTeam = cursor.CurrentTeam;
  cursor.CurrentTeam = team;
  FillTeamStats(tab, team, set);
  cursor.CurrentTeam = savedTeam;
  return tab;
}

}  // namespace zephra::teams
