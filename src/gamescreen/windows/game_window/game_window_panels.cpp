/*
 * Finishes the two lineup panels, the post-play card and the outcome analysis grid with widgets
 * placed under the canvas's boxes, then answers the clicks on them. Widgets and control table
 * entries share names: a handler changes the table, and ApplyTable carries the change to the
 * widgets. The team boxes, headers, footers and chance grid are looked up by name while building,
 * so the canvas must already hold them.
 */
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTableWidget>

#include "engine/outcome/find_pitch_result.h"
#include "game/state.h"
#include "gamescreen/analysis/outcome_analysis.h"
#include "gamescreen/card/player_cards.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/lineups/lineup_panel.h"
#include "gamescreen/plays/post_play_card.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/substitutions/substitution_guards.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/player_cards_window.h"
#include "narration/play_display/play_display.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_text.h"

// The lineup panels' rows and footers and the outcome analysis grid.
namespace zephra::gamescreen {

namespace {

constexpr const char* kFooters[] = {"LineupFooter", "BenchFooter", "BullpenFooter"};
constexpr LineupList kFooterLists[] = {LineupList::Lineup, LineupList::Bench, LineupList::Bullpen};

}  // namespace

void InstallPanelServices() {
  ScreenServices& s = ScreenServiceTable();
  s.PositionAbbreviation = [](int position) -> const char* {
    const auto& names = narration::kPositionAbbreviations;
    // A position outside the list, such as -1, gives an empty text instead of reading past the
    // array.
    return position >= 0 && position < static_cast<int>(names.size()) ? names[position].data() : "";
  };
  s.AnalyseChances = engine::FindPitchResult;
}

// Each panel holds its header, club name, ten rows and three footers.
void BBPLAYGAME::BuildPanelControls() {
  ScreenTable& t = GameScreen();
  for (int side = 1; side <= 2; ++side) {
    QWidget* box = canvas_->findChild<QWidget*>(platform::ControlName("TeamBox", side));
    // Side 1 takes headers 1 and 3, side 2 takes headers 2 and 4.
    for (int header : {side, side + 2}) {
      canvas_->findChild<QWidget*>(platform::ControlName("TeamHeader", header))->setParent(box);
    }
    for (int row = 1; row <= kLineupRows; ++row) {
      auto* label = new QLabel(box);
      label->setObjectName(platform::ControlName("TeamLineup", LineupRow(side, row)));
      t.SetFontName(Item("TeamLineup", LineupRow(side, row)), "Courier New");
    }
    t.SetFontName(Item("TeamHeader", side), "Courier New");
    for (const char* footer : kFooters) {
      QWidget* label = canvas_->findChild<QWidget*>(platform::ControlName(footer, side));
      label->setParent(box);
      // The window filters the footers' events so that PanelClicked can recognise a footer by its
      // object name.
      label->installEventFilter(this);
      t.SetAlign(Item(footer, side), TextAlign::Centre);
    }
    // Raised last, because the row labels made and the footers moved in above would otherwise be
    // stacked over this header.
    canvas_->findChild<QWidget*>(platform::ControlName("TeamHeader", side + 2))->raise();
  }
  auto* card = new QFrame(canvas_);
  card->setObjectName("CardPicture(0)");
  card->setFrameShape(QFrame::Box);
  // White by its palette: a style sheet would pass its background on to
  // every label and frame of the card.
  card->setAutoFillBackground(true);
  QPalette white = card->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  card->setPalette(white);
  // Hidden through the table and not on the widget, since ApplyTable sets the widgets from the
  // table.
  t.SetVisible("CardPicture(0)", false);
  auto* rating = new QFrame(card);
  rating->setObjectName("OverallRatingShape(0)");
  rating->setFrameShape(QFrame::Box);
  (new QLabel(card))->setObjectName("CardPlayerLabel(0)");
  (new QLabel(card))->setObjectName("CardStatLabel(2)");
  auto* close = new QLabel(card);
  close->setObjectName("MouseOverLabelX");
  close->installEventFilter(this);
  // Its caption in the table, which the window hands every control again.
  t.SetCaption("MouseOverLabelX", "X");
  t.SetVisible("MouseOverLabelX", false);
  QWidget* frame = canvas_->findChild<QWidget*>("ChanceGrid");
  auto* grid = new QTableWidget(frame);
  grid->setObjectName("ChanceTable");
  grid->setColumnCount(2);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  // No scroll bars are needed: ShowChanceGrid sizes rows and columns as shares of the frame.
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// A footer's click switches its panel's list.
bool BBPLAYGAME::PanelClicked(QObject* watched, QEvent* event) {
  // The type is tested first, because the cast to QMouseEvent is valid only for a mouse event.
  // Returning false leaves the event to its widget.
  if (event->type() != QEvent::MouseButtonPress || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
    return false;
  }
  const std::string name = watched->objectName().toStdString();
  if (name == "ParkImage") {
    // Every card of the side at bat; a busy window only beeps.
    if (TurnLightRed()) {
      Beep();
      return true;
    }
    PlayerCardsState& cards = PlayerCardsAll();
    // Side and mode are set before the window opens, as the opening call takes no arguments.
    cards.PlayerCardsSide = game::Game().Counts.BattingSide;
    cards.PlayerCardsMode = "LINEUP";
    OpenBbPlayerCardsALL();
    return true;
  }
  if (name == "MouseOverLabelX") {
    ClosePostPlayCard();
    GameScreen().SetVisible("MouseOverLabelX", false);
    ApplyTable();
    return true;
  }
  for (int side = 1; side <= 2; ++side) {
    for (int i = 0; i < 3; ++i) {
      // For example, a press on "BenchFooter(2)" matches at side 2 and i = 1, which picks
      // LineupList::Bench.
      if (name != Item(kFooters[i], side)) continue;
      LineupFooterClicked(side, kFooterLists[i]);
      ApplyTable();
      return true;
    }
  }
  return false;
}

// The grid's rows from its caption: a line per row, label and value parted by a tab.
void BBPLAYGAME::ShowChanceGrid(const ControlEntry& entry) {
  auto* grid = canvas_->findChild<QTableWidget*>("ChanceTable");
  // Empty lines are dropped, so a trailing line break adds no blank row.
  const QStringList rows = platform::ToQString(entry.Caption).split('\n', Qt::SkipEmptyParts);
  grid->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    const QStringList cells = rows[r].split('\t');
    for (int col = 0; col < 2; ++col) {
      // A line without a tab gets an empty value cell, and cells after the second are ignored. The
      // grid takes ownership of each item and deletes the one it replaces.
      auto* item = new QTableWidgetItem(col < cells.size() ? cells[col] : QString());
      item->setTextAlignment(col == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      grid->setItem(r, col, item);
    }
  }
  QWidget* frame = canvas_->findChild<QWidget*>("ChanceGrid");
  grid->setGeometry(frame->rect());
  QFont font = grid->font();
  // Qt needs a point size above zero; with none in the entry the grid keeps its present font.
  if (entry.FontSize > 0) font.setPointSizeF(entry.FontSize);
  grid->setFont(font);
  const int width = frame->width();
  grid->setColumnWidth(0, static_cast<int>(AnalysisBox().LabelShare * width));
  grid->setColumnWidth(1, static_cast<int>(AnalysisBox().ValueShare * width));
  // An empty caption skips the division by zero. The division rounds down, so 100 pixels over 7
  // rows give 14 each and leave 2 unused, and the floor of 1 keeps rows visible when there are
  // more rows than pixels.
  const int rowHeight = rows.isEmpty() ? 0 : std::max(1, frame->height() / static_cast<int>(rows.size()));
  for (int r = 0; r < rows.size(); ++r) grid->setRowHeight(r, rowHeight);
}

void BBPLAYGAME::DisplayBallMarker(std::string_view caption) {
  // The drawing call takes no caption, so the text is placed in the drawing state before it runs.
  Drawing().BallMarkerCaption = std::string(caption);
  gamescreen::DisplayBallMarker();
  ApplyTable();
}

bool BBPLAYGAME::BallMarkerShown() const { return Drawing().BallMarkerShown; }

// The card learns the graded fielder from the play display.
void BBPLAYGAME::DisplayPostPlayOutcomeIcons() {
  const narration::PlayDisplayState& shown = narration::PlayDisplay();
  // The grade has to be stored before the icons are drawn, because the drawing call is handed
  // nothing. RefreshControls then styles the close mark and applies the table for both steps.
  PostPlayGrade() = {shown.GradedFielderSlot, shown.ShownFieldingGrade};
  gamescreen::DisplayPostPlayOutcomeIcons();
  RefreshControls();
}

// The close mark keeps the place the card gave it, at the right end of the
// card's bottom banner, clear of the name banner that opens the player.
void BBPLAYGAME::RefreshControls() {
  ScreenTable& t = GameScreen();
  // Only colours, font, alignment and stacking are set here. Setting a position too would move the
  // mark away from where the card put it.
  t.SetColors("MouseOverLabelX", kWhite, kRed);
  t.SetFont("MouseOverLabelX", "Arial", 10);
  t.SetFontBold("MouseOverLabelX", true);
  t.SetAlign("MouseOverLabelX", TextAlign::Centre);
  t.Raise("MouseOverLabelX");
  ApplyTable();
}

}  // namespace zephra::gamescreen
