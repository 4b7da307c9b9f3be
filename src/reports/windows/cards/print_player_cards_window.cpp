/*
 * Lets the user pick players from the roster window's list and prints their cards in one of two
 * sizes. The window is built once and reused, so showEvent rereads what depends on the current
 * team and side: heading, colours, card size and player rows. Print gathers the selection, the
 * statistics choice and a progress callback into a CardPrintJob and hands it to PrintCommand. The
 * team, the side and the list of slots come from shared state that has to be set before the window
 * opens.
 */
#include "reports/windows/cards/print_player_cards_window.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "gamescreen/photos/generic_pictures.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "reports/cards/print_player_cards.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "teams/roster/roster_state.h"

namespace zephra::reports {

namespace {

template <class T>
T* Named(T* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// One picture serves twice: it decorates the dialog and goes along with the print job.
std::filesystem::path Baseball() { return store::Folders().ProgramFolder / gamescreen::kCardBaseballPicture; }

// Gives an empty string when no valid team is current, since Teams may only be asked for a checked
// number. The name is cut to 15 characters before it is trimmed, so blanks left at the cut go too.
std::string City() {
  const int team = store::Cursor().CurrentTeam;
  if (!store::IsTeamNumber(team)) return "";
  return std::string(platform::Trimmed(store::Teams(team).City.Str().substr(0, 15)));
}

}  // namespace

BBPrintPlayerCards::BBPrintPlayerCards(QWidget* parent) : QDialog(parent) {
  setObjectName("BBPrintPlayerCards");
  setWindowTitle("Print Player Cards");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  teamLabel_ = Named(new QLabel(this), "TeamLabel");
  teamLabel_->setAlignment(Qt::AlignCenter);
  QFont heading = teamLabel_->font();
  heading.setBold(true);
  heading.setPointSizeF(heading.pointSizeF() * 1.5);
  teamLabel_->setFont(heading);
  auto* label = Named(new QLabel("Select Player Cards To Print. Click 'Print Cards' When Finished.", this), "Label1");
  label->setWordWrap(true);
  auto* image = Named(new QLabel(this), "Image2");
  image->setPixmap(QPixmap(QString::fromStdString(Baseball().string())));

  auto* frame = new QGroupBox("Card Preferences", this);
  zlist_ = Named(new QComboBox(frame), "Zlist");
  // The two buttons share the frame as parent, which makes Qt treat them as exclusive: checking
  // one clears the other.
  options_[0] = Named(new QRadioButton("Small ( 2 x 3.5 )", frame), "CardOption(0)");
  options_[1] = Named(new QRadioButton("Large ( 5.5 x 4.25 )", frame), "CardOption(1)");
  auto* preferences = new QVBoxLayout(frame);
  preferences->addWidget(zlist_);
  preferences->addWidget(options_[0]);
  preferences->addWidget(options_[1]);

  list_ = Named(new QListWidget(this), "PlayerList");
  // In this mode a plain click toggles a row and leaves the others selected, so no modifier key is
  // needed.
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  auto* selectAll = Named(new QPushButton("Select All Players", this), "SelectAllCommand");
  auto* unselect = Named(new QPushButton("Unselect All Players", this), "UnselectCommand");
  auto* invert = Named(new QPushButton("Invert Selections", this), "InvertCommand");
  auto* print = Named(new QPushButton("Print Cards", this), "PrintCommand");
  auto* exit = Named(new QPushButton("E&xit", this), "Command1");

  auto* side = new QVBoxLayout;
  side->addWidget(image, 0, Qt::AlignHCenter);
  side->addWidget(frame);
  for (QPushButton* button : {selectAll, unselect, invert, print, exit}) side->addWidget(button);
  side->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addWidget(list_, 1);
  body->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(teamLabel_);
  layout->addWidget(label);
  layout->addLayout(body, 1);

  // The helper is a local of the constructor, so the button handlers below capture it by value; a
  // reference would dangle once the constructor returns.
  const auto every = [this](const std::function<void(QListWidgetItem*)>& act) {
    for (int row = 0; row < list_->count(); ++row) act(list_->item(row));
  };
  connect(selectAll, &QPushButton::clicked, this, [every] { every([](QListWidgetItem* i) { i->setSelected(true); }); });
  connect(unselect, &QPushButton::clicked, this, [every] { every([](QListWidgetItem* i) { i->setSelected(false); }); });
  connect(invert, &QPushButton::clicked, this,
          [every] { every([](QListWidgetItem* i) { i->setSelected(!i->isSelected()); }); });
  for (int i = 0; i < 2; ++i) {
    // The handler hangs on clicked, which setChecked does not emit. Restoring the size in
    // showEvent therefore saves nothing; only the user's own click does.
    connect(options_[i], &QRadioButton::clicked, this, [i] { SaveCardPrintSize(i); });
  }
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  connect(exit, &QPushButton::clicked, this, &QWidget::hide);
  resize(560, 520);
}

void BBPrintPlayerCards::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The window is reused, so without clearing, the two entries would be added again at each
  // showing.
  zlist_->clear();
  zlist_->addItems({"Real Statistics", "Computer Statistics"});
  zlist_->setCurrentIndex(0);
  store::LoadSetupFile();
  const std::string city = City();
  teamLabel_->setText(platform::ToQString("  " + city + " Player Cards  "));
  const int team = store::Cursor().CurrentTeam;
  if (store::IsTeamNumber(team)) {
    const store::TeamRecord& club = store::Teams(team);
    teamLabel_->setStyleSheet(QString("QLabel { color: %1; background-color: %2; }")
                                  .arg(platform::ToQColor(club.HomeForeColor).name(),
                                       platform::ToQColor(club.HomeBackColor).name()));
  }
  setWindowTitle(platform::ToQString("Print player cards for " + city));
  // The stored size is used directly as an index into options_, so it has to be 0 or 1.
  options_[ChosenCardPrintSize()]->setChecked(true);
  DisplayRoster();
}

void BBPrintPlayerCards::DisplayRoster() {
  list_->clear();
  const int side = store::Cursor().CurrentSide;
  // Sides are numbered 1 and 2. Any other value leaves the list empty, and Print then has no rows
  // to gather.
  if (side < 1 || side > 2) return;
  for (int slot : teams::RosterScreen().ListSlotMap) {
    // The limit counts the rows already added, so the list stops at kMostPrintedCards however many
    // slots the roster holds.
    if (static_cast<int>(list_->count()) == kMostPrintedCards) break;
    if (slot >= 1 && slot <= 100) list_->addItem(platform::ToQString(PrintListRow(side, slot)));
  }
}

void BBPrintPlayerCards::Print() {
  CardPrintJob job;
  const std::vector<int>& listed = teams::RosterScreen().ListSlotMap;
  for (int row = 0; row < list_->count() && row < static_cast<int>(listed.size()); ++row) {
    if (list_->item(row)->isSelected()) job.Slots.push_back(listed[static_cast<std::size_t>(row)]);
  }
  // Row 1, "Computer Statistics", becomes set 2; row 0, or no choice at all, becomes set 1.
  job.StatSet = zlist_->currentIndex() == 1 ? 2 : 1;
  job.Baseball = Baseball();
  QPointer<QProgressDialog> progress;
  // The callback refers to a local of Print, so it may only be called while PrintCommand is
  // running. The dialog is made at the first report, when the number of pages is known; a job that
  // reports nothing shows none.
  job.Progress = [this, &progress](int page, int pages) {
    if (progress == nullptr) {
      // The null QString as button text leaves out the cancel button, so the dialog offers no way
      // to break off the job.
      progress = new QProgressDialog("Printing player cards...", QString(), 0, pages, this);
      progress->setObjectName("PrintProgress");
      // Shown at once; by default Qt waits to see whether the work will take long.
      progress->setMinimumDuration(0);
    }
    progress->setValue(page);
    // Printing holds up the event loop, so events are handled here to let the bar repaint between
    // pages.
    QApplication::processEvents();
  };
  PrintCommand(job, options_[1]->isChecked());
  // The pointer is null if no progress was reported, or if the dialog has already been destroyed
  // with its parent.
  if (progress != nullptr) progress->deleteLater();
}

// The parent is whichever window is active at the first opening, and later openings keep it. If
// that parent is destroyed the window goes with it, the QPointer becomes null, and the next call
// builds another.
void OpenBBPrintPlayerCards() {
  static QPointer<BBPrintPlayerCards> loaded;
  if (loaded == nullptr) loaded = new BBPrintPlayerCards(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
