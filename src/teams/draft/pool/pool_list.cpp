/*
 * Builds the free-agent list that the draft window shows. A first pass over the pool picks the
 * matching free agents and sorts them into usage bands; if too many match, the lowest bands are
 * dropped, and only the remaining players are valued and made into rows. Valuations are slow to
 * find and are cached by player number until `ForgetPoolValues`, which must be called whenever the
 * pool's records are read anew. Filters, results and the grid live in one shared `PoolListState`,
 * so a later search can build on the rows of the last one.
 */
#include "teams/draft/pool/pool_list.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string_view>

#include "platform/text_helpers.h"
#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/state/cursors.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/state/window_flags.h"
#include "teams/draft/draft_eligibility.h"
#include "teams/draft/pool/draft_epc.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_view.h"
#include "teams/draft/pool/pool_columns.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

enum PlayerKind {
  kAllPlayers,
  kAllBatters,
  kAllPitchers,
  kStartingPitchers,
  kReliefPitchers,
  // The value is 5, so kinds 5 to 12 give positions 2 to 9 after subtracting 3. Kinds inserted
  // before this one would break that.
  kFirstPosition,  // "Catchers" .. "Right Fielders": position index - 3
  kOutfielders = 13,
};

// The figures of each player, found on his first listing after a pool load.
struct ValueCache {
  std::vector<PoolValues> Values;
  // Tells a figure that was found to be 0 from one not yet worked out. Both vectors are resized
  // and cleared together.
  std::vector<bool> Known;
};

