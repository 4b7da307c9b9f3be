/*
 * Drives the phrase editor through its own widgets and checks the phrase table, file list and
 * setup that lie behind it. The fixture points the program folder and data root at the test's
 * folder before it shows the window. Widgets are looked up by object name, and a recorder collects
 * the dialogs so that a test can read their text. The phrase table is shared state, reached
 * through Phrases() by both the editor and the tests.
 */
#include "narration/windows/phrase_editor_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "narration/phrases/phrase_file.h"
#include "narration/state.h"
#include "platform/qt/controls/qt_control_array.h"
#include "store/setup/setup_state.h"
#include "store/state/state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::narration {
namespace {

class PhraseEditorWindowTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().ProgramFolder = folder_.Path();
    store::Folders().DataRoot = folder_.Path();
    editor_.show();
  }

  template <class W>
  W* Child(const char* name) {
    // The lookup needs both the exact object name and the widget type. A miss is reported with the
    // name, but null is still returned to the caller.
    W* child = editor_.findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Declared before the editor, so the recorder is built first and destroyed last.
  test::RecordingDialogs dialogs_;
  BBDESCRIPTIONS editor_;
};

TEST_F(PhraseEditorWindowTest, AKeystrokeChangesTheTableAtOnceAndCancelRestoresTheFile) {
  // Copied into a string of its own, because the typing below changes the table entry.
  const std::string saved(Phrases().Table.Text(12, 7));
  ASSERT_EQ(Child<QListWidget>("PBPlist")->count(), 400);
  // List rows count from 0 and phrases from 1, so row 11 is phrase 12. Box 7 edits text 7 of that
  // phrase, and text 1 gives the frame its title.
  Child<QListWidget>("PBPlist")->setCurrentRow(11);
  QLineEdit* box = platform::FindControl<QLineEdit>(&editor_, "PBPtext", 7);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text().toStdString(), saved);
  EXPECT_EQ(Child<QGroupBox>("PBPframe")->title().toStdString(), "'" + std::string(Phrases().Table.Text(12, 1)) + "'");

  // With the old text selected, the first key replaces it instead of adding to it.
  box->selectAll();
  QTest::keyClicks(box, "brand new words");
  EXPECT_EQ(Phrases().Table.Text(12, 7), "brand new words");

  Child<QPushButton>("CANCELCommand")->click();
  EXPECT_EQ(Phrases().Table.Text(12, 7), saved);
  EXPECT_FALSE(editor_.isVisible());
}

TEST_F(PhraseEditorWindowTest, DeletingTheStandardFileIsRefusedAndSaveAsAddsAFileToTheList) {
  Child<QPushButton>("DeleteCommand")->click();
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "You may not delete the standard play-by-play file!");

  Child<QPushButton>("SaveAsCommand")->click();
  EXPECT_TRUE(Child<QGroupBox>("SaveAsFrame")->isVisible());
  Child<QLineEdit>("SaveAsText")->setText("Mine.BBp");
  Child<QPushButton>("SmallSaveAsCommandCommand")->click();
  EXPECT_FALSE(Child<QGroupBox>("SaveAsFrame")->isVisible());
  QListWidget* files = Child<QListWidget>("PbpFileList");
  ASSERT_EQ(files->count(), 2);
  EXPECT_EQ(files->item(1)->text().toStdString(), "Mine.BBp");
  // Saving under a new name only adds to the list: the selection and the file name in the setup
  // both stay on BasePbp.BBp.
  EXPECT_EQ(files->currentItem()->text().toStdString(), "BasePbp.BBp");
  EXPECT_EQ(store::Setup().PhraseFileName.Str(), "BasePbp.BBp");
}

}  // namespace
}  // namespace zephra::narration
