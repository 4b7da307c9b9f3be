#include "shell/windows/program_application.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "store/files/file_error.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::shell {
namespace {

// A file error that escapes a click's handler becomes one message naming
// the file; the program goes on handling events.
TEST(ProgramApplicationTest, AFileErrorInAClickIsToldAndTheProgramGoesOn) {
  ASSERT_NE(dynamic_cast<ProgramApplication*>(QCoreApplication::instance()), nullptr);
  test::RecordingDialogs dialogs;
  QPushButton button("Save");
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    if (++clicks == 1) throw store::FileError("/Seasons/League/BBManager", "Could not open the file for writing");
  });
  button.show();
  QTest::mouseClick(&button, Qt::LeftButton);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].title, "File Error");
  EXPECT_NE(dialogs.shown[0].text.find("BBManager"), std::string::npos) << dialogs.shown[0].text;
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace zephra::shell
