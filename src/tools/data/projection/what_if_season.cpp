/*
 * Replaces the league players' real statistics and ratings with a weighted average of their
 * records from the four seasons before the edition year. The folder name picks the mode, which
 * changes the weights and may scale the counts by playing time. The earlier files go into one
 * table, each player's sums are gathered from it, unmatched players are reported, and only then
 * are the averages applied and written. `Average` and `Apply` share no field names, only the order
 * in which `VisitAveraged` walks a record, so both must keep using that one function.
 */
#include "tools/data/projection/what_if_season.h"

#include <map>
#include <type_traits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/helpers/game_lines.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/numbers.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/records/record_file.h"
#include "store/setup/active_league_scope.h"
#include "store/setup/edition.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/record_count.h"
#include "tools/data/kit/tool_players.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/projection/daily_lineup_tools.h"

namespace zephra::tools::data {

namespace {

using store::PlayerRecord;

constexpr int kShortSeason = 2020;
constexpr double kShortSeasonWeight = 60.0 / 162.0 * 2.0;

// Each averaged field of a record, with whether the playing-time factor
// scales it (statistics) or not (ratings), in one fixed order.
template <class Record, class Visit>
void VisitAveraged(Record& p, Visit visit) {
  // A generic lambda, because the fields differ in type and the record may be const, as it is
  // while summing. The lists are grouped so that each holds a single pointer type.
  const auto line = [&visit](auto& b) {
    for (auto* field : {&b.HR, &b.Triples, &b.Doubles, &b.IBB, &b.HBP, &b.SH, &b.SF}) visit(*field, true);
    for (auto* field : {&b.AB, &b.H, &b.BB, &b.K, &b.RBI}) visit(*field, true);
  };
  for (int split = 1; split <= 2; ++split) {
    line(p.Batting(1, split));
    line(p.Against(1, split));
  }
  auto& extra = p.BattingExtra[1];
  visit(extra.G, true);
  for (auto* field : {&extra.R, &extra.SB, &extra.CS, &extra.GIDP}) visit(*field, true);
  auto& pitching = p.Pitching[1];
  for (auto* field : {&pitching.G, &pitching.GS, &pitching.GF, &pitching.CG, &pitching.Sv, &pitching.W, &pitching.L,
                      &pitching.ShO, &pitching.WP, &pitching.BK, &pitching.GIDPInduced}) {
    visit(*field, true);
  }
  for (auto* field : {&pitching.ER, &pitching.R, &pitching.BF, &pitching.Outs}) visit(*field, true);
  for (int position = 1; position <= 9; ++position) {
    auto& f = p.Fielding(position, 1);
    for (auto* field : {&f.G, &f.E, &f.DP, &f.GS}) visit(*field, true);
    for (auto* field : {&f.PO, &f.A}) visit(*field, true);
    visit(p.Range[position], false);
  }
  for (auto* rating : {&p.OutfieldArm, &p.CatcherArm, &p.BaseRun, &p.DPPivot, &p.PBRate, &p.Durability, &p.BuntHit,
                       &p.SBJump, &p.BuntSac, &p.BatterGB, &p.HitAndRun, &p.BatterType, &p.PitcherType, &p.Field600,
                       &p.HoldRunners, &p.CloserRating, &p.ClutchPitching, &p.StarterRating, &p.FastballSpeed}) {
    visit(*rating, false);
  }
}

using PlayerKey = std::tuple<std::string, std::string, std::string, std::string>;

PlayerKey KeyOf(const PlayerRecord& p) {
  return {platform::UpperCase(p.LastName.Str()), platform::UpperCase(p.FirstName.Str()), p.Bats.Str(), p.Throws.Str()};
}

// The four seasons before the projection year in one table, oldest first,
// and the records of clubs 1..80 by name and hands in table order.
struct EarlierTable {
  std::vector<PlayerRecord> Records;
  std::vector<int> Seasons;
  std::map<PlayerKey, std::vector<std::size_t>> ByKey;
};

EarlierTable ReadEarlierSeasons(int projectionYear) {
  EarlierTable table;
  // Oldest first matters: `Average` walks the matches backwards to meet the latest season first.
  for (int season = projectionYear - 4; season <= projectionYear - 1; ++season) {
    const std::filesystem::path file =
        SeasonFolder(season, season == kShortSeason ? "-WHAT-IF" : "") / store::kPlayerFile;
    const int count = CountRecords(file, store::kPlayerRecordLength);
    // A season without records is skipped, and the others still count.
    if (count <= 0) continue;
    std::vector<PlayerRecord> records;
    store::RecordFile(file, store::kPlayerRecordLength).ReadAll(count, records);
    for (PlayerRecord& p : records) {
      // The key must be made before the record is moved away, and the size taken before the push
      // is the place the record will get. `Records` and `Seasons` grow together, so one index
      // serves both.
      if (p.Team >= 1 && p.Team <= 80) table.ByKey[KeyOf(p)].push_back(table.Records.size());
      table.Records.push_back(std::move(p));
      table.Seasons.push_back(season);
    }
  }
  return table;
}

// A player's weighted sums over his matching records.
struct Averages {
  double Weight = 0;
  bool Found = false;
  int ShortSeasonGames = 0;
  double BattingGames = 0;  // weighted, for the projected games
  double GamesPitched = 0;
  std::vector<double> Sums;
};

Averages Average(const PlayerRecord& p, const EarlierTable& table, WhatIfMode mode, int projectionYear) {
  Averages a;
  const auto it = table.ByKey.find(KeyOf(p));
  if (it == table.ByKey.end()) return a;
  // Latest first, because the weight of an older season depends on the weight gathered so far.
  for (auto i = it->second.rbegin(); i != it->second.rend(); ++i) {
    const PlayerRecord& record = table.Records[*i];
    const int season = table.Seasons[*i];
    if (season == kShortSeason && mode == WhatIfMode::WhatIf) {
      // Unweighted games, batting and pitching together, for comparison with the projected games
      // in `Apply`.
      a.ShortSeasonGames = record.BattingExtra[1].G + record.Pitching[1].G;
    }
    a.Found = true;
    const double f = EarlierRecordWeight(mode, season, projectionYear, a.Weight, record);
    a.Weight += f;
    a.BattingGames += f * record.BattingExtra[1].G;
    a.GamesPitched += f * record.Pitching[1].G;
    if (a.Sums.empty()) {
      // The first match sizes the sums by walking the record once, one zero for each field
      // visited.
      VisitAveraged(record, [&a](const auto&, bool) { a.Sums.push_back(0); });
    }
    std::size_t k = 0;
    VisitAveraged(record, [&](const auto& field, bool) { a.Sums[k++] += f * field; });
  }
  return a;
}

template <class T>
T Stored(double value) {
  const std::int64_t v = store::Int(value);
  // The caller has already added .5; here the value is only cut to a whole number and held within
  // the field's width.
  if constexpr (sizeof(T) == 1) {
    return store::ClampToByte(v);
  } else {
    return store::ClampToInt16(v);
  }
}

void Apply(PlayerRecord& p, const Averages& a, WhatIfMode mode) {
  // The weight is 0 when the sole match is a last season without games in what-if mode. The sums
  // are 0 as well, and the small divisor makes the fields 0 rather than the result of 0 / 0.
  const double t = a.Weight == 0 ? 0.0001 : a.Weight;
  double m = 1;
  if (mode == WhatIfMode::WhatIf && a.ShortSeasonGames > 0) {
    // Batting and pitching games are averaged and rounded apart, then added, the same way the
    // short season's games were counted.
    const int projected = static_cast<int>(store::Int(a.BattingGames / t + 0.55) + store::Int(a.GamesPitched / t + 0.45));
    m = PlayingTimeFactor(a.ShortSeasonGames, projected);
  }
  std::size_t k = 0;
  VisitAveraged(p, [&](auto& field, bool scaled) {
    using Field = std::remove_reference_t<decltype(field)>;
    // A sum of 150 over weight 1.65 is 90.9 and stored as 91; with a factor of .8 it becomes 73.
    // Ratings skip the factor.
    field = Stored<Field>(a.Sums[k++] / t * (scaled ? m : 1.0) + 0.5);
  });
  // The totals are not among the visited fields, so they are rebuilt from the averaged splits.
  p.SeasonBatting = game::Plus(p.Batting(1, 1), p.Batting(1, 2));
  p.SeasonAgainst = game::Plus(p.Against(1, 1), p.Against(1, 2));
  p.PitcherTypeDerived = 0;
}

}  // namespace

WhatIfMode WhatIfModeOf(const std::filesystem::path& leagueFolder) {
  const std::string name = platform::UpperCase(leagueFolder.string());
  // Trailing separators are dropped before the ending is tested. For an empty path npos + 1 wraps
  // to 0, the view is empty and the mode is Projection.
  const std::string_view trimmed = std::string_view(name).substr(0, name.find_last_not_of("/\\") + 1);
  return trimmed.ends_with("WHAT-IF") ? WhatIfMode::WhatIf : WhatIfMode::Projection;
}

double EarlierRecordWeight(WhatIfMode mode, int season, int projectionYear, double accumulated,
                           const PlayerRecord& record) {
  const bool whatIf = mode == WhatIfMode::WhatIf;
  if (season == projectionYear - 1) {
    if (!whatIf) return 1;
    // A what-if last season weighs 60 / 162 x 2, about .74, and nothing if he did not play.
    return record.BattingExtra[1].G > 0 || record.Pitching[1].G > 0 ? kShortSeasonWeight : 0;
  }
  // The first record that counts gets full weight, however old it is.
  if (accumulated == 0) return 1;
  // In projection mode the shares below are plainly .4, .25 and .15 of the weight so far; in
  // what-if mode they become .5, .28125 and .165.
  const double a = whatIf ? 1.25 : 1;
  double f = 0;
  if (season == projectionYear - 2) f = accumulated * 0.4 * a;
  if (season == projectionYear - 3) f = accumulated * 0.25 * (a + 1) / 2;
  if (season == projectionYear - 4) f = accumulated * 0.15 * (a + 1.5) / 2.5;
  // After a what-if last season of .74 the next older record gets a full 1, bringing the sum to
  // 1.74.
  if (accumulated < 1) f = 1;
  if (projectionYear == kShortSeason) f *= 0.75;
  return f;
}

double PlayingTimeFactor(int games, int projected) {
  if (projected <= 0) return 1;
  // Three tenths rest on the projection and seven on the games played: 60 games of 80 projected
  // give (24 + 42) / 80 = .825.
  double m = (0.3 * projected + 0.7 * games) / projected;
  // Few games cut further: 9 games take off a tenth, 1 game half.
  if (games < 10) m *= 1 - (11 - games) * 0.05;
  if (games > 1.1 * projected) m *= 0.99;
  // Beyond 1.2 times both cuts apply: 100 games of 80 projected give 1.175 x .99 x .99, about
  // 1.15.
  if (games > 1.2 * projected) m *= 0.99;
  return m;
}

bool CreateWhatIfOrProjection(const std::filesystem::path& league, platform::Talk& talk) {
  constexpr std::string_view kAsk = "Create WHAT IF or PROJECTION?";
  // Answering No leaves before anything is read or changed.
  if (!talk.YesNoWith(platform::DialogIcon::Critical, kAsk, kAsk)) return false;
  const int projectionYear = store::EditionYear;
  const WhatIfMode mode = WhatIfModeOf(league);
  const EarlierTable table = ReadEarlierSeasons(projectionYear);
  ReadToolPlayers(league);
  store::LeaguePlayerTables& tables = store::PlayerTables();
  std::vector<std::string> review = {"Possible Missing Players or Name Changes!", ""};
  std::vector<Averages> averages;
  averages.reserve(static_cast<std::size_t>(tables.LeaguePlayerCount));
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const PlayerRecord& p = tables.LeaguePlayers(n);
    // Pushed for every player, matched or not, so that entry n - 1 belongs to player n when the
    // averages are applied.
    averages.push_back(Average(p, table, mode, projectionYear));
    // Only players of clubs 1 to 80 are listed; others without a match are passed over in silence.
    if (!averages.back().Found && p.Team >= 1 && p.Team <= 80) {
      review.push_back(std::string(platform::Trimmed(p.LastName.Str())) + "," +
                       std::string(platform::Trimmed(p.FirstName.Str())));
    }
  }
  {
    // The report lies in the league's folder, where the report viewer reads it.
    const store::ActiveLeagueScope active(league);
    // The text is written before the viewer is started, and the report appears even when no name
    // follows its heading.
    reports::WriteReportFile(review);
    reports::Report().ReportKind = "DATA";
    reports::StatReportXXX();
  }
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) {
    const Averages& a = averages[static_cast<std::size_t>(n - 1)];
    // A player of no earlier record keeps what he has rather than zeros.
    if (a.Found) Apply(tables.LeaguePlayers(n), a, mode);
  }
  store::WriteLeaguePlayers(league);
  ClearDailys(league);
  store::OpenLeague(league);
  // Fetched after the league is opened, so the edits go to the rules as opened and are then saved.
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.UseDailyLineups = 0;
  rules.UseTransactionDates = 0;
  rules.RulesSeasonGames = 162;
  store::SaveLeagueRules(league);
  TellDone(talk, "Done with WHAT IF!");
  return true;
}

}  // namespace zephra::tools::data
