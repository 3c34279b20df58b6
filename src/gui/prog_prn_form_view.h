#pragma once

// The window of the timetable print dialog and of the range question "YAZDIR".

#include "gui/modal_screen_dialog.h"
#include "printing/prn_ch_form.h"
#include "printing/prog_prn_form.h"

namespace orvanta::gui {

class RadioChoice;

class ProgPrnFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  ProgPrnFormView(TProgPrnForm& model, AppContext& app, QWidget* parent);

 protected:
  void Refresh() override;

 private:
  TProgPrnForm& model_;
  RadioChoice* document_;
  RadioChoice* days_;
};

class PrnChFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  PrnChFormView(TPrnChForm& model, AppContext& app, QWidget* parent);

 protected:
  void Refresh() override;

 private:
  TPrnChForm& model_;
  RadioChoice* choice_;
};

}  // namespace orvanta::gui
