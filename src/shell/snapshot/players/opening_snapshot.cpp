/*
 * Draws the opening view in three columns: five batting lists, five pitching lists, then three
 * team lists with the award area below them. The fifth list of either player column is drawn at
 * random. The view keys give the order of the players, while the list's own function works out the
 * value shown from the records. Layout places blocks relative to the label written last, so the
 * drawing order is also the order on the panel, and ImageIndex runs on from block to block. The
 * awards need the ballot, which AwardArea runs before it reads any winner.
 */
#include "shell/snapshot/players/opening_snapshot.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_helpers.h"
#include "reports/league/all_star_voting.h"
#include "shell/news/news_tables.h"
#include "shell/snapshot/players/panel_ballot.h"
#include "shell/snapshot/players/player_view_keys.h"
#include "shell/snapshot/slot_helpers.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "store/basics/display_random.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/cursors.h"

namespace zephra::shell {

namespace {

using store::PlayerRecord;
using store::PlayerRecord2;

constexpr std::int32_t kWhite = kPanelWhite;

// What one player's lines add up to over both splits of a stat set.
struct Sums {
  // SumOf fills these by position, so a field added or moved here must be added or moved in both
  // of its brace lists.
  double AB = 0, H = 0, D = 0, T = 0, HR = 0, BB = 0, HBP = 0, SF = 0, SH = 0, RBI = 0, K = 0;
};

Sums SumOf(const store::BattingStatLine& a, const store::BattingStatLine& b) {
  auto one = [](const store::BattingStatLine& l) {
    return Sums{double(l.AB), double(l.H), double(l.Doubles), double(l.Triples), double(l.HR), double(l.BB),
                double(l.HBP), double(l.SF), double(l.SH), double(l.RBI), double(l.K)};
  };
  // Both splits are turned into doubles before they are added, so the ratios built on the sums
  // divide without losing fractions.
  const Sums x = one(a), y = one(b);
  return {x.AB + y.AB, x.H + y.H, x.D + y.D, x.T + y.T, x.HR + y.HR, x.BB + y.BB,
          x.HBP + y.HBP, x.SF + y.SF, x.SH + y.SH, x.RBI + y.RBI, x.K + y.K};
}

// What a list's value reads from.
struct Entry {
  // Holds references only and is built anew for a row; the sums are worked out again on each call,
  // so a function that needs several figures keeps a copy.
  PlayerRecord& P;
  const PlayerRecord2& P2;
  int StatSet;
  Sums Bat() const { return SumOf(P.Batting(StatSet, 1), P.Batting(StatSet, 2)); }
  Sums Against() const { return SumOf(P.Against(StatSet, 1), P.Against(StatSet, 2)); }
  const store::BattingExtraLine& Extra() const { return P.BattingExtra[StatSet]; }
  const store::PitchingStatLine& Pit() const { return P.Pitching[StatSet]; }
};

double Ratio(double a, double b) { return b > 0 ? a / b : 0; }
double OnBase(const Sums& s) {
  const double d = s.AB + s.BB + s.HBP + s.SF;
  return d >= 1 ? (s.H + s.BB + s.HBP) / d : 0;
}
// A hit counts once in H, so doubles, triples and home runs add 1, 2 and 3 more.
double Bases(const Sums& s) { return s.H + s.D + 2 * s.T + 3 * s.HR; }

// Qualified asks the key table about the row, Positive looks at the value worked out here, and
// None lets the row through.
enum class Test { None, Qualified, Positive };
enum class Format { Whole, Rate, Era, Whip };

struct PlayerList {
  const char* Header;
  // Serves twice: ListOf finds the list by it and the key table ranks by it, so it must name the
  // same statistic as Value.
  int Column;
  double (*Value)(const Entry&);
  Format Shown;
  Test Passes = Test::None;
};

// Every list of either column, found by its table column.
const PlayerList kBattingLists[] = {
    {"Batting Leaders", 6, [](const Entry& e) { return Ratio(e.Bat().H, e.Bat().AB); }, Format::Rate, Test::Qualified},
    {"Doubles", 7, [](const Entry& e) { return e.Bat().D; }, Format::Whole},
    {"Triples", 8, [](const Entry& e) { return e.Bat().T; }, Format::Whole},
    {"Home Runs", 9, [](const Entry& e) { return e.Bat().HR; }, Format::Whole, Test::Positive},
    {"Runs Batted In", 10, [](const Entry& e) { return e.Bat().RBI; }, Format::Whole, Test::Positive},
    {"Runs", 11, [](const Entry& e) { return double(e.Extra().R); }, Format::Whole},
    {"Stolen Bases", 12, [](const Entry& e) { return double(e.Extra().SB); }, Format::Whole, Test::Positive},
    {"Walks", 13, [](const Entry& e) { return e.Bat().BB; }, Format::Whole},
    {"On Base%", 14, [](const Entry& e) { return OnBase(e.Bat()); }, Format::Rate},
    {"Slugging%", 15, [](const Entry& e) { return Ratio(Bases(e.Bat()), e.Bat().AB); }, Format::Rate},
    {"OPS", 16,
     [](const Entry& e) {
       // Both divisors are tested first, so a player with walks alone gets 0. With 500 at-bats,
       // 150 hits, 30 doubles, 5 triples and 20 home runs the slugging part is 250 / 500, or .500.
       const Sums s = e.Bat();
       return s.AB > 0 && s.AB + s.BB + s.HBP + s.SF >= 1 ? Bases(s) / s.AB + OnBase(s) : 0.0;
     },
     Format::Rate},
    {"Hit By Pitch", 17, [](const Entry& e) { return e.Bat().HBP; }, Format::Whole},
    {"Sacrifice Hits", 18, [](const Entry& e) { return e.Bat().SH; }, Format::Whole},
    {"Caught Stealing", 19, [](const Entry& e) { return double(e.Extra().CS); }, Format::Whole},
    {"GIDP", 20, [](const Entry& e) { return double(e.Extra().GIDP); }, Format::Whole},
};

double Era(const Entry& e) {
  // Held as a double so that a third of it keeps the odd outs: 20 outs are 6.67 innings, not 6.
  const double outs = e.Pit().Outs;
  return outs > 0 ? std::min(999.0, 9 * e.Pit().ER / (outs / 3)) : 0;
}

double Whip(const Entry& e) {
  const double outs = e.Pit().Outs;
  const int games = TeamGamesOf(e.P, e.StatSet);
  // Asks for at least three outs, one inning, per game: at 162 games a pitcher needs 486 outs, and
  // with 485 his figure is 0.
  if (outs <= 0 || outs < 3.0 * games) return 0;
  const Sums a = e.Against();
  return std::min(999.0, (a.BB + a.H) / (outs / 3));
}

// There is no list for column 17, and DrawPitchingCategory turns a 17 into 18 for that reason.
const PlayerList kPitchingLists[] = {
    {"ERA", 6, Era, Format::Era, Test::Qualified},
    {"Wins", 7, [](const Entry& e) { return double(e.Pit().W); }, Format::Whole, Test::Positive},
    {"Saves", 8, [](const Entry& e) { return double(e.Pit().Sv); }, Format::Whole, Test::Positive},
    {"Strikeouts", 9, [](const Entry& e) { return e.Against().K; }, Format::Whole, Test::Positive},
    {"Opponent Average", 10, [](const Entry& e) { return Ratio(e.Against().H, e.Against().AB); }, Format::Rate},
    {"WHIP", 11, Whip, Format::Whip},
    {"Losses", 12, [](const Entry& e) { return double(e.Pit().L); }, Format::Whole},
    {"Walks", 13, [](const Entry& e) { return e.Against().BB; }, Format::Whole},
    {"Complete Games", 14, [](const Entry& e) { return double(e.Pit().CG); }, Format::Whole},
    {"Home Runs Allowed", 15, [](const Entry& e) { return e.Against().HR; }, Format::Whole},
    {"Wild Pitches", 16, [](const Entry& e) { return double(e.Pit().WP); }, Format::Whole},
    {"Winning Streak", 18, [](const Entry& e) { return double(e.P2.DecisionStreak); }, Format::Whole},
};

template <std::size_t N>
const PlayerList& ListOf(const PlayerList (&lists)[N], int column) {
  // The result is used without a test for "not found", so the column must be one of the array's; a
  // new number in the drawing functions needs a list here first.
  return *std::find_if(std::begin(lists), std::end(lists), [&](const PlayerList& l) { return l.Column == column; });
}

std::string Shown(double value, Format format) {
  switch (format) {
    // Counts are held as doubles up to this point; the cast prints them without a decimal part.
    case Format::Whole: return std::to_string(static_cast<long long>(value));
    case Format::Rate: return store::FormatNumber(value, "#.000");
    case Format::Era: return store::FormatNumber(value, "##0.00");
    case Format::Whip: return store::FormatNumber(value, "###.000");
  }
  return {};
}

// The view's measures and the placement rules its blocks share.
struct Layout {
  SnapshotPanel& Panel;
  double W() const { return Panel.NewsWidth; }
  double Left() const { return 141; }
  double Middle() const { return 0.345 * Panel.Width; }
  double Right() const { return 0.68 * Panel.Width; }

