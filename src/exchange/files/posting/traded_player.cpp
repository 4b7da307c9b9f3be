/*
 * Credits a box entry that matched no roster slot to a player of the same name and age on another
 * team. UpdateTradedPlayer reads the record the box number points to, looks for that namesake in
 * the league player table, adds the entry's cells to his replay lines, and writes him back to both
 * the league and the table. The team in the box gets the entry's totals whether or not a namesake
 * is found. Entries over the usage limits stop before any total changes.
 */
#include "exchange/files/posting/traded_player.h"

#include <algorithm>
#include <array>

#include "exchange/files/posting/box_entry_cells.h"
#include "exchange/files/posting/entry_team_totals.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"

namespace zephra::exchange::files {

namespace {

constexpr int kReplay = 2;
// Serves two tests, the entry's pitches and the namesake's at bats in the month: 250 passes either
// one, 251 stops the entry.
constexpr int kUsageLimit = 250;
constexpr int kLeftOnBaseLimit = 15;
constexpr int kLeftOnBaseHeld = 200;

// The first record of another team with the template's names and age.
int FindNamesake(const std::filesystem::path& league, const store::PlayerRecord& wanted, int team) {
  store::LeaguePlayerTables& players = store::PlayerTables();
  // The league is read only while the table is empty; otherwise the search uses the table in
  // memory, which is why written records are copied back to it.
  if (players.LeaguePlayerCount == 0) store::ReadLeaguePlayers(league);
  // Keeps the search inside the table if the count is larger. Player numbers start at 1, so player
  // n is at index n - 1.
  const int count = std::min(players.LeaguePlayerCount, static_cast<int>(players.Players.size()));
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord& p = players.Players[static_cast<std::size_t>(n - 1)];
    // For team 5, records with Team 5, 105 or 0 are passed over.
    if (p.Team == team || p.Team == team + 100 || p.Team == 0) continue;
    if (p.LastName == wanted.LastName && p.FirstName == wanted.FirstName && p.Age == wanted.Age) return n;
  }
  return 0;
}

void CreditBatting(store::PlayerRecord& p, const postgame::BoxScoreRecord& box, int side, int k, int month) {
  const postgame::BoxGameLines& lines = box.Game;
  for (int hand = 1; hand <= 2; ++hand) {
    AddBoxLine(p.Batting(kReplay, hand), lines.Batting(k, hand));
    AddBoxLine(p.Against(kReplay, hand), lines.Against(k, hand));
    if (side == 2) {
      AddBoxLine(p.BattingHome, lines.Batting(k, hand));
      AddBoxLine(p.AgainstHome, lines.Against(k, hand));
    }
    if (month >= 1 && month <= 6) {
      AddCell(p.MonthlyAtBats[month], lines.Batting(k, hand).AB);
      AddCell(p.MonthlyHits[month], lines.Batting(k, hand).H);
      AddCell(p.MonthlyHomeRuns[month], lines.Batting(k, hand).HR);
    }
  }
  const postgame::BoxBattingExtra& run = lines.BattingExtra[k];
  store::BattingExtraLine& extra = p.BattingExtra[kReplay];
  AddCell(extra.G, run.G);
  AddCell(extra.R, run.R);
  AddCell(extra.SB, run.SB);
  AddCell(extra.CS, run.CS);
  AddCell(extra.GIDP, run.GIDP);
  AddCell(extra.GrandSlams, run.GrandSlams);
  // The old value is cut to 200 and the entry adds at most 15, the caller having zeroed larger
  // cells, so the sum stays at or below 215 and fits a byte.
  p.Field1188[kReplay] = static_cast<std::uint8_t>(std::min<int>(p.Field1188[kReplay], kLeftOnBaseHeld) +
                                                    box.EntryLeftOnBase[k]);
  const bool hit = lines.Batting(k, 1).H + lines.Batting(k, 2).H > 0;
  if (hit) {
    AddCell(extra.HitStreak, 1);
  } else {
    extra.HitStreak = 0;
  }
  if (extra.LongHitStreak < extra.HitStreak) extra.LongHitStreak = extra.HitStreak;
  AddBoxLine(p.BattingPinch, lines.PinchHit[k]);
  AddBoxLine(p.BattingTwoOutRisp, lines.TwoOutRisp[k]);
  AddSituations(p, box, k);
}

void CreditPitching(store::PlayerRecord& p, const postgame::BoxGameLines& lines, int k) {
  const postgame::BoxExtraLine& c = lines.Pitching[k];
  store::PitchingStatLine& line = p.Pitching[kReplay];
  AddCell(line.G, c.G);
  AddCell(line.GS, c.GS);
  AddCell(line.GF, c.LastPitcher);
  AddCell(line.CG, c.CG);
  AddCell(line.ER, c.ER);
  AddCell(line.R, c.R);
  AddCell(line.ShO, c.ShO);
  AddCell(line.WP, c.WP);
  AddCell(line.BK, c.BK);
  AddCell(line.BF, c.BF);
  AddCell(line.Outs, c.Outs);
  AddCell(line.SvOpp, c.SvOpp);
  AddCell(line.Hold, c.Hold);
  // Set, not added. The clamp stops a negative count from wrapping to a large byte; counts above
  // 250 were turned away by the caller.
  p.RecentPitchCounts[1] = static_cast<std::uint8_t>(std::clamp<int>(lines.EntryPitches[k], 0, 255));
  if (c.G == 1 && c.Outs > 17 && c.ER < 4) AddCell(p.QualityStarts[kReplay], 1);
  AddSteals(p, lines, k);
}

void CreditFielding(store::PlayerRecord& p, const postgame::BoxGameLines& lines, int k) {
  for (int position = 1; position <= 9; ++position) {
    const postgame::BoxFieldingEntry& f = lines.Fielding(k, position);
    store::FieldingStatLine& line = p.Fielding(position, kReplay);
    AddCell(line.G, f.G);
    AddCell(line.A, f.A);
    AddCell(line.PO, f.PO);
    AddCell(line.DP, f.DP);
    AddCell(line.E, f.E);
    AddCell(line.Great, f.Great);
    // At position 9 the box keeps the pitcher's double plays induced.
    if (position == 9) {
      AddCell(p.Pitching[kReplay].GIDPInduced, f.TP);
    } else {
      AddCell(line.TP, f.TP);
    }
  }
  // The run goes on with a game at position 2 and at least two at bats over both hands: 1 + 1
  // passes, 1 + 0 sets it back to 0.
  const bool caught = lines.Fielding(k, 2).G != 0 && lines.Batting(k, 1).AB + lines.Batting(k, 2).AB > 1;
  p.ConsecutiveGamesCaught = caught ? static_cast<std::int16_t>(p.ConsecutiveGamesCaught + 1) : 0;
}

}  // namespace

