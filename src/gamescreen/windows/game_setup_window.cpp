/*
 * Runs the game preferences dialog, which also picks managers, era and park for a game about to
 * start. The constructor builds the pages, then fills, binds and connects the controls by object
 * name from shared tables, so a name in a page must match its table entry. Settings move between
 * controls and the setup record in groups, one per StorePhase: Show fills the controls, Store
 * writes them back. Activate reloads everything on show, and SaveSettings stores the groups in
 * order and writes the file. The loading_ flag keeps handlers quiet while code, not the user,
 * changes controls.
 */
#include "gamescreen/windows/game_setup_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "engine/state.h"
#include "engine/step/game_weather.h"
#include "gamescreen/game_setup.h"
#include "gamescreen/preference_lists.h"
#include "gamescreen/preference_rules.h"
#include "gamescreen/preference_windows.h"
#include "gamescreen/team_logo.h"
#include "gamescreen/windows/park_choice_frames.h"
#include "narration/startup_tables.h"
#include "platform/color_chooser.h"
#include "platform/dialogs.h"
#include "platform/qt_color_chooser.h"
#include "platform/qt_folder_file_list.h"
#include "platform/qt_frame_builder.h"
#include "platform/qt_picture_box.h"
#include "platform/qt_text.h"
#include "platform/system_info.h"
#include "shell/main_window.h"
#include "store/file_error.h"
#include "store/file_names.h"
#include "store/league/league_teams.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/sides.h"

