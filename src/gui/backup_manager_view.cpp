/*
 * Builds the server backup window over TfrmBackupManager: a code row, a backup name with a save
 * button and its menu, a grid of backups, the selection and status lines, and the restore, delete
 * and close buttons. Typing and menu actions go to model handlers through RunCommand, and the
 * buttons call their handlers directly. Refresh copies the model's two fields, the selected name,
 * the status and the enable flags back into the window. Activate only calls the model's FormShow.
 */
#include "gui/backup_manager_view.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "gui/field_text.h"
#include "gui/model_grid_widget.h"

namespace orvanta::gui {

BackupManagerView::BackupManagerView(TfrmBackupManager& model, AppContext& app, QWidget* parent)
    : ModalScreenDialog(model, app, parent),
      model_(model),
      grid_model_(model, [this] { Refresh(); }) {
  SetClientSize(520, 420);

  code_field_ = new QLineEdit(this);
  code_field_->setObjectName("edtKurumKodu");
  connect(code_field_, &QLineEdit::textEdited, this, [this](const QString& text) {
    RunCommand([this, &text] { model_.edtKurumKoduChange(text.toStdString()); });
  });
  // Enter in the code field runs the model's own Enter handler, apart from its change handler.
  connect(code_field_, &QLineEdit::returnPressed, this,
          [this] { RunCommand([this] { model_.edtKurumKoduEnter(); }); });
  auto* list_button =
      CommandButton("Yedekleri Listele", "btnListele", [this] { model_.btnListeleClick(); });
  auto* code_panel = new QWidget(this);
  auto* code_row = new QHBoxLayout(code_panel);
  code_row->setContentsMargins(0, 0, 0, 0);
  code_row->addWidget(new QLabel("Kurum Kodu :", code_panel));
  code_row->addWidget(code_field_, 1);
  code_row->addWidget(list_button);
  // The code row's visibility is read from the model only here; Refresh does not change it.
  code_panel->setVisible(model_.code_panel_visible());

  name_field_ = new QLineEdit(this);
  name_field_->setObjectName("edtYedekAdi");
  name_field_->setMaxLength(60);
  connect(name_field_, &QLineEdit::textEdited, this, [this](const QString& text) {
    RunCommand([this, &text] { model_.edtYedekAdiChange(text.toStdString()); });
  });

  auto* save_button = new QToolButton(this);
  save_button->setObjectName("btnSunucuyaKaydet");
  save_button->setText("Sunucuya Kaydet");
  // With this mode, the face of the button saves to the server and its arrow opens the menu. So
  // the face and the first menu item run the same model handler, and the second item runs the
  // convert-and-save handler.
  save_button->setPopupMode(QToolButton::MenuButtonPopup);
  save_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  auto* save_menu = new QMenu(save_button);
  save_menu->addAction("Sunucuya Kaydet", this,
                       [this] { RunCommand([this] { model_.SunucuyaKaydet1Click(); }); });
  save_menu->addAction("Dönüştür ve Kaydet", this,
                       [this] { RunCommand([this] { model_.DntrveKaydet1Click(); }); });
  save_button->setMenu(save_menu);
  connect(save_button, &QToolButton::clicked, this,
          [this] { RunCommand([this] { model_.SunucuyaKaydet1Click(); }); });

  file_grid_ = new ModelGridWidget(this);
  file_grid_->setObjectName("lvFile");
  file_grid_->SetModel(&grid_model_);

  selected_label_ = new QLabel(this);
  selected_label_->setObjectName("lblSecilen");
  status_label_ = new QLabel(this);
  status_label_->setObjectName("lblDurum");
  status_label_->setWordWrap(true);

  // Restore and delete are enabled from the model in Refresh, while the close button is always
  // enabled.
  restore_button_ =
      CommandButton("Sunucudan Geri Yükle", "btnGeriYukle", [this] { model_.btnGeriYukleClick(); });
  delete_button_ = CommandButton("Sunucudan Sil", "btnSil", [this] { model_.btnSilClick(); });
  auto* close_button = CommandButton("Kapat", "btnKapat", [this] { model_.btnKapatClick(); });

  auto* name_row = new QHBoxLayout;
  name_row->addWidget(new QLabel("Yedek Adı", this));
  name_row->addWidget(name_field_, 1);
  name_row->addWidget(save_button);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(restore_button_);
  buttons->addWidget(delete_button_);
  buttons->addStretch(1);
  buttons->addWidget(close_button);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(code_panel);
  layout->addLayout(name_row);
  layout->addWidget(file_grid_, 1);
  layout->addWidget(selected_label_);
  layout->addWidget(status_label_);
  layout->addLayout(buttons);
}

// The grid lets go of its adapter, a member that is destroyed before the child grid widget.
BackupManagerView::~BackupManagerView() { file_grid_->SetModel(nullptr); }

void BackupManagerView::Activate() { model_.FormShow(); }

void BackupManagerView::Refresh() {
  ShowFieldText(code_field_, model_.edtKurumKodu());
  ShowFieldText(name_field_, model_.edtYedekAdi());
  // The label stays blank when the model has no selected name; otherwise it shows the name after a
  // fixed prefix.
  selected_label_->setText(model_.selected_name().empty()
                               ? QString()
                               : "Seçilen yedek: " +
                                     QString::fromStdString(model_.selected_name()));
  status_label_->setText(QString::fromStdString(model_.status()));
  restore_button_->setEnabled(model_.btnGeriYukleEnabled());
  delete_button_->setEnabled(model_.btnSilEnabled());
  file_grid_->Refresh();
  // Keeps the adapter's focused row in view after each refresh.
  file_grid_->ScrollTo(grid_model_.FocusCell());
}

}  // namespace orvanta::gui
