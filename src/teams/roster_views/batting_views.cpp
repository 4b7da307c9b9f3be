/*
 * Fills the batting views of the roster grid, one player row per call. FillBattingHeadings lays
 * out a tab's columns from grid column 3 on; FillBattingRow takes side and slot from the shared
 * cursor and hands the row to the tab's filler. The fillers write to fixed cell numbers, so a
 * column table, its filler and the size checked in FillBattingRow have to change together. Rates
 * come from the store's batting line calculation, whose results are shared and must be read before
 * the next run.
 */
#include "teams/roster_views/batting_views.h"

#include <array>

#include "game/state.h"
#include "narration/state.h"
#include "store/state/cursors.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/careers/career_records.h"
#include "store/stats/stat_line_results.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/view_columns.h"

namespace zephra::teams {

namespace {

// Entry n is grid column n + 3: "B" is cell 4 and " C" cell 19. The 24 entries make the 27 columns
// that ViewShape gives for tab 0.
constexpr std::array<ViewColumn, 24> kBattersColumns{{
    {"", 300, true}, {"B", 190},    {"   G", 360}, {" PA", 360}, {" AB", 360},   {"  H", 360},
    {"HR", 320},     {"Rbi", 355},  {"SB", 320},   {"  Avg", 450}, {"  Ob", 450}, {" Slug", 490},
    {" OPS", 490},   {"RC27", 500}, {"Br", 250},   {"Bt", 250},  {" C", 220},    {"1B", 285},
    {"2B", 285},     {"3B", 285},   {"SS", 285},   {"LF", 285},  {"CF", 285},    {"RF", 285},
}};

constexpr std::array<ViewColumn, 17> kManageColumns{{
    {"B", 190},  {"  G", 350},  {"  PA", 390},      {"C", 300},      {"1B", 300},     {"2B", 300},
    {"3B", 300}, {"SS", 300},   {"LF", 300},        {"CF", 300},     {"RF", 300},     {"DH", 300},
    {"Bat Slot", 700}, {"Limit", 520}, {"Pinch Hit", 1220}, {"Pinch Run", 950}, {"Late Def", 1000},
}};

constexpr std::array<ViewColumn, 13> kSplitColumns{{
    {"", 300, true}, {"B", 190},    {"Avg/L", 530}, {" Ob/L", 530}, {"Slg/L", 530}, {"OPS/L", 630}, {"RC/L", 480},
    {"Avg/R", 530},  {"Ob/R", 530}, {"Slg/R", 530}, {"OPS/R", 630}, {"RC/R", 480},  {"Positions", 2000},
}};

// Each " Rp" column stands right after its real counterpart, which lets FillRealReplay fill either
// kind in steps of two.
constexpr std::array<ViewColumn, 20> kRealReplayColumns{{
    {"", 300},       {"B", 200},      {"  G", 330},   {" Rp", 330}, {" AB", 345}, {" Rp", 345}, {" 2B", 330},
    {" Rp", 330},    {" 3B", 330},    {" Rp", 330},   {"HR", 330},  {" Rp", 330}, {"Rbi", 330}, {" Rp", 330},
    {" SB", 330},    {" Rp", 330},    {"  OPS", 500}, {"    Rp", 500}, {"   Avg", 500}, {"    Rp", 500},
}};

constexpr std::array<ViewColumn, 18> kCareerColumns{{
    {"", 300, true}, {"     G", 480}, {"    PA", 520}, {"     AB", 520}, {"     H", 480}, {"   2B", 420},
    {"   3B", 420},   {"  HR", 420},   {"     R", 480}, {"  Rbi", 480},   {"   BB", 480}, {"     K", 480},
    {"Hbp", 420},     {"  SB", 485},   {"  CS", 420},   {" SB%", 530},    {"GIDP", 485},  {"   Avg", 530},
}};

std::string Rate(const std::string& text, const char* pattern) { return store::FormatNumber(store::Val(text), pattern); }

// Adds the on-base and slugging texts as numbers: .350 and .500 give .850. Index 1 is against
// left, 2 against right and 3 both together.
std::string Ops(int i, const char* pattern = "#.000") {
  const store::StatLineResults& lines = store::StatLines();
  return store::FormatNumber(store::Val(lines.OnBaseTexts[i]) + store::Val(lines.SluggingTexts[i]), pattern);
}

const std::string& Abbreviation(int position) { return narration::Names().PositionAbbreviations[position]; }

// The calculation takes no arguments and finds its stat set in the shared cursor, so the set is
// switched for the call and put back after it. The results stay in StatLines() until the next run.
void RunBattingLine(int set) {
  store::Cursors& cursor = store::Cursor();
  const int saved = cursor.StatSet;
  cursor.StatSet = set;
  store::CalcBattingLine();
  cursor.StatSet = saved;
}

void FillBatters(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const int set = store::Cursor().StatSet;
  const bool hide = store::League().LeagueRules.HideRealStats == 1;
  RunBattingLine(set);
  const store::StatLineResults& lines = store::StatLines();
  const LineTotals line = BothSplits(p, set);
  row[3] = PositionCellText(p, CorrectedPosition(p, MostRealGamesPosition(p, 2, 9), true, true), p.SeasonBatting.AB);
  row[4] = p.Bats.Str();
  row[5] = CountText(p.BattingExtra[set].G);
  row[6] = CountText(line.PA() + (set == 2 ? p.ReachedOnInterference : 0));
  // Times reached on interference are added for set 2 alone; with set 1 the line's own plate
  // appearances are shown.
  row[7] = CountText(line.AB);
  row[8] = CountText(line.H);
  row[9] = CountText(line.HR);
  row[10] = CountText(line.RBI);
  row[11] = CountText(p.BattingExtra[set].SB);
  row[12] = Rate(lines.AverageTexts[3], "#.000");
  row[13] = Rate(lines.OnBaseTexts[3], "#.000");
  row[14] = Rate(lines.SluggingTexts[3], "###.000");
  row[15] = Ops(3);
  row[16] = Rate(lines.RunRateTexts[3], "##0.0");
  // With real stats hidden these two cells are not written, while the fielding cells below show a
  // mark without the number.
  if (!hide) {
    row[17] = CountText(p.BaseRun);
    // The stored value is taken less 100, so 107 counts as 7.
    row[18] = CountText(p.BuntSac - 100);
  }
  // One real game at left, center or right is enough to count as an outfielder. Under the league
  // rule his three outfield ratings then come from the side's fielding tables; his ratings at
  // positions 2..6 still come from his own record.
  const bool outfielder = p.Fielding(7, 1).G + p.Fielding(8, 1).G + p.Fielding(9, 1).G > 0;
  const bool outOfPosition = store::League().LeagueRules.OutfieldersOutOfPosition != 0 && outfielder;
  const bool hurt = game::Game().Players.PlayingHurt(side, slot) == 1;
  for (int position = 2; position <= 9; ++position) {
    int rating = p.Range[position];
    if (position >= 7 && outOfPosition) rating = store::FieldingTables().FieldingValues(side, slot)[position];
    // Position 2 goes to cell 19 and position 9 to cell 26.
    row[static_cast<std::size_t>(position + 17)] = FieldingRatingText(rating, hurt, hide);
  }
}

void FillSplits(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  RunBattingLine(store::Cursor().StatSet);
  const store::StatLineResults& lines = store::StatLines();
  row[3] = PositionCellText(p, CorrectedPosition(p, MostRealGamesPosition(p, 1, 9), true, true), p.SeasonBatting.AB);
  row[4] = p.Bats.Str();
  for (int hand = 1; hand <= 2; ++hand) {
    // Left takes cells 5 to 9 and right cells 10 to 14, in the same order.
    const std::size_t c = hand == 1 ? 5 : 10;
    row[c] = Rate(lines.AverageTexts[hand], "#.000");
    row[c + 1] = Rate(lines.OnBaseTexts[hand], "#.000");
    row[c + 2] = Rate(lines.SluggingTexts[hand], "#.000");
    row[c + 3] = Ops(hand);
    row[c + 4] = Rate(lines.RunRateTexts[hand], "##0.0");
  }
  row[15] = PlayablePositionsText(p, store::League().LeagueRules.HideRealStats == 1);
}

// Real numbers (set 1) go to the odd cells 5 to 21 and replay numbers (set 2) to the even cells 6
// to 22. The batting line is run inside the loop because the second run replaces the first one's
// results.
void FillRealReplay(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  row[3] = Abbreviation(MostRealGamesPosition(p, 2, 9));
  row[4] = p.Bats.Str();
  for (int set = 1; set <= 2; ++set) {
    const LineTotals line = BothSplits(p, set);
    // A set with nothing to show leaves its cells as they were. Set 1 is tested by plate
    // appearances, set 2 by at-bats plus walks.
    const bool filled = set == 1 ? line.PA() > 0 : line.AB + line.BB > 0;
    if (!filled) continue;
    RunBattingLine(set);
    const store::StatLineResults& lines = store::StatLines();
    const std::size_t c = set == 1 ? 5 : 6;
    row[c] = CountText(p.BattingExtra[set].G);
    row[c + 2] = CountText(line.AB);
    row[c + 4] = CountText(line.Doubles);
    row[c + 6] = CountText(line.Triples);
    row[c + 8] = CountText(line.HR);
    row[c + 10] = CountText(line.RBI);
    row[c + 12] = CountText(p.BattingExtra[set].SB);
    row[c + 14] = Ops(3);
    row[c + 16] = Rate(lines.AverageTexts[3], "#.000");
  }
}

// Spots 3 and 5 give "#3L #5R"; a spot of 0 means no preference and is left out.
std::string BatSlotText(const store::PlayerRecord& p) {
  std::string text;
  if (p.PreferredBatSpot[1] != 0) text += "#" + std::to_string(p.PreferredBatSpot[1]) + "L ";
  if (p.PreferredBatSpot[2] != 0) text += "#" + std::to_string(p.PreferredBatSpot[2]) + "R ";
  return std::string(Trimmed(text));
}

// The stored rank runs against the shown one: 15 shows as 1 and 13 as 3, so the two give " 1vL
// 3vR". Rank 0 means unranked against that hand.
std::string PinchHitText(const store::PlayerRecord& p) {
  std::string text;
  for (int hand = 1; hand <= 2; ++hand) {
    if (p.PinchHitRank[hand] == 0) continue;
    text += std::to_string(16 - p.PinchHitRank[hand]) + "v" + (hand == 1 ? "L" : "R");
    text = std::string(Trimmed(text)) + "  ";
  }
  return " " + std::string(Trimmed(text));
}

std::string PinchRunText(const store::PlayerRecord& p) {
  std::string text;
  if (p.UseAsPinchRunner != 0) text += "Use as PR";
  if (p.PullForPinchRunners != 0) text += "Pull for PR";
  // "Never Pull" gives way when the player is himself set as a pinch runner.
  if (p.NeverPullForPinchRunners != 0 && p.UseAsPinchRunner == 0) text += "Never Pull";
  return text;
}

// "No" is shown only if the player is not also set to be pulled. Pull and Enter can stand
// together, as "Pull Enter ".
std::string LateDefenceText(const store::PlayerRecord& p) {
  std::string text;
  if (p.PullForLateDefensiveSub != 0) text += "Pull ";
  if (p.UseAsLateDefensiveSub != 0) text += "Enter ";
  if (p.DontPullForLateDefensiveSub != 0 && p.PullForLateDefensiveSub == 0) text += "No ";
  return text;
}

void FillManage(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  // Leaves the shared cursor on set 1; unlike RunBattingLine it does not restore the former set,
  // so code that runs later finds set 1 there.
  store::Cursor().StatSet = 1;
  row[3] = p.Bats.Str();
  row[4] = CountText(p.BattingExtra[1].G);
  row[5] = CountText(BothSplits(p, 1).PA());
  for (int position = 2; position <= 10; ++position) {
    // Position 2 goes to cell 6 and position 10, the designated hitter, to cell 14.
    row[static_cast<std::size_t>(position + 4)] = DepthChartText(p.DepthRank(position, 1), p.DepthRank(position, 2));
  }
  row[15] = BatSlotText(p);
  row[16] = std::string(p.LimitBattingVsLHP != 0 ? "vLHP " : "") + (p.LimitBattingVsRHP != 0 ? "vRHP" : "");
  row[17] = PinchHitText(p);
  row[18] = PinchRunText(p);
  row[19] = LateDefenceText(p);
}

// The position with the most games at positions 1..9, this season's real
// games and the career's added; 10 without any.
int CareerPosition(const store::PlayerRecord& p, const store::CareerRecord& career) {
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).G + career.FieldingGames[position];
    // A tie keeps the lower position number, since a later position must have more games to
    // replace it.
    if (games > most) {
      most = games;
      best = position;
    }
  }
  return best;
}

