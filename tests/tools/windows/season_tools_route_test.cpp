#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/qt/qt_modal.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/tools_form_route.h"
#include "tools/data/kit/input_folders.h"

// The season tools reached as the developer reaches them: Alt-D on the main
// window, then the tool's button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

class SeasonToolsRouteTest : public test::ToolsFormRouteTest {
 protected:
  // Alt-D, a click on `button` of the form, and Exit. False when no form showed.
  bool ClickOnForm(const char* button) {
    return AltD([button](QWidget& form) { Click(form, button); });
  }
};

TEST_F(SeasonToolsRouteTest, TheHistoricalImportAnsweredNoWritesNothing) {
  const fs::path input = data::InputFolder(data::InputSet::HistoricalDatabase);
  fs::create_directories(input);
  fs::copy_file(test::SourceFolder() / "data/sources/baseballdatabank/Teams.csv", input / "teams.csv");
  ASSERT_TRUE(ClickOnForm("ImportHistoricalSeasonsCommand"));
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].text, "Create Seasons?");
  EXPECT_FALSE(fs::exists(data::ToolSeasonsFolder()));
}

}  // namespace
}  // namespace zephra::tools
