/*
 * Builds the game's main window by name from tables of controls and menus, then keeps those
 * widgets in step with the screen table. Code that wants something changed writes captions,
 * colours, places or visibility into GameScreen(), and ApplyTable hands the changed entries to
 * Apply, which finds the widget or menu entry of the same name and alters it. The table measures
 * in twips, the widgets in pixels. One window exists at a time: Load makes it, the constructor
 * registers it and installs the timers, waits, text measure and game view, and the destructor
 * takes those four out again. Resizing the canvas repeats the arrangement before the table is
 * applied.
 */
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window/game_window_quick.h"
#include "gamescreen/windows/game_window/game_window_tools.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/state.h"
#include "exchange/windows/openers.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/base_spots.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/play_calling/alignments.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/plays/play_by_play_look.h"
#include "gamescreen/plays/play_marks.h"
#include "gamescreen/presentation/narrator/pre_game_pictures.h"
#include "gamescreen/replay/game_tools.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_reset.h"
#include "gamescreen/screen_services.h"
#include "teams/windows/roster_window.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_over/game_over_windows.h"
#include "gamescreen/windows/game_setup/game_setup_window.h"
#include "gamescreen/windows/generic_photos_window.h"
#include "gamescreen/windows/manual_entry_panel.h"
#include "gamescreen/windows/second_monitor_window.h"
#include "manager/lineup_change.h"
#include "engine/outcome/adjustments/matchup_projection.h"
#include "narration/play_display/play_display.h"
#include "narration/state.h"
#include "platform/playback/media_players.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/playback/qt_game_timers.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_text_fit.h"
#include "platform/qt/services/qt_text_measure.h"
#include "platform/qt/qt_window_background.h"
#include "platform/qt/playback/qt_waits.h"
#include "platform/text_measure.h"
#include "platform/playback/waits.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {

