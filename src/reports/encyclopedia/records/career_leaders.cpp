/*
 * Ranks whole careers in a record book and prints the result as a batting and a pitching grid.
 * DisplayCareerLeaders loads the careers, derives the rate minimums from how many there are, then
 * passes each career through PassesCareerFilter and on to OfferCareer, which tests batting and
 * pitching separately. The book must be reset before the first offer and filled completely before
 * FillRecordGrid reads it. The filter boxes are shared, changeable state: the pass rewrites some
 * of them, and later tests read the rewritten text.
 */
#include "reports/encyclopedia/records/career_leaders.h"

#include <optional>

#include "store/basics/numbers.h"
#include "store/records/players/career_record.h"
#include "store/records/record_file.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

// Blank name boxes let every career through, and the fielding boxes count only for a position from
// 1 to 9. A games box below 1 is overwritten with "1", so with position 6 chosen and the box
// blank, a career with 0 games there fails because 1 > 0.
bool PassesCareerFilter(const store::CareerRecord& c, EncyclopediaBoxes& boxes) {
  if (c.LastName.Str().empty()) return false;
  if (!BoxBlank(boxes.LastText) && !BeginsWithBox(c.LastName.Str(), boxes.LastText)) return false;
  if (!BoxBlank(boxes.FirstText) && !BeginsWithBox(c.FirstName.Str(), boxes.FirstText)) return false;
  const int position = boxes.Position;
  if (position >= 1 && position <= 9) {
    if (store::Val(boxes.FldGText) < 1) boxes.FldGText = "1";
    if (store::Val(boxes.FldGText) > c.FieldingGames[position]) return false;
    if (BelowMinimum(boxes.FldEText, c.FieldingErrors[position])) return false;
  }
  return true;
}

// The cast on the first term makes the whole sum long long.
long long PlateAppearances(const store::CareerRecord& c) {
  return static_cast<long long>(c.AtBats) + c.Walks + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies;
}

bool BattingPasses(const store::CareerRecord& c, const EncyclopediaBoxes& boxes) {
  const double average = store::Val(boxes.AvgText);
  // The at-bats test comes first so that a career without at-bats fails an average minimum instead
  // of dividing by zero.
  if (average > 0 && (c.AtBats < 1 || static_cast<double>(c.Hits) / c.AtBats < average)) return false;
  const std::pair<const std::string&, double> minimums[] = {
      {boxes.HRText, c.HomeRuns},      {boxes.Htext, c.Hits},          {boxes.DText, c.Doubles},
      {boxes.TText, c.Triples},        {boxes.RBItext, c.RunsBattedIn}, {boxes.SBtext, c.StolenBases},
      {boxes.Rtext, c.Runs},           {boxes.ABText, c.AtBats}};
  for (const auto& [box, figure] : minimums) {
    if (BelowMinimum(box, figure)) return false;
  }
  // A career that never came to the plate is kept out of the batting categories even when all the
  // boxes are blank.
  return PlateAppearances(c) != 0;
}

bool PitchingPasses(const store::CareerRecord& c, const EncyclopediaBoxes& boxes) {
  if (c.PitchingGames == 0) return false;
  const std::pair<const std::string&, double> minimums[] = {
      {boxes.WINText, c.Wins},           {boxes.SAVEText, c.Saves}, {boxes.BBtext, double(c.WalksAllowed)},
      {boxes.KText, double(c.StrikeoutsPitching)}, {boxes.CGtext, c.CompleteGames}, {boxes.LOSSText, c.Losses},
      {boxes.IPText, c.Outs / 3.0}};
  for (const auto& [box, figure] : minimums) {
    if (BelowMinimum(box, figure)) return false;
  }
  const double maxEra = store::Val(boxes.ERAText);
  // The earned run box is a maximum, unlike the minimums above, and 0 switches it off. With 100
  // earned runs in 900 outs the figure is 9 * 100 / 300 = 3.00, which fails a box of 2.95. A
  // career without outs fails any such maximum before the division.
  return !(maxEra > 0 && (c.Outs < 1 || 9.0 * c.EarnedRuns / (c.Outs / 3.0) > maxEra));
}

