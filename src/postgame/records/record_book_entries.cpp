/*
 * Keeps the five places of a record-book entry ranked and answers questions that the book checks
 * share. A new value comes in at place 5 and ShiftRecordBookEntries lifts it; PlaceSeasonRecord
 * first looks for the holder's own place and updates that instead. Both count on the places being
 * sorted beforehand, highest first. The other functions supply holder texts, tell which book is in
 * use and turn rates into whole numbers.
 */
#include "postgame/records/record_book_entries.h"

#include <utility>

#include "game/state.h"
#include "platform/text_helpers.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

// The five lists run in parallel, so all are swapped together; otherwise a value would stand
// beside another holder's name.
void SwapEntries(store::RecordBookEntry& e, int a, int b) {
  std::swap(e.Values[a], e.Values[b]);
  std::swap(e.Holders[a], e.Holders[b]);
  std::swap(e.TeamAbbreviations[a], e.TeamAbbreviations[b]);
  std::swap(e.OpponentAbbreviations[a], e.OpponentAbbreviations[b]);
  std::swap(e.Dates[a], e.Dates[b]);
}

std::string Abbreviation(int side) {
  const int team = store::Sides().SideTeam[side];
  return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string();
}

}  // namespace

void ShiftRecordBookEntries(store::RecordBookEntry& e) {
  // One pass from the bottom is enough for a single risen value: 7 stored below 9, 7, 5, 3 passes
  // 3 and 5 and stops under the older 7, because equal values do not swap.
  for (int place = 4; place >= 1; --place) {
    if (e.Values[place] < e.Values[place + 1]) SwapEntries(e, place, place + 1);
  }
}

void StoreRecordBookEntry(store::RecordBookEntry& e, int value, const RecordHolder& holder) {
  e.Values[5] = store::ClampToInt16(value);
  e.Holders[5] = holder.Holder;
  e.Dates[5] = holder.Date;
  e.TeamAbbreviations[5] = holder.Team;
  e.OpponentAbbreviations[5] = holder.Opponent;
  ShiftRecordBookEntries(e);
}

void PlaceSeasonRecord(store::RecordBookEntry& e, int value, const RecordHolder& holder, const OwnEntryKey& own) {
  int found = 0;
  for (int place = 1; place <= 5; ++place) {
    // Compared as trimmed views: the book's texts are not copied.
    if (platform::TrimmedText(e.Holders[place].Raw()) != own.Holder) continue;
    if (own.MatchTeam && platform::TrimmedText(e.TeamAbbreviations[place].Raw()) != own.Team) continue;
    if (own.MatchSeason && platform::TrimmedText(e.Dates[place].Raw()) != own.Season) continue;
    found = place;
  }
  if (found == 0) {
    StoreRecordBookEntry(e, value, holder);
    return;
  }
  // Only the value changes; opponent and date keep the texts the entry was stored with.
  e.Values[found] = store::ClampToInt16(value);
  ShiftRecordBookEntries(e);
}

RecordHolder SideHolder(int side, std::string holder, bool club, int book) {
  const game::GameState& g = game::Game();
  const int year = g.Records.CurrentYear;
  std::string date = book == 1 ? std::to_string(year)
                               : std::to_string(g.CurrentMonth) + "/" + std::to_string(g.CurrentDay) + "/" +
                                     std::to_string(year);
  return RecordHolder{std::move(holder), club ? std::string() : Abbreviation(side), Abbreviation(3 - side),
                      std::move(date)};
}

bool WorkingOnAllTimeBook() {
  const std::filesystem::path& root = store::RecordBooks().DataRootWeb;
  // An empty root stands for the league's own book.
  return !root.empty() && root != store::Folders().LeagueFolder;
}

bool RecordsExaminedThisGame() {
  const store::LeagueTables& league = store::League();
  if (!game::Game().PlayoffGame) return true;
  const int bracket = league.CurrentBracket;
  return league.Playoffs.Contains(bracket) && league.Playoffs[bracket].UpdateRecordsWithPlayoffs == 1;
}

bool ClubSeasonComplete(const store::TeamRecord& club, int realLimit, bool zeroLengthNeverComplete) {
  const int games = club.Wins + club.Losses;
  const int length = store::League().LeagueRules.RulesSeasonGames;
  const int realGames = club.RealWins + club.RealLosses;
  // A rules length of 0 would be met by any club at once, hence the flag. The real season can also
  // decide: with 154 real games, over a limit of 150, a club is done at 154 even if the rules ask
  // for 162.
  const bool byRules = !(zeroLengthNeverComplete && length == 0) && games >= length;
  return byRules || (realGames > realLimit && games >= realGames);
}

// A rate of .333 becomes 333.5 and is cut to 333; the half makes up for a product that lands just
// under the whole number.
int RateRecordValue(double rate) { return static_cast<int>(store::Int(rate * 1000 + 0.5)); }

// Subtracting makes the lower average rank higher: 2.45 gives 9754, 3.00 gives 9699.
int EraRecordValue(double era) { return static_cast<int>(store::RoundHalfEven(9999 - 100 * era)); }

}  // namespace zephra::postgame
