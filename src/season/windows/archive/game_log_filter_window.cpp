/*
 * Shows the game log minimums as sixteen text boxes tied directly to the limits in the store. The
 * constructor fills each box from its field, and every edit writes back at once, so the store is
 * the only copy that counts. There is no step that applies or cancels: Ok merely hides the window,
 * and closing it any other way keeps the edits too.
 */
#include "season/windows/archive/game_log_filter_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "season/windows/openers.h"
#include "store/stats/game_log_filter.h"

namespace zephra::season {

namespace {

// Ties one box to its text in the limits through a member pointer, so a single loop can load,
// place and connect them all.
struct FilterBox {
  const char* Name;
  const char* Caption;
  std::string store::GameLogLimits::*Field;
};

constexpr std::array<FilterBox, 16> kBoxes{{
    {"ABText", "AB", &store::GameLogLimits::ABText},        {"HText", "H", &store::GameLogLimits::HText},
    {"RText", "R", &store::GameLogLimits::RText},           {"RBIText", "RBI", &store::GameLogLimits::RBIText},
    {"WText", "W", &store::GameLogLimits::WText},           {"KText", "K", &store::GameLogLimits::KText},
    {"DText", "2B", &store::GameLogLimits::DText},          {"TText", "3B", &store::GameLogLimits::TText},
    {"HRText", "HR", &store::GameLogLimits::HRText},        {"SBText", "SB", &store::GameLogLimits::SBText},
    {"IPText", "IP", &store::GameLogLimits::IPText},        {"PITCHHText", "H", &store::GameLogLimits::PITCHHText},
    {"PITCHRtext", "R", &store::GameLogLimits::PITCHRtext}, {"PITCHERtext", "ER", &store::GameLogLimits::PITCHERtext},
    {"PITCHWText", "W", &store::GameLogLimits::PITCHWText}, {"PITCHKText", "K", &store::GameLogLimits::PITCHKText},
}};
// The first ten entries of kBoxes are batting and the rest pitching. Adding a batting entry means
// raising this count, or the last batting box lands in the pitching frame.
constexpr std::size_t kBattingBoxes = 10;

}  // namespace

BBGAMELOGfilter::BBGAMELOGfilter(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGAMELOGfilter");
  setWindowTitle("Game Log Search Filter");
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  auto* batting = new QGroupBox("Batting Minimums", this);
  auto* pitching = new QGroupBox("Pitching Minimums", this);
  auto* battingGrid = new QGridLayout(batting);
  auto* pitchingGrid = new QGridLayout(pitching);
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    const bool bat = i < kBattingBoxes;
    QGroupBox* frame = bat ? batting : pitching;
    auto* box = new QLineEdit(frame);
    box->setObjectName(kBoxes[i].Name);
    box->setFixedWidth(48);
    // Set before the signal is connected, so loading a value does not write it back.
    box->setText(platform::ToQString(store::GameLogFilter().*kBoxes[i].Field));
    std::string store::GameLogLimits::*const field = kBoxes[i].Field;
    // Each value reaches the store as it is typed.
    connect(box, &QLineEdit::textChanged, this,
            [field](const QString& text) { store::GameLogFilter().*field = platform::FromQString(text); });
    boxes_[i] = box;
    // Counts within the frame, then fills downward, five boxes to a column pair. HRText, entry 8,
    // gets row 3, columns 2 and 3; PITCHKText, entry 15, becomes 5 and starts the second pair at
    // row 0.
    const int n = static_cast<int>(bat ? i : i - kBattingBoxes);
    QGridLayout* grid = bat ? battingGrid : pitchingGrid;
    grid->addWidget(new QLabel(kBoxes[i].Caption, frame), n % 5, (n / 5) * 2);
    grid->addWidget(box, n % 5, (n / 5) * 2 + 1);
  }
  auto* clear = new QPushButton("&Clear Filter", this);
  clear->setObjectName("CLEARCommand");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("OKCommand");
  auto* frames = new QHBoxLayout;
  frames->addWidget(batting);
  frames->addWidget(pitching);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(clear);
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(frames);
  layout->addLayout(buttons);
  connect(clear, &QPushButton::clicked, this, [this] { CLEARCommand_Click(); });
  connect(ok, &QPushButton::clicked, this, [this] { OKCommand_Click(); });
}

// Clearing a box that holds text fires its change signal, which empties the stored field as well;
// no separate reset of the store is needed.
void BBGAMELOGfilter::CLEARCommand_Click() {
  for (QLineEdit* box : boxes_) box->clear();
}

void BBGAMELOGfilter::OKCommand_Click() { hide(); }

void OpenBBGAMELOGfilter() {
  BBGAMELOGfilter window;
  platform::RunModal(&window);
}

}  // namespace zephra::season
