/*
 * Runs the encyclopedia's maintenance tools from its menu and checks what they leave in the player
 * and team files. Each test queues the answers to the yes/no questions before it starts a tool,
 * then compares the message shown with the records read back. Deletion marks a record by zeroing
 * its Team, or its Season for a club, and leaves it in place; compression later drops the marked
 * player records. That is why most checks can find a season by its old position.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include <deque>
#include <string>
#include <vector>

#include "encyclopedia_tools_test.h"
#include "support/recording/pointer_noting_dialogs.h"

namespace zephra::reports::tools_test {
namespace {

class MaintenanceWindowsTest : public EncyclopediaToolsTest {};

TEST_F(MaintenanceWindowsTest, DeleteEntireYearFromItsWindow) {
  WithEncyclopedia([&](QWidget* window) {
    const QString opened = OpenFromMenu(window, "Select A Year To Delete From 'Classic'", [&](QWidget* year) {
      auto* text = Find<QLineEdit>(year, "YearText");
      auto* button = Find<QPushButton>(year, "DeleteCommand");
      EXPECT_EQ(year->windowTitle(), "Delete Year From Encyclopedia");
      // A year the tool refuses brings a message and leaves the window open, so the same window
      // can take the next entry.
      QTest::keyClicks(text, "1875");
      EXPECT_EQ(button->text(), "Delete 1875?");
      QTest::mouseClick(button, Qt::LeftButton);
      EXPECT_EQ(LastMessage(), "Enter A Valid Year!");
      EXPECT_TRUE(year->isVisible());
      text->clear();
      // The letter never reaches the caption: "1927x" still gives "Delete 1927?".
      QTest::keyClicks(text, "1927x");
      EXPECT_EQ(button->text(), "Delete 1927?");
      zephra::test::SaveWindowShots(*year);
      // The deletion asks twice, so two answers are queued.
      dialogs_.yesNoAnswers = {true, true};
      QTest::mouseClick(button, Qt::LeftButton);
      // The tool closes its window by itself after the deletion, so OpenFromMenu has nothing left
      // to dismiss.
      EXPECT_FALSE(year->isVisible());
    });
    EXPECT_EQ(opened, "BBEncyclopediaDeleteYear");
    EXPECT_EQ(LastMessage(), "Year Deleted!");
    const std::vector<store::PlayerRecord> seasons = Seasons();
    // The 1927 season keeps its place in the file with Team set to 0. The seasons of 1925 and 1928
    // keep Team 5.
    EXPECT_EQ(seasons[0].Team, 0);
    EXPECT_EQ(seasons[1].Team, 5);
    EXPECT_EQ(seasons[2].Team, 5);
    QListWidget* list = Find<QListWidget>(window, "SeasonsIncludedList");
    std::vector<std::string> items;
    for (int i = 0; i < list->count(); ++i) items.push_back(list->item(i)->text().toStdString());
    // The list in the encyclopedia window behind must have been refreshed too, with no entry for
    // 1927 left.
    EXPECT_TRUE(std::ranges::none_of(items, [](const std::string& item) { return item.starts_with("1927"); }));
  });
  const store::RecordFile teams(Files().Teams, store::kTeamRecordLength);
  // Team record 2 is the 1927 club, and its cleared Season marks the deletion. Record 1, the 1925
  // club, must stay as it was.
  EXPECT_EQ(teams.Read<store::TeamRecord>(2).Season, 0);
  EXPECT_EQ(teams.Read<store::TeamRecord>(1).Season, 1925);
}

TEST_F(MaintenanceWindowsTest, PlayerNamesWindowRenamesEverySeasonOfThePlayer) {
  WithEncyclopedia([&](QWidget* window) {
    const QString opened = OpenFromMenu(window, "Encyclopedia Player Names", [&](QWidget* names) {
      EXPECT_EQ(names->windowTitle(), "Edit Encyclopedia Player Names");
      // The trailing blank is deliberate: the new-name box fills itself from this one while typing
      // and must show "TOM" without it.
      QTest::keyClicks(Find<QLineEdit>(names, "FirstNameText(0)"), "TOM ");
      QTest::keyClicks(Find<QLineEdit>(names, "LastNameText(0)"), "BAKER");
      EXPECT_EQ(Find<QLineEdit>(names, "FirstNameText(1)")->text(), "TOM");
      auto* last = Find<QLineEdit>(names, "LastNameText(1)");
      // This box has already copied "BAKER" from the old name, so it is emptied before the new
      // name is typed.
      last->clear();
      QTest::keyClicks(last, "Becker");
      zephra::test::SaveWindowShots(*names);
      dialogs_.yesNoAnswers = {true};
      QTest::mouseClick(Find<QPushButton>(names, "EditCommand"), Qt::LeftButton);
    });
    EXPECT_EQ(opened, "BBEditEncyclopediaPlayerNames");
    EXPECT_EQ(LastMessage(), "Modification Complete!");
  });
  const std::vector<store::PlayerRecord> seasons = Seasons();
  EXPECT_EQ(seasons[0].LastName.Str(), "Becker");
  // The search ignores case, since "TOM BAKER" finds Tom Baker. The new name is stored as typed,
  // so the first name becomes "TOM" as well.
  EXPECT_EQ(seasons[0].FirstName.Str(), "TOM");
  EXPECT_EQ(seasons[1].LastName.Str(), "Adams");
  EXPECT_EQ(seasons[2].LastName.Str(), "Becker");
}

TEST_F(MaintenanceWindowsTest, AbbreviationsWindowChangesTheYearsInRange) {
  WithEncyclopedia([&](QWidget* window) {
    const QString opened = OpenFromMenu(window, "Encyclopedia Team Abbreviations", [&](QWidget* codes) {
      EXPECT_EQ(Find<QLineEdit>(codes, "FirstYearText")->text(), "0");
      EXPECT_EQ(Find<QLineEdit>(codes, "LastYearText")->text(), "9999");
      // Typed in lower case on purpose: it must still match the stored "NYY".
      QTest::keyClicks(Find<QLineEdit>(codes, "OldText"), "nyy");
      // Without a new abbreviation the tool only shows a message. The window stays open and the
      // test goes on in it.
      QTest::mouseClick(Find<QPushButton>(codes, "EditCommand"), Qt::LeftButton);
      EXPECT_EQ(LastMessage(), "You Must Specify A New Abbreviation!");
      QTest::keyClicks(Find<QLineEdit>(codes, "NewText"), "NYA");
      // The range is now 1927 to 9999. It takes in the players of 1927 and 1928 and the club of
      // 1927, hence "Teams: 1" and "Players: 2", while Adams of 1925 keeps "NYY".
      Find<QLineEdit>(codes, "FirstYearText")->setText("1927");
      zephra::test::SaveWindowShots(*codes);
      dialogs_.yesNoAnswers = {true};
      QTest::mouseClick(Find<QPushButton>(codes, "EditCommand"), Qt::LeftButton);
    });
    EXPECT_EQ(opened, "BBEditEncyclopediaTeamAbbreviations");
    EXPECT_EQ(LastMessage(), "Changes Made:\n\nTeams: 1\nPlayers: 2");
  });
  const std::vector<store::PlayerRecord> seasons = Seasons();
  EXPECT_EQ(seasons[0].FranchiseCode.Str(), "NYA");
  EXPECT_EQ(seasons[1].FranchiseCode.Str(), "NYY");
  EXPECT_EQ(seasons[2].FranchiseCode.Str(), "NYA");
}

TEST_F(MaintenanceWindowsTest, DeleteFoundRecordsOnlyAfterAPlayerSeasonList) {
  WithEncyclopedia([&](QWidget* window) {
    auto* tabs = Find<QTabWidget>(window, "EncTab");
    // The team tab lists clubs, which gives the command no player records to delete.
    tabs->setCurrentIndex(1);
    dialogs_.shown.clear();
    MenuEntry(window, "Delete Found Records")->trigger();
    EXPECT_EQ(LastMessage(), "No records found to delete!");
    tabs->setCurrentIndex(0);
    // Refresh on the player tab finds all three seasons, so the same command now has records to
    // mark.
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    dialogs_.yesNoAnswers = {true, true};
    MenuEntry(window, "Delete Found Records")->trigger();
  });
  for (const store::PlayerRecord& p : Seasons()) EXPECT_EQ(p.Team, 0);
}

TEST_F(MaintenanceWindowsTest, TheToolsEntriesWorkOnTheFiles) {
  // A second club for Tom Baker in 1927, with 5 at-bats against the 30 of his "NYY" season.
  // Appended twice, it becomes records 4 and 5, at positions 3 and 4 in Seasons().
  store::PlayerRecord partial = Batter("Tom", "Baker", 1927);
  partial.FranchiseCode = "BOS";
  partial.Batting(2, 2).AB = 5;
  store::AppendPlayerSeasons(Files(), std::vector<store::PlayerSeasonEntry>{{partial, nullptr}, {partial, nullptr}});
  WithEncyclopedia([&](QWidget* window) {
    dialogs_.yesNoAnswers = {true, true};
    MenuEntry(window, "Delete Partial Seasons")->trigger();
    EXPECT_EQ(LastMessage(), "Deletion Complete!");
    EXPECT_EQ(Seasons()[3].Team, 0);
    EXPECT_EQ(Seasons()[4].Team, 0);

    // Compression asks nothing, so no answer is queued. It drops the two marked records, and five
    // become three.
    MenuEntry(window, "&Compress Encyclopedia")->trigger();
    EXPECT_EQ(LastMessage(), "Compression Complete!");
    EXPECT_EQ(Seasons().size(), 3u);

    // Adds a copy of a season already in the file. The count goes from three to four, and cleaning
    // must bring it back to three.
    store::AppendPlayerSeasons(Files(), std::vector<store::PlayerSeasonEntry>{{Batter("Al", "Adams", 1925), nullptr}});
    dialogs_.yesNoAnswers = {true};
    MenuEntry(window, "Clean Encyclopedia")->trigger();
    EXPECT_EQ(LastMessage(), "Clean Complete!");
    EXPECT_EQ(Seasons().size(), 3u);

    dialogs_.yesNoAnswers = {true, true};
    MenuEntry(window, "Delete Current Encyclopedia")->trigger();
    EXPECT_TRUE(Seasons().empty());
    QListWidget* list = Find<QListWidget>(window, "SeasonsIncludedList");
    // The item is read right after, so a wrong count has to stop the checks here.
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text(), "None");
  });
}

// The tools ask and report under the ordinary pointer; the busy one shows
// only for their work in between.
TEST_F(MaintenanceWindowsTest, TheToolsAskAndReportUnderTheOrdinaryPointer) {
  // This recorder, not the fixture's dialogs_, supplies the answers here and notes for each text
  // whether the busy pointer was up. LastMessage() is therefore no help in this test.
  test::PointerNotingDialogs dialogs;
  // The cases run in this order on one encyclopedia. Deleting 1927 leaves Al Adams of 1925 in
  // place for the name change that follows.
  const struct Case {
    const char* entry;
    std::deque<bool> answers;
    std::function<void(QWidget*)> act;  // in the tool's window; none for a menu command
    std::vector<std::string> shown;
  } kCases[] = {
      {"Delete Partial Seasons",
       {true, true},
       {},
       {"Delete partial season records for players who appeared with more than one team?",
        "Please confirm? Process may take several minutes.", "Deletion Complete!"}},
      {"&Compress Encyclopedia", {}, {}, {"Compression Complete!"}},
      {"Clean Encyclopedia", {true}, {}, {"Clean Encyclopdia And Remove Duplicate Listings?", "Clean Complete!"}},
      {"Select A Year To Delete From 'Classic'",
       {true, true},
       [](QWidget* year) {
         QTest::keyClicks(Find<QLineEdit>(year, "YearText"), "1927");
         QTest::mouseClick(Find<QPushButton>(year, "DeleteCommand"), Qt::LeftButton);
       },
       {"Delete all found records for 1927?", "Please Confirm. Delete all found records?", "Year Deleted!"}},
      {"Encyclopedia Player Names",
       {true},
       [](QWidget* names) {
         // Only the old name is typed. The new-name boxes copy it, so the question asks to change
         // 'Al Adams' to 'Al Adams'.
         QTest::keyClicks(Find<QLineEdit>(names, "FirstNameText(0)"), "Al");
         QTest::keyClicks(Find<QLineEdit>(names, "LastNameText(0)"), "Adams");
         QTest::mouseClick(Find<QPushButton>(names, "EditCommand"), Qt::LeftButton);
       },
       {"Confirm: Change All Players With 'Al Adams' to 'Al Adams'", "Modification Complete!"}},
  };
  WithEncyclopedia([&](QWidget* window) {
    for (const Case& c : kCases) {
      // Forgets the texts of the case before, so that an old entry cannot stand in for a dialog
      // that did not appear.
      dialogs.busyOver.clear();
      dialogs.yesNoAnswers = c.answers;
      if (c.act) {
        OpenFromMenu(window, c.entry, c.act);
      } else {
        MenuEntry(window, c.entry)->trigger();
      }
      for (const std::string& text : c.shown) {
        // The presence check has to come first: reading an absent text with [] would insert false
        // and look like the ordinary pointer.
        ASSERT_TRUE(dialogs.busyOver.contains(text)) << c.entry << ": " << text;
        EXPECT_FALSE(dialogs.busyOver[text]) << c.entry << ": " << text;
      }
      // No override cursor may be left over once the tool has returned.
      EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.entry;
    }
  });
}

}  // namespace
}  // namespace zephra::reports::tools_test