namespace zephra::gamescreen {

namespace {

using platform::FrameBuilder;
using platform::ToQString;

// These must match the order of the addTab calls in the constructor: SaveSettings jumps to the
// page that holds the setting to mend.
constexpr int kChalkboardTab = 1;
constexpr int kGameScreenTab = 0;
constexpr char kTitle[] = "Game Preferences";

// Controls whose change saves the settings.
constexpr std::string_view kSaveOnChange[] = {
    "ScoreboardList", "ScoreboardTeamrRecordsCheck", "ScoreBoardNameList(1)", "ScoreBoardNameList(2)",
    "ScoreboardLOBCheck", "PlayCallBoxType", "PlayCallBoxSizeList", "MainBatterPitcherPhotoSize", "LineupDesign",
    "GameDisplayOptionList", "FullScreenPlayByPlaySizeList", "BuntLocationList",
};

// Controls whose change redraws the fielder samples.
constexpr std::string_view kSampleOnChange[] = {
    "PlayerPhotoList", "FieldersLabelList", "FielderFontBoldCheck", "ChalkBoardIconList", "PlayerBorderStyleList",
    "FontList",
};

// The six boxes of the box score's batting line.
constexpr std::string_view kBattingLineChecks[] = {
    "DTHRCheck", "KandWalkCheck", "FieldingStatsCheck", "BattingAverageCheck", "BatterLobCheck", "BattingOPSCheck",
};

// The Windows versions on which the sound compatibility box was offered.
constexpr std::string_view kCompatibilityVersions[] = {"Windows XP", "Windows 95", "Windows 98", "Windows 2000"};
// Written to the setup record at each activation. On the listed Windows versions, a record that
// does not yet hold it gets the compatibility mode switched on; one that does keeps the user's own
// choice.
constexpr std::uint8_t kCompatibilityOffered = 22;

// A tab page: the frames of each column top to bottom, scrolled when the
// window is smaller than the page.
QWidget* Page(std::initializer_list<std::initializer_list<QWidget*>> columns) {
  // The layouts reparent the frames to the content widget, which the scroll area then owns, so the
  // caller has nothing to delete.
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  for (const auto& column : columns) {
    auto* stack = new QVBoxLayout;
    for (QWidget* frame : column) stack->addWidget(frame);
    // The stretch takes up spare height, so short columns stay at the top instead of spreading
    // out.
    stack->addStretch(1);
    row->addLayout(stack, 1);
  }
  auto* scroll = new QScrollArea;
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // The content must have its layout before it is handed to the scroll area, or it may not become
  // visible.
  scroll->setWidget(content);
  return scroll;
}

// The minimum height keeps a sample visible while its caption is still empty.
QLabel* Sample(std::string_view name, std::string_view text) {
  auto* label = new QLabel(ToQString(text));
  label->setObjectName(ToQString(name));
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumHeight(28);
  return label;
}

// Replaces the label's whole style sheet, so anything else the label needs must come in through
// extra. That part stands last and wins over the two colours.
void Paint(QLabel* label, std::int32_t fore, std::int32_t back, const QString& extra = {}) {
  label->setStyleSheet(QString("color: %1; background-color: %2; %3")
                           .arg(platform::ToQColor(fore).name(), platform::ToQColor(back).name(), extra));
}

// Styles 1 and 2 differ in corner radius. Style 3 tells the two samples apart: label 0 has no
// border and label 1 a square one. Any other value gives the square border.
QString BorderStyle(int style, int labelIndex) {
  switch (style) {
    case 1:
      return "border: 1px solid black; border-radius: 6px;";
    case 2:
      return "border: 1px solid black; border-radius: 14px;";
    case 3:
      return labelIndex == 0 ? "border: none;" : "border: 1px solid black;";
    default:
      return "border: 1px solid black;";
  }
}

}  // namespace

// The order of the steps matters: the pages and the bottom bar must be children of the window
// before FillLists, BindSettings and ConnectHandlers search for controls by name.
BBGAMESETUP::BBGAMESETUP(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGAMESETUP");
  setWindowTitle(kTitle);
  // Held until the end of construction, so that changes made while building are not taken for the
  // user's and saved.
  loading_ = true;
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("PreferenceTabs");
  tabs_->addTab(GameScreenPage(), "Game Screen");
  tabs_->addTab(VideoAndFieldPage(), "Field And Video");
  tabs_->addTab(PlayByPlayPage(), "Play-By-Play");
  tabs_->addTab(NarratorAndSoundPage(), "Narrator And Sound");
  tabs_->addTab(BoxScorePage(), "Box Scores");
  tabs_->addTab(OpeningScreenPage(), "Opening And Reports");
  parks_ = new ParkChoiceFrames;
  tabs_->addTab(Page({{parks_}}), "Park And Weather");
  tabs_->setCurrentIndex(0);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addWidget(ManagerFrames());

  FillLists();
  BindSettings();
  ConnectHandlers();
  // Titles, team names and the folder stay blank until Activate fills them.
  for (const auto& [side, frame] : managerFrames_) frame->setTitle({});
  for (const auto& [side, label] : teamLabels_) label->clear();
  gameFolder_->clear();
  resize(1180, 800);
  loading_ = false;
}

// The quoted names are lookup keys, not captions. "ScoreboardTeamrRecordsCheck" is spelled the
// same way in kSaveOnChange, so a change here has to be made there too.
QWidget* BBGAMESETUP::GameScreenPage() {
  FrameBuilder lineups(nullptr, "Lineup Display");
  lineups.List("LineupDesign", "Lineup Design");
  lineups.List("LineupDisplayType(0)", "3/4");
  lineups.List("LineupDisplayType(1)", "Full");

  FrameBuilder display(nullptr, "Game Display Options");
  display.List("MainBatterPitcherPhotoSize", "Main Batter/Pitcher Photo Size");
  display.List("LineupFontSize", "Lineup Font Size");
  display.List("BuntLocationList", "Bunt Rating Location");
  display.MultiList("GameDisplayOptionList", {}, 10);
  display.Button("BatterPitcherDisplayCommand", "Batter/Pitcher Stat Box Layout");

  FrameBuilder scoreboard(nullptr, "Scoreboard");
  scoreboard.List("ScoreboardList", "Scoreboard");
  scoreboard.Check("ScoreboardTeamrRecordsCheck", "Team Records");
  scoreboard.Check("ScoreboardLOBCheck", "Scoreboard LOB Display");
  scoreboard.Check("InningPlusOutBoxCheck", "Additional Inning + Out Box Above PBP");
  // The number in the name is the side, 1 for the visitors and 2 for the home team. SaveSettings
  // refuses to save while the visitors' list has no selection.
  scoreboard.List("ScoreBoardNameList(1)", "Visiting Team (Large Scoreboard)");
  scoreboard.List("ScoreBoardNameList(2)", "Home Team (Large Scoreboard)");
  scoreboard.Add(ColorButton("Command3", "Foreground"));
  scoreboard.Add(ColorButton("Command4", "Background"));
  scoreboardSample_ = Sample("ScoreboardLabel", "R H E");
  scoreboard.Add(scoreboardSample_);

  FrameBuilder diamond(nullptr, "Diamond Display");
  diamond.List("DiamondList", "Diamond");
  diamond.List("OrientationList", "Orientation");

  FrameBuilder fullScreen(nullptr, "Full Screen Setup");
  fullScreen.List("PlayCallBoxType", "Play Call Box");
  fullScreen.List("PlayCallBoxSizeList", "Play Call Box Size");
  fullScreen.List("FullScreenPlayByPlaySizeList", "Play-By-Play Box Height");
  fullScreen.List("PitcherStatisticsDisplayList", "Pitcher Stat Box Location");
  fullScreen.List("BatterStatisticsDisplayList", "Batter Stat Box Location");
  fullScreen.List("FullScreenLineupDisplayList", "Team Lineups");

  FrameBuilder matchup(nullptr, "Matchup Analysis");
  matchup.List("OutcomeBoxRunInningList", "Display Run Estimates Beginning In");
  matchup.List("AnalysisDisplayTypeList", "Display Type");
  matchup.Label("OutcomeAnalysisNote",
                "Note: Outcome analysis box will be displayed on the game screen if permitted by league rules.");

  return Page({{lineups.Frame(), display.Frame()},
               {scoreboard.Frame(), diamond.Frame()},
               {fullScreen.Frame(), matchup.Frame()}});
}

// Holds the chalkboard and fielder settings together with their samples, which ShowSamples
// repaints.
QWidget* BBGAMESETUP::VideoAndFieldPage() {
  FrameBuilder chalkboard(nullptr, "Video Chalkboard Icons");
  constexpr std::string_view kSizes[] = {"Small Icons", "Playing Field Labels (at left)", "Player Photo",
                                         "Player Photo + Name"};
  chalkboard.Options("ChalkboardSizeOption", kSizes);
  chalkboard.MultiList("ChalkBoardIconList", {}, 6);
  // The note informs; the limit is enforced in SaveSettings through ChalkboardIconsOverLimit.
  chalkboard.Label("ChalkboardLimitNote", "Maximum Of 2 Icon Display Selections.");
  chalkboardSample_ = Sample("ChalkboardSampleLabel", {});
  // The height goes with the circle style in ShowSamples: a radius of 16 is half of 32, which
  // makes the ends fully round.
  chalkboardSample_->setFixedSize(80, 32);
  chalkboard.Add(chalkboardSample_);

  FrameBuilder video(nullptr, "Video Display");
  video.Check("ChalkBoardCheck", "Display Video Chalkboard");
  video.Label("VideoSpeedLabel", "Fast..............Video Speed..............Slow");
  video.Slider("ChalkBoardScroll", {}, 0, 200);
  video.Check("HideStatsCheck", "Hide Stats During Video (full screen)");
  video.Check("LimitVideoExtrasCheck", "Limit Video Extras (foul balls, mound trips, fights, etc.)");

  FrameBuilder field(nullptr, "Playing Field Displays");
  field.MultiList("PlayerPhotoList", "Playing Field Photos", 7);
  field.List("PlayerPhotoSizeList", "Player Photo Size");
  field.MultiList("FieldersLabelList", "Fielders, Batters, Base Runners:", 6);
  field.List("PlayerBorderStyleList", "Player Label Border Style");
  field.List("FontList", "Player Label Font Size");
  field.Check("FielderFontBoldCheck", "Font Bold");
  // Two samples are needed because border style 3 draws label 0 and label 1 differently. They have
  // no names and are reached through the array.
  for (int i = 0; i <= 1; ++i) {
    QLabel* sample = samplePlayerLabels_.Add(i, Sample({}, {}));
    // The size hint becomes the greatest width, so the border sits close round the caption instead
    // of spanning the column.
    sample->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    field.Add(sample);
  }
  photoSample_ = Sample("PhotoSampleLabel", {});
  photoSample_->setMinimumHeight(70);
  field.Add(photoSample_);

  FrameBuilder cards(nullptr, "Post-Play Player Cards");
  cards.MultiList("PostPlayPlayerCardList", {}, 9);
  cards.List("PostPlayPlayerCardPopupCloseList", "Pause Before Closing Pop-Up Player Card");

  FrameBuilder icons(nullptr, "Post-Play Outcome Icons");
  icons.MultiList("PostPlayPopupList", {}, 8);

  return Page({{chalkboard.Frame(), video.Frame()}, {field.Frame()}, {cards.Frame(), icons.Frame()}});
}

// The era list, the two computer-manager boxes and the phrase file list are kept as members
// because they have handlers or rules of their own beyond the setting tables.
QWidget* BBGAMESETUP::PlayByPlayPage() {
  FrameBuilder pbp(nullptr, "Play-By-Play");
  pbp.Label("PlaySpeedLabel", "Play-By-Play Speed");
  pbp.Slider("PLAYSPEEDScroll", {}, 0, 20);
  pbp.Label("PlaySpeedEnds", "Fast..................................Slow");
  pbp.List("ComputerList", "Computer Vs Computer");
  pbp.Check("GameStartCommentsCheck", "Start Of Game Comments");
  pbp.Check("PRESWINGCheck", "Batter Comments");
  pbp.Check("PitcherCommentsCheck", "New Pitcher Comments");
  pbp.Check("InningWrapCheck", "Inning Recap");
  pbp.Check("BaseCheck", "Base Runner Situation");
  pbp.Check("HRdistancePBPCheck", "HR Distance");
  pbp.Check("TeamColorCheck", "Team Colors");
  pbp.Check("ShortPLCheck", "Short Play-By-Play (No Video)");

  FrameBuilder bias(nullptr, "Play-By-Play Bias");
  constexpr std::string_view kBias[] = {"None", "Home Team", "Human Team Vs Comp"};
  bias.Options("BiasOption", kBias);

  FrameBuilder colors(nullptr, "Play-By-Play Color");
  colors.Add(ColorButton("Command5", "Foreground"));
  colors.Add(ColorButton("Command6", "Background"));
  colors.List("FontSizeList", "Size");
  pbpSample_ = Sample("PBPLabel", "Home Run");
  colors.Add(pbpSample_);

  FrameBuilder file(nullptr, "Play-By-Play File");
  // The list gets its folder later, in SelectPhraseFile, so it follows the program folder at each
  // activation.
  phraseFiles_ = new platform::FolderFileList(nullptr, "*.BBp");
  phraseFiles_->setObjectName("PbpFileList");
  phraseFiles_->setMaximumHeight(90);
  file.Add(phraseFiles_);

  FrameBuilder pitchMode(nullptr, "Pitch-By-Pitch Mode");
  pitchMode.List("BasesEmptyList", "Bases Empty");
  pitchMode.List("RunnersOnList", "Runners On");
  pitchMode.List("ScoreWithin", "Score Within");
  auto* buttons = new QWidget;
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  // ConnectHandlers finds both buttons by these names and gives them their actions.
  for (const auto& [name, caption] : {std::pair{"AlwaysCommand", "Always"}, std::pair{"NeverCommand", "Never"}}) {
    auto* button = new QPushButton(caption, buttons);
    button->setObjectName(name);
    row->addWidget(button);
  }
  pitchMode.Add(buttons);

  FrameBuilder era(nullptr, "Game Era");
  gameEras_ = era.List("GameEraList");

  FrameBuilder manager(nullptr, "Manager Options");
  bothOffenses_ = manager.Check("BothOffensesCheck", "Computer Manage Strategy And Lineups - Both Offenses");
  bothDefenses_ = manager.Check("BothDefensesCheck", "Computer Manage Strategy And Lineups - Both Defenses");
  manager.Check("WarnMeBeforeMyPitcherBatsCheck", "Warn Me Before My Pitcher Bats");
  manager.Check("ComputerBaseStealingCheck", "Computer Base Stealing");
  manager.Check("AllHumanSubsCheck", "No Computer Subs (Human Subs Only)");
  manager.Check("ComputerBaseCoachCheck", "Computer Base Coach");
  manager.Check("MessageBoxCheck", "Message Box Notification Of Computer Lineup Changes.");

  FrameBuilder warn(nullptr, "Warn Before Computer:");
  warn.Check("PitchingChangeCheck", "Pitching Change");
  warn.Check("PinchHitterCheck", "Pinch Hitter");
  warn.Check("PinchRunnerCheck", "Pinch Runner");
  warn.Check("DefensiveSubCheck", "Defensive Sub");

  return Page({{pbp.Frame(), bias.Frame()},
               {colors.Frame(), file.Frame(), pitchMode.Frame(), era.Frame()},
               {manager.Frame(), warn.Frame()}});
}

QWidget* BBGAMESETUP::NarratorAndSoundPage() {
  FrameBuilder narrator(nullptr, "Narrator");
  narrator.Check("NarratorMasterCheck", "Use Narrator");
  // The voices come from NarratorVoices() and not from the preference list table. Their number is
  // also the limit that Activate passes to RepairPreferenceRanges.
  voices_ = narrator.List("VoiceList", "Voice");
  narrator.Slider("NarratorScroll", "Voice Speed (Fast..........Slow)", 0, 10);
  // The slider numbers do not follow the order on screen: 5 is the narrator, while the sound frame
  // runs 0, 1, 2, 6, 3, 4. Moving a slider must not renumber it.
  narrator.Slider("VolumeScroll(5)", "Narrator Volume", 0, 100);
  narrator.List("BatterAnnouncementList", "Batter Announcements");
  narrator.Check("NarratorPitcherCheck", "Pitcher Announcements");
  narrator.Check("NarratorPinchHitterCheck", "Pinch Hitter Announcements");
  narrator.Check("NarratorPinchRunnerCheck", "Pinch Runner Announcements");
  narrator.Check("NarratorFullPbPCheck", "Full Play-By-Play");
  narrator.Check("NarratorPlaySynopsisCheck", "Play Synopsis");
  narrator.Check("NarratorInningRecapCheck", "Inning Recap");
  narrator.Check("NarratorPregameCheck", "Pre-Game");
  narrator.Check("NarratorPostgameCheck", "Post-Game");
  narrator.Check("BaseAndFieldManagerDecisionsCheck", "Base and Field Manager Decisions");
  narrator.Check("AnnounceOpponentReadyCheck", "Alert When Remote Player Lineup Is Ready");

  FrameBuilder sound(nullptr, "Sound Effects");
  sound.Check("SoundEffectsMasterControlCheck", "Sound Effects");
  sound.Slider("VolumeScroll(0)", "Game Action Volume", 0, 100);
  sound.Slider("VolumeScroll(1)", "Crowd Reaction Volume", 0, 100);
  sound.Slider("VolumeScroll(2)", "Ambient Crowd Volume", 0, 100);
  sound.Slider("VolumeScroll(6)", "Rally Sounds", 0, 100);
  sound.Slider("VolumeScroll(3)", "Umpire Volume", 0, 100);
  sound.List("PlateMusicList", "Plate Music");
  sound.Slider("VolumeScroll(4)", "Plate Music Volume", 0, 100);
  sound.Check("NationalAnthemCheck", "National Anthem");
  sound.Check("SeventhInningStretchCheck", "7th Inning Stretch");
  sound.Check("HomeRunFireworksCheck", "Home Run Fireworks");
  sound.Check("HomeTeamVictorySongCheck", "Home Team Victory Song");
  // Activate hides this box, and sets its value to 0, on Windows versions outside
  // kCompatibilityVersions.
  compatibilityMode_ = sound.Check("WindowsXpModeCheck", "Sound\\Video Compatibility Mode");
  sound.Button("CustomSoundsCommand", "Custom Sounds");

  return Page({{narrator.Frame()}, {sound.Frame()}});
}

QWidget* BBGAMESETUP::BoxScorePage() {
  FrameBuilder extras(nullptr, "Box Score Extras");
  extras.Check("EndGameEpcStuffReportCheck", "End Of Game EPC And Pitcher 'Stuff' Report");
  extras.Check("BatterRBICheck", "Batter RBI Totals");
  extras.Check("OutfieldAssistCheck", "Outfield Assists");
  extras.Check("LobCheck", "Batter LOB Summary");
  extras.Check("SBCheck", "SB and CS Off");
  extras.Check("HRoffCheck", "HR Hit Off");
  extras.Check("SubCheck", "Sub Descriptions");
  extras.Check("PitcherGameScoreCheck", "Starting Pitcher Game Score");
  extras.Check("IbbOffCheck", "IBB Off");
  extras.Check("GreatPlaysCheck", "Great Plays");
  extras.Check("BoxScorePickoffsCheck", "Pickoffs");

  FrameBuilder distance(nullptr, "Home Run Distance Display");
  distance.Check("HRScoresheetCheck", "Score Sheet");
  distance.Check("HRBoxScoreCheck", "Box Score");
  distance.Check("HRPbpCheck", "Play-By-Play Report");

  FrameBuilder components(nullptr, "Box Display Components");
  components.Check("BoxPlayByPlayCheck", "Play-By-Play");
  components.Check("BoxScoresheetCheck", "Score Sheet");

  FrameBuilder printouts(nullptr, "Box Printouts");
  printouts.Check("BoxPrintCheck(0)", "Main Box");
  printouts.Check("BoxPrintCheck(1)", "Score Sheet");
  printouts.Check("BoxPrintCheck(2)", "Play-By-Play");
  printouts.Check("BoxPrintCheck(3)", "Recap");

  FrameBuilder pitching(nullptr, "Box Score Pitching Line");
  pitching.Check("HRCheck", "Home Runs Allowed");
  pitching.Check("ERACheck", "ERA");
  pitching.Check("BallStrikeCountCheck", "Ball/Strike Count");

  FrameBuilder batting(nullptr, "Box Score Batting Line");
  // These six names are repeated in kBattingLineChecks, which ShowBattingNote counts; a box added
  // here needs an entry there to be counted.
  batting.Check("DTHRCheck", "2B, 3B And HR Stats");
  batting.Check("KandWalkCheck", "K And BB Stats");
  batting.Check("FieldingStatsCheck", "Fielding Stats");
  batting.Check("BattingAverageCheck", "Batting Average");
  batting.Check("BatterLobCheck", "Batter LOB");
  batting.Check("BattingOPSCheck", "Batting OPS");
  // Shown or hidden by ShowBattingNote according to the number of ticked boxes.
  battingNote_ = batting.Label("AllFourDisplayedLabel", "Only four categories may be displayed.");
  battingNote_->setStyleSheet("color: #a00000;");

  FrameBuilder style(nullptr, "Box Display Style");
  style.List("BoxStyleList", "Style");
  style.Check("AutomaticallyDisplayBoxAfterGameDoneCheck", "Automatically Display Box After Game");
  style.List("BoxColorSchemeList", "Colors");

  return Page({{extras.Frame(), distance.Frame()},
               {components.Frame(), printouts.Frame(), pitching.Frame()},
               {batting.Frame(), style.Frame()}});
}

QWidget* BBGAMESETUP::OpeningScreenPage() {
  FrameBuilder opening(nullptr, "Opening Screen");
  opening.List("StartUpList", "Start-Up Screen");

  FrameBuilder reports(nullptr, "Report Style");
  reports.List("ReportStyleList", "Reports");
  reports.List("BoxReportStyleList", "Box");

  FrameBuilder standings(nullptr, "Standings");
  standings.Check("FavoriteTeamsUpperCaseCheck", "Favorite Teams Upper Case (Rules Screen Favorites)");
  standings.List("StandingsTeamNameDisplayList", "Team Name");
  standings.List("StandingsMagicList", "Magic/Elimination");
  standings.Check("ReverseDivisionOrderCheck", "Reverse Division Order In Standings");

  FrameBuilder menu(nullptr, "Opening Menu");
  menu.List("OpeningFontList", "Font Size");
  menu.Check("HighlightOpeningFirstPlaceTeamsCheck", "Highlight Division Leaders");
  menu.Check("HighlightLeagueLeadersCheck", "Highlight League Leaders");
  menu.Add(ColorButton("ColorCommand(8)", "Highlighted Background"));
  menu.Add(ColorButton("ColorCommand(9)", "Opening Menu Buttons"));

  FrameBuilder order(nullptr, "Game and Log Display Order");
  order.List("GameLogSortOrder");

  FrameBuilder colors(nullptr, "Report Colors");
  constexpr std::string_view kReportColors[] = {"Text Color", "Background Color", "Highlighted Text Color",
                                                "Highlighted Background Color"};
  // Numbers start at 1 while the captions start at 0. For i = 3 the caption is "Highlighted Text
  // Color" and the swatch is number 3, which ShowSamples paints with ReportTextColor2.
  for (int i = 1; i <= 4; ++i) {
    auto* swatch = reportSwatches_.Add(i, new QLabel);
    swatch->setFixedSize(40, 20);
    colors.Add(ColorButton(platform::FromQString(platform::ControlName("ColorCommand", i)), kReportColors[i - 1], swatch));
  }

  FrameBuilder name(nullptr, "Screen Name");
  // The screen name is handled apart from the bound groups: ShowSettings fills it and OnOk stores
  // it.
  screenName_ = new QLineEdit;
  screenName_->setObjectName("ScreenNameText");
  screenName_->setMaxLength(20);
  name.Add(screenName_);
  name.Label("ScreenNameNote", "Internet and export game name.");

  return Page({{opening.Frame(), reports.Frame(), standings.Frame()},
               {menu.Frame(), order.Frame()},
               {colors.Frame(), name.Frame()}});
}

// Builds the bar below the tabs, visible from every page: one manager frame per side, then the
// folder and the buttons.
QWidget* BBGAMESETUP::ManagerFrames() {
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* managers = new QHBoxLayout;
  for (int side = 1; side <= 2; ++side) {
    // Each side has its own group box as the parent of its radio buttons. Radio buttons under one
    // parent exclude each other, so sharing a parent would allow a single choice for both sides.
    auto* frame = managerFrames_.Add(side, new QGroupBox(bar));
    auto* grid = new QGridLayout(frame);
    auto* image = teamImages_.Add(side, new platform::PictureBox(frame));
    image->setFixedSize(60, 45);
    auto* label = teamLabels_.Add(side, new QLabel(frame));
    label->setMinimumWidth(120);
    auto* human = humanOptions_.Add(side, new QRadioButton("Human", frame));
    auto* computer = computerOptions_.Add(side, new QRadioButton("Computer", frame));
    grid->addWidget(image, 0, 0, 2, 1);
    grid->addWidget(label, 0, 1, 1, 2);
    grid->addWidget(human, 1, 1);
    grid->addWidget(computer, 1, 2);
    managers->addWidget(frame);
  }
  managers->addStretch(1);
  rows->addLayout(managers);
  auto* buttons = new QHBoxLayout;
  gameFolder_ = new QLabel(bar);
  gameFolder_->setObjectName("GameFolderLabel");
  // A long folder is cut rather than widening the window.
  gameFolder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  buttons->addWidget(gameFolder_, 1);
  auto* defaults = new QPushButton("Default All Game Preferences", bar);
  defaults->setObjectName("DefaultAllGamePreferencesCommand");
  buttons->addWidget(defaults);
  okButton_ = new QPushButton("Ok", bar);
  okButton_->setObjectName("Command1");
  // Return presses Ok unless another button has the focus.
  okButton_->setDefault(true);
  okButton_->setMinimumWidth(90);
  buttons->addWidget(okButton_);
  rows->addLayout(buttons);
  return bar;
}

// Returns a row without a parent; the frame it is added to takes it over. The swatch is optional,
// and null leaves the button alone in the row.
QWidget* BBGAMESETUP::ColorButton(std::string_view name, std::string_view caption, QLabel* swatch) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(platform::CaptionText(caption), row);
  button->setObjectName(ToQString(name));
  layout->addWidget(button, 1);
  if (swatch != nullptr) layout->addWidget(swatch);
  return row;
}

