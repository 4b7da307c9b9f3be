/*
 * Connects the game window's tools: the replay frame, the added menu entries and the clicks on
 * weather, names, banner and outcome grid. ConnectGameTools is the way in, and hooks the buttons
 * and entries to lambdas and the remaining controls to one ToolClicks filter. Most actions follow
 * one pattern: ask whether the tool may open, run it, then lay out or apply the screen again.
 * Relayout and LayOutForDiamond hold the two ways of laying out.
 */
#include "gamescreen/windows/game_window/game_window_tools.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "engine/saves/highlights.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/base_spots.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/options/park_layout_command.h"
#include "gamescreen/replay/game_tools.h"
#include "gamescreen/replay/replay_frame.h"
#include "gamescreen/drawing/screen_arrangement.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/weather_window.h"
#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "reports/windows/analysis/matchup_window.h"
#include "season/windows/openers.h"
#include "shell/windows/menus/menu_openers.h"
#include "store/eras_parks/default_park_layout.h"
#include "store/eras_parks/park_tables.h"
#include "store/eras_parks/park_walls.h"
#include "store/setup/setup_state.h"
#include "teams/parks/park_layout_edits.h"
#include "teams/windows/parks/park_openers.h"

namespace zephra::gamescreen {

namespace {

// The window laid out again, its park drawn and its screen refreshed.
void Relayout(BBPLAYGAME& window) {
  // The order matters: the park and the refresh build on the new arrangement, and the table is
  // applied last so that it carries the changes of all three.
  ArrangeGameScreen();
  window.DisplayBallpark();
  window.RefreshGameScreen();
  window.ApplyTable();
}

// Laid out for the diamond's size, refreshed, the outcome analysis redrawn.
void LayOutForDiamond(BBPLAYGAME& window) {
  // A DiamondSize of 0 takes the three-quarter screen, any other value the full one. This choice
  // comes before ArrangeGameScreen, which lays out on top of it.
  if (store::Setup().DiamondSize == 0) {
    ArrangeThreeQuarterScreen();
  } else {
    ArrangeFullScreen();
  }
  ArrangeGameScreen();
  window.RefreshGameScreen();
  DisplayOutcomeAnalysis();
  window.ApplyTable();
}

// "Park Layout": the layout window on the game's picture, then the screen
// laid out on the spots it left. The bases moved with the layout, so the
// animation takes their spots afresh.
void ParkLayoutClicked(BBPLAYGAME& window) {
  const bool mayOpen = ParkLayoutMayOpen();
  // Applied before the answer is looked at, so that anything the check changed in the table shows
  // even when the window is refused.
  window.ApplyTable();
  if (!mayOpen) {
    QApplication::beep();
    return;
  }
  // The current layout is set from the park's image file before the window opens on it.
  store::LayoutChoice().CurrentParkLayout = teams::FindParkLayout(store::Ballparks().ParkImageFile);
  // When this returns false, the walls, the base spots and the screen are left as they were.
  if (!teams::OpenBBPARKALLIGNForGame()) return;
  // The walls are set and the old base spots dropped before Relayout, which would otherwise draw
  // with what belonged to the former layout.
  store::SetDefaultParkWalls();
  ForgetBaseSpots();
  Relayout(window);
  // The image is loaded after Relayout has already applied the table, hence the second ApplyTable.
  LoadParkImage();
  window.ApplyTable();
}

// The clicks the tools answer, and the frame's list filled when it shows.
class ToolClicks : public QObject {
 public:
  // The window is the parent, so the filter is deleted with it and the reference it holds does not
  // outlive the window.
  explicit ToolClicks(BBPLAYGAME& window) : QObject(&window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QString name = watched->objectName();
    if (event->type() == QEvent::Show && name == "ReplayFrame") {
      // Opaque over the play-by-play lines (the table's redraw clears the fill).
      static_cast<QWidget*>(watched)->setAutoFillBackground(true);
      auto* list = window_.findChild<QListWidget*>("PBPlist");
      // Only an empty list gets the placeholder entry, so recorded plays are kept when the frame
      // shows again. Returning false lets the show event go on to the frame.
      if (list->count() == 0) list->addItem(platform::ToQString(kEmptyReplayEntry));
      return false;
    }
    if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
      return false;
    }
    if (name == "MilestoneBanner") {
      GameScreen().SetVisible("MilestoneBanner", false);
      window_.ApplyTable();
    } else if (name == "WeatherImage" || name == "WindLabel" || name == "PlayBallWeatherImage") {
      // The table is applied whether or not the weather may open.
      if (InformationMayOpen()) WeatherMenuClick();
      window_.ApplyTable();
    } else if (name.startsWith("PlayerStatBoxNameLabel(")) {
      // Takes the single character after the parenthesis: "PlayerStatBoxNameLabel(2)" gives 2. One
      // digit is enough for the watched labels 0 to 3.
      StatBoxNameClicked(name.mid(name.indexOf('(') + 1, 1).toInt());
      window_.ApplyTable();
    } else if (name == "CardPlayerLabel(0)") {
      // The whole screen is laid out again only if the click asks for it by returning true;
      // otherwise applying the table is enough.
      if (CardNameClicked()) Relayout(window_);
      // Presses inside a table widget arrive at its viewport, so the table is recognised by the
      // viewport's parent.
      window_.ApplyTable();
    } else if (name == "ChanceGrid" || (watched->parent() != nullptr && watched->parent()->objectName() == "ChanceTable")) {
      SwitchAnalysisDisplay();
      LayOutForDiamond(window_);
    } else {
      return false;
    }
    return true;
  }

