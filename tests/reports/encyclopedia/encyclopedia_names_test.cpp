/*
 * Drives the save of the encyclopedia name boxes and checks what becomes of the slot names, the
 * files stored under them and the career byte. Each test edits a copy of the current names and
 * hands the save both the edited list and the unedited one. The results are then read back from
 * the setup record and from the data root.
 */
#include "reports/encyclopedia/tools/encyclopedia_names.h"

#include <gtest/gtest.h>

#include "encyclopedia_test.h"
#include "support/files/raw_file.h"

namespace zephra::reports {
namespace {

class EncyclopediaNamesTest : public EncyclopediaTest {
 protected:
  // Saves with box `slot` typed as `text` and every other box as it was.
  void SaveTyped(int slot, const std::string& text) {
    // The save takes the new list and the list before the edit, so `old` has to stay untouched
    // while one entry of its copy changes. Slots count from 1 and the list from 0, so slot 1 is
    // entry 0.
    const EncyclopediaNameList old = TrimmedEncyclopediaNames();
    EncyclopediaNameList typed = old;
    typed[static_cast<std::size_t>(slot - 1)] = text;
    SaveEncyclopediaNames(typed, old);
  }
};

TEST_F(EncyclopediaNamesTest, ABoxBecomesTheNameOnlyWhenItIsAUsableName) {
  struct Case {
    std::string typed;
    std::string name;  // slot 1's name afterwards
  };
  const Case cases[] = {
      {"Old Timers", "Old Timers"},
      {"  Zed  ", "Zed"},
      {"2nd League", "Classic"},  // sorts below "3"
      {"", "Classic"},
      {"-x", "Classic"},
      {"a/b", "Classic"},                // not one file name
      {"BaseballSetup.dat", "Classic"},  // the program's setup file
      {"baseballsetup.DAT", "Classic"},
      {"Seasons", "Classic"},            // the seasons folder
      {"ENCYCLOPEDIA 2", "Classic"},     // slot 2's name
  };
  for (const Case& c : cases) {
    // An accepted row such as "Zed" would otherwise remain as the name that the next refused row
    // falls back to.
    store::Setup().EncyclopediaNames[1] = "Classic";
    SaveTyped(1, c.typed);
    EXPECT_EQ(store::EncyclopediaName(1), c.name) << c.typed;
  }
}

// Two boxes may not end with one name: a box taking the name another box
// gives up in the same save is refused too, so no slot's files are lost.
TEST_F(EncyclopediaNamesTest, NoTwoSlotsEndWithOneName) {
  const EncyclopediaNameList old = TrimmedEncyclopediaNames();
  EncyclopediaNameList typed = old;
  // No slot holds "Modern" yet, so the clash is only between the two new entries. Both fall back
  // to their old names; the first box does not win.
  typed[0] = "Modern";
  typed[1] = "Modern";
  SaveEncyclopediaNames(typed, old);
  EXPECT_EQ(store::EncyclopediaName(1), "Classic");
  EXPECT_EQ(store::EncyclopediaName(2), "Encyclopedia 2");
}

TEST_F(EncyclopediaNamesTest, ARenameCopiesTheFourFilesAndKeepsTheCareerByteWithItsFile) {
  struct Case {
    const char* what;
    std::size_t playerBytes;
    bool careerFile;
    bool copied;
    // The byte starts at 44 and survives only when a career file is copied along with the players.
    // It drops to 0 even in the last row, where a career file exists but nothing is copied.
    int careerByte;
  };
  const Case cases[] = {
      {"filled, with career", 1200, true, true, 44},
      {"filled, no career file", 1200, false, true, 0},
      {"100 bytes only", 100, true, false, 0},
  };
  for (const Case& c : cases) {
    // Copies made by an earlier row would satisfy the exists checks of the next one.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    store::Setup().EncyclopediaNames[1] = "Classic";
    store::CareerFileCurrent(1) = 44;
    test::WriteRaw(root_ / "Classic", std::string(c.playerBytes, 'p'));
    test::WriteRaw(root_ / "Classic-2", "extended");
    test::WriteRaw(root_ / "Classic-Team", "teams");
    if (c.careerFile) test::WriteRaw(root_ / "Career-Classic", "careers");
    // Differs from "OLD TIMERS-Team" only in letter case. Where the file system tells the two
    // apart, overwriting the exact name alone would leave this one behind.
    test::WriteRaw(root_ / "OLD TIMERS-team", "stale");
    SaveTyped(1, "Old Timers");
    EXPECT_EQ(store::EncyclopediaName(1), "Old Timers") << c.what;
    // The slot keeps the name as typed, while its files carry it in capitals.
    EXPECT_EQ(std::filesystem::exists(root_ / "OLD TIMERS"), c.copied) << c.what;
    EXPECT_EQ(std::filesystem::exists(root_ / "OLD TIMERS-2"), c.copied) << c.what;
    EXPECT_EQ(std::filesystem::exists(root_ / "OLD TIMERS-Team"), c.copied) << c.what;
    EXPECT_EQ(std::filesystem::exists(root_ / "Career-OLD TIMERS"), c.copied && c.careerFile) << c.what;
    if (c.copied) {
      EXPECT_EQ(test::ReadRaw(root_ / "OLD TIMERS"), std::string(c.playerBytes, 'p')) << c.what;
      EXPECT_EQ(test::ReadRaw(root_ / "OLD TIMERS-Team"), "teams") << c.what;
      EXPECT_FALSE(std::filesystem::exists(root_ / "OLD TIMERS-team")) << c.what;
    }
    // The files are copied, not moved, so the old player file is still there.
    EXPECT_TRUE(std::filesystem::exists(root_ / "Classic")) << c.what;
    EXPECT_EQ(store::CareerFileCurrent(1), c.careerByte) << c.what;
  }
}

TEST_F(EncyclopediaNamesTest, ALetterCaseChangeIsNoRename) {
  // No career file is written here, so handling this as a rename would reset the byte to 0, as in
  // the second row of the test above.
  store::CareerFileCurrent(1) = 44;
  test::WriteRaw(root_ / "Classic", std::string(1200, 'p'));
  SaveTyped(1, "CLASSIC");
  EXPECT_EQ(store::EncyclopediaName(1), "CLASSIC");
  EXPECT_EQ(store::CareerFileCurrent(1), 44);
  EXPECT_FALSE(std::filesystem::exists(root_ / "CLASSIC"));
}

}  // namespace
}  // namespace zephra::reports