// Career totals of the career encyclopedia, with the replay season added
// while the encyclopedia lacks it.
void FillCareer(int side, int slot, std::vector<std::string>& row) {
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  const store::CareerRecord& career = store::CareerOf(p.PlayerId);
  // When the career record already has the season, the season's lines below stay empty and add
  // zero, so the same sums serve both cases without counting a game twice.
  const bool addSeason = store::CareerSeasonMissing(career, p.Season);
  const LineTotals season = addSeason ? BothSplits(p, 2) : LineTotals{};
  const store::BattingExtraLine extra = addSeason ? p.BattingExtra[2] : store::BattingExtraLine{};
  const int seasonPA = addSeason ? season.PA() + p.ReachedOnInterference : 0;
  row[3] = Abbreviation(CareerPosition(p, career));
  row[4] = CountText(career.Games + extra.G);
  // The career record is summed from its parts to get plate appearances; the season's count, with
  // interference included, comes ready from above.
  row[5] = CountText(career.AtBats + career.ReachedOnInterference + career.Walks + career.HitByPitch +
                     career.SacrificeHits + career.SacrificeFlies + seasonPA);
  const int atBats = career.AtBats + season.AB;
  const int hits = career.Hits + season.H;
  row[6] = CountText(atBats);
  row[7] = CountText(hits);
  row[8] = CountText(career.Doubles + season.Doubles);
  row[9] = CountText(career.Triples + season.Triples);
  row[10] = CountText(career.HomeRuns + season.HR);
  row[11] = CountText(career.Runs + extra.R);
  row[12] = CountText(career.RunsBattedIn + season.RBI);
  row[13] = CountText(career.Walks + season.BB);
  row[14] = CountText(career.Strikeouts + season.K);
  row[15] = CountText(career.HitByPitch + season.HBP);
  const int steals = career.StolenBases + extra.SB;
  const int caught = career.CaughtStealing + extra.CS;
  row[16] = CountText(steals);
  row[17] = CountText(caught);
  // Without an attempt the rate is 0 rather than a division by zero; 30 steals and 10 times caught
  // give 75.0.
  row[18] = store::FormatNumber(steals + caught > 0 ? 100.0 * steals / (steals + caught) : 0, "##0.0");
  row[19] = CountText(career.GroundedIntoDoublePlays + extra.GIDP);
  row[20] = store::FormatNumber(atBats > 0 ? static_cast<double>(hits) / atBats : 0, "#.000");
}

}  // namespace

