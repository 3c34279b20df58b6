// Pay snapshots: names and dates, and the "PROGRAMLAR" dialog saving, listing, opening and
// deleting them in the pay settings folder of the school year.

#include "paysheet/pay_snapshots.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>

#include "data/list_operations.h"
#include "data/program_set_io.h"
#include "paysheet/ek_prog_form.h"
#include "paysheet/pl_dis_form.h"
#include "support/app_harness.h"

namespace orvanta::testing {
namespace {

TEST(PaySnapshotNameTest, TheDateComesFromTheFixedPlacesBeforeTheExtension) {
  struct Case {
    const char* name;
    bool dated;
    CalendarDate date;
  };
  const Case cases[] = {
      {"09.09.2024.rar", true, {2024, 9, 9}},
      {"30.12.2024.RAR", true, {2024, 12, 30}},
      {"eski 09.09.2024.rar", true, {2024, 9, 9}},  // only the places before the extension count
      {"9.9.2024.rar", false, {}},                  // not at the fixed places
      {"31.02.2024.rar", false, {}},                // no such day
      {"09-09-2024.rar", false, {}},
      {"2024x09x09.rar", false, {}},
      {"option.ts2", false, {}},
      {"09.09.2024", false, {}},  // the year would be the extension
      {"", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // ASSERT stops a case before an empty optional is dereferenced, and SCOPED_TRACE labels any
    // failure with the file name.
    const std::optional<CalendarDate> date = PaySnapshotDate(c.name);
    ASSERT_EQ(date.has_value(), c.dated);
    if (!c.dated) continue;
    EXPECT_EQ(date->year, c.date.year);
    EXPECT_EQ(date->month, c.date.month);
    EXPECT_EQ(date->day, c.date.day);
  }
}

// MondayDateText steps any day back to the Monday that starts its Monday-to-Sunday week. For
// example, 2025-01-01 is a Wednesday, so stepping back two days crosses the year to 30.12.2024.
TEST(PaySnapshotNameTest, TheDateFieldTakesTheMondayOfTheWeek) {
  struct Case {
    CalendarDate date;
    const char* monday;
  };
  const Case cases[] = {
      {{2024, 9, 9}, "09.09.2024"},   // a Monday
      {{2024, 9, 12}, "09.09.2024"},  // Thursday
      {{2024, 9, 15}, "09.09.2024"},  // Sunday still belongs to the week
      {{2024, 10, 2}, "30.09.2024"},  // across a month
      {{2025, 1, 1}, "30.12.2024"},   // across a year
      {{2024, 3, 1}, "26.02.2024"},   // across a leap day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monday);
    EXPECT_EQ(MondayDateText(c.date), c.monday);
    // The snapshot name is always the Monday text with ".rar" appended.
    EXPECT_EQ(PaySnapshotName(MondayDateText(c.date)), std::string(c.monday) + ".rar");
  }
}

// The unpacked content of an archive, read with zlib directly: the 80-byte size header, then the
// seven files in their order.
struct PaySnapshotContent {
  // These are the first twenty 32-bit values of the unpacked data. Entry 0 is checked to be the
  // header's own size of 80, and entries 1 to 7 are the byte lengths of the seven files.
  std::vector<int32_t> header;
  std::vector<std::string> files;  // option, lesson, clss, room, teacher, common, duty
};

// Unpacks the whole archive as one zlib stream into a 64 MiB buffer, which must be larger than any
// test set or uncompress will not return Z_OK. The files are then cut out one after another using
// the lengths in header entries 1 to 7, and the final offset must land exactly on the end of the
// data.
PaySnapshotContent InflatePaySnapshot(const std::filesystem::path& archive) {
  const std::string packed = ReadBytes(archive);
  std::string plain(64 << 20, '\0');
  uLongf size = plain.size();
  EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                       reinterpret_cast<const Bytef*>(packed.data()), packed.size()),
            Z_OK);
  plain.resize(size);
  PaySnapshotContent content;
  content.header.resize(20);
  // Copies the 80 header bytes into 20 int32 values in host byte order.
  std::memcpy(content.header.data(), plain.data(), 80);
  size_t at = 80;
  for (int i = 1; i < 8; ++i) {
    content.files.push_back(plain.substr(at, content.header[i]));
    at += content.header[i];
  }
  EXPECT_EQ(at, plain.size());
  return content;
}

class EkProgFormTest : public ::testing::Test {
 protected:
  // Opens the program set and adds one teacher. Later tests use that teacher's number to read or
  // compare the record.
  void SetUp() override {
    h_.OpenSet();
    teacher_ = AddTeacher("AYŞE KAYA");
  }

