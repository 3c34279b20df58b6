/*
 * Tests the timetable workbook export form on an opened set, with a converter that reports no
 * office suite. The tests cover the layout defaults on first opening and how typed values are
 * stored. They also cover which days layout the print dialog's direction picks, and what a click
 * on Print writes or reports for a cancelled dialog, a finished export and an .xls name.
 */
#include "output/timetable_export_form.h"

#include <gtest/gtest.h>

#include "data/program_set_io.h"
#include "output/workbook_file.h"
#include "output/workbook_reader.h"
#include "support/app_harness.h"

namespace orvanta {
namespace {

using Field = TProgExcForm::Field;
using Part = TProgExcForm::Part;

// No office suite on this pretend computer.
class NoOffice : public output::XlsConverter {
 public:
  // Reports no converter, so asking for the older .xls format must end in kXlsNeedsOfficeMessage.
  bool Available() const override { return false; }
  std::string Convert(const std::filesystem::path&, const std::filesystem::path&) override {
    return "unavailable";
  }
};

// The export slot's settings in the written option.prg: left margin, top margin, font size and
// days direction of print type 19.
int32_t ExportSettingInFile(const std::filesystem::path& option_file, size_t array_offset) {
  const std::string bytes = testing::ReadBytes(option_file);
  int32_t value = 0;
  // The option file is read raw. Entry 18 of 4-byte integers from array_offset is print type 19
  // counted from 1, read in the machine's byte order.
  std::memcpy(&value, bytes.data() + array_offset + 4 * 18, sizeof value);
  return value;
}

class TimetableExportFormTest : public ::testing::Test {
 protected:
  TimetableExportFormTest() { harness_.OpenSet(); }

  TProgExcForm::SaveDialog Choose(std::filesystem::path file) {
    return [file] { return std::optional<std::filesystem::path>(file); };
  }
  std::filesystem::path OptionFile() const { return harness_.data.set_folder / kOptionFile; }

  testing::AppHarness harness_;
  NoOffice no_office_;
  testing::TempDir out_;
};

TEST_F(TimetableExportFormTest, FirstOpeningSetsTheLayoutDefaults) {
  TProgExcForm form(harness_.app, 1, no_office_);
  EXPECT_EQ(form.text(Field::kRowHeight), "25");
  EXPECT_EQ(form.text(Field::kPerBlock), "10");
  EXPECT_EQ(form.text(Field::kFontSize), "8");
  EXPECT_EQ(form.text(Field::kColumnWidth), "6");
  // Spaces around the text are dropped, so a second form on the same app shows 7.
  form.SetText(Field::kPerBlock, " 7 ");
  TProgExcForm again(harness_.app, 1, no_office_);
  EXPECT_EQ(again.text(Field::kPerBlock), "7");
}

struct SettingCase {
  const char* typed;
  int stored;
};

TEST_F(TimetableExportFormTest, SettingsAreStoredAsTyped) {
  TProgExcForm form(harness_.app, 1, no_office_);
  // An empty text stores 0, and a number is stored after trimming. A text that is no number keeps
  // the value stored before it: 3a and x follow the empty text, so they read 0.
  const SettingCase cases[] = {{"12", 12}, {"  30 ", 30}, {"", 0}, {"3a", 0}, {"x", 0}};
  for (const SettingCase& c : cases) {
    form.SetText(Field::kFontSize, c.typed);
    EXPECT_EQ(harness_.data.option.font_size(kWorkbookExportSlot), c.stored) << c.typed;
  }
  form.SetText(Field::kFontSize, "9");
  // 9x keeps the 9 stored just before it.
  form.SetText(Field::kFontSize, "9x");
  EXPECT_EQ(harness_.data.option.font_size(kWorkbookExportSlot), 9);
}

TEST_F(TimetableExportFormTest, ThePrintDialogsDirectionPicksTheListLayout) {
  // The constructor's second argument picks the days radio: 0 gives days down and 1 gives days
  // across.
  EXPECT_EQ(TProgExcForm(harness_.app, 0, no_office_).days_radio(), TProgExcForm::kDaysDown);
  EXPECT_EQ(TProgExcForm(harness_.app, 1, no_office_).days_radio(), TProgExcForm::kDaysAcross);
}

TEST_F(TimetableExportFormTest, CancelledSaveDialogWritesTheSettingsAndNoWorkbook) {
  TProgExcForm form(harness_.app, 1, no_office_);
  form.SetText(Field::kRowHeight, "31");
  form.SetText(Field::kColumnWidth, "7");
  // Cancelling still writes option.prg, where the typed row height and column width appear at
  // their two arrays' type-19 entries. No message appears and no workbook is written.
  form.PrintBtnClick([] { return std::nullopt; });
  EXPECT_EQ(ExportSettingInFile(OptionFile(), 5652), 31);
  EXPECT_EQ(ExportSettingInFile(OptionFile(), 5832), 7);
  EXPECT_TRUE(harness_.ui.Messages().empty());
  EXPECT_TRUE(std::filesystem::is_empty(out_.path()));
}

TEST_F(TimetableExportFormTest, ExportCountsDownSavesAndSaysItIsDone) {
  TProgExcForm form(harness_.app, 1, no_office_);
  for (Part part : {Part::kLists, Part::kTeachers, Part::kClasses, Part::kRooms}) {
    form.SetChecked(part, true);
  }
  std::vector<int> shown;
  const std::filesystem::path file = out_.path() / "Program.xlsx";
  form.PrintBtnClick(Choose(file), [&shown](int counter) { shown.push_back(counter); });
  // With all four parts checked the book has six sheets. The counter shown never rises and ends at
  // zero or above, the document date takes the harness's today, and the busy state is off
  // afterwards.
  EXPECT_EQ(harness_.ui.Messages(), std::vector<std::string>{kExportDoneMessage});
  EXPECT_EQ(form.text(Field::kDocumentDate), "07.10.2024");
  ASSERT_FALSE(shown.empty());
  EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
  EXPECT_GE(shown.back(), 0);
  const nlohmann::json book = testing::ReadWorkbookBack(file);
  ASSERT_EQ(book["sheets"].size(), 6u);
  EXPECT_EQ(book["sheets"][0]["name"], "Öğretmenlerin Çarşaf Programı");
  EXPECT_FALSE(harness_.ui.busy());
}

TEST_F(TimetableExportFormTest, OlderFormatWithoutTheOfficeSuiteSaysSoAndWritesNothing) {
  TProgExcForm form(harness_.app, 1, no_office_);
  // NoOffice cannot convert, so the only message is kXlsNeedsOfficeMessage, nothing is written and
  // the busy state is off again.
  form.PrintBtnClick(Choose(out_.path() / "Program.xls"));
  EXPECT_EQ(harness_.ui.Messages(), std::vector<std::string>{output::kXlsNeedsOfficeMessage});
  EXPECT_TRUE(std::filesystem::is_empty(out_.path()));
  EXPECT_FALSE(harness_.ui.busy());
}

}  // namespace
}  // namespace orvanta
