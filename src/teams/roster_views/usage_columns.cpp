/*
 * Fills the cells of the two usage tabs, 6 for batting and 7 for pitching, with their headings and
 * the labels of the usage rules frame. A row filler gathers a player's counts and exemptions into
 * a `UsageBlock`, `FillBlock` turns it into six texts, and `PutBlock` places them; a pitching row
 * does this twice, for innings and for starts. The row's status cell and `NextStartText` must be
 * ready before `DisplayUsageColumns` runs, because it writes "Usage!" only into an empty column 1
 * and copies the start date.
 */
#include "teams/roster_views/usage_columns.h"

#include <array>

#include "store/state/cursors.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_texts.h"
#include "teams/roster_views/usage_counts.h"
#include "teams/roster_views/view_columns.h"

namespace zephra::teams {

namespace {

// Stands in the "To Go" cell when no penalty level is in force or the player is exempt.
constexpr char kNoPenalty[] = "--------------";

// Laid out from grid column 3: the position, the six block cells in 4 to 9 and the days text in
// 10. `FillBattingRow` writes by these numbers, so the two must change together.
constexpr std::array<ViewColumn, 8> kBattingColumns{{
    {"", 350, true}, {"  AB", 400}, {"Real", 420}, {"", 693}, {"Pace", 460}, {"", 693}, {"To Go", 533},
    {"Cons(Max)", 1000},
}};

// Also from column 3: innings in 4 to 9, a spacer in 10, starts in 11 to 16, recent pitch counts
// in 17 to 20 and the next start in 21.
constexpr std::array<ViewColumn, 19> kPitchingColumns{{
    {"", 0},     {"   IP", 400}, {"Real", 420}, {"", 523}, {"Pace", 460}, {"", 663}, {"To Go", 533},
    {"", 100},   {"GS", 350},    {"Real", 420}, {"", 573}, {"Pace", 460}, {"", 573}, {"To Go", 533},
    {"", 465},   {"", 465},      {"", 465},     {"", 465}, {"Next", 465},
}};

std::string Percent(double value) { return store::FormatNumber(value, "##0") + "%"; }

// Levels are stored one below the percentage they stand for, hence the added 1: level 99 with a
// factor of 1 reads "100%".
std::string LevelLabel(int level, double factor, const char* opening, const char* basisMark) {
  return std::string(opening) + store::FormatNumber(factor * (level + 1), "#####0") + "% of total real life " +
         basisMark + ".";
}

// One block of usage columns: replay usage, real usage, their ratio, the
// pace over the schedule and the room before the penalties.
struct UsageBlock {
  double Real = 0;         // U1
  double Replay = 0;       // U2, the playoff usage while the playoffs count
  // Kept apart from `Replay`, which may hold playoff usage, so that carry-over can still reach the
  // regular season's count.
  double RegularReplay = 0;
  // -1 means no penalty applies, which is different from level 0.
  int Level = -1;          // in force
  int RegularLevel = -1;
  // Used only for the "U!" pace mark; 0 turns that mark off.
  int ShownLevel = 0;
  bool PlayoffUsage = false;  // U2 is the playoff usage
  bool RealAtLeastOne = false;  // pitching blocks count real usage of 0 as 1
  // Suppresses the "U!" mark but leaves the pace figures in place.
  bool PaceMarkExempt = false;
  bool ToGoExempt = false;
  bool MayMarkUsage = false;  // "Usage!" may go into an empty column 1
};

struct BlockCells {
  std::string Used, Real, RealPercent, Pace, PacePercent, ToGo;
  bool UsageMark = false;
};

// Returns blank cells when there is neither real nor replay usage. `paceNeedsReplay` is true for
// the pitching blocks, where real usage is raised to 1 and so can't show by itself that there is a
// pace to report.
BlockCells FillBlock(const UsageBlock& b, bool paceNeedsReplay) {
  const RosterScreenState& screen = RosterScreen();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const double factor = RosterViews().TeamFactor;
  BlockCells cells;
  if (b.Real <= 0 && b.Replay <= 0) return cells;
  // Carry-over adds the regular season only where the replay usage is the
  // playoffs' own, so the regular usage is never counted twice.
  const bool carry = rules.UsageCarryOver == 1 && screen.PlayoffsUnderway && b.PlayoffUsage;
  // Gives pitchers without real usage something to divide by: 5 replay starts against 0 real ones
  // show as 500%, while the "Real" cell stays blank.
  const double real = b.RealAtLeastOne && b.Real < 1 ? 1 : b.Real;
  const int room = carry && b.RegularLevel >= 0 ? RegularUsageRoom(b.RegularLevel, b.Real, b.RegularReplay) : 0;
  // Only the displayed count joins both parts, so 480 regular and 20 playoff AB show as 500. The
  // percentages, the pace and the limit go on using `b.Replay` alone.
  const double used = carry ? b.Replay + b.RegularReplay : b.Replay;
  if (used > 0) cells.Used = CountText(static_cast<long>(store::Int(used)));
  if (b.Real > 0) cells.Real = CountText(static_cast<long>(store::Int(b.Real)));
  if (real > 0 && b.Replay / real > 0) cells.RealPercent = Percent(100 * b.Replay / real);
  // The playoff games lengthen the schedule that the pace is spread over. The type is double so
  // that the share below keeps its fraction.
  const double maxGames = screen.SeasonGamesTotal + (screen.PlayoffMaxGames > 0 ? screen.PlayoffMaxGames : 0);
  const double share = screen.SeasonGamesPlayed / maxGames;
  if ((paceNeedsReplay ? b.Replay > 0 : real > 0) && share > 0 && real > 0 && factor > 0) {
    // Projects usage to the full schedule: 200 AB after 81 of 162 games is a pace of 400, which is
    // 80% of 500 real AB at a factor of 1.
    const double pace = b.Replay / share;
    if (store::Int(pace) > 0) cells.Pace = CountText(static_cast<long>(store::Int(pace)));
    const double pacePercent = 100 * pace / real / factor;
    if (pacePercent > 0) {
      cells.PacePercent = Percent(pacePercent);
      // Left out once playoff games are scheduled. Shown level 99 puts the threshold at 1.00, so a
      // pace of 1.02 times real usage gets the mark.
      if (screen.PlayoffMaxGames == 0 && b.ShownLevel > 0 && !b.PaceMarkExempt &&
          pace / real / factor > (b.ShownLevel + 1) * 0.01) {
        cells.PacePercent += "U!";
      }
    }
  }
  if (b.Level == -1) {
    cells.ToGo = kNoPenalty;
  } else {
    const int limit = UsageLimit(b.Level, factor, real);
    // Reaching the limit exactly isn't penalized. With a limit of 500 and room of 20, a replay
    // usage of 505 leaves 15 to go and 521 shows the penalty.
    if (b.Replay > limit + room) {
      cells.ToGo = " PEN!";
      cells.UsageMark = b.MayMarkUsage;
    } else {
      cells.ToGo = CountText(std::max<long>(0, static_cast<long>(room + limit - b.Replay)));
    }
    // Comes last so that the dashes replace either a remaining count or the penalty text.
    if (b.ToGoExempt) cells.ToGo = kNoPenalty;
  }
  return cells;
}

void PutBlock(std::vector<std::string>& row, int first, const BlockCells& cells) {
  // The order must match the heading order of a block, as the cells go into consecutive columns
  // from `first`.
  const std::array<const std::string*, 6> texts{&cells.Used, &cells.Real, &cells.RealPercent,
                                                &cells.Pace, &cells.PacePercent, &cells.ToGo};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::size_t c = static_cast<std::size_t>(first) + i;
    if (c < row.size()) row[c] = *texts[i];
  }
  // An existing status such as an injury or "Lineup" is kept.
  if (cells.UsageMark && row.size() > 1 && row[1].empty()) row[1] = "Usage!";
}

// The position of column 3 and the position index of the usage rules.
int UsagePosition(const store::PlayerRecord& p) {
  return CorrectedPosition(p, MostRealGamesPosition(p, 1, 9), true, true);
}

void FillBattingRow(int side, int slot, std::vector<std::string>& row) {
  const store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const RosterScreenState& screen = RosterScreen();
  const RosterViewState& views = RosterViews();
  const int position = UsagePosition(p);
  const store::BattingStatLine& season = p.SeasonBatting;
  // This sum is full plate appearances, whichever basis the league uses for its usage limits.
  row[3] = PositionCellText(p, position, season.AB + season.BB + season.HBP + season.SH + season.SF);
  const int basis = rules.BattingQualifierBasis;
  UsageBlock b;
  b.Real = BattingUsage(p, 1, basis);
  b.RegularReplay = BattingUsage(p, 2, basis);
  b.PlayoffUsage = screen.PlayoffMaxGames > 0;
  b.Replay = b.PlayoffUsage ? PlayoffBattingUsage(sides.SidePlayoffStats(side, slot), basis) : b.RegularReplay;
  b.Level = views.InForce.Bat;
  b.RegularLevel = views.Regular.Bat;
  b.ShownLevel = views.Shown.Bat;
  // Kept separate from the OPS exemption because only the minimum suppresses the column 1 mark, as
  // in `PastUsageLimit` on the other tabs.
  const bool byMinimum = ExemptByMinimum(rules.UsageExceptionAB, b.Real);
  const bool exempt = byMinimum || ExemptByOps(side, slot, rules.UsageExceptionOPS);
  b.PaceMarkExempt = exempt;
  b.ToGoExempt = exempt;
  // Players at position 1 are marked from their pitching row instead, so batting usage doesn't
  // flag them here.
  b.MayMarkUsage = position != 1 && !byMinimum;
  PutBlock(row, 4, FillBlock(b, false));
  row[10] = "    " + SignedNumberText(p.ConsecutiveDaysPlayed) + "(" +
            std::string(Trimmed(std::to_string(store::UsageTables().SideScaledValues(side, slot)))) + ")";
}

void FillPitchingRow(int side, int slot, std::vector<std::string>& row) {
  const store::LoadedSides& sides = store::Sides();
  const store::PlayerRecord& p = sides.SidePlayers(side, slot);
  const store::PlayoffStatsRecord& playoffs = sides.SidePlayoffStats(side, slot);
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const RosterScreenState& screen = RosterScreen();
  const RosterViewState& views = RosterViews();
  const int position = UsagePosition(p);
  const int basis = rules.PitchingQualifierBasis;
  const bool byWhip = ExemptByWhip(p, rules.UsageExceptionWHIP);
  UsageBlock innings;
  innings.Real = PitchingUsage(p.Pitching[1], basis);
  innings.RegularReplay = PitchingUsage(p.Pitching[2], basis);
  innings.PlayoffUsage = screen.PlayoffMaxGames > 0;
  innings.Replay = innings.PlayoffUsage ? PitchingUsage(playoffs.PlayoffPitching, basis) : innings.RegularReplay;
  innings.Level = views.InForce.Pitch;
  innings.RegularLevel = views.Regular.Pitch;
  innings.ShownLevel = views.Shown.Pitch;
  // Needed for the ratio and limit of a pitcher with no real innings; the exemption test below
  // still uses the unraised value.
  innings.RealAtLeastOne = true;
  const bool byMinimum = ExemptByMinimum(rules.UsageExceptionIP, innings.Real);
  innings.PaceMarkExempt = byMinimum || byWhip;
  innings.ToGoExempt = byMinimum || byWhip;
  // The reverse of the batting rule: only players whose usage position is 1 are marked.
  innings.MayMarkUsage = position == 1 && !byMinimum;
  PutBlock(row, 4, FillBlock(innings, true));

  UsageBlock starts;
  starts.Real = p.Pitching[1].GS;
  starts.RegularReplay = p.Pitching[2].GS;
  starts.PlayoffUsage = screen.PlayoffMaxGames > 0;
  starts.Replay = starts.PlayoffUsage ? playoffs.PlayoffPitching.GS : starts.RegularReplay;
  starts.Level = views.InForce.Starts;
  starts.RegularLevel = views.Regular.Starts;
  starts.ShownLevel = views.Shown.Starts;
  starts.RealAtLeastOne = true;
  // The exemption for starts is judged on innings, a third of the real outs, not on the number of
  // starts.
  const bool startsByMinimum = ExemptByMinimum(rules.UsageExceptionIP, p.Pitching[1].Outs / 3);
  // For starts, the WHIP exemption removes just the "U!" mark, while "To Go" keeps counting; for
  // innings it covers both.
  starts.PaceMarkExempt = startsByMinimum || (rules.UsageExceptionWHIP > 0 && RealWhip(p) >= rules.UsageExceptionWHIP);
  starts.ToGoExempt = startsByMinimum;
  starts.MayMarkUsage = position == 1 && !startsByMinimum;
  // The spacer column on this tab; the batting tab has its days text here.
  row[10].clear();
  PutBlock(row, 11, FillBlock(starts, true));
  // Day k goes into column 16 + k, under the date that `FillUsageHeadings` puts there. A count of
  // 0 is left blank.
  for (int k = 1; k <= 4; ++k) {
    const int pitches = p.RecentPitchCounts[k];
    row[static_cast<std::size_t>(16 + k)] = pitches != 0 ? std::to_string(pitches) : "";
  }
  // Set by `RosterStatusText` for the same player, so that call must come first.
  row[21] = views.NextStartText;
}

}  // namespace

