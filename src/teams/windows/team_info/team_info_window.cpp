/*
 * Runs the modal editor for one team at a time, moving values between its widgets and the records
 * in the store. Edits go from the boxes through ReadForm and StoreTeamInfo into the records, and
 * SaveSide and SaveAddressBook then save them; DisplayTeam goes the other way, through
 * ShowTeamInfo and WriteForm. The shared state is store::Cursor().CurrentTeam, which names the
 * team that the boxes belong to. Colours and the font skip the form and are written straight into
 * the records. Code that loads another team has to store the form first, because DisplayTeam
 * overwrites the boxes.
 */
#include "teams/windows/team_info/team_info_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "narration/startup_tables.h"
#include "platform/color_chooser.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/controls/qt_folder_file_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "shell/menu_reports/league_directory.h"
#include "store/state/cursors.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_font.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/state/sides.h"
#include "teams/transactions/transaction_steps.h"

namespace zephra::teams {

namespace {

// The size asked of ResizeWithinScreen at the end of the constructor; the scroll area around the
// body takes up the difference when the window ends up smaller.
constexpr QSize kDesignSize(1400, 980);

QString Q(std::string_view text) { return platform::ToQString(text); }
std::string S(const QLineEdit* box) { return platform::FromQString(box->text()); }

// A limit of zero or less leaves Qt's own default maximum length in place. The limit stops long
// typing and also cuts text put in by setText, so WriteForm cannot show more than the limit
// either.
QLineEdit* Box(QWidget* parent, const char* name, int limit) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  if (limit > 0) box->setMaxLength(limit);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// QColor::name() gives the "#rrggbb" form that style sheets accept, so the stored colour numbers
// have to pass through ToQColor first.
QString ColorStyle(std::int32_t fore, std::int32_t back) {
  return QString("QLabel { color: %1; background-color: %2; }")
      .arg(platform::ToQColor(fore).name(), platform::ToQColor(back).name());
}

// Guard used before a team number indexes the team or manager records. Methods that fail it return
// without touching the widgets or skip their save.
bool ShownTeam(int team) { return store::IsTeamNumber(team); }

}  // namespace

BBMODIFYTEAMINFO::BBMODIFYTEAMINFO(QWidget* parent) : QDialog(parent) {
  setObjectName("BBMODIFYTEAMINFO");
  setWindowTitle("Modify Team Information");
  auto* outer = new QVBoxLayout(this);
  auto* bar = new QMenuBar(this);
  QMenu* directory = bar->addMenu("League Directory");
  directory->menuAction()->setObjectName("LeagueDirectoryMenu");
  QAction* viewPrint = directory->addAction("View/Print");
  viewPrint->setObjectName("LeagueDirectoryViewPrint");
  QAction* spreadsheet = directory->addAction("Save As Spreadsheet");
  spreadsheet->setObjectName("LeagueDirectorySpreadsheetMENU");
  connect(viewPrint, &QAction::triggered, this, [this] { LeagueDirectory(false); });
  connect(spreadsheet, &QAction::triggered, this, [this] { LeagueDirectory(true); });
  // setMenuBar places the bar above the layout's contents, outside the scroll area, so the
  // directory commands stay reachable when the body is scrolled.
  outer->setMenuBar(bar);

  // Smaller screens scroll the editor rather than squeeze it.
  auto* scroll = new QScrollArea(this);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* content = new QWidget(scroll);
  scroll->setWidget(content);
  outer->addWidget(scroll, 1);
  auto* body = new QHBoxLayout(content);
  teamList_ = new QListWidget(this);
  teamList_->setObjectName("TeamList");
  teamList_->setFixedWidth(150);
  body->addWidget(teamList_);
  // Qt also sends this signal with row -1 when the list loses its current row; SwitchTeam ignores
  // that value.
  connect(teamList_, &QListWidget::currentRowChanged, this, [this](int row) { SwitchTeam(row); });

  auto* middle = new QVBoxLayout;
  body->addLayout(middle, 1);
  auto* top = new QHBoxLayout;
  middle->addLayout(top);
  // The frames are created as children of the dialog and then fetched by object name. Adding them
  // to a layout that hangs under content moves them into the scrolled widget. The names given to
  // findChild must match those set in the Build methods, since a mismatch yields null and the
  // frame never reaches the layout.
  BuildGeneral(this);
  BuildContact(this);
  top->addWidget(findChild<QGroupBox*>("GeneralFrame"), 3);
  auto* right = new QVBoxLayout;
  right->addWidget(findChild<QGroupBox*>("InternetCoachFrame"));
  BuildBasis(this);
  right->addWidget(findChild<QGroupBox*>("BasisFrame"), 1);
  top->addLayout(right, 2);
  BuildTabs();
  middle->addWidget(tabs_, 1);
  loadingLabel_ = new QLabel("   Loading images, please wait..   ", this);
  loadingLabel_->setObjectName("LoadingImagesLabel");
  loadingLabel_->hide();
  middle->addWidget(loadingLabel_);
  QPushButton* ok = Button(this, "OkCommand", "Ok");
  // Ok goes into the outer layout rather than the scrolled body, so the button that closes the
  // window stays visible at any scroll position.
  outer->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, [this] { Ok(); });