ValueCache& Cache() {
  static ValueCache cache;
  return cache;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string Trim(std::string_view text) { return std::string(platform::TrimmedText(text)); }

bool IsOnList(const std::vector<int>& list, int player) {
  return std::find(list.begin(), list.end(), player) != list.end();
}

// A year box bounds the season only with a value in 1870..2100.
int YearBound(const std::string& text) {
  const double value = store::Val(text);
  // Zero stands for no bound: an empty box or 1869 leaves that end open, 1995 limits it.
  return value >= 1870 && value <= 2100 ? static_cast<int>(value) : 0;
}

int PlateAppearances(const store::BattingStatLine& b) { return b.AB + b.BB + b.HBP + b.SH + b.SF; }

bool PassesKind(const store::PlayerRecord& p, int kind) {
  const store::PitchingStatLine& s = p.Pitching[1];
  switch (kind) {
    case kAllPlayers:
      return true;
    case kAllBatters: {
      const int asBatter = p.Batting(1, 1).AB + p.Batting(1, 2).AB;
      const int against = p.Against(1, 1).AB + p.Against(1, 2).AB;
      // Leaves out anyone who pitched without a batting game, pitched more than 3 games, or has
      // fewer at-bats than were made against him. A hitter with 2 games pitched, 400 at-bats and
      // 12 against stays.
      return !(s.G > 0 && p.BattingExtra[1].G == 0) && s.G <= 3 && asBatter >= against;
    }
    case kAllPitchers:
      return s.G > 0;
    case kStartingPitchers:
      return s.GS > 0;
    case kReliefPitchers:
      // At least one game was not a start: 31 games with 30 starts pass, 30 with 30 do not, nor
      // does a player without games.
      return s.G != s.GS;
    case kOutfielders:
      return p.Fielding(7, 1).G + p.Fielding(8, 1).G + p.Fielding(9, 1).G > 0;
    default:
      // Unknown kinds match nobody; the range test also keeps the position within 2..9.
      return kind > kReliefPitchers && kind < kOutfielders && p.Fielding(kind - 3, 1).G > 0;
  }
}

bool PassesHands(const store::PlayerRecord& p, int bats, int throws) {
  static constexpr std::string_view kHand[] = {"", "L", "R", "S"};
  // A filter value outside the listed hands means no filter, and the test keeps the index inside
  // the table.
  if (bats >= 1 && bats <= 3 && p.Bats.Str() != kHand[bats]) return false;
  if (throws >= 1 && throws <= 2 && p.Throws.Str() != kHand[throws]) return false;
  return true;
}

// The filters of the scan that do not depend on the usage minimum.
struct Scan {
  const store::DraftLogRecord& Log;
  int AgeMax;
  std::string Abbrev;
  std::string Search;
  int FirstYear;
  int LastYear;

  bool Matches(const store::PlayerRecord& p) const {
    // Records outside these leagues and seasons, or with negative at-bats below, are never matched
    // by the scan.
    if (p.League > 20 || p.League < 1 || p.Season > 2050 || p.Season < 1850) return false;
    for (int split = 1; split <= 2; ++split) {
      if (p.Batting(1, split).AB < 0 || p.Against(1, split).AB < 0) return false;
    }
    if (p.Age > AgeMax) return false;
    if (!CheckEligibleToDraft(p)) return false;
    if (!Abbrev.empty() && !Upper(p.OriginalTeam.Str()).starts_with(Abbrev)) return false;
    if (!Search.empty() && !Upper(p.LastName.Str() + "," + p.FirstName.Str()).starts_with(Search)) return false;
    if (FirstYear != 0 && p.Season < FirstYear) return false;
    if (LastYear != 0 && p.Season > LastYear) return false;
    if (!PassesKind(p, Log.PlayersFilter)) return false;
    if (!PassesHands(p, Log.BatsFilter, Log.ThrowsFilter)) return false;
    const int plateAppearances = PlateAppearances(p.Batting(1, 1)) + PlateAppearances(p.Batting(1, 2));
    // The filters count in steps: 2 asks for 200 plate appearances, and 4 in the next line for 100
    // innings, which is 300 outs.
    if (plateAppearances < Log.PaMinFilter * 100) return false;
    return p.Pitching[1].Outs / 3.0 >= Log.IpMinFilter * 25;
  }
};

// The usage band of a match: he stays listed under a usage minimum of 100 x
// band or less; a band below 0 never, one of previous results always.
int UsageBand(const store::PlayerRecord& p) {
  // A hitter counts by at-bats plus walks, a pitcher by outs, whichever is larger: 450 + 60 falls
  // in band 5, 650 outs in band 6.
  const int usage = std::max(p.SeasonBatting.AB + p.SeasonBatting.BB, int{p.Pitching[1].Outs});
  // Tested before dividing, since integer division would turn -50 into band 0 and list him.
  return usage < 0 ? -1 : usage / 100;
}

const PoolValues& ValuesOf(int player, store::PlayerRecord& p) {
  ValueCache& cache = Cache();
  const auto index = static_cast<std::size_t>(player);
  // Growing the vectors can move their contents, so a reference returned earlier must not be used
  // after the next call.
  if (cache.Known.size() <= index) {
    cache.Known.resize(index + 1, false);
    cache.Values.resize(index + 1);
  }
  PoolValues& v = cache.Values[index];
  if (cache.Known[index]) return v;
  store::Cursors& cursor = store::Cursor();
  cursor.PlayerSlot = player;
  cursor.StatSet = 1;
  const bool ownLeagueRow = p.Season > 1870 && p.Season <= 2050 && (p.League == 1 || p.League == 2);
  // Must be set before the rating call and before `FindDraftEPC` below, which expects its caller
  // to have chosen the era row.
  store::Eras().EraLeague = ownLeagueRow ? p.League : 1;
  ratings::SetRatingSalaryWAR();
  ratings::LeagueValueTables& values = ratings::LeagueValues();
  v.War = values.LeagueWARValues(player);
  v.Rating = values.LeagueRatingValues(player);
  v.Salary = values.LeagueSalaryValues(player);
  v.RealSalary = store::PlayerTables().LeaguePlayers2(player).Salary;
  v.Position = PoolPrimaryPosition(p);
  v.Epc = FindDraftEPC(player);
  // Set last, so that an entry counts as known only when all of its figures are filled in.
  cache.Known[index] = true;
  return v;
}

PoolColumnSwitches Switches(const PoolFilters& f, const store::DraftLogRecord& log) {
  PoolColumnSwitches s;
  // Display filters above 2 fall back to the general layout.
  s.Layout = std::min<int>(log.DisplayFilter, 2);
  s.OriginalTeam = f.OriginalTeamCheck;
  s.War = f.WarCheck;
  s.Rating = f.RatingCheck;
  s.Salary = f.SalaryCheck;
  s.SalaryScale = store::League().LeagueRules.SalaryScale;
  s.NameHeader = f.PlayerListText;
  return s;
}

// The lowest usage minimum (a multiple of 100) that leaves fewer than
// 5000 of the matches.
int UsageMinimumFor(const std::vector<int>& bands) {
  int top = 0;
  // Players of previous results carry INT_MAX; left in, it would make the band table enormous.
  for (int band : bands) top = std::max(top, band == INT_MAX ? 0 : band);
  // One counter for each band from 0 to `top`, with one to spare. Negative bands are not counted,
  // as they are not listed.
  std::vector<int> atBand(static_cast<std::size_t>(top) + 2, 0);
  int always = 0;
  for (int band : bands) {
    if (band == INT_MAX) {
      ++always;
    } else if (band >= 0) {
      ++atBand[static_cast<std::size_t>(band)];
    }
  }
  int kept = always;
  for (int count : atBand) kept += count;
  int minimumBand = 0;
  // Drops whole bands from the bottom until the rest fits. With a limit of 5000 and 3000, 1500 and
  // 1000 players in bands 0 to 2, the total of 5500 falls to 2500 and the result is band 1, a
  // usage minimum of 100. Previous results are never dropped, so they alone can still exceed the
  // limit.
  while (kept >= kPoolDisplayLimit && minimumBand <= top) {
    kept -= atBand[static_cast<std::size_t>(minimumBand)];
    ++minimumBand;
  }
  return minimumBand;
}

void BuildGrid(PoolListState& state) {
  store::DraftLogRecord& log = store::League().DraftLog;
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // The age limit above 99 is cut for good.
  if (rules.DraftEligibilityLimits[6] > 99) rules.DraftEligibilityLimits[6] = 99;
  const PoolFilters& f = state.Filters;
  // Text of blanks only means no search. Otherwise the blanks are kept and must match: SMITH,J
  // finds Smith,John, but a blank after the comma does not.
  const std::string typed = Trim(f.SearchText).empty() ? "" : Upper(f.SearchText);
  const Scan scan{log, store::Setup().DraftAgeMaxChoice, Upper(Trim(f.AbbrevText)), typed,
                  YearBound(f.FirstYearText), YearBound(f.LastYearText)};

  store::LeaguePlayerTables& tables = store::PlayerTables();
  const int count = std::min<int>(tables.LeaguePlayerCount, static_cast<int>(tables.Players.size()));
  std::vector<int> matches;
  std::vector<int> bands;
  for (int player = 1; player <= count; ++player) {
    const store::PlayerRecord& p = tables.LeaguePlayers(player);
    if (p.Team != store::kFreeAgentTeam) continue;
    // Previous results skip the filters, but a player who has left the pool since then was already
    // passed over above.
    if (IsOnList(state.PreviousResults, player)) {
      matches.push_back(player);
      bands.push_back(INT_MAX);
    } else if (scan.Matches(p)) {
      matches.push_back(player);
      bands.push_back(UsageBand(p));
    }
  }
  // Needs the bands of all matches, which is why no row is built in the pass above.
  const int minimumBand = UsageMinimumFor(bands);

  PoolGrid& grid = state.Grid;
  const PoolColumnSwitches switches = Switches(f, log);
  // Row 0 is the header, so players start at row 1 and the row count is one more than the number
  // listed.
  grid.Rows.assign(1, {});
  PoolHeaders(switches, grid.Rows[0], grid.Widths);
  grid.UsageMinimum = minimumBand * 100;
  state.Results.clear();
  store::Cursors& cursor = store::Cursor();
  // `ValuesOf` moves the shared player slot for each player it has to value; it is put back after
  // the loop.
  const int playerSlot = cursor.PlayerSlot;
  for (std::size_t i = 0; i < matches.size(); ++i) {
    // With no minimum this still removes band -1, as -1 is below 0.
    if (bands[i] < minimumBand) continue;
    const int player = matches[i];
    store::PlayerRecord& p = tables.LeaguePlayers(player);
    state.Results.push_back(player);
    const PoolValues& values = ValuesOf(player, p);
    // He cannot play where he never played.
    for (int position = 2; position <= 9; ++position) {
      // Changes the pool's record in memory, not just the cell, and must come before the row is
      // made from it.
      if (p.Fielding(position, 1).G == 0) p.Range[position] = 0;
    }
    grid.Rows.emplace_back();
    PoolRow(switches, player, p, values, grid.Rows.back());
  }
  cursor.PlayerSlot = playerSlot;
  cursor.StatSet = 1;

  const int rows = static_cast<int>(grid.Rows.size());
  grid.LabelShown = minimumBand > 0 || rows < kPoolDisplayLimit;
  grid.Label = minimumBand > 0 ? kPoolOverflowText : " " + std::to_string(rows - 1) + " Free Agents Found. ";
  // Index 4 is the age column set up by `PoolHeaders`, and the last two are the plain and the
  // formatted salary. A new column there would shift these.
  if (!f.AgeCheck) grid.Widths[4] = 0;
  if (!f.SalaryCheck) {
    grid.Widths[grid.Widths.size() - 1] = 0;
    grid.Widths[grid.Widths.size() - 2] = 0;
  }
  // Both at 0 means that no sort was chosen yet; the list then starts sorted by name, column 1.
  if (state.SortColumn == 0 && state.SortOrder == 0) {
    state.SortColumn = 1;
    state.SortOrder = 1;
  }
  SortPoolGrid(grid, state.SortColumn, state.SortOrder);
}

}  // namespace

