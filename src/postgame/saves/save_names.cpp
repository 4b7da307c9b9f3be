/*
 * Names the files a game is saved under and keeps track of which of them belong to it.
 * GameSaveNameBase settles a base that no other game in the league folder uses, and the play,
 * inning and autosave names are built on it. Ownership is decided by the teams and date in a
 * save's first record, not by its name. Names of written saves gather in a list, which
 * DeleteWrittenSaves works through when the game is over. Film names are formed separately, from
 * the date, schedule entry and cities.
 */
#include "postgame/saves/save_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "game/parts/number_text.h"
#include "game/run_flags.h"
#include "game/state.h"
#include "narration/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSaveRecordLength = 30000;
constexpr std::string_view kCurrentPlayTail = "  Current Play.hal";
constexpr std::string_view kPreviousPlayTail = "  Previous Play.hal";

// A city as a plain name component.
std::string CleanCity(std::string_view city) {
  // Trimmed before and after the cleaning, so a blank that cleaning leaves at either end does not
  // reach the name.
  const std::string cleaned = store::CleanFileName(game::TrimmedText(city));
  return std::string(game::TrimmedText(cleaned));
}

std::string_view CityOf(int side) {
  const int team = store::Sides().SideTeam[side];
  if (team < 1 || team > store::kMaxTeamNumber) return {};
  return store::Teams(team).City.Raw();
}

std::string City(int side) { return CleanCity(CityOf(side)); }

std::string Matchup() { return City(1) + " at " + City(2); }

std::string MonthAbbreviation(int month) {
  if (month < 1 || month > 12) return {};
  return narration::Names().MonthAbbreviations[month];
}
std::string MonthAbbreviation() { return MonthAbbreviation(game::Game().CurrentMonth); }

std::string DayText(int day) { return std::string(game::NumberText(day).View()); }
std::string DayText() { return DayText(game::Game().CurrentDay); }

// The schedule entry is the second game of its day.
bool ScheduledSecondGame(int game) {
  // Covers 0, which stands for a game without a schedule entry, and keeps the schedule from being
  // indexed out of range.
  if (game < 1 || game > store::kScheduleCapacity) return false;
  return store::League().Schedule[game].GameOfDay >= 2;
}
bool ScheduledSecondGame() { return ScheduledSecondGame(game::Game().CurrentScheduleGame); }

// A doubleheader's second game played from the scheduled-games screen.
bool SecondGameOfDay() { return game::Run().AutoPlayActive && ScheduledSecondGame(); }

std::string PlainBase() {
  const game::GameState& g = game::Game();
  std::string base = MonthAbbreviation() + "-" + DayText();
  if (g.PlayoffGame) base += "-Playoff";
  base += " " + Matchup();
  if (SecondGameOfDay()) base += " (Game 2)";
  return base;
}

// The game as record 1 of its saves names it.
game::SavedGameIdentity ThisGame() {
  const game::GameState& g = game::Game();
  // Clamped to what the save's header can hold, a byte for each team and date part and two bytes
  // for the year, so these values can be compared with those SavedGame reads back.
  const auto byte = [](int v) { return std::clamp(v, 0, 255); };
  return game::SavedGameIdentity{byte(store::Sides().SideTeam[1]), byte(store::Sides().SideTeam[2]), byte(g.CurrentMonth),
                           byte(g.CurrentDay), std::clamp(g.Records.CurrentYear, 0, 32767)};
}