// Tab 6 is left out because FillBattingRow has no filler for it.
bool IsBattingViewTab(int tab) { return tab == 0 || tab == 2 || tab == 4 || tab == 12 || tab == 14; }

// The injury cut comes first and drops the fraction: 9 becomes 6, and 1 becomes 0 and shows blank
// even with real stats hidden. Ratings above 10 are shown as 10.
std::string FieldingRatingText(int rating, bool playingHurt, bool hideReal) {
  if (playingHurt) rating = static_cast<int>(rating * 0.75);
  if (rating <= 0) return "";
  if (hideReal) return " X";
  return rating >= 10 ? "10" : std::to_string(rating);
}

// Lists the best ratings first and equal ones by position number: 8 at position 6 and 7 at
// position 4 put position 6 ahead. A rating of 0 is listed only with a real game played there, and
// ratings outside 0..11 are not listed.
std::string PlayablePositionsText(const store::PlayerRecord& p, bool hideReal) {
  std::string text;
  for (int rating = 11; rating >= 0; --rating) {
    for (int position = 2; position <= 9; ++position) {
      if (p.Range[position] != rating || (p.Fielding(position, 1).G == 0 && rating == 0)) continue;
      text += Abbreviation(position);
      if (!hideReal) text += "-" + std::to_string(rating);
      text += "  ";
    }
  }
  return " " + std::string(Trimmed(text));
}

