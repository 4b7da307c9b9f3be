/*
 * Plays a whole game without a screen before each test, then checks the windows that close it: the
 * score box, the game-done window, the box score report and the mail button. The fixture's view is
 * installed as the game's view and hands the game-over calls to GameOverWindows, so
 * engine::SetPlayBox drives the same chain of modal windows as in play. Tests that take this path
 * nest one handler per window and compare after SetPlayBox returns. The last two tests take the
 * game-done window straight from the view and show it without the engine. Expected texts are built
 * from the live game, store and postgame state, not from fixed scores.
 */
#include "gamescreen/windows/game_over/game_over_windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "engine/step/play_next_pitch.h"
#include "engine/turns/play_box.h"
#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/windows/game_over/game_done_quick_box.h"
#include "gamescreen/windows/game_over/game_done_window.h"
#include "platform/qt/qt_modal.h"
#include "platform/text_helpers.h"
#include "postgame/game_done_flags.h"
#include "postgame/state.h"
#include "reports/state.h"
#include "reports/windows/stat_report_window.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/setup/background_picture.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_mailer.h"
#include "support/windows/background_texture.h"

namespace zephra::gamescreen {
namespace {

// The game window's part in the end of a game: the game-over windows.
class GameOverView : public game::GameView {
 public:
  // Installs itself on construction and removes itself on destruction, so the global view never
  // points to a dead object. As a fixture member it is in place before SetUp plays the game.
  GameOverView() { game::InstallGameView(this); }
  ~GameOverView() override { game::InstallGameView(nullptr); }

  // The empty overrides let the engine make its other screen calls with no effect here; only those
  // that belong to the end of a game do anything.
  void ShowStartingState() override {}
  void HideBallInPlay() override {}
  void HideForNewGame() override {}
  void ClearPlayByPlayLines() override {}
  void HidePitchSpeed() override {}
  void ShowFirstBaseHold(game::FirstBaseHold) override {}
  void ShowOutfieldAlignment(bool, bool) override {}
  void ClearNoThrow() override {}
  void RefreshGameScreen() override {}
  void DisplayBatterBox() override {}
  void DisplayFielders() override {}
  void HideBatterOnBase() override {}
  void ShowReplayRuling(std::string_view, bool) override {}
  void ShowTurnLights(bool) override {}
  void ReadyForCall(std::string_view) override {}
  void EnableDeleteLastPlay(bool) override {}
  void ShowPlayPictures(bool) override {}
  void ShowHoldTip(std::string_view) override {}
  void ShowExtraOutfieldCaption(std::string_view) override {}
  void ShowInfieldAlignment(std::string_view, std::string_view, bool) override {}
  void DisplayBallpark() override {}
  void ShowCallButtons(bool, bool, bool) override {}
  void ShowCallNotices(bool, bool) override {}
  void ShowDefenceTurn(bool) override {}
  void ShowOffenceTurn(bool) override {}
  void ShowOffenceAlignment(std::string_view, bool, bool, bool) override {}
  void ShowPlayMode(bool) override {}
  void ShowGameOverBox() override { windows.ShowGameOverBox(); }
  void HideGameWindow() override {}
  void StopCrowdSounds() override { ++crowdStops; }
  void ShowBoxScoreReport() override {
    // Sampled before the report opens, because the flag is off again by the time SetPlayBox
    // returns and a test could no longer see it.
    showingDuringReport = postgame::BoxScoreShowing();
    windows.ShowBoxScoreReport();
  }
  void ShowGameDone() override { windows.ShowGameDone(); }

