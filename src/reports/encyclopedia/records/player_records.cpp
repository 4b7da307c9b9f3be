/*
 * Builds a record book of single seasons from the cached player seasons and prints batting,
 * pitching and fielding grids. PlayerRecords works on a copy of each season, runs
 * PassesRecordFilter, takes the season's figures and scheduled games, and hands them to the three
 * Offer functions. Batting and pitching have further box tests of their own, while fielding is
 * offered for each season that passes the common filter. The statistics choice becomes a stat set
 * number that selects the lines read throughout, and some marks exist for set 2 alone.
 */
#include "reports/encyclopedia/records/player_records.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text_helpers.h"
#include "store/eras_parks/era_tables.h"
#include "store/files/file_layer.h"
#include "store/basics/numbers.h"
#include "store/records/field_offset.h"
#include "store/records/players/player_record2.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

constexpr char kBuilding[] = " Building Record Book.. ";
constexpr const char* kAverage = kAveragePattern;
constexpr const char* kOps = kOpsPattern;
constexpr const char* kEra = kEraPattern;
constexpr const char* kTenths = kTenthsPattern;
constexpr const char* kWhole = kWholePattern;

// Scheduled games of the season's league from the era table; none outside it.
std::optional<double> ScheduledGames(const store::PlayerRecord& p) {
  // The range checks guard the era table lookup. A season outside them still competes in the
  // counting categories, but the marks that depend on scheduled games are withheld.
  if (p.League < 1 || p.League > store::kEraLeagues) return std::nullopt;
  if (p.Season < store::kFirstEncyclopediaSeason || p.Season > store::kLastEncyclopediaSeason) return std::nullopt;
  return store::EraTable(p.League, p.Season).SeasonGames;
}

// Sacrifice flies count in the denominator and sacrifice hits are not passed in at all: 150 hits,
// 60 walks, 5 hit by pitch, 500 at-bats and 5 flies give 215 / 570.
double OnBase(int h, int bb, int hbp, int ab, int sf) { return RecordRatio(h + bb + hbp, ab + bb + hbp + sf); }

