/*
 * Keeps the day-by-day usage of a side's loaded players: recent pitch counts, games caught and
 * days played in a row, return dates and usage targets. What counts as earlier comes from the
 * league's game scores through EarlierDates, which leaves out the game being posted.
 * PostUsageBeforeEntries opens the day, PostEntryUsage fills it entry by entry, PostDaysPlayed
 * settles the days in a row, and ApplyUsageTargets comes last because it reads the finished
 * totals. A game no later than the team's earlier ones does not replace return dates or the newest
 * pitch count.
 */
#include "exchange/files/posting/pitcher_usage.h"

#include <algorithm>

#include "exchange/files/exchange_files_state.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange::files {

namespace {

constexpr int kMarkerSet = 99;
constexpr int kRecentUsageLimit = 250;
constexpr int kDaysPlayedLimit = 250;
// Days of the month a step back lands on, by month 1..12 (February 28).
constexpr std::array<int, 13> kLastDay{30, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct Date {
  int Month = 0;
  int Day = 0;
};

// The day before; month 0 becomes 12 only when `wrap`.
Date DayBefore(Date date, bool wrap) {
  // 3/1 steps to 2/28, and 1/1 to 12/31 with `wrap`. Without it January gives month 0, whose own
  // place in the table keeps the lookup in bounds.
  if (--date.Day > 0) return date;
  --date.Month;
  if (date.Month == 0 && wrap) date.Month = 12;
  date.Day = kLastDay[static_cast<std::size_t>(std::clamp(date.Month, 0, 12))];
  return date;
}

const TeamPlayedDates& EarlierDates() {
  store::LeagueTables& league = store::League();
  // The game being posted is already the last score, so the count stops one short; otherwise it
  // would pass for an earlier game of its own team.
  ExchangeFiles().PlayedDates.Follow(store::Folders().LeagueFolder, league.GameScores, league.GameScoreCount - 1);
  return ExchangeFiles().PlayedDates;
}

int SideTeam(const postgame::BoxScoreRecord& box, int side) { return box.Header.SideTeam[side]; }

Date GameDate(const postgame::BoxScoreRecord& box) { return {box.Header.Month, box.Header.Day}; }

bool LaterThanEarlierGames(const postgame::BoxScoreRecord& box, int side) {
  // Strictly later: the second game of a doubleheader falls on the same date and does not open a
  // new day.
  return DateNumber(box.Header.Month, box.Header.Day) > LatestEarlierDate(SideTeam(box, side));
}

// Entries 4, 3, 2 take 3, 2, 1 and entry 1 becomes 0, for every slot.
void ShiftRecentUsage(int side) {
  store::LoadedSides& sides = store::Sides();
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    auto& recent = sides.SidePlayers(side, slot).RecentPitchCounts;
    // Oldest place first, or one count would spread over the others. 30, 0, 95, 12 becomes 0, 30,
    // 0, 95.
    for (int day = 4; day >= 2; --day) recent[day] = recent[day - 1];
    recent[1] = 0;
  }
}

bool ValidSide(int side) { return side == 1 || side == 2; }

// As a game played here counts the day: a place in the batting order (which
// credits the batting game the count rests on) with a game in the field or
// more than one plate appearance; a pitcher who never batted counts none.
AppearanceMarks PlayedTheDay(int side, const postgame::BoxScoreRecord& box, const EntrySlots& slots) {
  AppearanceMarks played{};
  for (int entry = 1; entry <= postgame::kBoxEntriesPerSide; ++entry) {
    const int slot = slots[static_cast<std::size_t>(entry)];
    if (slot < 1 || slot > store::kRosterSlots || box.Game.GameEntryCodes(slot, side) == 0) continue;
    const int k = postgame::BoxEntry(side, entry);
    int appearances = 0;
    for (int hand = 1; hand <= 2; ++hand) {
      const postgame::BoxStatLine& b = box.Game.Batting(k, hand);
      appearances += b.AB + b.BB + b.HBP + b.SH + b.SF;
    }
    int fielded = 0;
    for (int position = 1; position <= 9; ++position) fielded += box.Game.Fielding(k, position).G;
    // A pinch hitter with one walk and no game in the field has 1 appearance and earns no day; a
    // second plate appearance or one game in the field earns it.
    played[static_cast<std::size_t>(slot)] = fielded > 0 || appearances > 1;
  }
  return played;
}

}  // namespace

int LatestEarlierDate(int team) { return EarlierDates().Latest(team); }