  GameOverWindows windows;
  int crowdStops = 0;
  bool showingDuringReport = false;
};

// A missing label is reported by name and read as an empty string, so the rest of the test still
// runs.
std::string Text(const QWidget* window, const char* name) {
  const auto* label = window->findChild<QLabel*>(name);
  EXPECT_NE(label, nullptr) << name;
  return label != nullptr ? label->text().toStdString() : std::string();
}

// Returns null after reporting a missing button, so a caller that clicks the result directly
// depends on the name being right.
QPushButton* Button(const QWidget* window, const char* name) {
  auto* button = window->findChild<QPushButton*>(name);
  EXPECT_NE(button, nullptr) << name;
  return button;
}

using platform::Trimmed;

// A demo game of two computer sides played headless to its last out; the
// game's end is then shown on screen.
class GameOverWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Computer);
    // A fixed seed, set before the first pitch, makes the random draws repeat from run to run.
    store::SeedRandom(11);
    store::Setup().ComputerGameMode = 0;
    store::Setup().BoxReportStyleChoice = 0;
    store::Setup().ReportStyleChoice = 0;
    store::SaveSetupFile();
    game::GameState& g = game::Game();
    g.Step.Calling = game::CallingSide::Defense;
    // On only while the game is played through. It is switched off after the last out so that the
    // end of the game does reach the view.
    g.PlayWithoutScreen = true;
    // The cap of 5000 steps turns a game that never ends into a failed ASSERT instead of a hang. A
    // fatal failure in SetUp also keeps the test body from running.
    for (int steps = 0; !g.GameOver && steps < 5000; ++steps) engine::PlayNextPitch();
    ASSERT_TRUE(g.GameOver);
    g.PlayWithoutScreen = false;
  }

  // Sides are 1 and 2. SideTeam turns a side into the team number that store::Teams expects.
  static std::string City(int side) { return store::Teams(store::Sides().SideTeam[side]).City.Str(); }
  static int Runs(int side) { return game::Game().Counts.TeamRuns[side]; }

  // The report window's row texts, trimmed, from the top.
  static std::vector<std::string> ReportRows(const QWidget* window) {
    // Call this while the report is open, since isVisible is false for labels of a hidden window.
    // Hidden rows are skipped but visible blank ones are kept, so StatLabel(2) lands at index 1
    // only if StatLabel(1) is visible.
    std::vector<std::string> rows;
    for (int row = 1; row <= 40; ++row) {
      const auto* label = window->findChild<QLabel*>(QString("StatLabel(%1)").arg(row));
      if (label != nullptr && label->isVisible()) rows.emplace_back(Trimmed(label->text().toStdString()));
    }
    return rows;
  }

  reports::StatReportWindowDisplay reportWindow_;
  GameOverView view_;
};