// Offers one season's batting marks, overall and split. All ratios are worked out before
// OfferMarks looks at the qualifying flags, so RecordRatio is also called with zero denominators.
void OfferBatting(RecordBook& book, const store::PlayerRecord& p, int set, const SeasonFigures& f,
                  std::optional<double> games, bool abBoxFilled, const SlotTextsFn& texts) {
  const int pa = f.AB + f.BB + f.HBP + f.SH + f.SF;
  const double g = games.value_or(0);
  // The games test is essential, because g is 0 without a schedule and every season would then
  // qualify. With 162 games the limit is 502.2, so 503 plate appearances are needed.
  const bool rated = games && pa >= 3.1 * g;
  const double obp = OnBase(f.H, f.BB, f.HBP, f.AB, f.SF);
  const double slg = RecordRatio(f.H + f.Doubles + 2 * f.Triples + 3 * f.HR, f.AB);
  const store::BattingExtraLine& extra = p.BattingExtra[set];
  const store::BattingStatLine& left = p.Batting(set, 1);
  const store::BattingStatLine& right = p.Batting(set, 2);
  const auto splitObp = [](const store::BattingStatLine& b) { return OnBase(b.H, b.BB, b.HBP, b.AB, b.SF); };
  const auto splitSlg = [](const store::BattingStatLine& b) {
    return RecordRatio(b.H + b.Doubles + 2 * b.Triples + 3 * b.HR, b.AB);
  };
  // The two splits have different thresholds: in a 162-game season split 1 needs 163 at-bats,
  // while split 2 needs only 82, as 82 * 2 = 164 exceeds 162.
  const bool leftRated = games && left.AB * 1 > g;
  const bool rightRated = games && right.AB * 2 > g;
  // The home, pinch and bases-loaded figures are not kept per stat set, so their marks are offered
  // only when set 2 is chosen.
  const bool replay = set == 2;
  const int homeAB = p.BattingHome.AB, homeH = p.BattingHome.H;
  // Road figures are derived by subtracting the home line from the season totals, which fits only
  // when f holds set 2; the replay flag on the marks sees to that.
  const int roadAB = f.AB - homeAB;
  // Places are positions in BattingRecordCategories, counted from 1. Text in the at-bats box lifts
  // the plate appearance minimum for the average only. Home and road averages need 1.25 at-bats
  // per scheduled game, which is 203 for 162 games, and the pinch and bases-loaded averages need
  // at least 10 at-bats.
  OfferMarks(book,
           {{1, RecordRatio(f.H, f.AB), kAverage, f.AB > 0 && (abBoxFilled ? true : rated)},
            {2, double(f.Doubles), kWhole},
            {3, double(f.Triples), kWhole},
            {4, double(f.HR), kWhole},
            {5, double(f.H), kWhole},
            {6, double(f.H + f.Doubles + 2 * f.Triples + 3 * f.HR), kWhole},
            {7, double(f.RBI), kWhole},
            {8, double(extra.R), kWhole},
            {9, double(f.BB), kWhole},
            {10, double(f.K), kWhole},
            {11, double(extra.SB), kWhole},
            {12, obp, kAverage, rated},
            {13, slg, kAverage, rated},
            {14, double(extra.G), kWhole},
            {15, double(f.AB), kWhole},
            {16, double(pa), kWhole},
            {17, double(f.SH), kWhole},
            {18, double(f.SF), kWhole},
            {19, double(f.IBB), kWhole},
            {20, RecordRatio(left.H, left.AB), kAverage, leftRated},
            {21, RecordRatio(right.H, right.AB), kAverage, rightRated},
            {22, splitObp(left), kAverage, leftRated},
            {23, splitObp(right), kAverage, rightRated},
            {24, splitSlg(left), kAverage, leftRated},
            {25, splitSlg(right), kAverage, rightRated},
            {26, obp + slg, kOps, rated},
            {27, splitObp(left) + splitSlg(left), kOps, leftRated},
            {28, splitObp(right) + splitSlg(right), kOps, rightRated},
            {29, RecordRatio(homeH, homeAB), kAverage, replay && games && homeAB > 0 && homeAB >= 1.25 * g},
            {30, RecordRatio(f.H - homeH, roadAB), kAverage, replay && games && roadAB > 0 && roadAB >= 1.25 * g},
            {31, double(f.HBP), kWhole},
            {32, double(f.H - f.Doubles - f.Triples - f.HR), kWhole},
            {33, double(extra.GIDP), kWhole},
            {35, RecordRatio(p.BattingPinch.H, p.BattingPinch.AB), kAverage, replay && p.BattingPinch.AB > 9},
            {36, RecordRatio(p.LoadedHits, p.LoadedAtBats), kAverage, replay && p.LoadedAtBats > 9}},
           texts);
}

