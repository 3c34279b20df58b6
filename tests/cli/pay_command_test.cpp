/*
 * Checks the "pay" command, which computes each teacher's extra-lesson sheet, against one demo
 * school with six classes that is built and auto-placed once for the whole suite. Expected values
 * are rebuilt independently: Teachers() loads the teacher records the way the program opens them.
 * The tests compare the --json sheet with those records and check that day columns add up to week
 * totals. They also check that --teacher picks one entry and rejects unknown numbers, that the
 * text form shows the same figures and that the command changes no file.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "cli/command_runner.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

// A placed demo school: its teachers teach 12 to 24 hours against a salary quota, so some have
// extra lessons and every one has preparation hours.
class PayCommandTest : public ::testing::Test {
 protected:
  // The school is shared by every test and built only once, so no test may change it;
  // WritesNothing checks that pay itself keeps this rule.
  static void SetUpTestSuite() {
    school_ = new TempDir;
    ASSERT_EQ(RunCommand(school_->path(), {"demo", "--classes", "6"}).exit_code, 0);
    ASSERT_EQ(RunCommand(school_->path(), {"autoplace"}).exit_code, 0);
  }
  static void TearDownTestSuite() { delete school_; }

  static nlohmann::json PayJson(const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"pay", "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    const CommandResult pay = RunCommand(school_->path(), args);
    EXPECT_EQ(pay.exit_code, 0) << pay.err;
    // A failed run only records a failure here; parsing its output may then throw.
    return nlohmann::json::parse(pay.out);
  }

  // The teachers' records as the desktop program opens them.
  static std::map<int, TeacherType> Teachers() {
    SchoolData data(school_->path());
    cli::ActivateProgramSet(data, SystemClock());
    std::map<int, TeacherType> teachers;
    for (const TeacherType& teacher : data.teachers) teachers[teacher.No] = teacher;
    return teachers;
  }

  static TempDir* school_;
};

TempDir* PayCommandTest::school_ = nullptr;

// Returns the hours of the week_sums column whose name equals title, or 0 when the teacher has no
// such column.
int64_t WeekHours(const nlohmann::json& teacher, const std::string& title) {
  for (const auto& column : teacher["week_sums"]) {
    if (column["name"] == title) return column["hours"];
  }
  return 0;
}

// "20 Ders", "20 Ders + Sosyal Kulüp", "20 Ders + 2 Rehberlik": the lesson hours in front.
int LessonsOfSummary(const std::string& summary) {
  // std::stoi reads the leading number and stops at the first non-digit, so "20 Ders + 2
  // Rehberlik" gives 20; a summary without " Ders" counts as 0 lessons.
  return summary.find(" Ders") == std::string::npos ? 0 : std::stoi(summary);
}

TEST_F(PayCommandTest, ExtraLessonsAreTheLessonsAboveTheSalaryQuota) {
  const std::map<int, TeacherType> records = Teachers();
  const nlohmann::json sheet = PayJson();
  ASSERT_EQ(sheet["teachers"].size(), records.size());
  int teachers_with_extra = 0;
  for (const auto& teacher : sheet["teachers"]) {
    const TeacherType& record = records.at(teacher["no"]);
    const int lessons = LessonsOfSummary(teacher["summary"]);
    // Expected extra is the lessons above PX1(1), never below zero, capped by PX1(4) only when
    // that is positive; e.g. 20 lessons with PX1(1)=15 and PX1(4)=3 gives min(5, 3) = 3.
    int64_t extra = std::max(0, lessons - record.PX1(1));
    if (record.PX1(4) > 0) extra = std::min<int64_t>(extra, record.PX1(4));
    EXPECT_EQ(WeekHours(teacher, "Dr.Üc"), extra) << teacher["name"];
    EXPECT_EQ(teacher["name"], record.Name.Text());
    // At least one teacher must have extra hours, or the comparison above could pass with zeros
    // everywhere.
    teachers_with_extra += extra > 0;
  }
  EXPECT_GT(teachers_with_extra, 0);
}

TEST_F(PayCommandTest, ListedLinesAddUpToTheWeekColumns) {
  const nlohmann::json sheet = PayJson();
  EXPECT_EQ(sheet["days"], nlohmann::json({"Pt", "Sa", "Ça", "Pe", "Cu", "Ct", "Pa"}));
  size_t lines = 0;
  for (const auto& teacher : sheet["teachers"]) {
    EXPECT_EQ(teacher["staff"], "Kadrolu");
    lines += teacher["lines"].size();
    for (const auto& line : teacher["lines"]) {
      int64_t week = 0;
      for (const auto& day : line["days"]) week += day.get<int64_t>();
      // Each listed line's week total must be the sum of its day values, and must equal the
      // week_sums column of the same category.
      EXPECT_EQ(line["week"], week);
      EXPECT_GT(week, 0) << "a category without hours is not listed";
      for (const auto& column : teacher["week_sums"]) {
        if (column["category"] == line["category"]) {
          EXPECT_EQ(column["hours"], week);
        }
      }
    }
  }
  EXPECT_GT(lines, 0u);
}

TEST_F(PayCommandTest, OneTeacherAloneAndAnUnknownTeacherRefused) {
  const nlohmann::json one = PayJson({"--teacher", "3"});
  ASSERT_EQ(one["teachers"].size(), 1u);
  EXPECT_EQ(one["teachers"][0]["no"], 3);
  // The single-teacher entry must equal the third entry of the full sheet, which holds while the
  // full sheet lists teachers 1, 2 and 3 in that order.
  EXPECT_EQ(one["teachers"][0], PayJson()["teachers"][2]);

  const CommandResult unknown = RunCommand(school_->path(), {"pay", "--teacher", "999"});
  EXPECT_EQ(unknown.exit_code, 1);
  EXPECT_NE(unknown.err.find("Bu No'ya sahip bir öğretmen yok: 999"), std::string::npos);
  // Teacher number 0 is refused as well.
  EXPECT_NE(RunCommand(school_->path(), {"pay", "--teacher", "0"}).exit_code, 0);
}

TEST_F(PayCommandTest, TextShowsTheSameSheet) {
  const nlohmann::json teacher = PayJson({"--teacher", "3"})["teachers"][0];
  const CommandResult text = RunCommand(school_->path(), {"pay", "--teacher", "3"});
  ASSERT_EQ(text.exit_code, 0) << text.err;
  EXPECT_NE(text.out.find("EK DERS HESAPLAMA"), std::string::npos);
  EXPECT_NE(text.out.find(teacher["name"].get<std::string>()), std::string::npos);
  EXPECT_NE(text.out.find(teacher["summary"].get<std::string>()), std::string::npos);
  EXPECT_NE(text.out.find("Pt  Sa  Ça  Pe  Cu  Ct  Pa"), std::string::npos);
  // The text form puts the week-sum title and its hours on one line with a single space between
  // them.
  const std::string extra = "Dr.Üc " + std::to_string(WeekHours(teacher, "Dr.Üc"));
  EXPECT_NE(text.out.find(extra), std::string::npos) << text.out;
}

std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    // Keys are full paths, so a file under the school that is changed, added or removed makes the
    // two maps differ.
    if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
  }
  return files;
}

TEST_F(PayCommandTest, WritesNothing) {
  const auto before = FilesUnder(school_->path());
  EXPECT_EQ(RunCommand(school_->path(), {"pay"}).exit_code, 0);
  EXPECT_EQ(FilesUnder(school_->path()), before);
}

}  // namespace
}  // namespace orvanta::testing
