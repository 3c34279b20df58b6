/*
 * Implements the screen models' UserInterface with modal Qt dialogs. Each method that opens a
 * window first runs the before-opening action, then shows its dialog over ParentWindow through
 * RunModal. Most of them also log the closing to the event log. Screens and the edit dialog are
 * opened through callbacks registered beforehand, and SetBusy keeps a depth counter that pairs
 * each wait cursor it sets with the restore that removes it.
 */
#include "gui/qt_user_interface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/screen_events.h"
#include "app/warning_form.h"
#include "gui/input_fields.h"
#include "gui/modal_runner.h"
#include "gui/qt_text.h"
#include "gui/warning_dialog.h"

namespace orvanta::gui {

namespace {

}  // namespace

QWidget* QtUserInterface::ParentWindow() {
  // The modal window is preferred so that a dialog opened from inside another modal dialog stacks
  // above it rather than behind it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

void QtUserInterface::SetScreen(ScreenId screen, ScreenOpener opener) {
  // Assigning into the map replaces the opener of a screen that is already registered.
  screens_[screen] = std::move(opener);
}

void QtUserInterface::ShowMessage(std::string_view text) {
  BeforeOpening();
  TWarningForm form(std::string(text), TWarningForm::Use::kMessage);
  WarningDialog dialog(form, ParentWindow());
  RunModal(dialog);
  // The closing is logged under the warning form's own caption and form name, not under the
  // message text.
  LogScreenClosed(log_, TWarningForm::kCaption, TWarningForm::kFormName);
}

bool QtUserInterface::Confirm(std::string_view text) {
  BeforeOpening();
  TWarningForm form(std::string(text), TWarningForm::Use::kConfirmation);
  WarningDialog dialog(form, ParentWindow());
  RunModal(dialog);
  LogScreenClosed(log_, TWarningForm::kCaption, TWarningForm::kFormName);
  // The answer is read from the form after RunModal returns, because the dialog records the user's
  // choice in the form.
  return form.Confirmed();
}

ScreenResult QtUserInterface::OpenScreen(ScreenId screen) {
  BeforeOpening();
  const auto found = screens_.find(screen);
  // A screen that was never registered returns kCancel without opening anything, although the
  // before-opening action has already run.
  if (found == screens_.end()) return ScreenResult::kCancel;
  return found->second(ParentWindow());
}

ScreenResult QtUserInterface::ShowEditDialog(EditDialog& dialog) {
  BeforeOpening();
  // Without a registered opener, the edit dialog is answered with kCancel.
  if (!edit_dialog_) return ScreenResult::kCancel;
  return edit_dialog_(dialog, ParentWindow());
}

void QtUserInterface::OpenHelp(std::string_view page) {
  // The page is looked up under "help/" in the folder of the executable, not in the working
  // folder.
  const QString path =
      QDir(QCoreApplication::applicationDirPath()).filePath("help/" + ToQString(page));
  if (!QFileInfo::exists(path)) {
    // ShowMessage runs the before-opening action itself, so only this path runs it. A page that is
    // found opens in the browser without it.
    ShowMessage("Yardım sayfası bulunamadı: " + path.toStdString());
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::optional<std::string> QtUserInterface::AskText(const TextRequest& request) {
  BeforeOpening();
  QDialog dialog(ParentWindow());
  dialog.setObjectName("TextDialog");
  dialog.setWindowTitle(ToQString(request.caption));
  // The field, the label, the buttons and the layout are all parented to the dialog, which deletes
  // them when it goes out of scope. Because of that, the field is still readable after RunModal
  // returns.
  auto* field = new QLineEdit(ToQString(request.initial_text), &dialog);
  field->setObjectName("TextEdit");
  // A max_length of 0 or less keeps Qt's default limit on length.
  if (request.max_length > 0) field->setMaxLength(request.max_length);
  if (request.masked) field->setEchoMode(QLineEdit::Password);
  if (request.upper_case) MakeTurkishUpperField(field);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton("Tamam", QDialogButtonBox::AcceptRole)->setObjectName("OkBtn");
  buttons->addButton("İptal", QDialogButtonBox::RejectRole)->setObjectName("CancelBtn");
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(ToQString(request.prompt), &dialog));
  layout->addWidget(field);
  layout->addWidget(buttons);
  const bool accepted = RunModal(dialog) == QDialog::Accepted;
  // The closing is logged for both OK and cancel, under the request's caption.
  LogScreenClosed(log_, request.caption, "TextDialog");
  if (!accepted) return std::nullopt;
  // Once accepted, even an empty text is returned as a value. Only a cancel gives nullopt.
  return field->text().toStdString();
}

void QtUserInterface::ShowError(std::string_view text) {
  BeforeOpening();
  QMessageBox box(QMessageBox::Critical, "Hata", ToQString(text), QMessageBox::Ok, ParentWindow());
  box.setObjectName("ErrorBox");
  // Unlike the other dialogs, the error box logs no closing.
  RunModal(box);
}

void QtUserInterface::SetBusy(bool busy) {
  if (busy) {
    ++busy_depth_;
    // Qt stacks override cursors, so each busy call pushes one cursor. For example, true, true,
    // false still leaves the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
  } else if (busy_depth_ > 0) {
    --busy_depth_;
    QApplication::restoreOverrideCursor();
  }
}

}  // namespace orvanta::gui
