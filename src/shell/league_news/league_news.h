#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/league/schedule_record.h"

// The league news window's content for one day: transactions, headlines of
// the games played and the games scheduled.
namespace zephra::shell {

struct NewsDay {
  int Month = 12;
  int Day = 31;
  int Year = 0;  // 0 when the schedule names none
};

// The day the window opens on: the latest day with a played game, or
// December 31 without one; a day before March becomes March 30.
NewsDay NewsOpeningDay(std::span<const store::ScheduleRecord> schedule);

struct NewsLists {
  std::string TransactionCaption;
  std::vector<std::string> Active;
  std::vector<std::string> Inactive;
  std::string NewsCaption;
  std::vector<std::string> Headlines;
  std::vector<int> HeadlineGames;  // schedule game number of each headline
  std::vector<std::string> Scheduled;
};

// The four lists for the day. `players` are the league's players of a team
// or free agents; only team players 1..80 are listed as transactions.
NewsLists BuildNewsLists(int month, int day, std::span<const store::PlayerRecord> players,
                         std::span<const store::ScheduleRecord> schedule);

// The players of "BBPLAYER" that belong to a team or are free agents, in
// number order.
std::vector<store::PlayerRecord> NewsPlayers();

// The printable page of the day: its title, the headlines and the schedule.
std::vector<std::string> NewsPrintLines(int month, int day, const NewsLists& lists);

// Shows the box score of the played schedule game, its whole inning log
// included; `beforeReport` runs just before it shows. A failed write throws
// store::FileError.
void OpenHeadlineBox(int game, const std::function<void()>& beforeReport);

}  // namespace zephra::shell
