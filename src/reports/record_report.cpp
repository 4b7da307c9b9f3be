/*
 * Builds the record book reports: a top-five listing for a range of categories and a listing with
 * one row of leaders per category. Both begin with the title line, which also loads the address
 * and record books, so no entry may be read before it. Each category is then looked up in two
 * parallel books, season and game, set out in fixed columns, and the collected lines go to the
 * report file in one call at the end.
 */
#include "reports/record_report.h"

#include <string>
#include <string_view>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "reports/report_file_text.h"
#include "reports/state.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/league/address_book.h"
#include "store/league/record_book.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {

namespace {

using store::LineWriter;
using store::RecordBookEntry;

constexpr int kSeasonBook = 1;
constexpr int kGameBook = 2;
constexpr int kFirstTeamCategory = 301;
constexpr int kLastNamedCategory = 595;

struct Section {
  int First;
  const char* Name;
};
constexpr Section kSections[] = {{1, "Batting"}, {100, "Pitching"}, {201, "Fielding"}, {301, "Team"}};

// Matches just the first category of a section, so a range that starts inside a section prints no
// heading for it.
const char* SectionAt(int category) {
  for (const Section& s : kSections)
    if (s.First == category) return s.Name;
  return nullptr;
}

std::string Title(int category) {
  // Keeps the index within the named categories. The empty title also makes the callers skip the
  // category.
  if (category > kLastNamedCategory) return {};
  return narration::Names().RecordCategoryNames[category];
}

// The cast picks the const form of the book's call operator, so a lookup is a read and yields an
// entry that cannot be changed.
const RecordBookEntry& Book(int book, int category) {
  return static_cast<const store::RecordBookInUse&>(store::RecordBooks().RecordBook)(book, category);
}

bool TeamCategory(int category) { return category >= kFirstTeamCategory; }

std::string CountForm(int value) { return store::RightJustified(std::to_string(value), 4); }

// A season record's text: earned-run averages are stored as 9999 less 100
// times the average, rates in thousandths.
std::string SeasonValue(int category, int value) {
  // Storing the average this way makes a lower one the larger number: 9748 gives 251 / 100,
  // printed as "2.51".
  if (category == 100 || category == 500) {
    const std::string text = store::FormatNumber((9999 - value) / 100.0, "#0.00");
    return text.size() > 5 ? text.substr(text.size() - 5) : text;
  }
  // The team categories 340 to 360 mirror 40 to 60, shifted by 300. A stored 356 prints as "
  // .356".
  if ((category >= 40 && category <= 60) || (category >= 340 && category <= 360)) return " ." + std::to_string(value);
  return CountForm(value);
}

std::string Holder(const RecordBookEntry& e, int rank) {
  return std::string(platform::RightTrimmedText(e.Holders[rank].Raw()));
}

// A player's entry reads like "  12 Holder(AAA vs BBB)"; a team's drops the blank before "vs".
std::string GameEntry(int category, const RecordBookEntry& e, int rank) {
  return CountForm(e.Values[rank]) + " " + Holder(e, rank) + "(" + store::Padded(e.TeamAbbreviations[rank]) +
         (TeamCategory(category) ? "vs " : " vs ") + store::Padded(e.OpponentAbbreviations[rank]) + ")";
}

std::string SeasonEntry(int category, const RecordBookEntry& e, int rank) {
  const std::string team = store::Padded(e.TeamAbbreviations[rank]);
  return SeasonValue(category, e.Values[rank]) + " " + Holder(e, rank) +
         (TeamCategory(category) ? team : "(" + team + ")  ");
}

// Rank 1 alone decides, in both books; ranks count from 1 and a value of zero or less means no
// record. The title is tested first, so a category beyond the named ones never reaches the books.
bool Empty(int category) {
  return Title(category).empty() || (Book(kSeasonBook, category).Values[1] <= 0 && Book(kGameBook, category).Values[1] <= 0);
}

bool BlankHolder(const RecordBookEntry& e) {
  const std::string_view raw = e.Holders[1].Raw();
  // The empty test has to come first, because front() on an empty view is undefined.
  return raw.empty() || platform::IsRecordPad(raw.front());
}

void TitleLine(LineWriter& out) {
  // Team 1 supplies the season and league that select the address book, so the team table must be
  // loaded by now.
  const store::TeamRecord& first = store::Teams(1);
  store::LoadAddressBook(first.Season, first.InLeague == 1);
  store::LoadRecordBook();
  Report().ReportKind = "RECORDS";
  const std::filesystem::path& web = store::RecordBooks().DataRootWeb;
  // The records belong to the whole data root, not to one league, when the two folders are equal;
  // an unset folder never counts as equal.
  if (!web.empty() && web == store::Folders().DataRoot) {
    out.Line(" All-Time Records");
  } else {
    out.Line(" " + store::AddressBooks().AddressBook.LeagueName.Str() + " Records");
  }
}

void Top5Category(LineWriter& out, int category) {
  const RecordBookEntry& season = Book(kSeasonBook, category);
  const RecordBookEntry& game = Book(kGameBook, category);
  const std::string title = Title(category);
  if (game.Values[1] > 0) {
    out.Write("     " + title + "/Game");
    out.TabTo(47);
  }
  out.Line("     " + title + "/Season");
  // Stays set once a game entry is printed. If the game list ends at rank 3, season ranks 4 and 5
  // still start at column 47 under their heading; without game entries they start at column 1.
  bool gamePrinted = false;
  for (int rank = 1; rank <= 5; ++rank) {
    bool written = false;
    if (game.Values[rank] > 0) {
      out.Write(GameEntry(category, game, rank));
      out.TabTo(34);
      out.Write(store::Padded(game.Dates[rank]));
      gamePrinted = written = true;
    }
    if (season.Values[rank] > 0) {
      out.TabTo(gamePrinted ? 47 : 1);
      out.Write(SeasonEntry(category, season, rank));
      out.TabTo(gamePrinted ? 73 : 35);
      out.Write(store::Padded(season.Dates[rank]));
      written = true;
    }
    // A rank with no value in either book leaves no empty row.
    if (written) out.EndLine();
  }
  out.EndLine();
}

}  // namespace