void PostUsageBeforeEntries(int side, const postgame::BoxScoreRecord& box) {
  if (!ValidSide(side)) return;
  store::LoadedSides& sides = store::Sides();
  const int team = SideTeam(box, side);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (sides.SidePlayers(side, slot).Team != team) continue;
    store::PlayerRecord2& p2 = sides.SidePlayers2(side, slot);
    if (box.MissedGamesMarker == kMarkerSet) {
      if (box.MissedInjured(slot, side) == 1) ++p2.GamesMissedInjured;
      if (box.MissedSuspended(slot, side) == 1) ++p2.GamesMissedSuspended;
    }
    if (box.SuspensionMarker == kMarkerSet) p2.InjuryType = box.Suspensions(slot, side);  // the injury kinds
  }
  const TeamPlayedDates& earlier = EarlierDates();
  Date day = GameDate(box);
  // One shift per idle day, up to four, then one for the game's own day. With the last game on the
  // 8th and this one on the 10th, the 9th shifts once and the game once, so the 8th's count ends
  // in place 3. Five shifts clear all four places.
  for (int k = 1; k <= 4; ++k) {
    day = DayBefore(day, true);
    if (earlier.Played(team, day.Month, day.Day)) break;
    ShiftRecentUsage(side);
  }
  if (LaterThanEarlierGames(box, side)) ShiftRecentUsage(side);
}

void PostEntryUsage(int side, int slot, int entry, const postgame::BoxScoreRecord& box, bool playoff) {
  if (!ValidSide(side) || slot < 1 || slot > store::kRosterSlots || entry < 1 || entry > postgame::kBoxEntriesPerSide) {
    return;
  }
  store::LoadedSides& sides = store::Sides();
  store::PlayerRecord& p = sides.SidePlayers(side, slot);
  const int k = postgame::BoxEntry(side, entry);
  const bool later = LaterThanEarlierGames(box, side);
  // An older game posted late would otherwise replace a return date set by a later one.
  if (later) {
    p.ReturnMonth = box.Game.InjuryMonth[k];
    p.ReturnDay = box.Game.InjuryDay[k];
  }
  const int pitches = std::max<int>(box.Game.EntryPitches[k], 0);
  // A regular game of 250 pitches or more leaves today's place at the 0 the shift put there, while
  // a playoff game stores its count, held to 255 for the 8-bit cell.
  if (later && (playoff || pitches < kRecentUsageLimit)) {
    p.RecentPitchCounts[1] = static_cast<std::uint8_t>(std::min(pitches, 255));
  }
  store::PitchCountRecord& counts = sides.SidePitchCounts(side, slot);
  counts.ClearedStamp = store::kPitchCountsClearedStamp;
  store::AddPitches(counts, box.Header.Month, box.Header.Day, pitches);

  const postgame::BoxFieldingEntry& catcher = box.Game.Fielding(k, 2);
  const bool chance = catcher.PO != 0 || catcher.A != 0 || catcher.E != 0;
  if (!chance) p.ConsecutiveGamesCaught = 0;
  if (chance || catcher.G != 0) {
    ++p.ConsecutiveGamesCaught;
  } else {
    p.ConsecutiveGamesCaught = 0;
  }
}

void PostDaysPlayed(int side, const postgame::BoxScoreRecord& box, const AppearanceMarks& appeared,
                    const EntrySlots& slots) {
  if (!ValidSide(side)) return;
  const AppearanceMarks played = PlayedTheDay(side, box, slots);
  store::LoadedSides& sides = store::Sides();
  const Date before = DayBefore(GameDate(box), false);
  const bool playedBefore = EarlierDates().Played(SideTeam(box, side), before.Month, before.Day);
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = sides.SidePlayers(side, slot);
    // An idle day for the team breaks the streak before the player is looked at: 12 days in a row
    // become 1 for one who plays today, but 13 if the team played yesterday.
    if (!playedBefore) p.ConsecutiveDaysPlayed = 0;
    if (!appeared[static_cast<std::size_t>(slot)]) {
      p.ConsecutiveGamesCaught = 0;
      p.ConsecutiveDaysPlayed = 0;
    } else if (played[static_cast<std::size_t>(slot)]) {
      p.ConsecutiveDaysPlayed = static_cast<std::uint8_t>(std::min(p.ConsecutiveDaysPlayed + 1, kDaysPlayedLimit));
    } else {
      p.ConsecutiveDaysPlayed = 0;
    }
  }
}

void ApplyUsageTargets(int side) {
  if (!ValidSide(side)) return;
  store::LoadedSides& sides = store::Sides();
  const int team = sides.SideTeam[side];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = sides.SidePlayers(side, slot);
    if (p.Team != team) continue;
    const store::PlayerRecord2& p2 = sides.SidePlayers2(side, slot);
    const int atBats = p.Batting(2, 1).AB + p.Batting(2, 2).AB;
    if (p2.DeactivateOverTargetAB == 1 && p.TargetAtBats > 0 && atBats > p.TargetAtBats) p.Inactive = 1;
    // Outs are held against innings times 3, so a target of 50 is passed at 151 outs, and exactly
    // 150 does not deactivate the player. A target of 0 sets no limit.
    if (p2.DeactivateOverTargetIP == 1 && p.TargetInnings > 0 && p.Pitching[2].Outs > p.TargetInnings * 3) {
      p.Inactive = 1;
    }
  }
}

}  // namespace zephra::exchange::files
