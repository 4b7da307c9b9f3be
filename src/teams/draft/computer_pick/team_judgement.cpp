/*
 * Sizes up a drafting team's roster so that candidates can be scored against it. The team is
 * loaded into side 1 and counted, and the totals are copied into a `TeamJudgement`. Random
 * thresholds then decide whether the team has holes to fill, what share of pitchers it aims at and
 * which kind of player it wants, if any.
 */
#include "teams/draft/computer_pick/team_judgement.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "loading/team_load.h"
#include "manager/general_manager/roster_trim.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "ratings/state.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/league_players.h"
#include "store/basics/random.h"
#include "store/state/sides.h"
#include "teams/draft/pool/pool_entries_kept.h"

namespace zephra::teams {

namespace {

using store::NextRandom;
using store::RandomInt;

// A team far enough along but with a hole: a position without a regular
// or enough covered games, or too few regular starters or relievers. Every
// test's draws are made in each pass.
bool HasHoleAt(const TeamJudgement& t, int position) {
  const int seasonDraw = RandomInt(10);
  const int regularsDraw = RandomInt(5);
  // Only the first test depends on the position. The others look at the pitching staff and are
  // repeated with new draws for each of the eight positions, so one success in eight is enough for
  // need mode.
  return (t.RegularsAt(position) == 0 && t.CoveredGamesAt(position) < 155) || t.RegularStarters <= 2 ||
         (t.Season > 1939 && t.RegularStarters <= 3) ||
         (t.RegularStarters <= 4 && t.Season >= 1980 + seasonDraw && t.Regulars >= 9 + regularsDraw) ||
         t.RegularRelievers <= 2;
}

// The four tests that make a short group the wanted kind; `secondBase` is
// the second test's threshold.
bool WantsMore(int regulars, int secondBase) {
  const int first = RandomInt(3);
  const int secondCoin = RandomInt(2);
  const int second = RandomInt(5);
  const int thirdCoin = RandomInt(2);
  const int third = RandomInt(5);
  const int fourth = RandomInt(5);
  return first == 1 || (secondCoin == 1 && regulars > secondBase + second) ||
         (thirdCoin == 1 && regulars > 11 + third) || regulars > 18 + fourth;
}

}  // namespace

TeamJudgement JudgeDraftingTeam(int team) {
  {
    // The block ends this object's life right after the load, before side 1 is counted.
    const PoolEntriesKept pool;
    loading::LoadTeam(team, 1);
  }
  // The roster counts read side 1.
  store::PointCursorAt(team, 1);
  // These two calls fill the tables read below. `RegularsAt`, `CoveredGamesAt` and `Depth` also
  // read them on each call and keep no copy, so a judgement matches its team only until the tables
  // are filled again.
  manager::CountRosterByGroup();
  manager::EvaluateDraftNeeds();

  const manager::DraftNeedsTables& needs = manager::DraftNeeds();
  TeamJudgement t;
  t.Team = team;
  t.Season = store::Teams(team).Season;
  t.RosterCount = manager::Roster().TeamPlayerCount;
  t.Regulars = needs.DraftQualityCount[1];
  t.RegularPitchers = needs.QualityPitcherCount[1];
  t.RegularStarters = needs.QualityStarterCount[1];
  t.RegularRelievers = needs.QualityRelieverCount[1];
  t.RegularPositionPlayers = needs.RegularHitterCount[1];

  const int rosterDraw = RandomInt(10);
  const int regularsDraw = RandomInt(5);
  // A roster still small on both counts skips the hole test, since early on nearly every position
  // would be open.
  if (t.RosterCount >= 25 + rosterDraw || t.Regulars > 7 + regularsDraw) {
    for (int position = 2; position <= 9; ++position) {
      if (HasHoleAt(t, position)) t.NeedMode = true;
    }
  }

  t.PitcherShare = 0.40;
  if (t.Season >= 1980 + RandomInt(15)) t.PitcherShare += 0.05;
  const double up = NextRandom();
  const double down = NextRandom();
  t.PitcherShare = t.PitcherShare + 0.03 * up - 0.03 * down;

  const double ratio =
      t.Regulars >= RandomInt(3) ? static_cast<double>(t.RegularPitchers) / t.Regulars : t.PitcherShare;

  if (t.Regulars >= RandomInt(4)) {
    // With 6 pitchers among 20 regulars the ratio is 0.30; against an aim of 0.40 the team is
    // short of pitchers. The two comparisons exclude each other, and `WantsMore` can still
    // decline, which leaves `kNone`.
    if (t.PitcherShare > ratio && WantsMore(t.Regulars, 4)) t.Wanted = WantedKind::kPitcher;
    if (t.PitcherShare < ratio && WantsMore(t.Regulars, 5)) t.Wanted = WantedKind::kPosition;
  }
  return t;
}

}  // namespace zephra::teams
