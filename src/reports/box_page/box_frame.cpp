/*
 * Turns a box score record and its text lines into what the page's header shows, and keeps the
 * reader's tab and font choices in the shared setup record. The text, grid and list functions
 * return finished strings or plain models for a window to paint. Choices are changed in the setup
 * record first and then written to file through one helper. BoxInformationText also writes into
 * the record it is given, so showing the information changes the current box's text in memory.
 */
#include "reports/box_page/box_frame.h"

#include <algorithm>
#include <cmath>

#include "game/state.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "postgame/box_file/box_score_record.h"
#include "postgame/box_file/box_score_text.h"
#include "postgame/state.h"
#include "reports/box_page/box_text_columns.h"
#include "store/files/file_error.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

namespace zephra::reports {

using platform::Trimmed;

namespace {

// Stored beside the remembered tab to say that a choice was written; with a different marker
// OpeningBoxTab ignores the stored tab and starts at 1.
constexpr std::uint8_t kChoiceMarker = 99;
constexpr std::uint8_t kInformationMarker = 99;
constexpr int kRecordWidth = 7;
constexpr std::size_t kCityTail = 3;  // the city's letters the record is found after
constexpr int kGridNameCut = 29;
constexpr int kGridNameMeasure = 30;
constexpr int kGridNameWidth = 3800;
constexpr int kGridNameCharWidth = 185;
constexpr int kInningWidth = 350;
constexpr int kGroupInningWidth = 500;  // innings 4, 7, 10, ... open a group of three
constexpr int kRunsWidth = 505;
constexpr int kHitsWidth = 465;
constexpr int kErrorsWidth = 430;
constexpr int kLastWidth = 150;
constexpr double kGridDesignWidth = 26496;
constexpr int kMostInnings = 50;
constexpr double kFontDesignWidth = 14678;
constexpr double kSmallestFont = 4;
constexpr int kOldestEdition = 2000;
constexpr int kShortestHost = 3;
constexpr std::string_view kNotAvailable = "N/A";

// A failed write is shown and goes no further: the new choice stays in the setup record in memory,
// and the caller carries on with it.
void SaveSetup() {
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Stat Report");
  }
}

std::string Abbreviation(int team) {
  return store::IsTeamNumber(team) ? store::Teams(team).Abbreviation.Str() : std::string();
}

// Index 0 and an index past the end give an empty string, so a short or empty report leaves blanks
// in the header instead of being read out of range.
std::string LineOf(std::span<const std::string> lines, int index) {
  return index >= 1 && index < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(index)] : std::string();
}

}  // namespace

std::array<std::string, kBoxTabCount + 1> BoxButtonCaptions(int visitorsTeam, int homeTeam) {
  return {"",
          "Complete",
          "Batting",
          "Pitching",
          "Misc",
          "Scoresheet-" + Abbreviation(visitorsTeam),
          "Scoresheet-" + Abbreviation(homeTeam),
          "Recap",
          "Play-By-Play",
          "Film"};
}

int OpeningBoxTab() {
  store::SetupRecord& setup = store::Setup();
  const postgame::BoxScoreState& box = postgame::Box();
  // A request from the game's end replaces the remembered tab and is saved at once. The branch
  // after it, for a setup without a choice, changes only the record in memory.
  if (box.GameDoneViewFlag && box.BoxViewKind >= 1 && box.BoxViewKind <= kBoxTabCount) {
    setup.BoxScoreViewMarker = kChoiceMarker;
    setup.BoxScoreView = static_cast<std::uint8_t>(box.BoxViewKind);
    SaveSetup();
  } else if (setup.BoxScoreViewMarker != kChoiceMarker) {
    setup.BoxScoreViewMarker = kChoiceMarker;
    setup.BoxScoreView = 1;
  }
  // Even a marked record may hold a number outside the tab row, so the result is brought back to 1
  // to 9 before it is used.
  if (setup.BoxScoreView < 1 || setup.BoxScoreView > kBoxTabCount) setup.BoxScoreView = 1;
  return setup.BoxScoreView;
}

void RememberBoxTab(int tab) {
  store::SetupRecord& setup = store::Setup();
  setup.BoxScoreViewMarker = kChoiceMarker;
  // Clamped before the cast to a byte, which would otherwise wrap a large number: 257 would become
  // 1, while here it becomes 9.
  setup.BoxScoreView = static_cast<std::uint8_t>(std::clamp(tab, 1, kBoxTabCount));
  SaveSetup();
}