// A table entry whose name matches no control, or a control that is neither kind of list, is
// skipped without a message, since both casts then give null.
void BBGAMESETUP::FillLists() {
  for (const PreferenceList& list : PreferenceLists()) {
    QWidget* control = findChild<QWidget*>(ToQString(list.Control));
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
      platform::FillList(combo, list.Items);
    } else if (auto* items = qobject_cast<QListWidget*>(control)) {
      platform::FillList(items, list.Items);
    }
  }
  platform::FillList(voices_, NarratorVoices());
}

// The phase's number is the index, so groups_ needs a slot for each StorePhase value.
platform::BoundControls& BBGAMESETUP::Group(StorePhase phase) { return groups_[static_cast<std::size_t>(phase)]; }

// Gives null if no child carries the name.
QWidget* BBGAMESETUP::Control(std::string_view name) const { return findChild<QWidget*>(ToQString(name)); }

// Ties controls to fields without moving any values; those move later through Show and Store. The
// phase of an entry decides when its control is written to the record.
void BBGAMESETUP::BindSettings() {
  for (const ControlBinding& b : ControlBindings()) Group(b.Phase).Bind(this, b.Control, b.Field);
  for (const ItemListBinding& b : ItemListBindings()) {
    Group(b.Phase).BindItems(findChild<QListWidget*>(ToQString(b.Control)), b.Items, b.SelectedValue);
  }
  for (const OptionGroupBinding& b : OptionGroupBindings()) {
    std::vector<QAbstractButton*> options;
    // Buttons are collected in index order from 0 to Count - 1, so a group needs its buttons
    // numbered without gaps.
    for (int i = 0; i < b.Count; ++i) options.push_back(platform::FindControl<QAbstractButton>(this, b.Control, i));
    Group(b.Phase).BindOptions(std::move(options), b.Field);
  }
}

