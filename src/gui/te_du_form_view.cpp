/*
 * Builds the duty roster window over a TTeDuForm model. Each widget action (shift radios, calendar
 * button, search box, roster menu, bottom buttons) calls into the model through RunCommand.
 * Refresh then copies the model's banner, shift, week text, search state and the four grids back
 * into the widgets. The four ModelGridWidgets are kept in grids_ in the order they are created,
 * and the code depends on grids_[0] being the roster.
 */
#include "gui/te_du_form_view.h"

#include <QButtonGroup>
#include <algorithm>
#include <functional>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/bold_label.h"
#include "gui/field_text.h"
#include "gui/model_grid_widget.h"
#include "gui/input_fields.h"

namespace orvanta::gui {
namespace {

QString RosterText(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TeDuFormView::TeDuFormView(TTeDuForm& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1180, 700);
  banner_ = new QLabel(this);
  banner_->setObjectName("ShiftBanner");
  banner_->setAlignment(Qt::AlignCenter);
  banner_->setMinimumWidth(140);
  QFont banner_font = banner_->font();
  banner_font.setBold(true);
  // The banner font is 1.5 times the default size. For example, a 9 pt default becomes 13.5 pt,
  // which is why the size is set as a floating-point value.
  banner_font.setPointSizeF(banner_font.pointSizeF() * 1.5);
  banner_->setFont(banner_font);

  morning_ = new QRadioButton("Sabah", this);
  morning_->setObjectName("MorningRadio");
  afternoon_ = new QRadioButton("Öğle", this);
  afternoon_->setObjectName("AfternoonRadio");
  auto* shifts = new QButtonGroup(this);
  // The button ids are the shift values themselves, so idClicked hands the model the shift with no
  // further mapping.
  shifts->addButton(morning_, kMorningShift);
  shifts->addButton(afternoon_, kAfternoonShift);
  connect(shifts, &QButtonGroup::idClicked, this,
          [this](int shift) { RunCommand([this, shift] { model_.RadioGroup1Click(shift); }); });

  period_ = new QLabel(this);
  period_->setObjectName("PeriodLabel");
  auto* calendar = new QToolButton(this);
  calendar->setObjectName("SpeedButton1");
  calendar->setText("...");
  calendar->setToolTip("Puantaj Tarihi");
  connect(calendar, &QToolButton::clicked, this,
          [this] { RunCommand([this] { model_.SpeedButton1Click(); }); });

  auto* top = new QHBoxLayout;
  top->addWidget(banner_);
  top->addSpacing(12);
  top->addWidget(morning_);
  top->addWidget(afternoon_);
  top->addStretch();
  top->addWidget(new QLabel("Hafta Başlangıç Tarihi:", this));
  top->addWidget(period_);
  top->addWidget(calendar);

  // The roster is the first grid created, so it fills grids_[0], which ShowRosterMenu, Activate
  // and ShowSearch use.
  ModelGridWidget* roster = Grid("Grid2", model.roster());
  roster->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(roster, &QWidget::customContextMenuRequested, this, &TeDuFormView::ShowRosterMenu);
  // The search box is a child of the roster, so its move in ShowSearch uses the roster's
  // coordinates. It stays hidden until the model reports a search.
  search_box_ = new QLineEdit(roster);
  search_box_->setObjectName("TeSearchEd");
  MakeTurkishUpperField(search_box_);
  search_box_->hide();
  // textEdited fires only on user edits, so the text set by ShowFieldText during Refresh does not
  // go back into the model.
  connect(search_box_, &QLineEdit::textEdited, this, [this](const QString& text) {
    RunCommand([this, &text] { model_.TeSearchEdChange(text.toStdString()); });
  });
  connect(search_box_, &QLineEdit::editingFinished, this, [this] {
    RunCommand([this] { model_.SearchClose(); });
  });

  auto* right = new QVBoxLayout;
  right->addWidget(BoldLabel("NÖBET YERLERİ", this));
  right->addWidget(Grid("DutyGrid", model.places()), 3);
  right->addWidget(BoldLabel("ÖĞRETMENİN HAFTALIK DERSLERİ", this));
  right->addWidget(Grid("Grid1", model.teacher_week()), 2);
  auto* middle = new QHBoxLayout;
  middle->addWidget(roster, 3);
  middle->addLayout(right, 2);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  // commands and runs are parallel arrays: entry i of each gives one button, so a button added to
  // one array needs its action at the same position in the other.
  const std::pair<const char*, const char*> commands[] = {
      {"Ayarlar", "OptionBtn"},  {"Hafta Kopyala", "CopyBtn"}, {"Hafta Temizle", "ClearBtn"},
      {"Yazdır", "PrintBtn"},    {"Nöbet Yerleri", "DutyPrn"}, {"Kapat", "CloseBtn"}};
  const std::function<void()> runs[] = {
      [this] { model_.OptionBtnClick(); }, [this] { model_.CopyBtnClick(); },
      [this] { model_.ClearBtnClick(); },  [this] { model_.PrintBtnClick(); },
      [this] { model_.DutyPrnClick(); },   [this] { model_.CloseBtnClick(); }};
  for (size_t i = 0; i < std::size(commands); ++i) {
    buttons->addWidget(CommandButton(commands[i].first, commands[i].second, runs[i]));
  }

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 3);
  layout->addWidget(BoldLabel("NÖBETÇİ ÖĞRETMENLER", this));
  layout->addWidget(Grid("Grid3", model.on_duty()), 1);
  layout->addLayout(buttons);
}

TeDuFormView::~TeDuFormView() {
  for (ModelGridWidget* grid : grids_) grid->SetModel(nullptr);
}

ModelGridWidget* TeDuFormView::Grid(const char* name, screens::GridModel& model) {
  auto* grid = new ModelGridWidget(this);
  grid->setObjectName(name);
  grid->SetModel(&model);
  *std::find(grids_.begin(), grids_.end(), nullptr) = grid;
  return grid;
}

void TeDuFormView::ShowRosterMenu(const QPoint& at) {
  QMenu menu(this);
  // The menu is rebuilt each time it opens, so the paste entry's enabled state is always the
  // model's state at that moment.
  menu.addAction("HAFTAYI KOPYALA", this, [this] { RunCommand([this] { model_.CopyWeekClick(); }); });
  QAction* paste = menu.addAction("HAFTAYI YAPIŞTIR", this,
                                  [this] { RunCommand([this] { model_.PasteWeekClick(); }); });
  paste->setEnabled(model_.PasteWeekEnabled());
  // at comes from the roster's signal, so it is mapped from the roster's coordinates. exec blocks
  // until the menu closes.
  menu.exec(grids_[0]->mapToGlobal(at));
}

void TeDuFormView::Activate() {
  model_.FormActivate();
  // Focus is set after FormActivate, so the roster has the keyboard once the model has prepared
  // its state.
  grids_[0]->setFocus();
}

void TeDuFormView::ShowSearch() {
  if (!model_.SearchVisible()) {
    search_box_->hide();
    return;
  }
  const bool was_visible = search_box_->isVisible();
  ShowFieldText(search_box_, model_.SearchText());
  // The box is 180 wide, 24 from the roster's right edge and 30 from its bottom. For example, a
  // 600×400 roster places it at (396, 370).
  search_box_->setFixedWidth(180);
  search_box_->move(grids_[0]->width() - search_box_->width() - 24, grids_[0]->height() - 30);
  search_box_->show();
  search_box_->raise();
  // Focus and the cursor move only when the box first appears. Later refreshes while the user
  // types leave both where they are.
  if (!was_visible) {
    search_box_->setFocus();
    search_box_->end(false);
  }
}

void TeDuFormView::Refresh() {
  const screens::GridColor colour = model_.BannerColor();
  banner_->setText(RosterText(model_.BannerText()));
  // The banner's colour comes from the model on each refresh, with white text on top.
  banner_->setStyleSheet(QString("background: rgb(%1,%2,%3); color: white; padding: 4px;")
                             .arg(colour.red)
                             .arg(colour.green)
                             .arg(colour.blue));
  (model_.shift() == kMorningShift ? morning_ : afternoon_)->setChecked(true);
  period_->setText(RosterText(model_.PeriodText()));
  ShowSearch();
  // All four grids are refreshed, so every slot of grids_ must have been filled by the
  // constructor.
  for (ModelGridWidget* grid : grids_) grid->Refresh();
}

}  // namespace orvanta::gui
