/*
 * Drives the main window's opening screen through its named child widgets and checks what it shows
 * for a given league, setup file and window size. The fixture makes two league folders and lists
 * them as recent leagues 1 and 2; a test changes the store, saves it, and then shows and activates
 * a window, which paints from that state. Later changes to the rules or the playoffs reach the
 * screen through another ActivateBBMAIN(). A window opened by a click runs as a modal inside that
 * click, so its handler goes to ActOnNextModal beforehand.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/opening/opening_pickers.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/opening_screen/opening_screen.h"
#include "shell/windows/season_setup_window.h"
#include "store/league/address_book.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/team_files.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/window_shot.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

// Two small leagues: the demo league and a copy of it under its own name,
// the demo the active one.
class OpeningScreenTest : public test::DataTreeTest {
 protected:
  // The address book calls work on the folder that LeagueFolder names. It therefore points at the
  // copy while the copy gets its name, and goes back to the demo before the recent leagues are
  // saved. Without the step back a test would start with its paths in the second league.
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    demo_ = store::Folders().LeagueFolder.string();
    // The slash at the end belongs to the value: the tests compare this text as a whole with an
    // entry of RecentLeagues, so "Second League" without the slash would not match.
    second_ = (DataRoot() / "Seasons" / "Second League").string() + "/";
    fs::create_directories(second_);
    fs::copy(demo_, second_, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
    store::Folders().LeagueFolder = second_;
    store::LoadAddressBook(store::Teams(1).Season, true);
    // The copied address book still carries the demo's name. The tests tell the two leagues apart
    // by the text of the name label, so the copy needs one of its own.
    store::AddressBooks().AddressBook.LeagueName = "Second League";
    store::SaveAddressBook();
    store::Folders().LeagueFolder = demo_;
    auto& recent = store::DataTree().RecentLeagues;
    // Slots count from 1, and slot 1 holds the active league. A box that lists them counts from 0,
    // so its entry 0 is slot 1 and its entry 1 is slot 2.
    recent[1] = demo_;
    recent[2] = second_;
    store::SaveRecentLeagues();
  }

  // Finds a child widget by object name at whatever depth it sits in the window. A miss is
  // recorded with EXPECT, since gtest's ASSERT needs a function returning void; the failure names
  // the widget and null goes back to the caller.
  template <class T>
  static T* Named(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
  }

  // Only `teams` are league teams of the active league, with cities of
  // their own.
  static void KeepLeagueTeams(const std::set<int>& teams) {
    for (const int t : store::kTeamNumbers) {
      store::TeamRecord& team = store::Teams(t);
      const std::uint8_t in = teams.count(t) > 0 ? 1 : 0;
      // Skips a team that is out and stays out. One that is in and stays in still goes on, because
      // it needs its new city: with {1} kept, team 1 becomes "Town1" even if it was in the league
      // before, while a team already out is not written at all.
      if (team.InLeague == in && in == 0) continue;
      team.InLeague = in;
      if (in == 1) team.City = "Town" + std::to_string(t);
      // Goes to the league's files as well as the table in memory, so a window that reads the
      // league again finds the same teams.
      store::WriteTeamRecord(t);
    }
  }

  // A main window shown and activated as the program starts.
  void Open(BBMAIN& window, int width = 1280, int height = 900) {
    // A test may call this again on the same window with another size; the activation at the end
    // then lays the screen out afresh. The resize comes first so that the first paint already has
    // the wanted size, and the wait ensures the window is exposed before activation.
    window.SetProgramEnd([] {});
    window.resize(width, height);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ActivateBBMAIN();
  }

  // The teams of the standings' team rows that show.
  static std::set<int> ShownTeams(QWidget& window) {
    std::set<int> teams;
    auto* screen = window.findChild<OpeningScreen*>("OpeningScreen");
    // The slabs are numbered from 1 without gaps, so the first name that is not found ends the
    // walk.
    for (int i = 1;; ++i) {
      const QLabel* slab = window.findChild<QLabel*>(QString("Slab(%1)").arg(i));
      if (slab == nullptr) break;
      // Kind 1 is a team row and kind 0 a header. Hidden slabs are passed over, since a label can
      // exist without belonging to the page now shown. The set drops the order, so a comparison
      // says which teams show but not where.
      if (slab->isVisible() && screen->SlabKind(i) == 1) teams.insert(screen->SlabTeam(i));
    }
    return teams;
  }

  // Folder paths kept as text in the form that RecentLeagues holds, for exact comparison.
  std::string demo_;
  std::string second_;
};

TEST_F(OpeningScreenTest, TheStandingsShowAndTheRecentLeaguesSwitchBothWays) {
  // The setup file is read before one value is changed, so that saving it writes the other values
  // back as they were.
  store::LoadSetupFile();
  store::Setup().MainLeaderPictureChoice = 200;  // a saved view beyond the list
  store::SaveSetupFile();
  BBMAIN window;
  window.SetProgramEnd([] {});
  window.resize(1280, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ActivateBBMAIN();

  auto* current = Named<QLabel>(window, "CurrentLabel");
  const QString demoName = current->text();
  // The label pads the league's name with a blank on either side, so later comparisons must
  // include both blanks.
  EXPECT_TRUE(demoName.startsWith(' ') && demoName.endsWith(' ')) << demoName.toStdString();
  EXPECT_NE(demoName, " Second League ");
  auto* slab = Named<QLabel>(window, "Slab(1)");
  EXPECT_TRUE(slab->isVisible());
  EXPECT_TRUE(slab->text().contains("W") || !slab->text().trimmed().isEmpty());
  auto* caption = Named<QLabel>(window, "RealLifeStandingsLabel");
  EXPECT_TRUE(caption->isVisible());
  EXPECT_TRUE(caption->text().contains("Standings")) << caption->text().toStdString();
  auto* views = Named<QComboBox>(window, "LeaderPictureList");
  // The saved 200 matches no entry, so the view falls back to entry 0. The stored choice is put
  // right along with the box; otherwise the two would disagree.
  EXPECT_EQ(views->currentIndex(), 0);
  EXPECT_EQ(views->itemText(0), "Snapshot");
  EXPECT_EQ(store::Setup().MainLeaderPictureChoice, 0);

  // The other league from the opening screen's box.
  auto* recent = Named<QComboBox>(window, "RecentList");
  ASSERT_EQ(recent->count(), 2);
  // Qt emits activated() for a user's choice and not for setCurrentIndex(), so the test emits it
  // itself. Entry 1 is slot 2, the second league, which then moves up to slot 1 and pushes the
  // demo down to slot 2.
  emit recent->activated(1);
  EXPECT_EQ(current->text(), " Second League ");
  EXPECT_EQ(store::DataTree().RecentLeagues[1], second_);

  // Back by a double-click in the season chooser.
  BBSETUPFORM chooser;
  chooser.Activate();
  chooser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
  auto* list = Named<QListWidget>(chooser, "RecentList");
  ASSERT_EQ(list->count(), 2);
  // After the switch the demo stands in slot 2, which is item 1 here.
  QListWidgetItem* demo = list->item(1);
  list->setCurrentItem(demo);
  const QPoint at = list->visualItemRect(demo).center();
  // An item view gets its mouse events through its viewport, and visualItemRect() is measured in
  // the viewport's coordinates, so both clicks are sent there and not to the list.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
  // The chooser has put the demo back in slot 1; activating the main window makes its label
  // follow.
  ActivateBBMAIN();
  EXPECT_EQ(current->text(), demoName);
}

TEST_F(OpeningScreenTest, ClearingTheRecentSeasonsFromTheMenuKeepsTheActiveLeague) {
  BBMAIN window;
  window.SetProgramEnd([] {});
  // The confirmation is asked while trigger() runs, so the answer has to be waiting before the
  // call.
  dialogs_.yesNoAnswers.push_back(true);
  Named<QAction>(window, "Clearlistofrecentseasons")->trigger();
  EXPECT_EQ(dialogs_.shown.back().text, "List Cleared!");
  // Clearing empties the slots after the first. Slot 1 keeps the demo because that league is still
  // open.
  EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
  EXPECT_TRUE(store::DataTree().RecentLeagues[2].empty());
}

TEST_F(OpeningScreenTest, TheChooserRefusesTheSeasonsFolder) {
  BBSETUPFORM chooser;
  chooser.Activate();
  chooser.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
  // The folder is set on the label directly, in place of a walk through the folder list. "Seasons"
  // is the parent that holds league folders and is not a league itself, so the save must be
  // refused, the chooser must stay open and slot 1 must stay as it was.
  Named<QLabel>(chooser, "PLAYERDIRLABEL")->setText(QString::fromStdString((DataRoot() / "Seasons").string()));
  QTest::mouseClick(Named<QWidget>(chooser, "SAVECOMMAND"), Qt::LeftButton);
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown.back().text, "Please select a season or hit cancel.");
  EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical);
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_EQ(store::DataTree().RecentLeagues[1], demo_);
}


TEST_F(OpeningScreenTest, ALeagueOfFreeAgentsShowsItsMessageInsteadOfStandings) {
  // An empty set takes every team out of the league, which leaves free agents alone.
  KeepLeagueTeams({});
  BBMAIN window;
  Open(window);
  auto* message = Named<QLabel>(window, "NoTeamsLabel");
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(message->text(),
            "\nThis league only contains free agents.\n\nTo install a new season select Install\\Season.\n"
            "To create or import teams select Rosters. ");
  EXPECT_TRUE(ShownTeams(window).empty());
  EXPECT_FALSE(Named<QLabel>(window, "RealLifeStandingsLabel")->isVisible());
  EXPECT_FALSE(Named<QWidget>(window, "StandingsScroll")->isVisible());
}

TEST_F(OpeningScreenTest, FortyEightTeamsScrollToAPageOfLeagueTwo) {
  std::set<int> teams;
  std::set<int> leagueTwo;
  // Eight groups of five make 40 teams, and the two groups of four below add 8, which gives the 48
  // of the test's name.
  for (const int first : {1, 11, 21, 31, 41, 51, 61, 71}) {
    for (int t = first; t < first + 5; ++t) teams.insert(t);
  }
  for (const int first : {221, 231}) {
    for (int t = first; t < first + 4; ++t) teams.insert(t);
  }
  for (const int t : teams) {
    // The expected page is worked out from the store's own rule for team numbers, so it does not
    // depend on how the number ranges above split between the leagues.
    if (store::TeamLeagueByNumber(t) == 2) leagueTwo.insert(t);
  }
  KeepLeagueTeams(teams);
  BBMAIN window;
  Open(window);
  auto* scroll = Named<QScrollBar>(window, "StandingsScroll");
  ASSERT_TRUE(scroll->isVisible());
  const std::set<int> first = ShownTeams(window);
  EXPECT_EQ(first.count(1), 1U) << "page 1 starts with league 1";

  // The scroll bar's value is the page number, and page 2 must hold exactly the teams of league 2:
  // a missing team fails the comparison as surely as a stray one.
  scroll->setValue(2);
  EXPECT_EQ(ShownTeams(window), leagueTwo);
  auto* caption = Named<QLabel>(window, "RealLifeStandingsLabel");
  EXPECT_LT(caption->geometry().bottom(), scroll->geometry().top()) << "the caption stands above the scroll bar";
}

TEST_F(OpeningScreenTest, TheLegacyReportsAreOfferedOnlyInALegacyLeague) {
  BBMAIN window;
  Open(window);
  QAction* legacy = Named<QMenu>(window, "LegacyLeagueReportsMenu")->menuAction();
  EXPECT_EQ(legacy->text(), "Legacy League");
  EXPECT_EQ(Named<QAction>(window, "LegacyRetirementsMENU")->text(), "Retirements");
  EXPECT_EQ(Named<QAction>(window, "LegacyRookiesMenu")->text(), "Rookies");
  // The run goes back to 0 at the end to show that the menu is switched off again, not just on.
  // The rules are saved before each activation so that the activation finds the new season number.
  for (const int season : {0, 1, 2, 0}) {
    store::League().LeagueRules.LegacySeasonNumber = static_cast<std::int16_t>(season);
    store::SaveLeagueRules();
    ActivateBBMAIN();
    EXPECT_EQ(legacy->isEnabled(), season > 0) << season;
  }
}

TEST_F(OpeningScreenTest, ATeamCellOrTheLeagueNameOpensRostersAndTheCaptionSwapsStandings) {
  // A game played, so the replay standings show.
  for (const int t : {1, 2}) {
    (t == 1 ? store::Teams(t).Wins : store::Teams(t).Losses) = 1;
    // Team 1 now has one win and team 2 one loss, a matching pair for the single game. Both
    // records are saved before the window opens.
    store::WriteTeamRecord(t);
  }
  BBMAIN window;
  Open(window);
  auto* screen = Named<OpeningScreen>(window, "OpeningScreen");
  int row = 0;
  int header = 0;
  // 0 stands for "not found yet", which is free to use because slabs start at 1. The loop ends
  // when both kinds are found or when the numbers run out; the two ASSERTs after it catch the
  // second case.
  for (int i = 1; window.findChild<QLabel*>(QString("Slab(%1)").arg(i)) != nullptr && (row == 0 || header == 0); ++i) {
    if (!window.findChild<QLabel*>(QString("Slab(%1)").arg(i))->isVisible()) continue;
    if (screen->SlabKind(i) == 1 && row == 0) row = i;
    if (screen->SlabKind(i) == 0 && header == 0) header = i;
  }
  ASSERT_NE(row, 0);
  ASSERT_NE(header, 0);
  // Clicks a label and names the window it opened, closing it.
  const auto opened = [](QLabel* label) {
    QString name;
    // Must be set before the click, because the click does not return until the modal has closed.
    // Hiding the window is what lets it return.
    platform::ActOnNextModal([&name](QWidget* w) {
      name = w->objectName();
      w->hide();
    });
    QTest::mouseClick(label, Qt::LeftButton);
    // Drops the handler if nothing opened. It holds a reference to the local name, which ends with
    // this call, so it must not stay behind for a later modal. The name is then still empty, which
    // is how the header's click is checked below.
    platform::ActOnNextModal({});
    return name.toStdString();
  };
  EXPECT_EQ(opened(Named<QLabel>(window, QString("Slab(%1)").arg(row))), "BBROSTER");
  // Besides opening the roster, the click has placed the row's team on side 1.
  EXPECT_EQ(store::Sides().SideTeam[1], screen->SlabTeam(row));
  EXPECT_EQ(opened(Named<QLabel>(window, QString("Slab(%1)").arg(header))), "");
  EXPECT_EQ(opened(Named<QLabel>(window, "CurrentLabel")), "BBRosters2023");

  auto* caption = Named<QLabel>(window, "RealLifeStandingsLabel");
  const QString replay = caption->text();
  ASSERT_TRUE(replay.startsWith(" Replay Standings - ")) << replay.toStdString();
  // The caption is a switch between two standings: one click leads from replay to real, and the
  // next must bring back the very same replay text, games count or date included, if it has any.
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_EQ(caption->text(), " Real Standings ");
  QTest::mouseClick(caption, Qt::LeftButton);
  EXPECT_EQ(caption->text(), replay);
}

TEST_F(OpeningScreenTest, BadgesFramesAndTheBracketButtonFollowTheLeague) {
  // A reference into the store, not a copy: the change made through it near the end of the test
  // acts on the same rules that SaveLeagueRules() writes.
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.LegacySeasonNumber = 2;
  rules.HideRealStats = 1;
  rules.AlternateRealityRatings = 1;
  store::SaveLeagueRules();
  store::LoadPlayoffs();
  // A team number in this place is enough for the bracket button to show; setting it back to 0
  // further down hides the button again.
  store::League().Playoffs[1].SeriesTeamA[1] = 1;
  store::SavePlayoffs();
  BBMAIN window;
  Open(window);

  auto* current = Named<QLabel>(window, "CurrentLabel");
  auto* legacyRight = Named<QLabel>(window, "LegacyLeagueLabel(0)");
  auto* legacyLeft = Named<QLabel>(window, "LegacyLeagueLabel(1)");
  ASSERT_TRUE(legacyRight->isVisible() && legacyLeft->isVisible());
  // QRect::right() is the last pixel inside, left + width - 1. A label at x = 100 that is 50 wide
  // has right() = 149, so a badge that touches it without overlap starts at 150. The left badge is
  // checked by the same sum from the other side.
  EXPECT_EQ(legacyRight->x(), current->geometry().right() + 1);
  EXPECT_EQ(legacyLeft->geometry().right() + 1, current->x());
  EXPECT_EQ(Named<QFrame>(window, "CurrentLabelShape")->geometry(), current->geometry());
  EXPECT_TRUE(Named<QLabel>(window, "HideRealStatsLabel")->isVisible());
  EXPECT_TRUE(Named<QLabel>(window, "AlternateRealityModeLabel")->isVisible());
  // Neither of these two was turned on above, so their badges must stay away while the others
  // show.
  EXPECT_FALSE(Named<QLabel>(window, "UserCreatedLeagueLabel")->isVisible());
  EXPECT_FALSE(Named<QLabel>(window, "ProjectionLabel")->isVisible());

  // The halves, the maker's logo and the edition label in their frames.
  const struct {
    const char* shape;
    const char* framed;
  } frames[] = {{"MainMenuShape(3)", "NewsPicture"}, {"MainMenuShape(4)", "LeaderPicture"}};
  for (const auto& f : frames) {
    auto* shape = Named<QFrame>(window, f.shape);
    EXPECT_TRUE(shape->isVisible()) << f.shape;
    EXPECT_EQ(shape->geometry(), Named<QWidget>(window, f.framed)->geometry()) << f.shape;
  }
  for (const char* framed : {"OQSImage", "CopyrightLabel"}) {
    const QRect inner = Named<QWidget>(window, framed)->geometry();
    // The std::string makes this a comparison of text; two const char pointers would be compared
    // by address. These frames need only contain what they surround, whereas the frames of the two
    // halves above must match exactly.
    const QRect outer = Named<QFrame>(window, framed == std::string("OQSImage") ? "MainMenuShape(1)"
                                                                                : "MainMenuShape(2)")
                            ->geometry();
    EXPECT_TRUE(outer.contains(inner)) << framed;
  }
  // Each division drawn has its frame round its cells.
  int borders = 0;
  for (int d = 1; d <= 12; ++d) {
    auto* border = window.findChild<QFrame*>(QString("StandingsBorder(%1)").arg(d));
    // Division numbers without a border, or with a hidden one, are passed over. The count after
    // the loop requires at least two, since otherwise a screen that draws no borders would pass.
    if (border == nullptr || !border->isVisible()) continue;
    ++borders;
    EXPECT_GT(border->width(), 100) << d;
    EXPECT_GT(border->height(), Named<QLabel>(window, "Slab(1)")->height()) << d;
  }
  EXPECT_GE(borders, 2);

  auto* bracket = Named<QPushButton>(window, "PlayoffBracketCommand");
  EXPECT_TRUE(bracket->isVisible());
  EXPECT_EQ(bracket->text(), "Playoff Bracket");
  const QRect news = Named<QWidget>(window, "NewsPicture")->geometry();
  // Centres are whole pixels, so an odd width beside an even one can put them one apart.
  EXPECT_LE(std::abs(bracket->geometry().center().x() - news.center().x()), 1);

  store::League().Playoffs[1].SeriesTeamA[1] = 0;
  store::SavePlayoffs();
  rules.LegacySeasonNumber = 0;
  store::SaveLeagueRules();
  ActivateBBMAIN();
  EXPECT_FALSE(bracket->isVisible());
  EXPECT_FALSE(legacyRight->isVisible());
}

// The three choice boxes of the halves stand on the program's pale cream.
TEST_F(OpeningScreenTest, TheChoiceBoxesWearTheFormColour) {
  BBMAIN window;
  Open(window, 1024, 768);
  for (const char* name : {"StandingsPictureList", "LeaderPictureList", "OpeningLeagueList"}) {
    // The Button role of the palette is the one the form colour is set on for these boxes.
    const QColor field = Named<QComboBox>(window, name)->palette().color(QPalette::Button);
    EXPECT_EQ(field, QColor(245, 246, 219)) << name << " " << field.name().toStdString();
  }
}

// The halves under the league name, the lists at their feet and the folder
// line below them, each where the paint places it, at the size a user
// sees at 1024 by 768.
TEST_F(OpeningScreenTest, TheHalvesTheirListsAndTheFolderLineStandInTheirPlaces) {
  BBMAIN window;
  Open(window, 1024, 768);
  const QRect current = Named<QLabel>(window, "CurrentLabel")->geometry();
  const QRect news = Named<QWidget>(window, "NewsPicture")->geometry();
  const QRect leaders = Named<QWidget>(window, "LeaderPicture")->geometry();
  const QRect games = Named<QComboBox>(window, "StandingsPictureList")->geometry();
  const QRect view = Named<QComboBox>(window, "LeaderPictureList")->geometry();
  const QRect league = Named<QComboBox>(window, "OpeningLeagueList")->geometry();
  const QRect folder = Named<QLabel>(window, "PlayerDirLabel")->geometry();
  const QRect recent = Named<QComboBox>(window, "RecentList")->geometry();
  const int edge = 1;  // 20 twips
  // Positions are integers relative to each widget's parent, so a list is measured against its
  // half's width and height, not the half's place in the window. For the top of the halves, a name
  // at 40 that is 30 high gives 40 + 30 + 6 = 76, and a recent list ending at 75 gives 75 + 6 =
  // 81, so 81 wins. The factor 23 / 20 is multiplied before it is divided: a height of 20 gives
  // 460 / 20 = 23, while 23 / 20 alone would be 1. Adding 0.5 rounds 1.05 times 150 from 157.5 to
  // 158.
  const struct {
    const char* place;
    int shown, expected;
  } places[] = {
      {"the halves' top, 1.2 name heights below the name's top or a fifth below the recent leagues", news.top(),
       std::max(current.top() + current.height() + current.height() / 5, recent.bottom() + current.height() / 5)},
      {"the right half at the same top", leaders.top(), news.top()},
      {"the halves 0.815 of the window's height", news.height(), static_cast<int>(0.815 * window.height())},
      {"the right half as high", leaders.height(), news.height()},
      {"the games list 20 twips in from its half's right edge", games.x() + games.width(), news.width() - edge},
      {"the games list 1.15 of its height above its half's foot", games.top(),
       news.height() - games.height() * 23 / 20},
      {"the view list 20 twips in from its half's right edge", view.x() + view.width(), leaders.width() - edge},
      {"the view list 1.15 of its height above its half's foot", view.top(),
       leaders.height() - view.height() * 23 / 20},
      {"the league list 1.05 of its width left of the view list", league.x(),
       view.x() - static_cast<int>(1.05 * league.width() + 0.5)},
      {"the league list at the view list's top", league.top(), view.top()},
      {"the folder line half a name height below the left half", folder.top(),
       news.top() + news.height() + current.height() / 2},
  };
  // EXPECT lets the loop run on, so one run reports every place that is off, each by its
  // description.
  for (const auto& p : places) EXPECT_EQ(p.shown, p.expected) << p.place;
}

// A league folder deep in a long path: the caption and the folder's own end
// show, its start gives way to "…", and the whole path is the tip.
TEST_F(OpeningScreenTest, ALongLeagueFolderLosesItsStartAndKeepsItsEnd) {
  // The 90 letters sit near the start of the path, so the part worth reading, the season's own
  // folder, is at the end.
  const fs::path longFolder = DataRoot() / std::string(90, 'R') / "Seasons" / "Season 1927";
  fs::create_directories(longFolder);
  fs::copy(demo_, longFolder, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  // Replaces the demo in slot 1, the league that the window opens when it is activated. The slash
  // at the end is what the label and the tip are later expected to show.
  store::DataTree().RecentLeagues[1] = longFolder.string() + "/";
  store::SaveRecentLeagues();
  BBMAIN window;
  for (const QSize size : {QSize(960, 720), QSize(1024, 768)}) {
    Open(window, size.width(), size.height());
    auto* folder = Named<QLabel>(window, "PlayerDirLabel");
    ASSERT_TRUE(folder->isVisible());
    const QString text = folder->text();
    // The "…" comes straight after the caption, so the cut falls at the start of the path and the
    // caption survives. The tip below has the caption too, but without the label's leading blank.
    EXPECT_TRUE(text.startsWith(" League Folder: \u2026")) << text.toStdString();
    EXPECT_TRUE(text.trimmed().endsWith("Seasons/Season 1927/")) << text.toStdString();
    EXPECT_EQ(folder->toolTip().toStdString(), "League Folder: " + longFolder.string() + "/");
    // Measured in the label's own font, the shortened text must fit, or the label would clip the
    // end that the cut is meant to keep.
    EXPECT_LE(folder->fontMetrics().horizontalAdvance(text), folder->width());
  }
  test::SaveWindowShots(window, "long_folder");
}

// A league in a folder of a long name: its text stops short of the league
// logo left of the maker's, and shows whole as its tip.
TEST_F(OpeningScreenTest, ALongLeagueFolderStaysClearOfTheMakersLogo) {
  // Here the length is in the last folder's name itself, a single part of 120 letters, so dropping
  // leading folders alone cannot make the text short.
  const fs::path longFolder = DataRoot() / "Seasons" / std::string(120, 'L');
  fs::create_directories(longFolder);
  fs::copy(demo_, longFolder, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  store::DataTree().RecentLeagues[1] = longFolder.string() + "/";
  store::SaveRecentLeagues();
  BBMAIN window;
  for (const QSize size : {QSize(960, 720), QSize(1024, 768)}) {
    Open(window, size.width(), size.height());
    auto* folder = Named<QLabel>(window, "PlayerDirLabel");
    ASSERT_TRUE(folder->isVisible());
    EXPECT_NE(folder->toolTip().toStdString().find(std::string(120, 'L')), std::string::npos);
    const QRect text = folder->geometry();
    for (const char* other : {"LeagueLogoImage(1)", "MainMenuShape(1)", "OQSImage", "CopyrightLabel"}) {
      // The label's whole rectangle is tested, not just its text, so the label itself must end
      // before the logos and the edition label.
      EXPECT_FALSE(text.intersects(Named<QWidget>(window, other)->geometry())) << other << " at " << size.width();
    }
  }
}

// The recent leagues' caption stands over their list, both at the right
// edge of the leaders half and clear of both halves, at either size.
TEST_F(OpeningScreenTest, TheRecentLeaguesCaptionHeadsItsListAboveTheHalves) {
  BBMAIN window;
  for (const QSize size : {QSize(960, 720), QSize(1024, 768)}) {
    SCOPED_TRACE(size.width());
    Open(window, size.width(), size.height());
    auto* caption = window.findChild<QLabel*>("RecentLeaguesLabel");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->text(), " Recent Leagues ");
    const QRect label = caption->geometry();
    const QRect list = Named<QComboBox>(window, "RecentList")->geometry();
    const QRect leaders = Named<QWidget>(window, "LeaderPicture")->geometry();
    const QRect news = Named<QWidget>(window, "NewsPicture")->geometry();
    EXPECT_GE(label.top(), 0);
    EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), label.width());
    // Comparing right() with right() needs no extra pixel; the step from the caption's bottom() to
    // the list's top() does, since bottom() is the last row inside the caption.
    EXPECT_EQ(label.right(), leaders.right());
    EXPECT_EQ(list.left(), label.left());
    EXPECT_EQ(list.right(), leaders.right());
    EXPECT_EQ(list.top(), label.bottom() + 1);
    EXPECT_LT(list.bottom(), leaders.top());
    EXPECT_EQ(news.top(), leaders.top());
  }
  test::SaveWindowShots(window, "recent_leagues");
}

TEST_F(OpeningScreenTest, TheChosenStartScreenOpensAfterTheFirstPaintOnly) {
  store::LoadSetupFile();
  // Saved before the window exists, because the choice is acted on when the program starts up.
  store::Setup().StartupScreenChoice = 7;  // the season chooser
  store::SaveSetupFile();
  // Closes the chooser whenever it shows, counting.
  int opened = 0;
  const auto count = [&opened](QWidget* modal) {
    if (modal->objectName() == "BBSETUPFORM") ++opened;
    modal->hide();
  };
  // The chooser may open while Open() is still running, so the handler has to be in place before
  // it.
  platform::ActOnNextModal(count);
  BBMAIN window;
  Open(window);
  // Gives the event loop time to open the chooser if that was put off until after the paint.
  QTest::qWait(100);
  EXPECT_EQ(opened, 1);
  // Set again so that a second chooser would be counted and closed too instead of blocking the
  // test. Two more activations must leave the count at 1.
  platform::ActOnNextModal(count);
  ActivateBBMAIN();
  ActivateBBMAIN();
  QTest::qWait(100);
  // The handler refers to the local counter, so it is cleared before the test ends.
  platform::ActOnNextModal({});
  EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace zephra::shell

namespace zephra::shell {
namespace {

// This second unnamed namespace is the same one as above within one translation unit, so the
// fixture and its helpers can be used here directly.
TEST_F(OpeningScreenTest, TheHiddenPickersOpenARosterACardOrAnotherSeason) {
  BBMAIN window;
  Open(window);
  auto* picture = Named<QFrame>(window, "OpeningPicture");
  EXPECT_FALSE(picture->isVisible()) << "the paint hides the pickers";
  auto* teams = Named<QComboBox>(window, "OpeningTeamList");
  auto* players = Named<QComboBox>(window, "OpeningPlayerList");
  auto* seasons = Named<QComboBox>(window, "OpeningSeasonList");
  // The box is filled entry for entry from Pickers(), so an index in the box is also an index into
  // TeamTexts and TeamNumbers. The check of entry 1 below relies on that.
  ASSERT_EQ(teams->count(), static_cast<int>(Pickers().TeamTexts.size()));
  ASSERT_GT(teams->count(), 1);
  ASSERT_GT(players->count(), 100);
  EXPECT_EQ(teams->currentText(), "");

  QString opened;
  platform::ActOnNextModal([&opened](QWidget* w) {
    opened = w->objectName();
    w->hide();
  });
  emit teams->activated(1);
  platform::ActOnNextModal({});
  EXPECT_EQ(opened, "BBROSTER");
  EXPECT_EQ(store::Sides().SideTeam[1], Pickers().TeamNumbers[1]);

  QString cardName;
  platform::ActOnNextModal([&](QWidget* card) {
    cardName = card->findChild<QLabel*>("PLAYERLABEL")->text();
    card->hide();
  });
  // The players' box belongs to the team just chosen for side 1; its entry 0 must open the card of
  // SidePlayers(1, 1).
  emit players->activated(0);
  // Looks for the last name inside the card's text, as the label may say more than that. The
  // stored name is trimmed first, since padding blanks would spoil the search.
  EXPECT_NE(cardName.indexOf(QString::fromStdString(store::Sides().SidePlayers(1, 1).LastName.Str()).trimmed()), -1)
      << "the player's card";

  // The pointer over the pickers names the active season; choosing the
  // other one switches the league.
  QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  // sendEvent() delivers straight to the frame and returns when it has been handled, so this works
  // although the frame is hidden and no real pointer could reach it.
  QApplication::sendEvent(picture, &move);
  // The path ends in a slash, so filename() alone would be empty; parent_path() first takes the
  // slash off, and "Seasons/Demo/" then yields "Demo".
  EXPECT_EQ(seasons->currentText().toStdString(), fs::path(demo_).parent_path().filename().string());
  const int second = seasons->findText("Second League");
  ASSERT_GE(second, 0);
  emit seasons->activated(second);
  EXPECT_EQ(Named<QLabel>(window, "CurrentLabel")->text(), " Second League ");
  EXPECT_TRUE(seasons->isEnabled());
}

}  // namespace
}  // namespace zephra::shell
