#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/files/export/export_marks.h"
#include "platform/busy_pointer.h"
#include "platform/clock.h"
#include "platform/talk.h"

// The Zip League Files window's core: the played games it lists with their
// marks, the groups of league files it packs and the archive it writes.
namespace zephra::exchange::files {

enum class ZipGroup { Players, Schedule, Managers, Rules, Records, AddressBook, BoxScores, TeamLogos };

struct ZipGroupBox {
  const char* Control;
  const char* Caption;
  ZipGroup Group;
};

// The check boxes of "Files To Include", in the window's order.
inline constexpr std::array<ZipGroupBox, 8> kZipGroupBoxes{{
    {"PlayerCheck", "Player and Team Files", ZipGroup::Players},
    {"ScheduleCheck", "Schedule", ZipGroup::Schedule},
    {"CoachesCheck", "Managers", ZipGroup::Managers},
    {"RulesCheck", "League Rules", ZipGroup::Rules},
    {"RecordsCheck", "League Records", ZipGroup::Records},
    {"AddressBookCheck", "Address Book", ZipGroup::AddressBook},
    {"BoxScoreCheck", "Boxscores (listed at left)", ZipGroup::BoxScores},
    {"TeamLogosCheck", "Team Logos", ZipGroup::TeamLogos},
}};

// The film of a played game: "0417 Apr 17 Boston at Chicago.flm", with "-2"
// before ".flm" when its game-of-the-day number is above 1.
std::string PlayedGameFilmName(int month, int day, std::string_view visitorCity, std::string_view homeCity,
                               int gameOfDay);

// The game list, most recent game first, and one mark per row (1 = its box
// score goes into the archive). Rows hold every played game, those without
// teams too.
struct ZipGameList {
  std::vector<ExportRow> Rows;
  std::vector<int> Marks;
  void MarkAll(int mark);
  // "Select" (every mark cleared first) or "Deselect" of the games whose
  // dates lie in the range.
  void MarkRange(const DateRange& range, bool select);
  // The `count` most recent games marked; other marks stay.
  void MarkMostRecent(int count);
  // A click on row `row`'s mark (from 0): 1 becomes 0 and 0 becomes 1.
  void Toggle(int row);
  // The played-game numbers of the marked rows, in row order.
  std::vector<int> MarkedGames() const;
};

// The list of the league's played games, every row marked.
ZipGameList BuildZipGameList();

// The entries of "Most Recent:": a line of 99 dashes, then 25, 50, ... up to
// the number of played games.
std::vector<std::string> MostRecentChoices(int gameCount);

// The name box's text: the league folder's name, and with the date a blank
// and mm-dd-yyyy.
std::string LeagueZipNameText(std::string_view leagueFolderName, bool withDate, const platform::CalendarDate& today);

struct LeagueZipChoice {
  std::filesystem::path League;  // the league folder whose files are zipped
  std::filesystem::path Folder;
  std::string NameText;
  std::array<bool, kZipGroupBoxes.size()> Groups{};
  std::vector<int> Games;  // played-game numbers whose box score and film go in
};

// The files the archive takes, in order: each group's league files that
// exist, the chosen games' box scores and films, and the league teams' logo
// files for "Team Logos". `logosFound` tells whether any logo was there.
std::vector<std::filesystem::path> LeagueZipFiles(const LeagueZipChoice& choice, bool& logosFound);

// The window's remembered settings in the league rules (`ZipNameOption`,
// `ZipDateInName`, `LeagueZipName`), saved at once into the rules of the
// league folder `league`; a failed save is told.
void RememberZipFolderChoice(const std::filesystem::path& league, int choice);
void RememberZipDateInName(const std::filesystem::path& league, bool withDate);
void RememberLeagueZipName(const std::filesystem::path& league, std::string_view name);

// "Begin Zip": the checks, the question before an archive is replaced, the
// archive written and the outcome told. True once the archive is saved.
// `busy` shows only while the archive is written, not over a question or
// message.
bool BeginLeagueZip(platform::Talk& talk, const LeagueZipChoice& choice, const platform::BusyPointer& busy = {});

}  // namespace zephra::exchange::files
