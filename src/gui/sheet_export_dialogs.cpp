/*
 * Builds the callbacks the workbook screens call for file names, dates and progress. Each returned
 * callable opens a new modal dialog over the window active at the time of the call, not at the
 * time of building, and returns nullopt when the user cancels. The countdown callback instead
 * updates a label and lets pending paint events run.
 */
#include "gui/sheet_export_dialogs.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/desktop_folder.h"
#include "gui/modal_runner.h"
#include "gui/path_text.h"
#include "gui/qt_user_interface.h"

namespace orvanta::gui {

namespace {

// The filter texts also serve as keys: the filterSelected handler below compares against
// kXlsFilter to pick the extension.
constexpr const char* kXlsxFilter = "Excel 2007 ve sonrası (*.xlsx)";
constexpr const char* kXlsFilter = "Excel 2003 (*.xls)";

// The desktop, or the home folder where the desktop folder does not exist: the dialog would
// otherwise open in the program's working folder.
QString StartFolder() {
  const QString desktop = QStringFromPath(DesktopFolder());
  // When the desktop folder does not exist, for example on a user profile without one, the dialog
  // starts in the home folder.
  return QDir(desktop).exists() ? desktop : QDir::homePath();
}

QDate QtDate(const CalendarDate& date) { return QDate(date.year, date.month, date.day); }

}  // namespace

output::SaveDialog WorkbookSaveDialog(const QString& suggested) {
  // suggested is captured by value, so the callable stays valid after the caller's string is gone.
  return [suggested]() -> std::optional<std::filesystem::path> {
    QFileDialog dialog(QtUserInterface::ParentWindow(), "Farklı Kaydet",
                       QDir(StartFolder()).filePath(suggested));
    dialog.setObjectName("WorkbookFileDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({kXlsFilter, kXlsxFilter});
    // The xlsx entry is selected first, which matches the default suffix set next.
    dialog.selectNameFilter(kXlsxFilter);
    dialog.setDefaultSuffix("xlsx");
    // The name offered and a name typed without an extension take the extension of the entry
    // chosen, which decides the format.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                       // For example, choosing "Excel 2003" turns a typed "liste" into
                       // "liste.xls", and switching back gives "liste.xlsx".
                       dialog.setDefaultSuffix(filter == kXlsFilter ? "xls" : "xlsx");
                     });
    // A dialog accepted without a selected file is treated as a cancel.
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    return PathFromQString(dialog.selectedFiles().front());
  };
}

output::DateChoice CalendarDialog() {
  return [](const CalendarDate& shown) -> std::optional<CalendarDate> {
    QDialog dialog(QtUserInterface::ParentWindow());
    dialog.setObjectName("TDateChoiceForm");
    dialog.setWindowTitle("TARİH SEÇİMİ");
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName("Calendar");
    // The Turkish locale gives Turkish month and day names, and the week starts on Monday as set
    // on the next line.
    calendar->setLocale(QLocale(QLocale::Turkish, QLocale::Turkey));
    calendar->setFirstDayOfWeek(Qt::Monday);
    calendar->setSelectedDate(QtDate(shown));
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton("Tamam", QDialogButtonBox::AcceptRole);
    buttons->addButton("İptal", QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Activating a date, by double-click or Enter, accepts the dialog directly, without the OK
    // button.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addWidget(buttons);
    if (RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    const QDate date = calendar->selectedDate();
    // If the user accepts without picking a day, the date shown at opening is returned.
    return CalendarDate{date.year(), date.month(), date.day()};
  };
}

output::ProgressShown LiveCountdown(QLabel* label) {
  // label is captured as a raw pointer, so it must outlive every call of the callable.
  return [label](int counter) {
    label->setText(QString::number(counter));
    // User input is excluded, so the window repaints while a workbook fills, but clicks and keys
    // wait until the work is finished.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
}

}  // namespace orvanta::gui
