/*
 * Edits the league's member list one entry at a time. `current_` ties the parts together: a click
 * in the list sets it, ShowMember fills the fields from that entry, and each edit is written back
 * to the same entry in memory. BuildList redraws the list after a change. Saving hides the window
 * when it succeeds, while Cancel only hides it, and the next opening loads the address book again.
 */
#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "exchange/files/address_book/address_book_edits.h"
#include "exchange/windows/openers.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/talk.h"
#include "platform/text_helpers.h"
#include "store/league/address_book.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"

namespace zephra::exchange {

namespace {

// The League Address Book: the members of the league, their addresses, the
// statistician and the league's name. Edits stay in memory until saved.
class BBLEAGUEADDRESSBOOK : public QDialog {
 public:
  BBLEAGUEADDRESSBOOK() {
    setObjectName("BBLEAGUEADDRESSBOOK");
    setWindowTitle("League Address Book");
    auto* layout = new QVBoxLayout(this);
    auto* members = new QGroupBox("League Members", this);
    auto* membersLayout = new QHBoxLayout(members);
    list_ = new QListWidget(members);
    list_->setObjectName("MemberList");
    membersLayout->addWidget(list_, 1);
    auto* details = new QVBoxLayout;
    auto* form = new QFormLayout;
    name_ = Text("MemberText", members);
    email_ = Text("EmailText", members);
    form->addRow("Name", name_);
    form->addRow("Email", email_);
    details->addLayout(form);
    auto* status = new QGroupBox("Status", members);
    auto* statusLayout = new QVBoxLayout(status);
    statistician_ = new QCheckBox("League Statistician", status);
    statistician_->setObjectName("LeagueStatisticianCheck");
    autoReport_ = new QCheckBox("Send Automatic Game Reports", status);
    autoReport_->setObjectName("AutoReportCheck");
    statusLayout->addWidget(statistician_);
    statusLayout->addWidget(autoReport_);
    details->addWidget(status);
    auto* add = Button("AddCommand", "&Add Member", members);
    auto* remove = Button("DeleteCommand", "&Delete Member", members);
    auto* memberButtons = new QHBoxLayout;
    memberButtons->addWidget(add);
    memberButtons->addWidget(remove);
    details->addLayout(memberButtons);
    details->addStretch();
    membersLayout->addLayout(details, 1);
    layout->addWidget(members, 1);
    auto* leagueForm = new QFormLayout;
    leagueName_ = Text("LeagueNameText", this);
    leagueForm->addRow("League Name", leagueName_);
    layout->addLayout(leagueForm);
    folder_ = new QLabel(this);
    folder_->setObjectName("Label1");
    layout->addWidget(folder_);
    auto* buttons = new QHBoxLayout;
    auto* save = Button("Command2", "&Save Changes", this);
    auto* cancel = Button("Command1", "&Cancel", this);
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // The entry number comes from the item's user data, not from its row, since the two need not
    // match. itemClicked fires for the mouse only, so the setCurrentItem call in BuildList does
    // not come back here.
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
      current_ = item->data(Qt::UserRole).toInt();
      ShowMember();
    });
    // editingFinished comes on Enter or when the field loses the keyboard, so the name is stored
    // once and not at each key. The list is rebuilt to show the new name.
    connect(name_, &QLineEdit::editingFinished, this, [this] {
      files::SetMemberName(current_, platform::FromQString(name_->text()));
      BuildList();
    });
    connect(email_, &QLineEdit::editingFinished, this, [this] {
      files::SetMemberAddress(current_, platform::FromQString(email_->text()));
      BuildList();
    });
    // Connected to clicked and not toggled: the setChecked calls in ShowMember do not emit
    // clicked, so showing a member writes nothing back.
    connect(statistician_, &QCheckBox::clicked, this, [this](bool ticked) { files::SetStatistician(current_, ticked); });
    connect(autoReport_, &QCheckBox::clicked, this, [this](bool ticked) { files::SetAutoReport(current_, ticked); });
    connect(add, &QPushButton::clicked, this, [this] {
      platform::DialogTalk talk;
      // A result of 0 or less means no member was added, and the selection stays as it was. For a
      // new one, current_ is set before BuildList so that its row comes up selected.
      if (const int entry = files::AddAddressBookMember(talk); entry > 0) {
        current_ = entry;
        ShowMember();
        BuildList();
      }
    });
    connect(remove, &QPushButton::clicked, this, [this] {
      platform::DialogTalk talk;
      // When nothing was deleted, the list and the fields are left untouched.
      if (!files::DeleteAddressBookMember(talk, current_)) return;
      BuildList();
      ShowMember();
    });
    connect(save, &QPushButton::clicked, this, [this] {
      // The league name is handed over here because typing in its field stores nothing by itself.
      // If the save reports false, the window stays open with the edits in it.
      if (files::SaveAddressBookChanges(store::Folders().LeagueFolder, platform::FromQString(leagueName_->text()))) hide();
    });
    connect(cancel, &QPushButton::clicked, this, &QWidget::hide);
    resize(620, 420);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    // A spontaneous show event comes from the window system, for example when a minimised window
    // is restored. Loading again then would throw away unsaved edits and the selection.
    if (event->spontaneous()) return;
    current_ = 0;
    folder_->setText("League Folder:" + platform::ToQString(store::Folders().LeagueFolder.string()));
    // Must come before BuildList and ShowMember, which read the address book it loads. The season
    // and the league flag are those of team 1.
    store::LoadAddressBook(store::Teams(1).Season, store::Teams(1).InLeague == 1);
    BuildList();
    ShowMember();
  }

 private:
  static QLineEdit* Text(const char* name, QWidget* parent) {
    auto* text = new QLineEdit(parent);
    text->setObjectName(name);
    return text;
  }
  static QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
  }

  // clear() deletes the old items and with them the selection, so the row of current_ is selected
  // anew. An item built with list_ as its parent adds itself to the list, which then owns it.
  void BuildList() {
    leagueName_->setText(platform::ToQString(platform::RightTrimmed(store::AddressBooks().AddressBook.LeagueName.Str())));
    list_->clear();
    for (const files::MemberRow& row : files::AddressBookRows()) {
      auto* item = new QListWidgetItem(platform::ToQString(row.Name), list_);
      item->setData(Qt::UserRole, row.Entry);
      if (row.Entry == current_) list_->setCurrentItem(item);
    }
  }

  // With no member selected it stops after emptying the two text fields, before current_ is used
  // as an index.
  void ShowMember() {
    name_->clear();
    email_->clear();
    if (current_ <= 0) return;
    const store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[current_];
    name_->setText(platform::ToQString(entry.MemberName.Str()));
    email_->setText(platform::ToQString(entry.EmailAddress.Str()));
    statistician_->setChecked(files::IsStatistician(current_));
    // Only the value 1 ticks the box; anything else shows as off.
    autoReport_->setChecked(entry.SendGameReports == 1);
  }

  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* email_ = nullptr;
  QCheckBox* statistician_ = nullptr;
  QCheckBox* autoReport_ = nullptr;
  QLineEdit* leagueName_ = nullptr;
  QLabel* folder_ = nullptr;
  // Index into AddressBookTeams of the member being edited; 0 means none.
  int current_ = 0;
};

}  // namespace

// The window is built once and kept, so showEvent, not the constructor, has to reset it for each
// opening.
void OpenBBLEAGUEADDRESSBOOK() {
  static BBLEAGUEADDRESSBOOK* window = nullptr;
  if (window == nullptr) window = new BBLEAGUEADDRESSBOOK();
  platform::RunModal(window);
}

}  // namespace zephra::exchange