// Offers one season's pitching marks, mixing the chosen line with figures against the pitcher from
// f.
void OfferPitching(RecordBook& book, const store::PlayerRecord& p, int set, const SeasonFigures& f,
                   std::optional<double> games, const SlotTextsFn& texts) {
  const store::PitchingStatLine& line = p.Pitching[set];
  const store::PitchingStatLine& replay = p.Pitching[2];
  const bool two = set == 2;
  // The run average needs more innings than scheduled games: with 162 games, 486 outs are too few
  // and 487 qualify. Quality starts, holds and the save opportunity marks come from set 2 and are
  // flagged off for other sets. Blown saves are opportunities minus saves, offered only when that
  // is not negative, and the save percentage needs at least 10 opportunities.
  OfferMarks(book,
           {{101, RecordRatio(line.ER * 27.0, line.Outs), kEra, games && line.Outs > 0 && line.Outs / 3.0 > *games},
            {102, double(line.G), kWhole},
            {103, InningsFigure(line.Outs), kTenths},
            {104, double(line.CG), kWhole},
            {105, double(line.W), kWhole},
            {106, double(line.L), kWhole},
            {107, double(line.Sv), kWhole},
            {108, double(line.ShO), kWhole},
            {109, double(f.AgainstK), kWhole},
            {110, double(f.AgainstBB), kWhole},
            {111, double(f.AgainstHR), kWhole},
            {113, double(f.AgainstH), kWhole},
            {115, double(f.AgainstDoubles), kWhole},
            {116, double(f.AgainstTriples), kWhole},
            {117, double(f.AgainstHBP), kWhole},
            {118, double(p.QualityStarts[2]), kWhole, two},
            {119, double(line.WP), kWhole},
            {120, double(line.R), kWhole},
            {121, double(line.ER), kWhole},
            {126, double(line.BF), kWhole},
            {127, double(replay.Hold), kWhole, two},
            {128, double(replay.SvOpp), kWhole, two},
            {129, double(replay.SvOpp - replay.Sv), kWhole, two && replay.SvOpp >= replay.Sv},
            {130, RecordRatio(replay.Sv * 100.0, replay.SvOpp), kTenths, two && replay.SvOpp > 9},
            {135, double(line.BK), kWhole}},
           texts);
}

// The poor plays of a season by position, stat sets 2 and 3, as its
// extended record (same record number of the "-2" file) keeps them.
class PoorPlaysReader {
 public:
  // Whether the file exists is asked once here and remembered for the reader's lifetime.
  explicit PoorPlaysReader(std::filesystem::path extension)
      : path_(std::move(extension)), exists_(store::Files().FileSize(path_).has_value()) {}
  // The number counts from 1. The returned reference points into the reader's own record, so the
  // next call overwrites it; use the values before asking for another season.
  const store::Array2<std::int16_t, 1, 9, 2, 3>& Of(int number) {
    // Starting from a fresh record keeps the previous season's values from showing through, also
    // when there is no file.
    record_ = store::PlayerRecord2{};
    if (!exists_) return record_.PoorPlays;
    // The offset depends on the record layout alone, so it is worked out once for all calls.
    static const std::size_t offset =
        store::PackedOffset<store::PlayerRecord2>([](store::PlayerRecord2& r) -> auto& { return r.PoorPlays; });
    // Only the poor plays are read, not the whole record: number 3 starts at two record lengths
    // plus the offset. Widening before the multiplication keeps the product in 64 bits.
    const std::uint64_t at = static_cast<std::uint64_t>(number - 1) * store::kPlayerRecord2Length + offset;
    bytes_.clear();
    store::Files().Read(path_, at, store::PackedSize<store::Array2<std::int16_t, 1, 9, 2, 3>>(), bytes_);
    store::Decoder decoder(bytes_.data(), bytes_.size());
    store::Walk(decoder, record_.PoorPlays);
    return record_.PoorPlays;
  }

 private:
  std::filesystem::path path_;
  bool exists_;
  std::vector<std::uint8_t> bytes_;
  store::PlayerRecord2 record_;
};

