/*
 * Declares the timetable export window. It keeps fixed arrays of six text fields, four part check
 * boxes and two day radio buttons, indexed by the model's Field value, by the part table order and
 * by the radio index.
 */
#pragma once

// The window of the timetable export "EXCEL'E AKTAR".

#include <array>

#include "gui/workbook_export_view.h"
#include "output/timetable_export_form.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace orvanta::gui {

class ProgExcFormView : public WorkbookExportView {
  Q_OBJECT

 public:
  ProgExcFormView(TProgExcForm& model, AppContext& app, QWidget* parent);

 protected:
  void Refresh() override;

 private:
  QLineEdit* MakeField(TProgExcForm::Field field, const char* name, bool digits_only);

  TProgExcForm& model_;
  // Slot i holds the edit for the Field whose value is i; every slot is filled by MakeField in the
  // constructor.
  std::array<QLineEdit*, 6> fields_{};
  std::array<QCheckBox*, 4> parts_{};
  std::array<QRadioButton*, 2> days_{};
};

}  // namespace orvanta::gui
