#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "game/services.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/controls/qt_control_array.h"
#include "postgame/leaders/leader_boards.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/game_marking.h"
#include "season/state.h"
#include "season/tiny_season_test.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "store/league/league_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/news.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/folders_state.h"
#include "store/basics/random.h"
#include "store/league/address_book.h"
#include "store/league/open/league_opening.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "game/state.h"
#include "support/fixed_clock.h"
#include "support/recording/recording_dialogs.h"
#include "teams/windows/rosters_board/rosters_board_window.h"

namespace zephra::season {
namespace {

// Whether the pointer was busy at each play of a game.
std::vector<bool> busyAtPlays;
void NotePointer() {
  const QCursor* pointer = QApplication::overrideCursor();
  busyAtPlays.push_back(pointer != nullptr && pointer->shape() == Qt::WaitCursor);
}

// What the window showed as each message came: the first Play button lit,
// the pointer busy.
class MessageWatch : public test::RecordingDialogs {
 public:
  struct Seen {
    std::string text;
    bool buttonLit;
    bool busy;
  };
  explicit MessageWatch(QPushButton* button) : button_(button) {}
  void ShowMessageWith(platform::DialogIcon icon, std::string_view text, std::string_view title) override {
    const QCursor* pointer = QApplication::overrideCursor();
    seen.push_back({std::string(text), !button_->styleSheet().isEmpty(),
                    pointer != nullptr && pointer->shape() == Qt::WaitCursor});
    RecordingDialogs::ShowMessageWith(icon, text, title);
  }
  std::vector<Seen> seen;

 private:
  QPushButton* button_;
};

class AutoplayWindowTest : public test::TinySeasonTest {
 protected:
  void SetUp() override {
    TinySeasonTest::SetUp();
    KeepLeagueAndSetupInFiles();
    ResetSeasonState();
    store::SeedRandom(31);
    window_ = std::make_unique<BBAUTOPLAY>();
    window_->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    window_.reset();
    ResetSeasonState();
    TinySeasonTest::TearDown();
  }

  template <class W>
  W* Control(const char* name, int index) const {
    W* control = platform::FindControl<W>(window_.get(), name, index);
    EXPECT_NE(control, nullptr) << name << "(" << index << ")";
    return control;
  }
  template <class W>
  W* Control(const char* name) const {
    W* control = window_->findChild<W*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  bool Told(const std::string& text) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.text == text) return true;
    }
    return false;
  }

  // The games of the date the window opened on.
  static std::vector<int> GamesOf(int date) {
    std::vector<int> games;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      if (league.Schedule[n].VisitorTeam != 0 && league.Schedule[n].Month * 100 + league.Schedule[n].Day == date) {
        games.push_back(n);
      }
    }
    return games;
  }

  static int Played(const std::vector<int>& games) {
    int played = 0;
    for (int n : games) played += store::HasStatus(store::League().Schedule[n], 'P');
    return played;
  }

  // May 2 with `count` computer games of the same day, shown again.
  void ShowDayOf(int count) {
    const std::vector<int> teams = LeagueTeams();
    store::LeagueTables& league = store::League();
    league.ScheduleCount = 0;
    for (int i = 0; i < count; ++i) {
      store::ScheduleRecord& r = league.Schedule[++league.ScheduleCount];
      r = store::ScheduleRecord{};
      r.VisitorTeam = static_cast<std::uint8_t>(teams[static_cast<std::size_t>(i % 2)]);
      r.HomeTeam = static_cast<std::uint8_t>(teams[static_cast<std::size_t>(2 + i % 2)]);
      r.Month = 5;
      r.Day = 2;
      store::SetStatus(r, 'U');
      r.ManagerType[1].Set("C");
      r.ManagerType[2].Set("C");
      store::SetDayNight(r, 'D');
      r.GameOfDay = 1;
      league.ScheduleDisplaySlot[league.ScheduleCount] = 1;
      league.DoubleheaderMark[league.ScheduleCount] = 0;
    }
    window_->Form_Activate();
  }

  test::FixedClock clock_{2026, 10, 1};
  std::unique_ptr<BBAUTOPLAY> window_;
};

