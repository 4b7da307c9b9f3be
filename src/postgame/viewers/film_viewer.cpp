/*
 * Loads one film file into the shared Film() state and serves it as screen rows or as a text
 * report. Loading comes first, since the page count, the shown page and the rows all read that
 * state. Pages and play lines count from 1. The report goes into the same league folder file as
 * the text box score, so each replaces the other.
 */
#include "postgame/viewers/film_viewer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "postgame/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

namespace {

namespace fs = std::filesystem;

// The name is taken by value because it is lowered in place, and the caller still needs its own
// spelling for the list.
bool IsFilmName(std::string name) {
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.find(".flm") != std::string::npos;
}

bool IsSeparatorLine(const std::string& line) { return !line.empty() && line.front() == '-'; }

}  // namespace

std::vector<std::string> ListFilmFiles() {
  std::vector<std::string> names;
  for (std::string& name : store::Files().FileNames(store::Folders().LeagueFolder)) {
    if (IsFilmName(name)) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}

bool LoadFilmForViewing(const std::string& fileName) {
  // A refused name leaves the film already loaded untouched.
  if (!store::IsPlainFileName(fileName)) return false;
  ViewedFilm& film = Film();
  film.FileName = fileName;
  const store::RecordFile file(store::ResolveFileName(store::Folders().LeagueFolder, fileName),
                               game::kFilmRecordLength);
  const int pages = file.Exists() ? std::min(file.CountRecordsRounded(), game::kFilmPageCapacity) : 0;
  // Each page slot is rewritten, so nothing remains of a longer film viewed before. A file that
  // does not exist gives blank pages and still returns true.
  for (int n = 1; n <= game::kFilmPageCapacity; ++n) {
    film.Pages[n] = n <= pages ? file.Read<game::GameFilmRecord>(n) : game::GameFilmRecord{};
  }
  return true;
}

int ViewedFilmPageCount() { return std::clamp<int>(Film().Pages[1].PageCount, 0, game::kFilmPageCapacity); }

int ClampFilmPageShown() {
  ViewedFilm& film = Film();
  // The lower bound is applied last, so a film with a page count of 0 shows page 1; std::clamp
  // would not allow an upper bound below the lower one.
  film.PageShown = std::max(1, std::min(film.PageShown, ViewedFilmPageCount()));
  return film.PageShown;
}

std::vector<std::string> FilmPageRows(int page) {
  std::vector<std::string> rows;
  if (page < 1 || page > game::kFilmPageCapacity) return rows;
  const game::GameFilmRecord& p = Film().Pages[page];
  rows.reserve(game::kFilmPlayLines + 1);
  rows.push_back(p.Heading.Str());
  for (int k = 1; k <= game::kFilmPlayLines; ++k) {
    std::string line = p.Lines[k].Str();
    // A separator becomes an empty row instead of vanishing, so play line k stays at index k,
    // behind the heading at 0.
    rows.push_back(IsSeparatorLine(line) ? std::string() : std::move(line));
  }
  return rows;
}

void WriteFilmReport(int lastPage) {
  const ViewedFilm& film = Film();
  std::string text = "Viewing: " + film.FileName + "\n\n";
  for (int page = 1; page <= std::min(lastPage, game::kFilmPageCapacity); ++page) {
    const game::GameFilmRecord& p = film.Pages[page];
    text += std::string(p.Heading.bytes.data(), p.Heading.bytes.size()) + "\n\n";
    for (int k = 1; k <= game::kFilmPlayLines; ++k) {
      const std::string line = p.Lines[k].Str();
      // The report drops separators altogether, so its lines do not keep the row positions of the
      // screen.
      if (!IsSeparatorLine(line)) text += line + "\n";
    }
    text += std::string(80, '_') + "\n";
  }
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  store::NoteReportWritten();
}

}  // namespace zephra::postgame
