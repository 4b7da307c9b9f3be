#include "store/formulas/usage/usage_values.h"

#include "store/eras_parks/era_tables.h"
#include "store/formulas/usage/side_usage_tables.h"
#include "store/formulas/usage/usage_formulas.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/basics/random.h"
#include "store/team_load/team_player.h"

namespace zephra::store {

namespace {

PlayerRecord& PlayerAt(int slot) { return Sides().SidePlayers(Cursor().CurrentSide, slot); }

int BattersFacedFromTotals(const BattingStatLine& against) {
  return against.AB + against.BB + against.HBP + against.SH + against.SF;
}

}  // namespace

void CalcConsecutiveDayLimits() {
  Cursors& c = Cursor();
  const int teamGames = IsTeamNumber(c.CurrentTeam) ? Teams(c.CurrentTeam).Wins + Teams(c.CurrentTeam).Losses : 0;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    if (!IsCurrentTeamPlayer(slot)) continue;
    const PlayerRecord& p = PlayerAt(slot);
    const int season = p.Season < 1880 ? 2023 : p.Season;
    std::array<int, 10> games{};
    for (int pos = 1; pos <= 9; ++pos) games[static_cast<std::size_t>(pos)] = p.Fielding(pos, 1).G;
    const int primary = MostPlayedPosition(games);

    ConsecutiveDayInputs in;
    in.Durability = p.Durability;
    in.PrimaryPosition = primary == 0 ? 10 : primary;
    in.RealBattingGames = p.BattingExtra[1].G;
    in.RealPitchingGames = p.Pitching[1].G;
    in.EraSeasonGames = EraRowClamped(1, season).SeasonGames;
    in.SeasonPlateAppearances = p.SeasonBatting.AB + p.SeasonBatting.BB + p.SeasonBatting.HBP;
    in.ReplayBattingGames = p.BattingExtra[2].G;
    in.SideSeasonGames = UsageTables().SideSeasonGames(c.CurrentSide, slot);
    in.TeamGamesPlayed = teamGames;
    UsageTables().SideScaledValues(c.CurrentSide, slot) = ConsecutiveDayLimit(in);
  }
  c.PlayerSlot = kSpareSlot;
}

void CalcStealJumpRating() {
  PlayerRecord& p = PlayerAt(Cursor().PlayerSlot);
  const BattingStatLine& s = p.SeasonBatting;
  const BattingExtraLine& real = p.BattingExtra[1];
  const auto jump = StealJumpRating({s.H, s.Doubles, s.Triples, s.HR, s.BB, s.HBP, real.SB, real.CS});
  if (jump) p.SBJump = static_cast<std::uint8_t>(*jump);
}

void RepairSeasonPitchingTotals(void (*estimateBatterSplits)()) {
  Cursors& c = Cursor();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    PlayerRecord& p = PlayerAt(slot);
    PitchingStatLine& real = p.Pitching[1];
    const BattingStatLine& against = p.SeasonAgainst;
    if (IsCurrentTeamPlayer(slot) && real.Outs > 9 &&
        real.BF - against.H - against.BB - against.HBP + 10 < real.Outs / 3.0 * 2.7) {
      EstimatePlayerSplits(estimateBatterSplits);
    }
    const int computed = BattersFacedFromTotals(p.SeasonAgainst);
    if (real.BF > 1.05 * computed) real.BF = ClampToInt16(computed);
    BattingExtraLine& extra = p.BattingExtra[1];
    if (extra.R == 0 && p.SeasonBatting.H >= 30) {
      extra.R = ClampToByte(RoundHalfEven(p.SeasonBatting.H * (0.4 + 0.1 * NextRandom())));
    }
  }
  c.PlayerSlot = kSpareSlot;
}

void EstimatePlayerSplits(void (*estimateBatterSplits)()) {
  PlayerRecord& p = PlayerAt(Cursor().PlayerSlot);
  if (p.Pitching[1].Outs < 10) return;
  estimateBatterSplits();
  p.SeasonAgainst.AB = ClampToInt16(p.Against(1, 1).AB + p.Against(1, 2).AB);
  p.Pitching[1].BF = ClampToInt16(BattersFacedFromTotals(p.SeasonAgainst));
}