void OfferCareer(RecordBook& book, const store::CareerRecord& c, const EncyclopediaBoxes& boxes,
                 const CareerMinimums& minimums, const SlotTextsFn& texts) {
  const double ab = c.AtBats, h = c.Hits;
  // Hits already count one base each, so only the extra bases are added: 150 hits with 30 doubles,
  // 5 triples and 20 home runs give 150 + 30 + 10 + 60 = 250.
  const double tb = h + c.Doubles + 2.0 * c.Triples + 3.0 * c.HomeRuns;
  const long long pa = PlateAppearances(c);
  const bool rated = pa >= minimums.AtBats;
  const double obp = RecordRatio(h + c.Walks + c.HitByPitch, static_cast<double>(pa));
  const double slg = RecordRatio(tb, ab);
  if (BattingPasses(c, boxes)) {
    // The first figure of a mark is its place, counted from 1 in BattingRecordCategories, so
    // reordering that list would file marks under wrong headings. Text in the at-bats box replaces
    // the built-in minimum for the average, since BattingPasses has already applied the box; the
    // other rates keep the minimum.
    OfferMarks(book,
               {{1, RecordRatio(h, ab), kAveragePattern, ab > 0 && (!BoxBlank(boxes.ABText) || ab >= minimums.AtBats)},
                {2, double(c.Doubles), kWholePattern},
                {3, double(c.Triples), kWholePattern},
                {4, double(c.HomeRuns), kWholePattern},
                {5, h, kWholePattern},
                {6, tb, kWholePattern},
                {7, double(c.RunsBattedIn), kWholePattern},
                {8, double(c.Runs), kWholePattern},
                {9, double(c.Walks), kWholePattern},
                {10, double(c.Strikeouts), kWholePattern},
                {11, double(c.StolenBases), kWholePattern},
                {12, obp, kAveragePattern, rated},
                {13, slg, kAveragePattern, rated},
                {14, double(c.Games), kWholePattern},
                {15, ab, kWholePattern},
                {16, double(pa), kWholePattern},
                {17, double(c.SacrificeHits), kWholePattern},
                {18, double(c.SacrificeFlies), kWholePattern},
                {26, obp + slg, kOpsPattern, rated},
                {31, double(c.HitByPitch), kWholePattern},
                {32, h - c.Doubles - c.Triples - c.HomeRuns, kWholePattern},
                {33, double(c.GroundedIntoDoublePlays), kWholePattern}},
               texts);
  }
  if (PitchingPasses(c, boxes)) {
    // Earned runs times 27 over outs is the run average for nine innings. The innings minimum is
    // strict: with 500 innings required, 1500 outs do not qualify and 1501 do.
    OfferMarks(book,
               {{101, RecordRatio(c.EarnedRuns * 27.0, c.Outs), kEraPattern, c.Outs > 0 && c.Outs / 3.0 > minimums.Innings},
                {102, double(c.PitchingGames), kWholePattern},
                {103, InningsFigure(c.Outs), kTenthsPattern},
                {104, double(c.CompleteGames), kWholePattern},
                {105, double(c.Wins), kWholePattern},
                {106, double(c.Losses), kWholePattern},
                {107, double(c.Saves), kWholePattern},
                {108, double(c.Shutouts), kWholePattern},
                {109, double(c.StrikeoutsPitching), kWholePattern},
                {110, double(c.WalksAllowed), kWholePattern},
                {111, double(c.HomeRunsAllowed), kWholePattern},
                {113, double(c.HitsAllowed), kWholePattern},
                {115, double(c.DoublesAllowed), kWholePattern},
                {116, double(c.TriplesAllowed), kWholePattern},
                {117, double(c.HitBatsmen), kWholePattern},
                {120, double(c.RunsAllowed), kWholePattern},
                {121, double(c.EarnedRuns), kWholePattern}},
               texts);
  }
}

