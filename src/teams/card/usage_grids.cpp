/*
 * Fills the batting and pitching usage tables and the pitching warning. DisplayUsageGrids writes
 * the headings, then works out three numbers both tables may need: the share of the schedule
 * already played, the scale between this schedule and the era's season, and the club's usage
 * factor. BattingRows and PitchingRows turn them into amounts, percentages and paces in column 1,
 * and PitchingRows also returns the warning text. Hiding the real statistics comes last, because
 * it blanks cells that the row functions have just written.
 */
#include <string>

#include "platform/text_helpers.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/league/schedule_record.h"
#include "store/state/state.h"
#include "teams/card/card_cells.h"
#include "teams/card/card_display.h"

// The "Usage" tab: the replay season's playing time against the real one,
// so far and on pace for the end of the schedule.
namespace zephra::teams {

namespace {

constexpr int kUsageGridWidth = 2400;
constexpr std::int32_t kRed = 255;  // blue-green-red
constexpr char kOnPace[] = "On Pace To Exceed Real Life!";
constexpr char kExceeded[] = "Exceeded Real Life Total!";

// With `altBasis` false the batting table reads "AB" and "Real AB"; with it true, "PA" and "Real
// PA".
void Headings(CardGrid& grid, const char* title, bool altBasis, const char* amount, const char* altAmount) {
  grid.Clear(6, 2, kCardRowHeight);
  grid.ShareWidths(kUsageGridWidth, {0.7, 0.3});
  const std::string word = altBasis ? altAmount : amount;
  // Rows 1 and 2 are null here because their labels are built from `word` below.
  const char* labels[] = {title, nullptr, nullptr, "%", "On Pace For", "Pace%"};
  for (int row = 0; row < 6; ++row) {
    if (labels[row] != nullptr) grid.Cell(row, 0) = labels[row];
  }
  grid.Cell(1, 0) = word;
  grid.Cell(2, 0) = "Real " + word;
}

bool PlaysInLeague(int team) { return (team >= 1 && team <= 80) || (team >= 201 && team <= 240); }

int GamesPlayed(int team) {
  // Team 777 is counted with the record of team 1. The swap comes before the IsTeamNumber test,
  // which then sees 1.
  if (team == 777) team = 1;
  if (!store::IsTeamNumber(team)) return 0;
  return store::Teams(team).Wins + store::Teams(team).Losses;
}

// Counts the schedule entries with status 'U' or 'N' in which the team is visitor or home. The
// schedule is read from entry 1 up to and including ScheduleCount.
int GamesUnplayed(int team) {
  const store::LeagueTables& league = store::League();
  int count = 0;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const store::ScheduleRecord& game = league.Schedule[g];
    if (game.VisitorTeam != team && game.HomeTeam != team) continue;
    if (store::HasStatus(game, 'U') || store::HasStatus(game, 'N')) ++count;
  }
  return count;
}

// The club's usage factor; 0 when the club has none, which leaves the pace
// shares that divide by it empty.
double UsageFactor(int team) {
  if (team < 1 || team > store::kMaxTeamNumber) return 0;
  return store::LeagueTeamTables().TeamUsageFactors[team];
}

std::string Percent(double value, const char* pattern) { return store::FormatNumber(value, pattern) + "%"; }

void ConsecutiveDays(const store::PlayerRecord& p) {
  CardLabel& label = Label("UsageConsecutiveLabel");
  label.Visible = p.ConsecutiveDaysPlayed != 0;
  label.Text = label.Visible ? std::to_string(p.ConsecutiveDaysPlayed) + " consecutive day(s) played" : "";
  // A return month of 99 or more turns the text red.
  label.Fore = p.ReturnMonth < 99 ? kBlack : kRed;
}

void BattingRows(CardGrid& grid, const store::PlayerRecord& p, double f, double factor) {
  const bool plate = store::League().LeagueRules.BattingQualifierBasis == 1;
  // Entry 0 stays unused so that the index equals the set: 1 for the real season, 2 for the
  // replay.
  double amount[3] = {0, 0, 0};
  for (int set = 1; set <= 2; ++set) {
    for (int hand = 1; hand <= 2; ++hand) {
      const store::BattingStatLine& line = p.Batting(set, hand);
      amount[set] += line.AB;
      // On the plate appearance basis, walks, hit by pitch and both kinds of sacrifice join the at
      // bats.
      if (plate) amount[set] += line.BB + line.HBP + line.SH + line.SF;
    }
  }
  // Interference is one figure for the whole player, so it is added after the loop, to the replay
  // total on which the pace rests.
  const double interference = plate ? p.ReachedOnInterference : 0;
  const double replayShown = amount[2] + interference;
  if (amount[1] <= 0 && replayShown <= 0) return;
  if (replayShown > 0) grid.Cell(1, 1) = std::to_string(static_cast<long long>(replayShown));
  if (amount[1] > 0) grid.Cell(2, 1) = std::to_string(static_cast<long long>(amount[1]));
  // At least 1, so that a player without real at bats does not cause a division by zero.
  const double real = amount[1] < 1 ? 1 : amount[1];
  // Adding 0.5 before Int rounds to the nearest whole: 455 of 600 is 75.83, which becomes 76.
  const auto p100 = store::Int(100 * (amount[2] / real) + 0.5);
  if (p100 > 0) grid.Cell(3, 1) = Percent(static_cast<double>(p100), "##0");
  if (f <= 0 || replayShown <= 0) return;
  // 300 appearances with half the schedule played (f = 0.5) are a pace of 600.
  const double pace = replayShown / f;
  grid.Cell(4, 1) = std::to_string(store::Int(pace));
  if (!plate) {
    grid.Cell(5, 1) = Percent(100 * pace / real, "###");
  } else if (factor > 0) {
    // The factor applies on the plate appearance basis only: a pace of 600 against 500 real with a
    // factor of 1.2 is 100 percent. A factor of 0 leaves the cell blank.
    grid.Cell(5, 1) = Percent(100 * pace / real / factor, "##0");
  }
}

// Returns the warning the pitching rows call for, empty for none.
std::string PitchingRows(CardGrid& grid, const store::PlayerRecord& p, double f, double s, double factor) {
  const bool faced = store::League().LeagueRules.PitchingQualifierBasis != 0;
  const auto amountOf = [&](int set) {
    const store::PitchingStatLine& line = p.Pitching[set];
    // Innings count as whole ones: 100 outs are 33.
    return faced ? static_cast<double>(line.BF) : static_cast<double>(store::Int(line.Outs / 3.0));
  };
  const double real = amountOf(1);
  const double replay = amountOf(2);
  if (real <= 0 && replay <= 0) return "";
  if (replay > 0) grid.Cell(1, 1) = std::to_string(static_cast<long long>(replay));
  if (real > 0) grid.Cell(2, 1) = std::to_string(static_cast<long long>(real));
  // `s` must not be 0, which the caller sees to. Rows 3 and 5 divide by `s` again, so the scale
  // drops out of what is shown but stays in `p100` and `last`, which decide the warning. With 200
  // real, 100 in the replay and s = 0.5, scaledReal is 400, p100 is 25 and the cell shows 50%.
  const double scaledReal = (real < 1 ? 1 : real) / s;
  const double p100 = static_cast<double>(store::Int(100 * replay / scaledReal));
  if (p100 > 0) grid.Cell(3, 1) = Percent(p100 / s, "##0");
  // Without a pace the warning test falls back on the share reached so far.
  double last = p100;
  if (replay > 0 && f > 0) {
    last = 100 * (replay / f) / scaledReal;
    grid.Cell(4, 1) = std::to_string(store::Int(replay / f));
    if (factor > 0) grid.Cell(5, 1) = std::string(platform::TrimmedText(store::FormatNumber(last / s / factor, "##0"))) + "%";
  }
  const store::PitchingStatLine& realLine = p.Pitching[1];
  const store::PitchingStatLine& replayLine = p.Pitching[2];
  // A real season of two outs or fewer is too small a base for a warning.
  if (realLine.Outs <= 2) return "";
  const int basis = store::League().LeagueRules.PitchingQualifierBasis;
  // Compares the raw batters or outs, not the whole innings shown, and goes ahead of the pace
  // warning.
  if ((basis == 1 && replayLine.BF > realLine.BF) || (basis == 0 && replayLine.Outs > realLine.Outs)) return kExceeded;
  // A high pace alone is not enough: 120 percent on pace with 15 percent reached gives no warning.
  if (last > 100 && p100 > 20) return kOnPace;
  return "";
}

}  // namespace