void EstimateExtraBasesAllowed() {
  Cursors& c = Cursor();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    if (!IsCurrentTeamPlayer(slot)) continue;
    PlayerRecord& p = PlayerAt(slot);
    const EraRecord& era = EraRowClamped(p.League, p.Season);
    int doubles = 0, triples = 0;
    for (int hand = 1; hand <= 2; ++hand) {
      BattingStatLine& line = p.Against(1, hand);
      line.Doubles = ClampToByte(EstimatedExtraBases(era.DoublesRate, era.HitsRate, line.H));
      line.Triples = ClampToByte(EstimatedExtraBases(era.TriplesRate, era.HitsRate, line.H));
      doubles += line.Doubles;
      triples += line.Triples;
    }
    p.SeasonAgainst.Doubles = ClampToByte(doubles);
    p.SeasonAgainst.Triples = ClampToByte(triples);
  }
  c.PlayerSlot = kSpareSlot;
}

void SetPitcherRoles() {
  Cursors& c = Cursor();
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    c.PlayerSlot = slot;
    if (!IsCurrentTeamPlayer(slot)) continue;
    PlayerRecord& p = PlayerAt(slot);
    const PitchingStatLine& real = p.Pitching[1];
    const PitcherRoleLevels roles = PitcherRoles(real.G, real.GS, real.Sv);
    p.StarterRating = static_cast<std::uint8_t>(roles.Starter);
    p.ReliefRating = static_cast<std::uint8_t>(roles.Relief);
    p.CloserRating = static_cast<std::uint8_t>(roles.Closer);
  }
  c.PlayerSlot = kSpareSlot;
}

void CalcCatcherMaxConsecutive() {
  const Cursors& c = Cursor();
  const PlayerRecord& p = PlayerAt(c.PlayerSlot);
  if (p.Season == 0) return;
  int& seasonGames = UsageTables().SideSeasonGames(c.CurrentSide, c.PlayerSlot);
  if (seasonGames < 1) seasonGames = 1;
  UsageTables().CatcherMaxConsecutive = CatcherMaxConsecutiveFor(p.Fielding(2, 1).G, seasonGames);
}

void BuildOpponentTables() {
  const Cursors& c = Cursor();
  const OldOpponentTables& old = Sides().SidePlayers2(c.CurrentSide, c.PlayerSlot).OpponentTablesOld;
  PlayerRecord3& tables = Sides().SidePlayers3(c.CurrentSide, c.PlayerSlot);
  const auto carry = [](auto& to, const auto& from) {
    for (int entry = 1; entry <= 120; ++entry) to[entry] = entry <= 80 ? from[entry] : 0;
  };
  carry(tables.OppGames, old.OppGames);
  carry(tables.OppAB, old.OppAB);
  carry(tables.OppH, old.OppH);
  carry(tables.OppDoubles, old.OppDoubles);
  carry(tables.OppTriples, old.OppTriples);
  carry(tables.OppHR, old.OppHR);
  carry(tables.OppRBI, old.OppRBI);
  carry(tables.OppR, old.OppR);
  carry(tables.OppSB, old.OppSB);
  carry(tables.OppCS, old.OppCS);
  carry(tables.OppBB, old.OppBB);
  carry(tables.OppK, old.OppK);
  carry(tables.OppHBP, old.OppHBP);
  carry(tables.OppSH, old.OppSH);
  carry(tables.OppSF, old.OppSF);
  carry(tables.OppPitchedGames, old.OppPitchedGames);
  carry(tables.OppABAgainst, old.OppABAgainst);
  carry(tables.OppHAllowed, old.OppHAllowed);
  carry(tables.OppDoublesAllowed, old.OppDoublesAllowed);
  carry(tables.OppTriplesAllowed, old.OppTriplesAllowed);
  carry(tables.OppHRAllowed, old.OppHRAllowed);
  carry(tables.OppER, old.OppER);
  carry(tables.OppRAllowed, old.OppRAllowed);
  carry(tables.OppBBAllowed, old.OppBBAllowed);
  carry(tables.OppKPitched, old.OppKPitched);
  carry(tables.OppW, old.OppW);
  carry(tables.OppL, old.OppL);
  carry(tables.OppSv, old.OppSv);
  carry(tables.OppOuts, old.OppOuts);
  carry(tables.OppHBPAllowed, old.OppHBPAllowed);
  carry(tables.OppSHAllowed, old.OppSHAllowed);
  carry(tables.OppSFAllowed, old.OppSFAllowed);
  carry(tables.OppGS, old.OppGS);
}

}  // namespace zephra::store