// "Play Day" plays the day's games one per tick: between games the next
// game's tile says it is about to be played and the counters move on.
TEST_F(AutoplayWindowTest, PlayDayPlaysGameByGameToTheClosingMessage) {
  const std::vector<int> games = GamesOf(FirstDate());
  ASSERT_GE(games.size(), 2u);
  QTest::mouseClick(Control<QPushButton>("PlayDayCommand", 1), Qt::LeftButton);
  // The run goes on from tick to tick; the test gives the ticks itself.
  auto* timer = window_->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->isActive());
  timer->stop();
  std::set<std::string> counters{Control<QLabel>("StatusLabel")->text().toStdString()};
  bool nowPlaying = false;
  for (int tick = 0; tick < 4 * static_cast<int>(games.size()) && !Told("All requested games have been played.");
       ++tick) {
    window_->Timer1_Timer();
    for (int t = 0; t < static_cast<int>(games.size()); ++t) {
      if (Control<QLabel>("GameLabel", t)->text().contains("******** Now Playing ********")) nowPlaying = true;
    }
    counters.insert(Control<QLabel>("StatusLabel")->text().toStdString());
  }
  EXPECT_TRUE(Told("All requested games have been played."));
  EXPECT_TRUE(nowPlaying);
  EXPECT_EQ(Played(games), static_cast<int>(games.size()));
  EXPECT_GE(counters.size(), 2u);
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  EXPECT_TRUE(Control<QPushButton>("GameBoxCommand", 0)->isVisible());
}

// An unattended game plays under the busy pointer, and the pointer is back
// once the run is over.
TEST_F(AutoplayWindowTest, AnUnattendedGamePlaysUnderTheBusyPointer) {
  const auto noted = game::Services().UpdateLivePlayList;
  game::Services().UpdateLivePlayList = NotePointer;
  busyAtPlays.clear();
  QTest::mouseClick(Control<QPushButton>("PlayDayCommand", 1), Qt::LeftButton);
  auto* timer = window_->findChild<QTimer*>("Timer1");
  ASSERT_NE(timer, nullptr);
  timer->stop();
  for (int tick = 0; tick < 20 && !Told("All requested games have been played."); ++tick) window_->Timer1_Timer();
  game::Services().UpdateLivePlayList = noted;
  EXPECT_TRUE(Told("All requested games have been played."));
  ASSERT_FALSE(busyAtPlays.empty());
  EXPECT_EQ(std::count(busyAtPlays.begin(), busyAtPlays.end(), false), 0) << "of " << busyAtPlays.size() << " plays";
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The lit Play button goes out, and the pointer is back, before the run
// says it is over or that nothing is marked.
TEST_F(AutoplayWindowTest, TheLitPlayButtonGoesOutBeforeTheRunSaysItIsOver) {
  const struct {
    const char* message;
    bool nothingLeft;
  } cases[] = {{"All requested games have been played.", false}, {"No games are selected to play", true}};
  // Each watch stands in for the fixture's recorder while it lives.
  struct Reinstall {
    test::RecordingDialogs& dialogs;
    ~Reinstall() { platform::InstallDialogs(&dialogs); }
  } reinstall{dialogs_};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    if (c.nothingLeft) {
      ShowDayOf(2);
      store::LeagueTables& league = store::League();
      for (int n = 1; n <= league.ScheduleCount; ++n) store::SetStatus(league.Schedule[n], 'P');
    }
    auto* play = Control<QPushButton>("PlayDayCommand", 1);
    MessageWatch watch(play);
    QTest::mouseClick(play, Qt::LeftButton);
    auto* timer = window_->findChild<QTimer*>("Timer1");
    ASSERT_NE(timer, nullptr);
    timer->stop();
    const auto told = [&] {
      return std::any_of(watch.seen.begin(), watch.seen.end(), [&](const auto& m) { return m.text == c.message; });
    };
    for (int tick = 0; tick < 20 && !told(); ++tick) window_->Timer1_Timer();
    const auto message = std::find_if(watch.seen.begin(), watch.seen.end(), [&](const auto& m) { return m.text == c.message; });
    ASSERT_NE(message, watch.seen.end());
    EXPECT_FALSE(message->buttonLit);
    EXPECT_FALSE(message->busy);
  }
}