void DisplayUsageGrids() {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  CardGrid& batting = Grid("BattingUsageGrid");
  CardGrid& pitching = Grid("PitchingUsageGrid");
  Headings(batting, "Batting", rules.BattingQualifierBasis == 1, "AB", "PA");
  Headings(pitching, "Pitching", rules.PitchingQualifierBasis == 1, "IP", "BF");
  CardLabel& battingWarning = Label("BattingUsageWarningLabel");
  CardLabel& pitchingWarning = Label("PitchingUsageWarningLabel");
  // Cleared before the player test, so an empty card does not keep the warning of the player shown
  // before.
  battingWarning.Visible = false;
  pitchingWarning.Visible = false;
  pitchingWarning.Text.clear();
  if (!PlayerShown()) return;
  const store::PlayerRecord& p = ShownPlayer();
  ConsecutiveDays(p);

  const store::Cursors& cursor = store::Cursor();
  const int team = cursor.CurrentTeam;
  int scheduled = GamesPlayed(team) + GamesUnplayed(store::Sides().SideTeam[cursor.CurrentSide]);
  // Keeps the divisions by `scheduled` defined for a club without games.
  if (scheduled == 0) scheduled = 1;
  // 81 games played and 81 left give 0.5. A team outside the two ranges gets 0, which leaves its
  // pace rows blank.
  const double f = PlaysInLeague(team) ? static_cast<double>(GamesPlayed(team)) / scheduled : 0;
  double s = 1;
  if (rules.RulesSeasonGames != 0) {
    const int eraGames = store::EraRowClamped(p.League == 0 ? 1 : p.League, p.Season).SeasonGames;
    // A schedule of 81 games against an era season of 162 gives 0.5; without era games the scale
    // falls back to 1.
    s = eraGames > 0 ? static_cast<double>(scheduled) / eraGames : 0;
    if (s == 0) s = 1;
  }
  const double factor = UsageFactor(team);
  BattingRows(batting, p, f, factor);
  const std::string warning = PitchingRows(pitching, p, f, s, factor);
  pitchingWarning.Text = warning;
  pitchingWarning.Visible = !warning.empty();
  // Blanks the whole value column of both tables, the replay figures included, since the
  // percentages would give the real totals away.
  if (rules.HideRealStats == 1) {
    for (CardGrid* grid : {&batting, &pitching}) {
      for (int row = 1; row <= 5; ++row) grid->Cell(row, 1).clear();
    }
    pitchingWarning.Visible = false;
  }
}

}  // namespace zephra::teams