  // The top `factor` label heights below the label placed last.
  double Below(double factor) {
    const PanelLabel& last = Panel.Current();
    return last.Top + factor * last.Height;
  }
  PanelLabel& Header(const std::string& caption, double left, double top, double width) {
    PanelLabel& label = CaptionLabel(Panel, caption, left, top, width);
    // Leaves the block's left edge in the panel for the rows that follow the header.
    Panel.ScratchLeft = left;
    return label;
  }
  PanelLabel& Value(const std::string& text) {
    // With rank, name and team this makes four labels in a player's row, a number PlayerBlock
    // relies on when it takes a row back.
    PanelLabel& label = ChainedLabel(Panel, 0.05 * W());
    label.Caption = text + " ";
    label.Alignment = LabelAlignment::Right;
    return label;
  }
  // " No Games Played" under the header just placed.
  void NoGames(double width) {
    PanelLabel& label = NewRowLabel(Panel, width);
    label.Caption = " No Games Played";
    label.Alignment = LabelAlignment::Centre;
  }
};

// One player list; `countsEndAtZero` ends it at its first value of 0.
// It ranks by the tables of the stat set it shows, not by the news tables,
// which follow the left half's real standings.
void PlayerBlock(Layout& at, PlayerKeyTable& keys, const PlayerList& list, double left, double top, int max,
                 int statSet, bool countsEndAtZero) {
  SnapshotPanel& panel = at.Panel;
  at.Header(list.Header, left, top, 0.315 * at.W() - 14);
  SetLeaderBorderSTART(panel);
  panel.RowCount = 0;
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (const int row : keys.Ranked(list.Column)) {
    if (panel.RowCount >= max) break;
    const int number = keys.Player(row);
    // The keys and the player table are separate, so the number is checked before it is used as an
    // index.
    if (number < 1 || number > static_cast<int>(players.Players.size())) continue;
    PlayerRecord& p = players.LeaguePlayers(number);
    if (!PanelKeeps(panel, p.Team)) continue;
    // Stands in for a player whose number lies beyond the second table, so his streak reads as the
    // record's default. It is static because Entry keeps a reference to it.
    static const PlayerRecord2 kNoRecord2{};
    const PlayerRecord2& p2 =
        number <= static_cast<int>(players.Players2.size()) ? players.LeaguePlayers2(number) : kNoRecord2;
    const Entry e{p, p2, statSet};
    // Worked out before the two tests, since the Positive one needs it.
    const double value = list.Value(e);
    if (list.Passes == Test::Qualified && !keys.Qualified(row)) continue;
    if (list.Passes == Test::Positive && !(value > 0)) continue;
    ++panel.RowCount;
    panel.PlayerSlot = number;
    DisplayOpeningSnapShotPlayerAndTeam(panel);
    const std::string text = Shown(value, list.Shown);
    at.Value(text);
    // The zero row is already written when it is noticed, so its four labels are taken back by
    // lowering LabelIndex and the list ends. Streaks of 3, 1 and 0 leave two rows. Only a whole
    // number can match "0"; a rate of zero prints with decimals.
    if (countsEndAtZero && platform::TrimmedText(text) == "0") {
      panel.LabelIndex -= 4;
      break;
    }
    DisplaySnapShotImageAndColor(panel);
  }
  SetLeaderBorderSTOP(panel);
}

struct TeamList {
  const char* Header;
  TeamRank Rank;
  double (*Value)(const store::TeamRecord&, int statSet);
  const char* Pattern;
};

const TeamList kTeamLists[] = {
    {"Team Batting", TeamRank::BattingAverage,
     [](const store::TeamRecord& t, int s) {
       const auto& a = store::TeamBatting(t, 1, s);
       const auto& b = store::TeamBatting(t, 2, s);
       return Ratio(double(a.H) + b.H, double(a.AB) + b.AB);
     },
     "#.000"},
    {"Team Pitching", TeamRank::Era,
     [](const store::TeamRecord& t, int s) {
       const auto& pit = t.PitchingTotals[s];
       const double innings = pit.Outs / 3.0;
       // A team without outs is divided by 1, which avoids a division by zero. Otherwise 648
       // earned runs in 4374 outs are 5832 / 1458, or 4.00.
       return 9.0 * pit.ER / (innings == 0 ? 1 : innings);
     },
     "##0.00"},
    {"Team Fielding", TeamRank::Fielding,
     [](const store::TeamRecord& t, int s) {
       const auto& f = t.FieldingTotals[s];
       // Chances handled cleanly over all chances: 4300 putouts, 1700 assists and 100 errors give
       // 6000 / 6100, or .984.
       return Ratio(double(f.PO) + f.A, double(f.PO) + f.A + f.E);
     },
     "#.000"},
};

void TeamBlock(Layout& at, const TeamList& list, double top, int statSet) {
  SnapshotPanel& panel = at.Panel;
  at.Header(list.Header, at.Right(), top, 0.315 * at.W() - 14);
  SetLeaderBorderSTART(panel);
  if (statSet == 1) {
    at.NoGames(0.315 * at.W() - 14);
    return;
  }
  ++panel.ImageIndex;
  panel.RowCount = 0;
  // The replay's orders, whatever the left half's standings show.
  for (const int team : TeamOrder(list.Rank)) {
    if (panel.RowCount >= 3) break;
    if (!store::IsTeamNumber(team) || !PanelKeeps(panel, team)) continue;
    const store::TeamRecord& t = store::Teams(team);
    // A team without a decision has no rate to rank; it is passed over and uses up none of the
    // three rows.
    if (t.Wins + t.Losses <= 0) continue;
    // Counts the teams shown, not the places in the order, so a league filter still starts at rank
    // 1.
    const int rank = ++panel.RowCount;
    panel.TeamNumber = team;
    PanelLabel& first = NewRowLabel(panel, 0.03 * at.W());
    first.Caption = RankText(rank);
    first.Alignment = LabelAlignment::Right;
    if (rank == 1) DisplaySnapShotTeamPhoto(panel);
    ChainedLabel(panel, 0.235 * at.W()).Caption = "   " + store::Padded(t.City);
    at.Value(store::FormatNumber(list.Value(t, statSet), list.Pattern));
    const bool colours = TakesTeamColours(team, rank == 1);
    // A team row here is three labels, rank, city and value, so the loop goes back two from the
    // last.
    for (int i = panel.LabelIndex - 2; i <= panel.LabelIndex; ++i) {
      PanelLabel& label = panel.Label(i);
      label.Kind = LinkKind::TeamRoster;
      label.Number = team;
      if (colours) {
        label.BackColor = t.HomeBackColor;
        label.ForeColor = t.HomeForeColor;
      }
    }
  }
  SetLeaderBorderSTOP(panel);
}

// Indexed by ballot position from 1, with an empty entry at 0; position counts above 10 would need
// more entries.
constexpr const char* kPositionAbbreviations[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

std::string FullName(const PlayerRecord& p) { return "  " + p.FirstName.Str() + " " + p.LastName.Str(); }

// A player label of the award area: linked, and in the team's colours
// under the rule of the leader lists.
void AwardColours(SnapshotPanel& panel, PanelLabel& label, int player, int team) {
  label.Kind = LinkKind::PlayerCard;
  label.Number = player;
  // Plain colours are set first, so a label the rule leaves out does not depend on what it held
  // before.
  label.BackColor = kWhite;
  label.ForeColor = kPanelBlack;
  if (TakesTeamColours(team, panel.RowCount == 1)) {
    label.BackColor = store::Teams(team).HomeBackColor;
    label.ForeColor = store::Teams(team).HomeForeColor;
  }
}

long long ScoreOf(int player) {
  const auto& scores = reports::AllStarVotes().AwardScores;
  // A number outside the score table counts as 0, which both awards treat as no winner.
  return player > 0 && player < static_cast<int>(scores.size()) ? scores[static_cast<std::size_t>(player)] : 0;
}

// An award's header and, for a winner, his row.
void AwardBlock(Layout& at, const std::string& header, double factor, int winner) {
  SnapshotPanel& panel = at.Panel;
  PanelLabel& head = at.Header(header, at.Right(), at.Below(factor), 0.315 * at.W() - 14);
  // Without a winner the header stays alone and unlinked, and the next block is placed under it.
  if (winner < 1) return;
  head.Kind = LinkKind::PlayerCard;
  head.Number = winner;
  const PlayerRecord& p = store::PlayerTables().LeaguePlayers(winner);
  PanelLabel& name = NewRowLabel(panel, 0.2 * at.W());
  name.Caption = FullName(p);
  AwardColours(panel, name, winner, p.Team);
  PanelLabel& team = ChainedLabel(panel, 0.115 * at.W());
  team.Caption = EntryTeamText(winner, p.Team, " FA ");
  AwardColours(panel, team, winner, p.Team);
}


void AwardArea(Layout& at, int statSet, int panelStatSet, int leagueChoice) {
  SnapshotPanel& panel = at.Panel;
  const double width = 0.315 * at.W() - 21;
  at.Header("All-Stars", at.Right(), at.Below(1.25), width);
  SetLeaderBorderSTART(panel);
  if (statSet == 1) {
    at.NoGames(width);
    return;
  }
  // Has to run before the votes are read below: the all-star rows, the MVP and the pitching award
  // all come from its result.
  RunPanelBallot(leagueChoice);
  const reports::AllStarVotingState& votes = reports::AllStarVotes();
  store::LeaguePlayerTables& players = store::PlayerTables();
  for (int position = 1; position <= votes.AllStarPositionCount; ++position) {
    PanelLabel& label = NewRowLabel(panel, 0.04 * at.W());
    label.Caption = std::string(" ") + kPositionAbbreviations[position];
    label.Alignment = LabelAlignment::Right;
    const int player = votes.AllStarBallot(1, position);
    // An empty position keeps its label without a name or a link.
    if (player < 1 || player > static_cast<int>(players.Players.size())) continue;
    const PlayerRecord& p = players.LeaguePlayers(player);
    AwardColours(panel, label, player, p.Team);
    PanelLabel& name = ChainedLabel(panel, 0.195 * at.W());
    name.Caption = FullName(p);
    AwardColours(panel, name, player, p.Team);
    PanelLabel& team = ChainedLabel(panel, 0.08 * at.W());
    team.Caption = EntryTeamText(player, p.Team, "");
    AwardColours(panel, team, player, p.Team);
  }
  AwardBlock(at, "MVP", 1.15, MostValuablePlayer());
  const int pitcher = votes.AllStarBallot(1, 1);
  // Position 1 is the pitcher, so the all-star pitcher takes this award too, provided his score is
  // above 0.
  AwardBlock(at, reports::kPitchingAwardName, 1.2, ScoreOf(pitcher) > 0 ? pitcher : 0);
  at.Header("Manager Of The Year", at.Right(), at.Below(1.2), 0.315 * at.W() - 14);
  // Goes by the stat set the panel was asked for, not the one in use: when hidden real statistics
  // turn a 1 into a 2, the award area is drawn but this header has no row.
  const int team = panelStatSet == 2 ? ManagerOfTheYearTeam(panel) : 0;
  if (team > 0) {
    const store::TeamRecord& t = store::Teams(team);
    PanelLabel& manager = NewRowLabel(panel, 0.2 * at.W());
    manager.Caption = " " + t.ManagerName.Str();
    PanelLabel& abbreviation = ChainedLabel(panel, 0.115 * at.W());
    abbreviation.Caption = t.Abbreviation.Str();
    if (TakesTeamColours(team, panel.RowCount == 1)) {
      for (PanelLabel* l : {&manager, &abbreviation}) {
        l->BackColor = t.HomeBackColor;
        l->ForeColor = t.HomeForeColor;
      }
    }
  }
  SetLeaderBorderSTOP(panel);
}

}  // namespace

// Columns 9, 10 and 12 are drawn again because they have fixed blocks in the same column of the
// view. If DisplayRandomInt(n) runs from 1 to n, the loop yields 7 to 20, and nine times in ten a
// result of 17 or more is replaced by 14, 15 or 16: on-base, slugging or OPS.
int DrawBattingCategory() {
  int c = 0;
  do {
    c = store::DisplayRandomInt(14) + 6;
  } while (c == 9 || c == 10 || c == 12);
  // The chance is drawn before `c` is looked at, so a draw is used up even when the category
  // stays.
  if (store::DisplayRandomInt(10) <= 9 && c >= 17) c = store::DisplayRandomInt(3) + 13;
  return c;
}

// Taking draws as 1 to n, the first gives 10 to 18. From the season 2000 on, complete games mostly
// give way to column 10 or 11. Then half the calls replace the result altogether: two thirds of
// those end at 10 or 11 and one third at 18, the winning streak.
int DrawPitchingCategory() {
  int c = store::DisplayRandomInt(9) + 9;
  if (c == 17) c = 18;
  const int d = store::DisplayRandomInt(10);
  if (c == 14 && store::Teams(1).Season >= 2000 && d <= 9) c = store::DisplayRandomInt(2) + 9;
  if (store::DisplayRandomInt(2) == 1) {
    c = store::DisplayRandomInt(2) + 9;
    if (store::DisplayRandomInt(3) == 1) c = 18;
  }
  return c;
}

// Looks at ballot positions 2 to 9, which leaves out the pitcher and the designated hitter. Only a
// higher score replaces the best so far, so a tie stays with the lower position, and with no score
// above 0 the result is 0. The ballot must have been run before.
int MostValuablePlayer() {
  int winner = 0;
  long long best = 0;
  for (int position = 2; position <= 9; ++position) {
    const int player = reports::AllStarVotes().AllStarBallot(1, position);
    if (player > 0 && ScoreOf(player) > best) {
      best = ScoreOf(player);
      winner = player;
    }
  }
  return winner;
}

// Squares of runs scored over the squares of both: 800 scored and 700 allowed give 640000 /
// 1130000, or .566. A team that scored but allowed nothing gets 1, and one that scored nothing
// gets 0, also when both are zero.
double ExpectedPercentage(int runsScored, int runsAllowed) {
  if (runsScored != 0 && runsAllowed != 0) {
    const double rs = runsScored, ra = runsAllowed;
    return rs * rs / (rs * rs + ra * ra);
  }
  return runsScored != 0 ? 1 : 0;
}

int ManagerOfTheYearTeam(const SnapshotPanel& panel) {
  struct Ranked {
    int Team;
    double Pct;
    double Key;
  };
  std::vector<Ranked> list;
  for (const int team : store::kTeamNumbers) {
    const store::TeamRecord& t = store::Teams(team);
    if (t.InLeague != 1) continue;
    // A team the panel does not show, or one without a decision, keeps a percentage of 0 and so
    // cannot pass the final test.
    Ranked r{team, 0, static_cast<double>(t.Wins)};
    if (PanelKeeps(panel, team) && t.Wins + t.Losses > 0) {
      r.Pct = double(t.Wins) / (t.Wins + t.Losses);
      // Adds half the gap between the real and the expected percentage. A 95-67 team with 800 runs
      // scored and 700 allowed has .586 against .566, so the key is 596.4 + 95, about 691.4.
      const double adjustment = (r.Pct - ExpectedPercentage(t.BattingTotals[2].R, t.PitchingTotals[2].R)) * 0.5;
      r.Key = (r.Pct + adjustment) * 1000 + t.Wins;
    }
    list.push_back(r);
  }
  // The first of the largest keys, lower team numbers ahead on a tie.
  const auto best = std::max_element(list.begin(), list.end(),
                                     [](const Ranked& a, const Ranked& b) { return a.Key < b.Key; });
  // The test looks at the top team alone: if it won half its games or fewer, there is no winner
  // and the next one is not tried. An empty list also gives 0.
  return best != list.end() && best->Pct > 0.5 ? best->Team : 0;
}

void DisplayOpeningSnapshot(SnapshotPanel& panel, int panelStatSet, int leagueChoice) {
  int statSet = panelStatSet;
  if (store::League().LeagueRules.HideRealStats == 1) statSet = 2;
  store::Cursor().StatSet = statSet;
  Layout at{panel};
  NewsTables& news = News();
  // The news grid serves only as a sign that there is something to show; the lists themselves read
  // the view keys.
  if (news.BatterGrid.Cols() < 5) {
    at.Header("Batting Leaders", at.Left(), panel.Top, 0.315 * at.W() - 14);
    SetLeaderBorderSTART(panel);
    return;
  }
  panel.ImageIndex = 1;
  struct Block {
    int Column;
    int Max;
  };
  // Pairs of table column and greatest number of rows; the first four are fixed and the fifth
  // changes with the draw.
  const Block batting[] = {{6, 10}, {9, 5}, {10, 3}, {12, 3}, {DrawBattingCategory(), 3}};
  const Block pitching[] = {{6, 10}, {7, 5}, {8, 3}, {9, 3}, {DrawPitchingCategory(), 3}};
  PlayerViewKeys& keys = PlayerKeysFor(panel.PlayerKeys, statSet);
  double top = panel.Top;
  for (const Block& b : batting) {
    // The first block uses slot 1 set above. The batting lists end at slot 5, the pitching lists
    // take 6 to 10.
    if (&b != batting) ++panel.ImageIndex;
    PlayerBlock(at, keys.Batters, ListOf(kBattingLists, b.Column), at.Left(), top, b.Max, statSet, false);
    top = at.Below(2.25);
  }
  top = panel.Top;
  for (const Block& b : pitching) {
    ++panel.ImageIndex;
    // Only the drawn fifth list stops at its first zero; the fixed ones have their own tests.
    PlayerBlock(at, keys.Pitchers, ListOf(kPitchingLists, b.Column), at.Middle(), top, b.Max, statSet,
                &b == &pitching[4]);
    top = at.Below(2.25);
  }
  top = panel.Top;
  for (const TeamList& list : kTeamLists) {
    TeamBlock(at, list, top, statSet);
    top = at.Below(1.95);
  }
  // Comes last because its first header is placed under the last label of the team blocks, in the
  // same right-hand column.
  AwardArea(at, statSet, panelStatSet, leagueChoice);
}

}  // namespace zephra::shell