// A play command on a day with nothing left to play: the message, and no
// button stays lit as if a run were going on.
TEST_F(AutoplayWindowTest, APlayCommandWithNothingToPlayLeavesNoButtonLit) {
  ShowDayOf(2);
  store::LeagueTables& league = store::League();
  for (int n = 1; n <= league.ScheduleCount; ++n) store::SetStatus(league.Schedule[n], 'P');
  QTest::mouseClick(Control<QPushButton>("PlayDayCommand", 1), Qt::LeftButton);
  EXPECT_TRUE(Told("No games are selected to play"));
  EXPECT_FALSE(RunState().AutoPlayTimerOn);
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(Control<QPushButton>("PlayDayCommand", i)->styleSheet().isEmpty()) << i;
}

// Pause or Cancel right after the first game: the run stops there and the
// schedule file keeps no mark; Cancel also hides the window.
TEST_F(AutoplayWindowTest, PauseAndCancelStopTheRunAfterItsFirstGame) {
  for (const char* command : {"PauseCommand", "CancelCommand"}) {
    SCOPED_TRACE(command);
    const std::vector<int> games = GamesOf(FirstDate());
    ASSERT_GE(games.size(), 2u);
    const int before = Played(games);
    window_->show();
    QTest::mouseClick(Control<QPushButton>("PlayDayCommand", 1), Qt::LeftButton);
    QTest::mouseClick(Control<QPushButton>(command), Qt::LeftButton);
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    EXPECT_EQ(Played(games), before + 1);
    EXPECT_FALSE(RunState().AutoPlayTimerOn);
    EXPECT_FALSE(Told("All requested games have been played."));
    store::LoadSchedule();
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) EXPECT_FALSE(store::HasStatus(league.Schedule[n], 'N')) << n;
    EXPECT_EQ(window_->isVisible(), std::string(command) == "PauseCommand");
  }
}

// The tiles scroll by rows of three beyond the first four rows; a date can
// hold 150 games, the 151st is refused and the window closes.
TEST_F(AutoplayWindowTest, ADayOfManyGamesScrollsAndStopsAtOneHundredFifty) {
  const std::vector<std::pair<int, int>> cases = {{12, 0}, {13, 1}, {16, 2}};
  for (const auto& [count, maximum] : cases) {
    ShowDayOf(count);
    EXPECT_EQ(Control<QScrollBar>("AutoPlayScroll")->maximum(), maximum) << count;
    EXPECT_TRUE(Control<QFrame>("GameShape", count - 1)->isVisibleTo(window_.get()));
  }
  ShowDayOf(151);
  EXPECT_TRUE(Told("Only 150 games may be scheduled for a day!"));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_EQ(platform::FindControl<QFrame>(window_.get(), "GameShape", 150), nullptr);
}

// Under a short day's tiles a banner names the date and the league; it
// never covers a tile and is gone from 14 tiles on.
TEST_F(AutoplayWindowTest, TheDateBannerShowsUnderAShortDayAndCoversNoTile) {
  window_->resize(1024, 700);
  auto* banner = Control<QFrame>("ExtraLeagueAndDateLabelPicture");
  auto* outside = Control<QFrame>("AutoplayOutsidePicture");
  ASSERT_TRUE(banner && outside);
  const std::string league = store::AddressBooks().AddressBook.LeagueName.Str();
  const std::vector<std::pair<int, bool>> cases = {{1, true}, {3, true}, {12, false}, {14, false}, {20, false}};
  for (const auto& [count, mustShow] : cases) {
    ShowDayOf(count);
    QApplication::processEvents();
    if (mustShow) {
      EXPECT_TRUE(banner->isVisible()) << count;
      EXPECT_EQ(Control<QLabel>("ExtraLeagueAndDateLabel")->text().toStdString(), "May 2\n" + league);
    }
    if (count >= 14) {
      EXPECT_FALSE(banner->isVisible()) << count;
    }
    if (!banner->isVisible()) continue;
    for (int t = 0; t < count; ++t) {
      QFrame* tile = Control<QFrame>("GameShape", t);
      const QRect area(tile->mapTo(outside, QPoint(0, 0)), tile->size());
      EXPECT_FALSE(area.intersects(banner->geometry())) << count << " games, tile " << t;
    }
  }
}

