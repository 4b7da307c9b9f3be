/*
 * Runs the record corrections over the league's players in memory and writes changed records back
 * under the same player number. The rating steps it calls take no argument: they find their player
 * through `store::Cursor().PlayerSlot`, which is set before each call and put back after it. The
 * sums gathered during the first pass are turned into the fly-ball share by a separate call.
 */
#include "shell/news/player_pass.h"

#include "ratings/defaults/default_rating_steps.h"
#include "ratings/stat_corrections.h"
#include "shell/news/player_corrections.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/records/record_codec.h"
#include "store/team_load/repairs/player_record_repairs.h"

namespace zephra::shell {

namespace {

using store::PlayerRecord;

// Derived ratings lie above this value; 100 or less counts as not yet rated.
constexpr int kNoBuntRating = 100;

// A bunter's rating is derived from his sacrifices; without any he has none.
// True when the record changed.
bool RateBunting(int number, PlayerRecord& p) {
  // A rating already above 100 is kept, so a bunter is rated once rather than on every load.
  if (p.SeasonBatting.SH != 0 && p.BuntHit < kNoBuntRating + 1) {
    // The rating step reports nothing back, so the encoded record before and after shows whether
    // it changed anything.
    const std::vector<std::uint8_t> before = store::EncodeRecord(p);
    const int kept = store::Cursor().PlayerSlot;
    store::Cursor().PlayerSlot = number;
    ratings::DefaultBuntingRating();
    store::Cursor().PlayerSlot = kept;
    return store::EncodeRecord(p) != before;
  }
  if (p.SeasonBatting.SH == 0 && p.BuntHit > kNoBuntRating) {
    p.BuntHit = kNoBuntRating;
    return true;
  }
  return false;
}

// Real-season lines only. Position 2 adds to neither sum.
void AddFlyBalls(const PlayerRecord& p, FlyBallSums& sums) {
  for (const int pos : {1, 3, 4, 5, 6}) sums.Infield += p.Fielding(pos, 1).A;
  for (const int pos : {7, 8, 9}) sums.Outfield += p.Fielding(pos, 1).PO;
}

}  // namespace

// Any one of the three signs is enough. Six runs with no earned run qualify, while five do not,
// since a few unearned runs can be genuine.
bool PitcherSplitsNeeded(const PlayerRecord& p) {
  const store::PitchingStatLine& real = p.Pitching[1];
  const int totalHits = p.SeasonAgainst.H;
  return (p.Against(1, 1).H == 0 && p.Against(1, 2).H == 0 && totalHits > 0) || (real.R > 5 && real.ER == 0) ||
         (totalHits > 0 && totalHits > p.SeasonAgainst.AB);
}

FlyBallSums RepairPlayersAtRead(store::RecordFile& players, store::RecordFile& players2) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  const std::span<const PlayerRecord> records(all.Players.data(), static_cast<std::size_t>(all.LeaguePlayerCount));
  // Searched before the loop, because the search tests for team 0 and the loop gives the found
  // player a team. Once that is saved, the next load no longer counts him as teamless.
  const int teamless = TeamlessPlayer1972(records);
  FlyBallSums sums;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    PlayerRecord& p = all.LeaguePlayers(n);
    // The team number first: the bunt rating reads it.
    if (n == teamless) {
      p.Team = kTeamOf1972Player;
      p.OldTeamNumber = kTeamOf1972Player;
      p.TeamMigrated = 251;
      players.Write(n, p);
    }
    if (store::MigrateTeamNumber(p)) players.Write(n, p);
    // The copy alone causes no write; it reaches the file when another repair writes this record.
    // The upper bound keeps the number within a byte.
    if (p.Team >= 1 && p.Team <= 99) p.OldTeamNumber = static_cast<std::uint8_t>(p.Team);
    if (RateBunting(n, p)) {
      players.Write(n, p);
      players2.Write(n, all.LeaguePlayers2(n));
    }
    AddFlyBalls(p, sums);
    if (p.Pitching[1].G > 0 && PitcherSplitsNeeded(p)) {
      // Written back only when the estimate changed him, so an unchanged
      // league leaves its files as they were.
      const std::vector<std::uint8_t> before = store::EncodeRecord(p);
      const int kept = store::Cursor().PlayerSlot;
      store::Cursor().PlayerSlot = n;
      ratings::EstimatePitcherSplits();
      store::Cursor().PlayerSlot = kept;
      if (store::EncodeRecord(p) != before) players.Write(n, p);
    }
  }
  return sums;
}

void EstimateEarlySeasons(store::RecordFile& players) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    PlayerRecord& p = all.LeaguePlayers(n);
    // The saved mark makes this false on the next load, so the estimates are not written twice.
    if (ApplyEarlySeasonEstimates(p)) players.Write(n, p);
  }
}

void CapFielding2018(store::RecordFile& players, store::RecordFile& players2) {
  store::LeaguePlayerTables& all = store::PlayerTables();
  if (all.LeaguePlayerCount >= 10000) return;
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    PlayerRecord& p = all.LeaguePlayers(n);
    store::PlayerRecord2& p2 = all.LeaguePlayers2(n);
    // When no rating was lowered nothing is written, even though the mark may have been set in
    // memory. Both records are written together because the ratings are in one and the mark in the
    // other.
    if (ApplyFieldingCaps2018(p, p2)) {
      players.Write(n, p);
      players2.Write(n, p2);
    }
  }
}

double FlyBallShare(const FlyBallSums& sums) {
  // Too few plays give no meaningful share, and the test also rules out a zero divisor. With 9000
  // assists and 6000 putouts the share is 6000 / 15000 = 0.4; a sum of exactly 500 gives 0.
  if (sums.Infield <= 500 || sums.Outfield <= 500) return 0;
  return sums.Outfield / (sums.Infield + sums.Outfield);
}

}  // namespace zephra::shell
