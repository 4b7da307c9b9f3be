/*
 * Loads, repairs and saves the playoff brackets. A bracket has fifteen series: 1 to 8 form the
 * first round, 9 to 12 the second, 13 and 14 the third, and 15 the last. LoadPlayoffs reads all
 * brackets into the league tables, passes each through RepairBracket and writes back those that
 * changed. The repairs depend on their order, since later steps rely on the defaults and on the
 * teams placed by earlier ones. Team number 0 means an empty slot throughout.
 */
#include "store/league/schedule/playoffs.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "store/records/record_file.h"
#include "store/league/open/roster_limits.h"
#include "store/state/state.h"

namespace zephra::store {

namespace {

using Bracket = PlayoffsRecord;

bool NoWins(const Bracket& b, int s) { return b.SeriesWinsA[s] == 0 && b.SeriesWinsB[s] == 0; }
bool BothTeams(const Bracket& b, int s) { return b.SeriesTeamA[s] != 0 && b.SeriesTeamB[s] != 0; }
bool HasTeam(const Bracket& b, int s, int team) { return b.SeriesTeamA[s] == team || b.SeriesTeamB[s] == team; }

int Winner(const Bracket& b, int s) {
  // RoundWins must be filled before this is called: a needed count of 0 would make team B the
  // winner of a series without a game. ApplyBracketDefaults sees to that.
  const int needed = b.RoundWins[RoundOf(s)];
  if (b.SeriesWinsB[s] == needed) return b.SeriesTeamB[s];
  if (b.SeriesWinsA[s] == needed) return b.SeriesTeamA[s];
  return 0;
}

// How often team appears in the second round's eight slots; never for a
// number below 1.
int SecondRoundCount(const Bracket& b, int team) {
  // Without this test the empty slots, which all hold 0, would count as a team appearing several
  // times.
  if (team <= 0) return 0;
  int count = 0;
  for (int s = 9; s <= 12; ++s) count += (b.SeriesTeamA[s] == team) + (b.SeriesTeamB[s] == team);
  return count;
}

bool SecondRoundHasTwice(const Bracket& b) {
  for (int s = 9; s <= 12; ++s) {
    if (SecondRoundCount(b, b.SeriesTeamA[s]) >= 2 || SecondRoundCount(b, b.SeriesTeamB[s]) >= 2) return true;
  }
  return false;
}

void ApplyBracketDefaults(Bracket& b) {
  // A marker with another value means its fields were never set. They get their defaults once, and
  // values chosen later are kept because the marker then matches.
  if (b.RoundGapsMarker != 199) {
    b.RoundGapsMarker = 199;
    b.DaysBetweenRounds = 2;
    b.TravelDays = 1;
  }
  for (int round = 1; round <= 4; ++round) {
    // RoundWins has no marker; a zero itself means not set.
    if (b.RoundWins[round] == 0) b.RoundWins[round] = 4;
  }
  if (b.ReSeedMarker != 99) {
    b.ReSeedMarker = 99;
    b.ReSeed = 0;
  }
  if (b.RoundMarker != 1) {
    b.RoundMarker = 1;
    b.RoundByte153 = 10;
    b.RoundByte154 = 1;
  }
}

void ClearSeries(Bracket& b, int s) { b.SeriesTeamA[s] = b.SeriesTeamB[s] = 0; }

void ClearDuplicatedSecondRound(Bracket& b) {
  if (!SecondRoundHasTwice(b)) return;
  // Series 9 and 10 form one pair, 11 and 12 the other. A pair is emptied only while neither of
  // its series has a win, and MoveAllWinners can then fill it again from the first round.
  for (int first : {9, 11}) {
    if (NoWins(b, first) && NoWins(b, first + 1)) {
      ClearSeries(b, first);
      ClearSeries(b, first + 1);
    }
  }
}

void MoveSecondRoundWinners(Bracket& b) {
  for (int s = 9; s <= 12; ++s) {
    const int w = Winner(b, s);
    const int target = NextSeries(s);
    if (w == 0 || HasTeam(b, target, w)) continue;
    // Fills slot B before A and leaves a full series as it is. Unlike MoveAllWinners, this does
    // not ask whether the target series has wins.
    if (b.SeriesTeamB[target] == 0) {
      b.SeriesTeamB[target] = static_cast<std::int16_t>(w);
    } else if (b.SeriesTeamA[target] == 0) {
      b.SeriesTeamA[target] = static_cast<std::int16_t>(w);
    }
  }
}

void MoveAllWinners(Bracket& b) {
  for (int s = 1; s <= 14; ++s) {
    const int w = Winner(b, s);
    const int target = NextSeries(s);
    if (w == 0 || !BothTeams(b, s) || !NoWins(b, target) || HasTeam(b, target, w)) continue;
    // The second round is changed by pairs: for target 10 the pair starts at 9, so a win in series
    // 9 also blocks changes to series 10. Targets in later rounds give 0 and skip the pair test.
    const int pairStart = target == 9 || target == 10 ? 9 : target == 11 || target == 12 ? 11 : 0;
    if (pairStart != 0 && !(NoWins(b, pairStart) && NoWins(b, pairStart + 1))) continue;
    if (b.SeriesTeamA[target] == 0) {
      b.SeriesTeamA[target] = static_cast<std::int16_t>(w);
    } else {
      // Replaces whatever slot B holds. HasTeam looked at the target alone, so a team that
      // re-seeding moved to the other series of the pair can now be in the round twice;
      // RefillSecondRound deals with that next.
      b.SeriesTeamB[target] = static_cast<std::int16_t>(w);
    }
  }
}

// A team that appears twice in an unplayed second-round series gives its
// slot to a first-round winner that has none, one winner per slot.
void RefillSecondRound(Bracket& b) {
  std::vector<int> unplaced;
  for (int s = 1; s <= 8; ++s) {
    const int w = Winner(b, s);
    // First-round winners without a place wait in series order.
    if (w > 0 && SecondRoundCount(b, w) == 0) unplaced.push_back(w);
  }
  auto refill = [&](std::int16_t& slot) {
    // The count is taken anew for each slot. Once one of two copies is replaced it drops to 1, and
    // the other copy keeps its place.
    if (SecondRoundCount(b, slot) < 2 || unplaced.empty()) return;
    slot = static_cast<std::int16_t>(unplaced.front());
    unplaced.erase(unplaced.begin());
  };
  for (int s = 9; s <= 12; ++s) {
    if (!NoWins(b, s) || !BothTeams(b, s)) continue;
    refill(b.SeriesTeamB[s]);
    refill(b.SeriesTeamA[s]);
  }
}

void AssignDefaultDates(Bracket& b, const LeagueTeamsView& teams, int latestGame) {
  if (b.GameDatesMarker == 33) return;
  b.GameDatesMarker = 33;
  // latestGame 9028 splits into September 28, and three days on the first playoff game falls on
  // October 1.
  int month = latestGame / 1000;
  int day = latestGame % 1000;
  for (int i = 0; i < 3; ++i) AdvanceOneDay(month, day);
  // Days after the first game, with a day off after every second game. Starting on October 1, game
  // 3 has offset 3 and is set for October 4. Every series gets the same dates, whatever its round.
  const int offsets[] = {0, 1, 3, 4, 6, 7, 9, 10, 12};
  const std::uint8_t night = teams.Season(1) > 1960 ? 1 : 0;
  for (int game = 1; game <= 9; ++game) {
    int m = month;
    int d = day;
    for (int i = 0; i < offsets[game - 1]; ++i) AdvanceOneDay(m, d);
    for (int s = 1; s <= 15; ++s) {
      b.GameMonth[GameEntry(s, game)] = static_cast<std::uint8_t>(m);
      b.GameDay[GameEntry(s, game)] = static_cast<std::uint8_t>(d);
      b.NightGame[GameEntry(s, game)] = night;
    }
  }
}

void ReSeedPair(Bracket& b, int first, const std::vector<int>& rank) {
  const int second = first + 1;
  // Both series need a team in slot B; slot A may be empty. That leaves two to four teams to
  // place.
  if (b.SeriesTeamB[first] == 0 || b.SeriesTeamB[second] == 0) return;
  std::vector<int> t;
  for (int s : {first, second}) {
    if (b.SeriesTeamB[s] != 0) t.push_back(b.SeriesTeamB[s]);
    if (b.SeriesTeamA[s] != 0) t.push_back(b.SeriesTeamA[s]);
  }
  ClearSeries(b, first);
  ClearSeries(b, second);
  // A team without a rank gets 999 and sorts behind the seeded ones.
  auto rankOf = [&](int team) { return team > 0 && team < static_cast<int>(rank.size()) ? rank[team] : 999; };
  for (std::size_t i = 0; i < t.size(); ++i) {
    for (std::size_t j = i + 1; j < t.size(); ++j) {
      if (rankOf(t[i]) > rankOf(t[j])) std::swap(t[i], t[j]);
    }
  }
  auto put = [](std::int16_t& slot, int team) { slot = static_cast<std::int16_t>(team); };
  switch (t.size()) {
    case 2:
      put(b.SeriesTeamA[first], t[0]);
      put(b.SeriesTeamB[first], t[1]);
      break;
    case 3:
      // The best team waits in the first series for an opponent while the other two meet in the
      // second.
      put(b.SeriesTeamA[first], t[0]);
      put(b.SeriesTeamA[second], t[1]);
      put(b.SeriesTeamB[second], t[2]);
      break;
    case 4:
      // Best meets worst: ranks 1, 2, 3 and 4 become 1 against 4 in the first series and 2 against
      // 3 in the second.
      put(b.SeriesTeamA[first], t[0]);
      put(b.SeriesTeamB[first], t[3]);
      put(b.SeriesTeamA[second], t[1]);
      put(b.SeriesTeamB[second], t[2]);
      break;
    default:
      break;
  }
}

void ReSeed(Bracket& b, const LeagueTeamsView& teams) {
  std::vector<int> rank(241, 999);
  for (int p = 1; p <= 16; ++p) {
    const int team = b.Seeds[p];
    // Seeds 1 to 8 and 9 to 16 are two lists ranked alike, so the team at position 11 has rank 3.
    if (teams.InLeague(team)) rank[team] = p > 8 ? p - 8 : p;
  }
  auto rankOf = [&](int team) { return team > 0 && team <= 240 ? rank[team] : 999; };
  if (b.ReSeed != 1) return;
  // In the third round the opponents stay as they are; only the sides change, so that the better
  // rank stands in slot A.
  if (NoWins(b, 13) && NoWins(b, 14)) {
    for (int s : {13, 14}) {
      if (BothTeams(b, s) && rankOf(b.SeriesTeamB[s]) < rankOf(b.SeriesTeamA[s])) {
        std::swap(b.SeriesTeamA[s], b.SeriesTeamB[s]);
      }
    }
  }
  for (int s = 9; s <= 12; ++s) {
    // One win anywhere in the second round stops the re-seeding of both pairs.
    if (!NoWins(b, s)) return;
  }
  ReSeedPair(b, 9, rank);
  ReSeedPair(b, 11, rank);
}

int LatestRegularGame() {
  const LeagueTables& league = League();
  // January 1 in the month * 1000 + day form, the result when no game qualifies.
  int latest = 1000 + 1;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const ScheduleRecord& game = league.Schedule[g];
    if (game.VisitorTeam == 0 || game.HomeTeam == 0) continue;
    if (!HasStatus(game, 'U') && !HasStatus(game, 'N') && !HasStatus(game, 'P')) continue;
    latest = std::max(latest, game.Month * 1000 + game.Day);
  }
  return latest;
}

}  // namespace

