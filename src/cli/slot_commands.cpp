// "place", "remove", "fix" and "close": one hour of a teacher's, class's or room's week, through
// the operations of the timetable screens' double click and F8, for scripts and tests. A change
// is saved at once; a refused one changes nothing and ends with exit code 1.

#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "cli/timetable_entity.h"
#include "data/program_set_io.h"
#include "engine/class_lesson_members.h"

namespace orvanta::cli {
namespace {

// Each of the four subcommands owns a separate instance, so their parsed values never mix.
struct SlotOptions {
  TimetableEntity entity;
  int day = 0;
  int hour = 0;
  int common_no = 0;  // place only
};

// Dereferences Find directly; every caller goes through Prepare, whose RequireEntity has already
// checked the number.
template <typename T>
const T& RecordOf(const RecordList<T>& list, int no) {
  return *list.Find(no);
}

// A nonzero value is the number of the lesson in the slot, and 0 means the slot is empty.
int SlotCommon(const SchoolData& data, const TimetableEntity& e, int d, int h) {
  if (e.kind() == EntityKind::kClass) return RecordOf(data.classes, e.no).Cm(d, h);
  if (e.kind() == EntityKind::kRoom) return RecordOf(data.rooms, e.no).Cm(d, h);
  return RecordOf(data.teachers, e.no).Cm(d, h);
}

bool SlotMovable(const SchoolData& data, const TimetableEntity& e, int d, int h) {
  if (e.kind() == EntityKind::kClass) return RecordOf(data.classes, e.no).Mv(d, h);
  if (e.kind() == EntityKind::kRoom) return RecordOf(data.rooms, e.no).Mv(d, h);
  return RecordOf(data.teachers, e.no).Mv(d, h);
}

// Checks the lesson's member fields that belong to the entity's kind.
bool TakesPart(const CommonType& common, const TimetableEntity& e) {
  if (e.kind() == EntityKind::kClass) return IsMember(common.CN, common.CX, e.no);
  if (e.kind() == EntityKind::kRoom) return IsMember(common.RN, common.RX, e.no);
  return IsMember(common.TN, common.TX, e.no);
}

// Throws before any SaveAll, so a refused command leaves the files unchanged.
[[noreturn]] void Refuse(const std::string& message) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(1);
}

// The set, with the entity and the slot checked.
SchoolData& Prepare(CliContext& context, const SlotOptions& options) {
  // The entity is checked before the slot, so an unknown entity is reported even when the day or
  // hour is also out of range.
  SchoolData& data = context.Data();
  RequireEntity(data, options.entity);
  RequireSlot(data, options.day, options.hour);
  return data;
}

std::string SlotName(const SchoolData& data, const SlotOptions& options) {
  return data.option.day_names(options.day).Text() + " " + std::to_string(options.hour) + ". saat";
}

void RunPlace(CliContext& context, const SlotOptions& options) {
  SchoolData& data = Prepare(context, options);
  // Find returns null when there is no lesson with this number.
  const CommonType* common = data.commons.Find(options.common_no);
  if (!common) Refuse("Bu No'ya sahip bir sınıf dersi yok: " + std::to_string(options.common_no));
  if (!TakesPart(*common, options.entity)) Refuse("Bu sınıf dersi bu programda değil.");
  // The checks run in order (the lesson exists, the entity takes part, the slot is empty, the
  // placement succeeds), and the first one that fails refuses the command.
  if (SlotCommon(data, options.entity, options.day, options.hour) != 0) {
    Refuse(SlotName(data, options) + " dolu.");
  }
  // A nonzero lesson number asks for placement; false means the slot cannot take the lesson, and
  // then nothing is saved.
  if (!ManualDoubleClick(data, options.entity.kind(), options.entity.no, options.day, options.hour,
                         options.common_no)) {
    Refuse(SlotName(data, options) + " bu derse uygun değil; yerleştirilmedi.");
  }
  SaveAll(data);
  std::cout << SlotName(data, options) << ": ders yerleştirildi.\n";
}

void RunRemove(CliContext& context, const SlotOptions& options) {
  SchoolData& data = Prepare(context, options);
  if (SlotCommon(data, options.entity, options.day, options.hour) == 0) {
    Refuse(SlotName(data, options) + " boş.");
  }
  // A fixed lesson cannot be removed until it is unfixed.
  if (!SlotMovable(data, options.entity, options.day, options.hour)) {
    Refuse(SlotName(data, options) + " sabit; önce \"fix\" ile sabitliği kaldırın.");
  }
  // Lesson number 0 asks for removal; the result is not checked, since the slot is known to be
  // occupied and movable.
  ManualDoubleClick(data, options.entity.kind(), options.entity.no, options.day, options.hour, 0);
  SaveAll(data);
  std::cout << SlotName(data, options) << ": ders kaldırıldı.\n";
}

// F8 on an occupied slot (fix) or on a free one (close); each toggles.
void RunToggle(CliContext& context, const SlotOptions& options, bool occupied_slot) {
  SchoolData& data = Prepare(context, options);
  // occupied_slot is what the command expects: true for fix, false for close. A mismatch is
  // refused and names the other command.
  const bool occupied = SlotCommon(data, options.entity, options.day, options.hour) != 0;
  if (occupied != occupied_slot) {
    Refuse(SlotName(data, options) + (occupied ? " dolu; dolu saat \"fix\" ile sabitlenir."
                                               : " boş; boş saat \"close\" ile kapatılır."));
  }
  // The new state is the opposite of the current one; for example, a fixed slot (Mv false) gets
  // movable = true, which unfixes it.
  const bool movable = !SlotMovable(data, options.entity, options.day, options.hour);
  ToggleSlot(data, options.entity.kind(), options.entity.no, options.day, options.hour, movable);
  SaveAll(data);
  // Indexed by [occupied_slot][movable]: close on a free slot that becomes unmovable prints
  // "kapatıldı", and fix that makes a slot movable again prints "sabitliği kaldırıldı".
  static constexpr const char* kStates[2][2] = {{"kapatıldı", "açıldı"},
                                                {"sabitlendi", "sabitliği kaldırıldı"}};
  std::cout << SlotName(data, options) << ": " << kStates[occupied_slot][movable] << ".\n";
}

// Adds the positionals shared by all four commands (KIND, NO, DAY, HOUR) and returns the
// subcommand so that callers can chain onto it.
CLI::App* AddSlotCommand(CLI::App& app, const char* name, const char* description,
                         const std::shared_ptr<SlotOptions>& options) {
  CLI::App* command = app.add_subcommand(name, description);
  AddEntityArguments(*command, options->entity);
  command->add_option("DAY", options->day, "Gün (1 = Pazartesi)")->required();
  command->add_option("HOUR", options->hour, "Saat")->required();
  return command;
}

}  // namespace

