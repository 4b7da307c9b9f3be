/*
 * Works the custom sound window and the plate music window on a demo league whose sound folder
 * holds three small files. Sound choices pass through three places: the lists on screen, the table
 * in store::SoundSettings() and the sound file on disk. The tests check which step reaches which
 * place, reading the disk through OnDisk() or as raw bytes. FromMainMenu() opens the first window
 * by its menu entry, while the plate music test calls ShowBBPlateMusic() itself. In both cases the
 * action on the window must be queued before the call that opens it.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "store/setup/sound_defaults.h"
#include "gamescreen/windows/settings/plate_music_window.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_media_players.h"
#include "support/windows/window_shot.h"

namespace zephra::gamescreen {
namespace {

namespace fs = std::filesystem;

// A row is not an effect number: this row edits effect 64 of the table, which is why the checks
// below use 64.
constexpr int kUmpireTime = 42;  // the row of "Umpire - Time" in the effect list
// 41 letters and ".mp3" make 45 characters, five more than an entry of the table holds.
const std::string kLongName = std::string(41, 'L') + ".mp3";

// The demo league open with the default sounds, and three files in the sound
// folder, one of them with a name too long to store.
class SoundWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    test::OpenShippedDemoLeague(drive_);
    store::Folders().SoundFolder = DataRoot() / "Sounds/";
    store::DefaultSounds();
    // Written out at once, so the file exists and agrees with the table before a test changes
    // either.
    store::SaveSoundSettings();
    for (const std::string& name : {std::string("Cheer A.mp3"), std::string("Organ B.wav"), kLongName}) {
      test::WriteRaw(store::Folders().SoundFolder / name, "sound " + name);
    }
  }

  fs::path SoundsFile() const { return DataRoot() / store::SoundSettingsFileName(store::EditionYear); }
  // Entry (effect, slot) as the file holds it.
  std::string OnDisk(int effect, int slot) const {
    // One byte comes before the table, then entries of 40 bytes with the effect running fastest,
    // 71 effects to a slot. Entry (64, 3) is number 64 + 3 * 71 = 277 and starts at byte 1 + 40 *
    // 277 = 11081. A file too short to reach the entry makes substr() throw.
    return test::ReadRaw(SoundsFile()).substr(static_cast<std::size_t>(1 + 40 * (effect + slot * 71)), 40);
  }
  static std::string Padded(std::string name) {
    // Fills with blanks up to the entry's 40 bytes; a longer name would be cut to fit.
    name.resize(40, ' ');
    return name;
  }
  // Opens "Custom Sounds" from the main window's menu with `act` run on it.
  void FromMainMenu(const std::function<void(QWidget*)>& act) {
    shell::BBMAIN window;
    // An empty handler takes the place of whatever would run at the program's end, so the main
    // window can go away inside a test.
    window.SetProgramEnd([] {});
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), "BbSoundCustom");
      EXPECT_EQ(shown->windowTitle(), "Custom Sound Effects");
      act(shown);
    });
    window.findChild<QAction*>("CustomSoundsMenu")->trigger();
    // Without this check a window that did not open would pass unnoticed, since the expectations
    // inside `act` would not have run.
    EXPECT_TRUE(opened);
  }
  static QComboBox* Slot(QWidget* window, int slot) {
    return window->findChild<QComboBox*>(QString("SoundOptionList(%1)").arg(slot));
  }
  static void Choose(QComboBox* list, const QString& text) {
    // Setting the index from code does not emit textActivated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand. A text missing from the list gives index -1, yet the
    // signal still carries it.
    list->setCurrentIndex(list->findText(text));
    emit list->textActivated(text);
  }
};

TEST_F(SoundWindowsTest, ASlotChosenAndSavedReachesTheSoundFile) {
  FromMainMenu([&](QWidget* window) {
    auto* effects = window->findChild<QListWidget*>("SoundEffectList");
    ASSERT_EQ(effects->count(), 44);
    effects->setCurrentRow(kUmpireTime);
    for (int slot = 0; slot < 10; ++slot) {
      // The three default files repeat over the ten slots: slots 0, 1 and 2 get 1, 2 and 3, slot 3
      // gets 1 again, and slot 9 ends on 1.
      EXPECT_EQ(Slot(window, slot)->currentText().toStdString(), "Umpire Time " + std::to_string(slot % 3 + 1) + ".mp3");
    }
    // The test list leaves out the long name; the slot lists offer it.
    auto* tests = window->findChild<QListWidget*>("SoundList");
    // The two short names and the list's first line, which is not a file.
    EXPECT_EQ(tests->count(), 3);
    EXPECT_NE(Slot(window, 0)->findText(QString::fromStdString(kLongName)), -1);
    test::SaveWindowShots(*window);
    Choose(Slot(window, 3), "Cheer A.mp3");
    window->findChild<QPushButton*>("OkCommand")->click();
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_EQ(OnDisk(64, 3), Padded("Cheer A.mp3"));
  // The neighbouring slot keeps its default (4 % 3 + 1 = 2), so the save changed the chosen entry
  // and did not shift the table.
  EXPECT_EQ(OnDisk(64, 4), Padded("Umpire Time 2.mp3"));
}

TEST_F(SoundWindowsTest, ALongTestSelectionRefusesTheSlotAndTheFirstLineEmptiesIt) {
  FromMainMenu([&](QWidget* window) {
    window->findChild<QListWidget*>("SoundEffectList")->setCurrentRow(kUmpireTime);
    auto* tests = window->findChild<QListWidget*>("SoundList");
    tests->setCurrentRow(0);
    Choose(Slot(window, 1), "Organ B.wav");
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text, "Sound files must be 40 characters or less!");
    // The refused choice leaves the table as it was: slot 1 still has its default, 1 % 3 + 1 = 2.
    EXPECT_EQ(store::SoundSettings().SoundEffectFiles(64, 1).Str(), "Umpire Time 2.mp3");
    // With a short name chosen in the test list, the long name is stored cut.
    tests->setCurrentRow(1);
    Choose(Slot(window, 1), QString::fromStdString(kLongName));
    // Of the 45 characters the first 40 are kept, all of them the letter L; the last L and the
    // ending are lost.
    EXPECT_EQ(store::SoundSettings().SoundEffectFiles(64, 1).Str(), kLongName.substr(0, 40));
    Choose(Slot(window, 2), QString(99, '-'));
    // The 99 dashes are cut to the entry's 40 as well, so an emptied slot is stored as a full row
    // of dashes and not as blanks.
    EXPECT_EQ(store::SoundSettings().SoundEffectFiles(64, 2).Str(), std::string(40, '-'));
    window->close();
  });
}

TEST_F(SoundWindowsTest, RestoringTheDefaultsChangesTheTableInMemoryOnly) {
  store::SoundSettings().SoundEffectFiles(64, 0).Set("Mine.mp3");
  // Saved first, so that file and table both hold the custom name and a later difference can come
  // from the restore alone.
  store::SaveSoundSettings();
  const std::string before = test::ReadRaw(SoundsFile());
  FromMainMenu([&](QWidget* window) {
    window->findChild<QListWidget*>("SoundEffectList")->setCurrentRow(kUmpireTime);
    EXPECT_EQ(Slot(window, 0)->currentText(), "Mine.mp3");
    // The question comes up during the click below, so its answer has to be waiting already.
    dialogs_.yesNoAnswers.push_back(true);
    window->findChild<QPushButton*>("RestoreDefaultsCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Restore Default Sounds?");
    EXPECT_EQ(Slot(window, 0)->currentText(), "Umpire Time 1.mp3");
    window->close();
  });
  EXPECT_EQ(store::SoundSettings().SoundEffectFiles(64, 0).Str(), "Umpire Time 1.mp3");
  EXPECT_EQ(test::ReadRaw(SoundsFile()), before);
}

TEST_F(SoundWindowsTest, ATestLinePlaysUnlessItIsTheFirst) {
  test::RecordingMediaPlayers players;
  FromMainMenu([&](QWidget* window) {
    auto* tests = window->findChild<QListWidget*>("SoundList");
    emit tests->itemDoubleClicked(tests->item(0));
    emit tests->itemDoubleClicked(tests->item(1));
    window->close();
  });
  // The whole list is compared: the double click on the first line must add no call, and the
  // volume is set before the file.
  EXPECT_EQ(players.Calls, (std::vector<std::string>{
                               "volume 10 100", "file 10 " + (store::Folders().SoundFolder / "Cheer A.mp3").string()}));
}

// Adds one player with a known name to the sound fixture, in the side and slot the window is
// opened for.
class PlateMusicWindowTest : public SoundWindowsTest {
 protected:
  static constexpr int kSide = 2;
  static constexpr int kSlot = 6;
  void SetUp() override {
    SoundWindowsTest::SetUp();
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, kSlot);
    // The trailing blanks are deliberate: the window's texts and the file name in Music() must
    // come out without them.
    p.LastName.Set("Ortiz   ");
    p.FirstName.Set("Davey");
    store::PlayerRecord2& x = store::Sides().SidePlayers2(kSide, kSlot);
    // The boo flag counts once this field holds 'c'. With 0 here the box must open unticked
    // although BooOnTheRoad is 1; leaving by the exit button writes the 'c'.
    x.Field4582 = 0;
    x.BooOnTheRoad = 1;
  }
  fs::path Music() const { return store::Folders().SoundFolder / "Plate_Ortiz_Davey.mp3"; }
};

TEST_F(PlateMusicWindowTest, AssigningDeletingAndTheBooKeptByExitOnly) {
  test::RecordingMediaPlayers players;
  platform::ActOnNextModal([&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Davey Ortiz Plate Music");
    EXPECT_EQ(window->findChild<QPushButton*>("AssignToCommand")->text(), "Assign To Ortiz");
    EXPECT_EQ(window->findChild<QPushButton*>("PlayerLastFirstCommand")->text(), "Play Davey Ortiz Plate Music");
    auto* boo = window->findChild<QCheckBox*>("PlateBooRoadCheck");
    EXPECT_FALSE(boo->isChecked()) << "an unmarked record starts without the boo";
    test::SaveWindowShots(*window);
    window->findChild<QPushButton*>("AssignToCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "You must specify a file to assign!");
    auto* files = window->findChild<QListWidget*>("File1");
    files->setCurrentItem(files->findItems("Cheer A.mp3", Qt::MatchExactly).front());
    window->findChild<QPushButton*>("AssignToCommand")->click();
    EXPECT_EQ(test::ReadRaw(Music()), "sound Cheer A.mp3");
    emit files->itemDoubleClicked(files->currentItem());
    window->findChild<QPushButton*>("DeletePlateMuscCommand")->click();
    EXPECT_TRUE(fs::exists(Music()));
    // Deleting empties the file and leaves it in place, so a file of zero bytes stands for no
    // music.
    EXPECT_EQ(fs::file_size(Music()), 0u);
    boo->setChecked(true);
    window->findChild<QPushButton*>("ExitCommand")->click();
  });
  ShowBBPlateMusic(kSide, kSlot);
  EXPECT_EQ(store::Sides().SidePlayers2(kSide, kSlot).BooOnTheRoad, 1);
  EXPECT_EQ(store::Sides().SidePlayers2(kSide, kSlot).Field4582, 'c');
  // The expected path is put in normal form because the comparison is by text, where two spellings
  // of one path would differ.
  EXPECT_EQ(players.Calls.front(), "file 10 " + (store::Folders().SoundFolder / "Cheer A.mp3").lexically_normal().string());

  platform::ActOnNextModal([](QWidget* window) {
    EXPECT_TRUE(window->findChild<QCheckBox*>("PlateBooRoadCheck")->isChecked());
    // Unticked and then closed without the exit button, so the stored 1 must survive.
    window->findChild<QCheckBox*>("PlateBooRoadCheck")->setChecked(false);
    window->close();
  });
  ShowBBPlateMusic(kSide, kSlot);
  EXPECT_EQ(store::Sides().SidePlayers2(kSide, kSlot).BooOnTheRoad, 1) << "the close box keeps no choice";
}

}  // namespace
}  // namespace zephra::gamescreen