void BBGAMESETUP::ConnectHandlers() {
  // The flag is tested when the signal arrives, not when it is connected, so one connection serves
  // both loading and normal use.
  auto unlessLoading = [this](auto handler) {
    return [this, handler] {
      if (!loading_) handler();
    };
  };
  for (const ControlBinding& b : ControlBindings()) {
    // An AtOnce change goes to the record in memory and stores its whole group, without writing
    // the file.
    if (b.Phase == StorePhase::AtOnce) {
      platform::OnChange(Control(b.Control), unlessLoading([this] { Group(StorePhase::AtOnce).Store(); }));
    } else if (b.Phase == StorePhase::OwnThenSave) {
      // The group is stored before SaveSettings because that method can stop early at a failed
      // check, before it reaches this group; the change is then still in the record.
      platform::OnChange(Control(b.Control), unlessLoading([this] {
                           Group(StorePhase::OwnThenSave).Store();
                           SaveSettings();
                         }));
    }
  }
  for (const OptionGroupBinding& b : OptionGroupBindings()) {
    if (b.Phase != StorePhase::AtOnce) continue;
    for (int i = 0; i < b.Count; ++i) {
      platform::OnChange(platform::FindControl<QWidget>(this, b.Control, i),
                         unlessLoading([this] { Group(StorePhase::AtOnce).Store(); }));
    }
  }
  for (std::string_view name : kSaveOnChange) {
    platform::OnChange(Control(name), unlessLoading([this] { SaveSettings(); }));
  }
  for (std::string_view name : kSampleOnChange) {
    platform::OnChange(Control(name), unlessLoading([this] { DisplaySampleFielders(); }));
  }
  for (std::string_view name : kBattingLineChecks) {
    platform::OnChange(Control(name), unlessLoading([this] { ShowBattingNote(); }));
  }
  // A play-by-play font change just redraws the sample, which reads the size from the control;
  // nothing is saved here.
  platform::OnChange(Control("FontSizeList"), unlessLoading([this] { ShowSamples(); }));
  // This works one way: ticking the narrator's recap ticks the written one, but clearing it leaves
  // the written one alone.
  platform::OnChange(Control("NarratorInningRecapCheck"), unlessLoading([this] {
                       if (findChild<QCheckBox*>("NarratorInningRecapCheck")->isChecked()) {
                         findChild<QCheckBox*>("InningWrapCheck")->setChecked(true);
                       }
                     }));
  // Outside an internet game the computer may take both offenses or both defenses, not the two
  // together. Clearing the other box may run its handler, which finds it unticked and does
  // nothing, so the two do not chase each other.
  platform::OnChange(bothOffenses_, unlessLoading([this] {
                       if (bothOffenses_->isChecked() && !IsInternetGame()) bothDefenses_->setChecked(false);
                     }));
  platform::OnChange(bothDefenses_, unlessLoading([this] {
                       if (bothDefenses_->isChecked() && !IsInternetGame()) bothOffenses_->setChecked(false);
                     }));
  for (int side = 1; side <= 2; ++side) {
    platform::OnChange(humanOptions_(side), unlessLoading([this, side] { OnManagerChoice(side); }));
    platform::OnChange(computerOptions_(side), unlessLoading([this, side] { OnManagerChoice(side); }));
  }
  platform::OnChange(gameEras_, unlessLoading([this] {
                       // Index -1 means no era is selected, which is not a choice to pass on.
                       if (gameEras_->currentIndex() >= 0) ChooseGameEra(gameEras_->currentIndex());
                     }));
  platform::OnChange(Control("StandingsMagicList"), unlessLoading([this] { OnStandingsMagic(); }));
  platform::OnChange(Control("OpeningFontList"), unlessLoading([this] { OnOpeningFont(); }));
  // Not held back by loading_, as it merely recolours the field; ShowSettings blocks the signal
  // itself while filling the text.
  connect(screenName_, &QLineEdit::textChanged, this, [this] { ShowScreenNameColor(); });
  connect(phraseFiles_, &QListWidget::itemDoubleClicked, this, [this] { OnPhraseFile(); });
  // The lambda keeps a reference to the table entry, so the table that ColorBindings() returns
  // must outlive this window.
  for (const ColorBinding& binding : ColorBindings()) {
    connect(findChild<QPushButton*>(ToQString(binding.Control)), &QPushButton::clicked, this,
            [this, &binding] { ChooseColor(binding); });
  }
  // Always sets the first two lists to index 1 and Never sets them to 0; both put the score list
  // at index 0.
  connect(findChild<QPushButton*>("AlwaysCommand"), &QPushButton::clicked, this, [this] {
    findChild<QComboBox*>("BasesEmptyList")->setCurrentIndex(1);
    findChild<QComboBox*>("RunnersOnList")->setCurrentIndex(1);
    findChild<QComboBox*>("ScoreWithin")->setCurrentIndex(0);
  });
  connect(findChild<QPushButton*>("NeverCommand"), &QPushButton::clicked, this, [this] {
    findChild<QComboBox*>("BasesEmptyList")->setCurrentIndex(0);
    findChild<QComboBox*>("RunnersOnList")->setCurrentIndex(0);
    findChild<QComboBox*>("ScoreWithin")->setCurrentIndex(0);
  });
  connect(findChild<QPushButton*>("BatterPitcherDisplayCommand"), &QPushButton::clicked, this, [this] {
    ShowBBBatterPitcherDisplay();
    SaveSettings();
  });
  connect(findChild<QPushButton*>("CustomSoundsCommand"), &QPushButton::clicked, this, [] { ShowBbSoundCustom(); });
  connect(findChild<QPushButton*>("DefaultAllGamePreferencesCommand"), &QPushButton::clicked, this,
          [this] { OnDefaultAll(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { OnOk(); });
}

void BBGAMESETUP::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, as when a minimised window is restored.
  // Loading again then would throw away edits that are not yet stored.
  if (!event->spontaneous()) Activate();
}

// Brings the window in line with the current game and setup record. It runs on each show made by
// the program, so the same window object can be used again.
void BBGAMESETUP::Activate() {
  raise();
  setEnabled(true);
  loading_ = true;
  PrepareSideManagers();
  // Must come before ShowSettings, so that the lists are given indexes that have been through the
  // range repair.
  RepairPreferenceRanges(voices_->count());
  ShowSettings();
  engine::GameState& g = engine::Game();
  // A negative temperature counts as weather not yet set. It is settled here, before the park and
  // weather page is activated.
  if (g.GameInProgress && g.Weather.Temperature < 0) engine::SetGameWeather();
  gameFolder_->setText(" Game Folder: " + QString::fromLocal8Bit(store::Folders().ProgramFolder.string()) + " ");
  gameFolder_->setToolTip(gameFolder_->text());
  parks_->Activate();
  store::SetupRecord& r = store::Setup();
  const std::string version = platform::SystemVersionName();
  // The match is on the whole name: "Windows 7" is not in the list, so the box is hidden and the
  // mode forced to 0.
  const bool oldWindows = std::ranges::find(kCompatibilityVersions, version) != std::end(kCompatibilityVersions);
  compatibilityMode_->setVisible(oldWindows);
  if (!oldWindows) {
    r.SoundVideoCompatibilityMode = 0;
  } else if (r.CompatibilityModeMarker != kCompatibilityOffered) {
    // Reached on a listed version whose record lacks the marker. The marker is written just below,
    // so on the next activation the user's choice stands.
    r.SoundVideoCompatibilityMode = 1;
  }
  r.CompatibilityModeMarker = kCompatibilityOffered;
  compatibilityMode_->setChecked(r.SoundVideoCompatibilityMode == 1);
  SelectPhraseFile();
  ShowManagers();
  PrepareGameFlags();
  {
    const QSignalBlocker blocker(gameEras_);
    // A choice past the end of the list shows as no selection: with 5 entries, choice 7 gives -1.
    // OnOk then falls back on GameEraChoice() itself.
    gameEras_->setCurrentIndex(GameEraChoice() < gameEras_->count() ? GameEraChoice() : -1);
  }
  gameEras_->setEnabled(GameEraChangeable());
  tabs_->setVisible(true);
  // The edition is recorded and written to the file once; later activations in the same edition
  // skip this. A failed write is reported and the window still opens.
  if (r.GamePrefsEditionSeen != store::EditionYear) {
    r.GamePrefsEditionSeen = store::EditionYear;
    try {
      store::SaveSetupFile();
    } catch (const store::FileError& error) {
      platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
    }
  }
  // Must be cleared before the next call, because SaveSettings returns at once while loading_ is
  // set.
  loading_ = false;
  SaveSettings();
}

void BBGAMESETUP::ShowSettings() {
  // The earlier value is put back at the end: called from Activate the flag stays true, and called
  // from OnDefaultAll it returns to false.
  const bool wasLoading = std::exchange(loading_, true);
  for (const platform::BoundControls& group : groups_) group.Show();
  {
    // The text field's handler does not look at loading_, so its signal is blocked here and the
    // colour is refreshed by hand below.
    const QSignalBlocker blocker(screenName_);
    screenName_->setText(ToQString(store::Setup().ScreenName.Str()));
  }
  ShowScreenNameColor();
  ShowBattingNote();
  ShowSamples();
  loading_ = wasLoading;
}

// Draws the samples mostly from the setup record, not the controls, so a changed control has to be
// stored first, as DisplaySampleFielders does. The play-by-play font size is the exception and
// comes from its list.
void BBGAMESETUP::ShowSamples() {
  const store::SetupRecord& r = store::Setup();
  // Index 0 stands for 6 points and index 4 for 10. With no selection, -1 + 6 gives 5, which the
  // limit below raises to 6.
  const int pbpPoints = findChild<QComboBox*>("FontSizeList")->currentIndex() + 6;
  Paint(pbpSample_, r.PlayByPlayTextColor, r.PlayByPlayBackColor);
  QFont font = pbpSample_->font();
  font.setPointSize(std::max(6, pbpPoints));
  pbpSample_->setFont(font);
  Paint(scoreboardSample_, r.ScoreboardTextColor, r.ScoreboardBackColor);
  // The order follows the swatch numbers 1 to 4, hence i - 1 below.
  const std::int32_t reportColors[] = {r.ReportTextColor1, r.ReportBackColor1, r.ReportTextColor2, r.ReportBackColor2};
  for (const auto& [i, swatch] : reportSwatches_) {
    swatch->setStyleSheet("border: 1px solid gray; background-color: " +
                          platform::ToQColor(reportColors[i - 1]).name() + ";");
  }
  const QString caption = ToQString(SampleFielderCaption());
  for (const auto& [i, label] : samplePlayerLabels_) {
    label->setText(caption);
    QFont labelFont = label->font();
    labelFont.setPointSize(SampleFielderPoints());
    labelFont.setBold(r.FielderFontBold == 1);
    label->setFont(labelFont);
    label->setStyleSheet("background-color: white; padding: 2px; " + BorderStyle(r.PlayerBorderStyleChoice, i));
  }
  photoSample_->setText(ToQString(SamplePhotoCaption()));
  chalkboardSample_->setText(ToQString(SampleChalkboardCaption()));
  QString shape = "border: 2px solid white; color: white; background-color: #205020;";
  // If both shapes are set, the square's radius of 5 wins, because the later declaration overrides
  // the earlier one.
  if (r.ChalkBoardIconCircle != 0) shape += " border-radius: 16px;";
  if (r.ChalkBoardIconSquare != 0) shape += " border-radius: 5px;";
  chalkboardSample_->setStyleSheet(shape);
}

void BBGAMESETUP::ShowBattingNote() {
  int checked = 0;
  // Each ticked box adds 1, since a bool counts as 0 or 1. The limit itself is decided by
  // TooManyBattingCategories.
  for (std::string_view name : kBattingLineChecks) checked += findChild<QCheckBox*>(ToQString(name))->isChecked();
  battingNote_->setVisible(TooManyBattingCategories(checked));
}

// A red field reminds the user that the name is still the default one.
void BBGAMESETUP::ShowScreenNameColor() {
  const bool unchanged = IsDefaultScreenName(platform::FromQString(screenName_->text()));
  screenName_->setStyleSheet(unchanged ? "background-color: #ff4040;" : "background-color: white;");
}

// Rescans the program folder and selects the phrase file named in the record, ignoring case. If no
// file matches, no row is chosen here.
void BBGAMESETUP::SelectPhraseFile() {
  phraseFiles_->SetFolder(store::Folders().ProgramFolder);
  const std::string chosen = store::Setup().PhraseFileName.Str();
  const QSignalBlocker blocker(phraseFiles_);
  for (int row = phraseFiles_->count() - 1; row >= 0; --row) {
    if (store::SameIgnoringCase(phraseFiles_->item(row)->text().toLocal8Bit().toStdString(), chosen)) {
      phraseFiles_->setCurrentRow(row);
      break;
    }
  }
}

// Sets up the bottom bar for one of three cases: no game, where the frames are hidden; a local
// game, where they are shown with club names and colours; and an internet game, where they are
// hidden and the computer-manager boxes are cleared and disabled.
void BBGAMESETUP::ShowManagers() {
  const engine::GameState& g = engine::Game();
  const bool internet = IsInternetGame();
  okButton_->setText(g.GameInProgress ? "Play!" : "Ok");
  for (int side = 1; side <= 2; ++side) {
    QGroupBox* frame = managerFrames_(side);
    QLabel* label = teamLabels_(side);
    frame->setTitle({});
    frame->setEnabled(g.GameInProgress);
    if (g.GameInProgress) {
      const int team = store::Sides().SideTeam[side];
      // The record is fetched even for an unknown team, so the number must be valid: team 0 uses
      // record 1 for the colours and shows an empty name.
      const bool known = team >= 1 && team <= store::kMaxTeamNumber;
      const store::TeamRecord& club = store::Teams(known ? team : 1);
      label->setText(known ? ToQString(club.City.Str()) : QString());
      Paint(label, club.HomeForeColor, club.HomeBackColor);
      DisplayTeamImage(side);
      frame->setVisible(!internet);
    } else {
      label->setText(side == 1 ? "Road" : "Home");
      // 16777215 is 0xFFFFFF, so the label is black on white.
      Paint(label, 0, 16777215);
      teamImages_(side)->hide();
      frame->setTitle("Manager");
      frame->hide();
    }
    const bool computer = g.SideManagerType[side] == engine::ManagerType::Computer;
    // Checking one radio button unchecks its partner, and both would signal. Blocking the pair
    // keeps OnManagerChoice from running when the state is merely being shown.
    const QSignalBlocker human(humanOptions_(side));
    const QSignalBlocker machine(computerOptions_(side));
    (computer ? computerOptions_(side) : humanOptions_(side))->setChecked(true);
  }
  if (internet) {
    bothOffenses_->setChecked(false);
    bothDefenses_->setChecked(false);
  }
  bothOffenses_->setEnabled(!internet);
  bothDefenses_->setEnabled(!internet);
}

// The picture shows only if a logo file was found and loaded. With no file the load is not tried,
// and the box is hidden.
void BBGAMESETUP::DisplayTeamImage(int side) {
  platform::PictureBox* image = teamImages_(side);
  if (image == nullptr) return;
  const std::optional<std::filesystem::path> logo = TeamLogoFile(side);
  image->setVisible(logo && image->Load(*logo));
}

void BBGAMESETUP::DisplayPark(store::ParkPhotoKind kind) { parks_->DisplayPark(kind); }
void BBGAMESETUP::DisplayDefaultPark() { parks_->DisplayDefaultPark(); }
void BBGAMESETUP::DisplayPossibleDefaultPark() { parks_->DisplayPossibleDefaultPark(); }

// True in inning 1 of a running game while either side has 0 in its first Fielders entry.
bool BBGAMESETUP::FirstInningWithoutFielders() const {
  const engine::GameState& g = engine::Game();
  return g.GameInProgress && g.Counts.Inning == 1 && (g.Counts.Fielders(1, 1) == 0 || g.Counts.Fielders(1, 2) == 0);
}

// Stores the controls in a fixed order, writes the file and reads it back. False means a check or
// the write failed and the window should stay open. True does not prove a save: it is also
// returned when saving is skipped during loading or before the fielders are set.
bool BBGAMESETUP::SaveSettings() {
  if (loading_ || FirstInningWithoutFielders()) return true;
  Group(StorePhase::BeforeLimit).Store();
  Group(StorePhase::ChalkboardIcons).Store();
  // The icons have to be in the record before they can be counted. On failure the groups stored so
  // far stay in memory, but the file is not written.
  if (ChalkboardIconsOverLimit()) {
    tabs_->setCurrentIndex(kChalkboardTab);
    return false;
  }
  Group(StorePhase::AfterLimit).Store();
  // The scoreboard name needs a selection before the remaining groups are stored; index -1 sends
  // the user to the first tab.
  if (findChild<QComboBox*>("ScoreBoardNameList(1)")->currentIndex() < 0) {
    tabs_->setCurrentIndex(kGameScreenTab);
    return false;
  }
  Group(StorePhase::Remaining).Store();
  Group(StorePhase::OwnThenSave).Store();
  Group(StorePhase::AtOnce).Store();
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
    return false;
  }
  // Reading the file back makes the record in memory match what was written. After a failed write
  // this is not reached, so the unsaved values stay in memory.
  store::LoadSetupFile();
  return true;
}