  tabs_->setCurrentIndex(0);
  FillSoundLists();
  platform::ResizeWithinScreen(*this, kDesignSize);
}

void BBMODIFYTEAMINFO::BuildGeneral(QWidget* page) {
  auto* frame = new QGroupBox("General Team Information", page);
  frame->setObjectName("GeneralFrame");
  auto* grid = new QGridLayout(frame);
  int row = 0;
  // Adds one captioned row and advances the shared row counter. The control spans three columns
  // because the grid is four wide, which the colour buttons further down rely on.
  const auto line = [&](const char* caption, QWidget* control) {
    grid->addWidget(new QLabel(caption, frame), row, 0);
    grid->addWidget(control, row, 1, 1, 3);
    ++row;
  };
  city_ = Box(frame, "CITYText", 15);
  nickname_ = Box(frame, "NICKNAMETEXT", 15);
  altNickname_ = Box(frame, "AlternateNicknameText", 15);
  abbrev_ = Box(frame, "ABBREVText", 3);
  manager_ = Box(frame, "ManagerText", 20);
  line("City", city_);
  line("Nickname", nickname_);
  line("Alt Nickname", altNickname_);
  line("Abbreviation", abbrev_);
  auto* akaRow = new QHBoxLayout;
  // Control names count from 1 and the array from 0, so the box named with k = 6 is stored in
  // aka_[5].
  for (int k = 1; k <= 6; ++k) {
    auto* box = new QLineEdit(frame);
    box->setObjectName(platform::ControlName("AkaText", k));
    box->setMaxLength(3);
    box->setToolTip(" Also Known As ");
    akaRow->addWidget(box);
    aka_[static_cast<std::size_t>(k - 1)] = box;
  }
  grid->addWidget(new QLabel("AKA", frame), row, 0);
  grid->addLayout(akaRow, row++, 1, 1, 3);
  line("Manager", manager_);
  wins_ = Box(frame, "WinText", 3);
  losses_ = Box(frame, "LossText", 3);
  // Until WriteForm fills these boxes, ReadForm hands on "0" instead of an empty text.
  wins_->setText("0");
  losses_->setText("0");
  auto* real = new QHBoxLayout;
  real->addWidget(new QLabel("Wins", frame));
  real->addWidget(wins_);
  real->addWidget(new QLabel("Losses", frame));
  real->addWidget(losses_);
  grid->addWidget(new QLabel("Real", frame), row, 0);
  grid->addLayout(real, row++, 1, 1, 3);
  timeZone_ = new QComboBox(frame);
  timeZone_->setObjectName("TimeZoneList");
  // The position in this list is the value exchanged with the form as TimeZoneRow: Eastern is 0
  // and Pacific is 3. Reordering the items would change the meaning of the rows that are stored.
  timeZone_->addItems({"Eastern", "Central", "Mountain", "Pacific"});
  line("Time Zone", timeZone_);
  dhRule_ = new QComboBox(frame);
  dhRule_->setObjectName("TeamDHRuleList");
  // As with the time zones, the row itself is the value: 0 follows the league, 1 means no DH and 2
  // means DH.
  dhRule_->addItems({"Use League Rules", "No DH", "Use DH"});
  line("Home Park DH", dhRule_);
  fontButton_ = Button(frame, "TeamFontCommand", "Team Font");
  grid->addWidget(fontButton_, row++, 1, 1, 3);
  connect(fontButton_, &QPushButton::clicked, this, [this] { ChooseFont(); });

  const auto label = [frame](const char* name) {
    auto* l = new QLabel(frame);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    l->setMinimumHeight(28);
    l->setMaximumHeight(44);
    l->setAutoFillBackground(true);
    return l;
  };
  bigLabel_ = label("BigTeamLabel");
  roadLabel_ = label("TeamRoadLabel");
  thirdShape_ = new QFrame(frame);
  thirdShape_->setObjectName("ThirdColorShape");
  thirdShape_->setFrameShape(QFrame::Box);
  thirdShape_->setLineWidth(3);
  thirdShape_->setMaximumHeight(64);
  auto* shapeLayout = new QVBoxLayout(thirdShape_);
  thirdLabel_ = label("ThirdColorLabel");
  shapeLayout->addWidget(thirdLabel_);
  const struct {
    const char* name;
    const char* caption;
    // Passed to ChooseColor, which uses it as a 1-based index into its own list of colour fields.
    // The two lists must keep the same order.
    int which;
  } colorButtons[] = {{"FOREGROUNDCommand", "Home Foreground", 1},
                      {"BACKGROUNDCOMMAND", "Home Background", 2},
                      {"Command3", "Road Foreground", 3},
                      {"Command2", "Road Background", 4},
                      {"ThirdColorCommand", "Third Color", 5}};
  grid->addWidget(bigLabel_, row, 0, 1, 2);
  grid->addWidget(roadLabel_, row, 2, 1, 2);
  ++row;
  int column = 0;
  for (const auto& b : colorButtons) {
    QPushButton* button = Button(frame, b.name, b.caption);
    // A copy for the lambda to capture by value; b refers to a local array that is gone by the
    // time the button is clicked.
    const int which = b.which;
    connect(button, &QPushButton::clicked, this, [this, which] { ChooseColor(which); });
    grid->addWidget(button, row, column);
    // Wraps after four buttons. With five entries, the first four fill one row and the fifth lands
    // in column 0 of the next, leaving column at 1.
    if (++column == 4) {
      column = 0;
      ++row;
    }
  }
  QPushButton* reverse = Button(frame, "ReverseHomeRoadColorsCommand", "Reverse Home/Road");
  connect(reverse, &QPushButton::clicked, this, [this] { ReverseColors(); });
  // Takes up the rest of the row: with column at 1 it spans 4 - 1 = 3 columns. If the number of
  // colour buttons became a multiple of four, column would be 0 and this button would get a full
  // row to itself.
  grid->addWidget(reverse, row, column, 1, 4 - column);
  ++row;
  grid->addWidget(thirdShape_, row, 0, 1, 4);

  // textEdited fires for typing but not for setText, so the replacement below does not trigger
  // this handler again and WriteForm can fill the box without raising messages. An invalid entry
  // is replaced by an abbreviation worked out for the current team.
  connect(abbrev_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!InvalidAbbreviation(platform::FromQString(text))) return;
    platform::Tell("Invalid abbreviation!");
    abbrev_->setText(Q(AbbreviationFromCity(store::Cursor().CurrentTeam)));
  });
  // Unlike the abbreviation, a questionable city name only brings up a message; the typed text
  // stays in the box.
  connect(city_, &QLineEdit::textEdited, this, [](const QString& text) {
    const std::string message = InvalidCityMessage(platform::FromQString(text));
    if (!message.empty()) platform::Tell(message);
  });
}

