#pragma once

#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "narration/vocabulary/stat_names.h"
#include "reports/database/database_view.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {

// The statistic names and the built-in layouts as the database window
// finds them when it loads.
class DatabaseTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The window keeps its sorts and layouts in the setup file.
    store::Folders().DataRoot = folder_.Path();
    narration::LoadRecordStatNames();
    narration::LoadStatNames();
    narration::LoadReportNames();
  }

  // A user layout of the given slots, slot 1 first.
  static void UserLayout(int layout, const char* name, std::initializer_list<int> codes) {
    store::SetupRecord& setup = store::Setup();
    setup.ReportLayoutNames[layout].Set(name);
    int slot = 1;
    for (const int code : codes) setup.StatColumnLayout(layout, slot++) = static_cast<std::int16_t>(code);
  }

  DatabaseView view_;
};

}  // namespace zephra::reports