// Saves first, because the samples are drawn from the record.
void BBGAMESETUP::DisplaySampleFielders() {
  SaveSettings();
  ShowSamples();
}

// Takes the button's caption as the chooser's title and the field's present value as its start. No
// result means the user cancelled, and the field stays as it is.
void BBGAMESETUP::ChooseColor(const ColorBinding& binding) {
  const QString caption = findChild<QPushButton*>(ToQString(binding.Control))->text();
  const std::optional<std::int32_t> chosen =
      platform::CurrentColorChooser().ChooseColor(binding.Field.Read(), platform::FromQString(caption));
  if (!chosen) return;
  binding.Field.Write(*chosen);
  // The new colour is already in the record; the kind decides what follows. Play-by-play colours
  // wait for the next save, scoreboard colours go through SaveSettings with its checks, and report
  // and opening menu colours write the file directly.
  switch (binding.Kind) {
    case ColorKind::PlayByPlay:
      break;
    case ColorKind::Scoreboard:
      SaveSettings();
      break;
    case ColorKind::Report:
    case ColorKind::OpeningMenu:
      try {
        store::SaveSetupFile();
      } catch (const store::FileError& error) {
        platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
      }
      // The opening screen is repainted straight away, but not while a game is in progress.
      if (binding.Kind == ColorKind::OpeningMenu && !engine::Game().GameInProgress) {
        store::Screen().RefreshBlocked = binding.Control == "ColorCommand(9)";
        shell::SetNews();
        shell::PaintNews();
      }
      break;
  }
  ShowSamples();
}