TEST_F(GameOverWindowsTest, TheScoreBoxThenTheGameDoneWindowWhoseBoxScoreOpensTheReportWindow) {
  // Sized 3 so that sides 1 and 2 can index directly; element 0 stays unused.
  std::string quickTeams[3];
  std::string quickScores[3];
  std::vector<std::string> reportRows;
  std::string doneTitle;
  std::string doneTexts[3][4];
  std::string winner, loser, mvp;
  bool reportWindowShown = false;
  bool mailEnabled = true;
  bool reportHiddenAfterClick = false;

  // Three handlers for three windows: score box, game-done window, report. Each must close its own
  // window, or the click that opened it, and with it SetPlayBox, would not return.
  platform::ActOnNextModal([&](QWidget* box) {
    EXPECT_EQ(box->windowTitle(), "Game Over!");
    for (int side = 1; side <= 2; ++side) {
      quickTeams[side] = Text(box, ("TeamLabel(" + std::to_string(side) + ")").c_str());
      quickScores[side] = Text(box, ("ScoreLabel(" + std::to_string(side) + ")").c_str());
    }
    platform::ActOnNextModal([&](QWidget* done) {
      doneTitle = done->windowTitle().toStdString();
      for (int side = 1; side <= 2; ++side) {
        const std::string i = "(" + std::to_string(side) + ")";
        int column = 0;
        // The order of names fixes the columns compared below: 0 is the club, 1 the runs, 2 the
        // hits and 3 the errors.
        for (const char* name : {"TeamLabel", "POINTLabel", "HitLabel", "ERRORLabel"}) {
          doneTexts[side][column++] = Text(done, (name + i).c_str());
        }
      }
      winner = Text(done, "WinnerLabel");
      loser = Text(done, "LoserLabel");
      mvp = Text(done, "MvpLabel");
      mailEnabled = done->findChild<QGroupBox*>("EmailFrame")->isEnabled();
      platform::ActOnNextModal([&](QWidget* report) {
        reportWindowShown = report->objectName() == "BBSTATREPORT";
        reportRows = ReportRows(report);
        // A click on a row of the report dismisses it, and its visibility is read at once while
        // the pointer is still valid.
        QTest::mouseClick(report->findChild<QLabel*>("StatLabel(3)"), Qt::LeftButton);
        reportHiddenAfterClick = !report->isVisible();
      });
      // This click returns only when the report is closed, so the next one finds the game-done
      // window in front again.
      Button(done, "BOXCommand")->click();
      Button(done, "Command1")->click();
    });
    Button(box, "Command1")->click();
  });
  engine::SetPlayBox();

  // The two sides differ here: side 1 is shown by its city, side 2 by its nickname, each after one
  // blank.
  EXPECT_EQ(quickTeams[1], " " + City(1));
  EXPECT_EQ(quickTeams[2], " " + store::Teams(store::Sides().SideTeam[2]).Nickname.Str());
  EXPECT_EQ(quickScores[1], std::to_string(Runs(1)));
  EXPECT_EQ(quickScores[2], std::to_string(Runs(2)));

  // With 3 runs for side 1 and 5 for side 2 the title is the first city, 3, the second city, 5,
  // parted by single blanks.
  EXPECT_EQ(doneTitle, City(1) + " " + std::to_string(Runs(1)) + " " + City(2) + " " + std::to_string(Runs(2)));
  const game::GameCounts& c = game::Game().Counts;
  for (int side = 1; side <= 2; ++side) {
    const store::TeamRecord& club = store::Teams(store::Sides().SideTeam[side]);
    // Two blanks, the city, then wins and losses, so a club at 1 win and 0 losses ends in "1-0".
    // The counts that follow carry one trailing blank each.
    EXPECT_EQ(doneTexts[side][0],
              "  " + club.City.Str() + " " + std::to_string(club.Wins) + "-" + std::to_string(club.Losses));
    EXPECT_EQ(doneTexts[side][1], std::to_string(c.TeamRuns[side]) + " ");
    EXPECT_EQ(doneTexts[side][2], std::to_string(c.TeamHits[side]) + " ");
    EXPECT_EQ(doneTexts[side][3], std::to_string(c.TeamErrors[side]) + " ");
  }
  const game::PitchersOfRecord& record = game::Game().Record;
  // rfind with position 0 can match only at the start, so a result of 0 means the text begins with
  // this prefix. Whatever follows the last name is left open.
  EXPECT_EQ(winner.rfind("W: " + store::Sides().SidePlayers(record.WinningPitcherSide, record.WinningPitcherSlot)
                                     .LastName.Str(), 0), 0u) << winner;
  EXPECT_EQ(loser.rfind("L: " + store::Sides().SidePlayers(record.LosingPitcherSide, record.LosingPitcherSlot)
                                    .LastName.Str(), 0), 0u) << loser;
  // The MVP's slot number counts within one side, so the side with more runs has to be worked out
  // before the name can be looked up.
  const int ahead = Runs(2) > Runs(1) ? 2 : 1;
  EXPECT_EQ(mvp, "MVP: " + store::Sides().SidePlayers(ahead, postgame::Summary().GameMvpSlot).LastName.Str());
  EXPECT_NE(postgame::Summary().GameMvpSlot, 0);
  EXPECT_TRUE(mailEnabled);

  // The report window shows the box from the report file: the rows read the
  // box score's title and the line-score heading.
  EXPECT_TRUE(reportWindowShown);
  EXPECT_TRUE(reportHiddenAfterClick);
  // Fatal, because the rows are indexed below.
  ASSERT_GE(reportRows.size(), 10u);
  EXPECT_EQ(reportRows[0], "");
  const std::string box = test::ReadRaw(store::Folders().LeagueFolder / "ZVQ.txt");
  // The report file's lines end in CR LF. The first one is trimmed as the rows were, so that only
  // the words are compared.
  const std::string firstLine(Trimmed(box.substr(0, box.find("\r\n"))));
  EXPECT_EQ(reportRows[1], firstLine);
  bool lineScore = false;
  for (const std::string& row : reportRows) lineScore = lineScore || row.find(City(1)) != std::string::npos;
  EXPECT_TRUE(lineScore);
  EXPECT_EQ(reports::Report().ReportKind, "DATA");
  EXPECT_FALSE(postgame::BoxScoreShowing());
  // At least one, since the view also counts stops made while SetUp played the game.
  EXPECT_GE(view_.crowdStops, 1);
  EXPECT_FALSE(game::Game().GameInProgress);
  EXPECT_TRUE(game::Game().GameDoneShown);
}