// The stored bytes count downward: 7 shows as 1 and 5 as 3, while 0 means not on the chart. Bytes
// 7 and 0 give "1/0"; two zeros give an empty cell.
std::string DepthChartText(int leftByte, int rightByte) {
  if (leftByte == 0 && rightByte == 0) return "";
  const auto part = [](int chartByte) { return 8 - chartByte >= 8 ? std::string("0") : std::to_string(8 - chartByte); };
  return part(leftByte) + "/" + part(rightByte);
}

void FillBattingHeadings(int tab, RosterGridTable& grid) {
  switch (tab) {
    case 0: ApplyColumns(grid, "Batters", 3, kBattersColumns); break;
    case 2: ApplyColumns(grid, "Bat L/R", 3, kSplitColumns); break;
    case 4: ApplyColumns(grid, "Real vs Replay", 3, kRealReplayColumns); break;
    case 12: ApplyColumns(grid, "Batters", 3, kManageColumns); break;
    case 14:
      ApplyColumns(grid, "", 3, kCareerColumns);
      // The career view hides column 1, in step with the status width of 0 that ViewShape gives
      // for tab 14.
      grid.Widths[1] = 0;
      break;
    default: break;
  }
}

void FillBattingRow(int tab, std::vector<std::string>& row) {
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  // An invalid side or slot leaves the row untouched instead of reading outside the player tables.
  if (!store::PerSlot<store::PlayerRecord>::Contains(side, slot)) return;
  // Each size is 3 plus the length of the tab's column table, such as 3 + 13 = 16 for tab 2. A
  // shorter row is not filled at all, since the fillers index its cells without checks.
  const std::size_t needed = tab == 0 ? 27 : tab == 2 ? 16 : tab == 4 ? 23 : tab == 12 ? 20 : 21;
  if (row.size() < needed) return;
  switch (tab) {
    case 0: FillBatters(side, slot, row); break;
    case 2: FillSplits(side, slot, row); break;
    case 4: FillRealReplay(side, slot, row); break;
    case 12: FillManage(side, slot, row); break;
    case 14: FillCareer(side, slot, row); break;
    default: break;
  }
}

}  // namespace zephra::teams