  // Builds a record from SetDefaults over the current list, names it, inserts it into the data and
  // returns the number it was given.
  int AddTeacher(const char* name) {
    TeacherType teacher = SetDefaults(h_.data.teachers);
    teacher.Name.SetText(name);
    Insert(h_.data, teacher);
    return teacher.No;
  }
  std::filesystem::path PayFolder() const { return h_.data.paths.PayFolder(2024); }
  TeacherType& Teacher(int no) { return *h_.data.teachers.Find(no); }

  // The calendar gives date_text, "Kaydet" saves.
  void SaveOn(TEkProgForm& form, const char* date_text) {
    // The text must be queued before SpeedButton1Click, because that click takes it as the
    // calendar's answer. Kaydet is clicked only once the date field is filled.
    h_.ui.QueueText(date_text);
    form.SpeedButton1Click();
    form.SaveBtnClick();
  }
  std::vector<std::string> ListedNames(TEkProgForm& form) {
    std::vector<std::string> names;
    // Names appear in list order; a single saved file is reported as selected row 1.
    for (const ArchiveFile& file : form.files().files()) names.push_back(file.name);
    return names;
  }
  // Reads the seven set files from disk so a test can show an operation left them byte-for-byte
  // unchanged.
  std::map<std::string, std::string> SetFiles() const {
    std::map<std::string, std::string> files;
    for (const char* name :
         {kOptionFile, kLessonFile, kClassFile, kRoomFile, kTeacherFile, kCommonFile, kDutyFile}) {
      files[name] = ReadBytes(h_.data.set_folder / name);
    }
    return files;
  }

  AppHarness h_;
  int teacher_ = 0;
};

// Kaydet is disabled until a date is chosen.
TEST_F(EkProgFormTest, KaydetPacksTheSetWithThePayMarksInMemoryUnderTheMonday) {
  TEkProgForm form(h_.app);
  EXPECT_FALSE(form.SaveBtnEnabled());
  // These marks exist only in memory. Finding them in the archive, and in the teacher file on
  // disk, shows that Kaydet writes the set before packing it.
  Teacher(teacher_).Dd(2, 7) = 11;  // a mark typed on the pay sheet, not yet in any file
  Teacher(teacher_).Pl(2, 7) = 3;
  SaveOn(form, "12.09.2024");
  // Thursday 12.09.2024 is stored as its Monday, 09.09.2024.
  EXPECT_EQ(form.fields().Text(TEkProgForm::Edit1), "09.09.2024");

  const std::filesystem::path snapshot = PayFolder() / "09.09.2024.rar";
  ASSERT_TRUE(std::filesystem::exists(snapshot));
  EXPECT_EQ(h_.data.option.last_backup_name().Text(), "09.09.2024.rar");
  EXPECT_EQ(ListedNames(form), std::vector<std::string>{"09.09.2024.rar"});
  EXPECT_EQ(form.files().selected_row(), 1);

  const PaySnapshotContent content = InflatePaySnapshot(snapshot);
  EXPECT_EQ(content.header[0], 80);
  // Index 4 is the teacher file, following the order noted in PaySnapshotContent.
  EXPECT_EQ(content.files[4], ReadBytes(h_.data.set_folder / kTeacherFile));
  TeacherType packed;
  ASSERT_EQ(content.files[4].size(), sizeof packed);
  std::memcpy(&packed, content.files[4].data(), sizeof packed);
  EXPECT_EQ(packed.Dd(2, 7), 11);
  EXPECT_EQ(packed.Pl(2, 7), 3);
  // The option record inside remembers the snapshot's own name.
  OptionType option;
  ASSERT_EQ(content.files[0].size(), sizeof option);
  std::memcpy(&option, content.files[0].data(), sizeof option);
  // The option record is given the snapshot's name before it is packed.
  EXPECT_EQ(option.last_backup_name().Text(), "09.09.2024.rar");
}

TEST_F(EkProgFormTest, TheListShowsSnapshotsNewestDateFirstAndADoubleClickGivesTheDate) {
  std::filesystem::create_directories(PayFolder());
  // Both files exist before the form opens. Only "notlar.rar" is listed, and it comes after the
  // dated names. Dated names sort newest first, not by name or by save order.
  WriteBytes(PayFolder() / "notlar.rar", "x");
  WriteBytes(PayFolder() / "option.ts2.bak", "x");
  TEkProgForm form(h_.app);
  SaveOn(form, "02.09.2024");
  SaveOn(form, "06.01.2025");
  SaveOn(form, "16.09.2024");
  EXPECT_EQ(ListedNames(form), (std::vector<std::string>{"06.01.2025.rar", "16.09.2024.rar",
                                                         "02.09.2024.rar", "notlar.rar"}));
  // Row 3 holds "02.09.2024.rar", so the double click fills the date field from its name.
  form.files().DoubleClicked({3, 0});
  EXPECT_EQ(form.fields().Text(TEkProgForm::Edit1), "02.09.2024");
  form.files().DoubleClicked({4, 0});
  // An undated name leaves the field unchanged and shows one message.
  EXPECT_EQ(form.fields().Text(TEkProgForm::Edit1), "02.09.2024");  // no date in "notlar"
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kNoDateInNameMessage});
}

