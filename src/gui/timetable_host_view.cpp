/*
 * Builds the timetable host window. Three checkable switch buttons run the model's switch
 * commands, and a stacked widget holds one page each for the teacher, class and room screens,
 * built from each screen's grids, command buttons, pop-up menus and status texts. Every model
 * change callback (each screen's on_changed, the host's on_switched) and the one-second timer lead
 * to Refresh, which picks the shown page, sets what is enabled and fills the teacher totals. While
 * the teacher screen runs, process_input lets the search pump Qt events. The destructor clears
 * these callbacks and detaches the grids.
 */
#include "gui/timetable_host_view.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "app/typed_text.h"
#include "gui/click_logging.h"
#include "gui/grid_key_event.h"
#include "gui/model_grid_widget.h"
#include "gui/screen_opener.h"
#include "gui/timetable_dialog_views.h"

namespace orvanta::gui {

namespace {

// The page constants are both stack indices and indices into switches_ and pages_, so the
// constructor must add pages and buttons in this order.
constexpr int kTeacherPage = 0;
constexpr int kClassPage = 1;
constexpr int kRoomPage = 2;

// kRoom breaks out of the switch to the final return, so any value other than teacher or class
// lands on the room page.
int PageOf(EntityKind kind) {
  switch (kind) {
    case EntityKind::kTeacher:
      return kTeacherPage;
    case EntityKind::kClass:
      return kClassPage;
    case EntityKind::kRoom:
      break;
  }
  return kRoomPage;
}

// A sunken, centred, framed label at least 64 pixels wide, used for the teacher page's total
// boxes.
QLabel* BoxLabel(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  label->setMinimumWidth(64);
  label->setAlignment(Qt::AlignCenter);
  return label;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TimetableHostView::TimetableHostView(TfrmCommon& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent), model_(model) {
  SetClientSize(1240, 780);
  auto* switches = new QHBoxLayout;
  // captions[i], names[i] and clicks[i] belong to the same switch. Refresh checks switches_[i]
  // against the page index, so index 0 must be the teacher switch, 1 class and 2 room.
  const std::array<const char*, 3> captions = {
      "Öğretmenlerin Ders Programı", "Sınıfların Ders Programı ", "Dersliklerin Ders Programı "};
  const std::array<const char*, 3> names = {"btnTeDis", "btnClDis", "btnReDis"};
  const std::array<void (TfrmCommon::*)(), 3> clicks = {
      &TfrmCommon::btnTeDisClick, &TfrmCommon::btnClDisClick, &TfrmCommon::btnReDisClick};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(captions[i], this);
    button->setObjectName(names[i]);
    button->setCheckable(true);
    button->setAutoDefault(false);
    MarkClickLoggedByModel(button);
    const auto click = clicks[i];
    connect(button, &QPushButton::clicked, this,
            [this, click] { RunCommand([this, click] { (model_.*click)(); }); });
    switches_[i] = button;
    switches->addWidget(button);
  }
  switches->addStretch();

  stack_ = new QStackedWidget(this);
  // BuildPage fills pages_[i].screen, which the on_changed loop below needs, so the pages must be
  // built before that loop runs.
  stack_->addWidget(BuildPage(model.teacher_screen(), pages_[kTeacherPage]));
  stack_->addWidget(BuildPage(model.class_screen(), pages_[kClassPage]));
  stack_->addWidget(BuildPage(model.room_screen(), pages_[kRoomPage]));

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(switches);
  layout->addWidget(stack_, 1);

  TTeDisForm& teacher = model.teacher_screen();
  // Lets the teacher screen's search hand control back to Qt, which processes all pending events.
  teacher.process_input = [] { QCoreApplication::processEvents(QEventLoop::AllEvents); };
  // Only the interval is set here; Refresh starts the timer when a run begins and stops it when
  // the run ends.
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, [this] {
    model_.teacher_screen().TimerTick();
    Refresh();
  });
  for (Page& page : pages_) page.screen->on_changed = [this] { Refresh(); };
  model.on_switched = [this] { Refresh(); };
}

// The model is created before the view in RegisterTimetableScreens, so it is destroyed after it.
// Clearing every callback and grid model here keeps the model from calling into destroyed widgets.
TimetableHostView::~TimetableHostView() {
  for (Page& page : pages_) {
    page.screen->on_changed = nullptr;
    for (ModelGridWidget* grid : page.grids) grid->SetModel(nullptr);
  }
  model_.teacher_screen().process_input = nullptr;
  model_.on_switched = nullptr;
}

// Grids are recorded in creation order. BuildPage adds the entity list, the common grid and the
// week grid first, so grids[0] is the entity list and grids[2] the week grid, as RefreshPage and
// eventFilter expect.
ModelGridWidget* TimetableHostView::AddGrid(Page& page, screens::GridModel& model,
                                            const char* name) {
  auto* grid = new ModelGridWidget(page.widget);
  grid->setObjectName(name);
  grid->SetModel(&model);
  page.grids.push_back(grid);
  return grid;
}

// The buttons in rows of at most kButtonsPerRow, so that the teacher screen's twelve leave the
// window within 1366 pixels.
QLayout* TimetableHostView::CommandButtons(Page& page, const std::vector<ScreenCommand>& commands) {
  // Row is i / 6 and column is i % 6: with twelve commands, 0–5 fill row 0 and 6–11 fill row 1.
  // The stretch in column 6 keeps the buttons packed to the left.
  constexpr int kButtonsPerRow = 6;
  auto* rows = new QGridLayout;
  for (size_t i = 0; i < commands.size(); ++i) {
    // Pointers into commands are kept in page.buttons and in the click lambda, so that vector must
    // stay unchanged while the window lives.
    const ScreenCommand* shown = &commands[i];
    QAbstractButton* button =
        CommandButton(Text(shown->caption), shown->component.c_str(), [shown] { shown->run(); });
    page.buttons.emplace_back(shown, button);
    rows->addWidget(button, static_cast<int>(i) / kButtonsPerRow,
                    static_cast<int>(i) % kButtonsPerRow);
  }
  rows->setColumnStretch(kButtonsPerRow, 1);
  return rows;
}

// commands is captured by reference and must outlive the widget. The menu is rebuilt on every
// request, so each action's enabled state reflects Enabled() at that moment.
void TimetableHostView::AddPopup(QWidget* widget, const std::vector<ScreenCommand>& commands) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(widget, &QWidget::customContextMenuRequested, this,
          [this, widget, &commands](const QPoint& at) {
            QMenu menu(widget);
            for (const ScreenCommand& command : commands) {
              QAction* action = menu.addAction(Text(command.caption));
              action->setObjectName(Text(command.component));
              action->setEnabled(command.Enabled());
              const ScreenCommand* shown = &command;
              connect(action, &QAction::triggered, this,
                      [this, shown] { RunCommand([shown] { shown->run(); }); });
            }
            // exec blocks until the menu closes, and the actions are destroyed with the stack-held
            // menu.
            menu.exec(widget->mapToGlobal(at));
          });
}