// Saves of one game: the same teams on the same date. Not the year: the
// game's own year changes while it is played (the game clock takes the
// game's season, the box score's text the schedule's), and the saves
// written on either side of a change are still this game's.
bool SameGame(const game::SavedGameIdentity& a, const game::SavedGameIdentity& b) {
  return a.Visitors == b.Visitors && a.Home == b.Home && a.Month == b.Month && a.Day == b.Day;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for accented letters.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The part of a save name after its base: the current play, the previous
// play, or an inning's snapshot ("-4th.hal").
bool IsSaveTail(std::string_view tail) {
  // The constants are lowered for the comparison, so the tail must arrive in lower case too.
  if (tail == Lower(kCurrentPlayTail) || tail == Lower(kPreviousPlayTail)) return true;
  // Eight characters is the shortest inning tail, as in "-4th.hal".
  if (tail.size() < 8 || tail.front() != '-' || !tail.ends_with(".hal")) return false;
  // Drops the leading "-" and the four characters of ".hal": from "-4th.hal" it keeps 8 - 5 = 3
  // characters, "4th".
  const std::string_view ordinal = tail.substr(1, tail.size() - 5);
  const std::size_t digits = ordinal.find_first_not_of("0123456789");
  // Requires at least one digit in front and at least one character after the digits; the rest
  // must then be letters. "12th" passes, while "th" and "1234" do not.
  return digits > 0 && digits != std::string_view::npos &&
         std::all_of(ordinal.begin() + static_cast<long>(digits), ordinal.end(),
                     [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
}

// True when a save under this base, in any letter case, is another game's.
bool TakenByAnotherGame(std::string_view base, const game::SavedGameIdentity& game) {
  const std::string lowerBase = Lower(base);
  const fs::path& folder = store::Folders().LeagueFolder;
  for (const std::string& file : store::Files().FileNames(folder)) {
    const std::string name = Lower(file);
    // The tail test keeps numbered bases apart. A file named with the base and " (2)  Current
    // Play.hal" also starts with the plain base, but what follows it is not a save tail, so it is
    // not counted against the plain one.
    if (!name.starts_with(lowerBase) || !IsSaveTail(std::string_view(name).substr(lowerBase.size()))) continue;
    if (!SameGame(SavedGame(folder / file), game)) return true;
  }
  return false;
}

}  // namespace

game::SavedGameIdentity SavedGame(const fs::path& path) {
  const store::RecordFile file(path, kSaveRecordLength);
  // Reads 119 bytes because the last one used has index 118. The month sits at 116 and the day
  // before it at 115, and the year is stored low byte first: 0xE8, 0x07 gives 232 + 1792 = 2024.
  const std::vector<std::uint8_t> header = file.ReadBytes(1, 119);
  return game::SavedGameIdentity{header[0], header[1], header[116], header[115], header[117] | (header[118] << 8)};
}

const std::string& GameSaveNameBase() {
  game::GameSaves& saves = game::Game().Saves;
  const std::string candidate = PlainBase();
  const game::SavedGameIdentity game = ThisGame();
  // While the plain name and the game stay the same, the base settled earlier is returned without
  // searching the folder again. This also keeps all saves of a game under one base.
  if (!saves.SaveNameBase.empty() && saves.SaveNameCandidate == candidate && SameGame(saves.SaveNameOwner, game)) {
    return saves.SaveNameBase;
  }
  std::string base = candidate;
  // Tries the plain name, then " (2)", " (3)" and so on. The suffix is always put on the
  // candidate, so numbers do not pile up.
  for (int n = 2; n < 100 && TakenByAnotherGame(base, game); ++n) base = candidate + " (" + std::to_string(n) + ")";
  saves.SaveNameBase = base;
  saves.SaveNameCandidate = candidate;
  saves.SaveNameOwner = game;
  // Names noted under the former base are dropped, so the next deletion does not reach them.
  // Anything to be deleted later has to be noted after this point.
  saves.WrittenSaveNames.clear();
  return saves.SaveNameBase;
}

std::string CurrentPlaySaveName() { return GameSaveNameBase() + std::string(kCurrentPlayTail); }

std::string PreviousPlaySaveName() { return GameSaveNameBase() + std::string(kPreviousPlayTail); }

std::string InningSaveSuffixNow() {
  const game::GameState& g = game::Game();
  const game::GameCounts& c = g.Counts;
  const bool basesEmpty = c.RunnerOnBase[1] == 0 && c.RunnerOnBase[2] == 0 && c.RunnerOnBase[3] == 0;
  // The runs test is needed beside the others: after a leadoff home run there are still no outs,
  // no runners and a 0-0 count, and only the run shows that the inning has begun.
  const bool inningStart = c.Inning > 1 && c.BattingSide == 1 && c.Outs == 0 && basesEmpty && c.Balls == 0 &&
                           c.Strikes == 0 && c.InningRuns(1, game::LineScoreColumn(c.Inning)) == 0;
  if (!inningStart) return {};
  const auto& ordinals = narration::Names().OrdinalTexts;
  return ordinals.Contains(c.Inning) ? "-" + ordinals[c.Inning] : std::string();
}

std::string AutosaveNameNow() {
  const std::string suffix = InningSaveSuffixNow();
  // Stored even when empty, so the suffix of an earlier inning does not linger in the state.
  game::Game().Saves.InningSaveSuffix = suffix;
  return suffix.empty() ? CurrentPlaySaveName() : GameSaveNameBase() + suffix + ".hal";
}

std::string GameFilmFileName() {
  const game::GameState& g = game::Game();
  return GameFilmFileName(g.CurrentMonth, g.CurrentDay, g.CurrentScheduleGame, CityOf(1), CityOf(2));
}

std::string GameFilmFileName(int month, int day, int scheduleGame, std::string_view visitorsCity,
                             std::string_view homeCity, std::string_view joiner) {
  char digits[16];
  // Clamping to 0..99 holds the result to four digits: July 4 gives "0704". Month and day lead in
  // fixed width, so names sort by date.
  std::snprintf(digits, sizeof digits, "%02d%02d", std::clamp(month, 0, 99), std::clamp(day, 0, 99));
  std::string name = std::string(digits) + " " + MonthAbbreviation(month) + " " + DayText(day) + " " +
                     CleanCity(visitorsCity) + std::string(joiner) + CleanCity(homeCity);
  // Depends on the schedule entry alone, unlike the " (Game 2)" of a save name, which also needs
  // auto play to be active.
  if (ScheduledSecondGame(scheduleGame)) name += "-2";
  return name + ".flm";
}

void NoteWrittenSave(std::string_view name) {
  std::vector<std::string>& written = game::Game().Saves.WrittenSaveNames;
  // The same name is written again and again during a game, so it is added only once.
  if (std::find(written.begin(), written.end(), name) == written.end()) written.emplace_back(name);
}

void NoteEarlierSaves() {
  // Asking for the base comes first because it may clear the list of written saves; names noted
  // before it could be lost.
  const std::string lowerBase = Lower(GameSaveNameBase());
  const game::SavedGameIdentity game = ThisGame();
  const fs::path& folder = store::Folders().LeagueFolder;
  for (const std::string& file : store::Files().FileNames(folder)) {
    const std::string name = Lower(file);
    if (!name.starts_with(lowerBase) || !IsSaveTail(std::string_view(name).substr(lowerBase.size()))) continue;
    // Notes the name as the folder gives it and not the lowered copy, which might not match the
    // file where letter case counts.
    if (SameGame(SavedGame(folder / file), game)) NoteWrittenSave(file);
  }
}

void DeleteWrittenSaves() {
  std::vector<std::string>& written = game::Game().Saves.WrittenSaveNames;
  for (const std::string& name : written) {
    // Only a plain file name is joined to the league folder and removed; any other entry is passed
    // over.
    if (!store::IsPlainFileName(name)) continue;
    store::Files().Remove(store::ResolveFileName(store::Folders().LeagueFolder, name));
  }
  // Emptied after the loop, so a second call finds nothing to delete.
  written.clear();
}

void DeleteCurrentGameHalFiles() { DeleteWrittenSaves(); }

}  // namespace zephra::postgame