void AddSlotCommands(CLI::App& app, CliContext& context) {
  auto place = std::make_shared<SlotOptions>();
  // callback returns the same subcommand, so --common is added to "place" only and is required
  // there.
  AddSlotCommand(app, "place",
                 "Seçilen sınıf dersinin bir saatini boş bir saate yerleştirir (çift tıklama)",
                 place)
      ->callback([&context, place] { RunPlace(context, *place); })
      ->add_option("--common", place->common_no, "Sınıf dersinin No'su")
      ->required();
  auto remove = std::make_shared<SlotOptions>();
  AddSlotCommand(app, "remove", "Dolu bir saatteki dersi kaldırır (çift tıklama)", remove)
      ->callback([&context, remove] { RunRemove(context, *remove); });
  auto fix = std::make_shared<SlotOptions>();
  AddSlotCommand(app, "fix", "Dolu bir saatin bloğunu sabitler ya da sabitliğini kaldırır (F8)",
                 fix)
      ->callback([&context, fix] { RunToggle(context, *fix, true); });
  auto close = std::make_shared<SlotOptions>();
  AddSlotCommand(app, "close", "Boş bir saati kapatır ya da açar (F8)", close)
      ->callback([&context, close] { RunToggle(context, *close, false); });
}

}  // namespace orvanta::cli