// Any tab other than 6 gets the pitching layout.
void FillUsageHeadings(int tab, RosterGridTable& grid) {
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  if (tab == 6) {
    ApplyColumns(grid, "Player", 3, kBattingColumns);
    // Replaces the heading just laid out, so it has to follow `ApplyColumns`.
    if (rules.BattingQualifierBasis == 1) grid.Headings[4] = "  PA";
    return;
  }
  ApplyColumns(grid, "Player", 3, kPitchingColumns);
  if (rules.PitchingQualifierBasis == 1) grid.Headings[4] = "  BF";
  const auto& dates = RosterScreen().RecentDates;
  for (int k = 1; k <= 4; ++k) {
    // The dates count from 0, while the days and their pitch counts count from 1.
    const store::MonthDay date = dates[static_cast<std::size_t>(k - 1)];
    grid.Headings[static_cast<std::size_t>(16 + k)] = std::to_string(date.Month) + "/" + std::to_string(date.Day);
  }
}

UsageRulesFrame BuildUsageRulesFrame(UsageLevels& shown) {
  const RosterScreenState& screen = RosterScreen();
  const RosterViewState& views = RosterViews();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  const bool carry = rules.UsageCarryOver != 0 && screen.PlayoffsUnderway;
  // Since a level is one below its percentage, adding two levels needs one more: 19 (20%) and 99
  // (100%) make 119, shown as 120%. If either is negative, the level in force is left as it is.
  const auto inForce = [&](int level, int regular) {
    if (carry && level >= 0 && regular >= 0) level += regular + 1;
    return level;
  };
  const char* batMark = rules.BattingQualifierBasis == 1 ? "(PA)" : "(AB)";
  const char* pitchMark = rules.PitchingQualifierBasis == 1 ? "(BF)" : "(IP)";
  UsageRulesFrame frame;
  frame.Visible = true;
  // A kind without penalties stays at 0, the value for which `FillBlock` gives no "U!" mark.
  shown = {0, 0, 0};
  const double factor = views.TeamFactor;
  const int bat = inForce(views.InForce.Bat, views.Regular.Bat);
  const int pitch = inForce(views.InForce.Pitch, views.Regular.Pitch);
  const int starts = inForce(views.InForce.Starts, views.Regular.Starts);
  if (bat >= 0) shown.Bat = bat;
  if (pitch >= 0) shown.Pitch = pitch;
  if (starts >= 0) shown.Starts = starts;
  frame.BattingLabel = bat >= 0 ? LevelLabel(bat, factor, "Batting AB/PA penalties start at ", batMark)
                                : "No batting AB/PA usage penalties.";
  frame.PitchingLabel = pitch >= 0 ? LevelLabel(pitch, factor, "Pitching IP/BF penalties start at ", pitchMark)
                                   : "No pitching IP/BF usage penalties.";
  frame.StartsLabel = starts >= 0 ? LevelLabel(starts, factor, "Pitching GS penalties start at ", pitchMark)
                                  : "No pitching GS usage penalties.";
  const int team = store::Cursor().CurrentTeam;
  const std::string city = store::IsTeamNumber(team) ? store::Teams(team).City.Str() : "";
  // A total below 2 is worded as no schedule at all.
  frame.ScheduledGamesLabel = screen.SeasonGamesTotal >= 2
                                  ? std::to_string(screen.SeasonGamesTotal) + " scheduled games for " + city + "."
                                  : "No scheduled games for " + city + ".";
  return frame;
}

void DisplayUsageColumns(int tab, std::vector<std::string>& row) {
  if (tab != 6 && tab != 7) return;
  const store::Cursors& cursor = store::Cursor();
  // The row fillers index the side tables without checking, so an invalid side or slot has to stop
  // here.
  if (!store::PerSlot<store::PlayerRecord>::Contains(cursor.CurrentSide, cursor.PlayerSlot)) return;
  // The fillers write up to column 10 or 21 by direct index, so shorter rows are skipped.
  if (tab == 6 && row.size() >= 11) FillBattingRow(cursor.CurrentSide, cursor.PlayerSlot, row);
  if (tab == 7 && row.size() >= 22) FillPitchingRow(cursor.CurrentSide, cursor.PlayerSlot, row);
}

}  // namespace zephra::teams
