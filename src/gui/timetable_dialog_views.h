#pragma once

// The windows of two dialogs of the teacher timetable screen: the class-lesson properties
// "ÖZELLİKLER" and the conditioned teachers "ŞARTLI ÖĞRETMENLER".

#include "gui/modal_screen_dialog.h"
#include "screens/close_map_form.h"
#include "screens/prop_form.h"

class QLabel;
class QButtonGroup;

namespace orvanta::gui {

class ModelGridWidget;

class PropFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  PropFormView(TPropForm& model, AppContext& app, QWidget* parent);
  ~PropFormView() override;

 protected:
  void Refresh() override;

 private:
  TPropForm& model_;
  std::vector<ModelGridWidget*> grids_;
};

class CloseMapFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  CloseMapFormView(TCloseMapForm& model, AppContext& app, QWidget* parent);
  ~CloseMapFormView() override;

 protected:
  void Refresh() override;

 private:
  TCloseMapForm& model_;
  ModelGridWidget* teachers_;
  ModelGridWidget* week_;
  QLabel* count_;
};

}  // namespace orvanta::gui
