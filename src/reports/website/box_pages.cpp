/*
 * Picks the newest played games from the league's score table and writes a page for each one that
 * has a box score. RecentGames returns record numbers, and BoxScoreshtmL uses them to look the
 * games up again, so the table must keep its order between the two calls. Each box is read through
 * the shared postgame state, which holds one box at a time, so a page is filled before the next
 * box is loaded.
 */
#include "reports/website/box_pages.h"

#include "platform/text_helpers.h"
#include "postgame/box_file/box_score_file.h"
#include "postgame/state.h"
#include "reports/website/site_page.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"

namespace zephra::reports {

namespace {

constexpr int kBoxPageLines = 80;

std::string BaseName(const store::ScheduleRecord& game) { return std::string(platform::TrimmedText(game.BoxFile.Raw())); }

}  // namespace

std::string BoxPageName(int record) { return "box" + std::to_string(record) + ".htm"; }

std::vector<RecentGame> RecentGames(int choice) {
  std::vector<RecentGame> games;
  if (choice <= 0) return games;
  const std::size_t limit = choice >= 6 ? 9999 : static_cast<std::size_t>(choice) * 10;
  const store::LeagueTables& league = store::League();
  // Takes the smaller of the stored count and the table's real size, so a count that is too large
  // cannot index past the end.
  const int count = std::min<int>(league.GameScoreCount, static_cast<int>(league.GameScores.size()));
  int taken = 0;
  for (int record = count; record >= 1 && static_cast<std::size_t>(taken) < limit; --record) {
    // Counted before the status test, so an unplayed record uses up a place: choice 1 with two
    // unplayed games among the newest ten returns eight games.
    ++taken;
    const store::ScheduleRecord& game = league.GameScores[static_cast<std::size_t>(record - 1)].Game;
    if (store::HasStatus(game, 'U')) continue;
    games.push_back(RecentGame{record, std::string(platform::TrimmedText(game.Title.Raw())), BaseName(game).starts_with("BOX")});
  }
  return games;
}

void BoxScoreshtmL(const std::vector<RecentGame>& games) {
  const store::LeagueTables& league = store::League();
  postgame::BoxScoreState& box = postgame::Box();
  for (const RecentGame& recent : games) {
    if (!recent.HasPage) continue;
    const store::ScheduleRecord& game = league.GameScores[static_cast<std::size_t>(recent.Record - 1)].Game;
    // LoadBoxScore takes no arguments, so the file name and year must be in the shared state
    // before it is called.
    box.BoxFileName = BaseName(game);
    box.GameYear = game.ResultFormatYear;
    const bool read = postgame::LoadBoxScore();
    const std::string heading = store::Teams(game.VisitorTeam).City.Str() + " " + std::to_string(game.Runs[1]) + " " +
                                store::Teams(game.HomeTeam).City.Str() + " " + std::to_string(game.Runs[2]);
    SitePage page;
    page.Tag("<htmL>").Tag("<HEAD>").Tag("<H1>" + Html(heading) + "</H1>").Tag("</HEAD>").Tag("<HR>");
    page.Tag("<FONT   FACE=COURIER NEW>").Tag("<BODY>").Tag("<PRE>").Tag("<BASEFONT FACE=COURIER NEW COLOR=NAVY>");
    if (read) {
      // Each line whole, its leading blanks too: the totals rows stand
      // indented under their columns.
      for (int i = 1; i <= kBoxPageLines; ++i) {
        const auto& line = box.CurrentBoxScoreText.Lines[i];
        page.Text(platform::Padded(std::string(platform::RightTrimmedText(line.Raw())), line.kWidth));
      }
    } else {
      page.Text("The box score " + box.BoxFileName + " could not be read.");
    }
    // Written even after a failed read, so the index link to this game still finds a page.
    page.Foot().Write(BoxPageName(recent.Record));
  }
}

}  // namespace zephra::reports
