/*
 * Registers the "check" command. It runs CheckInvariants on the activated program set and reports
 * the violation text as text or JSON, where an empty violation means consistent. With --rules it
 * also lists the JudgeRules findings, but those are only a report. Only an invariant violation
 * makes the command fail, with exit code 1 through CLI::RuntimeError, and only after all output is
 * written.
 */
#include <iostream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "cli/commands.h"
#include "engine/first_members.h"
#include "engine/invariant_check.h"
#include "engine/rule_judge.h"

namespace orvanta::cli {
namespace {

struct CheckOptions {
  bool rules = false;
  bool json = false;
};

// Looks up the teacher, the class lesson's first class and its lesson by number. A record that is
// not found gives an empty string instead of failing, so a finding that names a missing record
// still prints.
nlohmann::json FindingJson(const SchoolData& data, const RuleFinding& finding) {
  const CommonType* common = data.commons.Find(finding.common_no);
  const TeacherType* teacher = data.teachers.Find(finding.teacher_no);
  const ClssType* clss = common != nullptr ? FirstClass(data, *common) : nullptr;
  const LessonType* lesson = common != nullptr ? data.lessons.Find(common->Le) : nullptr;
  return {{"rule", RuleName(finding.rule)},
          {"common_no", finding.common_no},
          {"teacher", teacher != nullptr ? teacher->Name.Text() : ""},
          {"class", clss != nullptr ? clss->Clss.Text() : ""},
          {"lesson", lesson != nullptr ? lesson->Lesson.Text() : ""},
          {"day", finding.day},
          {"hour", finding.hour},
          {"length", finding.length},
          {"detail", finding.detail},
          {"text", DescribeFinding(data, finding)}};
}

void PrintJson(const SchoolData& data, const std::string& violation, const CheckOptions& options) {
  // Both keys are always present; "violation" is an empty string when the placement is consistent.
  nlohmann::json out = {{"consistent", violation.empty()}, {"violation", violation}};
  if (options.rules) {
    nlohmann::json findings = nlohmann::json::array();
    for (const RuleFinding& finding : JudgeRules(data)) findings.push_back(FindingJson(data, finding));
    out["rule_findings"] = findings;
  }
  std::cout << out.dump(2) << "\n";
}

void PrintText(const SchoolData& data, const std::string& violation, const CheckOptions& options) {
  if (violation.empty()) {
    std::cout << "Yerleşim tutarlı.\n";
  } else {
    std::cout << "Yerleşim tutarsız: " << violation << "\n";
  }
  if (!options.rules) return;
  // The rules are judged only when --rules was given; an empty result prints its own line instead
  // of a count.
  const std::vector<RuleFinding> findings = JudgeRules(data);
  if (findings.empty()) {
    std::cout << "Otomatik yerleştirme kurallarına aykırı blok yok.\n";
    return;
  }
  std::cout << "Otomatik yerleştirme kurallarına aykırı " << findings.size() << " bulgu:\n";
  for (const RuleFinding& finding : findings) std::cout << "  " << DescribeFinding(data, finding) << "\n";
}

}  // namespace

void AddCheckCommand(CLI::App& app, CliContext& context) {
  CLI::App* command = app.add_subcommand(
      "check",
      "Yerleşimin tutarlılığını denetler (bir ihlalde çıkış kodu 1); --rules ile otomatik "
      "yerleştirme kurallarına aykırı blokları da raporlar");
  // The options sit in a shared_ptr captured by the callback, so they outlive this function, which
  // returns before parsing fills them.
  auto options = std::make_shared<CheckOptions>();
  command->add_flag("--rules", options->rules,
                    "Her blok için otomatik yerleştirme kurallarını da denetler (rapor; çıkış kodunu "
                    "değiştirmez)");
  command->add_flag("--json", options->json, "JSON olarak yazar");
  command->callback([&context, options] {
    const SchoolData& data = context.Data();
    const std::string violation = CheckInvariants(data);
    if (options->json) {
      PrintJson(data, violation, *options);
    } else {
      PrintText(data, violation, *options);
    }
    // Thrown after printing, so the report is complete before CLI11 turns the error into exit code
    // 1.
    if (!violation.empty()) throw CLI::RuntimeError(1);
  });
}

}  // namespace orvanta::cli