QWidget* TimetableHostView::BuildPage(TimetableScreen& screen, Page& page) {
  page.screen = &screen;
  page.widget = new QWidget(this);
  static constexpr std::array<const char*, 3> kEntityGrids = {"TeacherGrid", "ClssGrid",
                                                              "RoomGrid"};
  // The screen's kind picks the page index, which also indexes kEntityGrids.
  const int index = PageOf(screen.kind());
  ModelGridWidget* entities = AddGrid(page, screen.entity_grid(), kEntityGrids[index]);
  ModelGridWidget* commons = AddGrid(page, screen.common_grid(), "CommonGrid");
  ModelGridWidget* week = AddGrid(page, screen.week(), "Grid1");
  // The filter is installed so that eventFilter sees this week grid's resizes.
  week->installEventFilter(this);

  // The list shows all its columns; the week takes the rest of the width.
  entities->setMinimumWidth(entities->sizeHint().width() +
                            entities->verticalScrollBar()->sizeHint().width());
  auto* left = new QVBoxLayout;
  // Only the teacher page gets the search box, placed above its list.
  if (index == kTeacherPage) AddTeacherSearch(left);
  left->addWidget(entities, 3);
  auto* top = new QHBoxLayout;
  top->addWidget(commons, 1);
  if (index == kTeacherPage) {
    left->addWidget(TeacherExtras(page), 1);
    auto* totals = new QGridLayout;
    // The total labels exist only when a teacher page is built, yet Refresh writes to them on
    // every call.
    total_ = BoxLabel(page.widget, "TotalLabel");
    placed_ = BoxLabel(page.widget, "PlacedLabel");
    remaining_ = BoxLabel(page.widget, "RemainingLabel");
    remaining_->setStyleSheet("color: red; font-weight: bold;");
    elapsed_ = BoxLabel(page.widget, "TimeLabel");
    level_ = BoxLabel(page.widget, "LevelLabel");
    const std::array<std::pair<const char*, QLabel*>, 5> boxes = {{{"Toplam", total_},
                                                                   {"Yerleşen", placed_},
                                                                   {"Kalan", remaining_},
                                                                   {"Süre", elapsed_},
                                                                   {"Seviye", level_}}};
    // Row i holds the caption in column 0 and the value box in column 1; the stretch on row 5
    // keeps the five rows at the top.
    for (int i = 0; i < 5; ++i) {
      totals->addWidget(new QLabel(boxes[i].first, page.widget), i, 0);
      totals->addWidget(boxes[i].second, i, 1);
    }
    totals->setRowStretch(5, 1);
    top->addLayout(totals);
    AddPopup(commons, model_.teacher_screen().common_popup());
    AddPopup(week, model_.teacher_screen().week_popup());
    AddPopup(entities, model_.teacher_screen().teacher_popup());
  } else if (index == kClassPage) {
    top->addWidget(ClassExtras(page));
    AddPopup(commons, model_.class_screen().common_popup());
  }
  auto* right = new QVBoxLayout;
  right->addLayout(top, 2);
  right->addWidget(week, 3);
  right->addLayout(CommandButtons(page, screen.buttons()));
  auto* status = new QLabel(page.widget);
  status->setObjectName("StatusBar");
  QStringList texts;
  // The status texts are read once here and joined with five spaces; Refresh does not update them.
  for (const std::string& text : screen.StatusTexts()) texts << Text(text);
  status->setText(texts.join("     "));
  right->addWidget(status);

  auto* layout = new QHBoxLayout(page.widget);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addLayout(left, 0);
  layout->addLayout(right, 3);
  return page.widget;
}

