/*
 * Lays out the widgets of the preferences dialog: seven scrollable tab pages, plus a bar with the
 * managers, the game folder and the main buttons. Each page method fills local frame builders and
 * passes their frames to Page, which arranges them in columns and takes them into one widget tree.
 * No signal is connected and no setting is loaded here; the code leaves behind object names and,
 * for selected widgets, member pointers. Those members are set while the pages are being built, so
 * BuildTabs and ManagerFrames must run before anything uses them.
 */
#include "gamescreen/windows/game_setup/game_setup_window.h"

#include <QCheckBox>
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
#include <QTabWidget>
#include <QVBoxLayout>

#include "gamescreen/windows/game_setup/park_choice_frames.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/controls/qt_frame_builder.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_text.h"

// The tab pages and frames of the game preferences, laid out in the order
// and grouping of their settings.
namespace zephra::gamescreen {

namespace {

using platform::FrameBuilder;
using platform::ToQString;

// A tab page: the frames of each column top to bottom, scrolled when the
// window is smaller than the page.
QWidget* Page(std::initializer_list<std::initializer_list<QWidget*>> columns) {
  // Starts without a parent, as do the frames. Adding a column's layout to the row moves its
  // frames into this widget, the scroll area then takes the widget, and the tab control takes the
  // scroll area, so the whole page is freed with the window.
  auto* content = new QWidget;
  auto* row = new QHBoxLayout(content);
  for (const auto& column : columns) {
    auto* stack = new QVBoxLayout;
    for (QWidget* frame : column) stack->addWidget(frame);
    // The stretch at the foot collects spare height, so a short column stays at the top instead of
    // spreading its frames apart.
    stack->addStretch(1);
    // Each column gets the same stretch factor. Three columns therefore share the width about
    // equally, as long as none needs more than its share.
    row->addLayout(stack, 1);
  }
  auto* scroll = new QScrollArea;
  // Lets the content grow with the window. Without it the page would stay at its preferred size
  // and the equal columns would not follow a resize.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidget(content);
  return scroll;
}

// Makes a centred preview label. The minimum height keeps it visible while its text is empty,
// which is how several of the samples start.
QLabel* Sample(std::string_view name, std::string_view text) {
  auto* label = new QLabel(ToQString(text));
  label->setObjectName(ToQString(name));
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumHeight(28);
  return label;
}

}  // namespace

// The order of the addTab calls fixes the tab indexes, from 0 for the game screen to 6 for park
// and weather. Inserting a page in between shifts every index after it.
void BBGAMESETUP::BuildTabs() {
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("PreferenceTabs");
  tabs_->addTab(GameScreenPage(), "Game Screen");
  tabs_->addTab(VideoAndFieldPage(), "Field And Video");
  tabs_->addTab(PlayByPlayPage(), "Play-By-Play");
  tabs_->addTab(NarratorAndSoundPage(), "Narrator And Sound");
  tabs_->addTab(BoxScorePage(), "Box Scores");
  tabs_->addTab(OpeningScreenPage(), "Opening And Reports");
  parks_ = new ParkChoiceFrames;
  // The inner braces are one column and the outer braces the list of columns, so this page is a
  // single column with a single widget. The pointer is kept because the park frames form a widget
  // of their own.
  tabs_->addTab(Page({{parks_}}), "Park And Weather");
  tabs_->setCurrentIndex(0);
}

// The builders are locals and end with the method, while the frames they hand out live on in the
// returned page. The grouping in the final call decides the columns, not the order in which the
// builders are declared.
QWidget* BBGAMESETUP::GameScreenPage() {
  FrameBuilder lineups(nullptr, "Lineup Display");
  lineups.List("LineupDesign", "Lineup Design");
  // The number in brackets is part of the object name and counts from 0 here. The scoreboard name
  // lists further down count from 1, with 1 for the visitors and 2 for the home team.
  lineups.List("LineupDisplayType(0)", "3/4");
  lineups.List("LineupDisplayType(1)", "Full");

  FrameBuilder display(nullptr, "Game Display Options");
  display.List("MainBatterPitcherPhotoSize", "Main Batter/Pitcher Photo Size");
  display.List("LineupFontSize", "Lineup Font Size");
  display.List("BuntLocationList", "Bunt Rating Location");
  display.MultiList("GameDisplayOptionList", {}, 10);
  display.Button("BatterPitcherDisplayCommand", "Batter/Pitcher Stat Box Layouts");

  FrameBuilder scoreboard(nullptr, "Scoreboard");
  scoreboard.List("ScoreboardList", "Scoreboard");
  scoreboard.Check("ScoreboardTeamrRecordsCheck", "Team Records");
  scoreboard.Check("ScoreboardLOBCheck", "Scoreboard LOB Display");
  scoreboard.Check("InningPlusOutBoxCheck", "Additional Inning + Out Box Above PBP");
  scoreboard.List("ScoreBoardNameList(1)", "Visiting Team (Large Scoreboard)");
  scoreboard.List("ScoreBoardNameList(2)", "Home Team (Large Scoreboard)");
  // ColorButton returns the row around the button, and that row is what goes into the frame. The
  // button itself can still be reached by its object name.
  scoreboard.Add(ColorButton("Command3", "Foreground"));
  scoreboard.Add(ColorButton("Command4", "Background"));
  // Kept in a member so that the preview can be changed after the page is built; it starts with a
  // fixed sample text.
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

QWidget* BBGAMESETUP::VideoAndFieldPage() {
  FrameBuilder chalkboard(nullptr, "Video Chalkboard Icons");
  // The array order is the order of the options, so moving an entry changes which position a
  // caption stands for.
  constexpr std::string_view kSizes[] = {"Small Icons", "Playing Field Labels (at left)", "Player Photo",
                                         "Player Photo + Name"};
  chalkboard.Options("ChalkboardSizeOption", kSizes);
  chalkboard.MultiList("ChalkBoardIconList", {}, 6);
  // This is only a caption. The limit of two is not passed to the icon list above it.
  chalkboard.Label("ChalkboardLimitNote", "Maximum Of 2 Icon Display Selections.");
  chalkboardSample_ = Sample("ChalkboardSampleLabel", {});
  // Replaces the minimum height of 28 that Sample sets: the preview is now exactly 80 by 32,
  // whatever text it is given.
  chalkboardSample_->setFixedSize(80, 32);
  chalkboard.Add(chalkboardSample_);

  FrameBuilder video(nullptr, "Video Display");
  video.Check("ChalkBoardCheck", "Display Video Chalkboard");
  // The wording sits in a label of its own because the slider below gets an empty caption. The
  // narrator's speed slider carries the same kind of wording as its own caption instead.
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
  for (int i = 0; i <= 1; ++i) {
    // Sample runs before Add, so the empty object name it sets cannot overwrite anything Add does
    // to the label. The two labels use indexes 0 and 1.
    QLabel* sample = samplePlayerLabels_.Add(i, Sample({}, {}));
    // Keeps the label no wider than its text needs. With the default policy it would stretch
    // across the frame and give a false idea of a player label's size.
    sample->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    field.Add(sample);
  }
  photoSample_ = Sample("PhotoSampleLabel", {});
  // Raises the minimum of 28 set by Sample, which would be low for a photo preview.
  photoSample_->setMinimumHeight(70);
  field.Add(photoSample_);

  FrameBuilder cards(nullptr, "Post-Play Player Cards");
  cards.MultiList("PostPlayPlayerCardList", {}, 9);
  cards.List("PostPlayPlayerCardPopupCloseList", "Pause Before Closing Pop-Up Player Card");

  FrameBuilder icons(nullptr, "Post-Play Outcome Icons");
  icons.MultiList("PostPlayPopupList", {}, 8);

  return Page({{chalkboard.Frame(), video.Frame()}, {field.Frame()}, {cards.Frame(), icons.Frame()}});
}

// Covers three subjects in three columns: the text of the play-by-play and its bias, its look,
// file, pitch mode and era, and what the computer manager may do or must warn about.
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
  // The options are told apart by position: 0 is no bias, 1 the home team and 2 the human team
  // against the computer. A new choice belongs at the end if those positions are to stay the same.
  constexpr std::string_view kBias[] = {"None", "Home Team", "Human Team Vs Comp"};
  bias.Options("BiasOption", kBias);

  FrameBuilder colors(nullptr, "Play-By-Play Color");
  colors.Add(ColorButton("Command5", "Foreground"));
  colors.Add(ColorButton("Command6", "Background"));
  colors.List("FontSizeList", "Size");
  pbpSample_ = Sample("PBPLabel", "Home Run");
  colors.Add(pbpSample_);

  FrameBuilder file(nullptr, "Play-By-Play File");
  // Lists only files matching this pattern. No folder is given here, so it has to be set through
  // the kept pointer.
  phraseFiles_ = new platform::FolderFileList(nullptr, "*.BBp");
  phraseFiles_->setObjectName("PbpFileList");
  // Caps the height, so a long file list scrolls inside itself and does not push the frames below
  // it down the column.
  phraseFiles_->setMaximumHeight(90);
  file.Add(phraseFiles_);

  FrameBuilder pitchMode(nullptr, "Pitch-By-Pitch Mode");
  pitchMode.List("BasesEmptyList", "Bases Empty");
  pitchMode.List("RunnersOnList", "Runners On");
  pitchMode.List("ScoreWithin", "Score Within");
  // The builder stacks what it is given, so the two buttons are wrapped in one plain widget to
  // stand side by side.
  auto* buttons = new QWidget;
  auto* row = new QHBoxLayout(buttons);
  // Layouts have margins by default; removing them lines the buttons up with the edges of the
  // lists above.
  row->setContentsMargins(0, 0, 0, 0);
  // Each pair holds the object name first and the caption second. Naming std::pair in both entries
  // lets the compiler work out the type of the braced list.
  for (const auto& [name, caption] : {std::pair{"AlwaysCommand", "Always"}, std::pair{"NeverCommand", "Never"}}) {
    auto* button = new QPushButton(caption, buttons);
    button->setObjectName(name);
    row->addWidget(button);
  }
  pitchMode.Add(buttons);

  FrameBuilder era(nullptr, "Game Era");
  // The list is made without entries here, and the pointer is kept for whoever fills it.
  gameEras_ = era.List("GameEraList");

  FrameBuilder manager(nullptr, "Manager Options");
  // These two checks are kept in members while the others in the frame are reachable only by name.
  // Each covers one half of the game, so one can be on without the other.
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

// The volume sliders of both frames share one numbering from 0 to 6, each number used once. The
// narrator has 5 and the sound frame has the rest.
QWidget* BBGAMESETUP::NarratorAndSoundPage() {
  FrameBuilder narrator(nullptr, "Narrator");
  narrator.Check("NarratorMasterCheck", "Use Narrator");
  voices_ = narrator.List("VoiceList", "Voice");
  narrator.Slider("NarratorScroll", "Voice Speed (Fast..........Slow)", 0, 10);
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
  // Number 6 stands between 2 and 3 on screen. The number in the name identifies the slider, so
  // the rows can be moved freely but must not be renumbered to match their order.
  sound.Slider("VolumeScroll(6)", "Rally Sounds", 0, 100);
  sound.Slider("VolumeScroll(3)", "Umpire Volume", 0, 100);
  sound.List("PlateMusicList", "Plate Music");
  sound.Slider("VolumeScroll(4)", "Plate Music Volume", 0, 100);
  sound.Check("NationalAnthemCheck", "National Anthem");
  sound.Check("SeventhInningStretchCheck", "7th Inning Stretch");
  sound.Check("HomeRunFireworksCheck", "Home Run Fireworks");
  sound.Check("HomeTeamVictorySongCheck", "Home Team Victory Song");
  // The doubled backslash is an escape, so the user sees a single one.
  compatibilityMode_ = sound.Check("WindowsXpModeCheck", "Sound\\Video Compatibility Mode");
  sound.Button("CustomSoundsCommand", "Custom Sounds");

  return Page({{narrator.Frame()}, {sound.Frame()}});
}

// Separates what goes into the box score from where it appears. Home run distance, for example,
// has its own check for the score sheet, the box score and the play-by-play report, while "HR Hit
// Off" sits among the extras.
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
  // These four names count from 0, and the number belongs to the printout: 0 is the main box and 3
  // the recap. Score sheet and play-by-play also occur in the frame above, under different names,
  // as parts of the display.
  printouts.Check("BoxPrintCheck(0)", "Main Box");
  printouts.Check("BoxPrintCheck(1)", "Score Sheet");
  printouts.Check("BoxPrintCheck(2)", "Play-By-Play");
  printouts.Check("BoxPrintCheck(3)", "Recap");

  FrameBuilder pitching(nullptr, "Box Score Pitching Line");
  pitching.Check("HRCheck", "Home Runs Allowed");
  pitching.Check("ERACheck", "ERA");
  pitching.Check("BallStrikeCountCheck", "Ball/Strike Count");

  FrameBuilder batting(nullptr, "Box Score Batting Line");
  batting.Check("DTHRCheck", "2B, 3B And HR Stats");
  batting.Check("KandWalkCheck", "K And BB Stats");
  batting.Check("FieldingStatsCheck", "Fielding Stats");
  batting.Check("BattingAverageCheck", "Batting Average");
  batting.Check("BatterLobCheck", "Batter LOB");
  batting.Check("BattingOPSCheck", "Batting OPS");
  // Six checks stand above this note, of which it allows four. The note only tells the user so;
  // the pointer is kept so that other code can reach it.
  battingNote_ = batting.Label("AllFourDisplayedLabel", "Only four categories may be displayed.");
  // Dark red sets the note apart from the ordinary labels in the frame.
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
  // The two menu colours take numbers 8 and 9 of the ColorCommand names, and the report colours
  // below take 1 to 4. A new colour needs a number outside both groups, or two buttons would have
  // the same name.
  menu.Add(ColorButton("ColorCommand(8)", "Highlighted Background"));
  menu.Add(ColorButton("ColorCommand(9)", "Opening Menu Buttons"));

  FrameBuilder order(nullptr, "Game and Log Display Order");
  // Called without a caption, since the frame's title already says what the list sorts.
  order.List("GameLogSortOrder");

  FrameBuilder colors(nullptr, "Report Colors");
  constexpr std::string_view kReportColors[] = {"Text Color", "Background Color", "Highlighted Text Color",
                                                "Highlighted Background Color"};
  // Counts from 1 to match the control names, while the captions count from 0. At i = 1 the button
  // is ColorCommand number 1 with "Text Color"; at i = 4 the caption is entry 3, "Highlighted
  // Background Color". The loop bound and the array length must change together.
  for (int i = 1; i <= 4; ++i) {
    auto* swatch = reportSwatches_.Add(i, new QLabel);
    swatch->setFixedSize(40, 20);
    // The name is a temporary string passed as a view. It lives until the end of this statement,
    // and ColorButton turns it into a Qt string before then, so the view must not be stored.
    colors.Add(ColorButton(platform::FromQString(platform::ControlName("ColorCommand", i)), kReportColors[i - 1], swatch));
  }

  FrameBuilder name(nullptr, "Screen Name");
  screenName_ = new QLineEdit;
  screenName_->setObjectName("ScreenNameText");
  // The field accepts at most 20 characters, and longer text set by code is cut to that length as
  // well.
  screenName_->setMaxLength(20);
  name.Add(screenName_);
  name.Label("ScreenNameNote", "Internet and export game name.");

  return Page({{opening.Frame(), reports.Frame(), standings.Frame()},
               {menu.Frame(), order.Frame()},
               {colors.Frame(), name.Frame()}});
}

// Builds the bar that is not part of any tab. Its upper row has one frame for each side, its lower
// row the folder, the reset button and Ok.
QWidget* BBGAMESETUP::ManagerFrames() {
  auto* bar = new QWidget(this);
  auto* rows = new QVBoxLayout(bar);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* managers = new QHBoxLayout;
  for (int side = 1; side <= 2; ++side) {
    // Side 1 and side 2 index all five control arrays, so the frame, image, label and two options
    // of a team are found with the same number.
    auto* frame = managerFrames_.Add(side, new QGroupBox(bar));
    auto* grid = new QGridLayout(frame);
    auto* image = teamImages_.Add(side, new platform::PictureBox(frame));
    image->setFixedSize(60, 45);
    auto* label = teamLabels_.Add(side, new QLabel(frame));
    label->setMinimumWidth(120);
    // Radio buttons exclude each other within one parent. As each pair belongs to its own team's
    // frame, choosing Human for one side leaves the other side's choice alone; with the bar as
    // parent, only one of the four could be chosen.
    auto* human = humanOptions_.Add(side, new QRadioButton("Human", frame));
    auto* computer = computerOptions_.Add(side, new QRadioButton("Computer", frame));
    // The image fills the left column over both rows. The team label spans the two columns beside
    // it, with one option under each half.
    grid->addWidget(image, 0, 0, 2, 1);
    grid->addWidget(label, 0, 1, 1, 2);
    grid->addWidget(human, 1, 1);
    grid->addWidget(computer, 1, 2);
    managers->addWidget(frame);
  }
  // Spare width goes to the right of the frames, so they stay at the left at their natural size.
  managers->addStretch(1);
  rows->addLayout(managers);
  auto* buttons = new QHBoxLayout;
  gameFolder_ = new QLabel(bar);
  gameFolder_->setObjectName("GameFolderLabel");
  // A long folder is cut rather than widening the window.
  gameFolder_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // The folder label is the only item in the row with a stretch factor, so it takes the width the
  // two buttons leave over.
  buttons->addWidget(gameFolder_, 1);
  auto* defaults = new QPushButton("Default All Game Preferences", bar);
  defaults->setObjectName("DefaultAllGamePreferencesCommand");
  buttons->addWidget(defaults);
  okButton_ = new QPushButton("Ok", bar);
  okButton_->setObjectName("Command1");
  // Makes Enter press this button when no other button has the focus.
  okButton_->setDefault(true);
  okButton_->setMinimumWidth(90);
  buttons->addWidget(okButton_);
  rows->addLayout(buttons);
  return bar;
}

// Returns a row that holds the button and, if one is given, a colour swatch beside it. A null
// swatch simply leaves the button alone in the row. The row takes over the swatch, so the caller
// must not delete it.
QWidget* BBGAMESETUP::ColorButton(std::string_view name, std::string_view caption, QLabel* swatch) {
  auto* row = new QWidget;
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QPushButton(platform::CaptionText(caption), row);
  button->setObjectName(ToQString(name));
  // The stretch lets the button fill the row, while a swatch of fixed size, such as the 40 by 20
  // ones of the report colours, stays at the right edge.
  layout->addWidget(button, 1);
  if (swatch != nullptr) layout->addWidget(swatch);
  return row;
}

}  // namespace zephra::gamescreen
