/*
 * Checks that a file list shows a folder's files matching a pattern, whatever their case, and
 * gives the selected name, empty while none is selected.
 */
#include "platform/qt/controls/qt_folder_file_list.h"

#include <gtest/gtest.h>

#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::platform {
namespace {

TEST(FolderFileListTest, ListsTheFolderAndGivesTheChosenName) {
  test::TempFolder folder;
  for (const char* name : {"Zed.BBp", "alpha.bbp", "notes.txt"}) test::WriteRaw(folder / name, "x");
  FolderFileList list(nullptr, "*.BBp");
  list.SetFolder(folder.Path());
  ASSERT_EQ(list.count(), 2);
  // The order ignores case too: by character code, "Zed.BBp" would come before "alpha.bbp".
  EXPECT_EQ(list.item(0)->text(), "alpha.bbp");
  EXPECT_EQ(list.SelectedName(), "");
  list.setCurrentRow(1);
  EXPECT_EQ(list.SelectedName(), "Zed.BBp");
  test::WriteRaw(folder / "Beta.BBP", "x");
  list.Refresh();
  EXPECT_EQ(list.count(), 3);
}

}  // namespace
}  // namespace zephra::platform