QWidget* TimetableHostView::TeacherExtras(Page& page) {
  return AddGrid(page, model_.teacher_screen().pay_grid(), "PlGrid");
}

void TimetableHostView::AddTeacherSearch(QVBoxLayout* left) {
  search_ = new QLineEdit(this);
  search_->setObjectName("TeSearchEd");
  search_->hide();
  left->addWidget(search_);
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& typed) {
    // The box's text is replaced by its upper-cased form before the model searches with it.
    const std::string upper = UpperCasedField(typed.toStdString(), 30);
    search_->setText(QString::fromStdString(upper));
    RunCommand([this, &upper] { model_.teacher_screen().TeSearchEdChange(upper); });
  });
  connect(search_, &QLineEdit::editingFinished, search_, &QLineEdit::hide);
  // Returning true tells the grid the key was handled. Keys with no text, Enter, and Ctrl or Alt
  // combinations go back to the grid.
  model_.teacher_screen().entity_grid().on_key = [this](const screens::GridKeyEvent& key) {
    if (key.text.empty() || key.key == screens::GridKey::kEnter || key.control || key.alt) {
      return false;
    }
    // A second typed key while the box is open only closes it and is consumed.
    if (search_->isVisible()) {
      search_->hide();
      return true;
    }
    // Otherwise the key's text starts a new search, and focus moves to the box so further typing
    // goes there.
    const std::string upper = UpperCasedField(key.text, 30);
    search_->setText(QString::fromStdString(upper));
    search_->show();
    search_->setFocus();
    RunCommand([this, &upper] { model_.teacher_screen().TeSearchEdChange(upper); });
    return true;
  };
}

QWidget* TimetableHostView::ClassExtras(Page& page) {
  ModelGridWidget* lessons = AddGrid(page, model_.class_screen().lesson_grid(), "LessonGrid");
  // The class lesson list is capped at 170 pixels wide.
  lessons->setMaximumWidth(170);
  return lessons;
}

void TimetableHostView::Activate() { model_.FormActivate(); }

