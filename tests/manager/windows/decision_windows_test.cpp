/*
 * Drives the manager's decision windows with simulated clicks and keys, then checks both what they
 * show and what they change in the game. A test hands ActOnNextModal the steps to run inside the
 * next window before it triggers that window, because the trigger returns only after the window
 * has been answered or closed. The steps therefore have to close the window themselves, and
 * results reach the test body through captured locals. The tests share process-wide state such as
 * the game, the setup, the league rules, the decision provider and the remote link. Several of
 * them put back what they replaced before they end.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/review/replay_review.h"
#include "engine/step/play_next_pitch.h"
#include "game/decision_provider.h"
#include "game/services.h"
#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/markers/batter_marker.h"
#include "gamescreen/windows/game_window_test.h"
#include "manager/dialogs/matchup_projection.h"
#include "manager/windows/base_coach_window.h"
#include "manager/windows/dialog_decisions.h"
#include "platform/qt/qt_modal.h"
#include "platform/network/tcp_peer.h"
#include "platform/playback/waits.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/internet/fake_tcp_peer.h"
#include "support/recording/recording_speech.h"

namespace zephra::manager {
namespace {

// Per-side tables are indexed from 1, and side 2 bats in the bottom half, which is why the tests
// play through the top half first.
constexpr int kHomeSide = 2;

// Timers a test ticks by hand.
class HandTimers : public platform::GameTimers {
 public:
  void SetHandler(platform::GameTimer timer, std::function<void()> handler) override {
    handlers_[timer] = std::move(handler);
  }
  void Start(platform::GameTimer timer) override { running_[timer] = true; }
  void Stop(platform::GameTimer timer) override { running_[timer] = false; }
  // A timer that was never started has no entry and counts as stopped. The lookup uses find
  // because this method is const and operator[] would insert.
  bool Running(platform::GameTimer timer) const override {
    const auto found = running_.find(timer);
    return found != running_.end() && found->second;
  }
  // The handler runs inside this call, so the window has already changed when Tick returns. A tick
  // on a stopped timer does nothing. A started timer needs its handler set first, since calling an
  // empty std::function throws.
  void Tick(platform::GameTimer timer) {
    if (Running(timer)) handlers_[timer]();
  }

 private:
  std::map<platform::GameTimer, std::function<void()>> handlers_;
  std::map<platform::GameTimer, bool> running_;
};

// For a missing label the result is a marker such as "<no ClockLabel>", so a comparison fails with
// the label's name in its message instead of dereferencing null.
QString Text(QWidget* window, const char* name) {
  auto* label = window->findChild<QLabel*>(name);
  return label != nullptr ? label->text() : QString("<no %1>").arg(name);
}

// A missing button fails the test but leaves only this function; the caller carries on with its
// next line.
void Click(QWidget* window, const char* name) {
  auto* button = window->findChild<QPushButton*>(name);
  ASSERT_NE(button, nullptr) << name;
  button->click();
}

// The first of the bench's three hand lists that holds a candidate.
QTableWidget* FirstFilledBenchList(QWidget* bench) {
  for (int hand = 1; hand <= 3; ++hand) {
    auto* candidates = bench->findChild<QTableWidget*>(QString("PinchList(%1)").arg(hand));
    if (candidates != nullptr && candidates->rowCount() > 0) return candidates;
  }
  // Null means all three lists are missing or empty, so callers assert on the result before using
  // it.
  return nullptr;
}

// Cell rectangles are in viewport coordinates, so the events go to the viewport and not to the
// table itself. A plain click comes first, so the row has been pressed before the double click
// arrives. The column must be a visible one, as a hidden column has no area to hit.
void DoubleClick(QTableWidget* grid, int row, int column) {
  const QRect rect = grid->visualItemRect(grid->item(row, column));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
}

// A demo game with the home side managed by a person.
class DecisionWindowsTest : public gamescreen::GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    game::Game().SideManagerType[1] = game::ManagerType::Computer;
    // Seeding comes after the game is set up, so random draws made during the setup do not shift
    // those of the test.
    store::SeedRandom(7);
  }
  // A test's HandTimers is a local that is already destroyed when this runs, so the window class
  // must drop its pointer here. The decision provider is likewise shared by the whole process and
  // would otherwise carry over into the next test.
  void TearDown() override {
    game::InstallDecisionProvider(nullptr);
    BBbasecoach::UseTimers(nullptr);
    GameWindowTest::TearDown();
  }

  // Forces a strikeout before each pitch until the wanted half inning comes up. The text is set
  // anew every round, so the loop does not rely on a forced result lasting beyond one pitch. The
  // limit of 20 rounds keeps a game that never gets there from looping forever, and the assertion
  // then reports it.
  static void StrikeOutUntil(int inning, int battingSide) {
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    for (int i = 0; i < 20 && !(g.Counts.Inning == inning && g.Counts.BattingSide == battingSide); ++i) {
      g.ForcedResult.FakeText = std::string_view("K");
      engine::PlayNextPitch();
    }
    ASSERT_EQ(g.Counts.BattingSide, battingSide);
  }

  // Searches the whole play list, not just its newest line, and the match is case-sensitive. A
  // window without the list gives false.
  static bool PlayLineSays(gamescreen::BBPLAYGAME& window, const QString& text) {
    auto* plays = window.findChild<QListWidget*>("PBPlist");
    for (int i = 0; plays != nullptr && i < plays->count(); ++i) {
      if (plays->item(i)->text().contains(text)) return true;
    }
    return false;
  }
};

TEST_F(DecisionWindowsTest, AClickOnTheBatterOpensTheBenchAndADoubleClickSendsUpAPinchHitter) {
  gamescreen::BBPLAYGAME& window = Drawn();
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  StrikeOutUntil(1, kHomeSide);
  game::GameState& g = game::Game();
  // One more strikeout is played with the home side at bat before the batting spot is read, so the
  // spot below belongs to the man due up when the bench opens.
  g.ForcedResult.FakeText = std::string_view("K");
  engine::PlayNextPitch();
  window.RefreshGameScreen();
  const int spot = g.Counts.BattingSpot[kHomeSide];
  // Copied before the bench opens, because the substitution writes the new man into this same
  // batting order entry.
  const int replaced = g.Counts.BattingOrder(kHomeSide, spot);
  int hitter = 0;
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* bench) {
    opened = true;
    EXPECT_EQ(bench->objectName(), "BBQuickPinchHitter");
    EXPECT_EQ(bench->windowTitle(), "Quick Pinch Hitter");
    auto* bullpen = bench->findChild<QListWidget*>("BullpenList");
    ASSERT_NE(bullpen, nullptr);
    ASSERT_GE(bullpen->count(), 2);
    // The ">" on the first bullpen row also shows in the label as "Vs >". Once another row is
    // picked, a blank is expected in its place.
    EXPECT_TRUE(bullpen->item(0)->text().startsWith(">"));
    const QString vsStarter = Text(bench, "VsPitcherLabel");
    EXPECT_TRUE(vsStarter.startsWith("    Vs >")) << vsStarter.toStdString();
    // A reliever picked as the key pitcher is the one every row is projected against.
    bullpen->setCurrentRow(1);
    EXPECT_TRUE(Text(bench, "VsPitcherLabel").startsWith("    Vs  ")) << Text(bench, "VsPitcherLabel").toStdString();
    // Goes back to the first pitcher before a hitter is chosen.
    bullpen->setCurrentRow(0);
    QTableWidget* grid = FirstFilledBenchList(bench);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnCount(), 25);
    // Sorted on the average, a row still stands for the man in its hidden column.
    grid->sortItems(4, Qt::DescendingOrder);
    // Read after the sort, so it is the slot of the man now in the top row, the one double-clicked
    // below.
    hitter = grid->item(0, 0)->text().toInt();
    // The answer has to be queued before the double click, since the confirmation question is
    // asked while that click is being handled.
    dialogs_.yesNoAnswers = {true};
    DoubleClick(grid, 0, 1);
  });
  QTest::mouseClick(window.findChild<QWidget*>("BatterImage(1)"), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_TRUE(opened);
  // Zero would mean that the steps inside the bench stopped before they picked anyone.
  ASSERT_NE(hitter, 0);
  const std::string name = store::Sides().SidePlayers(kHomeSide, hitter).ShortName.Str();
  EXPECT_EQ(g.Counts.BattingOrder(kHomeSide, spot), hitter);
  EXPECT_NE(hitter, replaced);
  EXPECT_EQ(g.Lineup.SubstituteCodes(kHomeSide, hitter).View(), "PH");
  // The entry code packs the batting spot and the number of men used in it: the second man in spot
  // 4 gets 4 * 20 + 2 = 82. Counts below 20 keep the codes of different spots apart.
  EXPECT_EQ(g.Players.GameEntryCodes(kHomeSide, hitter), spot * 20 + g.Lineup.SpotPlayerCount(kHomeSide, spot));
  EXPECT_TRUE(PlayLineSays(window, QString::fromStdString(name) + " is now batting for")) << name;
}

// "View Highlighted Player" shows the bench man pressed, a pitcher admitted
// by "Include Pitchers" too, each on the card's first tab.
TEST_F(DecisionWindowsTest, TheBenchCardShowsTheManPressedOnItsFirstTab) {
  gamescreen::BBPLAYGAME& window = Drawn();
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  StrikeOutUntil(1, kHomeSide);
  window.RefreshGameScreen();
  // Here a pitcher is a man with fewer games in his batting record than in his pitching record,
  // for example 5 against 30.
  const auto pitcher = [](int slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(kHomeSide, slot);
    return p.BattingExtra[1].G < p.Pitching[1].G;
  };
  for (const bool wantPitcher : {false, true}) {
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* bench) {
      // A click toggles the box, so it is clicked only when it is off; otherwise a box already
      // checked would be cleared and the pitchers would disappear.
      if (wantPitcher && !bench->findChild<QCheckBox*>("IncludeCheck")->isChecked()) {
        bench->findChild<QCheckBox*>("IncludeCheck")->click();
      }
      QTableWidget* grid = nullptr;
      int row = -1;
      // Both loops also test for a null grid, so the search ends at the first man of the wanted
      // kind and row stays paired with its list.
      for (int hand = 1; hand <= 3 && grid == nullptr; ++hand) {
        auto* candidates = bench->findChild<QTableWidget*>(QString("PinchList(%1)").arg(hand));
        for (int r = 0; r < candidates->rowCount() && grid == nullptr; ++r) {
          if (pitcher(candidates->item(r, 0)->text().toInt()) == wantPitcher) {
            grid = candidates;
            row = r;
          }
        }
      }
      ASSERT_NE(grid, nullptr) << wantPitcher;
      const int slot = grid->item(row, 0)->text().toInt();
      const QRect rect = grid->visualItemRect(grid->item(row, 1));
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, rect.center());
      QString title;
      int tab = -1;
      // The card opens on top of the bench, so its steps are registered from within the bench's
      // own steps, just before the button that opens it. Closing the card lets that button's click
      // return.
      platform::ActOnNextModal([&](QWidget* card) {
        title = card->windowTitle();
        tab = card->findChild<QTabWidget*>("SSTab1")->currentIndex();
        card->close();
      });
      Click(bench, "ViewPlayerCommand");
      QApplication::processEvents();
      const store::PlayerRecord& p = store::Sides().SidePlayers(kHomeSide, slot);
      EXPECT_EQ(title.toStdString(), p.FirstName.Str() + " " + p.LastName.Str() + " Statistics and Ratings")
          << wantPitcher;
      EXPECT_EQ(tab, 0) << wantPitcher;
      // Set only after the assertion above has passed, because a failed ASSERT leaves the lambda
      // early and the test body would not otherwise notice.
      shown = true;
      Click(bench, "Command1");
    });
    QTest::mouseClick(window.findChild<QWidget*>("BatterImage(1)"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shown) << wantPitcher;
  }
}

// The batter's projection shows every column inside its frame, in either
// display, as opened and once the window is resized: each column a share
// of the window's width.
TEST_F(DecisionWindowsTest, TheBattersProjectionShowsEveryColumn) {
  gamescreen::BBPLAYGAME& window = Drawn();
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  StrikeOutUntil(1, kHomeSide);
  window.RefreshGameScreen();
  struct Display {
    int type;
    int columns;
    double share;  // of the window's width, per column
  };
  // The expected widths follow from the shares. At a width of 1100 the first display has 1100 *
  // 560 / 16635 = 37.03, so 37 pixels a column and 222 for its six; the second has 38 a column and
  // 152 for its four.
  for (const Display display : {Display{0, 6, 560 / 16635.0}, Display{1, 4, 575 / 16635.0}}) {
    store::Setup().AnalysisDisplayType = static_cast<std::uint8_t>(display.type);
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* bench) {
      auto* grid = bench->findChild<QTableWidget*>("BatterGrid2");
      // The list takes the opening size before anything is resized, so the first round measures
      // the window as opened and the second at 1100 by 660.
      for (const QSize size : {bench->size(), QSize(1100, 660)}) {
        bench->resize(size);
        // Lets pending layout and resize events run, so the widths below are those of the new
        // size.
        QApplication::processEvents();
        ASSERT_EQ(grid->columnCount(), display.columns) << display.type;
        int total = 0;
        for (int column = 0; column < grid->columnCount(); ++column) {
          EXPECT_EQ(grid->columnWidth(column), qRound(bench->width() * display.share)) << display.type;
          total += grid->columnWidth(column);
        }
        // The sum must fit the viewport, not merely the grid, or the last column would need
        // scrolling to be seen.
        EXPECT_LE(total, grid->viewport()->width()) << display.type << " at " << bench->width();
        const QWidget* frame = bench->findChild<QWidget*>("BatterFrame");
        // Converts the grid's right edge into the frame's coordinates, which catches a grid whose
        // columns fit but which itself sticks out of the frame. mapTo needs the frame to be an
        // ancestor of the grid.
        EXPECT_LE(grid->mapTo(frame, QPoint(grid->width(), 0)).x(), frame->width()) << display.type;
      }
      shown = true;
      Click(bench, "Command1");
    });
    QTest::mouseClick(window.findChild<QWidget*>("BatterImage(1)"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shown) << display.type;
  }
}

// On the internet remote the bench and the bullpen, once opened, take the
// side's pitcher's batting spot from its batting order.
TEST_F(DecisionWindowsTest, OnTheRemoteTheBenchAndBullpenTakeThePitchersSpotFromTheLineup) {
  gamescreen::BBPLAYGAME& window = Drawn();
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  StrikeOutUntil(1, kHomeSide);
  window.RefreshGameScreen();
  game::GameState& g = game::Game();
  const struct {
    const char* name;
    std::function<void()> open;
  } routes[] = {
      {"bench", [&] { QTest::mouseClick(window.findChild<QWidget*>("BatterImage(1)"), Qt::LeftButton); }},
      {"bullpen", [&] { window.findChild<QAction*>("HomeBullpenMenu")->trigger(); }},
  };
  // Everything is set again for each route. The first window leaves 7 in the spot, and without the
  // reset to 0 the second would pass without doing anything.
  for (const auto& route : routes) {
    g.IsInternetClient = true;
    g.Rules.SideUsesDH[kHomeSide] = false;
    g.Counts.BattingOrderPosition(kHomeSide, 7) = 1;
    g.Lineup.DesignatedHitterSpot[kHomeSide] = 0;
    // The start value of -1 tells a window that never opened from one that opened and left the
    // spot at 0.
    int spot = -1;
    platform::ActOnNextModal([&](QWidget* shown) {
      spot = g.Lineup.DesignatedHitterSpot[kHomeSide];
      Click(shown, "Command1");
    });
    route.open();
    QApplication::processEvents();
    EXPECT_EQ(spot, 7) << route.name;
  }
}

TEST_F(DecisionWindowsTest, ABenchManCutForOveruseIsMarkedAndHisEntryQuestionWarns) {
  gamescreen::BBPLAYGAME& window = Drawn();
  store::Setup().DisplayVideoChalkboard = 0;
  store::Setup().PlaySpeed = 0;
  StrikeOutUntil(1, kHomeSide);
  window.RefreshGameScreen();
  // An outcome model that cuts every batter's rates for overuse.
  const auto kept = game::Services().CalcMatchupProjection;
  game::Services().CalcMatchupProjection = [] { game::Game().Outcome.BatterUsagePenalized = 1; };
  // Matchups remembered from the real model are dropped, so the bench has to project its men again
  // through the replacement.
  dialogs::ForgetMatchups();
  std::string question;
  platform::ActOnNextModal([&](QWidget* bench) {
    QTableWidget* grid = FirstFilledBenchList(bench);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->item(0, 1)->text().startsWith("U!-")) << grid->item(0, 1)->text().toStdString();
    // With No as the answer nobody enters the game and the bench stays open, so it is closed by
    // its own button afterwards.
    dialogs_.yesNoAnswers = {false};
    DoubleClick(grid, 0, 1);
    // Taking back() of an empty list is undefined, so the assertion must come first.
    ASSERT_FALSE(dialogs_.shown.empty());
    question = dialogs_.shown.back().text;
    Click(bench, "Command1");
  });
  QTest::mouseClick(window.findChild<QWidget*>("BatterImage(1)"), Qt::LeftButton);
  QApplication::processEvents();
  game::Services().CalcMatchupProjection = kept;
  // Once the real model is back, the penalized projections are dropped too, so they do not show up
  // in a later window.
  dialogs::ForgetMatchups();
  EXPECT_TRUE(question.starts_with("Enter ")) << question;
  EXPECT_TRUE(question.ends_with(" to pinch hit?\n\nWARNING: Subject to usage penalties!")) << question;
}

TEST_F(DecisionWindowsTest, TheBaseCoachClockCountsDownAndAnswersNoAtZero) {
  Drawn();
  HandTimers timers;
  // The hand timers go in before the question is asked, so the window's countdown runs on them and
  // the test needs no real seconds.
  BBbasecoach::UseTimers(&timers);
  InstallDialogDecisions();
  game::GameState& g = game::Game();
  store::League().LeagueRules.PitchClock = 5;
  g.Play.Advance.DecidingSide = kHomeSide;
  g.Play.Advance.BaseCoachQuestion = std::string_view("Send Smith to third?");
  // With the chance at -99 the window is expected to keep its double play label hidden.
  g.Play.GroundBall.DoublePlayChance = -99;
  std::vector<QString> clock;
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* coach) {
    opened = true;
    EXPECT_EQ(coach->objectName(), "BBbasecoach");
    EXPECT_TRUE(Text(coach, "BasecoachLabel").endsWith(": Send Smith to third?"));
    EXPECT_FALSE(coach->findChild<QLabel*>("DpChanceLabel")->isVisible());
    // The limit of 30 is above the 25 ticks expected, so a clock that fails to close the window
    // ends the loop and trips the check after it.
    for (int second = 0; second < 30 && coach->isVisible(); ++second) {
      // The clock is read before each tick, so entry n shows 25 - n: entry 16 is ":09" and the
      // last, entry 24, is ":01". The 25th tick reaches zero and closes the window, so zero itself
      // is not recorded.
      clock.push_back(Text(coach, "ClockLabel"));
      timers.Tick(platform::GameTimer::BaseCoach);
    }
    EXPECT_FALSE(coach->isVisible());
  });
  EXPECT_FALSE(game::CurrentDecisionProvider().AnswerBaseCoach());
  ASSERT_TRUE(opened);
  ASSERT_EQ(clock.size(), 25u);
  EXPECT_EQ(clock.front(), ":25");
  EXPECT_EQ(clock[16], ":09");
  EXPECT_EQ(clock.back(), ":01");
  EXPECT_FALSE(timers.Running(platform::GameTimer::BaseCoach));

  // No clock: no label, and the answer waits for a key.
  store::League().LeagueRules.PitchClock = 0;
  platform::ActOnNextModal([&](QWidget* coach) {
    EXPECT_FALSE(coach->findChild<QLabel*>("ClockLabel")->isVisible());
    // A key that is no answer must leave the window open; the Y after it answers Yes and closes
    // it.
    QTest::keyClick(coach->findChild<QPushButton*>("Command(1)"), Qt::Key_X);
    EXPECT_TRUE(coach->isVisible());
    QTest::keyClick(coach->findChild<QPushButton*>("Command(1)"), Qt::Key_Y);
  });
  EXPECT_TRUE(game::CurrentDecisionProvider().AnswerBaseCoach());
}

// The question is read in the background whatever flags the last play line
// left, so the box answers at once.
TEST_F(DecisionWindowsTest, TheBaseCoachsQuestionIsReadOutInTheBackground) {
  Drawn();
  InstallDialogDecisions();
  test::RecordingSpeech speech;
  store::Setup().BaseAndFieldManagerDecisions = 1;
  store::League().LeagueRules.PitchClock = 0;
  game::GameState& g = game::Game();
  g.Play.Advance.DecidingSide = kHomeSide;
  g.Play.Advance.BaseCoachQuestion = std::string_view("Send Smith to third?");
  g.Play.GroundBall.DoublePlayChance = -99;
  // Stands for flags left by an earlier play line. The last check expects the question to be
  // spoken with 1, so this 2 must not carry over.
  gamescreen::Narrator().NarratorSpeakFlags = 2;
  platform::ActOnNextModal([&](QWidget* coach) {
    QTest::keyClick(coach->findChild<QPushButton*>("Command(1)"), Qt::Key_Y);
  });
  EXPECT_TRUE(game::CurrentDecisionProvider().AnswerBaseCoach());
  ASSERT_EQ(speech.Spoken.size(), 1u);
  EXPECT_NE(speech.Spoken.front().find(" Send Smith to third?"), std::string::npos) << speech.Spoken.front();
  EXPECT_TRUE(speech.Calls.back().starts_with("speak 1 ")) << speech.Calls.back();
}

// The replay window on a person's own challenge: Cancel, a failed and a
// successful challenge.
TEST_F(DecisionWindowsTest, AChallengeIsUsedUpOnlyWhenTheCallStands) {
  Drawn();
  InstallDialogDecisions();
  game::GameState& g = game::Game();
  struct Case {
    const char* button;
    int chance;
    int challengesLeft;
    const char* ruling;
  };
  const Case cases[] = {{"CancelCommand", 50, 2, "Call Not Challenged."},
                        {"ChallengeCommand", 1, 1, "The Ruling On The Field Stands: Safe"},
                        {"ChallengeCommand", 99, 2, "Replay Overturned The Call. Foul ball."}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.button + std::to_string(k.chance));
    // Seeding anew in each case makes its draw independent of the cases before it.
    store::SeedRandom(12);
    // Starting from 2, only the failed challenge costs one. Cancel and the overturned call both
    // leave 2.
    g.Rules.ChallengesLeft[kHomeSide] = 2;
    g.Play.ReviewPlayerSlot = kHomeSide;
    g.Play.ReviewPlayCode = std::string_view(k.chance == 1 ? "BANGBANG-SAFE" : "FOUL-D");
    g.Play.ReviewOverturnChance = k.chance;
    // These flags mark reviews that come from elsewhere; with all three cleared, the challenge is
    // the manager's own.
    g.Play.CrewChiefReview = g.Play.BoothReview = g.Play.ComputerChallenge = false;
    QString chance;
    platform::ActOnNextModal([&](QWidget* replay) {
      EXPECT_EQ(replay->objectName(), "BBReplayChallenge");
      chance = Text(replay, "ChallengePctLabel");
      Click(replay, k.button);
    });
    engine::OfferReplayChallenge();
    EXPECT_EQ(chance, QString("Reversal Chance: %1%").arg(k.chance));
    EXPECT_EQ(g.Rules.ChallengesLeft[kHomeSide], k.challengesLeft);
    QWidget* replay = nullptr;
    // The ruling is read after the window has been answered, when the pointer given to the steps
    // is out of scope. The list of top-level widgets includes hidden ones, so the window is still
    // found by its name.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->objectName() == "BBReplayChallenge") replay = w;
    }
    ASSERT_NE(replay, nullptr);
    EXPECT_EQ(Text(replay, "RulingOnTheFieldLabel").toStdString(), k.ruling);
  }
}

// The remote's answer arrives while the host waits for it.
class AnswerArrives : public platform::Waiter {
 public:
  explicit AnswerArrives(std::string message) : message_(std::move(message)) {}
  void Sleep(double) override {}
  // Delivers the message once, looks at the condition once and returns whatever it says, so no
  // test can hang here. An empty message delivers nothing and plays the part of a wait that ran
  // out.
  void WaitWhile(const std::function<bool()>& busy, double) override {
    if (!message_.empty()) taken = ReceiveBaseCoachChoice(message_);
    busy();
  }
  // Tells whether the message was accepted, apart from what the answer in it was.
  bool taken = false;

 private:
  std::string message_;
};

TEST_F(DecisionWindowsTest, ThePeersBaseCoachMessagesAreTakenOnlyWhenTheyFitAQuestion) {
  Drawn();
  InstallDialogDecisions();
  game::GameState& g = game::Game();
  EXPECT_FALSE(ReceiveBaseCoachChoice("BASECOACHCHOICE     Y")) << "nobody waits for an answer";

  // The remote of the home side takes questions about its own side only,
  // a question about no runner (slot 0: a dive, a risky play) among them;
  // its manager's Yes goes back. One it refuses it answers No at once, so
  // the host does not wait for it.
  g.IsInternetClient = true;
  g.LocalInternetSide = kHomeSide;
  test::FakeTcpPeer& peer = test::UseFakePeer(exchange::RemoteLink());
  peer.Connect("127.0.0.1", 1452);
  struct Question {
    int side, fielder, slot;
    bool taken;
  };
  // The rows try the other side, the fielders 0 and 10 just outside 1 to 9, and the slots -1 and
  // 101 just outside the accepted range. Slot 0 and an ordinary question are the two that must be
  // taken.
  const Question questions[] = {{1, 8, 3, false},  {2, 0, 3, false},   {2, 10, 3, false}, {2, 8, 0, true},
                                {2, 8, -1, false}, {2, 8, 101, false}, {2, 8, 3, true}};
  for (const Question& k : questions) {
    SCOPED_TRACE(std::to_string(k.side) + " " + std::to_string(k.fielder) + " " + std::to_string(k.slot));
    bool shown = false;
    // Registered for the refused questions as well, so a window that opens by mistake is seen
    // through shown.
    platform::ActOnNextModal([&](QWidget* coach) {
      shown = true;
      EXPECT_TRUE(Text(coach, "BasecoachLabel").endsWith(": Send Smith home?"));
      EXPECT_TRUE(coach->findChild<QWidget*>("IntShape")->isVisible());
      Click(coach, "Command(1)");
    });
    // Emptied each time, so the comparison below proves that exactly one reply went out for this
    // question.
    peer.sent.clear();
    EXPECT_EQ(ReceiveBaseCoachQuestion("Send Smith home?", k.side, k.fielder, k.slot, "Single to center"), k.taken);
    EXPECT_EQ(shown, k.taken);
    EXPECT_EQ(peer.sent, std::vector<std::string>{k.taken ? "BASECOACHCHOICE     Y" : "BASECOACHCHOICE     N"});
    // A refused question opens no window and leaves its steps waiting; they are cleared so that
    // they cannot run on a later window.
    platform::ActOnNextModal({});
  }
  // The link gets a real peer again, and the reference to the fake one is not used from here on.
  exchange::RemoteLink().UsePeer(platform::MakeTcpPeer());

  // The host asks the remote about its side and takes its answer while it
  // waits; with no answer in time the runner stays.
  g.IsInternetClient = false;
  g.IsInternetHost = true;
  g.LocalInternetSide = 1;
  g.Play.Advance.DecidingSide = kHomeSide;
  for (const auto& [message, answer] : {std::pair{"BASECOACHCHOICE     Y", true}, std::pair{"", false}}) {
    AnswerArrives waiter(message);
    platform::InstallWaiter(&waiter);
    EXPECT_EQ(game::CurrentDecisionProvider().AnswerBaseCoach(), answer) << message;
    EXPECT_EQ(waiter.taken, answer);
    // The waiter lives for one round only, so it is taken out before it is destroyed.
    platform::InstallWaiter(nullptr);
  }
  EXPECT_FALSE(ReceiveBaseCoachChoice("BASECOACHCHOICE     N")) << "the wait is over";
}

// The remote's manager watched the runner's turn as the question: the
// single's turn is not animated again for that play; a question asked on
// this machine's own game leaves the animation as it is.
TEST_F(DecisionWindowsTest, ABaseCoachQuestionOnTheRemoteSkipsTheSinglesTurnAnimation) {
  Drawn();
  InstallDialogDecisions();
  game::GameState& g = game::Game();
  test::FakeTcpPeer& peer = test::UseFakePeer(exchange::RemoteLink());
  peer.Connect("127.0.0.1", 1452);
  for (const bool remote : {true, false}) {
    SCOPED_TRACE(remote ? "remote" : "own game");
    gamescreen::AnimationState& a = gamescreen::Animation();
    // Both flags are cleared each round, because the remote round leaves RemoteBaseCoachShown set
    // and the own-game round must find it false.
    a.RemoteBaseCoachShown = false;
    a.SingleTurnShown = false;
    g.IsInternetClient = remote;
    g.LocalInternetSide = remote ? kHomeSide : 0;
    g.Play.Advance.DecidingSide = kHomeSide;
    g.Play.Advance.BaseCoachQuestion = std::string_view("Send Smith to third?");
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* coach) {
      shown = true;
      Click(coach, "Command(1)");
    });
    // On the remote the question arrives as a message from the host, while on this machine's own
    // game the decision provider asks it. Both open the same kind of window, and only the first
    // may set the flag.
    if (remote) {
      EXPECT_TRUE(ReceiveBaseCoachQuestion("Send Smith to third?", kHomeSide, 8, 3, "Single to center"));
    } else {
      EXPECT_TRUE(game::CurrentDecisionProvider().AnswerBaseCoach());
    }
    platform::ActOnNextModal({});
    ASSERT_TRUE(shown);
    EXPECT_EQ(a.RemoteBaseCoachShown, remote);
    if (remote) {
      // The call is made directly: with the flag set it must return without marking the turn as
      // shown.
      gamescreen::AnimateSingleTurn();
      EXPECT_FALSE(a.SingleTurnShown) << "the turn was animated again";
    }
  }
  // The network role is put back to that of a local game, since these fields belong to the shared
  // game state.
  g.IsInternetClient = false;
  g.LocalInternetSide = 0;
  exchange::RemoteLink().UsePeer(platform::MakeTcpPeer());
}

}  // namespace
}  // namespace zephra::manager
