#include "platform/qt/services/qt_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/windows/shown_boxes.h"

namespace zephra::platform {
namespace {

struct BoxCase {
  const char* text;
  const char* title;
  const char* shownTitle;
};

// A box's title bar shows one line, whole: a title with line breaks shows
// them as blanks, a box given no title the program's, and the box is as
// wide as its title needs; the text is the box's body as given, and Return
// presses "OK".
TEST(QtDialogsTest, AMessageShowsItsTitleOnOneLineAndWholeAndItsTextInTheBody) {
  const BoxCase cases[] = {
      {"All requested games have been played.", "All requested games have been played.",
       "All requested games have been played."},
      {"The Injured Fielder Must Be Replaced!\r\n\r\nShortstop", "The Injured Fielder Must Be Replaced!\r\n\r\nShortstop",
       "The Injured Fielder Must Be Replaced! Shortstop"},
      {"There are no more available free agents!", "", "Zephra Baseball"},
      {"Deletion Complete!", " \r\n", "Zephra Baseball"},
      {"Rain delay. Check your pitchers!", "Rain delay. Check your pitchers!", "Rain delay. Check your pitchers!"},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.text);
    test::ShownBoxes boxes;
    Tell(c.text, c.title);
    ASSERT_EQ(boxes.shown.size(), 1U);
    const test::ShownBoxes::Box& box = boxes.shown.front();
    EXPECT_EQ(box.title.toStdString(), c.shownTitle);
    EXPECT_EQ(box.text.toStdString(), c.text);
    EXPECT_GE(box.width, box.titleNeeds) << "the title shows whole";
    EXPECT_EQ(box.onReturn, QMessageBox::Ok);
  }
}

// A text of more lines than the screen holds scrolls within the box, which
// stays on the screen with its button; the text is given whole.
TEST(QtDialogsTest, AMessageTallerThanTheScreenScrollsWithinIt) {
  std::string text = "Not imported (300):";
  for (int n = 1; n <= 300; ++n) text += "\r\rGame Already Played: April " + std::to_string(n % 30 + 1);
  test::ShownBoxes boxes;
  Tell(text, "Game Will Not Be Imported!");
  ASSERT_EQ(boxes.shown.size(), 1U);
  const test::ShownBoxes::Box& box = boxes.shown.front();
  EXPECT_EQ(box.text.toStdString(), text);
  ASSERT_GT(box.screenHeight, 0);
  EXPECT_LE(box.height, box.screenHeight);
  EXPECT_GE(box.width, box.titleNeeds);
}

// A question shows its title the same way; Return answers it "Yes".
TEST(QtDialogsTest, AQuestionShowsItsTitleOnOneLineAndWhole) {
  test::ShownBoxes boxes;
  const std::string question = "Sit all pitchers currently warming?";
  Ask(question);
  ASSERT_EQ(boxes.shown.size(), 1U);
  EXPECT_EQ(boxes.shown.front().title.toStdString(), question);
  EXPECT_GE(boxes.shown.front().width, boxes.shown.front().titleNeeds);
  EXPECT_EQ(boxes.shown.front().onReturn, QMessageBox::Yes);
}

// A box shows the icon its text calls for; a message given none the
// information icon and a question the question mark.
TEST(QtDialogsTest, EachBoxShowsTheIconItIsGiven) {
  struct Case {
    std::function<void()> show;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {[] { Tell("Deletion Complete!", "Deletion Complete!"); }, QMessageBox::Information},
      {[] { Ask("Delete this season?", "Delete?"); }, QMessageBox::Question},
      {[] { Tell("Sent.", "Sent.", DialogIcon::Information); }, QMessageBox::Information},
      {[] { Tell("Not available!", "Not available!", DialogIcon::Critical); }, QMessageBox::Critical},
      {[] { Ask("Go on?", "WARNING!", DialogIcon::Critical); }, QMessageBox::Critical},
      {[] { Ask("Go on?", "Careful", DialogIcon::Exclamation); }, QMessageBox::Warning},
      {[] { Ask("Go on?", "Go on?", DialogIcon::Question); }, QMessageBox::Question},
      {[] { Tell("Careful.", "Careful.", DialogIcon::Exclamation); }, QMessageBox::Warning},
  };
  for (const Case& c : cases) {
    test::ShownBoxes boxes;
    c.show();
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown.front().icon, c.icon) << boxes.shown.front().title.toStdString();
  }
}

// A question asked with no title of its own shows the program's, whole; so
// does a box asking for a text.
TEST(QtDialogsTest, AQuestionOrATextAskedWithNoTitleShowsTheProgramsTitle) {
  {
    test::ShownBoxes boxes;
    Ask("Delete this season?", "");
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown.front().title.toStdString(), "Zephra Baseball");
    EXPECT_GE(boxes.shown.front().width, boxes.shown.front().titleNeeds);
  }
  QString title;
  QTimer look;
  look.setInterval(5);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    look.stop();
    title = box->windowTitle();
    box->reject();
  });
  look.start();
  QtDialogs dialogs;
  EXPECT_EQ(dialogs.AskText("Team name:", "", ""), std::nullopt);
  EXPECT_EQ(title.toStdString(), "Zephra Baseball");
}

// A box that comes the moment a modal window closes, before the window it
// leaves is active again (the window manager has not yet handed it back),
// stands over that window and hands it the keyboard: a box owned by the main
// window would have it raised over the game window, and left in front.
TEST(QtDialogsTest, ABoxShownAsAModalWindowClosesStandsOverTheWindowItLeaves) {
  test::ShownBoxes boxes;
  QWidget main;
  main.setObjectName("MainStandIn");
  main.show();
  QWidget game;
  game.setObjectName("GameStandIn");
  game.show();
  QApplication::setActiveWindow(&game);
  QDialog cards(&game);
  cards.setObjectName("CardsStandIn");
  cards.setWindowModality(Qt::ApplicationModal);
  cards.show();
  QApplication::setActiveWindow(&cards);
  cards.hide();
  QApplication::setActiveWindow(nullptr);
  Tell("You can view ALL players cards by LEFT clicking on the playing field.", "Did You Know?");
  ASSERT_EQ(boxes.shown.size(), 1U);
  EXPECT_EQ(boxes.shown.front().over.toStdString(), "GameStandIn");
  EXPECT_TRUE(QTest::qWaitFor([&game] { return QApplication::activeWindow() == &game; }))
      << "the window it stands over has the keyboard again";
}

}  // namespace
}  // namespace zephra::platform
