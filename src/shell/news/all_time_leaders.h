#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "store/records/players/career_record.h"
#include "store/records/players/player_record.h"

// The all-time leader lists ranked from a career table: lists 1..15 of
// batting and 21..35 of pitching, each holding the best careers of its
// category with rate lists open only to careers long enough to count.
namespace zephra::shell {

inline constexpr int kAllTimeViewListSize = 5;
inline constexpr int kAllTimeReportListSize = 20;
inline constexpr int kAllTimeLists = 100;
inline constexpr int kAllTimeEntriesAtMost = 40;
// The value of a lowest-first rate a career does not qualify for.
inline constexpr double kAllTimeNoRate = 99999;

struct AllTimeLeaderEntry {
  std::string Name;  // trimmed first name, a blank, trimmed last name
  double Value = 0;
  int BirthYear = 0;
  std::string Letters;    // bats then throws
  bool InLeague = false;  // a league player bears the name
};

// Entries best first; element 0 is entry 1.
struct AllTimeLeaderList {
  std::vector<AllTimeLeaderEntry> Entries;
};

// Element k is list k; 0 and the lists no category fills stay empty.
using AllTimeLeaderLists = std::array<AllTimeLeaderList, kAllTimeLists + 1>;

// Lists 21 and 25, the earned-run average and the average allowed, rank
// the lowest first.
bool AllTimeLowestFirst(int list);

struct AllTimeMinimums {
  int AtBats = 0;         // reached for the batting rates
  double Innings = 0;     // exceeded for the pitching rates
};
// A larger table holds longer careers, so its rates ask for more.
AllTimeMinimums AllTimeMinimumsFor(int careerCount);

// The value a career offers to list 1..15 or 21..35.
double AllTimeValue(int list, const store::CareerRecord& career, const AllTimeMinimums& minimums);

// A holder's value offered to a list of `listSize` entries: a better value
// than the last entry's takes its place, unless the holder is listed
// already, whose entry then takes the value only when it is better. The
// list is re-sorted after every change.
void OfferAllTimeValue(AllTimeLeaderList& list, bool lowestFirst, const AllTimeLeaderEntry& holder);

// The career table the lists are ranked from: the file's careers, some
// replaced by a copy with the replay season added.
class CareerTable {
 public:
  void Reset(std::vector<store::CareerRecord> careers);
  // Back to the file's careers.
  void DropChanges();
  int Count() const { return static_cast<int>(careers_.size()); }
  std::span<const store::CareerRecord> FileCareers() const { return careers_; }
  const store::CareerRecord& operator[](int index) const;
  // Career `index`, copied the first time it is changed.
  store::CareerRecord& Change(int index);

 private:
  std::vector<store::CareerRecord> careers_;
  std::vector<int> changed_;  // per career its copy in copies_, or -1
  std::vector<store::CareerRecord> copies_;
};

// Lists 1..15 and 21..35 of `listSize` entries (5..40) ranked from every
// career of the table in table order; only 1..10 and 21..25 below 10
// entries. `leagueNames` are the league players' names, in the form of an
// entry's name, sorted.
AllTimeLeaderLists RankAllTimeLeaders(const CareerTable& table, int listSize,
                                      std::span<const std::string> leagueNames);

// The player's replay season added to his career: his batting and running,
// his pitching counts and what batters did against him. Outs and earned
// runs stay the career's own.
void AddReplaySeason(store::CareerRecord& career, const store::PlayerRecord& player);

}  // namespace zephra::shell
