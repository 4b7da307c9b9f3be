/*
 * Drives the game preferences window through its named Qt controls and checks the result in the
 * setup file's raw bytes, in the shared in-memory setup and game state, and in what the window
 * shows when opened again. Each test starts from a freshly loaded setup, opens a window, changes
 * controls, and then presses OK or another button. The second fixture also fills the shared game,
 * side, team and park records before a window opens, because the window then offers managers,
 * logos, park and weather. Answers to questions and colour choices must be set before the click
 * that asks for them.
 */
#include "gamescreen/windows/game_setup/game_setup_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "game/state.h"
#include "platform/color_chooser.h"
#include "platform/qt/qt_picture_box.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"
#include "support/draws/scripted_draws.h"
#include "support/windows/modal_route.h"

namespace zephra::gamescreen {
namespace {

// Answers every colour choice with the next queued colour.
class FakeColorChooser : public platform::ColorChooser {
 public:
  // The chooser is installed as long as this object lives. As a fixture member it is in place
  // before SetUp runs, and it uninstalls itself when the fixture is destroyed.
  FakeColorChooser() { platform::InstallColorChooser(this); }
  ~FakeColorChooser() override { platform::InstallColorChooser(nullptr); }
  std::optional<std::int32_t> ChooseColor(std::int32_t initial, std::string_view title) override {
    initials.push_back(initial);
    titles.emplace_back(title);
    return answer;
  }
  // Empty until a test sets it, then returned for each request until changed.
  std::optional<std::int32_t> answer;
  std::vector<std::int32_t> initials;
  std::vector<std::string> titles;
};

class GameSetupWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::LoadSetupFile();
  }