void BBMODIFYTEAMINFO::BuildContact(QWidget* page) {
  auto* frame = new QGroupBox("Internet Coach", page);
  frame->setObjectName("InternetCoachFrame");
  auto* grid = new QGridLayout(frame);
  int row = 0;
  const auto line = [&](const char* caption, QLineEdit* box) {
    grid->addWidget(new QLabel(caption, frame), row, 0);
    grid->addWidget(box, row++, 1);
  };
  coach_ = Box(frame, "CoachText", 20);
  coach_->setText("Coach");
  contactCity_ = Box(frame, "CityAddressText", 40);
  address_ = Box(frame, "AddressText", 30);
  state_ = Box(frame, "StateText", 2);
  zip_ = Box(frame, "ZipText", 5);
  phone_ = Box(frame, "PhoneText", 15);
  email_ = Box(frame, "EmailText", 40);
  im_ = Box(frame, "InstantMessageText", 30);
  line("Name", coach_);
  line("Address", address_);
  line("City", contactCity_);
  line("State", state_);
  line("Zip", zip_);
  line("Phone", phone_);
  line("Email", email_);
  line("IM", im_);
  statistician_ = new QCheckBox("League Statistician", frame);
  statistician_->setObjectName("LeagueStatisticianCheck");
  autoReport_ = new QCheckBox("Send Automatic Game Reports", frame);
  autoReport_->setObjectName("AutoReportCheck");
  grid->addWidget(statistician_, row++, 0, 1, 2);
  grid->addWidget(autoReport_, row++, 0, 1, 2);
}

