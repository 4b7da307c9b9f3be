/*
 * Collects an old and a new team abbreviation with a range of years and passes them to the routine
 * that changes the encyclopedia. The fields sit between the shared heading and the shared buttons,
 * and the edit button reads them at the moment it is clicked. The dialog is kept between openings,
 * so the last entries remain.
 */
#include "reports/windows/encyclopedia/team_abbreviations_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_busy_pointer.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/encyclopedia/tools/maintenance.h"
#include "reports/windows/encyclopedia/name_change_dialog.h"

namespace zephra::reports {

BBEditEncyclopediaTeamAbbreviations::BBEditEncyclopediaTeamAbbreviations(QWidget* parent) : QDialog(parent) {
  QVBoxLayout* layout = StartNameChangeDialog(*this, "BBEditEncyclopediaTeamAbbreviations", "Edit Team Encyclopedia Team Abbreviations", "Edit Current Encyclopedia Team Abbreviations");
  const auto box = [this](const char* name, const char* text) {
    auto* edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    return edit;
  };
  const auto label = [this](const char* name, const char* caption) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(name);
    return l;
  };
  OldText = box("OldText", "");
  // The box itself enforces the limit of three characters, so typed or pasted text beyond that is
  // cut.
  OldText->setMaxLength(3);
  NewText = box("NewText", "");
  NewText->setMaxLength(3);
  // The starting range of 0 to 9999 takes in every four-digit year, so the change is limited only
  // when the user narrows it.
  FirstYearText = box("FirstYearText", "0");
  LastYearText = box("LastYearText", "9999");
  for (QLineEdit* code : {OldText, NewText}) code->setMaximumWidth(60);
  for (QLineEdit* year : {FirstYearText, LastYearText}) year->setMaximumWidth(80);
  auto* grid = new QGridLayout();
  grid->addWidget(label("Label2", "Current Abbreviation"), 0, 0);
  grid->addWidget(OldText, 0, 1);
  grid->addWidget(label("Label3", "Change To"), 1, 0);
  grid->addWidget(NewText, 1, 1);
  auto* years = new QHBoxLayout();
  years->addWidget(FirstYearText);
  years->addWidget(label("Label5", "To"));
  years->addWidget(LastYearText);
  years->addStretch(1);
  grid->addWidget(label("Label4", "For The Years"), 2, 0);
  grid->addLayout(years, 2, 1);
  // The empty third column takes the spare width, which keeps the boxes next to their captions.
  grid->setColumnStretch(2, 1);
  layout->addLayout(grid);
  AddNameChangeCommands(*this, *layout, EditCommand, Command1);
  connect(EditCommand, &QPushButton::clicked, this, [this] { EditCommand_Click(); });
  resize(420, 200);
}

void BBEditEncyclopediaTeamAbbreviations::EditCommand_Click() {
  const auto text = [](const QLineEdit* box) { return platform::FromQString(box->text()); };
  platform::ShownBusyPointer pointer;
  // The order is old, new, first year, last year. The years go on as text; nothing here converts
  // them or checks that the first is not after the last.
  ChangeAbbreviation({text(OldText), text(NewText), text(FirstYearText), text(LastYearText)}, pointer.Switch());
}

void ShowBBEditEncyclopediaTeamAbbreviations() {
  // Null on the first opening, and again if the parent window was destroyed and took the dialog
  // with it.
  static QPointer<BBEditEncyclopediaTeamAbbreviations> loaded;
  if (loaded == nullptr) loaded = new BBEditEncyclopediaTeamAbbreviations(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