// The Batting tab shows the batting leader's own photo above his name and
// club; the Leaders tab both leaders'; the ticker hides them.
TEST_F(AutoplayWindowTest, TheLeaderTabsShowTheLeadersPhotosAndNames) {
  if (store::PlayerTables().LeaguePlayerCount == 0) store::ReadLeaguePlayers();
  ASSERT_GT(store::PlayerTables().LeaguePlayerCount, 0);
  store::PlayerRecord& leader = store::PlayerTables().LeaguePlayers(1);
  leader.Batting(2, 1).AB = 10;
  leader.Pitching[2].Outs = 3;
  leader.PhotoFile = "LeaderOne.jpg";
  std::filesystem::create_directories(store::Folders().PhotoFolder);
  QImage wide(40, 20, QImage::Format_RGB32);
  wide.fill(Qt::red);
  ASSERT_TRUE(wide.save(QString::fromStdString((store::Folders().PhotoFolder / "LeaderOne.jpg").string())));
  const std::string name = leader.FirstName.Str() + " " + leader.LastName.Str();
  postgame::LeadersTable().Names[store::LeaderTableEntry(1, 0)] = name;
  postgame::LeadersTable().Names[store::LeaderTableEntry(1, 8)] = name;
  const std::string city = store::IsTeamNumber(leader.Team) ? store::Teams(leader.Team).City.Str() : "";

  auto* tabs = Control<QTabWidget>("LeaderTab");
  tabs->setCurrentIndex(1);
  QApplication::processEvents();
  const QLabel* batter = Control<QLabel>("BatterLeaderImage", 0);
  ASSERT_FALSE(batter->pixmap().isNull());
  EXPECT_LT(batter->pixmap().height(), batter->pixmap().width()) << "his own wide photo, not the generic picture";
  EXPECT_EQ(Control<QLabel>("BattingLeaderImageLabel", 0)->text().toStdString(), leader.LastName.Str() + "\n" + city);
  EXPECT_EQ(batter->toolTip().toStdString(), "  " + name + "  ");

  tabs->setCurrentIndex(0);
  QApplication::processEvents();
  for (const char* image : {"BatterLeaderImage", "PitcherLeaderImage"}) {
    EXPECT_FALSE(Control<QLabel>(image, 1)->pixmap().isNull()) << image;
  }
  EXPECT_FALSE(Control<QLabel>("PitchingLeaderImageLabel", 1)->isHidden());

  store::League().LeagueRules.TenMinuteTicker = 1;
  tabs->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_TRUE(Control<QLabel>("PitcherLeaderImage", 0)->pixmap().isNull());
  EXPECT_TRUE(Control<QLabel>("PitchingLeaderImageLabel", 0)->isHidden());
}

// A player's news item shows a picture above its text: his generic picture
// when he has no photo.
TEST_F(AutoplayWindowTest, APlayersNewsItemShowsHisPicture) {
  if (store::PlayerTables().LeaguePlayerCount == 0) store::ReadLeaguePlayers();
  ASSERT_GT(store::PlayerTables().LeaguePlayerCount, 0);
  store::PlayerTables().LeaguePlayers(1).PhotoFile = "";
  store::NewsRecord item;
  item.Month = 1;
  item.Day = 1;
  item.Kind = "P";
  item.PlayerNumber = 1;
  item.Text = "Hits for the cycle";
  store::LeagueNews().News.assign(1, item);
  store::LeagueNews().NewsCount = 1;

  Control<QTabWidget>("LeaderTab")->setCurrentIndex(3);
  QApplication::processEvents();
  EXPECT_EQ(Control<QPushButton>("NewsText", 1)->text(), "Hits for the cycle");
  const QLabel* image = Control<QLabel>("NewsImage", 1);
  EXPECT_FALSE(image->isHidden());
  EXPECT_FALSE(image->pixmap().isNull());
}