TEST_F(GameOverWindowsTest, WithTheAutomaticBoxTheReportOpensAtOnceAndTheGameDoneWindowDoesNot) {
  // With this option at 1 the report follows the score box directly.
  store::Setup().BoxScoreExtraOption = 1;
  std::vector<std::string> titles;
  std::vector<std::string> reportRows;
  platform::ActOnNextModal([&](QWidget* box) {
    titles.push_back(box->objectName().toStdString());
    platform::ActOnNextModal([&](QWidget* report) {
      // The inner handler takes whichever window comes second, so a game-done window opened here
      // would show up in the list of names.
      titles.push_back(report->objectName().toStdString());
      reportRows = ReportRows(report);
      QTest::mouseClick(report->findChild<QLabel*>("StatLabel(2)"), Qt::LeftButton);
    });
    Button(box, "Command1")->click();
  });
  engine::SetPlayBox();
  EXPECT_EQ(titles, (std::vector<std::string>{"BBGameDoneQuickBox", "BBSTATREPORT"}));
  ASSERT_GE(reportRows.size(), 2u);
  EXPECT_NE(reportRows[1], "");
  EXPECT_TRUE(view_.showingDuringReport);
  EXPECT_FALSE(postgame::BoxScoreShowing());
  EXPECT_EQ(postgame::Box().BoxViewKind, 1);
}

TEST_F(GameOverWindowsTest, SendBoxscoreReachesEveryNamedMemberWhoTakesGameReportsPastTheFiftieth) {
  // The members' entries, as the address book window writes them.
  store::LoadAddressBook(store::Teams(1).Season, true);
  const struct {
    // Three of the four entries lie past number 50. Member 58 has an address and the report flag
    // like the others and differs only in a two-letter name, yet is expected to be left out of the
    // recipients.
    int member;
    const char* name;
    const char* address;
  } members[] = {{3, "Ann Reader", "ann@example.org"}, {57, "Max Late", "max@example.org"},
                 {58, "Bo", "bo@example.org"},        {100, "Zed Last", "zed@example.org"}};
  for (const auto& m : members) {
    store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[m.member];
    entry.InUse = 1;
    entry.MemberName = m.name;
    entry.EmailAddress = m.address;
    entry.SendGameReports = 1;
  }
  store::SaveAddressBook();
  // The book in memory is emptied after saving, so the recipients can only come from reading the
  // file again.
  store::AddressBooks() = {};
  test::RecordingMailer mailer;
  bool sendEnabledAfter = true;
  platform::ActOnNextModal([&](QWidget* box) {
    platform::ActOnNextModal([&](QWidget* done) {
      Button(done, "SendBoxScoreCommand")->click();
      // Read after the click but before the window closes, to see that sending has disabled the
      // button.
      sendEnabledAfter = Button(done, "SendBoxScoreCommand")->isEnabled();
      Button(done, "Command1")->click();
    });
    Button(box, "Command1")->click();
  });
  engine::SetPlayBox();
  // One message carries all the recipients, listed in order of member number.
  ASSERT_EQ(mailer.sent.size(), 1u);
  EXPECT_EQ(mailer.sent[0].Recipients,
            (std::vector<std::string>{"ann@example.org", "max@example.org", "zed@example.org"}));
  EXPECT_EQ(mailer.sent[0].Subject, postgame::Box().GameTitle);
  EXPECT_FALSE(sendEnabledAfter) << "a box sent is not sent twice";
}

