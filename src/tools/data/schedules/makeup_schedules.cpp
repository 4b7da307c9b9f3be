/*
 * Makes two schedules of the open season from one archive text: the games as first listed, and the
 * games as played with makeups moved to their dates. The text is read once, and both lists are
 * worked out against the same corrected club abbreviations before anything is saved, so an unknown
 * code stops the tool with the league unchanged. The abbreviations are then stored on the clubs
 * and each list is written under its own file name. The as-played list goes last, which leaves the
 * league rules naming it.
 */
#include "tools/data/schedules/makeup_schedules.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_teams.h"
#include "tools/data/kit/club_walk.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/schedules/schedule_kit.h"

namespace zephra::tools::data {

namespace {

constexpr int kArchiveItems = 12;

// Compared whole and letter for letter once the note is trimmed; a note worded in another way
// leaves its game in the as-played schedule.
constexpr std::array<std::string_view, 9> kNoMakeupReasons{
    "Schedule change; No makeup played", "Played charity game; No makeup played", "Rain; No makeup played",
    "Snow; No makeup played",            "Cold; No makeup played",  "Cancelled by agreement; No makeup played",
    "Unknown reason; No makeup played",  "Wet grounds; No makeup played", "Threatening weather; No makeup played",
};

// Applied to the clubs' own abbreviations, not to the codes in the text. A club gets one
// replacement at most, and the result is not looked up again.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kAbbreviationFixes{{
    {"STB", "SLB"}, {"PHP", "PHI"}, {"BSB", "BSN"}, {"BRS", "BOS"},
    {"SLN", "STL"}, {"BON", "BSN"}, {"PHN", "PHI"}, {"SLC", "STL"},
}};

// Tried when a code names no club; the first row that holds it wins.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kCodeTranslations{{
    {"WSH", "Was"}, {"WS2", "Was"}, {"WS1", "Was"}, {"SLB", "Stb"}, {"CHA", "CWS"}, {"STL", "SLN"},
    {"SLA", "SLB"}, {"CHN", "CHC"}, {"LAN", "LAD"}, {"NYN", "NYM"}, {"SFN", "SF"},  {"SLN", "STL"},
    {"NYA", "NYY"}, {"NY1", "NYG"}, {"KC1", "KC"},  {"MLN", "MBr"},
}};

// One row of the text. `Date` keeps the listed date for the error message even when the month and
// day move to a makeup date.
struct ArchiveGame {
  std::string Date;
  int Month = 0;
  int Day = 0;
  int GameOfDay = 1;
  std::string Visitor;
  std::string Home;
  std::string Letter;
  std::string Note;
  std::string Makeup;
};

// The abbreviation a club of 1..80 takes before the schedule is read.
std::string FixedAbbreviation(int team) {
  const store::TeamRecord& club = store::Teams(team);
  // Tests the first seven letters, so "Chicago (A)" counts too. The club's number then decides,
  // whatever abbreviation it had: above 40 is CHA, the rest CHN.
  if (club.City.Str().substr(0, 7) == "Chicago") return team > 40 ? "CHA" : "CHN";
  const std::string key = Key(club.Abbreviation.Str());
  for (const auto& [from, to] : kAbbreviationFixes) {
    if (key == from) return std::string(to);
  }
  return club.Abbreviation.Str();
}

// A copy of the in-league clubs' abbreviations as they will be after the fixes. Lookups use the
// copy, so the club records need not change until both lists are known to work.
class Clubs {
 public:
  Clubs() {
    for (const int team : InLeagueClubs()) {
      abbreviations_[team] = team <= 80 ? FixedAbbreviation(team) : store::Teams(team).Abbreviation.Str();
    }
  }

  // The highest club whose abbreviation is the code, ignoring case.
  int Of(std::string_view code) const {
    int found = 0;
    for (const auto& [team, abbreviation] : abbreviations_) {
      // The map runs in rising club number, so the last match kept is the highest.
      if (Key(abbreviation) == Key(code)) found = team;
    }
    return found;
  }

  const std::map<int, std::string>& Abbreviations() const { return abbreviations_; }

 private:
  std::map<int, std::string> abbreviations_;
};

// One step only, which matters because STL and SLN point at each other. When a club's SLN was
// fixed to STL, the text's SLN finds no club at first, becomes STL here and is found on the second
// try.
std::string Translated(const std::string& code) {
  const std::string key = Key(code);
  for (const auto& [from, to] : kCodeTranslations) {
    if (key == from) return std::string(to);
  }
  return code;
}

std::vector<ArchiveGame> ReadArchiveGames() {
  CsvRows rows = OpenInputRows(GameLogArchiveFile(OpenSeasonText() + "Sked.txt"), kArchiveItems);
  std::vector<ArchiveGame> games;
  while (rows.Next()) {
    ArchiveGame game;
    game.Date = rows.Item(1);
    game.Month = ValueAt(game.Date, 4, 2);
    game.Day = ValueAt(game.Date, game.Date.size() >= 2 ? game.Date.size() - 2 : 0, 2);
    // Only a 2 gives the second game; 0, 1 and any other number give 1.
    game.GameOfDay = static_cast<int>(rows.Number(2)) == 2 ? 2 : 1;
    game.Visitor = rows.Item(4);
    game.Home = rows.Item(7);
    game.Letter = platform::UpperCase(rows.Item(10));
    game.Note = rows.Item(11);
    game.Makeup = rows.Item(12);
    games.push_back(std::move(game));
  }
  return games;
}

bool NeverMadeUp(const ArchiveGame& game) {
  const std::string_view note = platform::Trimmed(game.Note);
  // Both conditions are needed: a game with a makeup entry is kept, whatever its note says.
  return game.Makeup.empty() && std::ranges::find(kNoMakeupReasons, note) != kNoMakeupReasons.end();
}