namespace {

using platform::ToQString;

// The one slot for the window now loaded. It returns a reference so that the constructor can fill
// it and the destructor can empty it; it holds null before the first load and after the window is
// destroyed.
BBPLAYGAME*& LoadedWindow() {
  static BBPLAYGAME* window = nullptr;
  return window;
}

// The widget class a row asks for, turned into a Qt object by MakeControl. Picture is a PictureBox
// that loads image files; Frame is a plain outlined box, which can still carry a tiled picture
// through Apply.
enum class Kind { Label, Picture, Frame, Button, Check, List, TextBox };

// One row of kControls. A parent must stand in an earlier row than its children, because
// BuildControls looks it up by name among the widgets already made; a lookup that fails gives null
// and would leave the child outside the window.
struct ControlMade {
  const char* Name;
  Kind Type;
  const char* Parent;  // nullptr: the window's canvas
  // The text the widget starts with, written to the screen table too, so both begin alike.
  const char* Caption;
};

// The window's controls, lowest first: each later one lies over the earlier.
constexpr ControlMade kControls[] = {
    {"ParkImage", Kind::Picture, nullptr, ""},
    {"ScorePicture", Kind::Frame, nullptr, ""},
    {"TeamBox(1)", Kind::Frame, nullptr, ""},
    {"TeamBox(2)", Kind::Frame, nullptr, ""},
    {"TeamImage(1)", Kind::Picture, nullptr, ""},
    {"TeamImage(2)", Kind::Picture, nullptr, ""},
    {"BullpenPicture", Kind::Frame, nullptr, ""},
    {"ChanceGrid", Kind::Frame, nullptr, ""},
    {"PlayerStatBoxPicture(0)", Kind::Frame, nullptr, ""},
    {"PlayerStatBoxPicture(1)", Kind::Frame, nullptr, ""},
    {"BatterDayPicture", Kind::Frame, nullptr, ""},
    {"TickerPicture", Kind::Frame, nullptr, ""},
    {"ExtraBatterImage", Kind::Picture, nullptr, ""},
    {"ExtraPitcherImage", Kind::Picture, nullptr, ""},
    {"BatterImage(1)", Kind::Picture, nullptr, ""},
    {"BatterImage(2)", Kind::Picture, nullptr, ""},
    {"BatterLabel2011", Kind::Label, nullptr, ""},
    {"NewsLabel", Kind::Label, nullptr, ""},
    {"ExtraInningOutLabel", Kind::Label, nullptr, ""},
    {"PitcherBattingLabel", Kind::Label, nullptr, "* Pitcher Batting *"},
    {"NewPitcherLabel", Kind::Label, nullptr, " * New Pitcher * "},
    {"FatigueLabel", Kind::Label, nullptr, ""},
    {"ExtraBatterLabel", Kind::Label, nullptr, ""},
    {"ExtraPitcherLabel", Kind::Label, nullptr, ""},
    {"PitchCountLabel", Kind::Label, nullptr, ""},
    {"PitchSpeedRadarOnField", Kind::Label, nullptr, ""},
    {"HoldLabel", Kind::Label, nullptr, ""},
    {"PitcherStatusLabel", Kind::Label, nullptr, ""},
    {"BatterDayHeader", Kind::Label, "BatterDayPicture", ""},
    {"PinchHittingLabel", Kind::Label, nullptr, ""},
    {"TickerOnOffLabel", Kind::Label, nullptr, " Ticker "},
    {"BallMarkerShape", Kind::Frame, nullptr, ""},
    {"BallMarkerLabel", Kind::Label, nullptr, ""},
    {"MilestoneBanner", Kind::Label, nullptr, ""},
    {"ControlShape", Kind::Frame, nullptr, ""},
    {"SpectatorPauseCommand", Kind::Button, nullptr, "Pause"},
    {"PbpPicture", Kind::Frame, nullptr, ""},
    {"Picture2Shape", Kind::Frame, "PbpPicture", ""},
    {"PlayCallPicture", Kind::Frame, nullptr, ""},
    {"DateLabel", Kind::Label, "PlayCallPicture", ""},
    {"PLAYlist", Kind::List, "PlayCallPicture", ""},
    {"BoxCommand", Kind::Button, "PlayCallPicture", "B"},
    {"ReplayCommand", Kind::Button, "PlayCallPicture", "R"},
    {"VideoReplayCommand", Kind::Button, "PlayCallPicture", "V"},
    {"QuickPitchHitCommand", Kind::Button, "PlayCallPicture", "Q"},
    {"CpuCommand", Kind::Button, "PlayCallPicture", "C"},
    {"InfieldLabel", Kind::Button, "PlayCallPicture", "Infield: NORMAL"},
    {"OutfieldLabel", Kind::Button, "PlayCallPicture", "Outfield:"},
    {"ExtraInfieldLabel", Kind::Label, "PlayCallPicture", ""},
    {"ExtraOutfieldLabel", Kind::Label, "PlayCallPicture", ""},
    {"NoThrowCheck", Kind::Check, "PlayCallPicture", "No Throw"},
    {"PitchByPitchLabel", Kind::Label, "PlayCallPicture", " Ab Mode "},
    {"ReplayFrame", Kind::Frame, nullptr, ""},
    {"PBPlist", Kind::List, "ReplayFrame", ""},
    {"ReplayHideCommand", Kind::Button, "ReplayFrame", "Hide"},
    {"GreatPlayLabel", Kind::Label, nullptr, ""},
    {"EjectedLabel", Kind::Label, nullptr, " Ejected! "},
    {"InjuredLabel", Kind::Label, nullptr, " Injured! "},
    {"PitchSpeedIcon", Kind::Label, "PbpPicture", "101"},
    {"ErrorLight", Kind::Label, "PbpPicture", "E8"},
    {"BallInPlayShape", Kind::Frame, "PbpPicture", ""},
    {"PregameFrame", Kind::Frame, nullptr, ""},
    {"PregameText", Kind::TextBox, "PregameFrame", ""},
    {"PregameCommand", Kind::Button, "PregameFrame", "Play Ball!"},
    {"PreGamePitcherLabel(1)", Kind::Label, "PregameFrame", ""},
    {"PreGamePitcherLabel(2)", Kind::Label, "PregameFrame", ""},
    {"PreGamePitcherImage(1)", Kind::Picture, "PregameFrame", ""},
    {"PreGamePitcherImage(2)", Kind::Picture, "PregameFrame", ""},
    {"TeamImage(3)", Kind::Picture, "PregameFrame", ""},
    {"TeamImage(4)", Kind::Picture, "PregameFrame", ""},
    {"PlayBallWeatherImage", Kind::Picture, "PregameFrame", ""},
    {"SmallScorePicture", Kind::Frame, nullptr, ""},
    {"SmallScoreboardOutsCountLabel", Kind::Label, "SmallScorePicture", ""},
    {"BallsLabel", Kind::Label, "ScorePicture", "B"},
    {"StrikesLabel", Kind::Label, "ScorePicture", "S"},
    {"OutsLabel", Kind::Label, "ScorePicture", "O"},
    {"BallStrikeFoulLabel", Kind::Label, nullptr, ""},
    {"BullpenList", Kind::List, "BullpenPicture", ""},
    {"WeatherImage", Kind::Picture, nullptr, ""},
    {"WindLabel", Kind::Label, nullptr, ""},
    {"Ball", Kind::Frame, nullptr, ""},
    {"BlackBall", Kind::Frame, nullptr, ""},
    {"ScoreboardHomeRunPicture", Kind::Frame, nullptr, ""},
    {"ScoreboardHomeRunLabel", Kind::Label, "ScoreboardHomeRunPicture", ""},
    {"ScoreboardHomeRunShape", Kind::Frame, "ScoreboardHomeRunPicture", ""},
};

// The controls of one kind per element of an array, created at load.
struct ArrayMade {
  // The array's base name; element i gets the name ControlName builds from it, in the form
  // "Dlab(3)".
  const char* Name;
  // First and Last are both included. An array may take several rows when its numbers have gaps,
  // as ScoreboardInningRunsLabel does in skipping 10 and 20, or when its elements have different
  // parents.
  int First;
  int Last;
  Kind Type;
  const char* Parent;
};

// Built after kControls, so the parents named here already exist and these elements lie over the
// single controls of the same parent. Row order matters as well: BatterLabelShape 3 and 4 stand in
// a later row than BatterLabel2 1 and 2, and so above them.
constexpr ArrayMade kArrays[] = {
    {"DlabShape", 1, 9, Kind::Frame, nullptr},        {"FielderImage", 1, 9, Kind::Picture, nullptr},
    {"DlabPicture", 1, 9, Kind::Picture, nullptr},    {"Dlab", 1, 9, Kind::Label, nullptr},
    {"Dlab2", 1, 9, Kind::Label, nullptr},            {"RunnerLabelPicture", 1, 3, Kind::Frame, nullptr},
    {"BaseRunnerImage", 1, 3, Kind::Picture, nullptr}, {"BatterLabel", 1, 2, Kind::Label, nullptr},
    {"BatterLabelShape", 1, 2, Kind::Frame, nullptr}, {"BatterLabel2", 1, 2, Kind::Label, nullptr},
    {"TeamHeader", 1, 4, Kind::Label, nullptr},       {"LineupFooter", 1, 2, Kind::Label, nullptr},
    {"BenchFooter", 1, 2, Kind::Label, nullptr},      {"BullpenFooter", 1, 2, Kind::Label, nullptr},
    {"ScoreboardLight", 1, 7, Kind::Frame, "ScorePicture"},  {"PBPLabel", 1, 30, Kind::Label, "PbpPicture"},
    {"Command2", 1, 8, Kind::Button, "PlayCallPicture"},
    {"RunnerLabelShape", 1, 3, Kind::Frame, nullptr},  {"RunnerLabel", 1, 3, Kind::Label, nullptr},
    {"RunnerLabel2", 1, 3, Kind::Label, nullptr},      {"BatterLabelPicture", 1, 2, Kind::Frame, nullptr},
    {"BatterLabelShape", 3, 4, Kind::Frame, nullptr},  {"BatterLabel2", 3, 4, Kind::Label, nullptr},
    {"WallMarkerLabel", 1, 5, Kind::Label, nullptr},  {"HiddenUniformImage", 1, 2, Kind::Picture, nullptr},
    {"ScoreboardTeamLabel", 0, 3, Kind::Label, "ScorePicture"},
    {"ScoreboardInningRunsLabel", 1, 9, Kind::Label, "ScorePicture"},
    {"ScoreboardInningRunsLabel", 11, 19, Kind::Label, "ScorePicture"},
    {"ScoreboardInningRunsLabel", 21, 29, Kind::Label, "ScorePicture"},
    {"ScoreboardTotalRunsLabel", 0, 2, Kind::Label, "ScorePicture"},
    {"ScoreboardTotalHitsLabel", 0, 2, Kind::Label, "ScorePicture"},
    {"ScoreboardTotalErrorsLabel", 0, 2, Kind::Label, "ScorePicture"},
    {"ScoreboardTotalLOBLabel", 0, 2, Kind::Label, "ScorePicture"},
    {"SmallScoreboarTeamLabel", 1, 2, Kind::Label, "SmallScorePicture"},
    {"SmallScoreBoardRunsLabel", 1, 2, Kind::Label, "SmallScorePicture"},
    // The batter box holds the even name lines, photo 0 and labels 0..6; the pitcher box the rest.
    {"PlayerStatBoxImage", 0, 0, Kind::Picture, "PlayerStatBoxPicture(0)"},
    {"PlayerStatBoxImage", 1, 1, Kind::Picture, "PlayerStatBoxPicture(1)"},
    {"PlayerStatBoxLabel", 0, 6, Kind::Label, "PlayerStatBoxPicture(0)"},
    {"PlayerStatBoxLabel", 7, 14, Kind::Label, "PlayerStatBoxPicture(1)"},
    {"PlayerStatBoxNameLabel", 0, 0, Kind::Label, "PlayerStatBoxPicture(0)"},
    {"PlayerStatBoxNameLabel", 2, 2, Kind::Label, "PlayerStatBoxPicture(0)"},
    {"PlayerStatBoxNameLabel", 1, 1, Kind::Label, "PlayerStatBoxPicture(1)"},
    {"PlayerStatBoxNameLabel", 3, 3, Kind::Label, "PlayerStatBoxPicture(1)"},
    {"BatterDayLabel", 1, 20, Kind::Label, "BatterDayPicture"},
};

// The menus: each entry is a menu item (or a submenu when it has items).
struct MenuItemSpec {
  const char* Name;
  const char* Caption;
};

// Where a submenu of option items stands.
enum class MenuHome { Display, MenuBar, Quick };

// One submenu with its checkable items. The items take consecutive numbers in the order of the
// captions, so putting a caption in the middle renumbers those after it and shifts what code using
// their names refers to.
struct MenuArrayMade {
  const char* Submenu;  // the submenu's own name
  const char* Items;    // the control array of its items
  const char* Caption;
  MenuHome Home;
  // The number of the first item, 0 or 1 in these menus. ChalkboardIconSizeSubMenu starts at 0 and
  // has four captions, so its items are numbered 0 to 3.
  int First;
  std::vector<const char*> Captions;
};

// The option submenus, in their menus' order.
const std::vector<MenuArrayMade>& OptionMenus() {
  // A local static, built at the first call and shared by the later ones, so the loops in
  // BuildMenus can hold references into it.
  static const std::vector<MenuArrayMade> menus = {
      {"MainDisplayPlayerLabelsMenu", "DisplayFielderLabelsMenu", "Fielder Labels", MenuHome::Display, 1,
       {"Position", "Name", "Range", "Pct", "Arm", "Uniform Number", "More Options"}},
      {"MainDisplayChalkboardPlayerLabelsMenu", "DisplayChalkboardLabelsMenu", "Chalkboard Labels", MenuHome::Display, 1,
       {"Large Icons", "Position", "Initials", "Ratings", "Uniform Number", "Small Circle", "Small Square",
        "More Options"}},
      {"MainPlayerPhotosMenu", "PlayerPhotosMenu", "Player Photos", MenuHome::Display, 1,
       {"Main Batter Photo", "Main Pitcher Photo", "Playing Field Fielder", "Playing Field Base Runner",
        "Playing Field Batter", "Playing Field Pitcher", "Display Generic Photo If Photo Not Available",
        "Display Uniform Instead Of Photo", "Display Player Labels With Photo"}},
      {"MainDisplayScoreboardMenu", "DisplayScoreboardMenu", "Scoreboard", MenuHome::Display, 1,
       {"None", "Small", "Large", "Team Records", "LOB", "More Options"}},
      {"MiscDisplayMainMenu", "DisplayMiscMenu", "Misc", MenuHome::Display, 1,
       {"Pitch Speed", "Pitch Count", "Fence Distance Markers", "Great\\Poor Play Icon", "Ejection Icon",
        "Injury Icon", "Manager Photos", "Dual Monitor Display", "Team Uniform With Logo",
        "Mouse-Over Player Pop-Ups", "Mouse-Over Boxscore", "Pause Each Inning In Spectator Mode", "On Deck Hitter",
        "More Options"}},
      {"MainDisplayLineupMenu", "LineupMenu", "Lineup Display", MenuHome::MenuBar, 1,
       {"Real Stats", "Replay Stats", "Real Averages", "Real Vs Opp Pitch Side", "Game Stats", "Game Summary",
        "Name Only (Full Screen)", "Name + Real Avg (Full Screen)", "Name + Real OPS (Full Screen)",
        "Name + Real RC27 (Full Screen)"}},
      {"ChalkboardIconMainMenu", "ChalkboardIconSizeSubMenu", "Chalkboard Icon", MenuHome::Quick, 0,
       {"Small Icons", "Playing Field Label", "Player Photo", "Player Photo + Name"}},
      {"LineupDisplayMain", "LineupDisplaySubMenu", "Team Lineup - Full Screen", MenuHome::Quick, 0,
       {"None", "Team At Bat", "Team In The Field", "Both Teams", "Human Coached Teams"}},
      {"ZoomOptionsMenu", "PauseOptionMenu", "Zoom Options", MenuHome::Quick, 1,
       {"Pause With Runners On Base", "Pause With Runner In Scoring Position", "Pause When Score Within 1",
        "Pause When Score Within 2", "Pause When Score Within 3", "Pause For No-Hitter From The 9th"}},
  };
  return menus;
}

// The new widget belongs to its parent, which deletes it. Labels, buttons and check boxes use the
// caption; the other kinds ignore it and get their contents later.
QWidget* MakeControl(Kind kind, QWidget* parent, const char* caption) {
  switch (kind) {
    case Kind::Label: {
      auto* label = new QLabel(ToQString(caption), parent);
      // Lets what lies under the label show through until a back colour arrives in its style
      // sheet.
      label->setAutoFillBackground(false);
      return label;
    }
    case Kind::Picture:
      return new platform::PictureBox(parent);
    case Kind::Frame: {
      auto* frame = new QFrame(parent);
      frame->setFrameShape(QFrame::Box);
      return frame;
    }
    case Kind::Button:
      return new QPushButton(ToQString(caption), parent);
    case Kind::Check:
      return new QCheckBox(ToQString(caption), parent);
    case Kind::List:
      return new QListWidget(parent);
    case Kind::TextBox: {
      // A long text scrolls within its box rather than run past it.
      auto* box = new QPlainTextEdit(parent);
      box->setReadOnly(true);
      return box;
    }
  }
  // The switch handles the seven kinds, so this serves a value outside the enumeration and gives
  // the function a result on that path too.
  return new QWidget(parent);
}

// Rounds to the nearest pixel. A left edge and a width are rounded separately, so two controls
// that touch in twips may stand a pixel apart or overlap by one on the screen.
int Pixels(double twips) { return static_cast<int>(std::lround(twips / platform::kTwipsPerPixel)); }

// The table knows horizontal alignment alone; the text is centred vertically in all three cases.
Qt::Alignment Alignment(TextAlign align) {
  switch (align) {
    case TextAlign::Centre:
      return Qt::AlignCenter;
    case TextAlign::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

// A single line round the control, in its border colour or else its text
// colour: square, with rounded corners, or an ellipse within its rectangle.
QString BorderStyle(const ControlEntry& entry) {
  // The first colour set wins: border, then text, then black.
  const std::int32_t color = entry.BorderColor != kNoColor ? entry.BorderColor
                             : entry.Fore != kNoColor      ? entry.Fore
                                                           : kBlack;
  QString style = "border: 1px solid " + platform::ToQColor(color).name() + ";";
  // A negative size in the table counts as zero, which keeps the radii below from going negative.
  const int width = std::max(0, Pixels(entry.Rect.Width));
  const int height = std::max(0, Pixels(entry.Rect.Height));
  if (entry.Shape == FrameOutline::RoundedRectangle) {
    // The radius is a third of the shorter side: a box of 60 by 24 pixels gets corners of 8
    // pixels.
    style += QString("border-radius: %1px;").arg(std::min(width, height) / 3);
  } else if (entry.Shape == FrameOutline::Oval) {
    // Half the width and half the height make the corners meet in an ellipse: 60 by 24 pixels
    // gives radii of 30 and 12. The radii are fixed numbers, so Apply must build the style again
    // when such a control changes size.
    style += QString("border-radius: %1px %2px;").arg(width / 2).arg(height / 2);
  }
  return style;
}

// The field markers' text icons are narrow: a text wider than its icon may
// use the width of the frame drawn round it (at least 1.17 times the icon)
// and a smaller font, down to a floor, rather than be cut at both ends.
bool FitsTextToItsBox(std::string_view name) {
  // The opening bracket is part of the match and keeps similar arrays apart: "Dlab2(1)" matches,
  // while "Dlab(2)" and a frame such as "RunnerLabelShape(1)" do not.
  for (std::string_view array : {"Dlab2(", "RunnerLabel2(", "BatterLabel2("}) {
    if (name.starts_with(array)) return true;
  }
  return false;
}

// The lineup panels' rows, headers and footers, the stat boxes' lines, the
// scoreboard's club names and the play-by-play lines are laid for the
// design's size: on a smaller screen their font shrinks to keep each line
// whole within its box.
bool ShrinksTextToItsBox(std::string_view name) {
  // These names must not overlap those in FitsTextToItsBox, since both fits would then set the
  // font of the same label. Here too the bracket limits the match to array elements.
  for (std::string_view array : {"TeamLineup(", "TeamHeader(", "LineupFooter(", "BenchFooter(", "BullpenFooter(",
                                 "PlayerStatBoxLabel(", "PlayerStatBoxNameLabel(", "ScoreboardTeamLabel(",
                                 "PBPLabel("}) {
    if (name.starts_with(array)) return true;
  }
  return false;
}

// The marks shown over the play-by-play lines' right ends.
bool CoversPlayLines(std::string_view name) { return name == "PitchSpeedIcon" || name == "ErrorLight"; }

// What the table gives a shrinking label: its font size, its whole text and
// its tool tip, kept for the next fit.
constexpr char kTablePoints[] = "zephraTablePoints";
// Kept apart from the label's own text, which ShrinkText may have replaced with a shortened line
// ending in dots.
constexpr char kWholeText[] = "zephraWholeText";
// Kept apart from the widget's tool tip, which ShrinkText replaces with the whole text when a line
// is cut.
constexpr char kTableTip[] = "zephraTableTip";

// The width of `label`'s text that no mark shown over it covers: a badge
// over the right end of a play-by-play line (the pitch's speed and kind,
// the error light) ends the line's room where the badge begins.
int UncoveredRoom(const QLabel& label, int room) {
  // Qt keeps child widgets in stacking order, and raise() and lower() move them within this list,
  // so whatever follows the label lies above it.
  const QObjectList& siblings = label.parentWidget()->children();
  for (qsizetype i = siblings.indexOf(&label) + 1; i < siblings.size(); ++i) {
    const auto* over = qobject_cast<const QWidget*>(siblings[i]);
    // isHidden() asks about the mark's own state, so a mark set to show counts even while the box
    // or window round it is not yet on the screen.
    if (over == nullptr || over->isHidden() || !over->geometry().intersects(label.geometry())) continue;
    // A mark that begins at or left of the label's own left edge is ignored. Otherwise the nearest
    // one sets the limit: with the label at 1, no inner margin and a badge at 301, the line has
    // 300 pixels.
    if (over->x() > label.x()) room = std::min(room, over->x() - label.x() - label.contentsRect().left());
  }
  return room;
}

// Fits the label afresh from the stored font size, text and tip, not from what it shows now. That
// makes repeated calls harmless and lets a line grow back to full size and length when its box
// widens or a mark goes away. Apply must have stored the three properties first.
void ShrinkText(QLabel& label) {
  // Below this height a person cannot read the letters: a line still too
  // wide loses its end, and the tool tip gives it whole.
  constexpr double kSmallestPixels = 7;
  // Turns the pixel floor into points for this screen: at 96 dots per inch, 7 * 72 / 96 gives 5.25
  // points.
  const double smallest = kSmallestPixels * 72 / label.logicalDpiY();
  QFont font = label.font();
  // Starts from the table's size, because the label's present font may already be the shrunken
  // result of an earlier fit.
  if (const double points = label.property(kTablePoints).toDouble(); points > 0) font.setPointSizeF(points);
  const QString whole = label.property(kWholeText).toString();
  // Blanks closing a line show nothing.
  QStringList lines = whole.split('\n');
  // Blanks are removed from the measured copy alone, so padding at the end of a caption does not
  // cost it font size.
  for (QString& line : lines) {
    while (line.endsWith(' ')) line.chop(1);
  }
  // The box holding the label cuts it at its own edge, and a mark over it
  // where the mark begins.
  int room = label.contentsRect().width();
  if (const QWidget* box = label.parentWidget()) {
    // Takes off the part of the label that sticks out beyond its parent. A label whose right edge
    // is at 409 in a box ending at 399 loses 10 pixels; one that ends inside loses none.
    room -= std::max(0, label.geometry().right() - box->rect().right());
    room = UncoveredRoom(label, room);
  }
  // One font serves the whole label, so the lines of a caption with several are fitted together.
  font = platform::FontFitting(font, lines, room, smallest);
  label.setFont(font);
  const QFontMetrics metrics(font);
  bool cut = false;
  for (QString& line : lines) {
    if (metrics.horizontalAdvance(line) <= room) continue;
    // Reached by a line that is still too wide in the fitted font. Other lines of the same label
    // stay whole.
    line = metrics.elidedText(line, Qt::ElideRight, room);
    cut = true;
  }
  // With nothing cut, the stored text goes back unchanged, closing blanks included. Otherwise the
  // trimmed and shortened lines are joined again.
  label.setText(cut ? lines.join('\n') : whole);
  // A tip that already holds the whole line (a play's) stays.
  const QString tip = label.property(kTableTip).toString();
  // The table's own tip stays when no line was cut or when it already contains the text; otherwise
  // the whole text takes its place until a later fit puts the table's tip back.
  label.setToolTip(!cut || tip.contains(whole.trimmed()) ? tip : whole);
}

// A box whose size changed fits its shrinking labels again.
void ShrinkTextsIn(QWidget& box) {
  // Direct children alone: a label in a nested box depends on that box's size and not on this
  // one's.
  for (QLabel* label : box.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    // The property marks a label that Apply has prepared for shrinking. Others in the box keep
    // their font.
    if (label->property(kTablePoints).isValid()) ShrinkText(*label);
  }
}

// Fits a marker's text in two ways: the font steps down until the text fits the widened room, then
// the label takes the width the text needs. Both start from the entry's size and place, so
// repeated calls do not add up.
void FitText(QLabel& label, const ControlEntry& entry) {
  constexpr double kSmallestPoints = 4.5;
  constexpr double kFrameWidths = 1.17;
  QFont font = label.font();
  if (entry.FontSize > 0) font.setPointSizeF(entry.FontSize);
  const int boxWidth = std::max(0, Pixels(entry.Rect.Width));
  // A box 30 pixels wide gives room for 35, as 30 * 1.17 is 35.1 and the fraction is dropped.
  const int roomWidth = static_cast<int>(boxWidth * kFrameWidths);
  // Goes down by half a point at a time and stops at the floor; text still too wide there is drawn
  // in the full room and may be cut.
  while (font.pointSizeF() > kSmallestPoints && QFontMetrics(font).horizontalAdvance(label.text()) > roomWidth) {
    font.setPointSizeF(std::max(kSmallestPoints, font.pointSizeF() - 0.5));
  }
  label.setFont(font);
  // The label is at least as wide as its box and at most as wide as the room. The clamp needs its
  // lower bound not to exceed its upper one, which holds because kFrameWidths is above 1.
  const int width = std::clamp(QFontMetrics(font).horizontalAdvance(label.text()) + 1, boxWidth, roomWidth);
  // The extra width is shared between both sides to keep the text centred on its icon: a label 34
  // pixels wide on a box of 30 moves 2 pixels left.
  label.setGeometry(Pixels(entry.Rect.Left) - (width - boxWidth) / 2, Pixels(entry.Rect.Top), width,
                    std::max(0, Pixels(entry.Rect.Height)));
}

// The screen services the window stands behind.
void InstallScreenServices() {
  // Fills the table of functions through which other screen code reaches the manager, engine,
  // narration and this window. The lambdas look things up when called and hold no window pointer,
  // so they stay valid when a window is destroyed and another is loaded.
  ScreenServices& s = ScreenServiceTable();
  s.DescribeLineupChange = manager::DescribeLineupChange;
  s.CalcMatchupProjection = engine::CalcMatchupProjection;
  s.SetPlayByPlayShowing = [](bool showing) { narration::PlayDisplay().PlayByPlayShowing = showing; };
  s.SetPlayByPlayRows = [](int rows) { narration::PlayDisplay().PlayByPlayRows = rows; };
  s.MonthName = [](int month) -> const char* {
    const auto& names = narration::Names().MonthNames;
    // The pointer leads into the narration's own name table, so a caller must not keep it beyond a
    // change of that table. A month the table does not contain gives an empty text.
    return names.Contains(month) ? names[month].c_str() : "";
  };
  s.GameSetupVisible = [] {
    BBPLAYGAME* window = BBPLAYGAME::Instance();
    // GameSetupWindow builds the setup window if there is none yet, so asking this question can
    // create it, unshown by this code. With no game window loaded the answer is false and nothing
    // is built.
    return window != nullptr && window->GameSetupWindow().isVisible();
  };
  s.PictureLoads = [](const char* path) { return platform::PictureReadable(path); };
  InstallPlayCallServices();
  InstallPanelServices();
  InstallSecondMonitor();
}

}  // namespace

// Can run before a game window exists: the functions it installs load the window when called. The
// constructor calls it again, which stores the same functions once more.
void InstallGameWindowEntry() {
  ScreenServiceTable().ShowGameWindow = [] {
    // Builds the window on the first call and gives back the same one later, so a window that was
    // merely hidden returns with its widgets as they were.
    BBPLAYGAME& window = BBPLAYGAME::Load();
    // The quit flag is cleared and the game marked as visible before the window shows, because
    // showing and activating it send events that may run Activate.
    Screen().GameQuitFlag = false;
    game::Game().GameWindowVisible = true;
    window.show();
    window.raise();
    window.activateWindow();
  };
  // The remote of an internet game sets its starting lineup on the roster
  // before its game window has ever been loaded.
  ScreenServiceTable().ShowBBROSTER = [] { teams::ShowBBROSTER(); };
}

// The order of these steps matters: register the window, install the services, build the widgets,
// size the window, lay it out, and start the timer last. Later steps look up by name what earlier
// ones made.
BBPLAYGAME::BBPLAYGAME(QWidget* parent)
    : QMainWindow(parent),
      timers_(std::make_unique<platform::QtGameTimers>(this)),
      waiter_(std::make_unique<platform::QtWaiter>()),
      measure_(std::make_unique<platform::QtTextMeasure>()),
      gameOver_(std::make_unique<GameOverWindows>(this)) {
  setObjectName("BBPLAYGAME");
  setWindowTitle("Zephra Baseball ");
  // Registered before the services go in, since several of them find the window through
  // Instance().
  LoadedWindow() = this;
  // The text measure and the waiter are lent as plain pointers while this window owns the objects,
  // so the destructor has to withdraw them.
  platform::InstallTextMeasure(measure_.get());
  platform::InstallWaiter(waiter_.get());
  InstallScreenServices();
  InstallGameWindowEntry();
  ScreenServiceTable().SetHomeRunTimer = [](bool on) {
    // The photos window is made further down, and the service may be called before that or with no
    // window loaded; both cases do nothing.
    if (BBPLAYGAME* window = BBPLAYGAME::Instance(); window != nullptr && window->genericPhotos_ != nullptr) {
      window->genericPhotos_->SetTimerOn(on);
    }
  };
  // From here on the game's view calls reach the Show and Hide methods below. Each of those ends
  // in ApplyTable, which needs the canvas and its controls to exist.
  game::InstallGameView(this);
  canvas_ = new QWidget(this);
  canvas_->setObjectName("GameCanvas");
  setCentralWidget(canvas_);
  BuildControls();
  BuildMenus();
  ConnectSubstitutions();
  // The photos window gets a callback to apply the table, so that its changes to the screen reach
  // the widgets.
  genericPhotos_ = new BBGenericPlayerPhotos(this, [this] { ApplyTable(); });
  // The handler is set before the timers are installed and before Start below, so that no tick
  // comes without one.
  timers_->SetHandler(platform::GameTimer::Pause, [this] { PauseTimerTick(); });
  platform::InstallGameTimers(timers_.get());
  // FormLoad measures the canvas, so the window is given its size first.
  platform::ResizeWithinScreen(*this, {1200, 800});
  FormLoad();
  // Started after the whole layout stands, because a tick works on the finished window.
  timers_->Start(platform::GameTimer::Pause);
}

// The body of a destructor runs before its members are destroyed, so the installed pointers are
// withdrawn while the timers, waiter and text measure still exist.
BBPLAYGAME::~BBPLAYGAME() {
  platform::InstallGameTimers(nullptr);
  game::InstallGameView(nullptr);
  platform::InstallWaiter(nullptr);
  platform::InstallTextMeasure(nullptr);
  // Clears the slot only if it still names this window, so that another window registered in the
  // meantime is left alone.
  if (LoadedWindow() == this) LoadedWindow() = nullptr;
}

// Does not create anything: callers must be ready for null. Load is the call that makes a window
// when there is none.
BBPLAYGAME* BBPLAYGAME::Instance() { return LoadedWindow(); }

BBPLAYGAME& BBPLAYGAME::Load() {
  // The result of new is not stored here because the constructor puts the window in the slot
  // itself. It has no parent; closeEvent arranges its deletion.
  if (LoadedWindow() == nullptr) new BBPLAYGAME();
  return *LoadedWindow();
}

// Made at the first request and then kept, so later openings and the visibility check deal with
// the same window.
BBGAMESETUP& BBPLAYGAME::GameSetupWindow() {
  if (setup_ == nullptr) setup_ = new BBGAMESETUP(this);
  return *setup_;
}

// Creates the widgets in table order, which sets both what lies over what and which parents can be
// found. The special panels come last and so lie over the earlier controls of the same parent.
void BBPLAYGAME::BuildControls() {
  for (const ControlMade& made : kControls) {
    QWidget* parent = made.Parent == nullptr ? canvas_ : canvas_->findChild<QWidget*>(made.Parent);
    QWidget* control = MakeControl(made.Type, parent, made.Caption);
    control->setObjectName(made.Name);
    // The table starts with the same caption as the widget, so the full pass at the end of
    // FormLoad does not blank the fixed texts.
    GameScreen().SetCaption(made.Name, made.Caption);
  }
  for (const ArrayMade& made : kArrays) {
    QWidget* parent = made.Parent == nullptr ? canvas_ : canvas_->findChild<QWidget*>(made.Parent);
    for (int i = made.First; i <= made.Last; ++i) {
      MakeControl(made.Type, parent, "")->setObjectName(platform::ControlName(made.Name, i));
    }
  }
  // The filters bring the mouse presses of these two boxes and of the canvas to eventFilter, which
  // opens the menus there; the canvas also reports its changes of size.
  for (const char* watched : {"PlayCallPicture", "PbpPicture"}) canvas_->findChild<QWidget*>(watched)->installEventFilter(this);
  canvas_->installEventFilter(this);
  // The park's label spots are shares of the park control: its picture fills
  // it, whatever the picture's own shape.
  auto* park = canvas_->findChild<platform::PictureBox*>("ParkImage");
  park->SetStretched(true);
  park->setFrameStyle(QFrame::NoFrame);
  for (const char* photo : {"PlayerStatBoxImage(0)", "PlayerStatBoxImage(1)"}) {
    // The photos fill the place the layout gives them, whatever the shape of the picture file.
    canvas_->findChild<platform::PictureBox*>(photo)->SetStretched(true);
  }
  auto* pregame = canvas_->findChild<QFrame*>("PregameFrame");
  QPalette pregameColors = pregame->palette();
  // The colour shows once Apply turns on background filling for this frame; a plain child widget
  // does not paint its palette's window colour by itself.
  pregameColors.setColor(QPalette::Window, QColor(236, 233, 216));
  pregame->setPalette(pregameColors);
  connect(canvas_->findChild<QPushButton*>("PregameCommand"), &QPushButton::clicked, this,
          [this] { PregameCommandClick(); });
  connect(canvas_->findChild<QPushButton*>("SpectatorPauseCommand"), &QPushButton::clicked, this,
          [this] { SpectatorPauseCommandClick(); });
  // The buttons of the play box must exist by now, so this follows both tables.
  ConnectPlayBox();
  BuildPanelControls();
  BuildTickerControls();
  BuildDeveloperControls();
  BuildCardControls();
  BuildManualEntryControls(canvas_);
}

// Builds the entries in the order they appear on the screen and connects the shared commands once
// the menus they belong to are filled. Object names matter as much as captions: Apply finds an
// entry by its name to change its text, tick, state or visibility.
void BBPLAYGAME::BuildMenus() {
  const auto action = [this](QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(ToQString(caption));
    item->setObjectName(name);
    // The window takes over the entry from the menu. Adding it again on the next line does not
    // double it, as Qt moves an action the menu already holds.
    item->setParent(this);
    menu->addAction(item);
    return item;
  };
  // A submenu of checkable option items, its items named `Items(i)`; the
  // "Lineup Display" menu stands on the menu bar itself.
  const auto options = [this, &action](QMenu* menu, const MenuArrayMade& made) {
    // A null menu means the menu bar itself is the parent.
    QMenu* sub = menu != nullptr ? menu->addMenu(ToQString(made.Caption)) : menuBar()->addMenu(ToQString(made.Caption));
    // The name goes on the submenu's action and not on the QMenu, because Apply looks for actions;
    // this is what lets the table hide or disable a whole submenu.
    sub->menuAction()->setObjectName(made.Submenu);
    int index = made.First;
    for (const char* caption : made.Captions) {
      // The temporary byte array lasts until the end of this statement, by which time action has
      // copied the name into the entry.
      action(sub, platform::ControlName(made.Items, index++).toLatin1().constData(), caption)->setCheckable(true);
    }
  };
  optionsMenu_ = menuBar()->addMenu("Options");
  optionsMenu_->setObjectName("PlayGameOption");
  connect(action(optionsMenu_, "OPTIONSETUP", "Setup"), &QAction::triggered, this, [this] { OpenSetup(false); });
  action(optionsMenu_, "MOUNDTRIPMENU", "Mound Trip");
  action(optionsMenu_, "DeleteLastPlayMenu", "Delete Last Play");
  action(optionsMenu_, "VISITORLINEUP", "Visitor");
  action(optionsMenu_, "HOMELINEUP", "Home");
  action(optionsMenu_, "VisitorBullpenMenu", "Visitor Bullpen");
  action(optionsMenu_, "HomeBullpenMenu", "Home Bullpen");
  action(optionsMenu_, "EditNarratorTranslationsMenu", "Edit Narrator Translations");
  QMenu* display = menuBar()->addMenu("Display");
  display->setObjectName("DisplayMenu");
  // Two passes keep the bar in order: first the submenus inside Display, then, after "Park
  // Layout", those that stand on the bar next to Display.
  for (const MenuArrayMade& made : OptionMenus()) {
    if (made.Home == MenuHome::Display) options(display, made);
  }
  action(display, "BallParkLayout", "Park Layout");
  for (const MenuArrayMade& made : OptionMenus()) {
    if (made.Home == MenuHome::MenuBar) options(nullptr, made);
  }
  QMenu* reports = menuBar()->addMenu("Reports");
  reports->menuAction()->setObjectName("REPORTSMENU");
  // "Chat" is an entry of the bar itself: a click on it opens the chat.
  QAction* chat = menuBar()->addAction("Chat");
  chat->setObjectName("CHATMENU");
  connect(chat, &QAction::triggered, this, [] { exchange::OpenBBInternetChat(); });

  quickMenu_ = menuBar()->addMenu("Quick");
  quickMenu_->setObjectName("QuickOptionsMenu");
  connect(action(quickMenu_, "GamePreferencesQuick", "Setup"), &QAction::triggered, this, [this] { OpenSetup(true); });
  // Adds one submenu by name, so that it can stand between single Quick entries. A name without a
  // match in OptionMenus adds nothing and gives no warning.
  const auto quickOptions = [this, &options](std::string_view submenu) {
    for (const MenuArrayMade& made : OptionMenus()) {
      if (made.Home == MenuHome::Quick && submenu == made.Submenu) options(quickMenu_, made);
    }
  };
  action(quickMenu_, "SoundEffectsMenu", "Sound Effects")->setCheckable(true);
  action(quickMenu_, "MSNarratorMenu", "MS Narrator")->setCheckable(true);
  action(quickMenu_, "QuickChalkboard", "Video Chalkboard")->setCheckable(true);
  quickOptions("ChalkboardIconMainMenu");
  action(quickMenu_, "QuickScreenSizeMenu", "Switch to Full Screen");
  action(quickMenu_, "QuickShortLongPBP", "Switch to Short PBP (No video)");
  quickOptions("LineupDisplayMain");
  action(quickMenu_, "PitchByPitchMenu", "Pitch-By-Pitch")->setCheckable(true);
  action(quickMenu_, "BallParkLayoutMenu2", "Park Layout");
  QMenu* zoom = quickMenu_->addMenu("Quick Zoom");
  zoom->menuAction()->setObjectName("QuikZoomMenu");
  // Makes 31 numbered entries. Entries 1 to 8 name the end of an inning, 9 is the end of the game,
  // and 10 to 31 start with an empty caption.
  for (int i = 1; i <= 31; ++i) {
    std::string caption;
    if (i <= 8) caption = "End of " + narration::Names().OrdinalTexts[i] + " Inning";
    if (i == 9) caption = "End of Game";
    action(zoom, platform::ControlName("QuickZoomInning", i).toLatin1().constData(), caption.c_str());
  }
  quickOptions("ZoomOptionsMenu");
  // Comes after the Quick menu is complete, so its entries are there to be connected.
  ConnectQuickCommands(*this);
  BuildReportsMenu(reports);
  ConnectGameTools(*this, optionsMenu_, quickMenu_, reports);
  ConnectSounds();
}

// The load: controls moved off the visible area or hidden, the layout
// arranged and the play-by-play lines placed.
void BBPLAYGAME::FormLoad() {
  // Writes the starting state into the table and leaves the widgets untouched until the ApplyTable
  // at the end, so the window shows the finished layout and not the steps towards it.
  ScreenTable& t = GameScreen();
  GameScreenState& st = Screen();
  // Kept in twips like the table's rectangles, so layout code can compare and divide them
  // directly.
  st.WindowWidth = canvas_->width() * platform::kTwipsPerPixel;
  st.WindowHeight = canvas_->height() * platform::kTwipsPerPixel;
  t.SetVisible("ExtraInningOutLabel", false);
  t.SetCaption("ExtraInningOutLabel", "");
  // Lights 1 to 4 are yellow and 5 to 7 red; kNoColor leaves the text colour unset.
  for (int light = 1; light <= 7; ++light) t.SetColors(Item("ScoreboardLight", light), kNoColor, light <= 4 ? kYellow : kRed);
  for (int i = 1; i <= 9; ++i) {
    t.SetFont(Item("Dlab", i), "Arial", 10);
    t.SetAlign(Item("Dlab", i), TextAlign::Centre);
  }
  for (int i = 1; i <= 4; ++i) t.SetCaption(Item("TeamHeader", i), "");
  for (const char* name :
       {"ChanceGrid", "TeamBox(1)", "TeamBox(2)", "ScorePicture", "BatterLabel2011", "Ball", "BlackBall",
        "PitcherBattingLabel", "NewPitcherLabel", "InfieldLabel", "OutfieldLabel", "ExtraInfieldLabel",
        "ExtraOutfieldLabel", "NoThrowCheck", "PLAYlist", "PregameFrame", "PlayCallPicture", "PbpPicture", "PBPlist",
        "GreatPlayLabel", "ReplayFrame"}) {
    t.SetVisible(name, false);
  }
  for (const char* array : {"BaseRunnerImage", "BatterImage", "DlabPicture", "Dlab2", "FielderImage", "DlabShape"}) {
    for (int i = 1; i <= 9; ++i) {
      // The arrays differ in length, BatterImage having 2 elements and BaseRunnerImage 3, so the
      // loop runs to nine and skips numbers that have no widget.
      if (canvas_->findChild<QWidget*>(platform::ControlName(array, i)) != nullptr) t.SetVisible(Item(array, i), false);
    }
  }
  for (const char* name : {"SmallScorePicture", "ScoreboardHomeRunPicture", "WeatherImage", "WindLabel",
                           "BullpenPicture", "BallStrikeFoulLabel", "HiddenUniformImage(1)", "HiddenUniformImage(2)"}) {
    t.SetVisible(name, false);
  }
  t.SetRect("BullpenPicture", {0, 0, 3600, 1080});
  // The manual-entry switch and panel are built hidden; the table says so,
  // so the placement's first "visible" is a change the window carries out.
  t.SetRect("ManualEntryOnOffCommand", {0, 0, 1100, 330});
  t.SetVisible("ManualEntryOnOffCommand", false);
  t.SetVisible("ManualEntryPicture", false);
  t.SetRect("Ball", {0, 0, 105, 105});
  t.SetVisible("BlackBall", false);
  for (int i = 1; i <= 3; ++i) t.SetVisible(Item("RunnerLabel", i), false);
  for (int i = 1; i <= 5; ++i) t.SetVisible(Item("WallMarkerLabel", i), false);
  for (int i = 1; i <= 8; ++i) t.SetCaption(Item("Command2", i), "");
  for (int i = 1; i <= 2; ++i) t.SetCaption(Item("BatterLabel", i), "");
  t.SetCaption("PregameText", "");
  t.SetCaption("ExtraOutfieldLabel", "");
  // The arrangement gives the boxes their places, and the steps after it build on them: the
  // play-by-play lines take their width from PbpPicture.
  ArrangeGameScreen();
  gamescreen::DisplayBallpark();
  PlacePlayByPlayLines();
  SizePreGameFrame(st.WindowWidth, st.WindowHeight);
  for (int side = 1; side <= 2; ++side) {
    t.SetVisible(Item("PreGamePitcherLabel", side), false);
    t.SetVisible(Item("PreGamePitcherImage", side), false);
    // Elements 3 and 4 of TeamImage are the two logos inside the introduction's frame; 1 and 2
    // stand on the field.
    t.SetVisible(Item("TeamImage", side + 2), false);
  }
  t.SetVisible("PlayBallWeatherImage", false);
  // The table can hold values written before this window existed, which its new widgets have not
  // seen. Marking everything changed makes the next line hand over every entry.
  t.MarkAllChanged();
  ApplyTable();
}

// Thirty lines down the play-by-play box, as wide as it less 140 twips,
// each 8 twips into the one above; line 16 a little taller. The box takes
// the lines' back colour, so the pitch's badge at its right edge stands on
// it too.
void BBPLAYGAME::PlacePlayByPlayLines() {
  ScreenTable& t = GameScreen();
  StylePlayByPlayLines();
  const double width = t.Get("PbpPicture").Rect.Width - 140;
  constexpr double kLineHeight = 255;
  double top = 20;
  for (int line = 1; line <= narration::kPlayByPlayLabels; ++line) {
    const double height = line == 16 ? kLineHeight + 25 : kLineHeight;
    t.SetRect(Item("PBPLabel", line), {20, top, width, height});
    top += height - 8;
  }
}

// Runs when the canvas changes size. It goes through the same arrangement as the load, in the same
// order, and applies the table itself once at the end.
void BBPLAYGAME::Resized() {
  GameScreenState& st = Screen();
  st.WindowWidth = canvas_->width() * platform::kTwipsPerPixel;
  st.WindowHeight = canvas_->height() * platform::kTwipsPerPixel;
  ArrangeGameScreen();
  // The bases move with the layout: spots taken at another size would send
  // the animation's runners to places the park no longer has.
  ForgetBaseSpots();
  gamescreen::DisplayBallpark();
  gamescreen::RefreshGameScreen();
  PlacePlayByPlayLines();
  LocateManualEntryPictureAndButton();
  SizePreGameFrame(st.WindowWidth, st.WindowHeight);
  // A frame already showing is laid out again at the new size.
  if (GameScreen().Get("PregameFrame").Visible) {
    ShowPreGamePitcher(1);
    ShowPreGamePitcher(2);
    PlacePreGameFrame();
  }
  ApplyTable();
}

void BBPLAYGAME::ApplyTable() {
  // Runs Apply for the entries that have changes waiting. Writing to the table has no effect on
  // the screen until this call, which is why the view methods below end with it.
  GameScreen().TakeChanges([this](const std::string& name, const ControlEntry& entry) { Apply(name, entry); });
  MirrorManualEntryPanel(canvas_);
  // Until "Play Ball!" the introduction stays in front of whatever the
  // refresh raised over the field.
  if (QWidget* pregame = canvas_->findChild<QWidget*>("PregameFrame"); pregame->isVisible()) pregame->raise();
}

// Carries one entry's changes to whatever bears its name: the window, a menu entry or a control on
// the canvas. The order inside is deliberate: place, font and text come before the fits that
// measure them, and visibility and stacking come after, so a control appears already laid out.
void BBPLAYGAME::Apply(const std::string& name, const ControlEntry& entry) {
  const QString qname = ToQString(name);
  if (name == "BBPLAYGAME") {
    if (entry.Changed & kCaptionChanged) setWindowTitle(ToQString(entry.Caption));
    return;
  }
  // Menu entries are tried before controls, so a name shared by both would reach the menu entry
  // alone.
  if (auto* item = findChild<QAction*>(qname)) {
    // A window built anew is handed every entry: a menu entry keeps its own
    // caption and kind where the program never set them.
    const std::uint32_t changed = entry.Changed & entry.Set;
    if (changed & kCaptionChanged) item->setText(ToQString(entry.Caption));
    if (changed & kEnabledChanged) item->setEnabled(entry.Enabled);
    if (changed & kCheckedChanged) {
      // Qt ignores a tick on an entry that is not checkable, so this has to come first.
      item->setCheckable(true);
      item->setChecked(entry.Checked);
    }
    if (changed & kVisibleChanged) item->setVisible(entry.Visible);
    return;
  }
  QWidget* control = canvas_->findChild<QWidget*>(qname);
  // A name with no widget on this canvas is passed over without an error, so a misspelt name in
  // the table shows up as nothing happening.
  if (control == nullptr) return;
  if (entry.Changed & kRectChanged) {
    control->setGeometry(Pixels(entry.Rect.Left), Pixels(entry.Rect.Top), std::max(0, Pixels(entry.Rect.Width)),
                         std::max(0, Pixels(entry.Rect.Height)));
  }
  if (entry.Changed & kFontChanged) {
    QFont font = control->font();
    // An empty font name or a size of zero means "keep what the control has"; boldness has no such
    // value and is set each time the font changes.
    if (!entry.FontName.empty()) font.setFamily(ToQString(entry.FontName));
    if (entry.FontSize > 0) font.setPointSizeF(entry.FontSize);
    font.setBold(entry.Bold);
    control->setFont(font);
  }
  if (entry.Changed & kCaptionChanged) {
    // Captions break their lines with carriage returns.
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(ToQString(entry.Caption).replace('\r', '\n'));
    if (name == "BullpenList") {
      // The cast is unchecked and relies on kControls making BullpenList a List.
      auto* list = static_cast<QListWidget*>(control);
      list->clear();
      // Splitting an empty text would give one blank row, so an empty caption leaves the list
      // empty instead.
      if (!entry.Caption.empty()) list->addItems(ToQString(entry.Caption).split('\n'));
    }
    // QAbstractButton covers push buttons and check boxes alike.
    if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(ToQString(entry.Caption));
    if (auto* box = qobject_cast<QPlainTextEdit*>(control)) box->setPlainText(ToQString(entry.Caption).replace('\r', '\n'));
  }
  // The grid is drawn from its entry, so a new caption, size or font each means drawing it again.
  if (name == "ChanceGrid" && (entry.Changed & (kCaptionChanged | kRectChanged | kFontChanged))) ShowChanceGrid(entry);
  if (entry.Changed & kAlignmentChanged) {
    if (auto* label = qobject_cast<QLabel*>(control)) label->setAlignment(Alignment(entry.Align));
  }
  if ((entry.Changed & (kRectChanged | kFontChanged | kCaptionChanged)) && FitsTextToItsBox(name)) {
    if (auto* label = qobject_cast<QLabel*>(control)) FitText(*label, entry);
  }
  // A frame with a picture shows it tiled in place of its back colour.
  const bool tiled = !entry.Picture.empty() && dynamic_cast<platform::PictureBox*>(control) == nullptr;
  // A rounded or oval outline follows the control's size.
  const bool outlined = entry.Shape != FrameOutline::Rectangle;
  // A new style sheet replaces the old one completely, so colours and border are put together
  // again from the whole entry even if a single part changed.
  if ((entry.Changed & (kColorsChanged | kPictureChanged)) || (outlined && (entry.Changed & kRectChanged))) {
    QString style;
    if (entry.Fore != kNoColor) style += "color: " + platform::ToQColor(entry.Fore).name() + ";";
    if (entry.Back != kNoColor && !tiled) {
      style += "background-color: " + platform::ToQColor(entry.Back).name() + ";";
    }
    if (entry.Border || outlined) style += BorderStyle(entry);
    control->setStyleSheet(style);
  }
  if (entry.Changed & kCheckedChanged) {
    if (auto* check = qobject_cast<QCheckBox*>(control)) check->setChecked(entry.Checked);
  }
  if (entry.Changed & kEnabledChanged) control->setEnabled(entry.Enabled);
  if (entry.Changed & kTipChanged) control->setToolTip(ToQString(entry.ToolTip));
  if (entry.Changed & kPictureChanged) {
    if (auto* picture = dynamic_cast<platform::PictureBox*>(control)) {
      // A picture that cannot be loaded clears the box, so the previous image does not stay under
      // a new name.
      if (entry.Picture.empty() || !picture->Load(entry.Picture)) picture->Clear();
    } else if (tiled) {
      platform::SetBackgroundPicture(control, entry.Picture);
    } else {
      // Reached by a frame with no picture: the background filling used for tiles goes off again.
      control->setAutoFillBackground(false);
    }
  }
  // The introduction hides the field under it rather than mix with it.
  if (name == "PregameFrame") control->setAutoFillBackground(true);
  // This block follows the caption, font and tip steps above because it stores their results for
  // ShrinkText to use.
  if ((entry.Changed & (kRectChanged | kFontChanged | kCaptionChanged | kColorsChanged | kTipChanged)) &&
      ShrinksTextToItsBox(name)) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (entry.FontSize > 0) label->setProperty(kTablePoints, entry.FontSize);
      // A label whose entry gives no size takes its present font as the starting size, once; later
      // shrinking must not replace that value.
      if (!label->property(kTablePoints).isValid()) label->setProperty(kTablePoints, label->font().pointSizeF());
      if ((entry.Changed & kCaptionChanged) || !label->property(kWholeText).isValid()) {
        // Stored only just after a new caption or at the first fit. At other times the label may
        // be showing a shortened text, and saving that would lose the rest of the line.
        label->setProperty(kWholeText, label->text());
      }
      if ((entry.Changed & kTipChanged) || !label->property(kTableTip).isValid()) {
        label->setProperty(kTableTip, label->toolTip());
      }
      ShrinkText(*label);
    }
  }
  if ((entry.Changed & kRectChanged) && (name.starts_with("TeamBox(") || name.starts_with("PlayerStatBoxPicture(") ||
                                         name == "ScorePicture" || name == "PbpPicture")) {
    // The labels inside may have no changes of their own when their box gets a new size, so they
    // are fitted again from here.
    ShrinkTextsIn(*control);
  }
  if (entry.Changed & kVisibleChanged) control->setVisible(entry.Visible);
  if (entry.Changed & kRaised) control->raise();
  if (entry.Changed & kLowered) control->lower();
  // A badge shown, moved or gone over the play-by-play gives its lines
  // their room again.
  if ((entry.Changed & (kRectChanged | kVisibleChanged | kRaised | kCaptionChanged)) && CoversPlayLines(name)) {
    // Comes after visibility and stacking are set, since UncoveredRoom reads both. The caption
    // counts too, because these marks may change with it.
    if (QWidget* box = control->parentWidget()) ShrinkTextsIn(*box);
  }
}

