/*
 * Compares one player's values with the fifth place of each player category and enters those that
 * reach it. CheckPlayerGameRecords takes side, slot and stat set from the shared cursor, so the
 * caller sets these and loads the book first. Set 2 goes against book 1, the season book, and set
 * 3 against book 2, the single-game book. Rates and earned run averages also need a finished club
 * season and enough playing time; without them RateValue and EraValue give 0.
 */
#include <optional>
#include <string>
#include <utility>

#include "game/state.h"
#include "postgame/record_book_checks.h"
#include "postgame/records/record_book_entries.h"
#include "postgame/records/record_counts.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::postgame {

namespace {

// The player categories, in index order.
struct CategoryRange {
  int first;
  int last;
};
constexpr CategoryRange kPlayerRanges[] = {{1, 52}, {100, 127}, {200, 268}};
constexpr int kFirstPitchingCategory = 100;

// The season rates the book keeps, from the formatted season line.
struct SeasonRates {
  bool Complete = false;
  int ClubGames = 0;
  store::Array1<LineCounts, 1, 2> Lines;
};

int RateValue(const RecordCategory& c, const SeasonRates& s) {
  if (!s.Complete || s.ClubGames <= 0) return 0;
  const store::StatLineResults& texts = store::StatLines();
  const int split = c.Hand == 0 ? 3 : c.Hand;
  LineCounts line = c.Hand == 0 ? s.Lines[1] : s.Lines[c.Hand];
  if (c.Hand == 0) line += s.Lines[2];
  // Plate appearances needed per club game, indexed by hand: both, left, right. Over 162 games 3.1
  // means more than 502.2, so 503 qualify and 502 do not.
  constexpr double kPerGame[] = {3.1, 1.1, 2.0};
  if (static_cast<double>(line.PlateAppearances()) / s.ClubGames <= kPerGame[c.Hand]) return 0;
  const std::string& text = c.Counter == RecordCounter::Average  ? texts.AverageTexts[split]
                            : c.Counter == RecordCounter::OnBase ? texts.OnBaseTexts[split]
                                                                 : texts.SluggingTexts[split];
  return RateRecordValue(store::Val(text));
}

int EraValue(const store::PitchingStatLine& season, const SeasonRates& s) {
  // Asks for one inning per club game: 162 games need 486 outs.
  if (!s.Complete || season.Outs / 3.0 < s.ClubGames) return 0;
  // This text is left by the line formatting in CheckPlayerGameRecords, which must have run for
  // the same player before.
  return EraRecordValue(store::Val(store::StatLines().ScratchNumberText));
}

}  // namespace

void CheckPlayerGameRecords() {
  if (!RecordsExaminedThisGame()) return;
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int set = cursor.StatSet;
  if (set < 2 || set > 3 || side < 1 || side > 2 || cursor.PlayerSlot < 1 || cursor.PlayerSlot > store::kRosterSlots) return;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, cursor.PlayerSlot);
  if (p.Pitching[set].BF == 0 && p.BattingExtra[set].G == 0) return;
  const int book = set - 1;
  const RecordCounts counts = PlayerCounts(p, set);

  SeasonRates rates;
  rates.Lines = counts.Batting;
  const int team = store::Sides().SideTeam[side];
  if (set == 2 && store::IsTeamNumber(team)) {
    const store::TeamRecord& club = store::Teams(team);
    rates.Complete = ClubSeasonComplete(club, 150, true);
    rates.ClubGames = club.Wins + club.Losses;
    // Only the rate and earned-run-average categories read the formatted
    // season line, and only once the club's season is complete.
    if (rates.Complete) {
      store::CalcBattingLine();
      store::CalcPitchingLine();
    }
  }

  // The holder's texts are built only for a value that enters the book.
  std::optional<RecordHolder> holder;
  std::optional<OwnEntryKey> own;
  const auto enterAs = [&]() -> const RecordHolder& {
    if (!holder) {
      const std::string name = p.ShortName.Str();
      holder = SideHolder(side, name, false, book);
      // The season has to match only in the all-time book, where one player can hold entries from
      // several seasons.
      own = OwnEntryKey{name, holder->Team, true, std::to_string(p.Season), WorkingOnAllTimeBook()};
    }
    return *holder;
  };
  // Without a plate appearance or a steal the categories below 100 are skipped, as for a pitcher
  // who never batted.
  const bool batted = counts.BattingBoth().PlateAppearances() > 0 || counts.SB > 0;
  const RecordCategoryList& categories = RecordCategoryMeanings();
  store::RecordBookTables& books = store::RecordBooks();
  for (const CategoryRange& range : kPlayerRanges) {
    for (int index = range.first; index <= range.last; ++index) {
      if (!batted && index < kFirstPitchingCategory) continue;
      const RecordCategory& c = categories[index];
      if (!c.Named) continue;
      int value = CountValue(c, counts);
      // Rates and earned run averages are taken from the season set only; for a single game they
      // count as 0.
      if (c.Source == RecordSource::Rate) value = set == 2 ? RateValue(c, rates) : 0;
      if (c.Source == RecordSource::Era) value = set == 2 ? EraValue(p.Pitching[2], rates) : 0;
      // Compared through the read-only book: a writable access marks the entry to be carried.
      if (value < std::as_const(books.RecordBook)(book, index).Values[5]) continue;
      store::RecordBookEntry& entry = books.RecordBook(book, index);
      // This call must come before own is read below, because it fills both optionals.
      const RecordHolder& entering = enterAs();
      // A season total grows from game to game, so the player's earlier entry is raised instead of
      // listing him twice. A single game is always an entry of its own.
      if (book == 1) {
        PlaceSeasonRecord(entry, value, entering, *own);
      } else {
        StoreRecordBookEntry(entry, value, entering);
      }
    }
  }
}

}  // namespace zephra::postgame
