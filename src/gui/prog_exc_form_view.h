#pragma once

// The window of the timetable export "EXCEL'E AKTAR".

#include <array>

#include "gui/modal_screen_dialog.h"
#include "output/timetable_export_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace orvanta::gui {

class ProgExcFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  ProgExcFormView(TProgExcForm& model, AppContext& app, QWidget* parent);

 protected:
  void Refresh() override;

 private:
  QLineEdit* MakeField(TProgExcForm::Field field, const char* name, bool digits_only);
  // The save dialog of "Excel'e Aktar".
  std::optional<std::filesystem::path> AskTargetFile();
  void ShowCounter(int counter);
  void Export();

  TProgExcForm& model_;
  std::array<QLineEdit*, 6> fields_{};
  std::array<QCheckBox*, 4> parts_{};
  std::array<QRadioButton*, 2> days_{};
  QLabel* counter_ = nullptr;
};

}  // namespace orvanta::gui
