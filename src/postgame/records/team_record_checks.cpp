/*
 * After a game, compares the current side's club with the record book, once for its season and
 * once for the game just played. CheckTeamGameRecords walks fixed ranges of category numbers,
 * takes each season value from the club's record and each game value from the summed lines of its
 * players, and stores those that reach the fifth value of the entry. Row 1 of the book holds
 * season entries and row 2 game entries. Season rates and earned run averages take part only once
 * the club's season counts as complete.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "game/state.h"
#include "postgame/record_book_checks.h"
#include "postgame/records/record_book_entries.h"
#include "postgame/records/record_counts.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// Both ends belong to the range, as the loop over it runs with <=.
struct CategoryRange {
  int first;
  int last;
};
constexpr CategoryRange kClubRanges[] = {{301, 308}, {340, 352}, {401, 416}, {500, 512}, {590, 600}};
constexpr int kEarnedRunCap = 3500;

int ClubValue(RecordCounter counter, const store::TeamRecord& t) {
  switch (counter) {
    case RecordCounter::Wins: return t.Wins;
    case RecordCounter::Losses: return t.Losses;
    // Streak is signed: wins count upward from zero and losses downward. A Streak of -4 gives a
    // losing streak of 4 and a winning streak of 0.
    case RecordCounter::WinningStreak: return std::max<int>(t.Streak, 0);
    case RecordCounter::LosingStreak: return t.Streak < 0 ? -t.Streak : 0;
    case RecordCounter::HomeWins: return t.HomeWins;
    case RecordCounter::HomeLosses: return t.HomeLosses;
    // Road figures are not read from a field but derived: 50 wins with 28 at home make 22 on the
    // road.
    case RecordCounter::RoadWins: return t.Wins - t.HomeWins;
    case RecordCounter::RoadLosses: return t.Losses - t.HomeLosses;
    default: return 0;
  }
}

// The club's season earned run average; its earned runs are capped first,
// in the club record too.
int ClubEraValue(store::TeamRecord& t) {
  store::TeamPitchingTotals& pitching = t.PitchingTotals[2];
  // Leaves before the division below, which would otherwise divide by zero innings.
  if (pitching.Outs <= 0) return 0;
  pitching.ER = static_cast<std::int16_t>(std::min<int>(pitching.ER, kEarnedRunCap));
  // Outs become innings by dividing by 3.0: 600 earned runs over 4320 outs are 5400 / 1440 = 3.75.
  // An average of 100 or more is given as 0.
  const double era = pitching.ER * 9.0 / (pitching.Outs / 3.0);
  return era < 100 ? EraRecordValue(era) : 0;
}

int ClubRateValue(RecordCounter counter, const LineCounts& b) {
  switch (counter) {
    case RecordCounter::Average:
      // With no at-bats the divisor becomes 1, which avoids dividing by zero and gives a hitless
      // line an average of 0.
      return RateRecordValue(static_cast<double>(b.H) / (b.AB == 0 ? 1 : b.AB));
    case RecordCounter::OnBase: {
      // Taking SH back out leaves AB + BB + HBP + SF as the divisor.
      const int divisor = b.PlateAppearances() - b.SH;
      return divisor < 1 ? 0 : RateRecordValue(static_cast<double>(b.H + b.BB + b.HBP) / divisor);
    }
    case RecordCounter::Slugging: {
      // H already counts every hit once, so extra-base hits add only their further bases. Ten hits
      // with 2 doubles, 1 triple and 3 home runs give 10 + 2 + 2 + 9 = 23.
      const int bases = b.H + b.Doubles + 2 * b.Triples + 3 * b.HR;
      return b.AB < 1 ? 0 : RateRecordValue(static_cast<double>(bases) / b.AB);
    }
    default:
      return 0;
  }
}

int SeasonValue(const RecordCategory& c, store::TeamRecord& club, const RecordCounts& counts, bool complete) {
  switch (c.Source) {
    case RecordSource::Club: return ClubValue(c.Counter, club);
    case RecordSource::Era: return complete ? ClubEraValue(club) : 0;
    // Rates are worked out for both hands together only; a category for a single hand gets 0, as
    // does a season that is not complete.
    case RecordSource::Rate: return complete && c.Hand == 0 ? ClubRateValue(c.Counter, counts.BattingBoth()) : 0;
    default: return CountValue(c, counts);
  }
}

// The game of the club's players who took part in it.
RecordCounts ClubGameCounts(int side, int team) {
  RecordCounts sum;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    // Passes over slots of another team and players without a game in stat set 3, whether pitching
    // or batting.
    if (p.Team != team || (p.Pitching[3].G == 0 && p.BattingExtra[3].G == 0)) continue;
    const RecordCounts counts = PlayerCounts(p, 3);
    // A game in G is not enough to be added: the player must have faced a batter, allowed an
    // at-bat or taken one.
    const bool active = p.Pitching[3].BF > 0 || counts.Against[1].AB + counts.Against[2].AB > 0 ||
                        counts.Batting[1].AB + counts.Batting[2].AB > 0;
    if (active) sum += counts;
  }
  sum.OutfieldAssists = 0;
  return sum;
}

}  // namespace

void CheckTeamGameRecords() {
  if (!RecordsExaminedThisGame()) return;
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int team = store::Sides().SideTeam[side];
  if (side < 1 || side > 2 || !store::IsTeamNumber(team)) return;
  store::TeamRecord& club = store::Teams(team);
  const bool complete = ClubSeasonComplete(club, 50, false);
  const RecordCounts season = ClubSeasonCounts(club);
  const RecordCounts game = ClubGameCounts(side, cursor.CurrentTeam);
  const std::string city = club.City.Str();
  const RecordHolder seasonHolder = SideHolder(side, city, true, 1);
  const RecordHolder gameHolder = SideHolder(side, city, true, 2);
  const OwnEntryKey own{city, "", false, std::to_string(club.Season), WorkingOnAllTimeBook()};
  const RecordCategoryList& categories = RecordCategoryMeanings();
  store::RecordBookTables& books = store::RecordBooks();
  for (const CategoryRange& range : kClubRanges) {
    for (int index = range.first; index <= range.last; ++index) {
      const RecordCategory& c = categories[index];
      const int seasonValue = c.Named ? SeasonValue(c, club, season, complete) : 0;
      // Compared through the read-only book: a writable access marks the entry to be carried.
      if (seasonValue >= std::as_const(books.RecordBook)(1, index).Values[5]) {
        PlaceSeasonRecord(books.RecordBook(1, index), seasonValue, seasonHolder, own);
      }
      // These categories have a season value only. Their figures come from the club's record,
      // while the game counts are summed from player lines.
      if (!c.Named || c.Source == RecordSource::Rate || c.Source == RecordSource::Era ||
          c.Source == RecordSource::Club || c.Counter == RecordCounter::OutfieldAssists) {
        continue;
      }
      const int gameValue = CountValue(c, game);
      // A value equal to the fifth one is passed on as well. The test against zero keeps a count
      // of 0 from being stored where the fifth value is itself 0.
      if (gameValue >= std::as_const(books.RecordBook)(2, index).Values[5] && gameValue > 0) {
        StoreRecordBookEntry(books.RecordBook(2, index), gameValue, gameHolder);
      }
    }
  }
}

}  // namespace zephra::postgame
