/*
 * Clicks the greatest-seasons button with a catalog that exists but holds a single blank record.
 * The tool must ask first, then report the catalog as missing and create no output file.
 */
#include <QTabWidget>
#include <gtest/gtest.h>

#include <filesystem>

#include "store/records/record_file.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/catalog/catalog_builder.h"
#include "tools/data/greatest/greatest_seasons.h"

// The greatest seasons reached as the developer reaches them: Alt-D on the
// main window, then their button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

using GreatestSeasonsRouteTest = test::ToolsFormRouteTest;

TEST_F(GreatestSeasonsRouteTest, TheButtonAsksAndFindsAShortCatalogMissing) {
  fs::create_directories(data::CatalogFile().parent_path());
  store::RecordFile catalog(data::CatalogFile(), store::kPlayerRecordLength);
  // One record makes the file present yet far too short, so the test covers the length and not
  // just a missing file.
  catalog.Write(1, store::PlayerRecord{});

  ASSERT_TRUE(AltD([this](QWidget& form) {
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    const int kept = tabs->currentIndex();
    tabs->setCurrentIndex(6);
    test::SaveWindowShots(form, "greatest_tab");
    // The yes gets past the question, so the second dialog comes from the catalog check.
    dialogs_.yesNoAnswers = {true};
    Click(form, "Create100GreatestSeasonsCommand");
    tabs->setCurrentIndex(kept);
  }));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, "Create BB-Baseball-1001 Greatest Individual Seasons?");
  EXPECT_EQ(dialogs_.shown[1].text, "Missing Catalog!");
  // The refusal has to come before the output file is created.
  EXPECT_FALSE(fs::exists(data::GreatestSeasonsFile()));
}

}  // namespace
}  // namespace zephra::tools
