#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/card/player_cards.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_card/player_card_window.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::gamescreen {
namespace {

template <class T>
T* Find(QWidget* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

QLabel* NameBar(QWidget* window, int card) { return Find<QLabel>(window, QString("CardPlayerLabel(%1)").arg(card)); }
bool CardShown(QWidget* window, int card) {
  return Find<QWidget>(window, QString("CardPicture(%1)").arg(card))->isVisible();
}

class PlayerCardsWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
    ResetPlayerCards();
  }
  void TearDown() override {
    // The card a name opened stays built; the next test gets a fresh one.
    delete teams::BBPLAYER::Existing();
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  // The roster screen's Reports > "Baseball Cards"; `look` sees the cards.
  void WithCards(const std::function<void(QWidget*)>& look) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* roster) {
      platform::ActOnNextModal([&](QWidget* window) {
        opened = window->objectName() == "BbPlayerCardsALL";
        look(window);
        if (window->isVisible()) window->hide();
      });
      Find<QAction>(roster, "CommandCards")->trigger();
      roster->close();
    });
    teams::OpenBBROSTER();
    EXPECT_TRUE(opened);
  }

  test::RecordingDialogs dialogs_;
};

// Ten cards of the roster's first rows; ">" pages two rows on, "<" back;
// the names follow the roster grid's order.
TEST_F(PlayerCardsWindowTest, TheRostersCardsPageTwoRowsAtATime) {
  WithCards([&](QWidget* window) {
    const auto& rows = teams::RosterScreen().Grid.Rows;
    ASSERT_GE(rows.size(), 14u);
    const auto name = [&](std::size_t row) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(store::Cursor().CurrentSide, std::stoi(rows[row][0]));
      return QString::fromStdString("    " + p.FirstName.Str() + " " + p.LastName.Str());
    };
    for (int card = 0; card < 10; ++card) EXPECT_TRUE(CardShown(window, card)) << card;
    EXPECT_TRUE(NameBar(window, 0)->text().startsWith(name(0))) << NameBar(window, 0)->text().toStdString();
    EXPECT_TRUE(Find<QPushButton>(window, "ArrowCommand(1)")->isVisible());
    EXPECT_FALSE(Find<QPushButton>(window, "LineupCommand(1)")->isVisible());  // no game in progress
    test::SaveWindowShots(*window);
    Find<QPushButton>(window, "ArrowCommand(1)")->click();
    EXPECT_TRUE(NameBar(window, 0)->text().startsWith(name(2)));
    EXPECT_TRUE(NameBar(window, 7)->text().startsWith(name(9)));
    Find<QPushButton>(window, "ArrowCommand(0)")->click();
    Find<QPushButton>(window, "ArrowCommand(0)")->click();
    EXPECT_TRUE(NameBar(window, 0)->text().startsWith(name(0)));
    EXPECT_EQ(PlayerCardsAll().PlayerCardsFirstRow, 0);
    // A card's statistics are shown in fixed-pitch tables.
    EXPECT_EQ(Find<QLabel>(window, "CardStatLabel(5)")->text().left(6), "     G");
    Find<QPushButton>(window, "CloseCommand")->click();
    EXPECT_FALSE(window->isVisible());
  });
}

// A click on a card's name opens that player's window; the cards stand as
// they were when it closes.
TEST_F(PlayerCardsWindowTest, ANameOpensThePlayersWindow) {
  WithCards([&](QWidget* window) {
    const QString before = NameBar(window, 3)->text();
    std::string opened;
    int slot = 0;
    platform::ActOnNextModal([&](QWidget* player) {
      opened = player->objectName().toStdString();
      slot = store::Cursor().PlayerSlot;
      player->close();
    });
    QTest::mouseClick(NameBar(window, 3), Qt::LeftButton);
    EXPECT_EQ(opened, "BBPLAYER");
    EXPECT_EQ(slot, PlayerCardsAll().CardSlots[3]);
    EXPECT_GT(slot, 0);
    EXPECT_EQ(NameBar(window, 3)->text(), before);
    EXPECT_FALSE(PlayerCardsAll().SkipCardRedraw);
  });
}

// The roster screen's "Baseball Cards" button stands centred under its
// tabs, level with Ok and clear of the count line, and opens the cards of
// the roster's rows.
TEST_F(PlayerCardsWindowTest, TheRostersBaseballCardsButtonOpensTheCards) {
  bool opened = false;
  QString firstName;
  platform::ActOnNextModal([&](QWidget* roster) {
    auto* cards = Find<QPushButton>(roster, "CommandCards");
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(cards->text(), "Baseball Cards");
    EXPECT_TRUE(cards->isVisible());
    auto* tabs = Find<QWidget>(roster, "SSTab1");
    const QPoint tabsLeft = tabs->mapTo(roster, QPoint(0, 0));
    EXPECT_NEAR(cards->x() + cards->width() / 2, tabsLeft.x() + tabs->width() / 2, 1);
    EXPECT_EQ(cards->y(), Find<QPushButton>(roster, "Command1")->mapTo(roster, QPoint(0, 0)).y());
    // The roster's count line stays readable beside it.
    auto* count = Find<QWidget>(roster, "PlayerLabel");
    EXPECT_FALSE(cards->geometry().intersects(QRect(count->mapTo(roster, QPoint(0, 0)), count->size())));
    test::SaveWindowShots(*roster);
    platform::ActOnNextModal([&](QWidget* window) {
      opened = window->objectName() == "BbPlayerCardsALL";
      firstName = NameBar(window, 0)->text();
      window->hide();
    });
    QTest::mouseClick(cards, Qt::LeftButton);
    roster->close();
  });
  teams::OpenBBROSTER();
  EXPECT_TRUE(opened);
  EXPECT_FALSE(firstName.trimmed().isEmpty());
}

}  // namespace
}  // namespace zephra::gamescreen