// Loading waits for the window to be shown, so the constructor only builds widgets and Activate
// reads the store afresh at each show.
void BBMODIFYTEAMINFO::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Activate();
}

// Only "Ok" closes the window.
void BBMODIFYTEAMINFO::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open. Ok gets past this because it calls hide(), which
  // sends no close event.
  event->ignore();
  QApplication::beep();
}

// QDialog calls reject() for the Escape key. Not calling the base version is what keeps the dialog
// open.
void BBMODIFYTEAMINFO::reject() { QApplication::beep(); }

void BBMODIFYTEAMINFO::Activate() {
  store::SetPlayerPhotoFolder();
  setWindowTitle("Loading images..");
  // Override cursors form a stack, so this call must be paired with the restoreOverrideCursor near
  // the end. An early return added between them would leave the wait cursor on and the window
  // disabled.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setEnabled(false);
  // Only League mode lets the user pick another team; SwitchTeam checks the mode as well, because
  // rows are also set from code.
  teamList_->setEnabled(TeamInfo().Mode == TeamInfoMode::League);
  logoFiles_->SetFolder(store::Folders().LogoFolder);
  for (int k = 1; k <= 2; ++k) uniformFiles_[k]->SetFolder(store::Folders().UniformFolder);
  setWindowTitle("Modify Team Information");
  ShowAllParks();
  FillYearAndLeagueLists();
  // Row r of teamList_ stands for InfoTeamNumbers_[r]. The vector and the list are refilled
  // together, in the same order, to keep that true.
  InfoTeamNumbers_ = InfoTeamNumbers();
  {
    // Clearing and refilling could change the current row and run SwitchTeam, which would store
    // the form under the current team halfway through loading. The block ends with this scope
    // because the selection that follows needs the signal.
    const QSignalBlocker block(teamList_);
    teamList_->clear();
    for (const int team : InfoTeamNumbers_) teamList_->addItem(Q(store::Teams(team).City.Str()));
  }
  if (!InfoTeamNumbers_.empty()) {
    // currentRowChanged fires only on a real change, so the row is first set to -1, which
    // SwitchTeam ignores. Selecting row 0 then counts as a change, and in League mode it loads the
    // first team.
    teamList_->setCurrentRow(-1);
    teamList_->setCurrentRow(0);
  }
  // In modes other than League, SwitchTeam returns at once, so this call is what fills the window
  // with the team already loaded.
  DisplayTeam();
  setEnabled(true);
  QApplication::restoreOverrideCursor();
  loadingLabel_->hide();
}

// Takes a snapshot of the widgets without changing any record; callers pass the result to
// StoreTeamInfo or StoreTabFields.
TeamInfoForm BBMODIFYTEAMINFO::ReadForm() const {
  TeamInfoForm form;
  form.City = S(city_);
  form.Nickname = S(nickname_);
  form.AlternateNickname = S(altNickname_);
  form.Abbreviation = S(abbrev_);
  form.Manager = S(manager_);
  form.Wins = S(wins_);
  form.Losses = S(losses_);
  for (std::size_t k = 0; k < aka_.size(); ++k) form.Aka[k] = S(aka_[k]);
  // Qt reports -1 when nothing is selected. Raising it to 0 means the form always carries a usable
  // row: -1 becomes 0, while 2 stays 2.
  form.TimeZoneRow = std::max(timeZone_->currentIndex(), 0);
  form.DHRuleRow = std::max(dhRule_->currentIndex(), 0);
  form.LeagueRow = std::max(leagueList_->currentRow(), 0);
  form.ContactName = S(coach_);
  form.ContactCity = S(contactCity_);
  form.Address = S(address_);
  form.State = S(state_);
  form.Zip = S(zip_);
  form.Phone = S(phone_);
  form.Email = S(email_);
  form.IM = S(im_);
  form.Statistician = statistician_->isChecked();
  form.AutoReport = autoReport_->isChecked();
  return form;
}

