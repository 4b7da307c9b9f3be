#include "exchange/files/posting/traded_player.h"

#include <algorithm>
#include <array>

#include "exchange/files/posting/entry_team_totals.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::exchange::files {

namespace {

constexpr int kReplay = 2;
constexpr int kUsageLimit = 250;
constexpr int kLeftOnBaseLimit = 15;
constexpr int kLeftOnBaseHeld = 200;

template <class T>
void Add(T& field, int value) {
  field = static_cast<T>(field + value);
}

void AddLine(store::BattingStatLine& line, const postgame::BoxStatLine& c) {
  Add(line.AB, c.AB);
  Add(line.HR, c.HR);
  Add(line.Triples, c.Triples);
  Add(line.Doubles, c.Doubles);
  Add(line.H, c.H);
  Add(line.BB, c.BB);
  Add(line.K, c.K);
  Add(line.RBI, c.RBI);
  Add(line.IBB, c.IBB);
  Add(line.HBP, c.HBP);
  Add(line.SH, c.SH);
  Add(line.SF, c.SF);
}

void ZeroAbove(std::uint8_t& cell, int limit) {
  if (cell > limit) cell = 0;
}

// The first record of another team with the template's names and age.
int FindNamesake(const store::PlayerRecord& wanted, int team) {
  store::LeaguePlayerTables& players = store::PlayerTables();
  if (players.LeaguePlayerCount == 0) store::ReadLeaguePlayers();
  const int count = std::min(players.LeaguePlayerCount, static_cast<int>(players.Players.size()));
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord& p = players.Players[static_cast<std::size_t>(n - 1)];
    if (p.Team == team || p.Team == team + 100 || p.Team == 0) continue;
    if (p.LastName == wanted.LastName && p.FirstName == wanted.FirstName && p.Age == wanted.Age) return n;
  }
  return 0;
}

void ClearOverLimitSteals(postgame::BoxGameLines& lines, int k) {
  ZeroAbove(lines.EntryStolenVsCatcher[k], 9);
  ZeroAbove(lines.EntryCaughtStealingVsCatcher[k], 9);
  ZeroAbove(lines.EntryStolenVsPitcher[k], 9);
  ZeroAbove(lines.EntryCaughtStealingVsPitcher[k], 9);
  // Stolen bases of second, third and home, then caught stealing at each.
  static constexpr std::array kByBase{9, 5, 3, 9, 5, 3};
  for (int c = 1; c <= 6; ++c) ZeroAbove(lines.GameEventCounters(k, c), kByBase[static_cast<std::size_t>(c - 1)]);
}

void CreditBatting(store::PlayerRecord& p, const postgame::BoxScoreRecord& box, int side, int k, int month) {
  const postgame::BoxGameLines& lines = box.Game;
  for (int hand = 1; hand <= 2; ++hand) {
    AddLine(p.Batting(kReplay, hand), lines.Batting(k, hand));
    AddLine(p.Against(kReplay, hand), lines.Against(k, hand));
    if (side == 2) {
      AddLine(p.BattingHome, lines.Batting(k, hand));
      AddLine(p.AgainstHome, lines.Against(k, hand));
    }
    if (month >= 1 && month <= 6) {
      Add(p.MonthlyAtBats[month], lines.Batting(k, hand).AB);
      Add(p.MonthlyHits[month], lines.Batting(k, hand).H);
      Add(p.MonthlyHomeRuns[month], lines.Batting(k, hand).HR);
    }
  }
  const postgame::BoxBattingExtra& run = lines.BattingExtra[k];
  store::BattingExtraLine& extra = p.BattingExtra[kReplay];
  Add(extra.G, run.G);
  Add(extra.R, run.R);
  Add(extra.SB, run.SB);
  Add(extra.CS, run.CS);
  Add(extra.GIDP, run.GIDP);
  Add(extra.GrandSlams, run.GrandSlams);
  p.Field1188[kReplay] = static_cast<std::uint8_t>(std::min<int>(p.Field1188[kReplay], kLeftOnBaseHeld) +
                                                    box.EntryLeftOnBase[k]);
  const bool hit = lines.Batting(k, 1).H + lines.Batting(k, 2).H > 0;
  extra.HitStreak = hit ? static_cast<std::uint8_t>(extra.HitStreak + 1) : 0;
  if (extra.LongHitStreak < extra.HitStreak) extra.LongHitStreak = extra.HitStreak;
  AddLine(p.BattingPinch, lines.PinchHit[k]);
  AddLine(p.BattingTwoOutRisp, lines.TwoOutRisp[k]);
  // The twelve situation cells: at-bats, hits, home runs and runs batted in
  // with runners in scoring position, then the same with two out, then with
  // the bases loaded.
  Add(p.RispAtBats, box.SituationCounters(k, 1));
  const std::array<std::uint8_t*, 11> situations{&p.RispHits, &p.RispHomeRuns, &p.RispRBI, &p.Risp2OutAtBats,
                                                 &p.Risp2OutHits, &p.Risp2OutHomeRuns, &p.Risp2OutRBI,
                                                 &p.LoadedAtBats, &p.LoadedHits, &p.LoadedHomeRuns, &p.LoadedRBI};
  for (int i = 2; i <= 12; ++i) Add(*situations[static_cast<std::size_t>(i - 2)], box.SituationCounters(k, i));
}

