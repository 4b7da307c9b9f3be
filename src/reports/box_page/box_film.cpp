/*
 * Finds the film file of a game, opens it at a chosen play, and draws its pages as labels in up to
 * three columns. Opening and drawing both start from the same search, which yields a file name and
 * page count, and then load that file into the shared film state before reading or setting
 * anything there. Inning and outs are read from each page's heading text, and the side at bat is
 * worked out from how they change from page to page.
 */
#include "reports/box_page/box_film.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "game/parts/league_files/game_film_record.h"
#include "game/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "postgame/saves/save_names.h"
#include "postgame/state.h"
#include "reports/box_page/box_labels.h"
#include "reports/box_page/box_tabs.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

using platform::Trimmed;

namespace {

// Tried in this order; the first name whose file holds a page is used.
constexpr std::string_view kJoiners[] = {" at ", " @ "};
constexpr double kMargin = 0.006;
constexpr double kColumnWidth = 0.325;
constexpr double kTop = 100;
constexpr double kPageGapFrom = 300;  // a page lower than this is set off from the one above
constexpr double kPageGap = 150;
constexpr double kLineOverlap = 7;
constexpr int kMostLabels = 3000;
constexpr std::size_t kShortestLineShown = 3;
constexpr double kMessageWidth = 0.5;
constexpr char kDuringGame[] = "Not available during a game.";
constexpr char kNoFilm[] = "Not available. Check league rules to verify game films are saved.";

std::string_view City(int team) {
  return store::IsTeamNumber(team) ? store::Teams(team).City.Raw() : std::string_view();
}

// Pages in a file of `bytes`: a page begun counts once it is a tenth full.
int PagesIn(std::uint64_t bytes) {
  // Adding 0.9 before truncating rounds up unless the last page is under a tenth full: 2.5 records
  // make 3 pages, 2.05 make 2, and an empty file makes 0.
  return static_cast<int>(static_cast<double>(bytes) / static_cast<double>(game::kFilmRecordLength) + 0.9);
}

// The search text must already be in upper case, since only the film's lines are converted here.
// The heading is not searched, and an empty search accepts each page.
bool PageHolds(const game::GameFilmRecord& page, const std::string& search) {
  if (search.empty()) return true;
  for (int k = 1; k <= game::kFilmPlayLines; ++k) {
    if (platform::UpperCase(platform::TrimmedText(page.Lines[k].Raw())).find(search) != std::string::npos) return true;
  }
  return false;
}

// The inning and outs a page's heading gives, where it gives them. Of the
// words naming the inning "Top" counts over "Bottom", "Bottom" over
// "Inning:"; within a word its last place counts.
struct HeadingFacts {
  // -1 means the heading does not give the value, which keeps it apart from a real 0.
  int Inning = -1;
  int Outs = -1;
};
HeadingFacts ReadHeading(std::string_view heading) {
  const auto number = [&](std::size_t at, std::size_t length) {
    // A word at the very end of the heading leaves nothing to read and counts as 0; the test also
    // keeps substr from throwing on a start past the end.
    return at < heading.size() ? static_cast<int>(store::Val(heading.substr(at, length))) : 0;
  };
  int byInning = -1;
  int byBottom = -1;
  int byTop = -1;
  HeadingFacts facts;
  // The scan goes on to the end without stopping, so a later place of the same word overwrites an
  // earlier one. "Top" is accepted only from the seventh character on.
  for (std::size_t p = 0; p < heading.size(); ++p) {
    const std::string_view rest = heading.substr(p);
    if (rest.starts_with("Inning:")) byInning = number(p + 8, 3);
    if (rest.starts_with("Out:")) facts.Outs = number(p + 5, 2);
    if (rest.starts_with("Bottom") && p + 6 < heading.size()) byBottom = number(p + 6, 3);
    if (rest.starts_with("Top") && p >= 6 && p + 3 < heading.size()) byTop = number(p + 3, 3);
  }
  // In a heading with both "Inning:" and "Top 7", the three characters after "Top" decide, giving
  // 7.
  facts.Inning = byTop >= 0 ? byTop : byBottom >= 0 ? byBottom : byInning;
  return facts;
}

// Moves the caller's `top` on to the next line, 7 twips less than a label's height, so
// neighbouring labels overlap slightly.
BoxLabel& FilmLabel(BoxPage& page, double left, double& top, std::string caption) {
  BoxLabel& label = IncrementBoxLabelCt(page);
  label.Caption = std::move(caption);
  label.Left = left;
  label.Top = top;
  label.Width = kColumnWidth * page.Width;
  top += page.BoxLabelHeight - kLineOverlap;
  return label;
}

void Message(BoxPage& page, const char* text) {
  BoxLabel& label = IncrementBoxLabelCt(page);
  label.Caption = text;
  label.Alignment = BoxAlignment::Center;
  label.BackColor = kBoxBlack;
  label.ForeColor = kBoxWhite;
  label.Width = kMessageWidth * page.Width;
  // Needs the width set just above, because the label is centred on ScoreGridCentre by half of it.
  label.Left = page.ScoreGridCentre - label.Width / 2;
  label.Top = kTop;
}

void HeadingColors(BoxLabel& label, int team) {
  // Any choice but 0 means white on black. With 0 the team's home colors apply, and a number that
  // is no team leaves the label's colors as they were.
  if (store::Setup().BoxColorSchemeChoice != 0) {
    label.BackColor = kBoxBlack;
    label.ForeColor = kBoxWhite;
  } else if (store::IsTeamNumber(team)) {
    label.BackColor = store::Teams(team).HomeBackColor;
    label.ForeColor = store::Teams(team).HomeForeColor;
  }
}

}  // namespace