// Giving a side to the computer clears and disables the boxes that cover both sides. Internet
// games are left out, as ShowManagers has already disabled them there.
void BBGAMESETUP::OnManagerChoice(int side) {
  if (IsInternetGame()) return;
  if (computerOptions_(side)->isChecked()) {
    bothOffenses_->setChecked(false);
    bothDefenses_->setChecked(false);
    bothOffenses_->setEnabled(false);
    bothDefenses_->setEnabled(false);
  } else {
    bothOffenses_->setEnabled(true);
    bothDefenses_->setEnabled(true);
  }
}

void BBGAMESETUP::OnStandingsMagic() {
  if (engine::Game().GameInProgress) return;
  const int index = findChild<QComboBox*>("StandingsMagicList")->currentIndex();
  // The choice goes into the record before the news is rebuilt. Index -1 leaves the stored choice
  // alone.
  if (index >= 0) store::Setup().StandingsMagicChoice = static_cast<std::uint8_t>(index);
  store::Screen().RefreshBlocked = false;
  shell::SetNews();
  shell::PaintNews();
}

void BBGAMESETUP::OnOpeningFont() {
  const int index = findChild<QComboBox*>("OpeningFontList")->currentIndex();
  if (index >= 0) store::Setup().OpeningFontChoice = static_cast<std::int16_t>(index);
  // During a game only the repaint is left out; the choice is still stored and written to the
  // file.
  if (!engine::Game().GameInProgress) {
    store::Screen().RefreshBlocked = false;
    shell::PaintNews();
    shell::SetNews();
  }
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
  }
}