int PoolGrid::PlayerAt(int row) const {
  if (row < 1 || row >= static_cast<int>(Rows.size())) return 0;
  // Reads the number from the hidden first cell, so the answer stays right after sorting. The
  // header and rows outside the grid give 0.
  return static_cast<int>(store::Val(Rows[static_cast<std::size_t>(row)][0]));
}

PoolListState& PoolList() {
  static PoolListState state;
  return state;
}

void ResetPoolList() {
  PoolList() = PoolListState{};
  ForgetPoolValues();
}

void ForgetPoolValues() {
  Cache().Known.clear();
  Cache().Values.clear();
}

void DisplayAgents() {
  PoolListState& state = PoolList();
  // Comes before the suppress test, so a call with the window closed does not use up the request
  // to skip one display.
  if (!store::DraftWindowVisible()) return;
  LeagueOpsState& ops = LeagueOps();
  if (ops.DraftDisplaySuppress) {
    ops.DraftDisplaySuppress = false;
    return;
  }
  // In a combined search the list waits for an explicit refresh, so changing a filter alone does
  // not add players.
  if (state.Filters.ComboSearch && !state.RefreshRequested) return;
  if (state.Filters.ComboSearch) {
    // Taken before `BuildGrid` clears the results. These already include earlier rounds, so every
    // refresh adds its matches to all that were listed.
    state.PreviousResults = state.Results;
  } else {
    state.PreviousResults.clear();
  }
  BuildGrid(state);
  // Cleared after the build, so that each request gives one refresh.
  state.RefreshRequested = false;
  CurrentDraftView().RefreshPool();
}

}  // namespace zephra::teams
