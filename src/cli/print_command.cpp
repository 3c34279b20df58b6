// "print": any printed document written to a PDF file, headless, with the print settings stored
// in the program set.

#include <algorithm>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "gui/headless_application.h"
#include "gui/pdf_document.h"
#include "output/print_document.h"

namespace orvanta::cli {
namespace {

// Filled by CLI11 while parsing; it is held by a shared_ptr so that the callback can still reach
// it after AddPrintCommand returns.
struct PrintOptions {
  int print_type = 0;
  int entity_no = 0;
  bool all = false;
  bool rooms = false;
  int horizontal_scale = 0;  // 0: the stored setting
  // Same rule as horizontal_scale: 0 keeps the stored setting.
  int vertical_scale = 0;
  std::string pdf;
};

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "Hata: " << message << "\n";
  throw CLI::RuntimeError(1);
}

// The entities a hand program prints: the one named, or all of its kind in list order.
std::vector<int> HandProgramEntities(const SchoolData& data, const PrintOptions& options) {
  // The print type decides whether teachers, classes or rooms are listed; EntitiesOf gives them in
  // list order.
  const EntityKind kind = EntityKindOf(options.print_type);
  std::vector<int> all = EntitiesOf(data, kind);
  if (options.all) {
    if (all.empty()) Fail("Yazdırılacak kayıt yok.");
    return all;
  }
  // entity_no stays at its default 0 when --entity is not given, so No 0 cannot be asked for.
  if (options.entity_no == 0) Fail("El programı için --entity NO ya da --all verilmeli.");
  if (std::find(all.begin(), all.end(), options.entity_no) == all.end()) {
    // Indexed by the kind's value minus one, in the order teacher, class, room.
    static constexpr const char* kWhat[] = {"öğretmen", "sınıf", "derslik"};
    Fail(std::string("Bu No'ya sahip bir ") + kWhat[static_cast<int>(kind) - 1] +
         " yok: " + std::to_string(options.entity_no));
  }
  return {options.entity_no};
}

void RunPrint(CliContext& context, const PrintOptions& options) {
  // Type 7 passes the CLI range check but has no document, so it is refused before the layout
  // check.
  if (options.print_type == 7) Fail("7 numaralı baskı türü yok.");
  if (!HasLayout(options.print_type)) Fail(PrintTypeMissingMessage(options.print_type));
  const SchoolData& data = context.Data();
  std::vector<int> entities;
  // Only hand programs fill the entity list; the other types go ahead with an empty list and
  // entity 0.
  if (IsHandProgram(options.print_type)) entities = HandProgramEntities(data, options);
  PrintRequest request = MakePrintRequest(
      data, options.print_type, entities.empty() ? 0 : entities[0], Today(context.clock()));
  request.print_rooms = options.rooms;
  // These overrides change only this request; the stored print settings are not written.
  if (options.horizontal_scale != 0) request.settings.horizontal_scale = options.horizontal_scale;
  if (options.vertical_scale != 0) request.settings.vertical_scale = options.vertical_scale;
  // Kept alive until the end of RunPrint, so that it exists for the whole of the PDF writing.
  const gui::HeadlessApplication application;
  const gui::PdfResult result =
      gui::WritePdfDocument(options.pdf, request, entities);
  if (!result.written) Fail(result.error);
  std::cout << "PDF yazıldı: " << options.pdf << " (" << result.pages << " sayfa)\n";
}

}  // namespace

void AddPrintCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "print", "Bir baskıyı (el programı, çarşaf liste, listeler) PDF dosyasına yazar");
  auto options = std::make_shared<PrintOptions>();
  command
      ->add_option("TYPE", options->print_type,
                   "Baskı türü: 1/3/5 öğretmen/sınıf/derslik el programı, 2/4/6 çarşaf liste, "
                   "8-11 listeler")
      ->required()
      ->check(CLI::Range(1, kLastPrintType));
  // Kept as a pointer so that --all can exclude it; giving both options is refused by CLI11.
  CLI::Option* entity = command->add_option("--entity", options->entity_no,
                                            "El programı: öğretmenin, sınıfın ya da "
                                            "dersliğin No'su");
  command->add_flag("--all", options->all, "El programı: listedeki herkes, sırayla")
      ->excludes(entity);
  command->add_flag("--rooms", options->rooms, "Derslikleri Yazdır");
  command
      ->add_option("--hscale", options->horizontal_scale,
                   "Yatay ölçek (%), yalnızca bu baskı için; verilmezse kayıtlı ayar")
      ->check(CLI::Range(20, 200))
      ->option_text("PCT");
  command
      ->add_option("--vscale", options->vertical_scale,
                   "Dikey ölçek (%), yalnızca bu baskı için; verilmezse kayıtlı ayar")
      ->check(CLI::Range(20, 200))
      ->option_text("PCT");
  command->add_option("--pdf", options->pdf, "Yazılacak PDF dosyası")->required();
  // The context is captured by reference and must outlive the parsing of the app.
  command->callback([&context, options] { RunPrint(context, *options); });
}

}  // namespace orvanta::cli
