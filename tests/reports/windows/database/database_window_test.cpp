/*
 * Opens the database window from the main window's button and exercises its lists, filters,
 * sorting, printing, deleting, player card, layout editor and export against the demo league. Each
 * test passes a callback to the fixture's opener, which runs it while the window is up and closes
 * the window afterwards if it is still visible. Windows opened from there get their own callback,
 * registered just before the click that opens them. Results are checked both on screen and in the
 * shared setup, the player records or the written files. Message boxes are read from the fixture's
 * dialog record, and yes/no answers are queued ahead of the question.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_file_text.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/league/schedule/schedule.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "support/windows/window_shot.h"

namespace zephra::reports {
namespace {

// Gives the cell's text untrimmed; an invalid model index yields an empty string.
QString At(const QTableView* grid, int row, int col) { return grid->model()->index(row, col).data().toString(); }

class DatabaseWindowTest : public test::DataTreeTest {
 protected:
  // The league has to be open before its folder can be entered as recent league 1, and all the
  // data is in place before the main window is shown and activated. A failed wait for exposure is
  // fatal, so the test body is then skipped.
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    main_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main_));
    shell::ActivateBBMAIN();
  }

  // Clicks the main window's "Database" and hands the window to `look`.
  void Open(const std::function<void(QWidget*)>& look) {
    // Stays false if the click brings up no modal window, which would otherwise let the checks in
    // the callback go unrun without notice.
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      look(window);
      // A failed fatal assertion returns from the callback alone, so control still reaches this
      // line and the window is closed. Callbacks that close the window themselves are covered by
      // the visibility test.
      if (window->isVisible()) Click(window, "EXITCommand");
    });
    auto* database = main_.findChild<QAbstractButton*>("MainCommand(9)");
    ASSERT_NE(database, nullptr);
    // Confirms that the button found by its indexed name is the intended one before it is pressed.
    ASSERT_EQ(database->text(), "Database");
    QTest::mouseClick(database, Qt::LeftButton);
    EXPECT_TRUE(opened);
  }

  // Looks the button up by object name at any depth. If it is missing, the fatal assertion ends
  // this helper only and the calling test carries on.
  static void Click(QWidget* window, const char* name) {
    auto* button = window->findChild<QAbstractButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
  }
  static QComboBox* List(QWidget* window, const char* name) { return window->findChild<QComboBox*>(name); }
  static QTableView* Grid(QWidget* window) { return window->findChild<QTableView*>("DATAgrid"); }
  static int Rows(QWidget* window) { return Grid(window)->model()->rowCount(); }
  // The player numbers of the rows, from the hidden last column.
  static std::vector<int> Players(QWidget* window) {
    // The numbers come in displayed order, so the first element belongs to the top row under the
    // current filter and sort. Take the list before an action that changes the rows.
    QTableView* grid = Grid(window);
    std::vector<int> out;
    const int last = grid->model()->columnCount() - 1;
    for (int r = 0; r < grid->model()->rowCount(); ++r) out.push_back(At(grid, r, last).toInt());
    return out;
  }

  // Being a member, it is constructed before SetUp runs and destroyed after TearDown, ahead of the
  // base fixture's own members.
  shell::BBMAIN main_;
};

TEST_F(DatabaseWindowTest, OpensOnTheLeagueAndForgetsFreeAgentsOnly) {
  Open([](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Zephra Baseball Database ");
    EXPECT_EQ(List(window, "ReportList")->count(), 90);
    ASSERT_GT(Rows(window), 20);
    QComboBox* teams = List(window, "TEAMlist");
    EXPECT_EQ(teams->itemText(0), "All Teams");
    EXPECT_TRUE(teams->itemText(1).startsWith("Lg 1: "));
    const QStringList headings = [&] {
      QStringList out;
      // The headings are read from a separate header view, not from the data grid itself.
      QTableView* header = window->findChild<QTableView*>("HeaderDataGrid");
      for (int c = 0; c < header->model()->columnCount(); ++c)
        out << header->model()->headerData(c, Qt::Horizontal).toString().trimmed();
      return out;
    }();
    EXPECT_TRUE(headings.contains("Team"));
    test::SaveWindowShots(*window);
    // The free agents entry is the last one in the list, so its index follows the number of teams.
    teams->setCurrentIndex(teams->count() - 1);
    EXPECT_EQ(teams->currentText(), "Free Agents Only");
    for (int r = 0; r < Rows(window); ++r) EXPECT_TRUE(At(Grid(window), r, 2).endsWith("*")) << r;
  });
  // A second opening starts from all teams again, which shows that the free agents choice was not
  // carried over.
  Open([](QWidget* window) { EXPECT_EQ(List(window, "TEAMlist")->currentText(), "All Teams"); });
}

// The league's lists stand on the program's pale cream; the league caption
// is set off by a blank each side.
TEST_F(DatabaseWindowTest, OpeningDressesTheLeagueListsAndCaption) {
  // Read before the database window opens, so the comparison uses the main window's own text.
  const QString caption = main_.findChild<QLabel*>("CurrentLabel")->text();
  Open([&](QWidget* window) {
    for (const char* name : {"ReportList", "RecentList"}) {
      const QColor field = List(window, name)->palette().color(QPalette::Button);
      EXPECT_EQ(field, QColor(245, 246, 219)) << name << " " << field.name().toStdString();
    }
    EXPECT_EQ(window->findChild<QLabel*>("CurrentLabel")->text(), " " + caption + " ");
  });
}

// " View Stat Key " floats the key over the grid's top, a line a column;
// its "X" puts it away.
TEST_F(DatabaseWindowTest, TheStatKeyFloatsOverTheGridALineAColumn) {
  Open([&](QWidget* window) {
    auto* key = window->findChild<QFrame*>("KeyPicture");
    auto* show = window->findChild<QLabel*>("Label17");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(show, nullptr);
    QTest::mouseClick(show, Qt::LeftButton);
    ASSERT_TRUE(key->isVisible());
    const QRect grid = Grid(window)->geometry();
    EXPECT_EQ(key->y(), grid.top() + 6);
    // Integer rectangle centres round down, so widths of differing parity can put two aligned
    // centres a pixel apart: from 0, width 100 centres on 49 and width 101 on 50.
    EXPECT_NEAR(key->geometry().center().x(), grid.center().x(), 1);
    auto* lines = key->findChild<QLabel*>("KeyLines");
    ASSERT_NE(lines, nullptr);
    const QStringList text = lines->text().split('\n');
    ASSERT_GT(text.size(), 3);
    // The text begins with a line break, so the first entry after the split is empty and the
    // column lines start at index 1.
    EXPECT_EQ(text[0], "");
    EXPECT_EQ(text[1], "              G  Games Played");
    EXPECT_TRUE(text.contains("               Rp Replay Stat"));
    EXPECT_EQ(text.back(), "     *Not used in game results. Reference only.");
    EXPECT_EQ(key->findChild<QLabel*>("Label15")->text(), "Stat Key");
    QTest::mouseClick(key->findChild<QLabel*>("Label16"), Qt::LeftButton);
    EXPECT_FALSE(key->isVisible());
    // The key is hidden at this point. The first click shows it and the second hides it again, so
    // the label works as a toggle.
    QTest::mouseClick(show, Qt::LeftButton);
    QTest::mouseClick(show, Qt::LeftButton);
    EXPECT_FALSE(key->isVisible());
  });
}

// Enter in a filter box keeps the filter: it presses none of the buttons.
TEST_F(DatabaseWindowTest, EnterInAFilterBoxKeepsTheFilter) {
  Open([&](QWidget* window) {
    for (const char* name : {"SearchText", "AbbrevText", "FirstYearText"}) {
      SCOPED_TRACE(name);
      auto* box = window->findChild<QLineEdit*>(name);
      box->setFocus();
      box->setText("A");
      // In a Qt dialog, Return can trigger the default button. A pressed exit button would hide
      // the window, and one that reset the filters would empty the box; the next two checks cover
      // both.
      QTest::keyClick(box, Qt::Key_Return);
      EXPECT_TRUE(window->isVisible());
      EXPECT_EQ(box->text(), "A");
      // Emptied so that the next box is tried without this one's filter.
      box->clear();
    }
  });
}

TEST_F(DatabaseWindowTest, MissingRecentLeagueIsRefused) {
  // The path is put in the recent list but no folder is created for it. It goes in before the
  // window opens so that the list can include it.
  const std::string missing = (folder_.Path() / "Gone League").string();
  store::DataTree().RecentLeagues[2] = missing;
  store::SaveRecentLeagues();
  const std::filesystem::path league = store::Folders().LeagueFolder;
  Open([&](QWidget* window) {
    QComboBox* recent = List(window, "RecentList");
    const int index = recent->findText("Gone League", Qt::MatchContains);
    ASSERT_GE(index, 0);
    // Saved before the pick because the expected message is built from the entry's own text.
    const std::string chosen = recent->itemText(index).toStdString();
    dialogs_.shown.clear();
    recent->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt reserves for a user's choice,
    // so the signal is sent by hand.
    emit recent->activated(index);
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, chosen + " is not available!");
    // The refusal must leave the open league and its listed rows as they were.
    EXPECT_EQ(store::Folders().LeagueFolder, league);
    EXPECT_GT(Rows(window), 20);
  });
}

TEST_F(DatabaseWindowTest, PrintMaxPrintsTheHeadingAndTheListedRows) {
  Open([](QWidget* window) {
    // One player's last name lists him and his namesakes.
    const QString name = At(Grid(window), 0, 1);
    // Keeps the comma in the filter: "Smith, John" becomes "Smith,", which does not match
    // "Smithson, Al".
    window->findChild<QLineEdit*>("SearchText")->setText(name.left(name.indexOf(',') + 1));
    const int rows = Rows(window);
    ASSERT_GT(rows, 0);
    // Fewer than ten rows means that the print limit of 10 chosen below cuts nothing off, so the
    // report should hold one heading line and one line for each row.
    ASSERT_LT(rows, 10);
    List(window, "PrintMaxList")->setCurrentText("10");
    // The report window is closed straight away; the contents are checked through the report file
    // instead.
    platform::ActOnNextModal([](QWidget* report) { report->close(); });
    Click(window, "PRINTCommand");
    const std::vector<std::string> lines = ReadReportFileLines();
    ASSERT_EQ(static_cast<int>(lines.size()), rows + 1);
    EXPECT_NE(lines[0].find("Team"), std::string::npos);
    EXPECT_EQ(lines[1].substr(0, 4), "  1 ");
  });
}

TEST_F(DatabaseWindowTest, SortSurvivesAFilterChangeAndDeleteHitsTheListedPlayers) {
  Open([&](QWidget* window) {
    QTableView* header = window->findChild<QTableView*>("HeaderDataGrid");
    // Emits the header's signal directly in place of a mouse click on column 4. One such click is
    // expected to sort from high to low.
    emit header->horizontalHeader()->sectionClicked(4);
    // Compares each row with the one above it and accepts ties; text that is not a number counts
    // as 0. It runs again after the filter change.
    const auto descending = [&] {
      for (int r = 1; r < Rows(window); ++r)
        EXPECT_GE(At(Grid(window), r - 1, 4).toDouble(), At(Grid(window), r, 4).toDouble()) << r;
    };
    descending();
    window->findChild<QLineEdit*>("SearchText")->setText("C");
    // At least two rows are needed, or the order check would have no pair to compare.
    ASSERT_GT(Rows(window), 1);
    descending();
    // Copied before the deletion, because the grid no longer lists these players afterwards. With
    // sorting and a filter both active, this also checks that displayed rows map to the right
    // player numbers.
    const std::vector<int> listed = Players(window);
    // Two answers are queued ahead of the menu action, which asks for confirmation while it runs.
    dialogs_.yesNoAnswers = {true, true};
    window->findChild<QAction*>("DeleteMenu")->trigger();
    for (const int player : listed) EXPECT_EQ(store::ReadPlayer(player).Team, 0) << player;
    // Clearing the filter brings back the full list, where none of the deleted numbers may appear.
    window->findChild<QLineEdit*>("SearchText")->setText("");
    for (const int player : Players(window))
      EXPECT_EQ(std::count(listed.begin(), listed.end(), player), 0) << player;
  });
}

TEST_F(DatabaseWindowTest, DoubleClickOpensThePitchersCardOnItsPitchingTab) {
  Open([](QWidget* window) {
    List(window, "ReportList")->setCurrentIndex(3);  // "Expanded Pitching"
    List(window, "BATTERPITCHERlist")->setCurrentIndex(1);
    QTableView* grid = Grid(window);
    ASSERT_GT(Rows(window), 0);
    const int player = Players(window)[0];
    // Makes sure the chosen player really has pitching games, so opening on the pitching tab is a
    // fair expectation.
    ASSERT_GT(store::PlayerTables().LeaguePlayers(player).Pitching[1].G, 1);
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* card) {
      shown = true;
      EXPECT_EQ(card->objectName(), "BBPLAYER");
      auto* tabs = card->findChild<QTabWidget*>("SSTab1");
      ASSERT_NE(tabs, nullptr);
      EXPECT_EQ(tabs->currentIndex(), 1);
      card->close();
    });
    // The cell rectangle is in viewport coordinates, so the mouse events go to the viewport and
    // not to the table view. Column 1 is the name.
    const QRect cell = grid->visualRect(grid->model()->index(0, 1));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(shown);
  });
}

// A pitcher whose file holds no usable pitch or speed shows, on the card the
// grid's double click opens, his signature pitch and a worked-out speed; a
// pitch already set stays.
TEST_F(DatabaseWindowTest, DoubleClickShowsAPitcherWithoutAPitchHisSignaturePitchAndSpeed) {
  struct Case {
    int storedPitch;
    int storedSpeed;
    const char* shownPitch;
  };
  // "Ingleby, Andre" throws the slider in the signature-pitch table.
  for (const Case& c : {Case{0, 0, "Slider"}, Case{200, 120, "Slider"}, Case{102, 0, "Curve"}}) {
    Open([&](QWidget* window) {
      List(window, "ReportList")->setCurrentIndex(3);  // "Expanded Pitching"
      List(window, "BATTERPITCHERlist")->setCurrentIndex(1);
      QTableView* grid = Grid(window);
      ASSERT_GT(Rows(window), 0);
      const int player = Players(window)[0];
      store::PlayerRecord record = store::ReadPlayer(player);
      record.FirstName.Set("Andre");
      record.LastName.Set("Ingleby");
      record.SpecialtyPitch = static_cast<std::uint8_t>(c.storedPitch);
      record.FastballSpeed = static_cast<std::uint8_t>(c.storedSpeed);
      // Written while the grid is already listed, so the card has to pick up the new name and
      // ratings from the record when it opens.
      store::WritePlayer(player, record);
      std::string pitch;
      int speed = 0;
      platform::ActOnNextModal([&](QWidget* card) {
        auto* ratings = card->findChild<QTableWidget*>("RatingsGrid");
        // Rows 14 and 15 exist only with at least 16 rows. If they are absent, the pitch stays
        // empty and the speed 0, so the checks below fail while the card is still closed normally.
        if (ratings != nullptr && ratings->rowCount() > 15) {
          EXPECT_EQ(ratings->item(14, 0)->text(), "Specialty");
          EXPECT_EQ(ratings->item(15, 0)->text(), "Fastball");
          pitch = ratings->item(14, 1)->text().trimmed().toStdString();
          speed = ratings->item(15, 1)->text().toInt();
        }
        card->close();
      });
      const QRect cell = grid->visualRect(grid->model()->index(0, 1));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
      QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
      EXPECT_EQ(pitch, c.shownPitch) << c.storedPitch;
      // A stored speed of 0 or 120 lies outside the accepted range of 50 to 100, so neither could
      // pass if it were shown unchanged.
      EXPECT_GE(speed, 50) << c.storedSpeed;
      EXPECT_LE(speed, 100) << c.storedSpeed;
      // Only the card's copy is worked out: the file keeps what it held.
      EXPECT_EQ(store::ReadPlayer(player).SpecialtyPitch, c.storedPitch);
    });
  }
}

TEST_F(DatabaseWindowTest, LayoutOpensTheEditorWhichRefusesBuiltInLayouts) {
  Open([&](QWidget* window) {
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* editor) {
      shown = true;
      EXPECT_EQ(editor->objectName(), "BBDATAPREFERENCES");
      EXPECT_EQ(editor->windowTitle(), "Zephra Baseball Report Layout");
      test::SaveWindowShots(*editor);
      // Index 9 falls within the protected reports 1 to 46. The tests that change a layout use 50,
      // which lies beyond them.
      editor->findChild<QComboBox*>("ReportList")->setCurrentIndex(9);
      EXPECT_TRUE(editor->findChild<QLabel*>("MayNotModifyLabel")->isVisible());
      auto* columns = editor->findChild<QListWidget*>("ColumnList");
      ASSERT_EQ(columns->count(), 25);
      dialogs_.shown.clear();
      // Sends the list's click signal directly; on a protected layout it should give the refusal
      // message instead of choosing the column.
      emit columns->itemClicked(columns->item(2));
      ASSERT_EQ(dialogs_.shown.size(), 1u);
      EXPECT_EQ(dialogs_.shown[0].text, "Reports 1 thru 46 may not be modified!");
      Click(editor, "Command1");
    });
    Click(window, "PreferencesCommand");
    EXPECT_TRUE(shown);
    EXPECT_EQ(List(window, "ReportList")->count(), 90);
  });
}


TEST_F(DatabaseWindowTest, TheEditorsCloseBoxForgetsTheChosenColumn) {
  Open([&](QWidget* window) {
    // The layout's columns are numbered from 1, so this code belongs to row 0 of the column list.
    const int firstCode = store::Setup().StatColumnLayout(50, 1);
    platform::ActOnNextModal([&](QWidget* editor) {
      editor->findChild<QComboBox*>("ReportList")->setCurrentIndex(50);
      auto* columns = editor->findChild<QListWidget*>("ColumnList");
      emit columns->itemClicked(columns->item(0));
      editor->close();
    });
    Click(window, "PreferencesCommand");
    // Objects released with deleteLater normally wait for the event loop. Handling those deletions
    // now keeps the closed editor from lingering when the next one opens.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::ActOnNextModal([&](QWidget* editor) {
      EXPECT_EQ(editor->findChild<QComboBox*>("ReportList")->currentIndex(), store::Setup().DatabaseReportChoice);
      QComboBox* batting = List(editor, "BatList");
      // Picks a batting statistic without choosing a column first. Had the earlier choice
      // survived, this could overwrite column 1 of layout 50, which the last check compares with
      // the code saved at the start.
      batting->setCurrentIndex(2);
      emit batting->activated(2);
      Click(editor, "Command1");
    });
    Click(window, "PreferencesCommand");
    EXPECT_EQ(store::Setup().StatColumnLayout(50, 1), firstCode);
  });
}


// After "&Ok" the editor reopens on the database window's layout while its
// list still names the layout picked before; picking that entry shows it.
TEST_F(DatabaseWindowTest, TheEditorShowsAnEntryPickedAgainAfterOk) {
  Open([&](QWidget* window) {
    platform::ActOnNextModal([&](QWidget* editor) {
      editor->findChild<QComboBox*>("ReportList")->setCurrentIndex(50);
      Click(editor, "Command1");
    });
    Click(window, "PreferencesCommand");
    platform::ActOnNextModal([&](QWidget* editor) {
      QComboBox* layouts = editor->findChild<QComboBox*>("ReportList");
      auto* columns = editor->findChild<QListWidget*>("ColumnList");
      EXPECT_EQ(layouts->currentIndex(), 50);
      EXPECT_EQ(columns->item(0)->text(), "  1-Games Played");
      // The list already stands on 50, so setting the index again would signal no change. Only the
      // activated signal represents picking the same entry, and the columns must then switch from
      // the database window's layout to the empty first column of layout 50.
      emit layouts->activated(50);
      EXPECT_EQ(columns->item(0)->text(), "  1-");
      dialogs_.shown.clear();
      emit columns->itemClicked(columns->item(0));
      // Layout 50 may be modified, so choosing a column brings up no message.
      EXPECT_TRUE(dialogs_.shown.empty());
      Click(editor, "Command1");
    });
    Click(window, "PreferencesCommand");
  });
}


// Enter after a new name renames the layout and presses no button: the
// chosen column stays and the editor stays open.
TEST_F(DatabaseWindowTest, EnterInTheEditorsNameBoxOnlyRenames) {
  Open([&](QWidget* window) {
    // A known code is stored first, so that a column cleared or changed by the Return key would
    // show up in the check after the editor closes.
    store::Setup().StatColumnLayout(50, 1) = 1;
    bool open = false;
    platform::ActOnNextModal([&](QWidget* editor) {
      editor->findChild<QComboBox*>("ReportList")->setCurrentIndex(50);
      auto* columns = editor->findChild<QListWidget*>("ColumnList");
      emit columns->itemClicked(columns->item(0));
      auto* name = editor->findChild<QLineEdit*>("ReportText");
      name->setFocus();
      name->setText("Mine");
      QTest::keyClick(name, Qt::Key_Return);
      // Visibility is noted inside the callback, while the editor is certain to exist, and the
      // button is clicked only if Return left it open.
      open = editor->isVisible();
      if (open) Click(editor, "Command1");
    });
    Click(window, "PreferencesCommand");
    EXPECT_TRUE(open);
    EXPECT_EQ(store::Setup().StatColumnLayout(50, 1), 1);
    EXPECT_EQ(store::Setup().ReportLayoutNames[50].Str(), "Mine");
  });
}


TEST_F(DatabaseWindowTest, ExportFoundPlayersCopiesTheListedPlayersAsFreeAgents) {
  const std::filesystem::path seasons = store::Folders().DataRoot / store::kSeasonsFolderName;
  const std::filesystem::path target = seasons / "BB2000";
  // The season folder is created before the export window opens, because the folder list is later
  // pointed at it and must accept the path.
  std::filesystem::create_directories(target);
  Open([&](QWidget* window) {
    window->findChild<QLineEdit*>("SearchText")->setText("C");
    const std::vector<int> listed = Players(window);
    ASSERT_FALSE(listed.empty());
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* exporter) {
      opened = true;
      EXPECT_EQ(exporter->objectName(), "BbExportDataBasePlayers");
      EXPECT_EQ(exporter->windowTitle(), "Export Players");
      test::SaveWindowShots(*exporter);
      Click(exporter, "ExportCommand");
      // The first click comes before a season folder is picked, so it has to be refused.
      ASSERT_FALSE(dialogs_.shown.empty());
      EXPECT_EQ(dialogs_.shown.back().text, "Select a valid season folder!");
      platform::DriveFolderList* folders = nullptr;
      // The folder list is found by its C++ type rather than by object name; dynamic_cast gives
      // null for the other children.
      for (QWidget* child : exporter->findChildren<QWidget*>()) {
        if (auto* list = dynamic_cast<platform::DriveFolderList*>(child)) folders = list;
      }
      ASSERT_NE(folders, nullptr);
      ASSERT_TRUE(folders->SetPath(target));
      // The confirmation is answered yes in advance, as the click below does not return until the
      // question is dealt with.
      dialogs_.yesNoAnswers = {true};
      Click(exporter, "ExportCommand");
      EXPECT_EQ(dialogs_.shown.back().title, "Confirm export!");
      Click(exporter, "CancelCommand");
      EXPECT_FALSE(exporter->isVisible());
    });
    window->findChild<QAction*>("ExportMenu")->trigger();
    EXPECT_TRUE(opened);
    const store::RecordFile copies(target / store::kPlayerFile, store::kPlayerRecordLength);
    ASSERT_EQ(copies.CountRecordsWhole(), static_cast<int>(listed.size()));
    // Multisets compare the names without regard to file order and still count namesakes: two
    // listed players called Clark need two copies.
    std::multiset<std::string> names;
    std::multiset<std::string> copied;
    for (const int player : listed) names.insert(store::ReadPlayer(player).LastName.Str());
    // Record numbers start at 1, so the loop includes the count itself.
    for (int n = 1; n <= copies.CountRecordsWhole(); ++n) {
      const auto copy = copies.Read<store::PlayerRecord>(n);
      EXPECT_EQ(copy.Team, store::kFreeAgentTeam);
      copied.insert(copy.LastName.Str());
    }
    EXPECT_EQ(copied, names);
  });
}

}  // namespace
}  // namespace zephra::reports
