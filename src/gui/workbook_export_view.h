#pragma once

// The window of a screen that writes a workbook: "Excel'e Aktar" asks for the file through the
// one workbook save dialog and counts down in "StaticText1" while the workbook fills; "Kapat"
// closes; screens with a date add the calendar button.

#include <QString>
#include <functional>

#include "gui/modal_screen_dialog.h"
#include "output/sheet_export.h"

class QAbstractButton;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace orvanta::gui {

class WorkbookExportView : public ModalScreenDialog {
  Q_OBJECT

 public:
  // The screen's "Excel'e Aktar" command, given the save dialog and the countdown.
  using ExportCommand =
      std::function<void(const output::SaveDialog& save_dialog, const output::ProgressShown&)>;

 protected:
  // model must outlive the window.
  WorkbookExportView(ModalScreen& model, AppContext& app, QWidget* parent);

  // The calendar button "SpeedButton1" (hint "Takvim"); a click runs choose with the calendar.
  QToolButton* CalendarButton(std::function<void(const output::DateChoice&)> choose);
  // The countdown on the left, "Excel'e Aktar" and "Kapat" on the right of one row. suggested is
  // the file name, without extension, the save dialog offers; the export button stays disabled
  // while its command runs.
  QHBoxLayout* ExportButtons(const QString& suggested, ExportCommand export_command,
                             std::function<void()> close_command);
  // Shows counter in the countdown label; 0 shows as empty unless zero_shown.
  void ShowCounter(int counter, bool zero_shown = false);

 private:
  QLabel* counter_;
  QAbstractButton* export_button_ = nullptr;
};

}  // namespace orvanta::gui
