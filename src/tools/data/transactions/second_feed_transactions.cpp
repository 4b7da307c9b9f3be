/*
 * Reads one season's transaction export and turns it into availability dates and inactive periods
 * for each club's players. ReadRows cleans the rows once: it reorders same-day pairs, derives the
 * dates and marks repeats. Each club is then loaded in turn, its players are reset to the full
 * year, and a PlayerMoves per player applies the rows bearing his name. Its passes share the Used
 * marks, so their order decides what a row means.
 */
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/player_dates.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/transactions/availability_edits.h"
#include "tools/data/transactions/transaction_imports.h"

namespace zephra::tools::data {

namespace {

using platform::TrimmedUpper;
using store::PlayerRecord;
using store::SeasonDay;

constexpr int kSide = 1;
constexpr int kItems = 16;

// The export's columns the import reads (1-based, as the feed documents them).
enum Column { Player = 2, FromRoster = 6, ToRoster = 8, Leaves = 11, Joins = 13, Effective = 14, Second = 15 };

// Item 0 stays empty so that the Column numbers index the array directly.
struct FeedRow {
  std::array<std::string, kItems + 1> Items;  // 1..16
  SeasonDay Date;
  bool Duplicate = false;

  const std::string& operator[](int column) const { return Items[static_cast<std::size_t>(column)]; }
  std::string& operator[](int column) { return Items[static_cast<std::size_t>(column)]; }
  bool FromActive() const { return (*this)[FromRoster] == "1"; }
  bool ToActive() const { return (*this)[ToRoster] == "1"; }
  bool OnActiveRoster() const { return FromActive() || ToActive(); }
};

// Cuts the last five characters, a slash and four digits: "4/15/2019" becomes "4/15". A text of
// five characters or fewer is left as it is.
std::string WithoutYear(const std::string& date) { return date.size() > 5 ? date.substr(0, date.size() - 5) : date; }

SeasonDay MonthDay(const std::string& text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string::npos) return {static_cast<int>(store::Val(text)), 0};
  return {static_cast<int>(store::Val(text.substr(0, slash))), static_cast<int>(store::Val(text.substr(slash + 1)))};
}

// The day before, which never leaves the season: January 1 stays.
SeasonDay DayBeforeInSeason(SeasonDay d) {
  // DayBefore answers month 0 when there is no earlier day in the season.
  const SeasonDay before = store::DayBefore(d);
  return before.Month == 0 ? SeasonDay{1, 1} : before;
}

std::vector<FeedRow> ReadRows(int season) {
  const std::string name = "Transactions_" + std::to_string(season) + ".csv";
  const std::filesystem::path file = InputFolder(InputSet::SecondFeed) / name;
  std::optional<CsvRows> rows = CsvRows::Open(file, kItems);
  if (!rows) StopUnread(file);
  rows->SkipHeader();
  std::vector<FeedRow> read;
  while (rows->Next()) {
    FeedRow& row = read.emplace_back();
    for (int c = 1; c <= kItems; ++c) row[c] = std::string(platform::Trimmed(rows->Item(c)));
    row[Effective] = std::string(platform::Trimmed(std::string_view(row[Effective]).substr(0, 10)));
  }
  // A player sent down and called up on the same day: the export's pair is
  // taken the other way round.
  for (std::size_t i = 0; i + 1 < read.size(); ++i) {
    FeedRow& r = read[i];
    FeedRow& s = read[i + 1];
    if (r[Second] == r[Effective] && s[Player] == r[Player] && s[Leaves] == r[Leaves] && s[Effective] == r[Effective] &&
        r.FromActive() && s.ToActive()) {
      for (const int c : {FromRoster, ToRoster, Effective, Second}) std::swap(r[c], s[c]);
    }
  }
  for (FeedRow& row : read) {
    row[Effective] = WithoutYear(row[Effective]);
    row[Second] = WithoutYear(row[Second]);
    row.Date = MonthDay(row[Effective]);
    // Equal dates mean the move counts from the next day: 5/3 in both columns gives 5/4.
    if (row[Effective] == row[Second]) row.Date = store::DayAfter(row.Date);
  }
  // Only neighbouring rows are compared, on items 1 to 15; the 16th may differ. Of three equal
  // rows in a run, the second and third are marked.
  for (std::size_t i = 1; i < read.size(); ++i) {
    const auto& a = read[i - 1].Items;
    const auto& b = read[i].Items;
    read[i].Duplicate = std::equal(a.begin() + 1, a.begin() + kItems, b.begin() + 1);
  }
  return read;
}

// One player's moves with his club, in the four passes that set his dates
// and inactive periods; a row serves him in one pass only.
class PlayerMoves {
 public:
  // Keeps references to the record and the code and pointers into the rows, so all three must
  // outlive the object. The name has to match in full, apart from case and outer blanks.
  PlayerMoves(PlayerRecord& p, const std::string& code, const std::vector<FeedRow>& rows) : p_(p), code_(code) {
    const std::string name = TrimmedUpper(p.FirstName.Str()) + " " + TrimmedUpper(p.LastName.Str());
    for (const FeedRow& row : rows) {
      if (!row.Duplicate && TrimmedUpper(row[Player]) == name) mine_.push_back({&row, false});
    }
  }

