#include "shell/windows/about_window.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/qt_modal.h"
#include "platform/qt/qt_text.h"
#include "shell/menus/help_documents.h"
#include "shell/windows/menus/openers.h"
#include "store/basics/program_version.h"
#include "store/setup/edition.h"

namespace zephra::shell {

// The widgets are children of the dialog, so Qt deletes them with it and the plain new calls need
// no matching delete.
BBabout::BBabout(QWidget* parent) : QDialog(parent) {
  setObjectName("BBabout");
  setWindowTitle("Zephra Baseball");
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Zephra Baseball", this);
  title->setObjectName("AboutTitleImage");
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet("QLabel { font-size: 22pt; font-weight: bold; color: #1f3f7a; }");
  layout->addWidget(title);
  copyrightLabel_ = new QLabel(this);
  copyrightLabel_->setObjectName("CopyrightLabel");
  copyrightLabel_->setWordWrap(true);
  copyrightLabel_->setMinimumWidth(440);
  layout->addWidget(copyrightLabel_);
  auto* site = new QLabel("Game and season information: " + platform::ToQString(PageAddress(WebPage::HomePage)), this);
  site->setObjectName("WebSiteLabel");
  layout->addWidget(site);
  currentFileLabel_ = new QLabel(this);
  currentFileLabel_->setObjectName("CurrentFileLabel");
  layout->addWidget(currentFileLabel_);
  auto* ok = new QPushButton("Ok", this);
  ok->setObjectName("Command1");
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignRight);
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  setMinimumWidth(460);
}

void BBabout::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // OpenBBabout passes no parent, so this check is needed and the icon is then left as it is.
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  copyrightLabel_->setText(platform::ToQString(AboutCopyrightText(store::EditionYear)));
  currentFileLabel_->setText(platform::ToQString(AboutVersionText(
      store::EditionYear, store::kProgramMajorVersion, store::kProgramMinorVersion, store::kProgramRevision)));
  // Has to follow the texts, since the labels were empty when the layout was built.
  adjustSize();
}

void OpenBBabout() {
  BBabout about;
  platform::RunModal(&about);
}

}  // namespace zephra::shell
