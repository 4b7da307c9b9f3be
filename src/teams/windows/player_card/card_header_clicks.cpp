/*
 * Makes plain labels of the card clickable and builds the projection controls. Both rest on
 * ClickFilter, which runs an action and then a refresh on the widget it was given. The refresh is
 * passed in by the caller as a function pointer, so this code can have the card rebuilt without
 * knowing how. The frame starts hidden, is shown by the access key when the conditions there hold,
 * and is hidden again by its "X".
 */
#include "teams/windows/player_card/card_header_clicks.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "platform/dialogs.h"
#include "platform/qt/qt_text.h"
#include "teams/card/developer/developer_mode.h"
#include "teams/card/developer/projection_adjustment.h"
#include "teams/card/developer/rating_check.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/player_card/header_edit_windows.h"

namespace zephra::teams {

namespace {

constexpr char kNote[] = "Note: Very small changes may NOT change small stats.(Ex; 5 HRs plus 1% = 5 HRs)";

// A press on a label runs its click.
class ClickFilter : public QObject {
 public:
  // The widget passed as card is also the filter's parent, so the filter is deleted with it and
  // its pointer does not outlive the widget.
  ClickFilter(QWidget* card, void (*click)(), void (*refresh)(QWidget*))
      : QObject(card), card_(card), click_(click), refresh_(refresh) {}

 protected:
  // Acts when the button is let go and returns true, so the label itself does not get that event.
  // The refresh runs after the click has returned, so it sees what the click changed.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease) return false;
    click_();
    refresh_(card_);
    return true;
  }

 private:
  QWidget* card_;
  void (*click_)();
  void (*refresh_)(QWidget*);
};

// With the developer tools closed the key does nothing, without a message. With them open, the
// frame still needs the roster window to be visible.
void AltLProjectionCommandClick(QFrame* frame) {
  if (!DeveloperToolsOpen()) return;
  if (RosterScreen().WindowVisible) frame->show();
  else platform::CurrentDialogs().ShowMessage(kRosterFormOnly, "");
}

}  // namespace

void ConnectHeaderClicks(QWidget* card, void (*activate)(QWidget*)) {
  // The rating check only shows a message: the card stays as it is.
  const std::array<std::pair<const char*, void (*)()>, 4> clicks{{{"PARKlabel", PARKlabelClick},
                                                                  {"InjuryOutLabel", InjuryOutLabelClick},
                                                                  {"OriginalTeamLabel", OriginalTeamLabelClick},
                                                                  {"BatsLabel", BatsLabelClick}}};
  // The labels are looked up by object name, so they must exist before this runs; a name that is
  // not found is skipped.
  for (const auto& [name, click] : clicks) {
    auto* label = card->findChild<QLabel*>(name);
    if (label == nullptr) continue;
    const bool rebuild = click != BatsLabelClick;
    label->installEventFilter(new ClickFilter(card, click, rebuild ? activate : [](QWidget*) {}));
  }
}

QWidget* BuildProjectionControls(QWidget* parent, void (*refresh)(QWidget*)) {
  auto* holder = new QWidget(parent);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  auto* frame = new QFrame(holder);
  frame->setObjectName("ProjectionAdjustmentFrame");
  frame->setFrameShape(QFrame::Box);
  auto* grid = new QGridLayout(frame);
  auto* title = new QLabel("Projection Adjustment", frame);
  grid->addWidget(title, 0, 0, 1, 3);
  auto* close = new QLabel("X", frame);
  close->setObjectName("Label2");
  // Here the filter's widget is the frame: the click does nothing and the refresh step does the
  // hiding.
  close->installEventFilter(new ClickFilter(frame, [] {}, [](QWidget* f) { f->hide(); }));
  grid->addWidget(close, 0, 3, Qt::AlignRight);
  auto* percent = new QLineEdit("10", frame);
  percent->setObjectName("ProjectionText");
  grid->addWidget(percent, 1, 0);
  const std::array<std::pair<int, const char*>, 2> buttons{{{1, "+"}, {0, "-"}}};
  // Index 1 raises and 0 lowers; the index is also part of the button's object name and picks its
  // grid column.
  for (const auto& [index, caption] : buttons) {
    auto* button = new QPushButton(caption, frame);
    button->setObjectName(QString("ProjectionAdjustmentCommand(%1)").arg(index));
    button->setToolTip(index == 1 ? " Raise Playing Time% " : " Lower Playing Time% ");
    QObject::connect(button, &QPushButton::clicked, frame, [frame, percent, refresh, index] {
      ProjectionAdjustmentCommandClick(index, platform::FromQString(percent->text()));
      // The window is looked up at the click, when the holder already sits in the card, so the
      // refresh gets the whole card and not the frame.
      refresh(frame->window());
    });
    grid->addWidget(button, 1, index == 1 ? 1 : 2);
  }
  auto* note = new QLabel(kNote, frame);
  note->setObjectName("Label1");
  note->setWordWrap(true);
  grid->addWidget(note, 2, 0, 1, 4);
  frame->hide();
  // Out of sight, reached by its access key alone.
  auto* open = new QPushButton("A&L", holder);
  open->setObjectName("AltLProjectionCommand");
  // Shrunk to nothing, not hidden, because Qt does not run the shortcut of a hidden button.
  open->setFixedSize(0, 0);
  open->setFlat(true);
  QObject::connect(open, &QPushButton::clicked, frame, [frame] { AltLProjectionCommandClick(frame); });
  row->addWidget(open);
  row->addWidget(frame);
  row->addStretch();
  return holder;
}

}  // namespace zephra::teams