void CreditPitching(store::PlayerRecord& p, const postgame::BoxGameLines& lines, int k) {
  const postgame::BoxExtraLine& c = lines.Pitching[k];
  store::PitchingStatLine& line = p.Pitching[kReplay];
  Add(line.G, c.G);
  Add(line.GS, c.GS);
  Add(line.GF, c.LastPitcher);
  Add(line.CG, c.CG);
  Add(line.ER, c.ER);
  Add(line.R, c.R);
  Add(line.ShO, c.ShO);
  Add(line.WP, c.WP);
  Add(line.BK, c.BK);
  Add(line.BF, c.BF);
  Add(line.Outs, c.Outs);
  Add(line.SvOpp, c.SvOpp);
  Add(line.Hold, c.Hold);
  p.RecentPitchCounts[1] = static_cast<std::uint8_t>(std::clamp<int>(lines.EntryPitches[k], 0, 255));
  if (c.G == 1 && c.Outs > 17 && c.ER < 4) Add(p.QualityStarts[kReplay], 1);
  Add(p.StolenVsCatcher[kReplay], lines.EntryStolenVsCatcher[k]);
  Add(p.CaughtStealingVsCatcher[kReplay], lines.EntryCaughtStealingVsCatcher[k]);
  Add(p.StolenVsPitcher[kReplay], lines.EntryStolenVsPitcher[k]);
  Add(p.CaughtStealingVsPitcher[kReplay], lines.EntryCaughtStealingVsPitcher[k]);
  const std::array<std::uint8_t*, 6> byBase{&p.StealsOf2nd, &p.StealsOf3rd, &p.StealsOfHome,
                                            &p.CaughtStealing2nd, &p.CaughtStealing3rd, &p.CaughtStealingHome};
  for (int cell = 1; cell <= 6; ++cell) Add(*byBase[static_cast<std::size_t>(cell - 1)], lines.GameEventCounters(k, cell));
}

void CreditFielding(store::PlayerRecord& p, const postgame::BoxGameLines& lines, int k) {
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = lines.Fielding(k, position);
    store::FieldingStatLine& line = p.Fielding(position, kReplay);
    Add(line.G, f.G);
    Add(line.A, f.A);
    Add(line.PO, f.PO);
    Add(line.DP, f.DP);
    Add(line.E, f.E);
    Add(line.Great, f.Great);
    // At position 9 the box keeps the pitcher's double plays induced.
    if (position == 9) {
      Add(p.Pitching[kReplay].GIDPInduced, f.TP);
    } else {
      Add(line.TP, f.TP);
    }
  }
  const bool caught = lines.Fielding(k, 2).G != 0 && lines.Batting(k, 1).AB + lines.Batting(k, 2).AB > 1;
  p.ConsecutiveGamesCaught = caught ? static_cast<std::int16_t>(p.ConsecutiveGamesCaught + 1) : 0;
}

}  // namespace

int UpdateTradedPlayer(int side, int entry, postgame::BoxScoreRecord& box, int seasonMonthIndex) {
  if ((side != 1 && side != 2) || entry < 1 || entry > postgame::kBoxEntriesPerSide) return 0;
  const int team = box.Header.SideTeam[side];
  if (!store::IsTeamNumber(team)) return 0;
  const int k = postgame::BoxEntry(side, entry);
  postgame::BoxGameLines& lines = box.Game;
  const int number = lines.PlayerNumbers[k];
  if (number <= 0) return 0;
  const store::PlayerRecord wanted = store::ReadPlayer(number);
  const int found = FindNamesake(wanted, team);
  store::PlayerRecord p = found > 0 ? store::ReadPlayer(found) : store::PlayerRecord{};
  const bool monthFull = found > 0 && seasonMonthIndex >= 1 && seasonMonthIndex <= 6 &&
                         p.MonthlyAtBats[seasonMonthIndex] > kUsageLimit;
  if (lines.EntryPitches[k] > kUsageLimit || monthFull) return 0;
  if (box.EntryLeftOnBase[k] > kLeftOnBaseLimit) box.EntryLeftOnBase[k] = 0;
  ClearOverLimitSteals(lines, k);
  if (found > 0) {
    p.ReturnMonth = lines.InjuryMonth[k];
    p.ReturnDay = lines.InjuryDay[k];
    CreditBatting(p, box, side, k, seasonMonthIndex);
    CreditPitching(p, lines, k);
    CreditFielding(p, lines, k);
  }
  CreditEntryToTeam(store::Teams(team), lines, k);
  if (found == 0) return 0;
  store::WritePlayer(found, p);
  store::PlayerTables().LeaguePlayers(found) = p;
  return found;
}

}  // namespace zephra::exchange::files
