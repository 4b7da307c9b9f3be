#include "shell/menu_reports/league_directory.h"

#include "menu_report_test.h"
#include "store/league/address_book.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::shell {
namespace {

class LeagueDirectoryTest : public test::MenuReportTest {
 protected:
  void SetUp() override {
    MenuReportTest::SetUp();
    store::AddressBookTeamEntry& member = store::AddressBooks().AddressBookTeams[41];
    member.EmailAddress = "sam@example.com";
    member.Phone = "+1 555 0141";
    member.StreetAddress = "1 Main St, Apt 2";
    member.CityLine = "Riverton";
    member.State = "NY";
    member.ZipCode = "12345";
    SaveLeagueName("Fixture League");
    store::Managers(1).Aka[1] = "TSV";
  }
  zephra::test::RecordingDialogs dialogs_;
};

TEST_F(LeagueDirectoryTest, TextReportByCityMatchesItsGolden) {
  ViewLeagueDirectoryViewPrint();
  ExpectGolden(shown_.lines, "league_directory.txt");
  ASSERT_EQ(shown_.lines.size(), 6u);
  EXPECT_TRUE(shown_.lines[4].starts_with("1985 Riverton")) << "Riverton sorts before Testville";
}

// One plain file name in the league folder; a cell with a comma is quoted,
// one that a spreadsheet would read as a formula gets an apostrophe; a team
// without a member's entry has empty contact cells.
TEST_F(LeagueDirectoryTest, SpreadsheetCellsAreQuotedAndDefused) {
  SaveLeagueName("../Up/League");
  ViewLeagueDirectorySpreadsheet();
  const std::filesystem::path file = LeagueDirectoryFile();
  EXPECT_EQ(file.parent_path(), store::Folders().LeagueFolder);
  ASSERT_TRUE(std::filesystem::exists(file));
  const std::string text = zephra::test::ReadRaw(file);
  EXPECT_EQ(text,
            "Year,Team,Nickname,Abbreviation,AKA,Home Park,Manager,Email,Phone,Address\r\n"
            " 1985 ,Riverton,Rivers,RIV,,,Sam Rivers,sam@example.com,'+1 555 0141,\"1 Main St, Apt 2 Riverton NY 12345\",\r\n"
            " 1985 ,Testville,Testers,TST,TSV,,Tom Tester,,,   ,\r\n");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "../Up/League Directory Saved!");
}

}  // namespace
}  // namespace zephra::shell
