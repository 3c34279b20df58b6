// "pay-link", "class-teacher" and "pay-mark": the pay link of a lesson ("EK DERS BAĞLANTISI"),
// the pay sheet's "SINIF ÖĞRETMENİ" and the teacher screen's F9, for scripts. A change is saved
// at once; a refused one changes nothing and ends with exit code 1.

#include <iostream>
#include <memory>

#include "base/io_error.h"
#include "cli/commands.h"
#include "data/pay_settings_file.h"
#include "data/program_set_io.h"
#include "engine/pay_marks.h"
#include "pay/class_teacher.h"
#include "pay/pay_recount.h"
#include "pay/set_mark.h"

namespace orvanta::cli {
namespace {

// Each of the three subcommands gets its own instance, so values parsed for one never reach
// another.
struct PayMarkOptions {
  int no = 0;         // lesson or teacher
  int category = -1;  // pay-link: -1 = show only; pay-mark: the category put (default 1)
  int day = 0;
  int hour = 0;
};

// Writes the message with no prefix and ends with exit code 1.
[[noreturn]] void RefusePayCommand(const std::string& message) {
  std::cerr << message << "\n";
  throw CLI::RuntimeError(1);
}

// Returns "(yok)" for any number outside 1..kPayCategories, such as 0 for a lesson with no link.
std::string PayCategoryName(const SchoolData& data, int category) {
  if (category < 1 || category > kPayCategories) return "(yok)";
  return data.pay_settings.categories(category).name1.Text();
}

// Any negative category only shows the link, 0 removes it, and a category above kPayCategories or
// one marked composite is refused. The pay settings file must be readable even just to show the
// link. A refusal throws before Pl is changed or saved.
void RunPayLink(CliContext& context, const PayMarkOptions& options) {
  SchoolData& data = context.Data();
  LessonType* lesson = data.lessons.Find(options.no);
  if (lesson == nullptr)
    RefusePayCommand("Bu No'ya sahip bir ders yok: " + std::to_string(options.no));
  if (!ProbePaySettings(data.PaySettingsFile(), data.pay_settings)) {
    RefusePayCommand("Ek ders ayarları dosyası okunamadı: " + PathText(data.PaySettingsFile()));
  }
  if (options.category >= 0) {
    const int category = options.category;
    if (category > kPayCategories ||
        (category > 0 && data.pay_settings.categories(category).composite != 0)) {
      RefusePayCommand("Bu ek ders bağlanamaz (1..30, toplam olmayan): " +
                       std::to_string(category));
    }
    lesson->Pl = category;
    SaveAll(data);
  }
  std::cout << lesson->Lesson.Text() << ": " << lesson->Pl << " "
            << PayCategoryName(data, lesson->Pl) << "\n";
}

TeacherType& RequirePayTeacher(SchoolData& data, int no) {
  TeacherType* teacher = data.teachers.Find(no);
  if (teacher == nullptr)
    RefusePayCommand("Bu No'ya sahip bir öğretmen yok: " + std::to_string(no));
  return *teacher;
}

// Order matters here: the marks are set so ClassTeacherEnabled sees the counted hours, and the
// teacher is recounted after the change. The marks are then cleared before SaveAll writes the
// files. A refusal throws before anything is saved.
void RunClassTeacher(CliContext& context, const PayMarkOptions& options) {
  SchoolData& data = context.Data();
  TeacherType& teacher = RequirePayTeacher(data, options.no);
  SetPayMarks(data);  // the lesson hours counted as on the pay sheet
  if (!ClassTeacherEnabled(data.pay_settings, teacher)) {
    RefusePayCommand("Öğretmenin ders veya ek ders saatleri var; sınıf öğretmeni yapılamaz.");
  }
  MakeClassTeacher(teacher);
  PayRecountTeacher(data, teacher.No);
  ClearPayMarks(data);
  SaveAll(data);
  std::cout << teacher.Name.Text() << ": sınıf öğretmeni (Maaş Karşılığı " << kClassTeacherQuota
            << ").\n";
}

// Toggles one slot. A slot already marked (Dd above 0) is cleared in both Dd and Pl; otherwise
// SetMark marks it with the category. A slot holding a lesson (Cm above 0) is refused.
void RunPayMark(CliContext& context, const PayMarkOptions& options) {
  SchoolData& data = context.Data();
  TeacherType& teacher = RequirePayTeacher(data, options.no);
  if (options.day < 1 || options.day > kDays || options.hour < 1 || options.hour > kHours) {
    RefusePayCommand("Gün 1..7, saat 1..18 olmalı.");
  }
  if (teacher.Cm(options.day, options.hour) > 0) RefusePayCommand("Bu saatte ders var.");
  // A --category left at -1 means category 1. It is range-checked even when the call ends up
  // clearing the mark.
  const int category = options.category < 0 ? 1 : options.category;
  if (category < 1 || category > kPayCategories) RefusePayCommand("Ek ders 1..30 olmalı.");
  const bool clear = teacher.Dd(options.day, options.hour) > 0;
  if (clear) {
    teacher.Dd(options.day, options.hour) = 0;
    teacher.Pl(options.day, options.hour) = 0;
  } else {
    SetMark(teacher, options.day, options.hour, 1, category);
  }
  SaveAll(data);
  // The name printed after marking is looked up from what Dd holds after SetMark, not from the
  // requested category.
  const int marked = teacher.Dd(options.day, options.hour);
  std::cout << (clear ? "İşaret kaldırıldı." : "İşaretlendi: " + PayCategoryName(data, marked))
            << "\n";
}

}  // namespace

// Positional arguments bind in order: "pay-mark 12 2 3" marks teacher 12 on day 2, hour 3.
void AddPayMarkCommands(CLI::App& app, CliContext& context) {
  auto link = std::make_shared<PayMarkOptions>();
  CLI::App* pay_link = app.add_subcommand(
      "pay-link", "Dersin ek ders bağlantısını gösterir ya da değiştirir (0 = bağlantı yok)");
  pay_link->add_option("LESSON", link->no, "Dersin No'su")->required();
  pay_link->add_option("CATEGORY", link->category, "Ek ders (1..30)");
  pay_link->callback([&context, link] { RunPayLink(context, *link); });

  auto teacher = std::make_shared<PayMarkOptions>();
  CLI::App* class_teacher = app.add_subcommand(
      "class-teacher",
      "Öğretmeni sınıf öğretmeni yapar (SINIF ÖĞRETMENİ): hafta içi 1..6. saatler");
  class_teacher->add_option("TEACHER", teacher->no, "Öğretmenin No'su")->required();
  class_teacher->callback([&context, teacher] { RunClassTeacher(context, *teacher); });

  auto mark = std::make_shared<PayMarkOptions>();
  CLI::App* pay_mark = app.add_subcommand(
      "pay-mark", "Öğretmenin boş saatine ek ders işareti koyar ya da kaldırır (F9)");
  pay_mark->add_option("TEACHER", mark->no, "Öğretmenin No'su")->required();
  pay_mark->add_option("DAY", mark->day, "Gün (1 = Pazartesi)")->required();
  pay_mark->add_option("HOUR", mark->hour, "Saat")->required();
  pay_mark->add_option("--category", mark->category, "Ek ders (varsayılan 1, Ders)");
  pay_mark->callback([&context, mark] { RunPayMark(context, *mark); });
}

}  // namespace orvanta::cli