// Offers nine marks for each position played, or for the chosen position alone when it lies
// between 1 and 9.
void OfferFielding(RecordBook& book, const store::PlayerRecord& p, int set, std::optional<double> games,
                   int chosen, PoorPlaysReader& poor, int number, const SlotTextsFn& texts) {
  const store::Array2<std::int16_t, 1, 9, 2, 3>* poorPlays = nullptr;
  for (int position = 1; position <= 9; ++position) {
    if (chosen >= 1 && chosen <= 9 && position != chosen) continue;
    const store::FieldingStatLine& line = p.Fielding(position, set);
    if (line.G == 0) continue;
    const bool two = set == 2;
    // The extended record is read at most once per season, and not at all unless set 2 is chosen
    // and a position has games. This spares a file access for most other cases.
    if (two && poorPlays == nullptr) poorPlays = &poor.Of(number);
    const int chances = line.PO + line.A + line.E;
    // Each position owns nine consecutive places in the order of FieldingRecordCategories;
    // position 6 starts 45 places after the first.
    const int first = kFirstFieldingPlace + (position - 1) * 9;
    // The poor plays pointer is still null for sets other than 2, so the conditional has to choose
    // 0.0 before it is dereferenced. The percentage needs games above 0.7 of the schedule, which
    // means 114 of 162.
    OfferMarks(book,
             {{first, double(line.G), kWhole},
              {first + 1, double(line.PO), kWhole},
              {first + 2, double(line.A), kWhole},
              {first + 3, double(line.E), kWhole},
              {first + 4, double(chances), kWhole},
              {first + 5, double(line.DP), kWhole},
              {first + 6, double(line.Great), kWhole, two},
              {first + 7, two ? double((*poorPlays)(position, 2)) : 0.0, kWhole, two},
              {first + 8, RecordRatio(line.PO + line.A, chances > 0 ? chances : 1), kAverage,
               games && line.G > 0.7 * *games}},
             texts);
  }
}

// Step 7 of the book: the season's own tests before any part is reached.
bool PassesRecordFilter(store::PlayerRecord& p, EncyclopediaBoxes& boxes, int set) {
  // The upgrade changes the record and has to run before the team tests below; this is why the
  // caller passes a copy.
  store::ApplyTeamNumberUpgrade(p);
  if (platform::TrimmedText(p.LastName.Str()).empty()) return false;
  if (p.Team == 0 || p.Team == 99 || p.Team > 240) return false;
  const bool playoffCopy = p.VelocityMarker == store::kPlayoffCopyMark;
  // Playoff copies pass only when playoff statistics are chosen, and ordinary seasons only when
  // they are not, so the two kinds never compete in one book.
  if (playoffCopy != (boxes.Statistics == kPlayoffStatistics)) return false;
  if (!BoxBlank(boxes.LastText) && !BeginsWithBox(p.LastName.Str(), boxes.LastText)) return false;
  if (!BoxBlank(boxes.FirstText) && !BeginsWithBox(p.FirstName.Str(), boxes.FirstText)) return false;
  if (!AbbreviationPasses(p.FranchiseCode.Str(), boxes.AbbrevText)) return false;
  if (!BoxBlank(boxes.FirstYearText) && store::Val(boxes.FirstYearText) > p.Season) return false;
  if (!BoxBlank(boxes.LastYearText) && store::Val(boxes.LastYearText) < p.Season) return false;
  const int position = boxes.Position;
  if (position >= 1 && position <= 9) {
    // Raising the box to at least 1 shuts out seasons without a game at the chosen position. The
    // change stays in the box for later seasons.
    if (store::Val(boxes.FldGText) < 1) boxes.FldGText = "1";
    const store::FieldingStatLine& line = p.Fielding(position, set);
    if (store::Val(boxes.FldGText) > line.G) return false;
    if (BelowMinimum(boxes.FldEText, line.E)) return false;
  }
  return true;
}

bool BattingPasses(const store::PlayerRecord& p, const EncyclopediaBoxes& boxes, int set, const SeasonFigures& f) {
  const double average = store::Val(boxes.AvgText);
  // The left-hand test of at-bats prevents a division by zero.
  if (average > 0 && (f.AB < 1 || static_cast<double>(f.H) / f.AB < average)) return false;
  const store::BattingExtraLine& extra = p.BattingExtra[set];
  const std::pair<const std::string&, double> minimums[] = {
      {boxes.HRText, f.HR},       {boxes.Htext, f.H},         {boxes.DText, f.Doubles}, {boxes.TText, f.Triples},
      {boxes.RBItext, f.RBI},     {boxes.SBtext, extra.SB},   {boxes.Rtext, extra.R},   {boxes.ABText, f.AB}};
  for (const auto& [box, figure] : minimums) {
    if (BelowMinimum(box, figure)) return false;
  }
  return f.AB + f.BB + f.HBP + f.SH + f.SF != 0;
}

