/*
 * Opens the narrator's translation editor from the main window's menu and checks that a name typed
 * in another letter case is found, spoken and saved over its old entry. The set-up writes a table
 * of one line and loads it; FromMainMenu then runs the test's steps inside the modal editor. What
 * was spoken, the file and the table in memory are compared after the editor has closed.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "gamescreen/presentation/narrator_state.h"
#include "gamescreen/presentation/narrator/narrator_translations.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_speech.h"
#include "support/windows/window_shot.h"

namespace zephra::gamescreen {
namespace {

// The table holds "Smith" said "Smyth", in memory and in its file.
class TranslationEditorWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    Narrator() = {};
    // Order matters: the sound folder is named and created first, then the table is written, and
    // the load comes last so that memory and file agree.
    store::Folders().SoundFolder = DataRoot() / "Sounds";
    std::filesystem::create_directories(store::Folders().SoundFolder);
    test::WriteRaw(NarratorTranslationsFile(), "Smith,Smyth\r\n");
    LoadNarratorTranslations();
  }
  void TearDown() override {
    // The narrator's state outlives a test, so it is emptied here as well as in the set-up.
    Narrator() = {};
    DataTreeTest::TearDown();
  }
  // Opens the editor from the main window's menu with `act` run on it.
  void FromMainMenu(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN window;
    window.SetProgramEnd([] {});
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      act(shown);
      // Steps that leave the editor open would keep trigger() below from returning. It is hidden
      // and not closed, because this editor ignores close().
      if (shown->isVisible()) shown->hide();
    });
    window.findChild<QAction*>("EditTranslationEditorMenu")->trigger();
    EXPECT_TRUE(opened);
  }
  static QLineEdit* Box(QWidget* w, const char* name) { return w->findChild<QLineEdit*>(name); }
  static QPushButton* Button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
  static QString Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }
  test::RecordingSpeech speech_;
};

TEST_F(TranslationEditorWindowTest, ANameInAnotherCaseIsShownTriedAndSavedOverItsEntry) {
  FromMainMenu([this](QWidget* w) {
    EXPECT_EQ(w->objectName(), "BBTranslationEditor");
    EXPECT_EQ(w->windowTitle(), "Narrator Translation Editor");
    EXPECT_EQ(Label(w, "Label1"), "Player, Team or Word to Translate");
    EXPECT_EQ(Label(w, "Label2"), "Translation");
    EXPECT_EQ(Label(w, "Label3"), "Note: Text Is Not Case Sensitive.");
    for (const char* name : {"NameSpeechCommand", "TestTranslationCommand", "SaveTranslationCommand"}) {
      EXPECT_FALSE(Button(w, name)->isEnabled()) << name;
    }
    // The leading space and the capitals are both deliberate: the entry "Smith" still has to be
    // found, and the saved message shows the name without the space.
    QTest::keyClicks(Box(w, "NameText"), " SMITH");
    EXPECT_EQ(Box(w, "TranslationText")->text(), "Smyth");
    EXPECT_TRUE(Button(w, "NameSpeechCommand")->isEnabled());
    EXPECT_TRUE(Button(w, "SaveTranslationCommand")->isEnabled());
    QTest::mouseClick(Button(w, "NameSpeechCommand"), Qt::LeftButton);
    Box(w, "TranslationText")->setText("Smeeth");
    QTest::mouseClick(Button(w, "TestTranslationCommand"), Qt::LeftButton);
    zephra::test::SaveWindowShots(*w);
    QTest::mouseClick(Button(w, "SaveTranslationCommand"), Qt::LeftButton);
    EXPECT_EQ(Label(w, "TranslationSaveLabel"), "'SMITH' - 'Smeeth' Saved!");
    EXPECT_TRUE(Box(w, "NameText")->text().isEmpty());
    EXPECT_TRUE(Box(w, "TranslationText")->text().isEmpty());
    EXPECT_FALSE(Button(w, "SaveTranslationCommand")->isEnabled());
    EXPECT_FALSE(Button(w, "NameSpeechCommand")->isEnabled());

    QTest::mouseClick(Button(w, "SaveTranslationCommand"), Qt::LeftButton);  // nothing typed: a beep
    // The label is unchanged and the boxes were empty, so the second press saved nothing new.
    EXPECT_EQ(Label(w, "TranslationSaveLabel"), "'SMITH' - 'Smeeth' Saved!");
    w->close();
    EXPECT_TRUE(w->isVisible()) << "only Exit closes it";
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(Button(w, "ExitCommand"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
  });
  // One entry for each speaking button, in the order pressed: the first while the box held
  // "Smyth", the second after it was set to "Smeeth". Saving adds none.
  EXPECT_EQ(speech_.Spoken, (std::vector<std::string>{" Smyth", " Smeeth"}));
  // The entry keeps its own spelling, "Smith", and takes only the new translation; no second line
  // for "SMITH" is added.
  EXPECT_EQ(test::ReadRaw(NarratorTranslationsFile()), "Smith,Smeeth\r\n");
  // From the main window the table changed in memory at once.
  EXPECT_EQ(Narrator().Translations, (std::vector<NarratorTranslation>{{"Smith", "Smeeth"}}));
}

}  // namespace
}  // namespace zephra::gamescreen