// The second column takes what the integer division leaves over, so the two widths always add up
// to the total: 1003 splits into 200 and 803.
void SetUpGrid(store::GridTable& grid, int width, const std::string& caption) {
  grid.SetCols(2);
  grid.SetRows(1);
  grid.SetColWidth(0, width / 5);
  grid.SetColWidth(1, width - width / 5);
  grid.Cell(0, 0).clear();
  grid.Cell(0, 1) = caption;
}

}  // namespace

// Larger files demand longer careers for the rate categories: 1800 careers give 1500 at-bats and
// 750 innings. An empty file falls to the lowest pair.
CareerMinimums CareerMinimumsFor(int careers) {
  if (careers >= 2500) return {2000, 1500};
  if (careers >= 1500) return {1500, 750};
  return {1000, 500};
}

void DisplayCareerLeaders(RecordBook& book, EncyclopediaBoxes& boxes, int n, int nf,
                          std::array<store::GridTable, 2>& grids, const EncyclopediaProgress& progress) {
  int width = 0;
  // The width has to be summed before SetUpGrid changes the columns. As SetUpGrid preserves the
  // sum, repeated calls do not shrink or widen the grid.
  for (int col = 0; col < grids[0].Cols(); ++col) width += grids[0].ColWidth(col);
  SetUpGrid(grids[0], width, "Batting Leaders");
  SetUpGrid(grids[1], width, "Pitching Leaders");
  std::vector<store::CareerRecord>& careers = Encyclopedia().CareerTable;
  // The table is shared state, so it is emptied first; without a current encyclopedia it stays
  // empty and the grids end up with their header row only.
  careers.clear();
  if (const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles()) {
    const store::RecordFile file(files->Career, store::kCareerRecordLength);
    file.ReadAll(store::EncyclopediaRecordCount(file), careers);
  }
  const CareerMinimums minimums = CareerMinimumsFor(static_cast<int>(careers.size()));
  if (progress) progress(" Building Record Book.. ");
  book.Reset(n, nf);
  for (const store::CareerRecord& c : careers) {
    if (!PassesCareerFilter(c, boxes)) continue;
    // This must precede OfferCareer, whose batting test reads the average box.
    NormaliseAverageBox(boxes.AvgText);
    // The name is put together at most once per career, and only when some category takes a mark.
    // The lambda refers to locals of this loop turn and must not be kept beyond it.
    std::optional<SlotTexts> made;
    const SlotTextsFn texts = [&made, &c]() -> const SlotTexts& {
      if (!made) made = SlotTexts{c.FirstName.Str() + " " + c.LastName.Str(), "", ""};
      return *made;
    };
    OfferCareer(book, c, boxes, minimums, texts);
  }
  // The comparisons use the exact names from the category lists in the record book; a category
  // renamed there would lose its minimum in the heading.
  const auto minimumText = [&](const std::string& category) -> std::string {
    if (category == "Average" || category == "OPS" || category == "Slugging%" || category == "On Base%") {
      return "(Min " + std::to_string(minimums.AtBats) + " AB)";
    }
    return category == "ERA" ? "(Min " + std::to_string(minimums.Innings) + " IP)" : "";
  };
  const RecordGridStyle style{.TextColumns = {1, -1, -1}, .HeadingMark = std::string(20, '-'), .NameSuffix = minimumText};
  FillRecordGrid(grids[0], book, 1, kFirstPitchingPlace - 1, "Player Batting", style);
  FillRecordGrid(grids[1], book, kFirstPitchingPlace, kFirstFieldingPlace - 1, "Player Pitching", style);
  if (progress) progress("");
}

}  // namespace zephra::reports
