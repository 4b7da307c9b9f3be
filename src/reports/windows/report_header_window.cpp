/*
 * Asks for a report header and footer and keeps them in the shared `Report()` state, where they
 * outlive the window. The boxes start empty at each showing, so texts set earlier are not shown,
 * and "&Ok" replaces both of them with what the boxes then hold.
 */
#include "reports/windows/report_header_window.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "platform/text_helpers.h"
#include "reports/state.h"

namespace zephra::reports {

BBREPORTHEADER::BBREPORTHEADER() {
  setObjectName("BBREPORTHEADER");
  setWindowTitle("Report Header/Footer");
  auto* layout = new QFormLayout(this);
  HeaderText = new QLineEdit(this);
  HeaderText->setObjectName("HeaderText");
  FooterText = new QLineEdit(this);
  FooterText->setObjectName("FooterText");
  layout->addRow("Report Header", HeaderText);
  layout->addRow("Report Footer", FooterText);
  auto* buttons = new QHBoxLayout();
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CancelCommand");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("OkCommand");
  buttons->addStretch(1);
  buttons->addWidget(cancel);
  buttons->addWidget(ok);
  layout->addRow(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { OkCommand_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand_Click(); });
  if (QApplication::activeWindow() != nullptr) setWindowIcon(QApplication::activeWindow()->windowIcon());
  // Comes after the layout is filled, because the height is taken from what its rows need.
  resize(480, minimumSizeHint().height());
}

void BBREPORTHEADER::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  HeaderText->clear();
  FooterText->clear();
}

void BBREPORTHEADER::OkCommand_Click() {
  Report().HtmlHeaderText = platform::RightTrimmed(platform::FromQString(HeaderText->text()));
  Report().HtmlFooterText = platform::RightTrimmed(platform::FromQString(FooterText->text()));
  hide();
}

// Clears the stored texts, not just the typing. Closing the window by its frame runs neither
// handler and leaves the stored texts as they were.
void BBREPORTHEADER::CancelCommand_Click() {
  Report().HtmlHeaderText.clear();
  Report().HtmlFooterText.clear();
  hide();
}

// The window lives for this one call.
void ShowReportHeaderWindow() {
  BBREPORTHEADER window;
  platform::RunModal(&window);
}

}  // namespace zephra::reports