// Counterpart of ReadForm for every field but LeagueRow, which is not applied to the league list
// here. A field added to the form has to be handled in both methods, or its value is lost between
// display and store.
void BBMODIFYTEAMINFO::WriteForm(const TeamInfoForm& form) {
  city_->setText(Q(form.City));
  nickname_->setText(Q(form.Nickname));
  altNickname_->setText(Q(form.AlternateNickname));
  abbrev_->setText(Q(form.Abbreviation));
  manager_->setText(Q(form.Manager));
  wins_->setText(Q(form.Wins));
  losses_->setText(Q(form.Losses));
  for (std::size_t k = 0; k < aka_.size(); ++k) aka_[k]->setText(Q(form.Aka[k]));
  timeZone_->setCurrentIndex(form.TimeZoneRow);
  dhRule_->setCurrentIndex(form.DHRuleRow);
  coach_->setText(Q(form.ContactName));
  contactCity_->setText(Q(form.ContactCity));
  address_->setText(Q(form.Address));
  state_->setText(Q(form.State));
  zip_->setText(Q(form.Zip));
  phone_->setText(Q(form.Phone));
  email_->setText(Q(form.Email));
  im_->setText(Q(form.IM));
  statistician_->setChecked(form.Statistician);
  autoReport_->setChecked(form.AutoReport);
}

// Refreshes the whole window from the records of the current team. It replaces whatever is in the
// boxes, so edits that should survive must be stored before the call.
void BBMODIFYTEAMINFO::DisplayTeam() {
  const int team = store::Cursor().CurrentTeam;
  if (!ShownTeam(team)) return;
  WriteForm(ShowTeamInfo(team));
  DisplayLogoImage();
  DisplayCoach();
  DisplayUniform(1);
  DisplayUniform(2);
  // The stadium sound lists show this team's names, not the list's first
  // row of hyphens or the team shown before.
  DisplaySound();
  logoName_->setText(Q(store::Teams(team).LogoFile.Str()));
  songLabel_->setText(Q(store::Managers(team).VictorySong.Str()));
  ShowBasis();
  PaintTeamLabels();
  DisplayLogoImage();
}

void BBMODIFYTEAMINFO::PaintTeamLabels() {
  const int team = store::Cursor().CurrentTeam;
  if (!ShownTeam(team)) return;
  const store::TeamRecord& t = store::Teams(team);
  const std::int32_t third = store::Managers(team).ThirdColor;
  // Trailing blanks are cut from the raw field, as they would push the centred name off to the
  // left.
  const QString city = Q(platform::RightTrimmed(t.City.Raw()));
  bigLabel_->setStyleSheet(ColorStyle(t.HomeForeColor, t.HomeBackColor));
  roadLabel_->setStyleSheet(ColorStyle(t.RoadForeColor, t.RoadBackColor));
  thirdLabel_->setStyleSheet(QString("QLabel { color: %1; }").arg(platform::ToQColor(third).name()));
  // The selector names the frame by its object name because QLabel is itself a QFrame: a plain
  // QFrame rule would draw the border around the label inside as well.
  thirdShape_->setStyleSheet(QString("QFrame#ThirdColorShape { border: 3px solid %1; }").arg(platform::ToQColor(third).name()));
  const QString font = Q(store::Managers(team).TeamFont.Str());
  for (QWidget* w : std::initializer_list<QWidget*>{bigLabel_, roadLabel_, thirdLabel_, fontButton_}) {
    // Copies the widget's font and changes only the family, so size and weight stay as they are.
    // With an empty font name the family is left alone too.
    QFont f = w->font();
    if (!font.isEmpty()) f.setFamily(font);
    w->setFont(f);
  }
  for (QLabel* l : {bigLabel_, roadLabel_, thirdLabel_}) l->setText(city);
}

// Saves the current team as side 1, the same side that SwitchTeam and LeagueDirectory load it
// into.
void BBMODIFYTEAMINFO::SaveShownTeam() { SaveSide(1, store::Cursor().CurrentTeam); }

// Saves the team being left, then loads the one at the given row. The order matters: the form
// still holds the old team's values, and they must be stored under the old number before LoadSide
// and DisplayTeam replace both.
void BBMODIFYTEAMINFO::SwitchTeam(int row) {
  if (TeamInfo().Mode != TeamInfoMode::League || row < 0 || row >= static_cast<int>(InfoTeamNumbers_.size())) return;
  StopVictoryPreview();
  store::Cursors& cursor = store::Cursor();
  if (cursor.CurrentTeam > 0 && ShownTeam(cursor.CurrentTeam)) {
    MarkTeamFont(cursor.CurrentTeam);
    store::ApplyTeamFont();
    for (QComboBox* list : optionLists_) list->setCurrentIndex(0);
    StoreTeamInfo(cursor.CurrentTeam, ReadForm());
    SaveSide(cursor.CurrentSide, cursor.CurrentTeam);
  }
  store::SaveAddressBook();
  // The cast is sound because the guard at the top has already turned away negative rows and rows
  // past the end.
  LoadSide(1, InfoTeamNumbers_[static_cast<std::size_t>(row)]);
  DisplayTeam();
}