// 10.09 and 11.09 fall in the week of 09.09, so both target the same file and ask before
// overwriting it. The added teacher makes a new pack differ from the first.
TEST_F(EkProgFormTest, ADateSavedBeforeIsReplacedOnlyAfterTheUserAgrees) {
  TEkProgForm form(h_.app);
  SaveOn(form, "09.09.2024");
  const std::string first = ReadBytes(PayFolder() / "09.09.2024.rar");
  AddTeacher("ALİ UYSAL");
  h_.ui.QueueConfirmation(false);
  SaveOn(form, "10.09.2024");
  EXPECT_EQ(ReadBytes(PayFolder() / "09.09.2024.rar"), first);
  h_.ui.QueueConfirmation(true);
  SaveOn(form, "11.09.2024");
  EXPECT_NE(ReadBytes(PayFolder() / "09.09.2024.rar"), first);
}

TEST_F(EkProgFormTest, SilDeletesTheSelectedFileOnlyAfterTheQuestion) {
  TEkProgForm form(h_.app);
  SaveOn(form, "02.09.2024");
  SaveOn(form, "09.09.2024");
  // Newest is listed first, so row 2 is the older snapshot.
  form.files().SelectRow(2);  // 02.09.2024
  h_.ui.QueueConfirmation(false);
  form.DelBtnClick();
  EXPECT_EQ(ListedNames(form).size(), 2u);
  // No refusal is queued this time, and the selected file is deleted. The last UI call recorded is
  // that question.
  form.DelBtnClick();
  EXPECT_EQ(ListedNames(form), std::vector<std::string>{"09.09.2024.rar"});
  EXPECT_FALSE(std::filesystem::exists(PayFolder() / "02.09.2024.rar"));
  EXPECT_EQ(h_.ui.calls()[h_.ui.calls().size() - 1].text, kDeleteFileQuestion);
}

TEST_F(EkProgFormTest, AcReplacesTheSetWithTheSnapshotAndRemembersItsName) {
  TEkProgForm form(h_.app);
  SaveOn(form, "09.09.2024");
  AddTeacher("ALİ UYSAL");
  h_.app.SaveAll();
  ASSERT_EQ(h_.data.teachers.Count(), 2);
  // A refused question keeps the set in memory and leaves the form open.
  h_.ui.QueueConfirmation(false);
  form.OpenBtnClick();
  EXPECT_EQ(h_.data.teachers.Count(), 2);
  EXPECT_FALSE(form.closed());

  // The option record on disk gets another name first, so the checks after opening show that the
  // name comes from the snapshot.
  h_.data.option.last_backup_name().SetText("başka.zip");
  WriteOptionRecord(h_.data);
  form.OpenBtnClick();
  EXPECT_TRUE(form.closed());
  EXPECT_EQ(form.result(), ScreenResult::kOk);
  EXPECT_EQ(h_.data.teachers.Count(), 1);
  EXPECT_EQ(h_.data.teachers.At(0).Name.Text(), "AYŞE KAYA");
  EXPECT_EQ(h_.data.option.last_backup_name().Text(), "09.09.2024.rar");
  // Reopening the set reads the option record back from disk.
  h_.OpenSet();  // and so does the option record on disk
  EXPECT_EQ(h_.data.option.last_backup_name().Text(), "09.09.2024.rar");
}

