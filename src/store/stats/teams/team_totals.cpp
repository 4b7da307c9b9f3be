/*
 * Rebuilds team totals by summing the players loaded in the cursor's side, so the side must hold
 * the cursor's team before either public function runs. Both first zero the counters they are
 * about to refill, then stop if the team is not in the league, which leaves those counters at
 * zero. One recounts batting, pitching and fielding of stat set 1 through the helpers above it;
 * the other recounts three counters of the home, clutch and pinch lines.
 */
#include "store/stats/teams/team_totals.h"

#include "store/basics/numbers.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

constexpr int kRealSeason = 1;
// Fielding games stop being added once the team's total reaches this.
constexpr int kFieldingGamesBound = 31000;

// Team counters are 16-bit: a sum past the range stays at its bound.
void Add(std::int16_t& total, int value) { total = ClampToInt16(static_cast<std::int64_t>(total) + value); }
// The sum is formed in 64 bits before it is clamped, so a byte total of 250 plus 10 ends at 255
// instead of wrapping to 4.
void Add(std::uint8_t& total, int value) { total = ClampToByte(static_cast<std::int64_t>(total) + value); }

void AddBatting(TeamBattingLine& total, const BattingStatLine& line, bool withIntentionalWalks) {
  Add(total.AB, line.AB);
  Add(total.HR, line.HR);
  Add(total.Triples, line.Triples);
  Add(total.Doubles, line.Doubles);
  Add(total.H, line.H);
  Add(total.BB, line.BB);
  Add(total.K, line.K);
  Add(total.RBI, line.RBI);
  // Left out for opponents' batting, whose intentional walks AddPitcher takes from another line;
  // adding them here too would count them twice.
  if (withIntentionalWalks) Add(total.IBB, line.IBB);
  Add(total.HBP, line.HBP);
  Add(total.SH, line.SH);
  Add(total.SF, line.SF);
}

void AddAtBatsHomeRunsHits(TeamBattingLine& total, const BattingStatLine& line) {
  Add(total.AB, line.AB);
  Add(total.HR, line.HR);
  Add(total.H, line.H);
}

// Whatever the Add helpers sum for set s must be zeroed here, or a recount piles onto the old
// total. A counter newly added to those helpers needs its reset here as well.
void ClearStatSetTotals(TeamRecord& team, int s) {
  for (int hand = 1; hand <= 2; ++hand) {
    TeamBatting(team, hand, s) = TeamBattingLine{};
    TeamOpponentBatting(team, hand, s) = TeamBattingLine{};
  }
  TeamBattingTotals& batting = team.BattingTotals[s];
  batting.R = batting.SB = batting.CS = batting.GrandSlams = batting.GIDP = 0;
  TeamPitchingTotals& pitching = team.PitchingTotals[s];
  pitching.CG = pitching.Sv = pitching.ER = pitching.R = pitching.ShO = 0;
  pitching.WP = pitching.BK = pitching.BF = pitching.Outs = 0;
  // Fielding games are a sum over the players too: cleared, so a recount
  // does not add them a second time.
  TeamFieldingTotals& fielding = team.FieldingTotals[s];
  fielding.G = fielding.PO = fielding.A = fielding.E = fielding.Field8 = fielding.GreatPlays = 0;
  fielding.TP = 0;
  team.OutfieldAssists[s] = team.StolenBasesAllowed[s] = team.CaughtStealing[s] = team.PassedBalls[s] = 0;
}

void AddFielding(TeamRecord& team, const PlayerRecord& player, int s) {
  TeamFieldingTotals& total = team.FieldingTotals[s];
  for (int position = 1; position <= 9; ++position) {
    const FieldingStatLine& line = player.Fielding(position, s);
    // The bound is tested before a line is added, so the line that crosses it still counts whole:
    // 30,990 plus 100 games gives 31,090. From then on putouts, assists, errors and the catcher's
    // counters stop along with the games.
    if (line.G == 0 || total.G >= kFieldingGamesBound) continue;
    Add(total.G, line.G);
    Add(total.PO, line.PO);
    Add(total.A, line.A);
    Add(total.E, line.E);
    Add(total.TP, line.TP);
    Add(total.GreatPlays, line.Great);
    // Positions 7 to 9 are the outfield; their assists count here as well as in the team's
    // assists.
    if (position >= 7) Add(team.OutfieldAssists[s], line.A);
    // These counters are kept per player, not per position, so they are added at position 2 alone,
    // and a player without games there adds none.
    if (position == 2) {
      Add(team.PassedBalls[s], player.PassedBalls[s]);
      Add(team.StolenBasesAllowed[s], player.StolenVsCatcher[s]);
      Add(team.CaughtStealing[s], player.CaughtStealingVsCatcher[s]);
    }
  }
}