void BBMODIFYTEAMINFO::Ok() {
  const int team = store::Cursor().CurrentTeam;
  // Outside this range nothing is stored or saved, but the name tables and the setup file are
  // still loaded again and the window still closes.
  if (team >= 1 && team <= store::kMaxTeamNumber) {
    StopVictoryPreview();
    StoreTeamInfo(team, ReadForm());
    store::SaveAddressBook();
    if (ShownTeam(team)) SaveShownTeam();
  }
  narration::LoadNameTables();
  store::LoadSetupFile();
  hide();
}

// Hands the typed values to StoreTabFields before DisplayTeam fills the boxes again from the
// records.
void BBMODIFYTEAMINFO::TabChanged() {
  const store::Cursors& cursor = store::Cursor();
  if (!ShownTeam(cursor.CurrentTeam)) return;
  StopVictoryPreview();
  StoreTabFields(cursor.CurrentTeam, cursor.CurrentSide, ReadForm());
  DisplayTeam();
}

void BBMODIFYTEAMINFO::ChooseColor(int which) {
  const int team = store::Cursor().CurrentTeam;
  if (!ShownTeam(team)) return;
  store::TeamRecord& t = store::Teams(team);
  std::int32_t* fields[] = {&t.HomeForeColor, &t.HomeBackColor, &t.RoadForeColor, &t.RoadBackColor,
                            &store::Managers(team).ThirdColor};
  // The button numbers 1 to 5 map to entries 0 to 4: 3 picks fields[2], the road foreground, and 5
  // picks the third colour, which lives in the manager record. The reference makes the assignment
  // below write straight into the record.
  std::int32_t& field = *fields[which - 1];
  // The chooser starts from the present colour. If it returns no value, value_or writes the same
  // colour back, so nothing changes.
  field = platform::CurrentColorChooser().ChooseColor(field, "").value_or(field);
  PaintTeamLabels();
}

void BBMODIFYTEAMINFO::ReverseColors() {
  const int team = store::Cursor().CurrentTeam;
  if (!ShownTeam(team)) return;
  store::TeamRecord& t = store::Teams(team);
  // Foreground swaps with foreground and background with background, so each pair stays readable
  // together and a second click restores the first state. The third colour takes no part.
  std::swap(t.HomeForeColor, t.RoadForeColor);
  std::swap(t.HomeBackColor, t.RoadBackColor);
  DisplayTeam();
}

void BBMODIFYTEAMINFO::ChooseFont() {
  const int team = store::Cursor().CurrentTeam;
  if (!ShownTeam(team)) return;
  store::ManagerRecord& m = store::Managers(team);
  // The record changes only when the chooser returns a font.
  if (const auto font = platform::CurrentFontChooser().ChooseFont(m.TeamFont.Str())) m.TeamFont = *font;
  PaintTeamLabels();
}

// The directory's commands load other teams; the window keeps its own.
void BBMODIFYTEAMINFO::LeagueDirectory(bool spreadsheet) {
  // The team number is remembered here because the directory commands can change the cursor. Edits
  // are stored and saved before they run, and the same team is then loaded again as side 1.
  const int team = store::Cursor().CurrentTeam;
  if (ShownTeam(team)) {
    StoreTeamInfo(team, ReadForm());
    SaveShownTeam();
  }
  if (spreadsheet) {
    shell::ViewLeagueDirectorySpreadsheet();
  } else {
    shell::ViewLeagueDirectoryViewPrint();
  }
  if (!ShownTeam(team)) return;
  LoadSide(1, team);
  DisplayTeam();
}

void OpenTeamInformation(TeamInfoMode mode) {
  // The mode must be set before the window is shown, since Activate and SwitchTeam read it. The
  // window is a local object, so each opening starts with new widgets.
  TeamInfo().Mode = mode;
  BBMODIFYTEAMINFO window;
  platform::RunModal(&window);
}

}  // namespace zephra::teams
