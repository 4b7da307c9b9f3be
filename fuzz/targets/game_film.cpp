// A game's film (".flm"): the viewer reads the file already in the league
// folder, then the game writes over it as the autosaves of a game on screen
// do: the first plays, then once more after the next play. The viewer keeps
// its page count within the film's 300 pages and its shown page within the
// film, shows no line that starts with "-" and exports the film. Each page
// written must read back through the page's field list as the game holds
// it, with the page count of the whole film, and every other byte of the
// file stay as it was.
#include <algorithm>
#include <cstdlib>

#include "fuzz/harness/target.h"
#include "game/state.h"
#include "postgame/saves/game_film.h"
#include "postgame/saves/save_names.h"
#include "postgame/viewers/film_viewer.h"
#include "store/files/file_layer.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"

namespace zephra::fuzz {
namespace {

// Rivertown (team 1) at Lakeview (team 41) on October 12.
constexpr char kFilmName[] = "1012 Oct 12 Rivertown at Lakeview.flm";
constexpr int kFirstPlays = 2;

std::filesystem::path FilmPath() { return store::Folders().LeagueFolder / kFilmName; }

void StartGame() {
  store::Teams(1).City = "Rivertown";
  store::Teams(41).City = "Lakeview";
  store::Sides().SideTeam[1] = 1;
  store::Sides().SideTeam[2] = 41;
  game::GameState& g = game::Game();
  g.CurrentMonth = 10;
  g.CurrentDay = 12;
  g.CurrentScheduleGame = 0;
  g.Saves.FilmPageCount = 0;
  g.Saves.FilmWrittenName.clear();
  g.Saves.FilmPagesWritten = 0;
  g.Saves.FilmCountWritten = 0;
  if (postgame::GameFilmFileName() != kFilmName) std::abort();
}

// A play of as many lines as its number, added to the film.
void FilmPlay(int number) {
  game::GameState& g = game::Game();
  g.Counts.Outs = number % 3;
  g.Play.PlayLineCount = number;
  for (int k = 1; k <= number; ++k) g.Play.PlayLines[k] = "  play " + std::to_string(number) + " line " + std::to_string(k);
  postgame::SetFilmPageHeading();
  postgame::AddFilmPage();
}

void FilmGame() {
  StartGame();
  for (int play = 1; play <= kFirstPlays; ++play) FilmPlay(play);
  postgame::WriteGameFilm();
  FilmPlay(kFirstPlays + 1);
  postgame::WriteGameFilm();
}

// The file as it was with the film's pages in their slots; a page written
// past the file's end fills its whole slot.
Bytes ExpectedFile(std::span<const std::uint8_t> before) {
  const game::GameSaves& saves = game::Game().Saves;
  Bytes expected(before.begin(), before.end());
  for (int n = 1; n <= saves.FilmPageCount; ++n) {
    const Bytes page = store::EncodeRecord(saves.FilmPages[n]);
    const std::size_t at = static_cast<std::size_t>(n - 1) * game::kFilmRecordLength;
    if (expected.size() < at + game::kFilmRecordLength) expected.resize(at + game::kFilmRecordLength, 0);
    std::ranges::copy(page, expected.begin() + static_cast<std::ptrdiff_t>(at));
  }
  return expected;
}

void ViewFilm() {
  if (!postgame::LoadFilmForViewing(kFilmName)) std::abort();
  const int count = postgame::ViewedFilmPageCount();
  if (count < 0 || count > game::kFilmPageCapacity) std::abort();
  const int shown = postgame::ClampFilmPageShown();
  if (shown < 1 || shown > std::max(count, 1)) std::abort();
  for (int page = 1; page <= std::max(count, 1); ++page) {
    const std::vector<std::string> rows = postgame::FilmPageRows(page);
    if (rows.size() != game::kFilmPlayLines + 1) std::abort();
    for (std::size_t k = 1; k < rows.size(); ++k) {
      if (!rows[k].empty() && rows[k].front() == '-') std::abort();
    }
  }
  postgame::WriteFilmReport(count);
}

void CheckFilm(std::span<const std::uint8_t> before) {
  const game::GameSaves& saves = game::Game().Saves;
  if (store::ReadWholeFile(FilmPath()) != ExpectedFile(before)) std::abort();
  const store::RecordFile file(FilmPath(), game::kFilmRecordLength);
  std::vector<game::GameFilmRecord> pages;
  file.ReadAll(std::min(file.CountRecordsRounded(), game::kFilmPageCapacity), pages);
  for (int n = 1; n <= saves.FilmPageCount; ++n) {
    const game::GameFilmRecord& page = pages.at(static_cast<std::size_t>(n - 1));
    if (page != saves.FilmPages[n] || page.PageCount != saves.FilmPageCount) std::abort();
  }
}

const Registration kTarget(__FILE__, {.Where = Folder::League,
                                      .File = kFilmName,
                                      .MaxLength = 4 * game::kFilmRecordLength,
                                      .Use =
                                          [](std::span<const std::uint8_t> input) {
                                            ViewFilm();
                                            FilmGame();
                                            CheckFilm(input);
                                          },
                                      .MoreSeeds = [] {
                                        return std::vector<Bytes>{WrittenFile(Folder::League, kFilmName, &FilmGame)};
                                      }});

}  // namespace
}  // namespace zephra::fuzz
