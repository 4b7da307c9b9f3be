/*
 * A modal dialog edits the record book one category at a time, with five single-game and five
 * season rows of five boxes each. Choosing a category fills the boxes through `RecordRowText`, and
 * typing sends each change straight to `EditRecord`. Saving therefore only writes the book, while
 * cancelling has to load it again to drop the edits. `filling_` silences the handlers while code
 * fills the list or the boxes, and `category_` is 0 until a category is chosen.
 */
#include "reports/windows/league/edit_records_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "reports/league/record_book_edit.h"
#include "reports/windows/league/league_openers.h"
#include "store/files/file_error_report.h"
#include "store/league/record_book.h"

namespace zephra::reports {

namespace {

// The boxes of a row, left to right, and their fields.
constexpr std::array<RecordField, 5> kFields{RecordField::Value, RecordField::Team, RecordField::Holder,
                                             RecordField::Date, RecordField::Opponent};
// These names and the captions below run parallel to `kFields`: index f means the same column in
// all three, so they must be reordered together.
constexpr std::array<const char*, 5> kBoxNames{"StatText", "AbbrevText", "PlayerText", "DateText", "OppText"};
constexpr std::array<const char*, 5> kCaptions{"Stat", "Team", "Record Holder", "Date", "Opp"};

}  // namespace

BBEditRecords::BBEditRecords(QWidget* parent) : QDialog(parent) {
  setObjectName("BBEditRecords");
  setWindowTitle("Edit Records");
  if (parent != nullptr) setWindowIcon(parent->windowIcon());
  BuildControls();
}

// The boxes are numbered 1 to 10 in `boxes_`, with 1 to 5 for a single game and 6 to 10 for the
// season; index 0 stays unused.
void BBEditRecords::BuildControls() {
  recordList_ = new QListWidget(this);
  recordList_->setObjectName("RecordList");
  recordList_->setMinimumWidth(220);
  dirLabel_ = new QLabel(this);
  dirLabel_->setObjectName("RecordDirLabel");
  recordLabel_ = new QLabel(this);
  recordLabel_->setObjectName("RecordLabel");
  QFont big = recordLabel_->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  recordLabel_->setFont(big);
  auto* hint = new QLabel("Click To Edit Record", this);
  hint->setObjectName("Label1");

  auto* rows = new QGridLayout;
  for (int half = 0; half < 2; ++half) {
    const int top = half * 7;
    rows->addWidget(new QLabel(half == 0 ? "Single Game" : "Season", this), top, 0, 1, 5);
    for (int f = 0; f < 5; ++f) rows->addWidget(new QLabel(kCaptions[static_cast<std::size_t>(f)], this), top + 1, f);
    for (int rank = 1; rank <= 5; ++rank) {
      const int row = half * 5 + rank;
      for (int f = 0; f < 5; ++f) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("%1(%2)").arg(kBoxNames[static_cast<std::size_t>(f)]).arg(row));
        rows->addWidget(box, top + 1 + rank, f);
        boxes_[static_cast<std::size_t>(row)][static_cast<std::size_t>(f)] = box;
        // `textEdited` fires for the user's typing and not for `setText`. With no category chosen
        // there is no record to change, so the text is ignored.
        connect(box, &QLineEdit::textEdited, this, [this, row, f](const QString& text) {
          if (filling_ || category_ == 0) return;
          EditRecord(category_, row, kFields[static_cast<std::size_t>(f)], platform::FromQString(text));
        });
      }
    }
  }
  rows->setColumnStretch(2, 3);
  rows->setColumnStretch(0, 1);

  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);

  auto* right = new QVBoxLayout;
  right->addWidget(dirLabel_);
  right->addWidget(recordLabel_);
  right->addWidget(hint);
  right->addLayout(rows);
  right->addStretch();
  right->addLayout(buttons);
  auto* outer = new QHBoxLayout(this);
  outer->addWidget(recordList_);
  outer->addLayout(right, 1);

  connect(recordList_, &QListWidget::currentRowChanged, this, [this](int row) { ShowCategory(row); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  resize(900, 560);
}

// The list is rebuilt on each show. `categories_` is filled in step with it, so a list row is also
// the index of its category.
void BBEditRecords::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  for (int row = 1; row <= 10; ++row) boxes_[static_cast<std::size_t>(row)][0]->setMaxLength(6);
  dirLabel_->setText(allTime_ ? "All-Time Records" : "League Records");
  // Clearing and refilling the list can move its current row, which would call `ShowCategory`
  // while `categories_` is incomplete.
  filling_ = true;
  recordList_->clear();
  categories_.clear();
  for (const auto& [category, text] : RecordListEntries()) {
    categories_.push_back(category);
    recordList_->addItem(platform::ToQString(text));
  }
  filling_ = false;
  // Typing has no effect again until a row is picked, even if a category was open last time.
  category_ = 0;
}

void BBEditRecords::ShowCategory(int row) {
  // Row -1 means that the list has no current row.
  if (filling_ || row < 0 || row >= static_cast<int>(categories_.size())) return;
  category_ = categories_[static_cast<std::size_t>(row)];
  recordLabel_->setText(recordList_->item(row)->text());
  filling_ = true;
  for (int r = 1; r <= 10; ++r) {
    for (int f = 0; f < 5; ++f) {
      boxes_[static_cast<std::size_t>(r)][static_cast<std::size_t>(f)]->setText(
          platform::ToQString(RecordRowText(category_, r, kFields[static_cast<std::size_t>(f)])));
    }
  }
  filling_ = false;
}

// When the write fails, the error is shown and the dialog stays open, so the user can try again
// without retyping.
void BBEditRecords::Save() {
  try {
    store::SaveRecordBook();
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Edit Records");
    return;
  }
  hide();
}

// Declining the question returns to the dialog with the edits intact. Otherwise the reload
// replaces the edited book, which would keep the typed changes if the dialog were merely hidden.
void BBEditRecords::Cancel() {
  if (!platform::Ask("Exit without saving?", "Exit without saving?")) return;
  store::LoadRecordBook();
  hide();
}

void OpenBBEditRecords(bool allTime) {
  static QPointer<BBEditRecords> loaded;
  if (loaded == nullptr) loaded = new BBEditRecords(QApplication::activeWindow());
  // Must come before the dialog is shown, because `showEvent` picks the heading from this setting.
  // The kept window may still hold the other one.
  loaded->SetAllTime(allTime);
  platform::RunModal(loaded);
}

}  // namespace zephra::reports