// Where a Highlights slot shows its parts, row by row on fourteen items: a
// player's picture left of his headline and text, at the headline's top; a
// team's logo left of the text, at the text's top; an item of no team shown
// where a team's item stood wears no team's colours; slots 8 to 14 stand in
// a second column.
TEST_F(AutoplayWindowTest, AHighlightsSlotShowsItsPictureBesideItsText) {
  if (store::PlayerTables().LeaguePlayerCount == 0) store::ReadLeaguePlayers();
  ASSERT_GT(store::PlayerTables().LeaguePlayerCount, 0);
  store::PlayerTables().LeaguePlayers(1).PhotoFile = "";
  const int team = LeagueTeams().at(0);
  store::Teams(team).LogoFile = "ClubLogo.bmp";
  std::filesystem::create_directories(store::Folders().LogoFolder);
  QImage logo(40, 40, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(QString::fromStdString((store::Folders().LogoFolder / "ClubLogo.bmp").string()), "BMP"));
  // Day 14 is the newest: slot 1 a player's item, slot 2 a team's, slot 3 a team's item that loses its team.
  std::vector<store::NewsRecord> items;
  for (int day = 1; day <= 14; ++day) {
    store::NewsRecord item;
    item.Month = 1;
    item.Day = static_cast<std::uint8_t>(day);
    item.Kind = day == 14 ? "P" : day == 13 ? "T" : "X";
    item.PlayerNumber = day == 14 ? 1 : 0;
    item.TeamNumber = static_cast<std::uint8_t>(day == 13 || day == 12 ? team : 0);
    item.Text = "News of day " + std::to_string(day);
    items.push_back(item);
  }
  store::LeagueNews().News = items;
  store::LeagueNews().NewsCount = 14;
  auto* tabs = Control<QTabWidget>("LeaderTab");
  const auto showHighlights = [tabs] {
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(3);
    QApplication::processEvents();
  };
  showHighlights();
  const auto geometry = [this](const char* name, int slot) { return Control<QWidget>(name, slot)->geometry(); };
  struct Row {
    const char* what;
    std::function<void()> check;
  };
  const Row rows[] = {
      {"a player's picture beside his headline",
       [&] {
         ASSERT_FALSE(Control<QLabel>("NewsImage", 1)->isHidden());
         EXPECT_LT(geometry("NewsImage", 1).right(), geometry("NewsHeadline", 1).left());
         EXPECT_LT(geometry("NewsImage", 1).right(), geometry("NewsText", 1).left());
         EXPECT_EQ(geometry("NewsImage", 1).top(), geometry("NewsHeadline", 1).top());
       }},
      {"a team's logo beside its text",
       [&] {
         ASSERT_FALSE(Control<QLabel>("NewsImage", 2)->isHidden());
         EXPECT_LT(geometry("NewsImage", 2).right(), geometry("NewsText", 2).left());
         EXPECT_EQ(geometry("NewsImage", 2).top(), geometry("NewsText", 2).top());
       }},
      {"an item of no team wears no team's colours",
       [&] {
         ASSERT_TRUE(Control<QPushButton>("NewsText", 3)->styleSheet().contains("background-color"));
         store::LeagueNews().News[11].TeamNumber = 0;
         showHighlights();
         EXPECT_FALSE(Control<QPushButton>("NewsText", 3)->styleSheet().contains("background-color"));
       }},
      {"slots 8 to 14 in a second column",
       [&] {
         EXPECT_GT(geometry("NewsHeadline", 8).left(), geometry("NewsText", 1).right());
         EXPECT_EQ(geometry("NewsHeadline", 8).top(), geometry("NewsHeadline", 1).top());
         EXPECT_GT(geometry("NewsHeadline", 7).top(), geometry("NewsHeadline", 6).top());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.check();
  }
}

// The roster hint shows at the first opening only, and the setup file keeps
// that it was shown.
TEST_F(AutoplayWindowTest, TheRosterHintShowsOnce) {
  const auto hints = [this] {
    return std::count_if(dialogs_.shown.begin(), dialogs_.shown.end(), [](const auto& shown) {
      return shown.title == "View Team Roster" &&
             shown.text ==
                 "Did you know you can view a roster from the play screen by clicking the team name on the schedule?";
    });
  };
  EXPECT_EQ(hints(), 1);
  window_->hide();
  window_->show();
  QApplication::processEvents();
  EXPECT_EQ(hints(), 1);
  store::Setup().ScheduledGamesMarker = 0;
  store::LoadSetupFile();
  EXPECT_EQ(store::Setup().ScheduledGamesMarker, 99);
}

// Each showing reads the rules and the setup again, so a change another
// window saved meanwhile shows; a season year out of range shows 2015.
TEST_F(AutoplayWindowTest, ShowingAgainReadsTheLeagueAndTheSetupAgain) {
  window_->hide();
  store::League().LeagueRules.TenMinuteTicker = 1;
  store::SaveLeagueRules();
  store::League().LeagueRules.TenMinuteTicker = 0;
  store::Setup().AutoplayPlayHumanGamesLast = 1;
  store::SaveSetupFile();
  store::Setup().AutoplayPlayHumanGamesLast = 0;
  store::Teams(1).Season = 1700;
  window_->show();
  QApplication::processEvents();
  EXPECT_TRUE(window_->findChild<QAction*>("TenMinuteTickerMenu")->isChecked());
  EXPECT_TRUE(Control<QCheckBox>("PlayHumanGamesLastCheck")->isChecked());
  EXPECT_EQ(Control<QCalendarWidget>("MonthView")->selectedDate().year(), 2015);
}

// At 1,024 wide every leader tab's name shows in full and the calendar's day
// names are not cut.
TEST_F(AutoplayWindowTest, TheTabNamesAndDayNamesShowInFullAt1024) {
  window_->resize(1024, 700);
  QApplication::processEvents();
  EXPECT_LE(window_->width(), 1024);
  QTabBar* tabs = Control<QTabWidget>("LeaderTab")->tabBar();
  EXPECT_EQ(tabs->count(), 5);
  const QRect last = tabs->tabRect(tabs->count() - 1);
  EXPECT_LE(last.right(), tabs->width()) << "the tab row scrolls";
  EXPECT_EQ(Control<QCalendarWidget>("MonthView")->horizontalHeaderFormat(), QCalendarWidget::SingleLetterDayNames);
}

// The league's logo never covers a game: each showing sends it behind the
// tiles and hides it, whatever showed it meanwhile.
TEST_F(AutoplayWindowTest, TheLeagueLogoStaysHiddenBehindTheTiles) {
  auto* logo = Control<QLabel>("LeagueLogoImage");
  auto* tiles = Control<QWidget>("AutoplayInsidePicture");
  ASSERT_TRUE(logo && tiles);
  EXPECT_FALSE(logo->isVisible());
  window_->hide();
  logo->show();
  logo->raise();
  window_->show();
  QApplication::processEvents();
  EXPECT_FALSE(logo->isVisible());
  EXPECT_EQ(tiles->children().front(), logo);
}

// While a report is open over the window the date stays as it reads it; once
// the report is closed a click takes the date.
TEST_F(AutoplayWindowTest, ADateClickWaitsForTheReportWindow) {
  auto* calendar = Control<QCalendarWidget>("MonthView");
  auto* label = Control<QLabel>("DateLabel");
  const QString before = label->text();
  const QDate other = calendar->selectedDate().addDays(calendar->selectedDate().day() == 1 ? 1 : -1);
  QWidget report;
  report.setObjectName("BBSTATREPORT");
  report.show();
  calendar->setSelectedDate(other);
  emit calendar->clicked(other);
  EXPECT_EQ(label->text(), before);
  report.hide();
  emit calendar->clicked(other);
  EXPECT_NE(label->text(), before);
  const std::string_view month = narration::kMonthNames[static_cast<std::size_t>(other.month() - 1)];
  EXPECT_EQ(label->text().toStdString(), std::string(month) + " " + std::to_string(other.day()));
}

// What the window shows after a refused command and after a repaint: a
// choice refused during a pause keeps the checks as they were, the division
// grids head their columns with the spaced captions, the season-complete
// mark follows the whole schedule, not the league shown, and tiles of the
// first rows drawn anew take the view back to the top.
TEST_F(AutoplayWindowTest, RefusedChoicesKeepTheirChecksAndRepaintsShowTheStandingsAndTilesAsDrawn) {
  const auto checked = [this](const char* menu, int count) {
    std::string marks;
    for (int i = 0; i < count; ++i) marks += Control<QAction>(menu, i)->isChecked() ? 'x' : '.';
    return marks;
  };
  struct Case {
    const char* what;
    bool paused;
    std::function<void()> act;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"a speed refused during a pause", true,
       [this] { Control<QAction>("ComputerVsComputerSubMenu", 1)->trigger(); },
       [&] {
         EXPECT_EQ(checked("ComputerVsComputerSubMenu", 2), "x.");
         EXPECT_EQ(store::Setup().ComputerGameMode, 0);
       }},
      {"a league display refused during a pause", true,
       [this] { Control<QAction>("LeagueDisplaySubMenu", 2)->trigger(); },
       [&] {
         EXPECT_EQ(checked("LeagueDisplaySubMenu", 3), "x..");
         EXPECT_EQ(store::League().LeagueRules.AutoplayDisplayChoice, 0);
       }},
      {"the division grids' headers", false, [] {},
       [this] {
         QTableWidget* grid = Control<QTableWidget>("StandingsGrid2019", 1);
         ASSERT_NE(grid, nullptr);
         EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "    W");
         EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "    L");
         EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), " GB");
       }},
      {"league 1 shown and done, league 2 still to play", false,
       [this] {
         store::LeagueTables& league = store::League();
         league.LeagueRules.AutoplayDisplayChoice = 1;
         int open = 0;
         for (int n = 1; n <= league.ScheduleCount; ++n) {
           const bool shown = PassesLeagueFilter(n, 1);
           store::SetStatus(league.Schedule[n], shown ? 'P' : 'U');
           open += !shown;
         }
         ASSERT_GT(open, 0);
         window_->DisplaySked();
         window_->DisplayStandings();
       },
       [this] {
         EXPECT_TRUE(Control<QLabel>("SeasonCompleteLabel")->isHidden());
         EXPECT_FALSE(Control<QLabel>("StatusLabel")->isHidden());
       }},
      {"a long day's tiles drawn anew by a day/night click", false,
       [this] {
         ShowDayOf(20);
         Control<QScrollBar>("AutoPlayScroll")->setValue(2);
         Control<QPushButton>("DayNightLabel", 18)->click();
       },
       [this] {
         EXPECT_EQ(Control<QPushButton>("DayNightLabel", 18)->text(), " Night ");
         EXPECT_EQ(Control<QScrollBar>("AutoPlayScroll")->value(), 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunState().AutoPlayPaused = c.paused;
    c.act();
    RunState().AutoPlayPaused = false;
    c.check();
  }
}

// A window that takes the user from the run ends it at the next tick, the
// team-slot board as the game screen: the games left keep their marks.
TEST_F(AutoplayWindowTest, AWindowThatTakesTheUserEndsTheRun) {
  const std::vector<int> games = GamesOf(FirstDate());
  ASSERT_FALSE(games.empty());
  struct Case {
    const char* what;
    std::function<void()> show, hide;
  };
  std::unique_ptr<teams::BBRosters2023> board;
  const Case cases[] = {
      {"the team-slot board", [&] { board = std::make_unique<teams::BBRosters2023>(); board->show(); },
       [&] { board.reset(); }},
      {"the game screen", [] { game::Game().GameWindowVisible = true; },
       [] { game::Game().GameWindowVisible = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QTest::mouseClick(Control<QPushButton>("PlayDayCommand", 1), Qt::LeftButton);
    window_->findChild<QTimer*>("Timer1")->stop();
    ASSERT_TRUE(RunState().AutoPlayTimerOn);
    const int played = Played(games);
    c.show();
    window_->Timer1_Timer();
    EXPECT_FALSE(RunState().AutoPlayTimerOn);
    c.hide();
    EXPECT_EQ(Played(games), played);
  }
}

}  // namespace
}  // namespace zephra::season
