/*
 * Gathers the facts the lineup builder needs before it scores players. PrepareBuild reads the
 * situation first, because reading a slot depends on the side, the outfielder rule and whether a
 * game is in progress, and then fills one entry per slot. SetSeasonValues adds usage figures to
 * those entries, and MarkPlaced refreshes the set of slots already in the live lineup, so both
 * rely on an earlier PrepareBuild. The fill code calls these two again as it works.
 */
#include "manager/lineups/builder_context.h"

#include <algorithm>

#include "game/state.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/lineups/named_fielders.h"
#include "manager/state.h"
#include "store/formulas/usage/usage_formulas.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/state.h"
#include "manager/screen_services.h"

namespace zephra::manager {

namespace {

bool Named(const store::PlayerRecord& p) {
  for (const NamedFielderRow& row : NamedFielderRows()) {
    if (p.FirstName.Str() == row.FirstName && p.LastName.Str() == row.LastName) return true;
  }
  return false;
}

// Position 1..9 with the most real games, the first on a tie; 10 with none.
int PrimaryPositionOf(const store::PlayerRecord& p) {
  int best = 10;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

void ReadSituation(BuilderContext& c) {
  const game::GameState& game = game::Game();
  const store::LeagueRulesRecord& rules = store::League().LeagueRules;
  c.side = store::Cursor().CurrentSide;
  c.other = OppositeSide(c.side);
  c.team = store::Sides().SideTeam[c.side];
  c.inProgress = game.GameInProgress;
  c.underWay = game.GameInProgress && game.GameUnderWay;
  c.outsidePlay = !c.underWay;
  c.beforeFirstPitch = game.GameInProgress && !game.GameUnderWay;
  c.computer = ComputerManaged(c.side);
  c.decidesDefence = ComputerDecidesDefence(c.side);
  c.outfieldersAnywhere = rules.OutfieldersOutOfPosition == 1;
  c.requireRest = rules.RequireRest == 1;
  c.altReality = rules.AlternateRealityRatings == 1;
  c.playoff = game.PlayoffGame;
  c.leagueGame = game.GameType == game::GameKind::League;
  c.visiting = c.side % 2 == 1;
  c.inning = game.Counts.Inning;
  c.teamGames = TeamGamesPlayed(c.team);
  // The team number is tested first so that the manager lookup is skipped for a number that names
  // no team.
  c.subForTired = store::IsTeamNumber(c.team) && store::Managers(c.team).SubForTiredPlayers == 1;
}

void ReadPlayer(BuilderContext& c, int slot, bool resetToolsOpen) {
  BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
  const store::LoadedSides& sides = store::Sides();
  const game::GameState& game = game::Game();
  const store::PlayerRecord& p = sides.SidePlayers(c.side, slot);
  b = BuilderPlayer{};
  // GamesAt, RangeAt and DepthAt read the record through this pointer later, so it has to stay in
  // place while the context is in use.
  b.p = &p;
  b.teamPlayer = store::IsTeamPlayer(c.side, slot);
  b.games = p.BattingExtra[1].G;
  b.outfieldGames = p.Fielding(7, 1).G + p.Fielding(8, 1).G + p.Fielding(9, 1).G;
  b.K = c.outfieldersAnywhere ? b.outfieldGames : 0;
  int fieldingGames = 0;
  for (int position = 1; position <= 9; ++position) fieldingGames += p.Fielding(position, 1).G;
  b.noFieldingRecord = fieldingGames == 0;
  b.primary = PrimaryPositionOf(p);
  if (slot <= store::kRosterSlots) Roster().PrimaryPosition(c.side, slot) = b.primary;
  b.utility = p.Fielding(4, 1).G > 4 && p.Fielding(5, 1).G > 4 && p.Fielding(6, 1).G > 4;
  b.daysInRow = p.ConsecutiveDaysPlayed;
  b.scaled = store::UsageTables().SideScaledValues(c.side, slot);
  b.rest = p.ReturnMonth;
  b.catcherStreak = p.ConsecutiveGamesCaught;
  b.fatigue = sides.PlayerFatigue(c.side, slot);
  b.seasonGames = store::UsageTables().SideSeasonGames(c.side, slot);
  b.eraGames = EraSeasonGames(p);
  b.named = Named(p);

  const bool real = b.teamPlayer && p.PlayerId != 0;
  const bool inGame = game.Players.GameEntryCodes(c.side, slot) >= 1 || sides.UsedInGame(c.side, slot) == 1;
  const bool playedToday = p.BattingExtra[3].G > 0 || p.Pitching[3].G > 0;
  const bool available = resetToolsOpen || (p.Inactive == 0 && sides.PlayerAvailability(c.side, slot) != 1);
  // A game already played today bars a hitter only while a game is in progress, but bars a fielder
  // at any time. With one game today and none in progress, a man can pass here and still fail
  // fieldCandidate.
  b.hitterCandidate = real && !inGame && available && !(c.inProgress && playedToday);
  b.fieldCandidate = real && !inGame && available && !playedToday;
  // The inactive flag and the availability code are left out here, so a man who fails both tests
  // above can still be a last resort.
  b.lastResort = real && !inGame && game.PitchesThrown(c.side, slot) == 0 && !playedToday;
}

}  // namespace

void PrepareBuild(BuilderContext& c) {
  // Entry 0 stands for an empty position. Its blank record lets the helpers follow the pointer
  // without a null test, and it is static because the context keeps the address after this call
  // returns.
  static const store::PlayerRecord kNobody{};
  ReadSituation(c);
  c.players[0].p = &kNobody;
  const bool resetToolsOpen = LeagueResetToolsVisible();
  for (int slot = 1; slot <= store::kSpareSlot; ++slot) ReadPlayer(c, slot, resetToolsOpen);
}

void SetSeasonValues(BuilderContext& c) {
  const bool designatedHitter = game::Game().Lineup.UseDHThisGame;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    BuilderPlayer& b = c.players[static_cast<std::size_t>(slot)];
    if (!b.teamPlayer) continue;
    const store::PlayerRecord& p = *b.p;
    b.f = b.eraGames / 162.0;
    const double usageFactor = p.Season <= 1900 ? 1.0 : b.f;
    const int seasonGames = SeasonGamesOrFull(b.seasonGames);
    b.replayAtBats = ReplayAtBats(p);
    // The extra game keeps the expectation above zero before the first game. After 80 team games
    // of 162, a target of 540 gives 81 / 162 * 540 = 270, and 135 replay at-bats make a usage of
    // 0.5. With a target of zero neither division below is reached.
    b.expectedAtBats = (c.teamGames + 1.0) / seasonGames * p.TargetAtBats;
    if (b.usageCleared) {
      b.usage = 0;
    } else if (b.expectedAtBats > 0) {
      b.usage = b.replayAtBats / b.expectedAtBats;
    } else if (p.TargetAtBats > 0) {
      b.usage = usageFactor * (b.replayAtBats + 1.0) / p.TargetAtBats;
    } else {
      b.usage = 0;
    }
    int fieldGames = 0;
    for (int position = 2; position <= 9; ++position) fieldGames += p.Fielding(position, 1).G;
    // Games at position 1 are not counted. 150 games with 120 in the field give 1.25, while 60
    // with 20 give 3, cut to 1.5.
    b.P = designatedHitter ? 1.0 : std::clamp(static_cast<double>(b.games) / std::max(fieldGames, 1), 1.0, 1.5);
  }
}

void MarkPlaced(BuilderContext& c) {
  c.placed = {};
  const game::GameCounts& counts = game::Game().Counts;
  const int last = std::clamp(game::Game().Lineup.LineupSpotCount[c.side], 0, game::kLineupSpots);
  for (int i = 1; i <= last; ++i) {
    c.placed[static_cast<std::size_t>(std::clamp(counts.Fielders(c.side, i), 0, store::kSpareSlot))] = true;
    c.placed[static_cast<std::size_t>(std::clamp(counts.BattingOrder(c.side, i), 0, store::kSpareSlot))] = true;
  }
  // Empty positions and spots hold 0 and have just marked this entry.
  c.placed[0] = false;
}

int DepthAt(const BuilderPlayer& b, int position) { return b.p->DepthRank(position, DepthHand()); }

double CatcherMaxConsecutive(const BuilderPlayer& b) {
  return store::CatcherMaxConsecutiveFor(GamesAt(b, 2), b.seasonGames);
}

double PinchRunnerRule(const store::PlayerRecord& p, double g) {
  // The 0 replaces the whole score: 5 at-bats and 12 steals turn 50 into 0, while 200 at-bats turn
  // it into 60.
  return p.SeasonBatting.AB < 10 && p.BattingExtra[1].SB > 10 ? 0 : g + 10;
}

}  // namespace zephra::manager
