/*
 * Fills the record book entry by entry, saves it and checks the printed records. Holder changes
 * only the book in memory, so SaveRecordBook has to follow before a report is asked for. Book 1
 * holds season records and book 2 single games, which decides between one and two columns. The
 * league name saved in SetUp supplies the title of the league's reports.
 */
#include "shell/menu_reports/record_menus.h"

#include "menu_report_test.h"
#include "reports/record_report.h"
#include "store/league/address_book.h"
#include "store/league/record_book.h"
#include "store/records/record_file.h"

namespace zephra::shell {
namespace {

class RecordMenusTest : public test::MenuReportTest {
 protected:
  // Ranks start at 1. The value is narrowed to 16 bits, so it must not exceed 32767.
  static void Holder(int book, int category, int rank, int value, const char* name, const char* team,
                     const char* opponent, const char* date) {
    store::RecordBookEntry& e = store::RecordBooks().RecordBook(book, category);
    e.Values[rank] = static_cast<std::int16_t>(value);
    e.Holders[rank] = name;
    e.TeamAbbreviations[rank] = team;
    e.OpponentAbbreviations[rank] = opponent;
    e.Dates[rank] = date;
  }

  // Hits: five single games and two seasons; ERA and batting average: a
  // season each; the pitchers' great plays; team wins with a game.
  static void LeagueBook() {
    for (int rank = 1; rank <= 5; ++rank) {
      // Values fall from 6 at rank 1 to 2 at rank 5, so the holders are already in record order.
      Holder(2, 2, rank, 7 - rank, ("Player" + std::to_string(rank)).c_str(), "TST", "RIV", "5/1/1985");
    }
    Holder(1, 2, 1, 210, "Test Player3", "TST", "", "1985");
    Holder(1, 2, 2, 190, "Test Player12", "RIV", "", "1985");
    // An earned-run average is stored as 9999 less its hundredths, which makes the lower average
    // the larger value: 9999 - 9649 = 350, or 3.50.
    Holder(1, 100, 1, 9649, "Test Player2", "TST", "", "1985");
    Holder(1, 40, 1, 350, "Test Player5", "TST", "", "1985");
    Holder(1, 212, 1, 9, "Test Player4", "TST", "", "1985");
    Holder(1, 301, 1, 99, "Testville", "", "", "1985");
    Holder(2, 303, 1, 12, "Riverton", "RIV", "TST", "6/2/1985");
    store::SaveRecordBook();
  }

  void SetUp() override {
    MenuReportTest::SetUp();
    SaveLeagueName("Fixture League");
  }
};

TEST_F(RecordMenusTest, LeagueBookTopFiveAndTopOneMatchTheirGoldens) {
  LeagueBook();
  AllIndividualRecordsClick();
  EXPECT_EQ(shown_.kind, "RECORDS");
  ExpectGolden(shown_.lines, "records_top5.txt");
  LeagueAllRecordsTop1Click();
  ExpectGolden(shown_.lines, "records_top1.txt");
  // Read from the report state after the click; shown_.kind would give the kind at the moment of
  // display.
  EXPECT_EQ(reports::Report().ReportKind, "DATA");
}

TEST_F(RecordMenusTest, SeasonValueFormsFollowTheCategory) {
  struct Case {
    int category, value;
    const char* shown;
  };
  // Categories 100 and 500 count down from 9999, so a stored 9999 prints 0.00. Category 40 puts a
  // point before its digits, 350 giving .350, and category 2 is a plain count.
  for (const Case& c : {Case{100, 9649, "3.50"}, Case{500, 9999, "0.00"}, Case{40, 350, " .350"},
                        Case{340, 1050, " .1050"}, Case{2, 210, " 210"}}) {
    // Empties the whole book, so the holder of the last case cannot print again.
    store::RecordBooks().RecordBook = {};
    Holder(1, c.category, 1, c.value, "Test Player1", "TST", "", "1985");
    store::SaveRecordBook();
    reports::RecordReport(c.category, c.category);
    const std::vector<std::string> lines = reports::ReadReportFileLines();
    ASSERT_GE(lines.size(), 3u) << c.category;
    // The entry is the last line but one, an index that needs the length check above.
    const std::string& entry = lines[lines.size() - 2];
    // The comparison takes in the blank after the value, so a longer number with the same first
    // digits fails.
    EXPECT_EQ(entry.substr(0, std::string(c.shown).size() + 1), std::string(c.shown) + " ") << c.category;
  }
}

// The season book alone prints in one column, the date at column 35; the
// all-time entries name the all-time book and leave the league's in use.
TEST_F(RecordMenusTest, OneColumnWithoutGamesAndTheAllTimeTitle) {
  Holder(1, 9, 1, 40, "Test Player1", "TST", "", "1985");
  store::SaveRecordBook();
  BattingRecordsClick();
  ASSERT_GE(shown_.lines.size(), 6u);
  EXPECT_EQ(shown_.lines[0], " Fixture League Records");
  EXPECT_EQ(shown_.lines[3], "     Home Runs/Season");
  // The text before the gap is 24 characters long; ten blanks more put the year at column 35,
  // counted from 1.
  EXPECT_EQ(shown_.lines[4], "  40 Test Player1(TST)  " + std::string(10, ' ') + "1985" + std::string(8, ' '));
  AllTimeIndividualBattingClick();
  EXPECT_EQ(shown_.lines[0], " All-Time Records");
  // Only the heading, as no all-time record was stored.
  EXPECT_EQ(shown_.lines.size(), 3u);
  EXPECT_TRUE(store::RecordBooks().DataRootWeb.empty());
  // The 40 home runs of the league's book are still in memory after the all-time report.
  EXPECT_EQ(store::RecordBooks().RecordBook(1, 9).Values[1], 40);
}

}  // namespace
}  // namespace zephra::shell