BoxFilm FindBoxFilm(int month, int day, int scheduleGame, int visitorsTeam, int homeTeam) {
  for (const std::string_view joiner : kJoiners) {
    const std::string name =
        postgame::GameFilmFileName(month, day, scheduleGame, City(visitorsTeam), City(homeTeam), joiner);
    // The name contains city texts, so one that does not pass as a plain file name is skipped
    // before it is joined to the league folder.
    if (!store::IsPlainFileName(name)) continue;
    const store::RecordFile file(store::ResolveFileName(store::Folders().LeagueFolder, name),
                                 game::kFilmRecordLength);
    const int pages = file.Exists() ? PagesIn(file.ByteLength()) : 0;
    if (pages > 0) return {name, pages};
  }
  // The empty file name is what both callers test for "no film".
  return {};
}

// Each refusal returns false before PageShown is set: a label number out of range, a label with no
// play number, no film found, or a failed load.
bool LoadBoxFilmAtPlay(const BoxPage& page, int label) {
  if (label < 1 || label >= static_cast<int>(page.Labels.size())) return false;
  const int play = page.Labels[static_cast<std::size_t>(label)].PlayNumber;
  if (play <= 0) return false;
  const postgame::BoxHeader& box = postgame::Box().CurrentBoxScore.Header;
  const BoxFilm film = FindBoxFilm(box.Month, box.Day, box.ScheduleGame, page.SideTeam[1], page.SideTeam[2]);
  if (film.FileName.empty() || !postgame::LoadFilmForViewing(film.FileName)) return false;
  // The play number serves directly as the page number of the film.
  postgame::Film().PageShown = play;
  return true;
}

void BoxScoreGameFilm(BoxPage& page) {
  const game::GameState& g = game::Game();
  // The box of a game just over is shown while the game is still loaded:
  // its film is whole by then.
  if (g.GameInProgress && !g.GameOver) {
    Message(page, kDuringGame);
    return;
  }
  const BoxFilm film = FindBoxFilm(g.CurrentMonth, g.CurrentDay, g.CurrentScheduleGame, page.SideTeam[1],
                                   page.SideTeam[2]);
  if (film.FileName.empty() || !postgame::LoadFilmForViewing(film.FileName)) {
    Message(page, kNoFilm);
    return;
  }
  const postgame::BoxScoreRecord& box = postgame::Box().CurrentBoxScore;
  const int innings = box.Game.Inning;
  // The innings at which columns two and three begin, about a third and two thirds through the
  // game. Nine innings give 4 and 7, so the columns hold 1-3, 4-6 and 7 onward; twelve give 5 and
  // 9.
  const int secondColumn = static_cast<int>(0.34 * innings + 0.5) + 1;
  const int thirdColumn = static_cast<int>(0.68 * innings + 0.5) + 1;
  const std::string search = platform::UpperCase(Trimmed(page.SearchText));
  double left = kMargin * page.Width;
  double top = kTop;
  int side = 1;
  int inning = 0;
  int outs = 0;
  for (int n = 1; n <= std::min(film.PageCount, game::kFilmPageCapacity); ++n) {
    const game::GameFilmRecord& filmPage = postgame::Film().Pages[n];
    if (!PageHolds(filmPage, search)) continue;
    const std::string heading = filmPage.Heading.Str();
    const HeadingFacts facts = ReadHeading(heading);
    const int previousOuts = outs;
    // A heading without outs leaves the last known count standing.
    if (facts.Outs >= 0) outs = facts.Outs;
    // Going from 2 outs to 0 means the other team is now batting, so side 1 becomes 2 or the
    // reverse.
    if (previousOuts == 2 && outs == 0) side = 3 - side;
    if (facts.Inning >= 0 && facts.Inning != inning) {
      inning = facts.Inning;
      // Comes after the flip above, so a new inning starts with side 1 whatever the outs did.
      side = 1;
      // Tested only when the inning changes, so a column starts once and an inning is not split
      // between two columns.
      if (inning == secondColumn || inning == thirdColumn) {
        left += (kColumnWidth + kMargin) * page.Width;
        top = kTop;
      }
    }
    // The first page of a column starts at 100, below this threshold, and so gets no gap above it.
    if (top > kPageGapFrom) top += kPageGap;
    // Checked once for each page, before its title, so a page that has been started is drawn
    // whole.
    if (page.ScratchVariant >= kMostLabels) return;
    BoxLabel& title = FilmLabel(page, left, top, " " + heading);
    title.Alignment = BoxAlignment::Center;
    HeadingColors(title, box.Header.SideTeam[side]);
    for (int k = 1; k <= game::kFilmPlayLines; ++k) {
      const std::string_view line = platform::TrimmedText(filmPage.Lines[k].Raw());
      // Lines under three characters after trimming are passed over and take up no space in the
      // column.
      if (line.size() < kShortestLineShown) continue;
      BoxLabel& label = FilmLabel(page, left, top, " " + std::string(line));
      label.ToolTip = " " + std::string(line) + " ";
      label.Alignment = BoxAlignment::Left;
    }
  }
}

}  // namespace zephra::reports