double BoxFontPoints(double pageWidth) {
  store::SetupRecord& setup = store::Setup();
  if (setup.BoxScoreFont > 2) setup.BoxScoreFont = 0;
  // The width sets the Medium size and the choice shifts it by two points. A page 14678 wide gives
  // 9.6, so 7.6 for Small (0) and 11.6 for Large (2). At half that width Medium is 4.8, and Small,
  // at 2.8, is raised to 4.
  const double points = 0.96 * pageWidth / kFontDesignWidth * 10 + (2.0 * setup.BoxScoreFont - 2);
  return std::max(points, kSmallestFont);
}

void ChooseBoxFontSize(int index) {
  store::Setup().BoxScoreFont = static_cast<std::uint8_t>(std::clamp(index, 0, 2));
  SaveSetup();
}

std::string TeamRecordText(std::span<const std::string> lines, int side, const std::string& city,
                           const std::string& liveRecord) {
  if (!liveRecord.empty()) return liveRecord;
  const std::string line = LineOf(lines, side + 1);
  if (line.size() <= static_cast<std::size_t>(kRecordWidth) || city.empty()) return {};
  // The record stands one blank after the city's last letters; a city of
  // one or two letters is matched whole.
  const std::string tail = city.substr(city.size() - std::min<std::size_t>(city.size(), kCityTail));
  // The last match is taken, because the same letters may also occur earlier in the line.
  const std::size_t at = line.rfind(tail);
  if (at == std::string::npos) return {};
  // The cut counts from 1 while `at` counts from 0, hence the 2 that also steps over the blank. In
  // "Boston 88-74" the tail "ton" is at 3, and 3 + 3 + 2 = 8 is the first digit of the record.
  return std::string(Trimmed(Cut(line, static_cast<int>(at + tail.size()) + 2, kRecordWidth)));
}

std::string LiveTeamRecord(int side, int team, bool gameWindowShown) {
  const game::GameState& g = game::Game();
  if (!store::IsTeamNumber(team)) return {};
  const store::TeamRecord& club = store::Teams(team);
  int wins = club.Wins;
  int losses = club.Losses;
  if (!gameWindowShown) {
    if (!g.IsInternetClient) return {};
    // The pitchers of record decide which side gets the win and which the loss: 80-60 becomes
    // 81-60 for the winner's side and 80-61 for the loser's. While no side is set, both counts
    // stay as they are.
    wins += side == g.Record.WinningPitcherSide ? 1 : 0;
    losses += side == g.Record.LosingPitcherSide ? 1 : 0;
  } else if (!g.IsInternetClient && !g.GameInProgress) {
    // The empty string makes TeamRecordText fall back to the record in the text box score.
    return {};
  }
  return std::to_string(wins) + "-" + std::to_string(losses);
}

int RunsHeaderBlanks(double windowWidth, double windowHeight) {
  // The added 1 keeps a window of zero height from dividing by zero. A window of 1600 by 800 has a
  // shape just under 2 and gets two blanks.
  const double shape = windowWidth / (windowHeight + 1);
  if (shape > 2.2) return 3;
  if (shape > 1.9) return 2;
  if (shape > 1.35) return 1;
  return 0;
}

