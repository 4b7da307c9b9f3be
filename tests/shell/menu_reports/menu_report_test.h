#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generator/demo_league.h"
#include "narration/startup_tables.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"
#include "support/uniform_eras.h"

namespace zephra::shell::test {

// Notes what the report pipeline showed: the report file's lines and kind.
class ShownReports : public reports::ReportDisplay {
 public:
  ShownReports() { reports::InstallReportDisplay(this); }
  ~ShownReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    ++shown;
    lines = reports::ReadReportFileLines();
    kind = reports::Report().ReportKind;
  }
  int shown = 0;
  std::vector<std::string> lines;
  std::string kind;
};

// A league of twenty players: players 1..10 on team 1 ("Testville", TST) of
// league 1 and 11..20 on team 41 ("Riverton", RIV) of league 2, every
// other one a pitcher; the name tables loaded.
class MenuReportTest : public zephra::test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The name tables settle the program's folders first.
    narration::LoadNameTables();
    narration::LoadStatNames();
    store::Folders().LeagueFolder = folder_.Path();
    store::Folders().DataRoot = folder_.Path() / "root";
    store::Folders().ProgramFolder = folder_.Path() / "program";
    std::filesystem::create_directories(store::Folders().DataRoot);
    std::filesystem::create_directories(store::Folders().ProgramFolder);
    zephra::test::FillEraAndParks(generator::ModernEraRow());
    zephra::test::WriteTestTeam(folder_.Path(), 1, 1, 10);
    zephra::test::WriteTestTeam(folder_.Path(), 41, 11, 10);
    store::ReadTeamRecord(41);
    store::TeamRecord& second = store::Teams(41);
    second.City = "Riverton";
    second.Nickname = "Rivers";
    second.Abbreviation = "RIV";
    second.ManagerName = "Sam Rivers";
    second.Wins = 8;
    second.Losses = 10;
    store::WriteTeamRecord(41);
    store::ReadTeamRecord(1);
    store::Teams(1).ManagerName = "Tom Tester";
    store::WriteTeamRecord(1);
  }

  // The address book under the league's name, its team entries as they are.
  static void SaveLeagueName(const char* name) {
    store::AddressBookRecord& book = store::AddressBooks().AddressBook;
    book.LeagueName = name;
    book.NameMarker = 99;
    book.ConversionMarker = 99;
    store::SaveAddressBook();
  }

  // The report's lines against its golden file; ZEPHRA_UPDATE_GOLDEN writes
  // the golden instead.
  static void ExpectGolden(const std::vector<std::string>& lines, const char* name) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    const std::filesystem::path file = zephra::test::SourceFolder() / "tests/shell/menu_reports/golden" / name;
    if (std::getenv("ZEPHRA_UPDATE_GOLDEN") != nullptr) {
      std::ofstream(file, std::ios::binary) << text;
      return;
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text, golden.str()) << "the report differs from " << file;
  }

  ShownReports shown_;
};

}  // namespace zephra::shell::test