// Returns the namesake's number, or 0 when no player was updated. A 0 does not tell whether the
// team was credited.
int UpdateTradedPlayer(const std::filesystem::path& league, int side, int entry, postgame::BoxScoreRecord& box,
                       int seasonMonthIndex) {
  if ((side != 1 && side != 2) || entry < 1 || entry > postgame::kBoxEntriesPerSide) return 0;
  const int team = box.Header.SideTeam[side];
  if (!store::IsTeamNumber(team)) return 0;
  const int k = postgame::BoxEntry(side, entry);
  postgame::BoxGameLines& lines = box.Game;
  const int number = lines.PlayerNumbers[k];
  if (number <= 0) return 0;
  const store::PlayerRecord wanted = store::ReadPlayer(league, number);
  const int found = FindNamesake(league, wanted, team);
  // The blank record stands in when nobody was found and is never written, as that case returns
  // before WritePlayer.
  store::PlayerRecord p = found > 0 ? store::ReadPlayer(league, found) : store::PlayerRecord{};
  const bool monthFull = found > 0 && seasonMonthIndex >= 1 && seasonMonthIndex <= 6 &&
                         p.MonthlyAtBats[seasonMonthIndex] > kUsageLimit;
  // Comes before any cell is cleared or credited, so a refused entry leaves the box and the team
  // totals unchanged.
  if (lines.EntryPitches[k] > kUsageLimit || monthFull) return 0;
  // Clearing precedes the credits: CreditBatting relies on the limit of 15, and CreditPitching
  // passes the same lines to AddSteals.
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
  // File and table are updated together, so a later entry's search and read both start from this
  // entry's credits.
  store::WritePlayer(league, found, p);
  store::PlayerTables().LeaguePlayers(found) = p;
  return found;
}

}  // namespace zephra::exchange::files