void AddBatter(TeamRecord& team, const PlayerRecord& player, int s) {
  // At-bats and hits are kept per hand, while runs and steals come from one unsplit line, so those
  // are added outside this loop.
  for (int hand = 1; hand <= 2; ++hand) AddBatting(TeamBatting(team, hand, s), player.Batting(s, hand), true);
  const BattingExtraLine& extra = player.BattingExtra[s];
  TeamBattingTotals& total = team.BattingTotals[s];
  Add(total.R, extra.R);
  Add(total.SB, extra.SB);
  Add(total.CS, extra.CS);
  Add(total.GrandSlams, extra.GrandSlams);
  Add(total.GIDP, extra.GIDP);
}

void AddPitcher(TeamRecord& team, const PlayerRecord& player, int s) {
  for (int hand = 1; hand <= 2; ++hand) {
    AddBatting(TeamOpponentBatting(team, hand, s), player.Against(s, hand), false);
  }
  // Intentional walks allowed are counted once, from the season line.
  Add(TeamOpponentBatting(team, 1, s).IBB, player.SeasonAgainst.IBB);
  const PitchingStatLine& line = player.Pitching[s];
  TeamPitchingTotals& total = team.PitchingTotals[s];
  Add(total.CG, line.CG);
  Add(total.Outs, line.Outs);
  Add(total.BF, line.BF);
  Add(total.R, line.R);
  Add(total.ER, line.ER);
  Add(total.WP, line.WP);
  Add(total.BK, line.BK);
  Add(total.ShO, line.ShO);
  Add(total.Sv, line.Sv);
}

}  // namespace

void ResetTeamTotals() {
  Cursors& cursor = Cursor();
  cursor.StatSet = kRealSeason;
  const int s = kRealSeason;
  const int side = cursor.CurrentSide;
  const int teamNumber = cursor.CurrentTeam;
  TeamRecord& team = Teams(teamNumber);
  ClearStatSetTotals(team, s);
  // Tested after the clearing, so a team outside the league ends with zeros and not with its old
  // totals.
  if (team.InLeague != 1) return;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const PlayerRecord& player = Sides().SidePlayers(side, slot);
    // An exact match, unlike TallyTeamTotals: a player carrying the "+100" number is not counted.
    if (player.Team != teamNumber) continue;
    const bool batted = player.BattingExtra[s].G > 0;
    const bool pitched = player.Pitching[s].G > 0;
    // Fielding counts only for someone who also has batting or pitching games in this set.
    if (!batted && !pitched) continue;
    AddFielding(team, player, s);
    if (batted) AddBatter(team, player, s);
    if (pitched) AddPitcher(team, player, s);
  }
}

void TallyTeamTotals() {
  const Cursors& cursor = Cursor();
  const int teamNumber = cursor.CurrentTeam;
  TeamRecord& team = Teams(teamNumber);
  for (TeamBattingLine* line : {&team.HomeBatting, &team.ClutchBatting, &team.PinchBatting}) {
    // Only these three counters are recounted, so the other fields of the lines keep their stored
    // values.
    line->AB = line->HR = line->H = 0;
  }
  if (team.InLeague != 1) return;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    const PlayerRecord& player = Sides().SidePlayers(cursor.CurrentSide, slot);
    // For team 12 both 12 and 112 match.
    if (player.Team != teamNumber && player.Team != teamNumber + 100) continue;
    if (player.BattingExtra[kRealSeason].G <= 0) continue;
    AddAtBatsHomeRunsHits(team.HomeBatting, player.BattingHome);
    AddAtBatsHomeRunsHits(team.ClutchBatting, player.BattingTwoOutRisp);
    AddAtBatsHomeRunsHits(team.PinchBatting, player.BattingPinch);
  }
}

}  // namespace zephra::store
