#pragma once

// The pay sheet "EK DERS HESAPLAMA": every teacher's paid hours per category and weekday, the
// selected teacher's week with its pay marks, and marks put by hand into slots without a class
// lesson. It expects the lesson slots marked with their categories (SetPayMarks), recounts every
// teacher on opening and the selected teacher after each mark; the records stay changed in memory
// and reach their files at the program's save points.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/grid_model.h"
#include "app/modal_screen.h"
#include "pay/pay_sheet.h"

namespace orvanta {

class TPlDisForm : public ModalScreen {
 public:
  static constexpr const char* kFormName = "TPlDisForm";
  static constexpr const char* kCaption = "EK DERS HESAPLAMA";

  explicit TPlDisForm(AppContext& app);
  ~TPlDisForm() override;

  // Recounts every teacher (the main screen has marked the lesson slots before opening the sheet
  // and takes the marks back after it closes), takes the offered categories from the pay
  // settings and selects the first teacher unless the selected one is still there.
  void FormActivate();

  const PaySheet& sheet() const { return sheet_; }
  // The selected teacher's No; 0 without teachers.
  int selected_teacher() const { return selected_no_; }
  void SelectTeacher(int teacher_no);

  // The categories offered for marking by hand (PlGrid), in number order, and the chosen one.
  const std::vector<int>& mark_categories() const { return mark_categories_; }
  int mark_category() const { return mark_category_; }
  void SelectMarkCategory(int category);

  // A digit typed on slot (day, hour) of the selected teacher's week: the mark of the chosen
  // category, then the teacher's recount. A slot holding a class lesson is left alone; returns
  // false then.
  bool TypeDigit(int day, int hour, int digit);

  // StaticText5: the selected teacher's summary text.
  std::string SummaryText() const;

  void CloseBtnClick();

  // The settings commands (pl_dis_form_settings.cpp): each opens its dialog, then recounts every
  // teacher and refreshes the sheet.
  void HesapBtnClick();  // "Öğretmen Ayarları", on the selected teacher
  void GlbBtnClick();    // "Genel Ayarlar"
  void RehBtnClick();    // "Rehberlik"
  void SosBtnClick();    // "Sosyal Kulüp"
  void PuanBtnClick();   // "Puantaj Görünümü"
  // Pay snapshots and the class teacher (pl_dis_form_snapshots.cpp).
  void EkProgBtnClick();          // "Ek Ders için Yedek Al": TEkProgForm
  void YEDEKTENEKDERSAL1Click();  // pop-up "YEDEKTEN EK DERS AL": TAyarAlForm
  // Pop-up "SINIF ÖĞRETMENİ": enabled while the selected teacher has no hours of category 30
  // or 1; makes the teacher a class teacher (pay/class_teacher.h), then recounts.
  bool SINIFRETMEN1Enabled() const;
  void SINIFRETMEN1Click();
  // Label4: the name of the last pay snapshot.
  std::string Label4Text() const;

  // Called after the sheet or the selected teacher changed, also from a grid's own keys and
  // clicks, so the window can refresh what lies outside the grids (the summary text).
  void SetSheetListener(std::function<void()> listener) { sheet_listener_ = std::move(listener); }

  screens::GridModel& PuanGrid();
  screens::GridModel& Grid1();
  screens::GridModel& PlGrid();

 private:
  class TeacherGrid;
  class WeekGrid;
  class CategoryGrid;

  TeacherType* Selected();
  const TeacherType* Selected() const;
  // The offered categories from the pay settings; the chosen one stays while it is offered.
  void TakeMarkCategories();
  void Refresh();

  PaySheet sheet_;
  int selected_no_ = 0;
  std::vector<int> mark_categories_;
  int mark_category_ = 0;
  std::unique_ptr<TeacherGrid> puan_grid_;
  std::unique_ptr<WeekGrid> grid1_;
  std::unique_ptr<CategoryGrid> pl_grid_;
  std::function<void()> sheet_listener_;
};

// PlGrid's categories: 1..30 except composite and calculated ("Hesap") ones and 3, 5, 6, 8.
std::vector<int> ManualMarkCategories(const PaySettings& settings);

}  // namespace orvanta