ScoreGridModel BuildScoreGrid(const postgame::BoxScoreRecord& box, std::span<const std::string> lines,
                              double windowWidth, int headerBlanks) {
  const int innings = std::clamp<int>(box.Game.Inning, 0, kMostInnings);
  ScoreGridModel grid;
  // One column for the name, one for each inning, three for the totals and a narrow one at the
  // end: nine innings make 14 columns and 56 cells. Cells not filled below, the whole last row
  // among them, stay empty.
  grid.Columns = innings + 5;
  grid.Cells.assign(static_cast<std::size_t>(4 * grid.Columns), std::string());
  auto cell = [&grid](int row, int column) -> std::string& {
    return grid.Cells[static_cast<std::size_t>(row * grid.Columns + column)];
  };
  std::vector<int> widths(static_cast<std::size_t>(grid.Columns), 0);
  if (box.PlayoffGame.Str() == "Y") cell(0, 0) = "Playoff Game " + std::to_string(box.PlayoffSeriesGamesPlayed + 1);

  auto name = [&lines](int line, int cut) { return std::string(platform::LeftTrimmed(Cut(LineOf(lines, line), 1, cut))); };
  for (int side = 1; side <= 2; ++side) cell(side, 0) = name(side + 1, kGridNameCut) + "  ";
  if (name(2, kGridNameCut).empty()) {
    for (int side = 1; side <= 2; ++side) cell(side, 0) = name(side + 2, kGridNameMeasure) + "  ";
  }
  widths[0] = std::min(kGridNameWidth, kGridNameCharWidth * static_cast<int>(name(2, kGridNameMeasure).size()));

  const postgame::BoxHeader& h = box.Header;
  for (int inning = 1; inning <= innings; ++inning) {
    // Only the last digit is shown, so the tenth inning is headed 0 and the eleventh 1, which lets
    // the heading fit the narrow column.
    cell(0, inning) = std::to_string(inning % 10);
    widths[static_cast<std::size_t>(inning)] = inning > 1 && inning % 3 == 1 ? kGroupInningWidth : kInningWidth;
    for (int side = 1; side <= 2; ++side) cell(side, inning) = std::to_string(h.InningRuns(inning, side));
  }
  // The home side that led after the top of the last inning did not bat.
  if (innings >= 1 && h.TeamRuns[2] > h.TeamRuns[1] && h.InningRuns(innings, 2) == 0) cell(2, innings) = "-";

  // A negative count is raised to 0 first, since it would turn into a huge length when converted
  // to an unsigned size.
  const std::string blanks(static_cast<std::size_t>(std::max(headerBlanks, 0)), ' ');
  // Values refers to the arrays in the box's header and copies nothing, so a Total may not outlive
  // `box`.
  struct Total {
    const char* Heading;
    int Width;
    const postgame::PerBoxSide<std::uint8_t>& Values;
  };
  const Total totals[] = {{"  R", kRunsWidth, h.TeamRuns}, {" H", kHitsWidth, h.TeamHits}, {" E", kErrorsWidth, h.TeamErrors}};
  for (int t = 0; t < 3; ++t) {
    const int column = innings + 1 + t;
    cell(0, column) = blanks + totals[t].Heading;
    widths[static_cast<std::size_t>(column)] = totals[t].Width;
    for (int side = 1; side <= 2; ++side) cell(side, column) = std::to_string(totals[t].Values[side]);
  }
  widths[static_cast<std::size_t>(innings + 4)] = kLastWidth;

  const double scale = windowWidth / kGridDesignWidth;
  for (const int width : widths) {
    // Each column is rounded by itself and the rounded widths are summed, so Width equals the sum
    // of the column widths exactly. In a window 13248 wide the scale is 0.5 and an inning of 350
    // becomes 175.
    grid.Widths.push_back(static_cast<int>(std::lround(width * scale)));
    grid.Width += grid.Widths.back();
  }
  return grid;
}

std::string BoxDateCaption(int month, int day) {
  // A month outside 1 to 12 has no name, and the caption is then a blank and the day.
  const std::string name =
      month >= 1 && month <= 12 ? std::string(narration::kMonthNames[static_cast<std::size_t>(month - 1)]) : "";
  return name + " " + std::to_string(day);
}

std::string BoxInformationText(postgame::BoxScoreText& text) {
  const std::string edition = text.VersionText.Str();
  // The year is read from the last four characters, or from the whole text when it is shorter. The
  // view points into the local `edition`, so replacing VersionText below does not disturb it.
  const std::string_view year = edition.size() >= 4 ? std::string_view(edition).substr(edition.size() - 4) : edition;
  if (store::Val(year) < kOldestEdition) text.VersionText = kNotAvailable;
  if (text.HostTeamText.Str().size() < static_cast<std::size_t>(kShortestHost)) text.HostTeamText = kNotAvailable;
  // Without the marker neither field counts as written, and both are replaced even if they passed
  // the tests above.
  if (text.VersionMarker != kInformationMarker) {
    text.VersionText = kNotAvailable;
    text.HostTeamText = kNotAvailable;
  }
  return "Game Completed: " + std::string(text.SavedDate.Raw()) + "\n" + "Game Host: " +
         std::string(text.HostTeamText.Raw()) + "\n" + "Game Edition: " + std::string(text.VersionText.Raw()) + "\n";
}

void ShowBoxScoreInformation() {
  platform::CurrentDialogs().ShowMessage(BoxInformationText(postgame::Box().CurrentBoxScoreText),
                                         "Boxscore Information");
}

BoxListStep StepBoxList(int index, int count, int sortChoice, bool previous) {
  constexpr char kFirst[] = "This is the first game!";
  constexpr char kLast[] = "This is the last game!";
  // Any other order gives index -1 with an empty message, so the caller gets neither a game nor a
  // text to show.
  if (sortChoice != 0 && sortChoice != 1) return {};
  // Newest first, the previous game is further down the list.
  const int step = (sortChoice == 0) == previous ? 1 : -1;
  // With ten games, newest first, "previous" from index 9 leads to 10, which is past the end, and
  // gives the first-game message. In the other order "previous" counts down, and the same message
  // comes at index 0.
  const int next = index + step;
  if (next < 0 || next >= count) return {-1, previous ? kFirst : kLast};
  return {next, {}};
}

}  // namespace zephra::reports