bool PitchingPasses(const store::PlayerRecord& p, const EncyclopediaBoxes& boxes, int set, const SeasonFigures& f) {
  const store::PitchingStatLine& line = p.Pitching[set];
  if (line.G == 0) return false;
  const std::pair<const std::string&, double> minimums[] = {
      {boxes.WINText, line.W},     {boxes.SAVEText, line.Sv}, {boxes.BBtext, f.AgainstBB},
      {boxes.KText, f.AgainstK},   {boxes.CGtext, line.CG},   {boxes.LOSSText, line.L},
      {boxes.IPText, line.Outs / 3.0}};
  for (const auto& [box, figure] : minimums) {
    if (BelowMinimum(box, figure)) return false;
  }
  const double maxEra = store::Val(boxes.ERAText);
  // A maximum of 0 means no limit; otherwise a season without outs fails, since it has no run
  // average to compare.
  return !(maxEra > 0 && (line.Outs < 1 || 9.0 * line.ER / (line.Outs / 3.0) > maxEra));
}

}  // namespace

// Fills the first three grids and leaves the two team grids untouched. Without a current
// encyclopedia no season is offered and only the header rows appear.
void PlayerRecords(RecordBook& book, EncyclopediaBoxes& boxes, int n, int nf, RecordGrids& grids,
                   const EncyclopediaProgress& progress) {
  if (progress) progress(kBuilding);
  book.Reset(n, nf);
  const int set = SearchStatSet(boxes.Statistics);
  static const std::vector<store::PlayerRecord> kNone;
  const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
  const std::vector<store::PlayerRecord>& seasons = files ? store::CachedPlayerSeasons(files->Players) : kNone;
  PoorPlaysReader poor(files ? files->Extension : std::filesystem::path());
  const bool abBoxFilled = !BoxBlank(boxes.ABText);
  for (std::size_t i = 0; i < seasons.size(); ++i) {
    // The copy keeps the changes made by the filter out of the shared cache.
    store::PlayerRecord p = seasons[i];
    if (!PassesRecordFilter(p, boxes, set)) continue;
    // Runs before BattingPasses, which reads the average box.
    NormaliseAverageBox(boxes.AvgText);
    std::optional<SlotTexts> made;
    // Builds the name, franchise and season texts on first demand, so a season that sets no mark
    // costs no string work. It refers to p and made and is valid only within this turn of the
    // loop.
    const SlotTextsFn texts = [&made, &p]() -> const SlotTexts& {
      if (!made) made = SlotTexts{p.FirstName.Str() + " " + p.LastName.Str(), p.FranchiseCode.Str(), std::to_string(p.Season)};
      return *made;
    };
    const std::optional<double> games = ScheduledGames(p);
    const SeasonFigures f = FiguresOf(p, set);
    if (BattingPasses(p, boxes, set, f)) OfferBatting(book, p, set, f, games, abBoxFilled, texts);
    if (PitchingPasses(p, boxes, set, f)) OfferPitching(book, p, set, f, games, texts);
    // Skipped seasons still advance i, so i + 1 remains the record number that PoorPlaysReader
    // needs.
    OfferFielding(book, p, set, games, boxes.Position, poor, static_cast<int>(i + 1), texts);
  }
  FillRecordGrid(grids[0], book, 1, kFirstPitchingPlace - 1, "Player Batting");
  FillRecordGrid(grids[1], book, kFirstPitchingPlace, kFirstFieldingPlace - 1, "Player Pitching");
  FillRecordGrid(grids[2], book, kFirstFieldingPlace, 300, "Player Fielding");
  if (progress) progress("");
}

}  // namespace zephra::reports
