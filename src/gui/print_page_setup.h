#pragma once

// The printer the program prints on ("Yazıcı Özellikleri" changes it for the session) and the
// page the preview shows for it.

#include <QSize>

class QPrinter;
class QWidget;

namespace orvanta::gui {

inline constexpr const char* kNoPrinterMessage =
    "Bu bilgisayarda yüklü yazıcı bulunamadı. Belgeyi \"PDF\" ile dosyaya yazdırabilirsiniz.";

// The session's printer: the system's default printer until the user chooses another. Its
// settings (paper, tray) stay for the session.
QPrinter& SessionPrinter();
// True when the system has at least one printer.
bool PrinterInstalled();

// The preview page in screen pixels at screen_dpi for the orientation (0 portrait, 1 landscape):
// the session printer's page, or A4 when no printer is installed. The height is the printed
// page's times 1.15, so the preview keeps room below the last line.
QSize PreviewPageSize(int orientation, double screen_dpi);

// The printer set-up dialog on the session printer; false, with nothing shown, when no printer
// is installed.
bool ShowPrinterSetup(QWidget* parent);

}  // namespace orvanta::gui
