/*
 * Base window for screens that export a workbook: the caption label counts down, and the export
 * button is disabled while its command runs.
 */
#include "gui/workbook_export_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "gui/button_row.h"
#include "gui/sheet_export_dialogs.h"

namespace orvanta::gui {

WorkbookExportView::WorkbookExportView(ModalScreen& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), counter_(new QLabel(this)) {
  counter_->setObjectName("StaticText1");
}

QToolButton* WorkbookExportView::CalendarButton(
    std::function<void(const output::DateChoice&)> choose) {
  auto* button = new QToolButton(this);
  button->setObjectName("SpeedButton1");
  button->setText("...");
  button->setToolTip("Takvim");
  // choose is moved into the click lambda, so it lives as long as the button's connection.
  connect(button, &QToolButton::clicked, this, [this, choose = std::move(choose)] {
    RunCommand([&choose] { choose(CalendarDialog()); });
  });
  return button;
}

QHBoxLayout* WorkbookExportView::ExportButtons(const QString& suggested,
                                               ExportCommand export_command,
                                               std::function<void()> close_command) {
  export_button_ = CommandButton(
      "Excel'e Aktar", "PrintBtn", [this, suggested, export_command = std::move(export_command)] {
        // The button is disabled for the whole export. The counter label is passed to
        // LiveCountdown and shows progress while the command runs.
        export_button_->setEnabled(false);
        export_command(WorkbookSaveDialog(suggested), LiveCountdown(counter_));
        export_button_->setEnabled(true);
      });
  QHBoxLayout* row =
      ButtonRow({export_button_, CommandButton("Kapat", "CloseBtn", std::move(close_command))});
  row->insertWidget(0, counter_);
  return row;
}

void WorkbookExportView::ShowCounter(int counter, bool zero_shown) {
  // For example, 5 shows "5"; 0, or any negative value, shows empty unless zero_shown is set.
  counter_->setText(counter > 0 || zero_shown ? QString::number(counter) : QString());
}

}  // namespace orvanta::gui
