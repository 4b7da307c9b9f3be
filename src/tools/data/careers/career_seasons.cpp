/*
 * Turns one person's rows into a player record per season. BuildCareerSeasons clears the caller's
 * CareerSeasons, then adds batting, pitching, fielding and outfield rows in turn, dividing hits by
 * park factors on the way. The order matters: the outfield sharing needs the totals gathered by
 * the fielding pass, and the career totals are summed from the finished lines. The same
 * CareerSeasons can be reused from person to person.
 */
#include "tools/data/careers/career_seasons.h"

#include <array>
#include <utility>

#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/eras_parks/park_tables.h"

namespace zephra::tools::data {

namespace {

constexpr int kFirstCountedSeason = 1880;
constexpr int kLastStrikeoutEstimate = 1919;
constexpr int kLastOutfieldShareSeason = 1953;
constexpr int kOutfieldPosition = 10;

// A bare digit names a base, so "1" is first base (3) and not the pitcher; codes that are not
// listed give 0 and their counts are dropped.
constexpr std::array<std::pair<std::string_view, int>, 14> kPositions = {{
    {"P", 1}, {"C", 2}, {"1B", 3}, {"1", 3}, {"2B", 4}, {"2", 4}, {"3B", 5},
    {"3", 5}, {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9}, {"OF", 10}, {"", 0}}};

int PositionOf(std::string_view code) {
  for (const auto& [name, position] : kPositions) {
    if (!name.empty() && name == code) return position;
  }
  return 0;
}

// CareerSeasons::Season does not check its index, so a row's season has to pass this test or a
// narrower one first.
bool InTable(int s) { return s >= kFirstCareerSeason && s <= kLastCareerSeason; }

// Adds x to a count, the sum rounded half to even and kept in the field's range.
template <class T>
void Add(T& field, double x) {
  const std::int64_t sum = store::RoundHalfEven(static_cast<double>(field) + x);
  if constexpr (sizeof(T) == 1) {
    field = store::ClampToByte(sum);
  } else {
    field = store::ClampToInt16(sum);
  }
}

struct ParkFactors {
  double H = 1, Doubles = 1, Triples = 1, HR = 1;
};

// The park is looked up by season and last name, not by the row's team, so the rows of one season
// share it. An unknown name or a number outside the park table falls back to park 1, which keeps
// the table access in range.
int HomePark(const CareerInputs& inputs, const PersonLine& person, int s) {
  const auto it = inputs.FirstParkBySeasonName.find(CatalogParkKey(s, person.Last));
  return it == inputs.FirstParkBySeasonName.end() || it->second < 1 || it->second > store::kParkCount ? 1
                                                                                                        : it->second;
}

// Each table is read for the season at hand 1 (left) and hand 2 (right), and `factor` blends the
// two for the player.
template <class Factor>
ParkFactors FactorsOf(int park, int s, Factor factor) {
  const store::ParkRecord& p = store::Parks(park);
  const auto of = [&](const store::HandFactors& table) { return factor(table(s, 1), table(s, 2)); };
  return {of(p.HitFactors), of(p.DoubleFactors), of(p.TripleFactors), of(p.HomeRunFactors)};
}

// Dividing by the factors takes the home park out of the hits: 150 hits at 1.05 become 142.86,
// stored as 143 on an empty line. The other counts go in as they are.
void AddBatting(const BattingRow& b, const ParkFactors& f, store::PlayerRecord& line) {
  store::BattingExtraLine& extra = line.BattingExtra[1];
  Add(extra.G, b.G);
  Add(extra.R, b.R);
  Add(extra.SB, b.SB);
  Add(extra.CS, b.CS);
  Add(extra.GIDP, b.GIDP);
  store::BattingStatLine& real = line.SeasonBatting;
  Add(real.AB, b.AB);
  Add(real.H, b.H / f.H);
  Add(real.Doubles, b.Doubles / f.Doubles);
  Add(real.Triples, b.Triples / f.Triples);
  Add(real.HR, b.HR / f.HR);
  Add(real.RBI, b.RBI);
  Add(real.BB, b.BB);
  Add(real.K, b.K);
  Add(real.IBB, b.IBB);
  Add(real.HBP, b.HBP);
  Add(real.SH, b.SH);
  Add(real.SF, b.SF);
}

// Fills in missing strikeouts from the league's rate per thousand, spread over the at-bats that
// were not hits. With a strikeout rate of 60 and a hits rate of 250, 400 at-bats and 100 hits give
// 60 / 750 * 300 = 24. A season with nine at-bats or fewer keeps its zero.
void EstimateEarlyStrikeouts(int league, int s, store::BattingStatLine& real) {
  if (s > kLastStrikeoutEstimate || real.K != 0 || real.AB <= 9) return;
  const store::EraRecord& era = store::EraRowClamped(league, s);
  // A hits rate of 1000 would make the divisor below zero or negative.
  if (era.HitsRate >= 1000) return;
  real.K = store::ClampToInt16(store::Int(era.StrikeoutRate / (1000 - era.HitsRate) * (real.AB - real.H) + 0.5));
}

void AddPitching(const PitchingRow& p, const ParkFactors& f, int league, int s, store::PlayerRecord& line) {
  store::PitchingStatLine& pit = line.Pitching[1];
  Add(pit.W, p.W);
  Add(pit.L, p.L);
  Add(pit.G, p.G);
  Add(pit.GS, p.GS);
  Add(pit.CG, p.CG);
  Add(pit.ShO, p.ShO);
  Add(pit.Sv, p.Sv);
  Add(pit.Outs, p.Outs);
  const double hits = p.H / f.H;
  const store::EraRecord& era = store::EraRowClamped(league, s);
  // Doubles and triples allowed are estimated as the league's share of hits: 200 hits at a hits
  // rate of 250 and a doubles rate of 40 give 200 * 40 / 250 = 32. Without a hits rate both stay
  // at nothing added.
  const double perHit = era.HitsRate != 0 ? 1 / era.HitsRate : 0;
  store::BattingStatLine& against = line.SeasonAgainst;
  Add(against.H, hits);
  Add(against.Doubles, hits * era.DoublesRate * perHit);
  Add(against.Triples, hits * era.TriplesRate * perHit);
  Add(pit.ER, p.ER);
  Add(against.HR, p.HR / f.HR);
  Add(against.BB, p.BB);
  Add(against.K, p.K);
  Add(against.IBB, p.IBB);
  Add(pit.WP, p.WP);
  Add(against.HBP, p.HBP);
  Add(pit.BK, p.BK);
  Add(pit.BF, p.BF);
  Add(pit.GF, p.GF);
  Add(pit.R, p.R);
  Add(against.SH, p.SH);
  Add(against.SF, p.SF);
  Add(pit.GIDPInduced, p.GIDP);
}

void AddFielding(const FieldingRow& row, store::FieldingStatLine& line) {
  Add(line.G, row.G);
  Add(line.PO, row.PO);
  Add(line.A, row.A);
  Add(line.E, row.E);
  Add(line.DP, row.DP);
}

// Returns null when the player has no rows in the table; the pointer reaches into the inputs, so
// they must not change while it is in use.
template <class Row>
const std::vector<Row>* RowsOf(const std::unordered_map<std::string, std::vector<Row>>& table, const std::string& id) {
  const auto it = table.find(id);
  return it == table.end() ? nullptr : &it->second;
}

// Splits a season's combined outfield counts by games played in left, center and right, positions
// 7 to 9. With 30, 90 and 0 games, 200 putouts become 50, 150 and none.
void ShareOutfield(const std::vector<OutfieldGamesRow>& rows, CareerSeasons& career) {
  std::array<double, 3> shares{};
  for (const OutfieldGamesRow& row : rows) {
    if (row.Season < kFirstCountedSeason || row.Season > kLastOutfieldShareSeason) continue;
    store::PlayerRecord& line = career.Season(row.Season);
    const std::array<double, 3> games = {row.LeftField, row.CenterField, row.RightField};
    // Assigned and not added, so these games replace what the fielding and split rows had put
    // there.
    for (int i = 0; i < 3; ++i) line.Fielding(7 + i, 1).G = store::ClampToByte(store::RoundHalfEven(games[i]));
    const double sum = games[0] + games[1] + games[2];
    if (sum > 0) {
      for (int i = 0; i < 3; ++i) shares[i] = games[i] / sum;
    }
    const OutfieldTotals& of = career.Outfield[row.Season];
    for (int i = 0; i < 3; ++i) {
      if (shares[i] <= 0) continue;
      store::FieldingStatLine& f = line.Fielding(7 + i, 1);
      f.A = store::ClampToInt16(store::RoundHalfEven(of.A * shares[i]));
      f.PO = store::ClampToInt16(store::RoundHalfEven(of.PO * shares[i]));
      f.E = store::ClampToByte(store::RoundHalfEven(of.E * shares[i]));
      f.DP = store::ClampToByte(store::RoundHalfEven(of.DP * shares[i]));
    }
  }
}

}  // namespace

// One line for each season from 1870 to 2050, 181 in all; Clear resets them in place.
CareerSeasons::CareerSeasons() : Lines(kLastCareerSeason - kFirstCareerSeason + 1) {}

void CareerSeasons::Clear() {
  for (store::PlayerRecord& line : Lines) line = store::PlayerRecord{};
  League = {};
  Outfield = {};
  Totals = {};
}

int LeagueIndex(std::string_view code) {
  if (code == "1" || code == "NL") return 1;
  if (code == "2" || code == "AL") return 2;
  if (code == "AA" || code == "FL") return 3;
  return 4;
}

// Half the weight is a neutral 100, so a table value of 120 gives (120 + 100) / 200 = 1.10. A
// batter who is neither "L" nor "R" counts the right-handed table twice: 130 left and 100 right
// give 630 / 600 = 1.05.
double BatterParkFactor(std::string_view bats, int leftTable, int rightTable) {
  if (bats == "L") return (leftTable + 100) / 200.0;
  if (bats == "R") return (rightTable + 100) / 200.0;
  return (leftTable + 2.0 * rightTable + 300) / 600.0;
}

// The same half-neutral blend with other hand weights, 1 to 2.5 for a left-hander and 1.5 to 2
// otherwise. Tables of 100 left and 140 right give 800 / 700 = 1.143 and 780 / 700 = 1.114.
double PitcherParkFactor(std::string_view throws, int leftTable, int rightTable) {
  if (throws == "L") return (350 + leftTable + 2.5 * rightTable) / 700.0;
  return (350 + 1.5 * leftTable + 2.0 * rightTable) / 700.0;
}

void BuildCareerSeasons(const CareerInputs& inputs, const PersonLine& person, int last, CareerSeasons& career) {
  career.Clear();
  const std::string& id = person.Key;
  if (const auto* rows = RowsOf(inputs.Batting, id)) {
    for (const SeasonRow<BattingRow>& row : *rows) {
      const int s = row.Season;
      if (s < kFirstCountedSeason || !InTable(s)) continue;
      store::PlayerRecord& line = career.Season(s);
      // Once a batting row with games has been counted for the last season, its further batting
      // rows are passed over; pitching and fielding rows have no such test.
      if (s == last && line.BattingExtra[1].G > 0) continue;
      // Later rows overwrite this, so a season ends with the league of the last row that reached
      // it, fielding after pitching after batting.
      career.League[s] = LeagueIndex(row.League);
      const ParkFactors f = FactorsOf(HomePark(inputs, person, s), s, [&person](int left, int right) {
        return BatterParkFactor(person.Bats, left, right);
      });
      AddBatting(row.Stats, f, line);
      EstimateEarlyStrikeouts(career.League[s], s, line.SeasonBatting);
    }
  }
  if (const auto* rows = RowsOf(inputs.Pitching, id)) {
    for (const SeasonRow<PitchingRow>& row : *rows) {
      const int s = row.Season;
      if (s < kFirstCountedSeason || !InTable(s)) continue;
      career.League[s] = LeagueIndex(row.League);
      const ParkFactors f = FactorsOf(HomePark(inputs, person, s), s, [&person](int left, int right) {
        return PitcherParkFactor(person.Throws, left, right);
      });
      AddPitching(row.Stats, f, career.League[s], s, career.Season(s));
    }
  }
  if (const auto* rows = RowsOf(inputs.Fielding, id)) {
    for (const SeasonRow<FieldingRow>& row : *rows) {
      const int s = row.Season;
      // Fielding is taken from 1870 on, ten years before batting and pitching are counted.
      if (!InTable(s)) continue;
      career.League[s] = LeagueIndex(row.League);
      const int position = PositionOf(row.Stats.Position);
      store::PlayerRecord& line = career.Season(s);
      if (position >= 1 && position <= 9) {
        AddFielding(row.Stats, line.Fielding(position, 1));
        if (position == 2) Add(line.PassedBalls[1], row.Stats.PB);
      } else if (position == kOutfieldPosition && s <= kLastOutfieldShareSeason) {
        OutfieldTotals& of = career.Outfield[s];
        of.G += row.Stats.G, of.PO += row.Stats.PO, of.A += row.Stats.A, of.E += row.Stats.E, of.DP += row.Stats.DP;
      }
    }
  }
  if (const auto* rows = RowsOf(inputs.OutfieldSplit, id)) {
    for (const SeasonRow<FieldingRow>& row : *rows) {
      const int position = PositionOf(row.Stats.Position);
      if (!InTable(row.Season) || position < 7 || position > 9) continue;
      career.League[row.Season] = LeagueIndex(row.League);
      AddFielding(row.Stats, career.Season(row.Season).Fielding(position, 1));
    }
  }
  // Has to follow the fielding pass, which fills the totals it divides.
  if (const auto* rows = RowsOf(inputs.OutfieldGames, id)) ShareOutfield(*rows, career);
  // Summed from the rounded, range-limited lines and not from the raw rows, so the totals agree
  // with what the seasons hold.
  for (const store::PlayerRecord& line : career.Lines) {
    career.Totals.PlateAppearances += line.SeasonBatting.AB + line.SeasonBatting.BB;
    career.Totals.Outs += line.Pitching[1].Outs;
    career.Totals.Games += line.Pitching[1].G;
    career.Totals.Starts += line.Pitching[1].GS;
    career.Totals.Saves += line.Pitching[1].Sv;
    career.Totals.CompleteGames += line.Pitching[1].CG;
  }
}

}  // namespace zephra::tools::data
