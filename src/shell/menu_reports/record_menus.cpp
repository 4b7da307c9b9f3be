/*
 * Turns each record menu entry into a book and a range of record numbers, which RecordsOf writes
 * and shows. The book is chosen through the shared DataRootWeb: empty for the league's, the data
 * root for the all-time one. The top performances entries bypass this and hand finished lines to
 * ShowReportLines.
 */
#include "shell/menu_reports/record_menus.h"

#include "reports/record_report.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "shell/menu_reports/report_show.h"
#include "shell/menu_reports/top_performances_report.h"
#include "store/league/record_book.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

enum class Book { League, AllTime };

// The report is written from the chosen book; the league's book is the one
// in use again afterwards, as the game's posting expects.
void RecordsOf(Book book, int first, int last) {
  reports::Report().ReportKind = "DATA";
  store::RecordBookTables& books = store::RecordBooks();
  // Has to be settled before the report is written, as the report calls are not told the book.
  if (book == Book::AllTime) {
    books.DataRootWeb = store::Folders().DataRoot;
  } else {
    books.DataRootWeb.clear();
  }
  // A first number of 0 is no range but asks for the top holders; the real ranges start at 1 or
  // later.
  if (first == 0) {
    reports::RecordReportTop1();
  } else {
    reports::RecordReport(first, last);
  }
  reports::StatReportXXX();
  if (book == Book::AllTime) {
    // Clearing comes before loading, so that the reload finds the league's book selected again. A
    // league report never switched books and needs no reload.
    books.DataRootWeb.clear();
    store::LoadRecordBook();
  }
}

constexpr int kTop1 = 0;

}  // namespace

void LeagueAllRecordsTop1Click() { RecordsOf(Book::League, kTop1, kTop1); }
void AllIndividualRecordsClick() { RecordsOf(Book::League, 1, 600); }
void BattingRecordsClick() { RecordsOf(Book::League, 1, 99); }
void IndividualPitchingRecordsClick() { RecordsOf(Book::League, 100, 199); }
void IndividualFieldingRecordsClick() { RecordsOf(Book::League, 201, 300); }
void TeamRecordsLeagueClick() { RecordsOf(Book::League, 301, 600); }
void AllTimeAllRecordsTop1Click() { RecordsOf(Book::AllTime, kTop1, kTop1); }
void AllTimeAllRecordsClick() { RecordsOf(Book::AllTime, 1, 600); }
void AllTimeIndividualBattingClick() { RecordsOf(Book::AllTime, 1, 99); }
void AllTimeIndividualPitchingClick() { RecordsOf(Book::AllTime, 100, 199); }
void AllTimeIndividualFieldingClick() { RecordsOf(Book::AllTime, 201, 300); }
void TeamRecordsAllTimeClick() { RecordsOf(Book::AllTime, 301, 600); }

void TopPerformancesPlayerClick() { ShowReportLines(TopPerformancesPlayerLines(), "LEAGUE"); }
void TopPerformancesTeamClick() { ShowReportLines(TopPerformancesTeamLines(), "LEAGUE"); }

}  // namespace zephra::shell
