#pragma once

// "BASKI ÖN İZLEME": the document of the print type in the hand-over, laid out for one entity
// (hand programs) or whole (the others), with the print-settings controls, the entity list (hand
// programs only), "Uygula", the font choice, "Yazdır" and "PDF". The page itself is drawn by the
// view from Request(); every command that changes what the page shows ends in a refresh.
//
// The controls are applied only by "Uygula", which writes the option record; "Belge Tarihi" and
// "Uygulama Tarihi" go into the option record on every keystroke and are written with it (at the
// latest when the preview closes).

#include <string>
#include <vector>

#include "app/modal_screen.h"
#include "output/print_document.h"
#include "printing/preview_controls.h"
#include "printing/print_back_end.h"
#include "screens/list_grid.h"

namespace orvanta {

class TPreviewForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TPreviewForm";
  static constexpr const char* kCaption = "BASKI ÖN İZLEME";

  // printer must outlive the screen.
  TPreviewForm(AppContext& app, PrintBackEnd& printer);

  // Loads the entity list and the controls from the hand-over and the option record.
  void FormActivate();

  int print_type() const { return print_type_; }
  // The document the page shows, with the stored settings.
  PrintRequest Request() const;
  // The page text when the print type has no layout yet; empty when it has one.
  std::string MissingLayoutText() const;

  ListGrid& entities() { return entities_; }
  bool EntityListVisible() const { return IsHandProgram(print_type_); }
  bool DoublePrintEnabled() const { return print_type_ == kTeacherHandProgram; }
  bool PrintRoomsVisible() const { return print_type_ >= 1 && print_type_ <= 6; }
  const PreviewControls& controls() const { return controls_; }
  bool print_rooms() const { return app_.print.print_rooms; }
  std::string document_date() const { return app_.data.option.document_date.Text(); }
  std::string application_date() const { return app_.data.option.application_date.Text(); }

  // The entity list's selection changed: it becomes the entity shown.
  void Grid1Click();
  // Controls; applied by "Uygula".
  void OrientationClick(int index);
  void HorizontalScaleChange(int percent);
  void VerticalScaleChange(int percent);
  void FontSizeChange(std::string_view typed);
  void LeftMarginChange(std::string_view typed) { controls_.left_margin = typed; }
  void TopMarginChange(std::string_view typed) { controls_.top_margin = typed; }
  void DoublePrintClick(bool on) { controls_.double_print = on; }
  void DocumentNumberChange(std::string_view typed) { controls_.document_number = typed; }
  // Stored at once.
  void DocumentDateChange(std::string_view typed);
  void ApplicationDateChange(std::string_view typed);
  void PrintRoomsClick(bool on) { app_.print.print_rooms = on; }
  // The font dialog closed with OK.
  void FontChosen(std::string_view name, int size);

  void ApplyBtnClick();        // "Uygula"
  void StaticText3DblClick();  // double click on "Yazı Fontu": the defaults
  void PrintBtnClick();        // "Yazdır"
  void btnPDFClick();          // "PDF"
  void CloseBtnClick();        // "Kapat"
  void FormClose() override;

  // The file name a PDF of the print type is offered under.
  static std::string PdfFileName(int print_type);

 private:
  EntityKind kind() const { return app_.print.entity_kind; }
  std::vector<ListRow> EntityRows() const;
  std::vector<int> ListedEntities() const;
  // The entities a hand program prints by the answer of "YAZDIR"; nullopt when cancelled or
  // nothing to print. Other print types: an empty list.
  std::optional<std::vector<int>> EntitiesToPrint();
  bool CheckLayout();
  void WriteOption();

  PrintBackEnd& printer_;
  int print_type_ = kTeacherHandProgram;
  ListGrid entities_;
  PreviewControls controls_;
  bool dates_changed_ = false;
};

}  // namespace orvanta
