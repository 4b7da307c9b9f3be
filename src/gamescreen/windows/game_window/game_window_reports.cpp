/*
 * Adds the rest of the pop-up card, the box panel and the report and display commands, then
 * answers presses and hovers on the watched widgets. The usual path is that a screen function
 * changes the control table or an option, and ApplyTable or RefreshGameScreen then brings it to
 * the screen. Widgets and actions are found by object name, so the canvas, the card and the option
 * menus must exist before the build methods run. Commands that must not interrupt a play or the
 * internet peer's turn ask Busy() at the moment of the click.
 */
#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

#include "engine/turns/quick_zoom.h"
#include "gamescreen/card/card_state.h"
#include "gamescreen/card/mouse_overs.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/options/display_options.h"
#include "gamescreen/presentation/markers/field_markers.h"
#include "gamescreen/replay/game_tools.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/drawing/screen_refresh.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/statbox/batter_day_panel.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/in_game_reports.h"
#include "gamescreen/windows/weather_window.h"
#include "game/state.h"
#include "narration/play_display/play_display.h"
#include "store/setup/setup_state.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_picture_box.h"
#include "platform/qt/qt_scaled_canvas.h"
#include "platform/qt/qt_text.h"

// The game window's pop-up card controls, its box panel and in-game
// reports, the display options' menu items and the mouse-overs.
namespace zephra::gamescreen {

namespace {

constexpr int kCardLabels = 20;

// The game window cannot be used for a call or a report: a play is being
// shown, or it is the internet peer's turn.
bool Busy() {
  const game::GameState& g = game::Game();
  // Without an internet game the turn light does not matter. A host whose light is not green is
  // busy even when no play is on show.
  return narration::PlayDisplay().PlayByPlayShowing || ((g.IsInternetHost || g.IsInternetClient) && !g.TurnLightGreen);
}

// One report command: the action's object name, its menu text and the function it runs.
// BuildReportsMenu makes the actions in table order, so the table also sets the menu order.
struct ReportItem {
  const char* Name;
  const char* Caption;
  void (*Run)();
};

constexpr ReportItem kReportItems[] = {
    {"BattingLeadersGame", "Batting Leaders", BattingLeadersGame},
    {"PitchingLeadersGame", "Pitching Leaders", PitchingLeadersGame},
    {"StandingsGame", "Standings", StandingsGame},
    {"SCORESHEETMENU", "Score Sheet", ScoreSheetGame},
    {"BOXSCOREMENU", "Box", GameScreenBoxView},
    {"PlayByPlayMenu", "Play-By-Play", PlayByPlayGame},
};

// The option menus whose items the display options handle, by item array.
constexpr const char* kOptionMenus[] = {"DisplayFielderLabelsMenu", "DisplayChalkboardLabelsMenu", "PlayerPhotosMenu",
                                        "DisplayScoreboardMenu", "DisplayMiscMenu", "LineupMenu"};

// "Name(12)" -> ("Name", 12).
std::pair<std::string, int> Split(const std::string& name) {
  // std::stoi stops at the closing bracket, so that needs no trimming. It throws when no number
  // follows the opening bracket, so a name containing "(" must carry an index. A plain name gets
  // index 0.
  const std::size_t open = name.find('(');
  if (open == std::string::npos) return {name, 0};
  return {name.substr(0, open), std::stoi(name.substr(open + 1))};
}

}  // namespace

void BBPLAYGAME::BuildCardControls() {
  // BuildPanelControls makes this card, so it has to run before this method.
  QWidget* card = canvas_->findChild<QWidget*>("CardPicture(0)");
  for (int n = 0; n < kCardLabels; ++n) {
    // Label 2 is made together with the card in BuildPanelControls; a second one of that name
    // would make lookups by name ambiguous.
    if (n == 2) continue;
    auto* label = new QLabel(card);
    label->setObjectName(platform::ControlName("CardStatLabel", n));
    label->setTextFormat(Qt::PlainText);
    label->hide();
  }
  for (const char* name : {"CardTeamLabel(0)", "CardPositionLabel(0)", "CardAbLabel(0)"}) {
    (new QLabel(card))->setObjectName(name);
  }
  for (const char* name : {"CardHeaderShape(0)", "CardFooterShape(0)", "CardImageShape(0)", "CardTeamLogoShape(0)"}) {
    auto* frame = new QFrame(card);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    // The frames let the mouse through, so they do not catch events meant for what lies beneath
    // them.
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (const char* name : {"CardImage(0)", "CardTeamLogoImage(0)"}) {
    auto* picture = new platform::PictureBox(card);
    picture->setObjectName(name);
    picture->SetStretched(true);
  }
  auto* panel = new QLabel(canvas_);
  panel->setObjectName("BoxPicture");
  panel->setTextFormat(Qt::PlainText);
  panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  panel->setAutoFillBackground(true);
  // A left press on the panel is caught in MouseOverEvent and hides it, as its "Hide" button does.
  panel->installEventFilter(this);
  GameScreen().SetColors("BoxPicture", kBlack, kWhite);
  GameScreen().SetVisible("BoxPicture", false);
  // As a child of the panel the button is shown and hidden along with it.
  auto* hide = new QPushButton("Hide", panel);
  hide->setObjectName("HideBoxPictureCommand");
  connect(hide, &QPushButton::clicked, this, [this] {
    GameScreen().SetVisible("BoxPicture", false);
    ApplyTable();
  });
  connect(canvas_->findChild<QPushButton*>("BoxCommand"), &QPushButton::clicked, this, [this] { GameScreenBoxView(); });
  for (int i = 1; i <= 9; ++i) {
    for (const char* array : {"Dlab2", "FielderImage"}) {
      // These lookups expect the widget to be present, unlike the ones through watch below, which
      // skip a missing name.
      canvas_->findChild<QWidget*>(platform::ControlName(array, i))->installEventFilter(this);
    }
  }
  for (int i = 1; i <= 4; ++i) canvas_->findChild<QWidget*>(platform::ControlName("BatterLabel2", i))->installEventFilter(this);
  for (int i = 1; i <= 3; ++i) canvas_->findChild<QWidget*>(platform::ControlName("RunnerLabel2", i))->installEventFilter(this);
  for (const char* name : {"ParkImage", "PitchByPitchLabel", "ScorePicture"}) {
    canvas_->findChild<QWidget*>(name)->installEventFilter(this);
  }
  // Without tracking, Qt sends moves only while a button is held, and MouseOverEvent needs each
  // move to follow the pointer's depth in the picture.
  canvas_->findChild<QWidget*>("ScorePicture")->setMouseTracking(true);
  const auto watch = [this](const char* array, int first, int last) {
    // Both ends of the range are included, so 11 to 29 watches nineteen labels.
    for (int i = first; i <= last; ++i) {
      if (QWidget* widget = findChild<QWidget*>(platform::ControlName(array, i))) widget->installEventFilter(this);
    }
  };
  watch("TeamHeader", 1, 4);
  watch("Command2", 1, 8);
  watch("BatterDayLabel", 1, 20);
  watch("PBPLabel", 1, narration::kPlayByPlayLabels);
  watch("TeamImage", 1, 2);
  watch("WallMarkerLabel", 1, 5);
  watch("ScoreboardInningRunsLabel", 11, 29);
  for (const char* name : {"BatterLabel2011", "BatterDayHeader", "TickerOnOffLabel", "BallMarkerLabel"}) {
    if (QWidget* widget = findChild<QWidget*>(name)) widget->installEventFilter(this);
  }
}

void BBPLAYGAME::GameScreenBoxView() {
  gamescreen::GameScreenBoxView();
  ApplyTable();
}

void BBPLAYGAME::BuildReportsMenu(QMenu* reports) {
  for (const ReportItem& item : kReportItems) {
    QAction* action = reports->addAction(platform::ToQString(item.Caption));
    action->setObjectName(item.Name);
    connect(action, &QAction::triggered, this, [this, run = item.Run] {
      run();
      // The report functions are free functions without the window, so the window applies the
      // table after each of them.
      ApplyTable();
    });
  }
  // A zoom fills the ticker again where it stopped (after the zoom's own handler).
  for (int entry = 1; entry <= 31; ++entry) {
    // Qt runs the handlers of a signal in the order they were connected. ConnectQuickCommands must
    // therefore come before this method, or the ticker would be filled before the zoom has run.
    if (QAction* zoom = findChild<QAction*>(platform::ControlName("QuickZoomInning", entry))) {
      connect(zoom, &QAction::triggered, this, [this] {
        if (engine::ZoomFillsTicker()) DisplayTicker();
      });
    }
  }
  QAction* weather = reports->addAction("Weather");
  weather->setObjectName("WeatherMenu");
  connect(weather, &QAction::triggered, this, [this] {
    // The gate is asked at each click; when it refuses, neither the weather nor the table is
    // touched.
    if (!InformationMayOpen()) return;
    WeatherMenuClick();
    ApplyTable();
  });
  QAction* ticker = reports->addAction("Ticker");
  ticker->setObjectName("TICKERMENU");
  connect(ticker, &QAction::triggered, this, [this] {
    if (Busy()) return Beep();
    if (TickerAvailable()) {
      DisplayTicker();
      GameScreen().SetVisible("TickerPicture", true);
    }
    ApplyTable();
  });
  for (const char* menu : kOptionMenus) {
    // All the window's actions are searched for each option menu, so only items that exist by now
    // are connected. An item named "LineupMenu(3)" is passed on as array "LineupMenu" and item 3.
    for (QAction* action : findChildren<QAction*>()) {
      const std::pair<std::string, int> parts = Split(action->objectName().toStdString());
      if (parts.first != menu) continue;
      connect(action, &QAction::triggered, this, [this, array = parts.first, item = parts.second, action] {
        // Caption and busy state are read at the click, not when connecting, so later changes to
        // either count.
        const std::string caption = action->text().toStdString();
        OptionChosen(ChooseDisplayOption(array, item, caption, Busy()));
      });
    }
  }
  const auto on = [this](const char* name, auto run) {
    // A missing action is passed over, so a command whose menu item was not built is simply left
    // out.
    if (QAction* action = findChild<QAction*>(name)) connect(action, &QAction::triggered, this, run);
  };
  for (int i = 0; i <= 3; ++i) {
    // The temporary Latin-1 text lives until this call ends, which is enough because the name
    // serves only for the lookup.
    on(platform::ControlName("ChalkboardIconSizeSubMenu", i).toLatin1().constData(), [this, i] {
      ChooseChalkboardIcon(i);
      RefreshGameScreen();
    });
  }
  for (int i = 0; i <= 4; ++i) {
    on(platform::ControlName("LineupDisplaySubMenu", i).toLatin1().constData(), [this, i] {
      ChooseFullScreenLineups(i);
      RefreshGameScreen();
    });
  }
  on("QuickChalkboard", [this] {
    ToggleVideoChalkboard();
    RefreshGameScreen();
  });
  on("QuickShortLongPBP", [this] {
    ToggleShortPlayByPlay();
    RefreshGameScreen();
  });
  on("QuickScreenSizeMenu", [this] {
    const OptionAfter after = SwitchScreenSize(Busy());
    // Only a real change of size goes on to the longer redraw below; the other results, such as a
    // busy window's beep, are handled by OptionChosen.
    if (after != OptionAfter::Relayout) return OptionChosen(after);
    // The animation's spots follow the new layout before the redraw.
    ArrangeGameScreen();
    DisplayBallpark();
    RecalcFieldCoordinates();
    RefreshGameScreen();
    // The manual-entry panel and its switch follow the new layout.
    LocateManualEntryPictureAndButton();
    ApplyTable();
  });
  QAction* reset = optionsMenu_->addAction("Reset Display");
  reset->setObjectName("ResetDisplay");
  connect(reset, &QAction::triggered, this, [this] {
    ArrangeGameScreen();
    DisplayBallpark();
    RefreshGameScreen();
    // An internet client leaves the play box as it is. On the other machines the service slot must
    // have been filled by the time of the click.
    if (!game::Game().IsInternetClient) ScreenServiceTable().SetPlayBox();
  });
  if (auto* display = findChild<QMenu*>("DisplayMenu")) {
    QAction* opening = display->addAction("Opening Play Ball Message");
    opening->setObjectName("OpeningPlayBallMessageMenu");
    connect(opening, &QAction::triggered, this, [this] {
      GameScreen().SetVisible("PregameFrame", true);
      GameScreen().Raise("PregameFrame");
      ApplyTable();
    });
  }
  on("PitchByPitchMenu", [this] {
    TogglePitchByPitchFromMenu();
    ApplyTable();
  });
}

// Carries out what a chosen display option asks for afterwards. The options only report the
// follow-up, and the redrawing is gathered here, from nothing at all up to a new layout with the
// ballpark drawn again.
void BBPLAYGAME::OptionChosen(OptionAfter after) {
  switch (after) {
    case OptionAfter::Nothing:
      return;
    case OptionAfter::Busy:
      return Beep();
    case OptionAfter::Preferences:
      OpenSetup(false);
      return RefreshGameScreen();
    case OptionAfter::LineupLayout:
      // Diamond size 0 takes the three-quarter arrangement and every other size the full one. This
      // comes before ArrangeGameScreen, which both paths share.
      if (store::Setup().DiamondSize == 0) {
        ArrangeThreeQuarterScreen();
      } else {
        ArrangeFullScreen();
      }
      ArrangeGameScreen();
      return RefreshGameScreen();
    case OptionAfter::Relayout:
      // The layout is settled before the ballpark is drawn into it, and the refresh comes last.
      ArrangeGameScreen();
      DisplayBallpark();
      return RefreshGameScreen();
    case OptionAfter::Redraw:
      return RefreshGameScreen();
  }
}

// Sorts a watched widget's event by the array part of its name. Handled presses return true and go
// no further, while hovers return false so that the widget still receives them. A press on a
// widget not named among the press cases falls through to the Enter test and is left alone.
bool BBPLAYGAME::MouseOverEvent(QObject* watched, QEvent* event) {
  const auto [array, index] = Split(watched->objectName().toStdString());
  const bool press = event->type() == QEvent::MouseButtonPress &&
                     static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
  if (press && array == "BoxPicture") {
    GameScreen().SetVisible("BoxPicture", false);
    ApplyTable();
    return true;
  }
  if (press && array == "PitchByPitchLabel") {
    PitchByPitchLabelClicked();
    ApplyTable();
    return true;
  }
  if (press && (array == "BatterDayHeader" || array == "BatterDayLabel")) {
    GameScreen().SetVisible("BatterDayPicture", false);
    ApplyTable();
    return true;
  }
  if (press && array == "TickerOnOffLabel") {
    DisplayTicker();
    GameScreen().SetVisible("TickerPicture", true);
    ApplyTable();
    return true;
  }
  if (press && array == "TickerX") {
    GameScreen().SetVisible("TickerPicture", false);
    ApplyTable();
    return true;
  }
  if (press && array == "WallMarkerLabel") {
    if (auto* misc = findChild<QAction*>("MiscDisplayMainMenu")) misc->menu()->popup(QCursor::pos());
    return true;
  }
  if (press && array == "BallMarkerLabel") {
    BallMarkerClicked();
    ApplyTable();
    return true;
  }
  if (press && array == "TeamHeader") {
    LineupHeaderClicked(index, Busy());
    ApplyTable();
    return true;
  }
  const bool playShowing = narration::PlayDisplay().PlayByPlayShowing;
  if (array == "ScorePicture" && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove)) {
    // Enter and move events both derive from QSinglePointEvent, so one cast serves both. The
    // position is in pixels and is turned into twips for the call.
    const double depth = static_cast<QSinglePointEvent*>(event)->position().y() * platform::kTwipsPerPixel;
    MouseOverScorePicture(depth, playShowing);
    ApplyTable();
    // Handled ahead of the Enter test below, which would drop the moves.
    return false;
  }
  if (event->type() != QEvent::Enter) return false;
  if (array == "Dlab2") {
    MouseOverPlayer(CardAnchor::FielderLabel, index, playShowing);
  } else if (array == "FielderImage") {
    MouseOverPlayer(CardAnchor::FielderPicture, index, playShowing);
  } else if (array == "BatterLabel2") {
    MouseOverPlayer(CardAnchor::BatterLabel, index, playShowing);
  } else if (array == "RunnerLabel2") {
    MouseOverPlayer(CardAnchor::RunnerLabel, index, playShowing);
  } else if (array == "ParkImage") {
    // The two flags tell the kinds of background apart: the park passes false and true, the
    // play-by-play area true and false, and the canvas, buttons and lineup rows false and false.
    MouseOverElsewhere(false, true);
  } else if (array == "PbpPicture" || array == "PBPLabel") {
    MouseOverElsewhere(true, false);
  } else if (array == "BallMarkerLabel") {
    MouseOverBallMarker();
  } else if (array == "BatterLabel2011") {
    ShowBatterDay(playShowing);
  } else if (array == "ScoreboardInningRunsLabel") {
    MouseOverInningRuns(index);
  } else if (array == "PlayCallPicture") {
    GameScreen().SetVisible("BatterDayPicture", false);
  } else if (array == "TeamImage") {
    GameScreen().SetVisible("BoxPicture", false);
  } else if (watched == canvas_ || array == "Command2" || array == "TeamLineup") {
    // The canvas is matched by pointer, so this works whatever its object name is.
    MouseOverElsewhere(false, false);
  } else {
    // Nothing was changed for other widgets, so applying the table is skipped.
    return false;
  }
  // The hover branches above only change state; this single call shows the result for all of them.
  ApplyTable();
  return false;
}

}  // namespace zephra::gamescreen
