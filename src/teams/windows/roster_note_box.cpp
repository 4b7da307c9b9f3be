/*
 * Lets the user edit a player's note in a small frame floating over the roster window. A click in
 * the grid opens the frame with the stored note, and each edit goes straight to the note store and
 * into the grid's cached rows, so the save button only has to close the frame and redraw the grid.
 * One NoteBox, shared by the signal handlers, remembers which slot and row are being edited.
 */
#include "teams/windows/roster_note_box.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include "platform/qt/qt_text.h"
#include "teams/player_moves/player_notes.h"
#include "teams/roster/roster_state.h"
#include "teams/roster/roster_tabs.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

namespace {

// Index of the note cell, used both for the clicked model column and for the cells in Grid.Rows,
// so the two must keep the same column order.
constexpr int kNoteColumn = 4;

// The widgets belong to the frame. Slot 0 and row -1 stand for a box that has not been opened yet.
struct NoteBox {
  QFrame* frame = nullptr;
  QLabel* caption = nullptr;
  QLineEdit* text = nullptr;
  int slot = 0;
  int row = -1;
};

void Open(BBROSTER& window, NoteBox& box, int row) {
  const int slot = window.GridModel().SlotAt(row);
  // A row without a player opens nothing.
  if (slot == 0) return;
  box.slot = slot;
  box.row = row;
  box.caption->setText(platform::ToQString(NoteBoxCaption(slot)));
  const QSignalBlocker quiet(box.text);
  box.text->setText(platform::ToQString(NoteOf(slot)));
  box.frame->adjustSize();
  if (auto* tabs = window.findChild<QTabBar*>("SSTab1")) {
    const QPoint at = tabs->mapTo(&window, QPoint(0, 0));
    // Puts the left edge 40 percent along the tab bar and centres the box on its height: a bar at
    // x 10 and 1000 wide gives x 410. The height is known only after adjustSize.
    box.frame->move(at.x() + static_cast<int>(tabs->width() * 0.4),
                    at.y() + (tabs->height() - box.frame->height()) / 2);
  }
  box.frame->show();
  box.frame->raise();
}

// The typed note is stored and shown in the note cell of its row.
void Store(BBROSTER& window, const NoteBox& box) {
  const std::string note = SetPlayerNote(box.slot, platform::FromQString(box.text->text()));
  auto& rows = RosterScreen().Grid.Rows;
  // The grid may have been refilled with fewer rows since the box opened. The note is stored by
  // then, so only the cell update is skipped.
  if (box.row < 0 || box.row >= static_cast<int>(rows.size())) return;
  auto& cells = rows[static_cast<std::size_t>(box.row)];
  if (static_cast<int>(cells.size()) <= kNoteColumn) return;
  cells[kNoteColumn] = note;
  window.GridModel().RowsChanged(box.row, box.row);
}

}  // namespace

void ConnectNoteBox(BBROSTER& window) {
  auto* box = new NoteBox;
  box->frame = new QFrame(&window);
  box->frame->setObjectName("PlayerNoteFrame");
  box->frame->setFrameShape(QFrame::Box);
  box->frame->setAutoFillBackground(true);
  // Ties the plain struct's lifetime to the frame, which the window owns as its parent.
  QObject::connect(box->frame, &QObject::destroyed, [box] { delete box; });
  auto* row = new QHBoxLayout(box->frame);
  box->caption = new QLabel(box->frame);
  box->caption->setObjectName("PlayerNoteCaption");
  row->addWidget(box->caption);
  box->text = new QLineEdit(box->frame);
  box->text->setObjectName("PlayerNoteText");
  box->text->setMinimumWidth(400);
  row->addWidget(box->text, 1);
  auto* save = new QPushButton("Save", box->frame);
  save->setObjectName("SavePlayerNotesCommand");
  row->addWidget(save);
  box->frame->hide();
  QObject::connect(box->text, &QLineEdit::textEdited, &window, [&window, box] { Store(window, *box); });
  QObject::connect(save, &QPushButton::clicked, &window, [&window, box] {
    box->frame->hide();
    window.DisplayRosterGrid();
  });
  QObject::connect(window.Grid(), &QTableView::clicked, &window, [&window, box](const QModelIndex& index) {
    // Any click in the grid closes the box first, so it stays open only when the click lands on a
    // note cell.
    box->frame->hide();
    if (RosterScreen().CurrentTab == kNotesTab && index.column() == kNoteColumn) Open(window, *box, index.row());
  });
  if (auto* tabs = window.findChild<QTabBar*>("SSTab1")) {
    QObject::connect(tabs, &QTabBar::currentChanged, box->frame, &QWidget::hide);
  }
}

}  // namespace zephra::teams
