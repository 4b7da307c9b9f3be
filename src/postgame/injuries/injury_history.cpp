/*
 * Builds a fixed-column line for an injury and holds it in memory until it is appended to the
 * league's history. WriteInjuryHistory has the injury code chosen first, because the line prints
 * it, then queues the line and copies it for the box score. The player is the one the shared
 * cursor points at, so the cursor and the injury's length must be set before the call.
 */
#include "postgame/injuries/injury_history.h"


#include "game/parts/number_text.h"
#include "game/state.h"
#include "narration/vocabulary/name_tables.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/dialogs.h"
#include "postgame/injuries/injury_type.h"
#include "store/state/cursors.h"
#include "store/files/file_error.h"
#include "store/league/injury_history.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr std::size_t kDateWidth = 8;
constexpr std::size_t kNameWidth = 25;
constexpr std::size_t kCauseWidth = 25;
constexpr std::size_t kLengthWidth = 8;

// Appends text cut or padded with blanks to width.
void AppendField(game::InjuryHistoryLine& line, std::string_view text, std::size_t width) {
  // Width is measured from where the field starts, so later columns line up whatever the line
  // already holds.
  const std::size_t start = line.Size();
  line += text.substr(0, width);
  while (line.Size() < start + width) line += " ";
}

void AppendDate(game::InjuryHistoryLine& line, int month, int day) {
  line += MonthAbbreviation(month);
  line += " ";
  line += game::NumberText(day).View();
}

void AppendLength(game::InjuryHistoryLine& line, int days, const store::PlayerRecord& p, bool leftGame) {
  if (days <= 0) {
    line += leftGame ? "     Game" : "     Temporary";
    return;
  }
  game::FixedLine<16> length(game::NumberText(days).View());
  length += days == 1 ? " Day" : " Days";
  line += " ";
  // Right-aligns the length: a text of 6 characters gets two blanks in front, one of 8 gets none.
  for (std::size_t pad = length.Size(); pad < kLengthWidth; ++pad) line += " ";
  line += length.View();
  line += "  ";
  AppendDate(line, p.ReturnMonth, p.ReturnDay);
}

void KeepForBoxScore(const game::InjuryHistoryLine& line) {
  game::GameNoteLists& lists = game::Game().Lists;
  // Further injuries are left out of the box score without notice; they still go to the history.
  if (lists.GameInjuryCount >= game::kGameInjuryLineCapacity) return;
  lists.GameInjuryTexts[++lists.GameInjuryCount] = line;
}

}  // namespace

std::string_view InjuryHistoryPosition(const store::PlayerRecord& p) {
  // A player with no games at all passes this test too, as 0 >= 0.
  if (p.Pitching[1].G >= p.BattingExtra[1].G) return narration::kPositionAbbreviations[1];
  int best = 0;
  for (int position = 1; position <= 9; ++position) {
    // While `best` is 0 the count to beat is 0, so a position needs at least one game to be
    // chosen.
    if (p.Fielding(position, 1).G > (best == 0 ? 0 : p.Fielding(best, 1).G)) best = position;
  }
  return narration::kPositionAbbreviations[best == 0 ? 10 : best];
}

std::string_view MonthAbbreviation(int month) {
  return month >= 1 && month <= 12 ? narration::kMonthAbbreviations[static_cast<std::size_t>(month - 1)] : "";
}

game::InjuryHistoryLine BuildInjuryHistoryLine() {
  const game::GameState& g = game::Game();
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
  game::InjuryHistoryLine line;
  game::FixedLine<kDateWidth> date;
  date += MonthAbbreviation(g.CurrentMonth);
  date += " ";
  date += game::NumberText(g.CurrentDay).View();
  AppendField(line, date.View(), kDateWidth);
  const int team = store::Sides().SideTeam[side];
  // Without a valid team number the column is filled with blanks, which keeps the rest of the line
  // in place.
  AppendField(line, store::IsTeamNumber(team) ? store::Teams(team).City.Raw() : "", 15);
  line += " ";
  game::FixedLine<64> name(game::TrimmedText(p.FirstName.Raw()));
  name += " ";
  name += game::TrimmedText(p.LastName.Raw());
  name += " ";
  name += InjuryHistoryPosition(p);
  AppendField(line, name.View(), kNameWidth);
  line += " ";
  game::FixedLine<64> cause(g.Play.InjuryKind.View());
  cause += "-";
  cause += narration::InjuryTypeName(store::Sides().SidePlayers2(side, slot).InjuryType);
  AppendField(line, cause.View(), kCauseWidth);
  AppendLength(line, g.Injuries.InjuryDays, p, store::Sides().UsedInGame(side, slot) == 1);
  return line;
}

void WriteInjuryHistory() {
  game::GameState& g = game::Game();
  // Must come before the type is chosen: the rule for short pitching injuries tests this text.
  if (g.Play.InjuryKind.Empty()) g.Play.InjuryKind = "Pitching";
  ChooseInjuryType();
  const game::InjuryHistoryLine line = BuildInjuryHistoryLine();
  game::GameInjuries& injuries = g.Injuries;
  // Makes room before the count goes up, so the new line stays inside the buffer.
  if (injuries.PendingHistoryCount >= game::kPendingHistoryCapacity) WritePendingInjuryHistory();
  injuries.PendingHistory[++injuries.PendingHistoryCount] = line;
  KeepForBoxScore(line);
}

void WritePendingInjuryHistory() {
  game::GameInjuries& injuries = game::Game().Injuries;
  const int count = injuries.PendingHistoryCount;
  // The count is reset before writing, so a failure halfway cannot make a later call append the
  // same lines twice.
  injuries.PendingHistoryCount = 0;
  // The first failure ends the loop with one message; lines already appended stay in the history.
  try {
    for (int k = 1; k <= count; ++k) store::AppendInjuryHistoryLine(injuries.PendingHistory[k].View());
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), "Injury History");
  }
}

}  // namespace zephra::postgame
