/*
 * Gathers separate league-wide tools that share little beyond the club walk. The manager reset and
 * the hand splits go through ForEachClubLoaded and change the club held in side 1. The legacy test
 * instead points shared folder state at the given league for the length of one step. The hand
 * splits first rebuild a total from its two lines, then give the left line a share and the right
 * line the rest. The WAR export is plain text work from one table to another file.
 */
#include "tools/data/maintenance/league_maintenance.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>

#include "manager/default_settings.h"
#include "platform/talk.h"
#include "store/basics/numbers.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/setup/active_league_scope.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/text_items.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/legacy/legacy_aging.h"
#include "teams/legacy/legacy_generic.h"
#include "teams/legacy/legacy_retirements.h"
#include "teams/legacy/legacy_rookies.h"
#include "teams/legacy/legacy_snip.h"
#include "teams/legacy/legacy_state.h"
#include "teams/legacy/legacy_variety.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/maintenance/manager_reset.h"

namespace zephra::tools::data {

namespace {

using store::BattingStatLine;

// ResetLoadedClubManager works on side 1, so the clubs must be loaded there.
constexpr int kSide = 1;
constexpr int kWarItems = 14;
constexpr int kNewestWarSeason = 2023;
constexpr int kOldestWarSeason = 1900;
constexpr char kWarTable[] = "WAR Weights.csv";
constexpr char kWarRows[] = "WAR Weight Rows.txt";

// The shares of the line against left-handers: `AtBats` for at-bats and
// strikeouts, `Hits` for hits, walks and runs batted in, `ExtraBases` for
// doubles, triples and home runs.
struct HandShares {
  double AtBats;
  double Hits;
  double ExtraBases;
};

// The steps of the legacy roll a test button runs, by its index.
const std::array<std::function<void()>, 6> kLegacySteps = {
    [] { teams::LegacyGeneric(); },
    [] { teams::LegacyVariety(); },
    [] {
      // The aging step and both rookie steps load this first; the other three steps run without
      // it.
      teams::LoadLegacySnip();
      teams::LegacyAging();
    },
    [] {
      teams::LoadLegacySnip();
      teams::LegacyRookiesREAL();
    },
    [] {
      teams::LoadLegacySnip();
      teams::LegacyRookiesFICTION();
    },
    [] { teams::LegacyRetirePlayers(); },
};

// The totals of the two split lines; runs batted in and intentional walks
// stay as the totals had them.
void SumSplits(BattingStatLine& total, const BattingStatLine& left, const BattingStatLine& right) {
  total.AB = static_cast<std::int16_t>(left.AB + right.AB);
  total.H = static_cast<std::int16_t>(left.H + right.H);
  total.Doubles = static_cast<std::uint8_t>(left.Doubles + right.Doubles);
  total.Triples = static_cast<std::uint8_t>(left.Triples + right.Triples);
  total.HR = static_cast<std::uint8_t>(left.HR + right.HR);
  total.BB = static_cast<std::int16_t>(left.BB + right.BB);
  total.K = static_cast<std::int16_t>(left.K + right.K);
  total.HBP = static_cast<std::uint8_t>(left.HBP + right.HBP);
  total.SH = static_cast<std::uint8_t>(left.SH + right.SH);
  total.SF = static_cast<std::uint8_t>(left.SF + right.SF);
}

// Gives the whole-number share of a total in the field's own type: 200 at-bats at 0.28 give 56.
template <class T>
T Part(T total, double share) {
  return static_cast<T>(store::Int(total * share));
}

// Sacrifices follow the at-bat share, hit-by-pitch `hbpShare`; the
// intentional walks stay.
void Divide(const BattingStatLine& total, const HandShares& shares, double hbpShare, BattingStatLine& left,
            BattingStatLine& right) {
  // Runs batted in are divided from the total as it stands, since SumSplits does not rebuild it
  // from the split lines.
  left.AB = Part(total.AB, shares.AtBats);
  left.K = Part(total.K, shares.AtBats);
  left.H = Part(total.H, shares.Hits);
  left.BB = Part(total.BB, shares.Hits);
  left.RBI = Part(total.RBI, shares.Hits);
  left.Doubles = Part(total.Doubles, shares.ExtraBases);
  left.Triples = Part(total.Triples, shares.ExtraBases);
  left.HR = Part(total.HR, shares.ExtraBases);
  left.HBP = Part(total.HBP, hbpShare);
  left.SH = Part(total.SH, shares.AtBats);
  left.SF = Part(total.SF, shares.AtBats);
  // The right line is the remainder, not a second share, so both lines add up to the total again
  // whatever fraction Part dropped.
  right.AB = static_cast<std::int16_t>(total.AB - left.AB);
  right.K = static_cast<std::int16_t>(total.K - left.K);
  right.H = static_cast<std::int16_t>(total.H - left.H);
  right.BB = static_cast<std::int16_t>(total.BB - left.BB);
  right.RBI = static_cast<std::int16_t>(total.RBI - left.RBI);
  right.Doubles = static_cast<std::uint8_t>(total.Doubles - left.Doubles);
  right.Triples = static_cast<std::uint8_t>(total.Triples - left.Triples);
  right.HR = static_cast<std::uint8_t>(total.HR - left.HR);
  right.HBP = static_cast<std::uint8_t>(total.HBP - left.HBP);
  right.SH = static_cast<std::uint8_t>(total.SH - left.SH);
  right.SF = static_cast<std::uint8_t>(total.SF - left.SF);
}

// A pitcher of neither hand takes the even shares of a switch hitter.
HandShares PitcherShares(const std::string& throws) {
  if (throws == "L") return {0.28, 0.255, 0.235};
  // With 200 at-bats against him, a right-hander gets 90 in the left line and 110 in the right.
  if (throws == "R") return {0.45, 0.46, 0.51};
  return {0.30, 0.30, 0.30};
}

// A batter's shares depend on his hand and on how regularly he played, measured in at-bats per
// game.
HandShares BatterShares(const std::string& bats, int atBats, int games) {
  // The added 1 keeps a player without games from dividing by zero.
  const double r = atBats / (games + 1.0);
  const bool left = bats == "L";
  if (!left && bats != "R") return {0.26, 0.264, 0.264};
  double s = left ? 0.24 : 0.31;
  double a = left ? 0.227 : 0.323;
  // Low playing time widens the difference between the hands: a left-handed batter's share against
  // left-handers falls, a right-handed batter's rises.
  const double sign = left ? -1 : 1;
  // Regulars get the same small rise for either hand. From 3 up to 3.5 the base shares stand, and
  // the test below 2 must come before the one below 3 or it would never be reached.
  if (r >= 3.5) {
    s += 0.005;
    a += 0.005;
  } else if (r < 2) {
    s += sign * 0.02;
    a += sign * 0.025;
  } else if (r < 3) {
    s += sign * 0.01;
    a += sign * 0.015;
  }
  // A right-handed batter with 180 at-bats in 99 games has r = 1.8, which gives 0.33, 0.348 and
  // 0.398. A left-handed one gets 0.22, 0.202 and 0.182.
  return {s, a, left ? a - 0.02 : a + 0.05};
}

}  // namespace

bool UpdateDepthAndManagers(const std::filesystem::path& league, platform::Talk& talk) {
  if (!talk.YesNo("Reset depth, rotations, managers, etc.?")) return false;
  ForEachClubLoaded(league, kSide, [](int, int) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      // The call below takes no argument, so the cursor is what tells it the player.
      store::Cursor().PlayerSlot = slot;
      manager::SetDefaultUsagePreferences();
    }
    ResetLoadedClubManager();
  });
  TellDone(talk, "Managers Updated!");
  return true;
}

