/*
 * Collects a player's current and new first and last name and passes the four strings to the
 * rename routine. Typing in a current box fills the new box beside it, and the edit button starts
 * the rename. The dialog is kept between openings, so its boxes still hold the last text when it
 * is shown again.
 */
#include "reports/windows/encyclopedia/player_names_window.h"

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

BBEditEncyclopediaPlayerNames::BBEditEncyclopediaPlayerNames(QWidget* parent) : QDialog(parent) {
  QVBoxLayout* layout = StartNameChangeDialog(*this, "BBEditEncyclopediaPlayerNames", "Edit Encyclopedia Player Names", "Edit Current Encyclopedia Player Names");
  auto* grid = new QGridLayout();
  const char* captions[] = {"Current", "New"};
  for (int i = 0; i < 2; ++i) {
    auto* label = new QLabel(captions[i], this);
    // The heading already has the name Label1, so the two captions become Label2 and Label3.
    label->setObjectName(QString("Label%1").arg(i + 2));
    FirstNameText[static_cast<std::size_t>(i)] = new QLineEdit(this);
    FirstNameText[static_cast<std::size_t>(i)]->setObjectName(QString("FirstNameText(%1)").arg(i));
    LastNameText[static_cast<std::size_t>(i)] = new QLineEdit(this);
    LastNameText[static_cast<std::size_t>(i)]->setObjectName(QString("LastNameText(%1)").arg(i));
    // Each pass fills two grid rows, a caption across both columns and the boxes below it: i = 1
    // uses rows 2 and 3.
    grid->addWidget(label, 2 * i, 0, 1, 2);
    grid->addWidget(FirstNameText[static_cast<std::size_t>(i)], 2 * i + 1, 0);
    grid->addWidget(LastNameText[static_cast<std::size_t>(i)], 2 * i + 1, 1);
  }
  layout->addLayout(grid);
  AddNameChangeCommands(*this, *layout, EditCommand, Command1);
  // Typing a current name starts the new one from it.
  for (auto* boxes : {&FirstNameText, &LastNameText}) {
    // The copy runs one way and replaces the whole text, so a later edit of the current name
    // overwrites a new name already typed.
    QLineEdit* to = (*boxes)[1];
    connect((*boxes)[0], &QLineEdit::textChanged, this, [to](const QString& text) { to->setText(text.trimmed()); });
  }
  connect(EditCommand, &QPushButton::clicked, this, [this] { EditCommand_Click(); });
  resize(420, 190);
}

void BBEditEncyclopediaPlayerNames::EditCommand_Click() {
  const auto text = [](const QLineEdit* box) { return platform::FromQString(box->text()); };
  const PlayerRename rename{text(FirstNameText[0]), text(LastNameText[0]), text(FirstNameText[1]),
                            text(LastNameText[1])};
  platform::ShownBusyPointer pointer;
  RenamePlayer(rename, pointer.Switch());
}

void ShowBBEditEncyclopediaPlayerNames() {
  // The guarded pointer turns null if Qt deletes the dialog along with its parent; the next
  // opening then builds another one.
  static QPointer<BBEditEncyclopediaPlayerNames> loaded;
  if (loaded == nullptr) loaded = new BBEditEncyclopediaPlayerNames(QApplication::activeWindow());
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