// The pass's games in file order: as-played moves a game to its makeup
// date and drops one never made up. Throws on a code no club carries.
std::vector<store::ScheduleRecord> PassGames(const std::filesystem::path& league, const std::vector<ArchiveGame>& archive, bool asPlayed,
                                             const Clubs& clubs) {
  const int season = OpenSeason();
  const bool dropFederal = DropsFederalLeagueGames(league, season);
  std::vector<store::ScheduleRecord> games;
  // Taken by copy, since the as-played pass changes dates and clubs and the list is shared by both
  // passes.
  for (ArchiveGame game : archive) {
    if (asPlayed) {
      // An entry of one to three characters is too short for a date; such a game is neither moved
      // nor dropped.
      if (game.Makeup.size() > 3) {
        // The last eight characters hold the date, so of "19440506; 19440610" the second counts
        // and the game goes to month 6, day 10.
        const std::string date = game.Makeup.substr(game.Makeup.size() - std::min<std::size_t>(8, game.Makeup.size()));
        game.Month = ValueAt(date, 4, 2);
        game.Day = ValueAt(date, 6, 2);
        // The moved game was played at the other club's park, so visitor and home change places.
        if (game.Note.size() >= 11 && game.Note.substr(game.Note.size() - 11) == "Site change") {
          std::swap(game.Visitor, game.Home);
        }
      } else if (NeverMadeUp(game)) {
        continue;
      }
    }
    store::ScheduleRecord record = UnplayedGame();
    bool dropped = false;
    for (std::string* code : {&game.Visitor, &game.Home}) {
      int team = clubs.Of(*code);
      if (team == 0) {
        // Asked only when the code itself names no club, and before the translation is tried. One
        // such code is enough to leave out the whole game.
        if (dropFederal && IsFederalLeagueCode(*code)) {
          dropped = true;
          break;
        }
        team = clubs.Of(Translated(*code));
      }
      if (team == 0) {
        // The number counts the games kept so far plus one, not the rows of the text; the listed
        // date helps to find the row.
        throw ToolStop("Game:  " + std::to_string(games.size() + 1) + " " + game.Date +
                       " - No Match For Schedule Abbreviation: " + *code);
      }
      (code == &game.Visitor ? record.VisitorTeam : record.HomeTeam) = static_cast<std::uint8_t>(team);
    }
    if (dropped) continue;
    record.Month = static_cast<std::uint8_t>(game.Month);
    record.Day = static_cast<std::uint8_t>(game.Day);
    record.GameOfDay = static_cast<std::uint8_t>(game.GameOfDay);
    record.DayNightLetter.Set(game.Letter);
    record.Year = static_cast<std::int16_t>(season);
    games.push_back(record);
  }
  // Written date by date, month 1..12 and day 1..31, each date's games in
  // the text's order.
  std::erase_if(games, [](const store::ScheduleRecord& g) {
    // Runs after the club lookup, so a row with an impossible date still stops the tool if its
    // code is unknown. Day 31 passes in any month.
    return g.Month < 1 || g.Month > 12 || g.Day < 1 || g.Day > 31;
  });
  // The sort has to be stable to keep the text's order within a date. In a text listed by date, a
  // makeup moved from May to June 10 therefore comes ahead of the games first listed for June 10.
  std::ranges::stable_sort(games, [](const store::ScheduleRecord& a, const store::ScheduleRecord& b) {
    return a.Month != b.Month ? a.Month < b.Month : a.Day < b.Day;
  });
  return games;
}

int WritePass(const std::filesystem::path& league, const std::string& fileName,
              const std::vector<store::ScheduleRecord>& games) {
  // The schedule's name is set and saved and the league reopened before the games are written,
  // because `WriteNewSchedule` is given the folder but no file name.
  store::League().LeagueRules.RulesScheduleName.Set(fileName);
  store::League().ScheduleFileName = std::string(platform::Trimmed(fileName));
  store::SaveLeagueRules(league);
  store::OpenLeague(league);
  WriteNewSchedule(league, games);
  store::LoadSchedule(league);
  // The count comes from the schedule as read back, not from the list that was passed in.
  return store::League().ScheduleCount;
}

}  // namespace

MakeupScheduleCounts WriteOriginalAndAsPlayedSchedules(const std::filesystem::path& league, platform::Talk& talk) {
  // Built before the club records are changed further down, as it reads their present
  // abbreviations.
  const Clubs clubs;
  const std::vector<ArchiveGame> archive = ReadArchiveGames();
  const std::vector<store::ScheduleRecord> original = PassGames(league, archive, false, clubs);
  // Both passes are finished before the first save; with this one run later, an unknown code could
  // stop the tool between the two files.
  const std::vector<store::ScheduleRecord> asPlayed = PassGames(league, archive, true, clubs);

  ForEachClubLoaded(league, 1, [&clubs](int team, int) {
    // `at` throws for a club that is not in the map, so the walk must stay within the in-league
    // clubs that `Clubs` took in.
    if (team <= 80) store::Teams(team).Abbreviation.Set(clubs.Abbreviations().at(team));
  });
  const std::string year = OpenSeasonText();
  MakeupScheduleCounts counts;
  counts.Original = WritePass(league, "BB" + year + kOriginalScheduleSuffix, original);
  // Must stay the second write: the name it saves is the one the league keeps.
  counts.AsPlayed = WritePass(league, "BB" + year + kAsPlayedScheduleSuffix, asPlayed);
  TellDone(talk, "Original: " + std::to_string(counts.Original) + "  As-Played: " + std::to_string(counts.AsPlayed) +
           "\n\nClick As-Played In Schedule!");
  return counts;
}

}  // namespace zephra::tools::data