// The window wears the program's texture behind its scores, as the other
// windows of the program do.
TEST_F(GameOverWindowsTest, TheGameDoneWindowWearsTheBackgroundPicture) {
  // The picture has to be in place before the windows are opened.
  test::PlaceBackgroundTexture();
  bool filled = false;
  QSize textureSize;
  int red = 0;
  platform::ActOnNextModal([&](QWidget* box) {
    platform::ActOnNextModal([&](QWidget* done) {
      filled = done->autoFillBackground();
      const QBrush brush = done->palette().brush(QPalette::Window);
      textureSize = brush.texture().size();
      // Without a texture there is no pixel to read; red then stays 0 and the colour check fails.
      if (!brush.texture().isNull()) red = brush.texture().toImage().pixelColor(0, 0).red();
      Button(done, "Command1")->click();
    });
    Button(box, "Command1")->click();
  });
  engine::SetPlayBox();
  EXPECT_TRUE(filled);
  EXPECT_EQ(textureSize, QSize(8, 8));
  // Accepts red from 116 to 124, which leaves room for an image format that shifts colours a
  // little.
  EXPECT_NEAR(red, 120, 4) << "the texture's colour, as the file keeps it";
}

TEST_F(GameOverWindowsTest, AnExhibitionShowsNoRecordsAndNoMail) {
  // The game was already played in SetUp. Only the kind is changed, and it must be changed before
  // the game-done window is asked for.
  game::Game().GameType = game::GameKind::Exhibition;
  GameOverWindows& windows = view_.windows;
  BBGAMEDONE& done = windows.GameDone();
  // Shown with show() and not run as a modal, so the test can inspect it directly without a
  // handler.
  done.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&done));
  EXPECT_FALSE(done.findChild<QGroupBox*>("EmailFrame")->isEnabled());
  EXPECT_FALSE(Button(&done, "SendBoxScoreCommand")->isEnabled());
  EXPECT_FALSE(Button(&done, "StatisticianCommand")->isEnabled());
  // An exact match, so no wins and losses may follow the city as they do in a league game. The
  // missing hyphen below checks the same for the winning pitcher.
  EXPECT_EQ(Text(&done, "TeamLabel(1)"), "  " + City(1));
  EXPECT_EQ(Text(&done, "WinnerLabel").find('-'), std::string::npos);
  done.close();
  EXPECT_FALSE(done.isVisible());
}

TEST_F(GameOverWindowsTest, APitcherWithATinyPhotoAndAnMvpWhoDidNotPitchShowGenericPictures) {
  const std::filesystem::path photos = folder_ / "photos";
  store::Folders().PhotoFolder = photos;
  const game::PitchersOfRecord& record = game::Game().Record;
  // A reference into the live store, so the photo and throwing hand set here are what the window
  // reads.
  store::PlayerRecord& winner = store::Sides().SidePlayers(record.WinningPitcherSide, record.WinningPitcherSlot);
  winner.PhotoFile = "tiny.jpg";
  winner.Throws = "L";
  // Ten bytes of "x" are no image. The file exists and is named by the player, but the window must
  // still fall back to a generic picture.
  test::WriteRaw(photos / "tiny.jpg", std::string(10, 'x'));
  const int ahead = Runs(2) > Runs(1) ? 2 : 1;
  int mvp = 0;
  // Takes the first slot on the winning side that has a last name and threw no pitch. A blank last
  // name marks a slot with no player, and 0 stays as the sign that none was found.
  for (int slot = 1; slot <= 100 && mvp == 0; ++slot) {
    if (game::Game().PitchesThrown(ahead, slot) == 0 && store::Sides().SidePlayers(ahead, slot).LastName.Str() != "") {
      mvp = slot;
    }
  }
  ASSERT_NE(mvp, 0);
  // Set by hand before the window is made, in place of the choice left by the game.
  postgame::Summary().GameMvpSlot = mvp;
  postgame::Summary().GameMvpText = "chosen";
  store::Sides().SidePlayers(ahead, mvp).Bats = "R";
  BBGAMEDONE& done = view_.windows.GameDone();
  done.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&done));
  // The generic picture follows the player's hand: Throws "L" gives LeftPitcher for the winner,
  // Bats "R" gives RightBatter for the MVP.
  EXPECT_EQ(done.findChild<QLabel*>("WPImage")->property("photo").toString(), "LeftPitcher");
  EXPECT_EQ(done.findChild<QLabel*>("MvpImage")->property("photo").toString(), "RightBatter");
  // The property only names the picture; this checks that one was really loaded.
  EXPECT_FALSE(done.findChild<QLabel*>("MvpImage")->pixmap().isNull());
  done.close();
}

}  // namespace
}  // namespace zephra::gamescreen