bool RunLegacyTest(const std::filesystem::path& league, platform::Talk& talk, int step) {
  // The index is checked first because it picks from the array unchecked below; a bad one returns
  // without a message.
  if (step < 0 || step >= static_cast<int>(kLegacySteps.size())) return false;
  // This reads the rules of the league already in the store; nothing here loads them from
  // `league`.
  if (store::League().LeagueRules.LegacySeasonNumber == 0) {
    talk.Message("Not A Legacy League!");
    return false;
  }
  // The steps work on a roll's new season, which they make the active
  // league; run from here, on the league handed. A roll's own folder and
  // the active league are put back however the step ends.
  struct LeagueAsNewSeason {
    // Member initializers run before the constructor body, so the old folder is kept before it is
    // replaced.
    std::filesystem::path kept = teams::Legacy().NewSeasonFolder;
    explicit LeagueAsNewSeason(const std::filesystem::path& league) {
      teams::Legacy().NewSeasonFolder = store::WithTrailingSeparator(league);
    }
    ~LeagueAsNewSeason() { teams::Legacy().NewSeasonFolder = kept; }
  };
  {
    // The block ends before TellDone, so the old folder and active league are back when the
    // message appears. A step that throws restores them too.
    const store::ActiveLeagueScope active(league);
    const LeagueAsNewSeason newSeason(league);
    kLegacySteps[static_cast<std::size_t>(step)]();
  }
  TellDone(talk);
  return true;
}