void TimetableHostView::Refresh() {
  const int shown = PageOf(model_.shown());
  stack_->setCurrentIndex(shown);
  for (int i = 0; i < 3; ++i) switches_[i]->setChecked(i == shown);
  TTeDisForm& teacher = model_.teacher_screen();
  const bool running = teacher.running();
  // During a run the page switches are disabled, and RefreshPage disables every grid as well.
  for (QAbstractButton* button : switches_) button->setEnabled(!running);
  for (Page& page : pages_) RefreshPage(page);
  const HourTotals totals = teacher.totals();
  total_->setText(QString::number(totals.total));
  placed_->setText(QString::number(totals.placed));
  remaining_->setText(QString::number(totals.remaining()));
  elapsed_->setText(Text(teacher.ElapsedText()));
  level_->setText(Text(teacher.LevelText()));
  // The timer runs exactly while the teacher screen reports running, driving TimerTick and Refresh
  // once a second.
  if (running && !timer_.isActive()) timer_.start();
  if (!running && timer_.isActive()) timer_.stop();
}

void TimetableHostView::RefreshPage(Page& page) {
  const bool running = model_.teacher_screen().running();
  for (const auto& [command, button] : page.buttons) button->setEnabled(command->Enabled());
  for (ModelGridWidget* grid : page.grids) {
    grid->setEnabled(!running);
    grid->Refresh();
  }
  // Only the visible page's week grid passes this check, so only the shown page's entity list
  // scrolls to its focus cell.
  if (!page.grids.empty() && page.grids[2]->isVisible()) {
    page.grids[0]->ScrollTo(page.screen->entity_grid().FocusCell());
  }
}

bool TimetableHostView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    for (Page& page : pages_) {
      if (page.grids.size() > 2 && watched == page.grids[2]) {
        // The width is converted to 96-dpi units. At 144 dpi the scale is 1.5, so a 906-pixel
        // resize with a 3-pixel frame gives 900, then 600, and 596 after subtracting 4 is passed
        // to FitHourColumns.
        const double scale = page.grids[2]->logicalDpiX() / 96.0;
        const int width =
            static_cast<QResizeEvent*>(event)->size().width() - 2 * page.grids[2]->frameWidth();
        page.screen->week().FitHourColumns(static_cast<int>(width / scale) - 4);
      }
    }
  }
  // The event always continues to the base filter, so the resize itself still happens.
  return ModalScreenDialog::eventFilter(watched, event);
}

void TimetableHostView::reject() {
  // The close box and Escape wait for a run to end, as "Kapat" does.
  if (model_.teacher_screen().running()) return;
  ModalScreenDialog::reject();
}

void TimetableHostView::keyPressEvent(QKeyEvent* event) {
  const screens::GridKey key = ToGridKeyEvent(*event).key;
  bool used = false;
  // The key goes to the FormKeyDown of the screen now shown, and its result says whether it was
  // used.
  RunCommand([&] {
    switch (model_.shown()) {
      case EntityKind::kTeacher:
        used = model_.teacher_screen().FormKeyDown(key);
        break;
      case EntityKind::kClass:
        used = model_.class_screen().FormKeyDown(key);
        break;
      case EntityKind::kRoom:
        used = model_.room_screen().FormKeyDown(key);
        break;
    }
  });
  // Unused keys, such as Escape, reach the dialog's own handling, which leads to reject.
  if (!used) ModalScreenDialog::keyPressEvent(event);
}

void RegisterTimetableScreens(AppContext& app, QtUserInterface& ui) {
  // Clearing the timetable selections resets app.timetable to its default value.
  app.hooks.clear_timetable_selections = [&app] { app.timetable = {}; };
  const std::array<std::pair<ScreenId, EntityKind>, 3> tiles = {
      {{ScreenId::kTeacherTimetable, EntityKind::kTeacher},
       {ScreenId::kClassTimetable, EntityKind::kClass},
       {ScreenId::kRoomTimetable, EntityKind::kRoom}}};
  for (const auto& [screen, kind] : tiles) {
    // Whether a tile's screen is available depends on TimetableListAvailable for that kind.
    app.screens.Register(screen,
                         [&app, kind = kind] { return TimetableListAvailable(app.data, kind); });
    ui.SetScreen(screen, [&app, kind = kind](QWidget* parent) {
      // Each opening builds a fresh model and view on the stack and returns the result of Run. The
      // model is declared first so it outlives the view.
      TfrmCommon model(app, kind);
      TimetableHostView view(model, app, parent);
      return view.Run();
    });
  }
  Register<TPropForm, PropFormView>(ScreenId::kClassLessonProperties, app, ui);
  Register<TCloseMapForm, CloseMapFormView>(ScreenId::kClosedTeachers, app, ui);
}

}  // namespace orvanta::gui