void AdvanceOneDay(int& month, int& day) {
  ++day;
  if (day > LastDayOfMonth(month)) {
    day = 1;
    month = month >= 12 ? 1 : month + 1;
  }
}

void RepairBracket(PlayoffsRecord& b, const LeagueTeamsView& teams, int latestGame) {
  // The defaults come first because Winner reads RoundWins. Doubled pairs are emptied before
  // winners move, so that the free slots can be filled, and re-seeding comes last to order the
  // teams finally placed.
  ApplyBracketDefaults(b);
  ClearDuplicatedSecondRound(b);
  MoveSecondRoundWinners(b);
  MoveAllWinners(b);
  RefillSecondRound(b);
  AssignDefaultDates(b, teams, latestGame);
  ReSeed(b, teams);
}

void LoadPlayoffs() { LoadPlayoffs(GatherLeagueTeams()); }

void LoadPlayoffs(const LeagueTeamsView& teams) { LoadPlayoffs(Folders().LeagueFolder, teams); }

void LoadPlayoffs(const std::filesystem::path& folder, const LeagueTeamsView& teams) {
  LeagueTables& league = League();
  if (league.PlayoffsLoadSuspended) return;
  RecordFile file(folder / kPlayoffsFile, kPlayoffsRecordLength);
  // Only the brackets' own bytes are read, not the slack of their slots.
  std::vector<std::pair<long, PlayoffsRecord*>> reads;
  std::vector<std::pair<long, const PlayoffsRecord*>> writes;
  // Both lists point at the same brackets in the league tables, so the repairs made between
  // reading and writing are what gets written.
  for (int b = 1; b <= kBracketCount; ++b) {
    reads.emplace_back(b, &league.Playoffs[b]);
    writes.emplace_back(b, &league.Playoffs[b]);
  }
  file.ReadEach(reads);
  // Reads the schedule in memory, which must be loaded by now for the default dates to follow the
  // regular season.
  const int latest = LatestRegularGame();
  for (int b = 1; b <= kBracketCount; ++b) RepairBracket(league.Playoffs[b], teams, latest);
  // A bracket the file holds already, byte for byte, is not written again.
  file.WriteEachChanged(writes);
}

void SavePlayoffs() {
  RecordFile file(Folders().LeagueFolder / kPlayoffsFile, kPlayoffsRecordLength);
  for (int b = 1; b <= kBracketCount; ++b) file.Write(b, League().Playoffs[b]);
}

void SavePlayoffBracket(int b) { SavePlayoffBracket(Folders().LeagueFolder, b); }

void SavePlayoffBracket(const std::filesystem::path& folder, int b) {
  // A number outside the brackets is ignored without an error.
  if (b < 1 || b > kBracketCount) return;
  RecordFile file(folder / kPlayoffsFile, kPlayoffsRecordLength);
  file.Write(b, League().Playoffs[b]);
}

}  // namespace zephra::store
