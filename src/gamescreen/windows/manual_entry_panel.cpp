/*
 * Shows the engine's manual-entry state in widgets and sends the user's choices back to it. A
 * click runs an engine rule, which may change several lists, and `Mirror` then copies the engine's
 * panel state into the controls, so the widgets are never the source of a decision. Geometry is
 * worked out from the panel's size on each resize and show. `BuildManualEntryControls` puts the
 * panel and its on/off button on the game window's canvas, and `MirrorManualEntryPanel` lets other
 * code bring a visible panel up to date.
 */
#include "gamescreen/windows/manual_entry_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include "engine/manual_entry/entry_panel.h"
#include "engine/manual_entry/manual_entry.h"
#include "engine/turns/play_box_contents.h"
#include "game/game_view.h"
#include "game/state.h"
#include "gamescreen/manual_entry_placement.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/windows/manual_entry_edits.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_text.h"

namespace zephra::gamescreen {

namespace {

QStringList ToList(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& item : items) list << platform::ToQString(item);
  return list;
}

// Compares number, order and text of the items. A match lets `Show` leave the list standing, so an
// unchanged list is not emptied and refilled after every click.
bool SameItems(const QListWidget* widget, const std::vector<std::string>& items) {
  if (widget->count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < widget->count(); ++i) {
    if (widget->item(i)->text() != platform::ToQString(items[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

bool SameItems(const QComboBox* widget, const std::vector<std::string>& items) {
  if (widget->count() != static_cast<int>(items.size())) return false;
  for (int i = 0; i < widget->count(); ++i) {
    if (widget->itemText(i) != platform::ToQString(items[static_cast<std::size_t>(i)])) return false;
  }
  return true;
}

// The row is set after any refill, since `clear` also drops the current row. An engine selection
// below 0 means none: the highlight is then removed as well, because Qt keeps the current item and
// the selection apart.
void Show(QListWidget* widget, const engine::EntryList& list) {
  if (!SameItems(widget, list.Items)) {
    widget->clear();
    widget->addItems(ToList(list.Items));
  }
  widget->setCurrentRow(list.Selected);
  if (list.Selected < 0) widget->clearSelection();
  widget->setEnabled(list.Enabled);
}

// A drop-down shows its selected item, or the text set apart from its items.
void Show(QComboBox* widget, const engine::EntryList& list) {
  if (!SameItems(widget, list.Items)) {
    widget->clear();
    widget->addItems(ToList(list.Items));
  }
  widget->setCurrentIndex(list.Selected);
  // Qt draws the placeholder only while the current index is -1, so the separate text appears
  // exactly when no item is selected. It is emptied otherwise, to leave no old text behind for a
  // later -1.
  widget->setPlaceholderText(list.Selected < 0 ? platform::ToQString(list.Text) : QString());
  widget->setEnabled(list.Enabled);
}

QString Colour(bool green) { return green ? "background-color: #00c000;" : "background-color: #ff0000;"; }

}  // namespace

// `Connect` uses the widgets that `Build` creates, so this order is fixed. The panel starts hidden
// until something shows it, and `showEvent` then fills it.
ManualEntryPicture::ManualEntryPicture(QWidget* parent) : QFrame(parent) {
  setObjectName("ManualEntryPicture");
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  Build();
  Connect();
  hide();
}

void ManualEntryPicture::Build() {
  for (int i = 0; i < 2; ++i) {
    results_[i] = new QListWidget(this);
    results_[i]->setObjectName(platform::ControlName("ManualEntryPlayResultList", i));
  }
  fielders_ = new QListWidget(this);
  fielders_->setObjectName("ManualEntryFielderList");
  location_ = new QComboBox(this);
  location_->setObjectName("MELocationList");
  // One index runs through a whole runner row: label, final base and putout list `i` belong
  // together, and the same `i` is handed to the engine. Row 0 is labelled "B", the others with
  // their number.
  for (int i = 0; i < 4; ++i) {
    finalBases_[i] = new QComboBox(this);
    finalBases_[i]->setObjectName(platform::ControlName("MeFinalBaseList", i));
    putouts_[i] = new QComboBox(this);
    putouts_[i]->setObjectName(platform::ControlName("MePutoutList", i));
    runnerLabels_[i] = new QLabel(i == 0 ? QString("B") : QString::number(i), this);
    runnerLabels_[i]->setObjectName(platform::ControlName("ManualEntryBaseRunnerLabel", i));
  }
  const char* captions[] = {"Result", "Fld", "Runners", "To", "Play Result"};
  for (int i = 0; i < 5; ++i) {
    labels_[i] = new QLabel(captions[i], this);
    labels_[i]->setObjectName(platform::ControlName("ManualEntryLabel", i));
  }
  labels_[4]->setFrameStyle(QFrame::Box | QFrame::Plain);
  labels_[4]->setAlignment(Qt::AlignCenter);
  labels_[4]->setStyleSheet(Colour(false));
  labels_[4]->setToolTip("  GO will turn GREEN when all required selections are made.  ");
  const char* buttons[] = {"R", "E", "?"};
  for (int i = 0; i < 3; ++i) {
    extras_[i] = new QPushButton(buttons[i], this);
    extras_[i]->setObjectName(platform::ControlName("ManualEntryExtraCommands", i));
  }
  extrasList_ = new QComboBox(this);
  extrasList_->setObjectName("ManualEntryExtrasList");
  extrasList_->hide();
  go_ = new QPushButton("GO", this);
  go_->setObjectName("ManualEntryGoCommand");
}

void ManualEntryPicture::Connect() {
  // Each handler runs the entry's rules, then the panel shows what they left.
  const auto after = [this](auto handler) {
    // Wraps a handler so that it runs and the panel is mirrored afterwards. The inner lambda holds
    // `handler` by value, as `after` itself is gone once `Connect` returns, and it takes whatever
    // arguments the signal carries. Nothing runs while `Mirror` is setting controls, which stops a
    // change made by the program from being taken for a choice.
    return [this, handler](auto... args) {
      if (mirroring_) return;
      handler(args...);
      Mirror();
    };
  };
  for (int i = 0; i < 2; ++i) {
    // The clicked item is turned into a row before the engine is called. The mirroring that
    // follows may clear the list and delete its items, so the item pointer must not be used later
    // than this.
    connect(results_[i], &QListWidget::itemClicked, this,
            after([this, i](QListWidgetItem* item) { engine::ChooseResultEntry(i, results_[i]->row(item)); }));
  }
  connect(fielders_, &QListWidget::itemClicked, this,
          after([this](QListWidgetItem* item) { engine::ChooseFielder(fielders_->row(item)); }));
  connect(location_, &QComboBox::activated, this, after([](int item) { engine::ChooseLocation(item); }));
  for (int i = 0; i < 4; ++i) {
    connect(finalBases_[i], &QComboBox::activated, this, after([i](int item) { engine::ChooseFinalBase(i, item); }));
    connect(putouts_[i], &QComboBox::activated, this, after([i](int item) { engine::ChoosePutout(i, item); }));
  }
  connect(extras_[0], &QPushButton::clicked, this, after([](bool) { engine::FillManualResultList(); }));
  // These two are connected without the wrapper because `OpenEdits` and `Go` call `Mirror`
  // themselves.
  connect(extras_[1], &QPushButton::clicked, this, [this] { OpenEdits(); });
  connect(go_, &QPushButton::clicked, this, [this] { Go(); });
}

// The engine's own flag is tested, not the button's look. Both sides are put under human managers
// before the play is run, and the controls and lists are redrawn after it, once the engine has
// settled the new state.
void ManualEntryPicture::Go() {
  if (!engine::ManualPanel().GoEnabled) return;
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
  engine::RunManualEntryPlay();
  game::CurrentGameView().RefreshControls();
  Mirror();
}

void ManualEntryPicture::OpenEdits() {
  // Returns only when the edits window has closed. Runners or counts may have changed by then, so
  // the result list is filled again first and the batter box, game screen and panel are drawn from
  // the edited game.
  ShowManualEntryEdits(window());
  engine::FillManualResultList();
  game::CurrentGameView().DisplayBatterBox();
  game::CurrentGameView().RefreshGameScreen();
  Mirror();
}

// Copies the engine's panel state into the controls, with `mirroring_` raised for the whole pass.
// GO's enabled state and its green or red background come from the same flag, so the two cannot
// disagree.
void ManualEntryPicture::Mirror() {
  const engine::ManualEntryPanel& p = engine::ManualPanel();
  mirroring_ = true;
  for (int i = 0; i < 2; ++i) Show(results_[i], p.ResultList[static_cast<std::size_t>(i)]);
  Show(fielders_, p.FielderList);
  Show(location_, p.LocationList);
  for (int i = 0; i < 4; ++i) {
    Show(finalBases_[i], p.FinalBaseList[static_cast<std::size_t>(i)]);
    Show(putouts_[i], p.PutoutList[static_cast<std::size_t>(i)]);
  }
  labels_[4]->setText(platform::ToQString(p.StatusCaption));
  labels_[4]->setVisible(p.StatusVisible);
  labels_[1]->setStyleSheet(p.FieldLabelRed ? "color: #ff0000;" : "color: #000000;");
  go_->setEnabled(p.GoEnabled);
  go_->setStyleSheet(Colour(p.GoEnabled));
  mirroring_ = false;
}

void ManualEntryPicture::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  LayOut();
}

// `MirrorManualEntryPanel` passes over a hidden panel, so changes made meanwhile have to be picked
// up here.
void ManualEntryPicture::showEvent(QShowEvent* event) {
  QFrame::showEvent(event);
  LayOut();
  Mirror();
}

// The panel's design: shares of its width W and height H, u = 0.007 W.
void ManualEntryPicture::LayOut() {
  const double w = width();
  const double h = height();
  const double u = 0.007 * w;
  // The font follows the panel's height in twips, 6 to 20 points.
  QFont font = this->font();
  // A height of 300 pixels gives 0.00265625 * 300 * 15, about 11.95 points; 100 pixels would give
  // 3.98 and is raised to 6. The line height below is measured from this font, so it has to be set
  // first.
  font.setPointSizeF(std::clamp(0.00265625 * h * 15, 6.0, 20.0));
  for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) child->setFont(font);
  const int line = QFontMetrics(font).height() + 6;
  const double top = u + line;
  const double listWidth = 0.16 * w;
  // The lists take 0.85 of the height unless too little is left under the heading line. With h
  // 300, u 5.6 and a line of 22, top is 27.6, and 255 is less than the 266.8 that remain, so 255
  // is used.
  const double listHeight = std::min(0.85 * h, h - top - u);
  results_[0]->setGeometry(int(u), int(top), int(listWidth), int(listHeight));
  results_[1]->setGeometry(int(u + listWidth + u), int(top), int(0.93 * listWidth), int(listHeight));
  labels_[0]->setGeometry(int(u), int(u), int(1.93 * listWidth + u), line);
  const double fielderLeft = results_[1]->geometry().right() + 2 * u;
  const double fielderWidth = 0.07 * w;
  fielders_->setGeometry(int(fielderLeft), int(top), int(fielderWidth), int(listHeight));
  labels_[1]->setGeometry(int(fielderLeft), int(u), int(fielderWidth), line);
  const double runnersLeft = fielderLeft + fielderWidth + 2 * u;
  const double runnerLabelWidth = 0.035 * w;
  const double baseWidth = 0.2 * w;
  const double putoutWidth = 0.13 * w;
  labels_[2]->setGeometry(int(runnersLeft), int(u), int(runnerLabelWidth + baseWidth + putoutWidth + 1.4 * u), line);
  double rowTop = top;
  for (int i = 0; i < 4; ++i) {
    runnerLabels_[i]->setGeometry(int(runnersLeft), int(rowTop), int(runnerLabelWidth), line);
    const double baseLeft = runnersLeft + runnerLabelWidth + 0.7 * u;
    finalBases_[i]->setGeometry(int(baseLeft), int(rowTop), int(baseWidth), line);
    putouts_[i]->setGeometry(int(baseLeft + baseWidth + 0.7 * u), int(rowTop), int(putoutWidth), line);
    rowTop += line + 3 * u;
  }
  // The "To" row lies 7u under the fourth runner row, against 3u between the runner rows, which
  // sets it apart.
  const double toTop = runnerLabels_[3]->geometry().top() + 7 * u + line;
  labels_[3]->setGeometry(int(runnersLeft), int(toTop), int(runnerLabelWidth), line);
  location_->setGeometry(finalBases_[3]->geometry().left(), int(toTop), int(baseWidth), line);
  const int buttonSide = line + 4;
  // The button is 1.6 sides wide and starts 1.2 times that from the right edge, leaving a fifth of
  // its width as margin. A side of 26 gives about 41 pixels of button and 8 of margin.
  const double goLeft = w - 1.2 * buttonSide * 1.6;
  const double goTop = h - 1.2 * buttonSide;
  go_->setGeometry(int(goLeft), int(goTop), int(buttonSide * 1.6), buttonSide);
  // The extra buttons are stacked upwards from GO: the last stands 0.3 of a side above it, the
  // others follow with gaps of 0.2, so the first ends on top.
  double buttonTop = goTop - 1.3 * buttonSide;
  for (int i = 2; i >= 0; --i) {
    extras_[i]->setGeometry(int(goLeft), int(buttonTop), int(buttonSide * 1.6), buttonSide);
    buttonTop -= 1.2 * buttonSide;
  }
  const QRect third = runnerLabels_[3]->geometry();
  const double statusWidth = 0.39 * w;
  // The status box is centred on GO's height: half a button down from its top, then half a line
  // back up.
  labels_[4]->setGeometry(int(third.left() + 0.4 * third.width()), int(goTop + buttonSide / 2.0 - line / 2.0), int(statusWidth), line);
}

// The canvas is the parent of both widgets and deletes them with itself. The panel is also the
// connection's context object, so the click handler cannot run after the panel is gone. The switch
// is handled first, then the controls are refreshed and the panel mirrored. The service entry lets
// the game screen refill the lists without knowing this class.
void BuildManualEntryControls(QWidget* canvas) {
  auto* panel = new ManualEntryPicture(canvas);
  auto* button = new QPushButton("ME: Off", canvas);
  button->setObjectName("ManualEntryOnOffCommand");
  button->hide();
  QObject::connect(button, &QPushButton::clicked, panel, [panel] {
    ManualEntrySwitchClicked();
    game::CurrentGameView().RefreshControls();
    panel->Mirror();
  });
  ScreenServiceTable().FillManualResultList = [] { engine::FillManualResultList(); };
}

// Finds the panel by its object name, so that name must stay as the constructor sets it. A canvas
// without a panel is left alone.
void MirrorManualEntryPanel(QWidget* canvas) {
  auto* panel = canvas->findChild<ManualEntryPicture*>("ManualEntryPicture");
  if (panel != nullptr && panel->isVisible()) panel->Mirror();
}

}  // namespace zephra::gamescreen