  // A missing control is recorded as a failure under its name, but null is still returned, because
  // gtest's ASSERT macros cannot be used in a function that returns a value.
  template <class T>
  static T* Find(const QWidget& window, const char* name) {
    T* control = window.findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // The text must match a whole entry exactly once. With no match, value(0) gives null, where
  // indexing the empty list would be out of range.
  static QListWidgetItem* Item(const QWidget& window, const char* list, const char* text) {
    const QList<QListWidgetItem*> items = Find<QListWidget>(window, list)->findItems(text, Qt::MatchExactly);
    EXPECT_EQ(items.size(), 1) << list << " " << text;
    return items.value(0);
  }

  // Returns void because ASSERT_TRUE needs it. A failed wait leaves this helper only, and the
  // calling test goes on.
  static void Open(BBGAMESETUP& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  // Reads the file anew on each call, so a check sees what is on disk at that moment and not what
  // the window or the store holds.
  std::string SavedSetup() const { return test::ReadRaw(DataRoot() / "BaseballSetup.dat"); }

  // The cast keeps bytes above 127 positive; 0xFF reads as 255 and not -1. Offsets count from
  // zero, and at() throws if the file is too short.
  int SavedByte(std::size_t offset) const { return static_cast<unsigned char>(SavedSetup().at(offset)); }
  int SavedWord(std::size_t offset) const { return SavedByte(offset) | (SavedByte(offset + 1) << 8); }
  // Numbers are stored low byte first. For the bytes 56 34 12 00 (hex), the low word is 0x3456 and
  // the high word 0x0012, which together make 0x123456.
  std::int32_t SavedLong(std::size_t offset) const { return SavedWord(offset) | (SavedWord(offset + 2) << 16); }

  FakeColorChooser colors_;
};

TEST_F(GameSetupWindowTest, OkStoresEveryKindOfControlAndTheWindowShowsItAgain) {
  {
    // The inner scope destroys this window before the second one is built, so nothing checked
    // later can come from leftover controls.
    BBGAMESETUP window;
    Open(window);
    EXPECT_EQ(Find<QPushButton>(window, "Command1")->text(), "Ok");
    Find<QComboBox>(window, "ScoreboardList")->setCurrentIndex(0);
    Item(window, "GameDisplayOptionList", "Pitch Type")->setSelected(true);
    Item(window, "GameDisplayOptionList", "Main Batter Photo")->setSelected(false);
    Find<QRadioButton>(window, "BiasOption(2)")->setChecked(true);
    Find<QSlider>(window, "NarratorScroll")->setValue(7);
    Find<QSlider>(window, "VolumeScroll(0)")->setValue(40);
    Find<QCheckBox>(window, "ERACheck")->setChecked(false);
    Find<QCheckBox>(window, "LobCheck")->setChecked(true);
    Find<QComboBox>(window, "LineupDesign")->setCurrentIndex(1);
    colors_.answer = 0x123456;
    Find<QPushButton>(window, "Command3")->click();
    EXPECT_EQ(colors_.initials, std::vector<std::int32_t>{16777215});
    Find<QPushButton>(window, "Command1")->click();
    EXPECT_FALSE(window.isVisible());
  }
  EXPECT_EQ(SavedByte(16463), 0);
  EXPECT_EQ(SavedByte(26683), 1);
  EXPECT_EQ(SavedByte(16686), 0);
  EXPECT_EQ(SavedByte(14959), 2);
  EXPECT_EQ(SavedWord(17036), 7);
  EXPECT_EQ(SavedWord(16787), 40);
  EXPECT_EQ(SavedByte(14938), 0);
  EXPECT_EQ(SavedByte(14943), 1);
  EXPECT_EQ(SavedByte(28149), 1);
  EXPECT_EQ(SavedLong(14891), 0x123456);

  // Loads the setup back from disk, so the second window shows what the file kept.
  store::LoadSetupFile();
  BBGAMESETUP window;
  Open(window);
  EXPECT_EQ(Find<QComboBox>(window, "ScoreboardList")->currentIndex(), 0);
  EXPECT_TRUE(Item(window, "GameDisplayOptionList", "Pitch Type")->isSelected());
  EXPECT_FALSE(Item(window, "GameDisplayOptionList", "Main Batter Photo")->isSelected());
  // This entry was never touched; it shows that changing its neighbours in the list left it
  // selected.
  EXPECT_TRUE(Item(window, "GameDisplayOptionList", "Pitch Count")->isSelected());
  EXPECT_TRUE(Find<QRadioButton>(window, "BiasOption(2)")->isChecked());
  EXPECT_EQ(Find<QSlider>(window, "NarratorScroll")->value(), 7);
  EXPECT_EQ(Find<QSlider>(window, "VolumeScroll(0)")->value(), 40);
  EXPECT_FALSE(Find<QCheckBox>(window, "ERACheck")->isChecked());
  EXPECT_TRUE(Find<QCheckBox>(window, "LobCheck")->isChecked());
  EXPECT_EQ(Find<QComboBox>(window, "LineupDesign")->currentIndex(), 1);
  // The stored colour has red in its lowest byte, while a style sheet writes red first. So
  // 0x123456 becomes #563412.
  EXPECT_TRUE(Find<QWidget>(window, "ScoreboardLabel")->styleSheet().contains("#563412"));
}

TEST_F(GameSetupWindowTest, TooManyChalkboardPartsStopTheSaveOnTheChalkboardTab) {
  BBGAMESETUP window;
  Open(window);
  Item(window, "ChalkBoardIconList", "Position")->setSelected(true);
  Item(window, "ChalkBoardIconList", "Initials")->setSelected(true);  // with "Rating": three parts
  // Taken after the chalkboard choices but before the edits below, so the later comparison shows
  // that the refused OK wrote nothing at all.
  const std::string before = SavedSetup();
  // Moves away from the chalkboard tab, so that finding index 1 afterwards proves the refused OK
  // switched tabs.
  Find<QTabWidget>(window, "PreferenceTabs")->setCurrentIndex(4);
  Item(window, "FieldersLabelList", "Position")->setSelected(true);
  Find<QCheckBox>(window, "ERACheck")->setChecked(false);
  Find<QPushButton>(window, "Command1")->click();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(Find<QTabWidget>(window, "PreferenceTabs")->currentIndex(), 1);
  EXPECT_EQ(SavedByte(17417), 0);
  EXPECT_EQ(SavedByte(14938), 1);
  EXPECT_EQ(SavedSetup(), before);

  // One part fewer and the same OK saves everything.
  Item(window, "ChalkBoardIconList", "Initials")->setSelected(false);
  // The edits made before the refusal are still in the controls, so this OK stores them too: the
  // fielders' label byte becomes 1 and the ERA byte 0.
  Find<QPushButton>(window, "Command1")->click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_EQ(SavedByte(17412), 1);
  EXPECT_EQ(SavedByte(17417), 1);
  EXPECT_EQ(SavedByte(14938), 0);
}

TEST_F(GameSetupWindowTest, FourBattingLineBoxesShowTheNote) {
  BBGAMESETUP window;
  Open(window);
  const char* boxes[] = {"DTHRCheck", "KandWalkCheck", "FieldingStatsCheck", "BattingAverageCheck", "BatterLobCheck",
                         "BattingOPSCheck"};
  // Clears all six boxes first, so the count starts from zero whatever the loaded setup had
  // checked.
  for (const char* box : boxes) Find<QCheckBox>(window, box)->setChecked(false);
  QWidget* note = Find<QWidget>(window, "AllFourDisplayedLabel");
  // isHidden reads the note's own hidden flag. isVisible would also be false whenever the note's
  // tab page is not the current one.
  EXPECT_TRUE(note->isHidden());
  for (int i = 0; i < 4; ++i) Find<QCheckBox>(window, boxes[i])->setChecked(true);
  EXPECT_FALSE(note->isHidden());
  Find<QCheckBox>(window, "DTHRCheck")->setChecked(false);
  EXPECT_TRUE(note->isHidden());
}

TEST_F(GameSetupWindowTest, TheStatBoxLayoutsButtonOpensTheBatterAndPitcherDisplay) {
  BBGAMESETUP window;
  Open(window);
  auto* button = Find<QPushButton>(window, "BatterPitcherDisplayCommand");
  EXPECT_EQ(button->text().toStdString(), "Batter/Pitcher Stat Box Layouts");
  test::ExpectWindow("BBBatterPitcherDisplay", [button] { button->click(); },
                     [](QWidget* shown) { EXPECT_EQ(shown->windowTitle(), "Batter/Pitcher Display"); });
}

TEST_F(GameSetupWindowTest, AlwaysAndNeverSetThePitchModeLists) {
  BBGAMESETUP window;
  Open(window);
  auto* basesEmpty = Find<QComboBox>(window, "BasesEmptyList");
  auto* runnersOn = Find<QComboBox>(window, "RunnersOnList");
  auto* score = Find<QComboBox>(window, "ScoreWithin");
  // Starts away from the first entry, so the reset to "Any Score" can be seen.
  score->setCurrentIndex(3);
  Find<QPushButton>(window, "AlwaysCommand")->click();
  EXPECT_EQ(basesEmpty->currentIndex(), 1);
  EXPECT_EQ(runnersOn->currentIndex(), 1);
  EXPECT_EQ(score->currentText(), "Any Score");
  // The buttons change the in-memory setup at once; OK has not been pressed here.
  EXPECT_EQ(store::Setup().BasesEmptyChoice, 1);
  EXPECT_EQ(store::Setup().RunnersOnChoice, 1);
  EXPECT_EQ(store::Setup().ScoreWithinChoice, 0);
  Find<QPushButton>(window, "NeverCommand")->click();
  EXPECT_EQ(basesEmpty->currentIndex(), 0);
  EXPECT_EQ(runnersOn->currentIndex(), 0);
  EXPECT_EQ(score->currentIndex(), 0);
  EXPECT_EQ(store::Setup().BasesEmptyChoice, 0);
}

TEST_F(GameSetupWindowTest, TheScreenNameTurnsRedAsTheDefaultAndAnEmptyOneReadsBackAsIt) {
  BBGAMESETUP window;
  Open(window);
  auto* name = Find<QLineEdit>(window, "ScreenNameText");
  EXPECT_EQ(name->text(), "MyName");
  name->setText("Casey");
  EXPECT_FALSE(name->styleSheet().contains("#ff4040"));
  // The default name is recognised despite the different case and the trailing space.
  name->setText("myname ");
  EXPECT_TRUE(name->styleSheet().contains("#ff4040"));
  name->setText("");
  Find<QPushButton>(window, "Command1")->click();
  // The name field is 20 characters wide: the six letters of the default and 14 spaces of padding.
  EXPECT_EQ(SavedSetup().substr(17115, 20), "MyName              ");
  // OK only hid the window, so the same object is shown again and the name pointer is still valid.
  Open(window);
  EXPECT_EQ(name->text(), "MyName");
}

// The narrator's speed runs as far as the setup file keeps it.
TEST_F(GameSetupWindowTest, TheNarratorSpeedRunsToTen) {
  BBGAMESETUP window;
  Open(window);
  auto* speed = Find<QSlider>(window, "NarratorScroll");
  EXPECT_EQ(speed->minimum(), 0);
  EXPECT_EQ(speed->maximum(), 10);
  // A QSlider cuts values to its range, so a lower maximum would make the saved word smaller than
  // 10.
  speed->setValue(10);
  Find<QCheckBox>(window, "NarratorPregameCheck")->setChecked(true);
  Find<QPushButton>(window, "Command1")->click();
  EXPECT_EQ(SavedWord(17036), 10);
  EXPECT_EQ(SavedWord(17032), 1);
}

TEST_F(GameSetupWindowTest, DefaultAllRefillsTheWindowAndOkKeepsTheDefaults) {
  BBGAMESETUP window;
  Open(window);
  Find<QComboBox>(window, "ScoreboardList")->setCurrentIndex(0);
  Find<QCheckBox>(window, "ERACheck")->setChecked(false);
  // The scoreboard choice reaches the file as soon as it is made, before OK, so the reset has a
  // changed value on disk to undo.
  EXPECT_EQ(SavedByte(16463), 0);
  dialogs_.yesNoAnswers = {true};
  Find<QPushButton>(window, "DefaultAllGamePreferencesCommand")->click();
  EXPECT_EQ(dialogs_.shown.back().text, "Reset All Game Preferences To Original Settings?");
  EXPECT_EQ(Find<QComboBox>(window, "ScoreboardList")->currentIndex(), 2);
  EXPECT_TRUE(Find<QCheckBox>(window, "ERACheck")->isChecked());
  Find<QPushButton>(window, "Command1")->click();
  EXPECT_EQ(SavedByte(16463), 2);
  EXPECT_EQ(SavedByte(14938), 1);
}

// A game loaded: who manages each side, logos, park and weather.
class GameLoadedTest : public GameSetupWindowTest {
 protected:
  static constexpr int kPark = 9;

  // The base loads the setup first. Each side holds a team number that indexes the team records,
  // so side 2 is team 12, whose 1990 season appears in the park effect title.
  void SetUp() override {
    GameSetupWindowTest::SetUp();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.GameType = game::GameKind::Exhibition;
    g.Weather.Temperature = 70;
    g.SideManagerType[1] = game::ManagerType::Computer;
    g.SideManagerType[2] = game::ManagerType::Computer;
    store::Sides().SideTeam[1] = 3;
    store::Sides().SideTeam[2] = 12;
    store::Teams(3).City.Set("Harbor");
    store::Teams(12).City.Set("Summit");
    store::Teams(12).Season = 1990;
    store::Ballparks().CurrentPark = kPark;
    store::Parks(kPark).ParkName.Set("Summit Yard");
  }

  // Writes a real picture that Qt can load. The folder is made first because QImage::save does not
  // create it, and the fill is needed because a new QImage holds undefined pixels.
  void Picture(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
  }
};

TEST_F(GameLoadedTest, TwoComputerManagersOpenAsHuman) {
  BBGAMESETUP window;
  Open(window);
  EXPECT_EQ(Find<QPushButton>(window, "Command1")->text(), "Play!");
  EXPECT_TRUE(Find<QRadioButton>(window, "HUMANOption(1)")->isChecked());
  EXPECT_TRUE(Find<QRadioButton>(window, "HUMANOption(2)")->isChecked());
  EXPECT_EQ(Find<QLabel>(window, "TeamLabel(1)")->text(), "Harbor");
  EXPECT_FALSE(Find<QGroupBox>(window, "MANAGERFrame(2)")->isHidden());
  // While a game waits, the window closes only through its OK button.
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible());
}

TEST_F(GameLoadedTest, ShortOrPathLikeLogosAreHidden) {
  const auto logos = store::Folders().LogoFolder;
  test::WriteRaw(logos / "Harbor.jpg", std::string(49, 'x'));
  store::Teams(3).LogoFile.Set("Harbor.jpg");
  Picture(logos / "sub" / "Summit.bmp");
  // A valid picture does stand in the subfolder, yet a logo name that contains a folder leaves the
  // image hidden.
  store::Teams(12).LogoFile.Set("sub\\Summit.bmp");
  BBGAMESETUP window;
  Open(window);
  EXPECT_TRUE(Find<QWidget>(window, "TeamImage(1)")->isHidden());
  EXPECT_TRUE(Find<QWidget>(window, "TeamImage(2)")->isHidden());

  Picture(logos / "Summit.bmp");
  store::Teams(12).LogoFile.Set("Summit.bmp");
  // Refreshes side 2 alone in the open window, with the same kind of picture now directly in the
  // logo folder.
  window.DisplayTeamImage(2);
  EXPECT_FALSE(Find<QWidget>(window, "TeamImage(2)")->isHidden());
}

TEST_F(GameLoadedTest, ParkEffectNeedsASeasonFrom1880AndACoveredParkHasNoWeather) {
  BBGAMESETUP window;
  Open(window);
  auto* effect = Find<QGroupBox>(window, "ParkEffectFrame");
  auto* weather = Find<QGroupBox>(window, "WeatherFrame");
  EXPECT_FALSE(effect->isHidden());
  EXPECT_EQ(effect->title(), "Summit Yard-1990");
  EXPECT_TRUE(weather->isEnabled());
  EXPECT_EQ(Find<QComboBox>(window, "TempList")->currentText(), "70 degrees");
  window.hide();

  // 1879 is the last season below the limit. Opening the window again makes it read the changed
  // season and roof.
  store::Teams(12).Season = 1879;
  store::Parks(kPark).Roof = 1;
  Open(window);
  EXPECT_TRUE(effect->isHidden());
  EXPECT_FALSE(weather->isEnabled());
}

TEST_F(GameLoadedTest, ThreateningChosenBeforeTheStartDrawsTheChance) {
  BBGAMESETUP window;
  Open(window);
  // Created after the window is open and before the choice, because picking "Threatening" makes
  // the draws at once. All three scripted draws must be used.
  test::ScriptedDraws script;
  script.Int(10, 7).Int(9, 8).Int(9, 2);
  Find<QComboBox>(window, "PrecipList")->setCurrentText("Threatening");
  script.ExpectAllUsed();
  EXPECT_EQ(game::Game().Weather.RainChance, 80);
}

TEST_F(GameLoadedTest, NoToMakingANewPictureLastingShowsItButLeavesTheParksFile) {
  const auto folder = store::Folders().BallparkFolder;
  Picture(folder / "NewDay.bmp");
  std::filesystem::create_directories(store::Folders().ProgramFolder);
  const std::filesystem::path parksFile = store::Folders().ProgramFolder / "PARKS";
  const std::string parksBefore = test::ReadRaw(parksFile);
  BBGAMESETUP window;
  Open(window);
  Find<QPushButton>(window, "FineNewAlternateImageCommand")->click();
  auto* files = Find<QListWidget>(window, "AlternateImageFile");
  // Must be an ASSERT, since front() on an empty list below would be undefined.
  ASSERT_EQ(files->findItems("NewDay.bmp", Qt::MatchExactly).size(), 1);
  files->setCurrentItem(files->findItems("NewDay.bmp", Qt::MatchExactly).front());
  dialogs_.yesNoAnswers = {false};
  Find<QPushButton>(window, "UseAboveAsStandardCommand")->click();
  EXPECT_EQ(dialogs_.shown.back().text, "Would you like this change to be permanent?");
  EXPECT_EQ(Find<platform::PictureBox>(window, "ParkImage(0)")->PictureFile(), folder / "NewDay.bmp");
  // Answering no still changes the park record in memory; only the parks file stays as it was.
  EXPECT_EQ(store::EraPhoto(store::Parks(kPark), 0, store::ParkPhotoKind::Day).Str(), "NewDay.bmp");
  EXPECT_EQ(test::ReadRaw(parksFile), parksBefore);

  // Answering yes, this time through the other button, does rewrite the parks file.
  dialogs_.yesNoAnswers = {true};
  Find<QPushButton>(window, "Command7")->click();
  EXPECT_NE(test::ReadRaw(parksFile), parksBefore);
}

}  // namespace
}  // namespace zephra::gamescreen