// The old split only counts through its sums. A second run changes nothing, because the new lines
// add up to the same totals and so give the same shares.
void EstimateHandSplits(store::PlayerRecord& p) {
  SumSplits(p.SeasonAgainst, p.Against(1, 1), p.Against(1, 2));
  const HandShares pitcher = PitcherShares(p.Throws.Str());
  Divide(p.SeasonAgainst, pitcher, pitcher.AtBats, p.Against(1, 1), p.Against(1, 2));
  SumSplits(p.SeasonBatting, p.Batting(1, 1), p.Batting(1, 2));
  // The at-bats must already be summed here, as they choose the batter's shares.
  const HandShares batter = BatterShares(p.Bats.Str(), p.SeasonBatting.AB, p.BattingExtra[1].G);
  Divide(p.SeasonBatting, batter, batter.Hits, p.Batting(1, 1), p.Batting(1, 2));
}

void EstimateLeagueHandSplits(const std::filesystem::path& league) {
  ForEachClubLoaded(league, kSide, [](int, int) {
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::IsTeamPlayer(kSide, slot)) EstimateHandSplits(store::Sides().SidePlayers(kSide, slot));
    }
  });
}

std::vector<std::string> WarWeightRows(std::string_view table) {
  std::vector<std::vector<std::string>> rows;
  CsvRows csv(table, kWarItems, kWarTable);
  while (csv.Next()) {
    std::vector<std::string> row;
    for (int item = 1; item <= kWarItems; ++item) row.push_back(csv.Item(item));
    rows.push_back(std::move(row));
  }
  std::vector<std::string> lines;
  // Walking the seasons sets the output order whatever the table's order. A season without a row
  // gives no line, repeated rows each give one, and a row outside the range is dropped.
  for (int season = kNewestWarSeason; season >= kOldestWarSeason; --season) {
    for (const std::vector<std::string>& row : rows) {
      if (store::Val(row[0]) != season) continue;
      std::string line = std::to_string(season);
      // Items count from 1 but the vector from 0, hence the k - 1; the weights are copied as text,
      // without rounding.
      for (int k = 4; k <= 9; ++k) line += "," + row[static_cast<std::size_t>(k - 1)];
      lines.push_back(line);
    }
  }
  return lines;
}

void WriteWarWeightRows(platform::Talk& talk) {
  const std::filesystem::path folder = store::Folders().ProgramFolder;
  const std::optional<std::string> table = store::ReadTextFile(folder / kWarTable);
  // This must not return, since the table is dereferenced below.
  if (!table) StopUnread(folder / kWarTable);
  std::string text;
  for (const std::string& line : WarWeightRows(*table)) text += line + "\r\n";
  store::WriteFileAtomically(folder / kWarRows, text);
  TellDone(talk);
}

}  // namespace zephra::tools::data