void RecordReport(int first, int last) {
  LineWriter out;
  TitleLine(out);
  for (int category = first; category <= last; ++category) {
    // Tested before the skips below, so the section heading appears even when its first category
    // has no records.
    if (const char* section = SectionAt(category)) {
      out.EndLine();
      out.Line(std::string("     ") + section);
    }
    if (Empty(category)) continue;
    // Skipped only when both books lack a holder at rank 1; one named holder is enough to print
    // both columns.
    if (BlankHolder(Book(kSeasonBook, category)) && BlankHolder(Book(kGameBook, category))) continue;
    Top5Category(out, category);
  }
  WriteReportFile(out.Lines());
}

void RecordReportTop1() {
  LineWriter out;
  TitleLine(out);
  for (int category = 1; category <= store::kRecordBookCategories; ++category) {
    if (const char* section = SectionAt(category)) {
      out.EndLine();
      out.Write(std::string(" ") + section);
      out.TabTo(33);
      out.Write("Season");
      out.TabTo(64);
      out.Line("Game" + std::string(21, ' '));
    }
    if (Empty(category)) continue;
    const RecordBookEntry& season = Book(kSeasonBook, category);
    const RecordBookEntry& game = Book(kGameBook, category);
    const std::string title = Title(category);
    out.Write(" " + title);
    out.TabTo(28);
    // The columns are independent: without a season record its space stays blank and the game
    // record follows in the same row.
    if (season.Values[1] > 0) {
      out.Write(SeasonEntry(category, season, 1));
      out.TabTo(51);
      out.Write(store::Padded(season.Dates[1]) + "   ");
    }
    if (game.Values[1] > 0) {
      out.Write(GameEntry(category, game, 1));
      out.TabTo(91);
      out.Write(store::Padded(game.Dates[1]));
    }
    out.EndLine();
    // Adds a gap after such titles among the categories below 400.
    if (title.starts_with("Great") && category < 400) out.EndLine();
  }
  WriteReportFile(out.Lines());
}

}  // namespace zephra::reports
