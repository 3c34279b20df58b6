#include "output/print_layouts.h"

namespace orvanta {

int DrawDocumentHeader(PageCanvas& canvas, const OptionType& option, const PrintSettings& settings,
                       const LayoutUnits& units, int y) {
  const int rh = RoundUnits(1.5 * units.h);
  canvas.SetFont(settings.font_name, settings.font_size, true);
  for (int i = 0; i < 3; ++i) {
    canvas.DrawCentredText(0, canvas.PageWidth(), y + i * rh, option.header_lines[i].Text());
  }
  canvas.SetFont(settings.font_name, settings.font_size, false);
  return y + units.h + 3 * rh;
}

void LayOutHandProgram(PageCanvas& canvas, const PrintRequest& request, const LayoutUnits& units) {
  const int y0 = RoundUnits(units.h * units.vs) * request.settings.top_margin;
  DrawDocumentHeader(canvas, request.data->option, request.settings, units, y0);
}

}  // namespace orvanta
