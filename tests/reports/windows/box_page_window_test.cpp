/*
 * Has the computer play the first scheduled games of the demo league, then opens the box page of
 * one of them the way a user does, from the roster's list of games. The fixture picks a team with
 * two played games or more and saves the settings that the roster reads again. WithBoxPage then
 * nests the report inside the roster and hands both to the test's check. The film fixture differs
 * only in its settings, so that the games leave films and the page offers the plays. The checks
 * read the page's labels, which count from 1, as well as the controls around it.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <map>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "postgame/state.h"
#include "reports/box_page/box_frame.h"
#include "reports/box_page/box_labels.h"
#include "reports/state.h"
#include "reports/windows/box_page_view.h"
#include "reports/windows/stat_report_window.h"
#include "season/autoplay/autoplay_run.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/game_scores.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/text_shown_whole.h"
#include "support/windows/window_shot.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::reports {
namespace {

// These numbers serve both as the index in the name BoxButton(n) and as the value kept in
// BoxScoreView.
constexpr int kBattingTab = 2;
constexpr int kPitchingTab = 3;
constexpr int kPlayByPlayTab = 8;
constexpr int kFilmTab = 9;

// The demo league with its first games played by the computer; the box page
// opened from the roster's "Box" tab of a team that played twice.
class BoxPageWindowTest : public test::DataTreeTest {
 protected:
  // The order matters: the league is opened before its schedule is read, the schedule before games
  // are marked, and the rules and the seed are set before the run plays them.
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // The demo league is the active one, as the program's opening leaves it:
    // the roster's activation opens the active league again.
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    // Has to stand before StartRun, since the films are left by the games as they are played.
    store::League().LeagueRules.GameFilmsComputer = filmsWanted_ ? 1 : 0;
    ASSERT_GT(test::MarkFirstScheduledGames(12), 0);
    // A set seed makes the games repeatable, so a failure can be run again.
    store::SeedRandom(11);
    season::StartRun();
    // The played games as the roster's list reads them.
    store::LoadGameScores();
    const store::LeagueTables& league = store::League();
    // Each game counts for both its teams: with 5 at 3 and 3 at 7, team 3 has two games and the
    // others one.
    std::map<int, int> played;
    for (int k = 0; k < league.GameScoreCount; ++k) {
      ++played[league.GameScores[static_cast<std::size_t>(k)].Game.VisitorTeam];
      ++played[league.GameScores[static_cast<std::size_t>(k)].Game.HomeTeam];
    }
    // The map is in order of team number, so the lowest-numbered team with two games is taken. Two
    // are needed for the "previous game" button to have somewhere to go.
    for (const auto& [team, games] : played) {
      if (games >= 2 && team_ == 0) team_ = team;
    }
    // 0 means that no team qualified; a fatal failure in SetUp keeps the test body from running.
    ASSERT_NE(team_, 0);
    game::Game().GameInProgress = false;
    store::SetupRecord& setup = store::Setup();
    test::MarkRosterHintsSeen();
    setup.BoxStyleChoice = 1;
    setup.BoxReportStyleChoice = 0;
    setup.GameLogSortChoice = 0;
    setup.BoxScoreViewMarker = 99;
    // The remembered tab, on which the page is expected to open.
    setup.BoxScoreView = kBattingTab;
    // The roster reads the settings file again when it opens: the choices
    // stand only once saved, as the program saves a user's.
    store::SaveSetupFile();
    store::Cursor().CurrentTeam = team_;
  }
  // A roster outlives its closing, so it is deleted here, before the base takes down the data it
  // reads. When none was built, deleting a null pointer does nothing.
  void TearDown() override {
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // Takes a QString because many names are put together with an index. A missing control is
  // reported by name.
  template <class T>
  static T* Find(QWidget* window, const QString& name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  static QLabel* Button(QWidget* window, int i) { return Find<QLabel>(window, QString("BoxButton(%1)").arg(i)); }
  // The chosen tab is told by its black background, read from the palette and not from the screen.
  static bool Chosen(QLabel* button) { return button->palette().color(QPalette::Window) == Qt::black; }

  // Opens the roster of the team on its "Box" tab, double-clicks its newest
  // game and runs `check` on the report window before the roster closes.
  void WithBoxPage(const std::function<void(BBSTATREPORT&, QListWidget&)>& check) {
    // Guards against a check that never ran, which would otherwise look like a passing test.
    bool checked = false;
    platform::ActOnNextModal([&](QWidget* roster) {
      static_cast<teams::BBROSTER*>(roster)->SelectTab("Box");
      auto* list = Find<QListWidget>(roster, "BoxList");
      // Set before the double click, because the click returns only when the report has closed.
      platform::ActOnNextModal([&](QWidget* report) {
        check(*static_cast<BBSTATREPORT*>(report), *list);
        checked = true;
        // A check may have closed the report itself; if not, hiding it ends the modal window.
        if (report->isVisible()) report->hide();
      });
      // The row has to be the current one as well, since the buttons for the previous and next
      // game move on from it.
      list->setCurrentRow(0);
      emit list->itemDoubleClicked(list->item(0));
      roster->close();
    });
    teams::OpenBBROSTER();
    EXPECT_TRUE(checked);
  }

  // Read in SetUp, so a derived fixture has to set it in its constructor.
  bool filmsWanted_ = false;
  // The team whose roster is opened; 0 until SetUp has found one.
  int team_ = 0;
  StatReportWindowDisplay display_;
};

// The same league whose games each leave a film.
class BoxPageFilmWindowTest : public BoxPageWindowTest {
 protected:
  // The constructor runs before SetUp, where the flag decides whether the games leave films.
  BoxPageFilmWindowTest() { filmsWanted_ = true; }
  // The base saves its own settings first; the two added here are saved again, or the roster would
  // drop them on reading the file.
  void SetUp() override {
    BoxPageWindowTest::SetUp();
    store::Setup().BoxIncludeScoreSheet = 1;
    store::Setup().BoxIncludePlayByPlay = 1;
    store::SaveSetupFile();
  }

  // The middle of the page's label, in pixels on the page.
  static QPoint Middle(const BoxLabel& label) {
    // Labels are measured in twips and clicks in pixels. A label at Left 300 with Width 600 has
    // its middle at 600 twips, which is then divided by the twips per pixel.
    return QPoint(static_cast<int>((label.Left + label.Width / 2) / platform::kTwipsPerPixel),
                  static_cast<int>((label.Top + label.Height / 2) / platform::kTwipsPerPixel));
  }
  // The first label of the page that `holds`; 0 when none.
  static int FirstLabel(const BoxPage& page, const std::function<bool(const BoxLabel&)>& holds) {
    // The labels in use run from 1 up to ScratchVariant, which leaves 0 free to mean "none".
    for (int i = 1; i <= page.ScratchVariant; ++i) {
      if (holds(page.Labels[static_cast<std::size_t>(i)])) return i;
    }
    return 0;
  }
};

// Follows one window through a change of tab, and moves the page away from the top before each
// click so that a redraw can be told from no redraw.
TEST_F(BoxPageWindowTest, ABoxFromTheRosterOpensOnTheRememberedTabAndAnotherTabRedrawsFromTheTop) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget&) {
    EXPECT_TRUE(Report().TabbedBoxShown);
    EXPECT_TRUE(Chosen(Button(&window, kBattingTab)));
    EXPECT_FALSE(Chosen(Button(&window, kPitchingTab)));
    EXPECT_EQ(Button(&window, 1)->text(), "Complete");
    auto* grid = Find<QTableWidget>(&window, "ScoreGrid");
    EXPECT_TRUE(grid->isVisible());
    // Counted from the right, so the check does not depend on how many columns stand before the
    // totals.
    EXPECT_EQ(grid->item(0, grid->columnCount() - 4)->text().trimmed(), "R");
    EXPECT_FALSE(Find<QLabel>(&window, "BoxDateLabel")->text().isEmpty());
    // A reference to the window's own page, so reads after a click see the labels as drawn anew.
    const BoxPage& page = window.Page();
    ASSERT_GT(page.ScratchVariant, 2);
    EXPECT_EQ(page.Labels[1].Caption.substr(0, 1), " ");
    EXPECT_NE(page.Labels[2].Caption, "");

    // Scrolled down, then "Pitching": drawn again from the top, remembered.
    auto* picture = Find<QWidget>(&window, "BoxPicture");
    auto* scroll = Find<QScrollBar>(&window, "VScroll1");
    scroll->setValue(scroll->maximum());
    QTest::mouseClick(Button(&window, kPitchingTab), Qt::LeftButton);
    EXPECT_TRUE(Chosen(Button(&window, kPitchingTab)));
    EXPECT_FALSE(Chosen(Button(&window, kBattingTab)));
    EXPECT_EQ(picture->y(), 0);
    // The scroll bar's top value is 1, not 0, while the picture itself stands at 0.
    EXPECT_EQ(scroll->value(), 1);
    EXPECT_EQ(store::Setup().BoxScoreView, kPitchingTab);
    // Reading the file again overwrites the record, so the second check proves that the tab was
    // saved and not only kept in memory.
    store::LoadSetupFile();
    EXPECT_EQ(store::Setup().BoxScoreView, kPitchingTab);
    EXPECT_NE(page.Labels[2].Caption.find("IP"), std::string::npos);

    // A second click on the chosen tab does nothing.
    const int drawn = page.ScratchVariant;
    scroll->setValue(scroll->maximum());
    // The page is scrolled down here; a redraw would bring it back to 0 and show in the
    // comparison.
    const int top = picture->y();
    QTest::mouseClick(Button(&window, kPitchingTab), Qt::LeftButton);
    EXPECT_EQ(picture->y(), top);
    EXPECT_EQ(page.ScratchVariant, drawn);

    // A right click on the page closes the report.
    QTest::mouseClick(picture, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(window.isVisible());
  });
}

// Every number of the batting tab shows within its column at the page's
// width on a screen of 1024 by 768: a "1.000" average keeps clear of the
// home runs beside it.
TEST_F(BoxPageWindowTest, EachNumberOfTheBattingTabFitsItsColumn) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget&) {
    ASSERT_TRUE(Chosen(Button(&window, kBattingTab)));
    const auto* view = Find<BoxPageView>(&window, "BoxPicture");
    const BoxPage& page = window.Page();
    int numbers = 0;
    // Runs over the labels touched, and some of these may be hidden, hence the test for Visible
    // below.
    for (int i = 1; i <= page.LabelsTouched; ++i) {
      const BoxLabel& label = page.Labels[static_cast<std::size_t>(i)];
      const QString text = QString::fromStdString(label.Caption).trimmed();
      // The numbers are told by their alignment to the right; names, headings set otherwise and
      // empty cells are passed over.
      if (!label.Visible || label.Alignment != BoxAlignment::Right || text.isEmpty()) continue;
      ++numbers;
      // The font the view gives this very label, so a size reduced for a narrow column is measured
      // as drawn.
      const QFont font = view->LabelFont(i);
      // The text has to leave 30 units of the label free: in a label 600 wide it may take up 570.
      EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), label.Width - 30) << text.toStdString();
      // The lower bound of 105 units keeps a number from fitting merely by becoming tiny.
      EXPECT_GE(font.pixelSize(), 7 * 15) << text.toStdString() << " is too small to read";
    }
    // Shows that the loop really measured numbers and did not skip its way through the page.
    EXPECT_GT(numbers, 100);
  });
}

// The tab buttons under the page, at the window's own size and at 1024 by
// 740: each caption ("Scoresheet-" and a club's abbreviation the longest)
// shows whole in its button, in a smaller size of its font where needed.
TEST_F(BoxPageWindowTest, EachTabsCaptionShowsWholeInItsButton) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget&) {
    const BoxPage& page = window.Page();
    const auto captions = BoxButtonCaptions(page.SideTeam[1], page.SideTeam[2]);
    // The list is built before the first resize, so its first entry is the size the window opened
    // with.
    for (const QSize size : {window.size(), QSize(1024, 740)}) {
      SCOPED_TRACE(size.width());
      window.resize(size);
      // Lets the resize reach the layout before the buttons are measured.
      QApplication::processEvents();
      test::SaveWindowShots(window, "tabs");
      for (int tab = 1; tab <= kBoxTabCount; ++tab) {
        QLabel* button = Button(&window, tab);
        const QString caption = QString::fromStdString(captions[static_cast<std::size_t>(tab)]);
        EXPECT_TRUE(test::ShowsWholeOrTipped(*button, button->text(), caption, button->contentsRect().width()));
        // The helper's name allows for a tip in place of the whole text; this line is stricter and
        // wants the caption itself on the button.
        EXPECT_EQ(button->text(), caption) << "a smaller size of the font holds it";
        EXPECT_GE(button->font().pointSizeF(), 6) << button->text().toStdString() << " is too small to read";
      }
    }
  });
}

// The list runs from newest to oldest, so "previous" moves down it, and the report stays open
// while its game changes.
TEST_F(BoxPageWindowTest, PreviousShowsTheOlderGameAndStopsAtTheFirst) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget& list) {
    auto* previous = Find<QPushButton>(&window, "PreviousGameCommand");
    ASSERT_TRUE(previous->isVisible());
    EXPECT_TRUE(Find<QPushButton>(&window, "NextGameCommand")->isVisible());
    // Date and headline together, so that two games of one day can still be told apart.
    auto shownGame = [&window] {
      return Find<QLabel>(&window, "BoxDateLabel")->text() + Find<QLabel>(&window, "HeadlineLabel")->text();
    };
    const QString newest = shownGame();

    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_TRUE(window.isVisible());
    EXPECT_NE(shownGame(), newest);

    // Newest first: the oldest game is the last played line.
    dialogs_.shown.clear();
    // Ends at the first message, and the list's length bounds it if none comes. With three played
    // games and row 1 current, one click reaches row 2 and the next brings the message.
    for (int step = 0; step < list.count() && dialogs_.shown.empty(); ++step) {
      QTest::mouseClick(previous, Qt::LeftButton);
    }
    // Has to be fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().text, "This is the first game!");
    EXPECT_EQ(dialogs_.shown.back().title, "Invalid Choice!");
    EXPECT_TRUE(window.isVisible());
  });
}

// Runs the same closing twice, once as an ordinary program and once as the remote side of an
// internet game; only the second may replace the changed club.
TEST_F(BoxPageWindowTest, ClosingTheBoxOnTheInternetRemoteBringsBackTheLeaguesOwnTeams) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget&) {
    // Copied as a string, since the record itself is overwritten below.
    const std::string city = store::Teams(team_).City.Str();
    ASSERT_FALSE(city.empty());
    struct Case {
      bool remote;
      bool reloaded;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
      // The host's club of an internet game, as its messages leave it.
      store::Teams(team_).City = "Hostville";
      game::Game().IsInternetClient = c.remote;
      // click() reaches the button even in the second round, when the window is already hidden.
      Find<QPushButton>(&window, "ExitCommand")->click();
      EXPECT_FALSE(window.isVisible()) << c.remote;
      EXPECT_EQ(store::Teams(team_).City.Str(), c.reloaded ? city : std::string("Hostville")) << c.remote;
    }
    // The game state is shared and outlives the window, so the flag is taken back.
    game::Game().IsInternetClient = false;
  });
}

TEST_F(BoxPageWindowTest, TheHeaderShowsTheDecisionsAndBestHittersAndTheRecapTabTellsTheGame) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget&) {
    test::SaveWindowShots(window);
    const postgame::BoxHeader& box = postgame::Box().CurrentBoxScore.Header;
    // The side goes into the names of the controls below, where 0 would name no pitcher.
    ASSERT_GE(box.WinningSide, 1);
    auto* winner = Find<QLabel>(&window, QString("PitcherLabel(%1)").arg(box.WinningSide));
    EXPECT_TRUE(winner->isVisible());
    EXPECT_TRUE(winner->text().startsWith("W: ")) << winner->text().toStdString();
    EXPECT_TRUE(Find<QLabel>(&window, QString("PitcherImage(%1)").arg(box.WinningSide))->isVisible());
    int photos = 0;
    for (int i = 1; i <= 6; ++i) {
      auto* caption = Find<QLabel>(&window, QString("PlayerImageLabel(%1)").arg(i));
      // Not every one of the six places need be filled; the empty ones are hidden and skipped.
      if (!caption->isVisible()) continue;
      ++photos;
      EXPECT_TRUE(Find<QLabel>(&window, QString("PlayerImage(%1)").arg(i))->isVisible()) << i;
      EXPECT_TRUE(caption->text().contains('\n')) << i;
      // On the screen of 1024 by 768 each line shows within its caption.
      for (const QString& line : caption->text().split('\n')) {
        EXPECT_LE(QFontMetrics(caption->font()).horizontalAdvance(line), caption->contentsRect().width())
            << i << " " << line.toStdString();
      }
      // Photo and caption stand clear of the line score and the game buttons.
      const QRect photo = Find<QLabel>(&window, QString("PlayerImage(%1)").arg(i))->geometry().united(caption->geometry());
      for (const char* middle : {"ScoreGrid", "PreviousGameCommand", "NextGameCommand"}) {
        const QWidget* control = Find<QWidget>(&window, middle);
        // A hidden control takes up no room, so overlapping it does no harm.
        if (!control->isVisible()) continue;
        EXPECT_FALSE(photo.intersects(control->geometry())) << i << " " << middle;
      }
    }
    // At least one photo must have gone through the checks above, or they would prove nothing.
    EXPECT_GT(photos, 0);

    constexpr int kRecapTab = 7;
    QTest::mouseClick(Button(&window, kRecapTab), Qt::LeftButton);
    const BoxPage& page = window.Page();
    ASSERT_GT(page.ScratchVariant, 1);
    EXPECT_EQ(page.Labels[1].Caption, "Game Recap");
    bool winnerLine = false;
    // Starts at 2, because label 1 is the title; one line with the text is enough.
    for (int i = 2; i <= page.ScratchVariant; ++i) {
      winnerLine = winnerLine || page.Labels[static_cast<std::size_t>(i)].Caption.find(" He") != std::string::npos;
    }
    EXPECT_TRUE(winnerLine);
  });
}



// Uses the number carried by a label: a play's label leads to the film page of that number, and a
// label with 0 leads nowhere.
TEST_F(BoxPageFilmWindowTest, AClickOnAPlayRowOpensTheFilmAtThatPlayAndAHeadingRowOpensNothing) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget&) {
    QTest::mouseClick(Button(&window, kPlayByPlayTab), Qt::LeftButton);
    test::SaveWindowShots(window, "play_by_play");
    const BoxPage& page = window.Page();
    auto* picture = Find<QWidget>(&window, "BoxPicture");
    const int play = FirstLabel(page, [](const BoxLabel& label) { return label.PlayNumber == 3; });
    ASSERT_NE(play, 0);
    // A heading has no play number, stands at the left below the first label and has a dash in its
    // text.
    const int heading = FirstLabel(page, [&](const BoxLabel& label) {
      return label.PlayNumber == 0 && label.Alignment == BoxAlignment::Left && label.Top > page.Labels[1].Top &&
             label.Caption.find('-') != std::string::npos;
    });
    ASSERT_NE(heading, 0);
    const int drawn = page.ScratchVariant;

    // Filled while the viewer is up and compared after it has gone; the starting 0 cannot pass for
    // page 3.
    int shownPage = 0;
    QString shownHeading;
    platform::ActOnNextModal([&](QWidget* viewer) {
      EXPECT_EQ(viewer->objectName(), "BBGameFilmViewer");
      shownPage = Find<QScrollBar>(viewer, "FilmScroll")->value();
      shownHeading = Find<QTableWidget>(viewer, "FilmGrid")->item(0, 0)->text();
      // The flag is set only while the viewer is up; further down it has to be off again, or the
      // page's next refresh would be lost.
      EXPECT_TRUE(Report().SkipReportRefreshOnce);
      viewer->hide();
    });
    QTest::mouseClick(picture, Qt::LeftButton, {}, Middle(page.Labels[static_cast<std::size_t>(play)]));
    EXPECT_EQ(shownPage, 3);
    EXPECT_EQ(shownHeading.toStdString(), postgame::Film().Pages[3].Heading.Str());
    EXPECT_NE(shownHeading.toStdString(), "");
    // The page stands as it was, and its next refresh is not skipped.
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(page.ScratchVariant, drawn);
    EXPECT_FALSE(Report().SkipReportRefreshOnce);

    bool opened = false;
    platform::ActOnNextModal([&](QWidget* viewer) {
      opened = true;
      viewer->hide();
    });
    QTest::mouseClick(picture, Qt::LeftButton, {}, Middle(page.Labels[static_cast<std::size_t>(heading)]));
    // Takes the unused handler back, so that it does not act on some later window.
    platform::ActOnNextModal({});
    EXPECT_FALSE(opened);
  });
}

// Each film page has one centred label as its heading, so counting these counts the pages shown.
TEST_F(BoxPageFilmWindowTest, TheFilmTabShowsTheGamesPagesAndItsSearchFiltersThem) {
  WithBoxPage([&](BBSTATREPORT& window, QListWidget&) {
    auto* search = Find<QLineEdit>(&window, "SearchText");
    EXPECT_FALSE(Find<QWidget>(&window, "SearchFrame")->isVisible());
    QTest::mouseClick(Button(&window, kFilmTab), Qt::LeftButton);
    EXPECT_TRUE(Find<QWidget>(&window, "SearchFrame")->isVisible());
    EXPECT_FALSE(
        Find<QWidget>(&window, "SearchFrame")->geometry().intersects(Find<QWidget>(&window, "BoxDateLabel")->geometry()));
    EXPECT_FALSE(Find<QWidget>(&window, "PitcherImage(1)")->isVisible());
    const BoxPage& page = window.Page();
    // Counts anew at each call, so the same lambda serves before and after the search.
    const auto headings = [&page] {
      int count = 0;
      for (int i = 1; i <= page.ScratchVariant; ++i) {
        count += page.Labels[static_cast<std::size_t>(i)].Alignment == BoxAlignment::Center ? 1 : 0;
      }
      return count;
    };
    const int all = headings();
    EXPECT_EQ(all, postgame::ViewedFilmPageCount());
    EXPECT_GT(all, 30);
    // The first play's first line, typed in small letters.
    const QString firstLine = QString::fromStdString(postgame::Film().Pages[1].Lines[1].Str()).toLower();
    ASSERT_GT(firstLine.size(), 2);
    QTest::keyClicks(search, firstLine);
    // Some pages but not all: the search has to find the line despite the small letters and still
    // leave others out.
    const int some = headings();
    EXPECT_GT(some, 0);
    EXPECT_LT(some, all);
    // Focus is asked for only when the window is active, as the platform may not activate it in a
    // test run.
    EXPECT_TRUE(search->hasFocus() || !window.isActiveWindow());

    // Another tab hides the search and shows the pitchers again.
    QTest::mouseClick(Button(&window, kPlayByPlayTab), Qt::LeftButton);
    EXPECT_FALSE(Find<QWidget>(&window, "SearchFrame")->isVisible());
    // The winner's picture is the one looked for, since the test above for the decisions shows it
    // visible.
    const postgame::BoxHeader& box = postgame::Box().CurrentBoxScore.Header;
    EXPECT_TRUE(Find<QWidget>(&window, QString("PitcherImage(%1)").arg(box.WinningSide))->isVisible());
  });
}

}  // namespace
}  // namespace zephra::reports
