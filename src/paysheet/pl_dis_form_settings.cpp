// The pay sheet's settings commands, kept apart from the sheet itself. Each opens its dialog and
// then activates the sheet again, which recounts every teacher with the changed settings.

#include "paysheet/hesap_form.h"
#include "paysheet/pay_option_forms.h"
#include "paysheet/pl_dis_form.h"

namespace orvanta {
namespace {

template <typename Dialog, typename... Args>
void ShowPayDialog(AppContext& app, Args... args) {
  Dialog dialog(app, args...);
  app.ui.ShowEditDialog(dialog);
}

}  // namespace

void TPlDisForm::HesapBtnClick() {
  LogClick("Öğretmen Ayarları", "HesapBtn");
  ShowPayDialog<THesapForm>(app_, selected_no_);
  FormActivate();
}

void TPlDisForm::GlbBtnClick() {
  LogClick("Genel Ayarlar", "GlbBtn");
  ShowPayDialog<TGlbOptionForm>(app_);
  FormActivate();
}

void TPlDisForm::RehBtnClick() {
  LogClick("Rehberlik", "RehBtn");
  ShowPayDialog<TRehOptionForm>(app_);
  FormActivate();
}

void TPlDisForm::SosBtnClick() {
  LogClick("Sosyal Kulüp", "SosBtn");
  ShowPayDialog<TSosOptionForm>(app_);
  FormActivate();
}

void TPlDisForm::PuanBtnClick() {
  LogClick("Puantaj Görünümü", "PuanBtn");
  app_.ShowScreen(ScreenId::kPaySheetView);
  FormActivate();
}

}  // namespace orvanta