  // Trades come first so that moves between clubs are not mistaken for call-ups or send-downs, and
  // Periods comes last because it takes whatever is left. A last period starting on the very day
  // his availability ends loses its start date.
  void Apply() {
    Trades();
    FirstCallUp();
    LastSendDown();
    Periods();
    if (period_ >= 1 && SeasonDay{p_.InactiveFromMonth[period_], p_.InactiveFromDay[period_]} ==
                            SeasonDay{p_.AvailableToMonth, p_.AvailableToDay}) {
      p_.InactiveFromMonth[period_] = 0;
      p_.InactiveFromDay[period_] = 0;
    }
  }

 private:
  struct Mine {
    const FeedRow* Row;
    bool Used;
  };

  bool Leaves(const FeedRow& row) const { return TrimmedUpper(row[Column::Leaves]) == code_; }
  bool Joins(const FeedRow& row) const { return TrimmedUpper(row[Column::Joins]) == code_; }
  // A move within this club's organisation that touches its active roster.
  bool RosterMove(const FeedRow& row) const { return Leaves(row) && row.OnActiveRoster(); }

  // Moves between two clubs.
  void Trades() {
    for (Mine& m : mine_) {
      const FeedRow& row = *m.Row;
      if (row[Column::Leaves].empty() || row[Column::Joins].empty() || row[Column::Leaves] == row[Column::Joins]) {
        continue;
      }
      // Marked even when neither date below is set, so the later passes leave the row alone.
      m.Used = true;
      // A man traded on 7/31 is available to his old club until 7/30 and to the new one from 7/31,
      // if he joins its active roster. With several trades the last one read sets the date.
      if (Leaves(row)) SetTo(p_, DayBeforeInSeason(row.Date));
      if (Joins(row) && row.ToActive()) SetFrom(p_, row.Date);
    }
  }

  // A player who starts the season off the active roster joins it on his first call-up.
  void FirstCallUp() {
    // A start date that Trades has already set is kept.
    if (p_.AvailableFromMonth != 1 || p_.AvailableFromDay != 1) return;
    for (Mine& m : mine_) {
      if (m.Used || !RosterMove(*m.Row)) continue;
      if ((*m.Row)[Column::Joins].empty() && !m.Row->FromActive() && m.Row->ToActive()) {
        m.Used = true;
        SetFrom(p_, m.Row->Date);
      }
      // Only his first unused roster move is looked at. When it is not a call-up, it stays unused
      // for the later passes.
      return;
    }
  }

  // One sent down for good leaves the club the day before.
  void LastSendDown() {
    // Searches from the end and judges only the last such move. If that is a call-up he came back,
    // so the earlier send-downs are left to become periods.
    for (auto m = mine_.rbegin(); m != mine_.rend(); ++m) {
      if (m->Used || !RosterMove(*m->Row) || !(*m->Row)[Column::Joins].empty()) continue;
      if (m->Row->FromActive() && !m->Row->ToActive()) {
        m->Used = true;
        SetTo(p_, DayBeforeInSeason(m->Row->Date));
      }
      return;
    }
  }

  // The rest: a move off the active roster opens a period, one back onto it closes it.
  void Periods() {
    for (Mine& m : mine_) {
      if (m.Used || !RosterMove(*m.Row)) continue;
      m.Used = true;
      // SetPeriod below opens with the end 0/0, so a zero end month marks a period still running.
      const bool open = period_ >= 1 && p_.InactiveToMonth[period_] == 0;
      if (!m.Row->ToActive()) {
        // A second move down during an open period is dropped and the first start stands; so is
        // one after all five slots are used.
        if (!open && period_ < 5) SetPeriod(p_, ++period_, m.Row->Date, {0, 0});
      } else if (open) {
        const SeasonDay start{p_.InactiveFromMonth[period_], p_.InactiveFromDay[period_]};
        const SeasonDay end = DayBeforeInSeason(m.Row->Date);
        // Down on 5/10 and up on 5/25 gives 5/10 to 5/24. Up again on 5/10 would end on 5/9, so
        // the end is raised to the start and the period lasts one day.
        SetPeriodEnd(p_, period_, store::DateKey(end) < store::DateKey(start) ? start : end);
      }
    }
  }

  PlayerRecord& p_;
  const std::string& code_;
  std::vector<Mine> mine_;
  // The last slot opened, 0 before the first.
  int period_ = 0;
};

}  // namespace

void ImportSecondFeedTransactions(const std::filesystem::path& league, platform::Talk& talk) {
  // The first team's season names the export to read.
  const std::vector<FeedRow> rows = ReadRows(store::Teams(1).Season);
  ForEachClubLoaded(league, kSide, [&rows](int team, int) {
    const std::string code = TrimmedUpper(store::Teams(team).Abbreviation.Str());
    // Clears the dates of an earlier run first, since the passes only add to what they find.
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) MakeAvailableAllYear(store::Sides().SidePlayers(kSide, slot));
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::IsTeamPlayer(kSide, slot)) PlayerMoves(store::Sides().SidePlayers(kSide, slot), code, rows).Apply();
    }
  });
  // Counts the rows read, including repeats and rows that matched nobody.
  talk.Message(std::to_string(rows.size()) + " Transactions!");
}

}  // namespace zephra::tools::data
