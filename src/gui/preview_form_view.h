#pragma once

// The window of "BASKI ÖN İZLEME": the print-settings controls and the entity list on the left,
// the page on the right. The page is laid out again only when what it shows has changed.

#include <tuple>

#include "gui/modal_screen_dialog.h"
#include "printing/preview_form.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace orvanta::gui {

class ModelGridWidget;
class PrintPageWidget;
class RadioChoice;

class PreviewFormView : public ModalScreenDialog {
  Q_OBJECT

 public:
  PreviewFormView(TPreviewForm& model, AppContext& app, QWidget* parent);

  const PrintPageWidget& page() const { return *page_; }

 protected:
  void Activate() override;
  void Refresh() override;

 private:
  QLayout* BuildControls();
  QLineEdit* Field(const char* name, int max_length,
                   std::function<void(TPreviewForm&, std::string_view)> edited);
  QSpinBox* Scale(const char* name, void (TPreviewForm::*changed)(int));
  void ChooseFont();
  void RedrawPage();

  using PageKey = std::tuple<int, int, bool, PrintSettings, std::string, std::string, std::string>;

  TPreviewForm& model_;
  ModelGridWidget* grid_;
  PrintPageWidget* page_;
  RadioChoice* orientation_;
  QSpinBox* horizontal_;
  QSpinBox* vertical_;
  QLineEdit* font_name_;
  QLineEdit* font_size_;
  QLineEdit* left_;
  QLineEdit* top_;
  QCheckBox* double_print_;
  QCheckBox* print_rooms_;
  QLineEdit* document_date_;
  QLineEdit* application_date_;
  QLineEdit* document_number_;
  PageKey shown_{};
  bool drawn_ = false;
};

}  // namespace orvanta::gui
