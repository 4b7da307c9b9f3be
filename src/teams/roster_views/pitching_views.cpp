/*
 * Builds the headings and cells of the pitching tabs 1, 3, 5, 13 and 15. FillPitchingRow takes
 * side and slot from the shared cursor, checks the row's length and hands it to one filler per
 * tab, which writes by fixed index in the order of that tab's column table. The Pitchers, split
 * and real-replay fillers first run RunPitchingLine and then read its results from the shared
 * StatLines, so each read must follow its own run. The public text functions turn one pitcher's
 * role and pull settings into cell text. The next-start cell comes from RosterViews, which has to
 * be prepared before the row is filled.
 */
#include "teams/roster_views/pitching_views.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"
#include "teams/roster/info_row.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/view_columns.h"
#include "teams/roster_views/view_state.h"

namespace zephra::teams {

namespace {

constexpr std::array<ViewColumn, 21> kPitchersColumns{{
    {"T", 190},     {" W", 290},    {"  L", 290},   {"  ERA", 500}, {"  G", 290},  {"GS", 300},   {"CG", 300},
    {"Sv", 300},    {"     IP", 480}, {" H/9", 400}, {"HR/9", 460}, {" W/9", 400}, {" K/9", 400}, {"WHIP", 510},
    {"  Avg", 450}, {"EPC", 420},   {"  G1", 465},  {"  G2", 465},  {"  G3", 465}, {"  G4", 465}, {"Next", 475},
}};

constexpr std::array<ViewColumn, 13> kManageColumns{{
    {"T", 190},       {"  G", 290},  {"GS", 340},      {"       IP", 520},        {"Start", 580},
    {"Close", 630},   {"Setup", 630}, {"Misc", 960},   {"RP Inn", 630},          {"Pull-ER", 950},
    {"Pull-PH", 760}, {"   Other Pulls", 1500}, {"Next", 490},
}};

constexpr std::array<ViewColumn, 7> kSplitColumns{{
    {"T", 190}, {"Avg/L", 530}, {"Ob/L", 530}, {"Slg/L", 530}, {"Avg/R", 530}, {"Ob/R", 530}, {"Slg/R", 530},
}};

constexpr std::array<ViewColumn, 19> kRealReplayColumns{{
    {"T", 200},     {"   G", 330},    {" Rp", 330},    {"     IP", 500}, {"    Rp", 500}, {"BB", 330}, {" Rp", 330},
    {"  K", 330},   {" Rp", 330},     {"  W", 330},    {" Rp", 330},      {"   L", 330},   {" Rp", 330}, {" Sv", 330},
    {" Rp", 330},   {"  Avg", 500},   {"    Rp", 500}, {"  ERA", 500},    {"    Rp", 500},
}};

// The first entry is a blank column of width 0, so FillCareer leaves column 3 alone and starts at
// 4.
constexpr std::array<ViewColumn, 19> kCareerColumns{{
    {"", 0},        {"   W", 390},   {"      L", 450}, {"   ERA", 590}, {"     G", 435}, {"   GS", 435},
    {" CG", 390},   {"  Sh", 390},   {"  Sv", 390},    {"        IP", 630}, {"  H", 450}, {"  R", 450},
    {"  ER", 450},  {"  HR", 450},   {"  BB", 450},    {"    K", 450},  {" Hbp", 435},  {"  WP", 435},
    {"   Avg", 530},
}};

std::string Ordinal(int index) {
  // Numbers outside 1 to 999 give an empty text, so an inning of 0 adds nothing to the cells built
  // from it.
  if (index < 1 || index > 999) return "";
  return narration::Names().OrdinalTexts[index];
}

void RunPitchingLine(int set) {
  store::Cursors& cursor = store::Cursor();
  // CalcPitchingLine takes no arguments, so the stat set reaches it through the shared cursor. The
  // old value goes back afterwards; otherwise FillRealReplay would leave set 2 selected for
  // whatever reads the cursor next.
  const int saved = cursor.StatSet;
  cursor.StatSet = set;
  store::CalcPitchingLine();
  cursor.StatSet = saved;
}

std::string PerNine(int count, int outs) {
  // Three outs make an inning, and dividing by 3.0 keeps the partial ones. 5 hits in 18 outs are 6
  // innings, so 9 * 5 / 6 gives 7.5. Without outs the rate is 0 instead of a division by zero.
  return store::FormatNumber(outs > 0 ? 9.0 * count / (outs / 3.0) : 0, "#0.0");
}

void FillPitchers(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const int set = store::Cursor().StatSet;
  RunPitchingLine(set);
  const store::StatLineResults& lines = store::StatLines();
  const store::PitchingStatLine& line = p.Pitching[set];
  const LineTotals against = BothSplits(p, set, true);
  row[3] = p.Throws.Str();
  row[4] = CountText(line.W);
  row[5] = CountText(line.L);
  // The two scratch texts hold the earned run average, here, and the innings, in column 11, of the
  // run above. They are shared, so no other pitching line may be calculated before both are read.
  row[6] = store::FormatNumber(store::Val(lines.ScratchNumberText), "##0.00");
  row[7] = CountText(line.G);
  row[8] = CountText(line.GS);
  row[9] = CountText(line.CG);
  row[10] = CountText(line.Sv);
  row[11] = Trimmed(lines.ScratchNumberText2);
  row[12] = PerNine(against.H, line.Outs);
  row[13] = PerNine(against.HR, line.Outs);
  row[14] = PerNine(against.BB, line.Outs);
  row[15] = PerNine(against.K, line.Outs);
  // Walks plus hits per inning: 6 walks and 12 hits in 36 outs are 18 over 12 innings, or 1.500.
  row[16] = store::FormatNumber(line.Outs > 0 ? (against.BB + against.H) / (line.Outs / 3.0) : 0, "#####.000");
  row[17] = store::FormatNumber(against.AB > 0 ? static_cast<double>(against.H) / against.AB : 0, "#.000");
  const store::SideFatigueTables& fatigue = store::FatigueTables();
  const int epc = fatigue.EstimatedPitchCount(side, slot);
  // With pitch counts hidden, an estimate below 1 still appears, while one of 85 leaves the cell
  // blank. The short-rest mark depends on the same test, so the legend is switched on only when
  // some row really shows "-s".
  if (store::League().LeagueRules.ShowEstimatedPitchCounts != 0 || epc < 1) {
    row[18] = std::to_string(epc);
    if (fatigue.EstimatedPitchCountFlag(side, slot) == 1) {
      row[18] += "-s";
      RosterViews().ShortRestLegend = true;
    }
  }
  // Columns 19 to 22 pair with the date headings that FillPitchingHeadings sets for the same k. A
  // day without pitches stays blank.
  for (int k = 1; k <= 4; ++k) {
    const int pitches = p.RecentPitchCounts[k];
    row[static_cast<std::size_t>(18 + k)] = pitches != 0 ? std::to_string(pitches) : "";
  }
  row[23] = RosterViews().NextStartText;
}

void FillManage(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const int set = store::Cursor().StatSet;
  row[3] = p.Throws.Str();
  row[4] = CountText(p.Pitching[set].G);
  row[5] = CountText(p.Pitching[set].GS);
  row[6] = InfoInningsText(p.Pitching[1].Outs);
  row[7] = StartRoleText(p);
  // A pitcher barred from relief keeps columns 8 to 11 blank, whatever relief settings his record
  // still holds.
  if (p.DontPitchInRelief != 1) {
    row[8] = CloserText(p);
    row[9] = SetupText(p);
    row[10] = MiscRolesText(p);
    row[11] = ReliefInningsText(p);
  }
  row[12] = PullEarnedRunsText(p);
  row[13] = PullPinchHitText(p);
  row[14] = OtherPullsText(p);
  row[15] = RosterViews().NextStartText;
}

void FillSplits(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  RunPitchingLine(store::Cursor().StatSet);
  const store::StatLineResults& lines = store::StatLines();
  row[3] = p.Throws.Str();
  for (int hand = 1; hand <= 2; ++hand) {
    // One calculated line serves both hands: hand 1 fills columns 4 to 6 and hand 2 fills 7 to 9,
    // matching the /L and /R headings.
    const std::size_t c = hand == 1 ? 4 : 7;
    row[c] = store::FormatNumber(store::Val(lines.OpponentAverageTexts[hand]), "#.000");
    row[c + 1] = store::FormatNumber(store::Val(lines.OpponentOnBaseTexts[hand]), "#.000");
    row[c + 2] = store::FormatNumber(store::Val(lines.OpponentSluggingTexts[hand]), "##.000");
  }
}

void FillRealReplay(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  row[3] = p.Throws.Str();
  for (int set = 1; set <= 2; ++set) {
    const store::PitchingStatLine& line = p.Pitching[set];
    // Real and replay figures alternate, so set 1 takes the even columns from 4 and set 2 the odd
    // ones from 5. Every offset below must therefore be even; walks at c + 4 land in 8 and 9.
    const std::size_t c = set == 1 ? 4 : 5;
    // The sets differ when there are no games. Set 1 leaves all its cells blank, while set 2 skips
    // only the counts and still shows innings, average and earned run average.
    if (set == 1 && line.G == 0) continue;
    if (line.G > 0) {
      const LineTotals against = BothSplits(p, set, true);
      row[c] = CountText(line.G);
      row[c + 4] = CountText(against.BB);
      row[c + 6] = CountText(against.K);
      row[c + 8] = CountText(line.W);
      row[c + 10] = CountText(line.L);
      row[c + 12] = CountText(line.Sv);
    }
    RunPitchingLine(set);
    const store::StatLineResults& lines = store::StatLines();
    row[c + 2] = Trimmed(lines.ScratchNumberText2);
    row[c + 14] = Trimmed(lines.OpponentAverageTexts[3]);
    row[c + 16] = store::FormatNumber(store::Val(lines.ScratchNumberText), "##0.00");
  }
}

// Career totals of the career encyclopedia, with the replay season added
// while the encyclopedia lacks it.
void FillCareer(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::CareerRecord& career = store::CareerOf(p.PlayerId);
  // Set 2 is added only while the career record lacks this season; adding it otherwise would count
  // the season twice. When nothing is to be added, the empty records let the sums below do without
  // a branch.
  const bool addSeason = store::CareerSeasonMissing(career, p.Season);
  const store::PitchingStatLine season = addSeason ? p.Pitching[2] : store::PitchingStatLine{};
  const LineTotals against = addSeason ? BothSplits(p, 2, true) : LineTotals{};
  const int outs = career.Outs + season.Outs;
  const int earned = career.EarnedRuns + season.ER;
  row[4] = CountText(career.Wins + season.W);
  row[5] = CountText(career.Losses + season.L);
  // The rate is worked out from the summed totals, since averaging two rates would ignore their
  // innings. 100 earned runs in 900 outs plus 30 in 180 outs are 130 over 360 innings, or 3.25.
  // The opponents' average in column 21 is built the same way.
  row[6] = store::FormatNumber(outs > 0 ? 9.0 * earned / (outs / 3.0) : 0, "#####0.00");
  row[7] = CountText(career.PitchingGames + season.G);
  row[8] = CountText(career.GamesStarted + season.GS);
  row[9] = CountText(career.CompleteGames + season.CG);
  row[10] = CountText(career.Shutouts + season.ShO);
  row[11] = CountText(career.Saves + season.Sv);
  row[12] = InfoInningsText(outs);
  const int hits = career.HitsAllowed + against.H;
  const int atBats = career.AtBatsAgainst + against.AB;
  row[13] = CountText(hits);
  row[14] = CountText(career.RunsAllowed + season.R);
  row[15] = CountText(earned);
  row[16] = CountText(career.HomeRunsAllowed + against.HR);
  row[17] = CountText(career.WalksAllowed + against.BB);
  row[18] = CountText(career.StrikeoutsPitching + against.K);
  row[19] = CountText(career.HitBatsmen + against.HBP);
  row[20] = CountText(career.WildPitches + season.WP);
  row[21] = store::FormatNumber(atBats > 0 ? static_cast<double>(hits) / atBats : 0, "#.000");
}

}  // namespace

bool IsPitchingViewTab(int tab) { return tab == 1 || tab == 3 || tab == 5 || tab == 13 || tab == 15; }

std::string StartRoleText(const store::PlayerRecord& p) {
  if (p.DontPitchAsStarter == 1) return "";
  // Spots above 9 are rotation places counted backwards from 15: spot 14 reads "#1" and spot 10
  // reads "#5". Lower spots, including 0, fall through to "Spot".
  if (p.BullpenSpot > 9) return "  #" + std::to_string(std::abs(p.BullpenSpot - 15));
  return "Spot";
}

std::string CloserText(const store::PlayerRecord& p) {
  std::string text;
  // Ranks are stored in reverse, with 0 for unranked: a stored 5 shows as 1 and a stored 3 as 3.
  // Ranks of 5 at index 1 and 3 at index 2 read "L1 R3".
  if (p.CloserRank[1] != 0) text += "L" + std::to_string(6 - p.CloserRank[1]) + " ";
  if (p.CloserRank[2] != 0) text += "R" + std::to_string(6 - p.CloserRank[2]) + " ";
  return std::string(platform::RightTrimmed(text));
}

std::string SetupText(const store::PlayerRecord& p) {
  std::string text = " ";
  if (p.SetupRank[1] != 0) text += "L" + std::to_string(6 - p.SetupRank[1]) + " ";
  if (p.SetupRank[2] != 0) text += "R" + std::to_string(6 - p.SetupRank[2]) + " ";
  // The trim also removes the leading blank when neither rank is set, so such a cell comes out
  // empty.
  return std::string(platform::RightTrimmed(text));
}

std::string MiscRolesText(const store::PlayerRecord& p) {
  std::string text;
  if (p.LongRelief != 0) text += " Long ";
  if (p.MopUp != 0) text += " Mop ";
  // "No Roles" needs the bullpen spot to be 0 as well. A rotation pitcher without relief roles
  // gets an empty cell instead.
  if (p.BullpenSpot == 0 && p.CloserRank[1] == 0 && p.CloserRank[2] == 0 && p.SetupRank[1] == 0 &&
      p.SetupRank[2] == 0 && p.LongRelief == 0 && p.MopUp == 0) {
    text += " No Roles";
  }
  return text;
}

std::string ReliefInningsText(const store::PlayerRecord& p) {
  std::string text;
  // The first limit prints one below its stored value and the last prints as stored, so 7 and 9
  // read "6th-9th".
  if (p.DontPitchUntil != 0) text += Ordinal(p.DontPitchUntil - 1);
  if (p.DontPitchPast != 0) text += "-" + Ordinal(p.DontPitchPast);
  // A last limit alone starts from the first inning: 7 becomes "-7th" and then "1st-7th". The
  // length test keeps a bare "-", left by a number without an ordinal, from getting the prefix.
  if (p.DontPitchUntil == 0 && text.size() > 2) text = "1st" + text;
  // A single ordinal gets three blanks after it, and with neither limit set the cell is three
  // blanks, not an empty text.
  if (text.size() <= 4) text += "   ";
  return text;
}

std::string PullEarnedRunsText(const store::PlayerRecord& p) {
  std::string text;
  // The starter and reliever halves are independent, and each needs both its role allowed and a
  // choice other than 0. Choices of 3 and 2 read "SP-3 RP-2".
  if (p.DontPitchAsStarter != 1 && p.PullStarterChoice != 0) text += "SP-" + std::to_string(p.PullStarterChoice) + " ";
  if (p.DontPitchInRelief != 1 && p.PullRelieverChoice != 0) text += "RP-" + std::to_string(p.PullRelieverChoice);
  return text;
}

std::string PullPinchHitText(const store::PlayerRecord& p) {
  int smallest = 99;
  int largest = 1;
  bool any = false;
  for (int i = 1; i <= 4; ++i) {
    const int inning = p.PinchHitForWhen[i];
    smallest = std::min(smallest, inning);
    largest = std::max(largest, inning);
    any = any || inning != 0;
  }
  // Four zeros mean no setting. Otherwise the cell spans the lowest and highest entries: 7, 8, 9,
  // 9 gives " 7th-9th", and four equal entries give one ordinal.
  if (!any) return "";
  std::string text = " " + Ordinal(smallest);
  if (smallest != largest) text += "-" + Ordinal(largest);
  // Only texts longer than 8 characters lose the leading blank: " 7th-9th" has exactly 8 and keeps
  // it, while " 8th-11th" has 9 and is trimmed.
  if (text.size() > 8) text = std::string(Trimmed(text));
  return text;
}

std::string OtherPullsText(const store::PlayerRecord& p) {
  // The order here is the order in the cell. Each word carries its own trailing blanks, because
  // the loop joins them without a separator.
  const std::array<std::pair<bool, const char*>, 8> flags{{
      {p.VsLeftSpecialist != 0, "vsLHB  "},
      {p.VsRightSpecialist != 0, "vsRHB  "},
      {p.PullForCloser != 0, "Closer "},
      {p.PullWhenTired != 0, "B-Out  "},
      {p.DontPitchWhenBehind != 0, "Trail  "},
      {p.DontPitchWhenLeading != 0, "Lead  "},
      {p.OneBatterMax != 0, "1 PA "},
      {p.OneInningMax != 0, "1 IP "},
  }};
  std::string text;
  for (const auto& [set, words] : flags) {
    if (set) text += words;
  }
  return text;
}

void FillPitchingHeadings(int tab, RosterGridTable& grid) {
  switch (tab) {
    case 1: {
      ApplyColumns(grid, "Pitchers", 3, kPitchersColumns);
      const auto& dates = RosterScreen().RecentDates;
      // Replaces the placeholder headings G1 to G4, so it must follow ApplyColumns. RecentDates
      // counts from 0 while the columns and pitch counts go by k from 1, and the dates must be set
      // before the headings are built.
      for (int k = 1; k <= 4; ++k) {
        const store::MonthDay date = dates[static_cast<std::size_t>(k - 1)];
        grid.Headings[static_cast<std::size_t>(18 + k)] = std::to_string(date.Month) + "/" + std::to_string(date.Day);
      }
      break;
    }
    case 3: ApplyColumns(grid, "Pitch L/R", 3, kSplitColumns); break;
    case 5: ApplyColumns(grid, "Real vs Replay", 3, kRealReplayColumns); break;
    case 13: ApplyColumns(grid, "Pitchers", 3, kManageColumns); break;
    case 15:
      ApplyColumns(grid, "", 3, kCareerColumns);
      // Hides the status column on the career tab, overriding the width that the grid gave it
      // beforehand.
      grid.Widths[1] = 0;
      break;
    default: break;
  }
}

void FillPitchingRow(int tab, std::vector<std::string>& row) {
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return;
  // Each number is one more than the highest index its filler writes; tab 1 ends at row[23] and
  // needs 24. The fillers index without checks, so a new column means raising the number here too.
  const std::size_t needed = tab == 1 ? 24 : tab == 3 ? 10 : tab == 5 ? 22 : tab == 13 ? 16 : 22;
  if (row.size() < needed) return;
  switch (tab) {
    case 1: FillPitchers(side, slot, row); break;
    case 3: FillSplits(side, slot, row); break;
    case 5: FillRealReplay(side, slot, row); break;
    case 13: FillManage(side, slot, row); break;
    case 15: FillCareer(side, slot, row); break;
    default: break;
  }
}

}  // namespace zephra::teams
