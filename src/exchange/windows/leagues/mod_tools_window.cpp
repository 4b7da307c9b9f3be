/*
 * Builds the dialog that creates mod files from the league's teams, shows a mod, assigns it to one
 * team or imports mods for several. A folder change refills the mod list and blanks the details; a
 * click on a mod reads it into one held record, which both the display and the assignment use. The
 * team selection sets the current team and decides whether the assign button is on. Assigning,
 * importing and deleting check their input before they touch a file. The dialog object outlives
 * its closing, so its teams are loaded again when it is shown.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "exchange/files/folders/folder_shortcuts.h"
#include "exchange/files/team_mods/team_mods.h"
#include "exchange/windows/leagues/mod_team_list.h"
#include "exchange/windows/openers.h"
#include "platform/dialogs.h"
#include "platform/qt/controls/qt_drive_folder_list.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_screen_fit.h"
#include "platform/qt/qt_text.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/windows/league_colour.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/small_files.h"

namespace zephra::exchange {

namespace {

using files::ShortcutFolder;

// Shared by the constructor and NoTeam, so the button reads the same at the start and after a
// reset.
constexpr char kNoTeam[] = "Assign Mod To Team - No Team Selected";

// One folder button: object name, caption and the folder it leads to. The folder control is given
// the first two; the third stays here and is looked up by index.
struct ModShortcut {
  const char* Control;
  const char* Caption;
  ShortcutFolder Folder;
};

// The position in this table is the index that OnShortcut receives, so the buttons and the folders
// stay in step as long as both come from it. Index 1, for example, is the Downloads button and
// leads to ShortcutFolder::Downloads.
constexpr std::array<ModShortcut, 4> kModShortcuts{{
    {"LookInOqsportsDataCommand", "Oqsports-Data\\Baseball Folder", ShortcutFolder::SeasonsFolder},
    {"LookInDownloadsFolderCommand", "Downloads Folder", ShortcutFolder::Downloads},
    {"LookInLeagueFolderFolderCommand", "League Folder", ShortcutFolder::LeagueFolder},
    {"LookInGameCommand", "Game Folder", ShortcutFolder::ProgramFolder},
}};

// The caption for a picture that was found and the one for a picture that was not.
struct ModPicture {
  const char* Present;
  const char* Missing;
};

// The order is fixed by position: 0 logo, 1 manager, 2 home uniform, 3 road uniform. The pictures
// array in Display and the labels in images_ and captions_ use the same indices, so a reordering
// has to be made in Display too.
constexpr std::array<ModPicture, 4> kPictures{{{"Logo", "Logo Not Available"},
                                               {"Manager Photo", "Manager NA"},
                                               {"Home Uniform Photo", "Home Uniform NA"},
                                               {"Road Uniform Photo", "Road Uniform NA"}}};

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  return button;
}

// Hands back the pointer with its own type, so that a widget can be made, named and stored in a
// typed field in one expression.
template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(name);
  return widget;
}

// Text and background are integers that BgrColor turns into Qt colours. The black and white that
// Blank passes read the same in either byte order; other values depend on that conversion.
void Paint(QLabel* label, std::int32_t text, std::int32_t back) {
  // A label does not fill its background by default, so without this the Window colour set below
  // would not show.
  label->setAutoFillBackground(true);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, season::BgrColor(text));
  palette.setColor(QPalette::Window, season::BgrColor(back));
  label->setPalette(palette);
}

// The size wished for; the constructor passes it through FittedToScreen before resizing.
constexpr QSize kDesignSize(1000, 720);

// The team reference mod tools: mods created from the league's teams,
// shown, assigned to one team or imported for several.
class BBModTools : public QDialog {
 public:
  // Works in three stages: the widgets are made, then the signals are connected, then the first
  // folder is set. The folder must come last because its handler uses the mod list, the labels and
  // the assign button. Qt's parent widgets own the controls, so the raw pointers kept in fields
  // are never deleted here.
  BBModTools() {
    setObjectName("BBModTools");
    setWindowTitle("BBM MOD Team Reference Tools");
    auto* layout = new QHBoxLayout(this);

    auto* teamsBox = new QGroupBox("Teams", this);
    auto* teamsLayout = new QVBoxLayout(teamsBox);
    teams_ = NewModTeamList(teamsBox);
    teamsLayout->addWidget(teams_, 1);
    auto* selection = new QHBoxLayout;
    auto* all = Button("SelectAllCommand", "Select All", teamsBox);
    auto* none = Button("DeSelectAllTeamsCommand", "Deselect All", teamsBox);
    selection->addWidget(all);
    selection->addWidget(none);
    teamsLayout->addLayout(selection);
    auto* createBox = new QGroupBox("Create BBM MOD Files", teamsBox);
    auto* createLayout = new QGridLayout(createBox);
    auto* create = Button("CreateModsCommand", "Create And Export BBM MOD Files For Selected Teams", createBox);
    createLayout->addWidget(create, 0, 0, 1, 2);
    auto* years = new QGroupBox("Year", createBox);
    auto* yearsLayout = new QGridLayout(years);
    // The two radio buttons exclude each other because they share a parent. Only this one is kept
    // in a field: when it is off, the year range is the choice.
    teamYear_ = Named(new QRadioButton("Team Year", years), "YearOption(0)");
    auto* range = Named(new QRadioButton("Year Range", years), "YearOption(1)");
    range->setChecked(true);
    // Both ends are kept as text and handed to CreateTeamMods as typed; the starting values span
    // every four-digit year.
    first_ = Named(new QLineEdit("0000", years), "FirstYearText");
    last_ = Named(new QLineEdit("9999", years), "LastYearText");
    yearsLayout->addWidget(teamYear_, 0, 0);
    yearsLayout->addWidget(range, 1, 0);
    yearsLayout->addWidget(first_, 1, 1);
    yearsLayout->addWidget(last_, 1, 2);
    createLayout->addWidget(years, 1, 0, 1, 2);
    createLayout->addWidget(new QLabel("Description(Recommended)", createBox), 2, 0);
    description_ = Named(new QLineEdit(createBox), "DescriptionText");
    createLayout->addWidget(description_, 2, 1);
    auto* identifiers = new QGroupBox("File Identifiers", createBox);
    auto* identifiersLayout = new QVBoxLayout(identifiers);
    for (const auto& [name, caption] : {std::pair{"ExportCityCheck", "City Name(Required)"},
                                        std::pair{"CreateAbbreviationCheck", "Abbreviation(Recommended)"},
                                        std::pair{"CreateNicknameCheck", "Nickname"}}) {
      auto* check = Named(new QCheckBox(caption, identifiers), name);
      check->setChecked(true);
      identifiersLayout->addWidget(check);
    }
    createLayout->addWidget(identifiers, 3, 0, 1, 2);
    teamsLayout->addWidget(createBox);
    auto* importBox = new QGroupBox("Import and Assign BBM MOD Files", teamsBox);
    auto* importLayout = new QVBoxLayout(importBox);
    auto* import = Button("ImportBBmFilesCommand", "Import BBM MOD Files For Selected Teams", importBox);
    importLayout->addWidget(import);
    auto* match = new QGroupBox("Must Match", importBox);
    auto* matchLayout = new QHBoxLayout(match);
    // These three boxes start unticked and are read by Import at the moment it runs.
    matchAbbreviation_ = Named(new QCheckBox("Abbreviation", match), "ImportAbbreviationCheck");
    matchNickname_ = Named(new QCheckBox("Nickname", match), "ImportNicknameCheck");
    matchYear_ = Named(new QCheckBox("Year", match), "ImportYearCheck");
    matchLayout->addWidget(matchAbbreviation_);
    matchLayout->addWidget(matchNickname_);
    matchLayout->addWidget(matchYear_);
    importLayout->addWidget(match);
    teamsLayout->addWidget(importBox);
    layout->addWidget(teamsBox, 1);

    auto* right = new QVBoxLayout;
    auto* available = new QGroupBox("Available BBM MOD Files", this);
    auto* availableLayout = new QGridLayout(available);
    mods_ = Named(new QListWidget(available), "ModFiles");
    // The list takes column 0 over four rows, which leaves columns 1 and 2 beside it for the
    // assign button, the colour labels and the names.
    availableLayout->addWidget(mods_, 0, 0, 4, 1);
    assign_ = Button("AssignToTeamCommand", kNoTeam, available);
    availableLayout->addWidget(assign_, 0, 1, 1, 2);
    home_ = Named(new QLabel(available), "HomeColorLabel");
    road_ = Named(new QLabel(available), "RoadColorLabel");
    third_ = Named(new QLabel(available), "ThirdColorLabel");
    // The style sheets set in Blank and Display select the frame by this object name. The selector
    // keeps the border off the label inside, and a changed name would lose the border.
    thirdShape_ = Named(new QFrame(available), "ThirdColorShape");
    thirdShape_->setFrameShape(QFrame::Box);
    auto* thirdLayout = new QVBoxLayout(thirdShape_);
    // Adding the label to this layout moves it from the group box into the frame, so the frame
    // becomes its parent.
    thirdLayout->addWidget(third_);
    availableLayout->addWidget(home_, 1, 1);
    availableLayout->addWidget(road_, 1, 2);
    availableLayout->addWidget(thirdShape_, 2, 1);
    abbreviation_ = Named(new QLabel(available), "AbbreviationLabel");
    aka_ = Named(new QLabel(available), "AKALabel");
    availableLayout->addWidget(abbreviation_, 2, 2);
    availableLayout->addWidget(aka_, 3, 1, 1, 2);
    auto* pictures = new QGridLayout;
    // Builds four columns, the picture in row 0 and its caption in row 1. The index i is also the
    // index into kPictures.
    for (int i = 0; i < 4; ++i) {
      images_[static_cast<std::size_t>(i)] = new QLabel(available);
      images_[static_cast<std::size_t>(i)]->setObjectName(QString("ModImage(%1)").arg(i));
      images_[static_cast<std::size_t>(i)]->setFixedSize(96, 72);
      // With the fixed size above, a picture is stretched to 96 by 72 whatever its own
      // proportions, so a large file cannot push the layout apart.
      images_[static_cast<std::size_t>(i)]->setScaledContents(true);
      captions_[static_cast<std::size_t>(i)] = new QLabel(available);
      captions_[static_cast<std::size_t>(i)]->setObjectName(QString("ModImageNotAvailableLabel(%1)").arg(i));
      pictures->addWidget(images_[static_cast<std::size_t>(i)], 0, i);
      pictures->addWidget(captions_[static_cast<std::size_t>(i)], 1, i);
    }
    availableLayout->addLayout(pictures, 4, 0, 1, 3);
    auto* remove = Button("DeleteModCommand", "Delete", available);
    auto* removeAll = Button("DeleteAllModsCommand", "Delete All Mods In This Folder", available);
    availableLayout->addWidget(remove, 5, 0);
    availableLayout->addWidget(removeAll, 5, 1, 1, 2);
    auto* hint = Named(new QLabel("Click to view MOD details. To assign a MOD to a team highlight a MOD and select "
                                  "team at left. Then press ASSIGN MOD.",
                                  available),
                       "Label5");
    hint->setWordWrap(true);
    availableLayout->addWidget(hint, 6, 0, 1, 3);
    right->addWidget(available, 1);
    auto* folderBox = new QGroupBox("Select BBM MOD Folder", this);
    auto* folderLayout = new QVBoxLayout(folderBox);
    std::vector<platform::FolderShortcut> shortcuts;
    // Copies the names and captions in table order, which is what lets OnShortcut use its index on
    // kModShortcuts.
    for (const ModShortcut& s : kModShortcuts) shortcuts.push_back({s.Control, s.Caption});
    folders_ = new platform::DriveFolderList(shortcuts, folderBox);
    folderLayout->addWidget(folders_);
    right->addWidget(folderBox, 1);
    auto* info = Named(new QLabel("BBM MOD reference files include team information such as nickname, abbreviation, "
                                  "AKA, time zone, logo name, fonts, sounds, and uniform names. BBM files may be "
                                  "created based on existing teams and saved for future import. BBM files may also "
                                  "be shared with other users. Note: You may also use utilities\\import to import "
                                  "team information for all teams in an existing league.",
                                  this),
                       "InfoLabel");
    info->setWordWrap(true);
    right->addWidget(info);
    auto* exit = Button("ExitCommand", "Cancel", this);
    right->addWidget(exit, 0, Qt::AlignRight);
    layout->addLayout(right, 1);

    // When selectAll changes the selection, TeamsSelected runs before it returns. NoTeam comes
    // afterwards and so has the last word on the button, while currentTeam_ keeps what
    // TeamsSelected gave it.
    connect(all, &QPushButton::clicked, this, [this] {
      teams_->selectAll();
      NoTeam();
    });
    connect(none, &QPushButton::clicked, this, [this] {
      teams_->clearSelection();
      NoTeam();
    });
    connect(teams_, &QListWidget::itemSelectionChanged, this, [this] { TeamsSelected(); });
    connect(create, &QPushButton::clicked, this, [this] { Create(); });
    connect(import, &QPushButton::clicked, this, [this] { Import(); });
    // The click is the signal used here, so a row that becomes current in another way does not
    // load its mod. Assign therefore checks for a loaded mod as well as for a current row.
    connect(mods_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowMod(item); });
    connect(assign_, &QPushButton::clicked, this, [this] { Assign(); });
    connect(remove, &QPushButton::clicked, this, [this] { Delete(); });
    connect(removeAll, &QPushButton::clicked, this, [this] { DeleteAll(); });
    // Cancel hides the dialog and does not destroy it, so the folder, the options and the texts
    // typed are still there at the next opening.
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
    // The index is turned into a folder through the table, and the present path goes along as the
    // second argument. Index 2 asks for the league folder. The result goes through SetPath like
    // any other choice of folder.
    folders_->OnShortcut = [this](int index) {
      folders_->SetPath(
          files::FollowPackageShortcut(kModShortcuts[static_cast<std::size_t>(index)].Folder, folders_->Path()));
    };
    // Set before the first SetPath, so that a change reported by that call already reaches
    // UpdateModFolder and fills the list.
    folders_->OnFolderChange = [this] { UpdateModFolder(); };
    folders_->SetPath(store::Folders().LeagueFolder);
    resize(platform::FittedToScreen(kDesignSize));
  }

 protected:
  // The teams are read here and not in the constructor, because the same dialog is shown again
  // later and the stored cities may have changed in between.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Refilling then would throw away the user's selection.
    if (event->spontaneous()) return;
    FillModTeamList(teams_);
    // The refill leaves no row selected, so the button must not go on naming a team from the last
    // showing.
    NoTeam();
  }

 private:
  // The record in mod_ came from the folder just left, so it is marked as not chosen before
  // anything else happens. The assign button goes off as well; TeamsSelected is the one place that
  // turns it on again.
  void UpdateModFolder() {
    modSelected_ = false;
    ReadFiles();
    Blank();
    assign_->setEnabled(false);
  }

  // The chosen folder as its texts name it, with its closing separator.
  std::string ModFolder() const { return store::WithTrailingSeparator(folders_->Path()).string(); }

  // Rebuilds the rows from the folder as it is now. Clearing deletes the old items, so no caller
  // may use a QListWidgetItem pointer taken before this call. The details beside the list are left
  // alone; callers that want them plain call Blank.
  void ReadFiles() {
    mods_->clear();
    for (const std::string& name : files::ModFilesIn(folders_->Path())) mods_->addItem(platform::ToQString(name));
  }

  // Resets the button's state, caption and weight, but not currentTeam_, which belongs to
  // TeamsSelected.
  void NoTeam() {
    assign_->setEnabled(false);
    assign_->setText(kNoTeam);
    QFont font = assign_->font();
    font.setBold(false);
    assign_->setFont(font);
  }

  // Runs at each change of the team selection and keeps currentTeam_ and the button in step with
  // it.
  void TeamsSelected() {
    const std::vector<int> selected = SelectedModTeams(teams_);
    // Zero stands for no team, and Assign tests for it. With several teams selected the last in
    // list order is taken: rows holding 3 and 7 give 7, in whichever order they were clicked.
    currentTeam_ = selected.empty() ? 0 : selected.back();
    // The button needs exactly one team and at least one mod in the folder. Two selected teams
    // turn it off even though currentTeam_ is then not zero.
    if (selected.size() != 1 || mods_->count() == 0) {
      NoTeam();
      return;
    }
    assign_->setEnabled(true);
    assign_->setText("Assign Mod To " + platform::ToQString(platform::UpperCase(store::Teams(currentTeam_).City.Str())));
    QFont font = assign_->font();
    font.setBold(true);
    assign_->setFont(font);
  }

  // Gives the details their plain look, with home in white on black and the other two in black on
  // white. It does not touch the held record or the mod list.
  void Blank() {
    Paint(home_, 0xFFFFFF, 0x000000);
    Paint(road_, 0x000000, 0xFFFFFF);
    Paint(third_, 0x000000, 0xFFFFFF);
    // The three colour labels keep their text: only their colours go plain.
    thirdShape_->setStyleSheet("#ThirdColorShape { border: 1px solid black; }");
    abbreviation_->setText("Abbreviation:");
    aka_->setText("AKA:");
    for (std::size_t i = 0; i < images_.size(); ++i) {
      images_[i]->clear();
      captions_[i]->clear();
    }
  }

  // Reads the clicked file from the chosen folder. A FileError is reported and ends the method
  // before Display, so the details are not redrawn from a file that could not be read.
  void ShowMod(const QListWidgetItem* item) {
    try {
      mod_ = files::ReadTeamMod(folders_->Path() / platform::FromQString(item->text()));
    } catch (const store::FileError& failure) {
      store::ShowFileError(failure, "BBM MOD Team Reference Tools");
      return;
    }
    // Set after the read has succeeded, so that the flag is never raised by a failed one.
    modSelected_ = true;
    Display();
  }

  // Shows mod_ in the labels and pictures. It takes everything from the record and the league's
  // folders, so mod_ must have been loaded first.
  void Display() {
    // Comes before FontName is read below, so that any change this check makes to the record is
    // the one the labels get.
    files::TestModFont(mod_);
    QFont font(platform::ToQString(mod_.FontName.Str()));
    const QString city = platform::ToQString(mod_.City.Str());
    // All three labels carry the same city in the mod's font; they differ in colour alone.
    for (QLabel* label : {home_, road_, third_}) {
      label->setFont(font);
      label->setText(city);
    }
    Paint(home_, mod_.HomeForeColor, mod_.HomeBackColor);
    Paint(road_, mod_.RoadForeColor, mod_.RoadBackColor);
    // The third colour has no background of its own in this call: it is drawn on white, and the
    // frame around it takes the same colour.
    Paint(third_, mod_.ThirdColor, 0xFFFFFF);
    thirdShape_->setStyleSheet(QString("#ThirdColorShape { border: 1px solid %1; }")
                                   .arg(season::BgrColor(mod_.ThirdColor).name()));
    abbreviation_->setText("Abbreviation: " + platform::ToQString(std::string(mod_.Abbreviation.Raw())));
    std::string aka;
    // The entries are numbered from 1, not 0. Each is followed by a space, so unused ones leave
    // spaces behind, and the trim below takes those off at the ends.
    for (int i = 1; i <= 6; ++i) aka += mod_.Aka[i].Str() + " ";
    aka_->setText("AKA: " + platform::ToQString(platform::Trimmed(aka)));
    const store::LeagueFolders& folders = store::Folders();
    // Pairs each file name with the folder it is looked up in, in the order of kPictures. Both
    // uniforms share one folder.
    const std::array<std::pair<std::filesystem::path, std::string>, 4> pictures{{
        {folders.LogoFolder, mod_.LogoFile.Str()},
        {folders.PhotoFolder, mod_.ManagerPhoto.Str()},
        {folders.UniformFolder, mod_.HomeUniform.Str()},
        {folders.UniformFolder, mod_.RoadUniform.Str()},
    }};
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      const auto& [folder, name] = pictures[i];
      // The name comes out of a mod file, so it must pass as a plain file name before it is joined
      // to a folder. The && keeps RemoveEmptyFile from being called with a name that fails.
      const bool present = store::IsPlainFileName(name) && store::RemoveEmptyFile(folder, name);
      // An absent picture gets an empty pixmap, which clears whatever the mod shown before had
      // left in the label.
      images_[i]->setPixmap(present ? QPixmap(QString::fromStdString((folder / name).string())) : QPixmap());
      // The file name stands on a second line in both cases, so the user can see which file is
      // wanted when it is not available.
      captions_[i]->setText(QString(present ? kPictures[i].Present : kPictures[i].Missing) + "\n" +
                            platform::ToQString(name));
    }
    // This can turn the button off but never on; a team selection is needed for that.
    if (mods_->currentItem() == nullptr) assign_->setEnabled(false);
  }

  // Passes the options to CreateTeamMods as they stand, with the year texts unparsed and the
  // selected teams possibly none. The talk object is handed over for the call.
  void Create() {
    const files::ModYears years{teamYear_->isChecked(), platform::FromQString(first_->text()),
                                platform::FromQString(last_->text())};
    platform::DialogTalk talk;
    files::CreateTeamMods(talk, store::Folders().LeagueFolder, folders_->Path(), SelectedModTeams(teams_), years,
                          platform::FromQString(description_->text()));
    // The new files go into the folder being shown, so the list is read again to include them.
    ReadFiles();
  }

  // Applies the held record to currentTeam_. The record is not read again here: what was loaded by
  // the click is what is assigned.
  void Assign() {
    if (currentTeam_ == 0) {
      platform::Tell("You must highlight a TEAM!");
      return;
    }
    const QListWidgetItem* item = mods_->currentItem();
    // A loaded mod and a current row are separate facts. The flag says that mod_ was filled for
    // this folder, and the row supplies the file name for the question.
    if (!modSelected_ || item == nullptr) {
      platform::Tell("You must highlight a MOD file!");
      return;
    }
    const std::string question = "Assign " + platform::FromQString(item->text()) + " to:\n\n" +
                                 store::Teams(currentTeam_).City.Str() + "?";
    if (!platform::Ask(question)) return;
    std::string missing;
    files::ApplyTeamMod(store::Folders().LeagueFolder, mod_, currentTeam_, missing);
  }

  // Works on all the selected teams, unlike Assign, and leaves the matching of files to teams to
  // ImportTeamMods. The lines it returns are shown as a report.
  void Import() {
    if (mods_->count() == 0) {
      platform::Tell("No BBM MOD files Available in " + platform::UpperCase(ModFolder()) + "!");
      return;
    }
    const std::vector<int> teams = SelectedModTeams(teams_);
    if (teams.empty()) {
      platform::Tell("No Teams Selected!");
      return;
    }
    const files::MustMatch match{matchAbbreviation_->isChecked(), matchNickname_->isChecked(),
                                 matchYear_->isChecked()};
    // Set after the two checks, so their messages appear with the normal pointer. Qt stacks
    // override cursors, so this call needs exactly one restore after the import.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::vector<std::string> lines = files::ImportTeamMods(store::Folders().LeagueFolder, folders_->Path(), teams, match);
    QApplication::restoreOverrideCursor();
    // The kind is set before the report is written and opened, so both steps find it in the shared
    // report state.
    reports::Report().ReportKind = "DATABASE";
    reports::WriteReportFile(lines);
    reports::StatReportXXX();
  }

  void Delete() {
    const QListWidgetItem* item = mods_->currentItem();
    if (item == nullptr) {
      platform::Tell("You must select a mod to delete!");
      return;
    }
    // The name is copied out of the row, because ReadFiles below deletes the item it came from.
    const std::string name = platform::FromQString(item->text());
    if (!platform::Ask("Delete " + name, "Delete Mod?")) return;
    store::Files().Remove(folders_->Path() / name);
    ReadFiles();
  }

  // Asks once for the whole folder and then empties it of mod files.
  void DeleteAll() {
    if (mods_->count() == 0) {
      platform::Tell("There are no BBM files in this folder!");
      return;
    }
    const std::string question = "Delete all BBM MOD files in " + ModFolder() + "?";
    if (!platform::Ask(question, question, platform::DialogIcon::Critical)) return;
    // The names come from a new listing of the folder and not from the rows, so mod files added
    // since the list was read are removed too.
    for (const std::string& name : files::ModFilesIn(folders_->Path())) store::Files().Remove(folders_->Path() / name);
    ReadFiles();
    // The mod on display may have been one of the files just removed, so the details go plain.
    Blank();
  }

  QListWidget* teams_ = nullptr;
  QRadioButton* teamYear_ = nullptr;
  QLineEdit* first_ = nullptr;
  QLineEdit* last_ = nullptr;
  QLineEdit* description_ = nullptr;
  QCheckBox* matchAbbreviation_ = nullptr;
  QCheckBox* matchNickname_ = nullptr;
  QCheckBox* matchYear_ = nullptr;
  QListWidget* mods_ = nullptr;
  QPushButton* assign_ = nullptr;
  QLabel* home_ = nullptr;
  QLabel* road_ = nullptr;
  QLabel* third_ = nullptr;
  QFrame* thirdShape_ = nullptr;
  QLabel* abbreviation_ = nullptr;
  QLabel* aka_ = nullptr;
  // Picture and caption labels, both indexed by the order of kPictures.
  std::array<QLabel*, 4> images_{};
  std::array<QLabel*, 4> captions_{};
  platform::DriveFolderList* folders_ = nullptr;
  // The mod last read by ShowMod. Its content counts as chosen when modSelected_ is true.
  files::TeamModRecord mod_;
  bool modSelected_ = false;
  // The team number Assign writes to, or 0 when no team was selected at the last change.
  int currentTeam_ = 0;
};

}  // namespace

// The dialog is built at the first call, so the league folder must be set and the Qt application
// running by then. The QPointer goes null by itself when the dialog is destroyed, which makes the
// test below valid.
void OpenBBModTools() {
  // Kept, hidden, for the session; made afresh once destroyed.
  static QPointer<BBModTools> window;
  if (window == nullptr) window = new BBModTools();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