 private:
  BBPLAYGAME& window_;
};

void ConnectReplayFrame(BBPLAYGAME& window) {
  // Shared by the list and the hide button: choosing a line also closes the frame.
  const auto hide = [&window] {
    HideReplayFrame();
    window.ApplyTable();
  };
  QObject::connect(window.findChild<QListWidget*>("PBPlist"), &QListWidget::itemClicked, &window, hide);
  QObject::connect(window.findChild<QPushButton*>("ReplayHideCommand"), &QPushButton::clicked, &window, hide);
  QObject::connect(window.findChild<QPushButton*>("ReplayCommand"), &QPushButton::clicked, &window, [&window] {
    DisplayReplayFrame();
    window.ApplyTable();
  });
  QObject::connect(window.findChild<QPushButton*>("VideoReplayCommand"), &QPushButton::clicked, &window, [&window] {
    // The card is taken off the screen before the video replay starts, not after it.
    GameScreen().SetVisible("CardPicture(0)", false);
    window.ApplyTable();
    PlayVideoReplay();
  });
}

void AddMenuEntries(BBPLAYGAME& window, QMenu* options, QMenu* quick, QMenu* reports) {
  // The object name lets other code find the entry with findChild. The window is the connection's
  // context, so the entry stops calling when the window is gone.
  const auto add = [&window](QMenu* menu, const char* name, const char* caption, auto run) {
    QAction* item = menu->addAction(platform::ToQString(caption));
    item->setObjectName(name);
    QObject::connect(item, &QAction::triggered, &window, run);
  };
  add(options, "VIEWREPLAY", "Replay", [&window] {
    DisplayFullReplayFrame();
    window.ApplyTable();
  });
  add(options, "SAVEHIGHLIGHTMENU", "Save Highlight", [] { SaveHighlightFromMenu(engine::SaveHighlight); });
  // One routine serves the entries of both menus, so they cannot drift apart. A refusal leaves the
  // screen untouched.
  const auto rules = [&window] {
    if (!RulesMayOpen()) return;
    season::OpenBBRULESFORM();
    Relayout(window);
  };
  // These two entries are found rather than added, so they must be in the menus before this runs.
  for (const char* name : {"BallParkLayout", "BallParkLayoutMenu2"}) {
    QObject::connect(window.findChild<QAction*>(name), &QAction::triggered, &window,
                     [&window] { ParkLayoutClicked(window); });
  }
  add(options, "RulesMenu", "Rules", rules);
  add(quick, "QuickRulesMenu", "Rules", rules);
  const auto matchup = [&window] {
    reports::OpenMatchupAnalysis(false);
    LayOutForDiamond(window);
  };
  add(reports, "MatchupAnalysisMenu", "Batter vs Pitcher Matchup Analysis", matchup);
  add(quick, "QuickMatchupAnalysisMenu", "Batter vs Pitcher Matchup Analysis", matchup);
  add(reports, "TeamVsTeamMenu", "Team Versus Team Game Logs", [] {
    if (!TeamLogsMayOpen()) return;
    season::OpenBbTeamVsTeam();
    // Pairs with TeamLogsMayOpen: it runs only after that check has allowed the logs, once the
    // window call returns.
    TeamLogsClosed();
  });
  add(reports, "BallParkInfoMenu", "Ball Park &Info", [&window] {
    if (!InformationMayOpen()) return;
    teams::OpenBBBALLPARKINFO();
    Relayout(window);
  });
}

}  // namespace

// Call it after the window's controls are built, since the buttons, lists and labels are looked up
// by name.
void ConnectGameTools(BBPLAYGAME& window, QMenu* options, QMenu* quick, QMenu* reports) {
  ConnectReplayFrame(window);
  AddMenuEntries(window, options, quick, reports);
  auto* clicks = new ToolClicks(window);
  // A control named here needs a matching branch in ToolClicks::eventFilter, and the other way
  // round.
  for (const char* name : {"ReplayFrame", "MilestoneBanner", "WeatherImage", "WindLabel", "PlayBallWeatherImage",
                           "PlayerStatBoxNameLabel(0)",
                           "PlayerStatBoxNameLabel(1)", "PlayerStatBoxNameLabel(2)", "PlayerStatBoxNameLabel(3)",
                           "CardPlayerLabel(0)", "ChanceGrid"}) {
    window.findChild<QWidget*>(name)->installEventFilter(clicks);
  }
  window.findChild<QTableWidget*>("ChanceTable")->viewport()->installEventFilter(clicks);
}

}  // namespace zephra::gamescreen