TEST_F(EkProgFormTest, AcFromThePaySheetShowsTheOpenedSetAtOnce) {
  {
    // This form lives in its own block, so it is destroyed before the pay sheet opens its own.
    TEkProgForm form(h_.app);
    SaveOn(form, "09.09.2024");
  }
  AddTeacher("ALİ UYSAL");
  TPlDisForm sheet(h_.app);
  sheet.FormActivate();
  ASSERT_EQ(sheet.sheet().rows.size(), 2u);
  // The hook stands in for the user in the dialog that EkProgBtnClick opens: it clicks Ac and
  // returns the dialog's result to the sheet.
  h_.ui.OnEditDialog([](EditDialog& dialog) {
    static_cast<TEkProgForm&>(dialog).OpenBtnClick();
    return dialog.result();
  });
  sheet.EkProgBtnClick();
  EXPECT_EQ(sheet.sheet().rows.size(), 1u);
  EXPECT_EQ(sheet.Label4Text(), "09.09.2024.rar");
  // The previously selected teacher stays selected after the reload.
  EXPECT_EQ(sheet.selected_teacher(), teacher_);
}

TEST_F(EkProgFormTest, ADamagedSnapshotOpensNothingAndSaysSo) {
  TEkProgForm form(h_.app);
  SaveOn(form, "09.09.2024");
  std::string damaged = ReadBytes(PayFolder() / "09.09.2024.rar");
  // Halving the archive leaves a stream that cannot be unpacked.
  damaged.resize(damaged.size() / 2);
  WriteBytes(PayFolder() / "09.09.2024.rar", damaged);
  AddTeacher("ALİ UYSAL");
  h_.app.SaveAll();
  const auto before = SetFiles();
  // Clearing earlier calls makes the one counted message come from this open attempt. rfind at
  // position 0 checks that the message starts with the constant.
  h_.ui.ClearCalls();
  form.OpenBtnClick();
  EXPECT_FALSE(form.closed());
  EXPECT_EQ(SetFiles(), before);
  EXPECT_EQ(h_.data.teachers.Count(), 2);
  ASSERT_EQ(h_.ui.Messages().size(), 1u);
  EXPECT_EQ(h_.ui.Messages()[0].rfind(kDamagedPaySnapshotMessage, 0), 0u);
}

TEST_F(EkProgFormTest, FromTheBackupScreenKaydetCopiesTheChosenArchiveAfterCheckingIt) {
  TEkProgForm saver(h_.app);
  SaveOn(saver, "02.09.2024");
  const std::filesystem::path backup = h_.drive.path() / "yedek.zip";
  std::filesystem::copy_file(PayFolder() / "02.09.2024.rar", backup);

  // With an archive path given, Kaydet copies that file unchanged under the Monday name instead of
  // packing the set.
  TEkProgForm form(h_.app, backup);
  SaveOn(form, "09.09.2024");
  EXPECT_EQ(ReadBytes(PayFolder() / "09.09.2024.rar"), ReadBytes(backup));
  EXPECT_EQ(h_.data.option.last_backup_name().Text(), "09.09.2024.rar");

  // A file that is not an archive fails the check: nothing is written, last_backup_name keeps the
  // earlier name, and a message starting with the constant is shown.
  WriteBytes(backup, "not an archive at all");
  SaveOn(form, "16.09.2024");
  EXPECT_FALSE(std::filesystem::exists(PayFolder() / "16.09.2024.rar"));
  EXPECT_EQ(h_.data.option.last_backup_name().Text(), "09.09.2024.rar");
  EXPECT_EQ(h_.ui.Messages().back().rfind(kDamagedSentArchiveMessage, 0), 0u);
}

TEST_F(EkProgFormTest, TheCalendarRefusesWhatIsNoDate) {
  TEkProgForm form(h_.app);
  // 31.02 is no date, so the field stays empty and Kaydet stays disabled.
  h_.ui.QueueText("31.02.2024");
  form.SpeedButton1Click();
  EXPECT_EQ(form.fields().Text(TEkProgForm::Edit1), "");
  EXPECT_EQ(h_.ui.Messages(), std::vector<std::string>{kNotAPayDateMessage});
  EXPECT_FALSE(form.SaveBtnEnabled());
}

}  // namespace
}  // namespace orvanta::testing