// Asks before switching, then puts the new name in the record ahead of LoadPlayPhrases. The
// phrases are loaded even if writing the file failed, after the message.
void BBGAMESETUP::OnPhraseFile() {
  const std::string file = phraseFiles_->SelectedName();
  if (file.empty()) return;
  if (!platform::CurrentDialogs().AskYesNo("Change play-by-play file to " + file + "?", "Play-By-Play File")) return;
  store::Setup().PhraseFileName.Set(file);
  try {
    store::SaveSetupFile();
  } catch (const store::FileError& error) {
    platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
  }
  narration::LoadPlayPhrases();
}

void BBGAMESETUP::OnDefaultAll() {
  if (!platform::CurrentDialogs().AskYesNo("Reset All Game Preferences To Original Settings?", kTitle)) return;
  ResetGamePreferences();
  // The controls must be reloaded after the reset; otherwise the next SaveSettings would write
  // their old values over the defaults.
  ShowSettings();
  SelectPhraseFile();
  parks_->DisplayDefaultPark();
}

// Confirms the game setup, then stores the settings that wait for this button, then saves.
// ConfirmGameSetup receives the choices from the controls directly, so it does not depend on those
// settings being stored.
void BBGAMESETUP::OnOk() {
  GameSetupChoices choices;
  choices.ParkKind = parks_->ChosenKind();
  // With no era selected the present GameEraChoice() is passed on, so Ok does not change it to -1.
  choices.GameEra = gameEras_->currentIndex() >= 0 ? gameEras_->currentIndex() : GameEraChoice();
  choices.VisitorsByComputer = computerOptions_(1)->isChecked();
  choices.HomeByComputer = computerOptions_(2)->isChecked();
  ConfirmGameSetup(choices);
  // Opening the league again may read the setup file again: the controls
  // only this button stores are stored after it.
  Group(StorePhase::ByOk).Store();
  store::Setup().ScreenName.Set(ScreenNameToStore(platform::FromQString(screenName_->text())));
  // In an internet game these settings keep their stored values.
  if (!IsInternetGame()) Group(StorePhase::ByOkOutsideInternet).Store();
  // SaveSettings would return true without saving if the flag were still set.
  loading_ = false;
  // Too many chalkboard parts, or no visitors' scoreboard name: the window
  // stays open on the tab to mend, and nothing is saved.
  if (!SaveSettings()) return;
  if (!engine::Game().GameInProgress) {
    try {
      store::SaveSetupFile();
    } catch (const store::FileError& error) {
      platform::CurrentDialogs().ShowMessage(error.what(), kTitle);
    }
    store::LoadSetupFile();
  }
  // hide() does not pass through closeEvent or reject, so Ok can leave during a game when
  // RefuseClose blocks the other ways out.
  hide();
}

// During a game the user must leave by the button, so the close is refused with a beep. True means
// the window stays.
bool BBGAMESETUP::RefuseClose() {
  if (!engine::Game().GameInProgress) return false;
  QApplication::beep();
  return true;
}

void BBGAMESETUP::closeEvent(QCloseEvent* event) {
  if (RefuseClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// Escape arrives here and not first as a close event, so the same refusal is needed in both
// places.
void BBGAMESETUP::reject() {
  if (!RefuseClose()) QDialog::reject();
}

}  // namespace zephra::gamescreen