bool BBPLAYGAME::event(QEvent* event) {
  // A refused call's box leaves the play box of a game under way as it was:
  // its closing is no activation, which would build the box anew for the
  // defence. Before the game is under way every activation sets it up.
  if (activations_.Activated(*event, game::Game().GameUnderWay)) Activate();
  // Qt handles the event in either case; Activate is an addition to it and not a replacement.
  return QMainWindow::event(event);
}

// Sees events before the watched widget does. The handlers are asked in turn, and the first to
// return true ends the matter: the widget and the later handlers do not get that event.
bool BBPLAYGAME::eventFilter(QObject* watched, QEvent* event) {
  // No return here: the canvas still receives its own resize event afterwards.
  if (watched == canvas_ && event->type() == QEvent::Resize) Resized();
  if (watched->objectName() == "PLAYlist" && PlayListKeyPressed(event)) return true;
  if (PanelClicked(watched, event)) return true;
  if (SubstitutionClicked(watched, event)) return true;
  if (MouseOverEvent(watched, event)) return true;
  // A press of the left button changes the hold; other buttons go on, so a right click here can
  // still open a menu below.
  if (watched->objectName() == "HoldLabel" && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    HoldLabelClicked();
    ApplyTable();
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::RightButton) {
      // Right clicks on the play-by-play box open Options; those from other watched widgets open
      // Quick.
      const bool playByPlay = watched->objectName() == "PbpPicture";
      PopUp(playByPlay ? optionsMenu_ : quickMenu_, press->globalPosition().toPoint());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// popup returns at once and the choice arrives through the entry's signal, so the event filter is
// not held up while the menu is open.
void BBPLAYGAME::PopUp(QMenu* menu, const QPoint& at) { menu->popup(at); }

void BBPLAYGAME::closeEvent(QCloseEvent* event) {
  // QueryUnload can refuse, and then the window stays open with nothing changed here.
  if (!QueryUnload()) {
    event->ignore();
    return;
  }
  event->accept();
  HideSecondMonitor();
  // Deletion waits for the event loop, since Qt is still using the window while it closes. Until
  // the destructor runs, Instance() goes on returning it.
  deleteLater();
}

// The game's view: each call writes the table and applies it.

void BBPLAYGAME::ShowStartingState() {
  ForgetMenuHighlight();
  ResetGameScreen();
  ClearPlayByPlayLines();
  for (int player = 0; player < platform::kMediaPlayerCount; ++player) platform::CurrentMediaPlayers().SetFile(player, "");
  ApplyTable();
}

void BBPLAYGAME::HideBallInPlay() {
  GameScreen().SetVisible("BallInPlayShape", false);
  ApplyTable();
}

// Hides the window without closing it, so it stays loaded and the next Load returns the same one.
void BBPLAYGAME::HideForNewGame() {
  GameScreen().SetVisible("ErrorLight", false);
  ApplyTable();
  hide();
}

void BBPLAYGAME::ClearPlayByPlayLines() {
  ClearPlayByPlayCaptions();
  ApplyTable();
}

void BBPLAYGAME::HidePitchSpeed() {
  GameScreen().SetVisible("PitchSpeedIcon", false);
  ApplyTable();
}

void BBPLAYGAME::ShowFirstBaseHold(game::FirstBaseHold hold) {
  GameScreen().SetCaption("HoldLabel", game::Text(hold));
  ApplyTable();
}

// Without clearExtraLabel the old text remains in the label and is there when it is next shown.
void BBPLAYGAME::ShowOutfieldAlignment(bool shown, bool clearExtraLabel) {
  ScreenTable& t = GameScreen();
  t.SetVisible("OutfieldLabel", shown);
  t.SetVisible("ExtraOutfieldLabel", shown);
  if (clearExtraLabel) t.SetCaption("ExtraOutfieldLabel", "");
  ApplyTable();
}

void BBPLAYGAME::ShowHoldTip(std::string_view tip) {
  GameScreen().SetToolTip("HoldLabel", tip);
  ApplyTable();
}

void BBPLAYGAME::ShowExtraOutfieldCaption(std::string_view caption) {
  GameScreen().SetCaption("ExtraOutfieldLabel", caption);
  ApplyTable();
}

// The same alignment is told twice: on the defence's button and on the plain label, where red
// marks an unusual one.
void BBPLAYGAME::ShowInfieldAlignment(std::string_view buttonCaption, std::string_view labelCaption, bool marked) {
  ScreenTable& t = GameScreen();
  t.SetCaption("InfieldLabel", buttonCaption);
  t.SetCaption("ExtraInfieldLabel", labelCaption);
  t.SetFore("ExtraInfieldLabel", marked ? kRed : kBlack);
  ApplyTable();
}

void BBPLAYGAME::DisplayBallpark() {
  // The namespace is needed: without it the name would mean this method, which would then call
  // itself without end. The same holds for the three methods like it below.
  gamescreen::DisplayBallpark();
  ApplyTable();
}

void BBPLAYGAME::ClearNoThrow() {
  GameScreen().SetChecked("NoThrowCheck", false);
  ApplyTable();
}

void BBPLAYGAME::RefreshGameScreen() {
  gamescreen::RefreshGameScreen();
  ApplyTable();
}

void BBPLAYGAME::DisplayBatterBox() {
  gamescreen::DisplayBatterBox();
  ApplyTable();
}

void BBPLAYGAME::DisplayFielders() {
  gamescreen::DisplayFielders();
  ApplyTable();
}

void BBPLAYGAME::ShowTurnLights(bool ourCall) {
  // Green when the call is ours, red while it is the other side's.
  GameScreen().SetColors("ControlShape", kNoColor, ourCall ? 0x00FF00 : kRed);
  ApplyTable();
}

void BBPLAYGAME::ShowConnectionClosed() {
  ScreenTable& t = GameScreen();
  // Black replaces the turn colour before the shape is hidden, so no old green or red is left on
  // it if it is shown again.
  t.SetColors("ControlShape", kNoColor, kBlack);
  t.SetVisible("ControlShape", false);
  ApplyTable();
}

void BBPLAYGAME::ReadyForCall(std::string_view bullpenCity) {
  // Undoes the waiting cursor and the disabled state that BeginPlayDisplay sets, so this may also
  // end the display of a play.
  unsetCursor();
  setEnabled(true);
  GameScreen().SetToolTip("BullpenPicture", " Click to access " + std::string(bullpenCity) + " bullpen. ");
  ApplyTable();
}

void BBPLAYGAME::EnableDeleteLastPlay(bool enabled) {
  GameScreen().SetEnabled("DeleteLastPlayMenu", enabled);
  ApplyTable();
}

void BBPLAYGAME::ShowPlayPictures(bool playCallShown) {
  GameScreen().SetVisible("PbpPicture", true);
  // False leaves the play call box as it is; it does not hide it.
  if (playCallShown) GameScreen().SetVisible("PlayCallPicture", true);
  ApplyTable();
}

// The offence sees the infield label; the defence the alignment buttons.
void BBPLAYGAME::ShowCallButtons(bool extraInfieldShown, bool quickPitchEnabled, bool replayEnabled) {
  ScreenTable& t = GameScreen();
  t.SetVisible("ExtraInfieldLabel", extraInfieldShown);
  // The other two buttons follow their arguments, but this one is switched off on each call.
  t.SetEnabled("CpuCommand", false);
  t.SetEnabled("QuickPitchHitCommand", quickPitchEnabled);
  t.SetEnabled("VideoReplayCommand", replayEnabled);
  ApplyTable();
}

// The notices are raised as well as shown, since later controls or refreshed parts of the field
// could cover them. Passing false hides a notice but does not bring back the news or extra inning
// labels that a new pitcher's notice put away.
void BBPLAYGAME::ShowCallNotices(bool pitcherBatting, bool newPitcher) {
  ScreenTable& t = GameScreen();
  t.SetVisible("PitcherBattingLabel", pitcherBatting);
  if (pitcherBatting) t.Raise("PitcherBattingLabel");
  t.SetVisible("NewPitcherLabel", newPitcher);
  if (newPitcher) {
    t.Raise("NewPitcherLabel");
    t.SetVisible("NewsLabel", false);
    t.SetVisible("ExtraInningOutLabel", false);
  }
  ApplyTable();
}

void BBPLAYGAME::ShowDefenceTurn(bool menuEnabled) {
  ScreenTable& t = GameScreen();
  // The outfield's button is not touched here; ShowOutfieldAlignment shows or hides it by its own
  // rule.
  t.SetVisible("InfieldLabel", true);
  t.SetVisible("NoThrowCheck", true);
  t.SetEnabled("PitchByPitchMenu", menuEnabled);
  ApplyTable();
}

void BBPLAYGAME::ShowOffenceTurn(bool menuEnabled) {
  GameScreen().SetEnabled("PitchByPitchMenu", menuEnabled);
  ApplyTable();
}

void BBPLAYGAME::ShowOffenceAlignment(std::string_view infieldCaption, bool infieldRed, bool late, bool outfieldShifted) {
  ScreenTable& t = GameScreen();
  t.SetVisible("NoThrowCheck", false);
  t.SetVisible("InfieldLabel", false);
  t.SetVisible("OutfieldLabel", false);
  t.SetCaption("ExtraInfieldLabel", infieldCaption);
  t.SetFore("ExtraInfieldLabel", infieldRed ? kRed : kBlack);
  // When it is not late, the extra outfield label keeps whatever state it had; when it is, the
  // label shows in red and keeps its caption only if the outfield is shifted.
  if (late) {
    t.SetVisible("ExtraOutfieldLabel", true);
    t.SetFore("ExtraOutfieldLabel", kRed);
    if (!outfieldShifted) t.SetCaption("ExtraOutfieldLabel", "");
  }
  ApplyTable();
}

void BBPLAYGAME::ShowPlayMode(bool pitchByPitch) {
  ScreenTable& t = GameScreen();
  // The menu tells what a click will do and the label tells what holds now, so the two texts read
  // as opposites on purpose.
  t.SetCaption("PitchByPitchMenu", pitchByPitch ? "Turn OFF Pitch-By-Pitch Mode" : "Turn ON Pitch-By-Pitch Mode");
  t.SetCaption("PitchByPitchLabel", pitchByPitch ? " Pitch Mode " : " Ab Mode ");
  t.SetFore("PitchByPitchLabel", pitchByPitch ? kRed : kBlack);
  // Turning the mode on enables this button unless the list is held for the other player; turning
  // it off does not disable it here.
  if (pitchByPitch && !PlayList().HeldForPeer) t.SetEnabled("Command2(4)", true);
  ApplyTable();
}

// Each shown play may draw its own result tag. A play entered by hand is
// told in a fixed-pitch face, so its summary lines stand in columns.
void BBPLAYGAME::BeginPlayDisplay() {
  ForgetMenuHighlight();
  Drawing().BallMarkerShown = false;
  HideForcedPanelBeforePlay();
  // The face is chosen afresh at the start of each play, so the lines return to Arial once manual
  // entry is off.
  const std::string_view face = game::Game().Manual.ManualEntryOn ? "Consolas" : "Arial";
  for (int line = 1; line <= narration::kPlayByPlayLabels; ++line) GameScreen().SetFontName(Item("PBPLabel", line), face);
  ApplyTable();
  setCursor(Qt::WaitCursor);
  // Blocks the mouse and keyboard in this window while a play is told. A matching EndPlayDisplay
  // or ReadyForCall must follow, or the window stays unusable.
  setEnabled(false);
}

void BBPLAYGAME::ShowPlayLabel(int row, std::string_view text, std::string_view tip) {
  ScreenTable& t = GameScreen();
  // Text and tip are set together, so a line does not keep the tip of the play it showed before.
  // The rows run from 1 to narration::kPlayByPlayLabels.
  t.SetCaption(Item("PBPLabel", row), text);
  t.SetToolTip(Item("PBPLabel", row), tip);
  ApplyTable();
}

// The counterpart of BeginPlayDisplay: it applies the last changes first and then gives the window
// back to the user.
void BBPLAYGAME::EndPlayDisplay() {
  ShowStatsAfterVideo();
  ApplyTable();
  unsetCursor();
  setEnabled(true);
}

void BBPLAYGAME::ShowTickerCaption(std::string_view caption) {
  GameScreen().SetCaption("TickerOnOffLabel", caption);
  ApplyTable();
}

// Changes the texts alone. Whether the two buttons can be seen is settled by the turn and
// alignment methods above.
void BBPLAYGAME::ShowAlignmentCaptions(std::string_view infield, std::string_view outfield) {
  GameScreen().SetCaption("InfieldLabel", infield);
  GameScreen().SetCaption("OutfieldLabel", outfield);
  ApplyTable();
}

void BBPLAYGAME::ShowPitcherBatting(bool pitcherBats) {
  ScreenTable& t = GameScreen();
  t.SetVisible("PitcherBattingLabel", pitcherBats);
  if (pitcherBats) {
    t.Raise("PitcherBattingLabel");
    // The news gives way to this notice, and passing false later does not show it again.
    t.SetVisible("NewsLabel", false);
  }
  ApplyTable();
}

}  // namespace zephra::gamescreen
