#pragma once

class QDialog;
class QPushButton;
class QVBoxLayout;

// The frame the encyclopedia's two name-change windows share.
namespace zephra::reports {

// Names and titles the dialog and sets its bold centred heading ("Label1")
// on top of the returned column.
QVBoxLayout* StartNameChangeDialog(QDialog& dialog, const char* name, const char* title, const char* heading);

// Ends the column with "Make Changes" ("EditCommand") and "Exit"
// ("Command1"), which hides the dialog.
void AddNameChangeCommands(QDialog& dialog, QVBoxLayout& layout, QPushButton*& edit, QPushButton*& exit);

}  // namespace zephra::reports
