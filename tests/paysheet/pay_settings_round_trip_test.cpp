// option.ts2 through the pay settings dialogs: the bytes this system does not use, and whatever
// follows the record, must reach the file as the sibling pay product left them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/pay_settings_file.h"
#include "data/record_defaults.h"
#include "paysheet/hesap_form.h"
#include "paysheet/pay_option_forms.h"
#include "paysheet/pay_settings_store.h"
#include "paysheet/pl_def_edit_form.h"
#include "paysheet/pl_puan_form.h"
#include "paysheet/sum_form.h"
#include "support/app_harness.h"
#include "support/byte_fixture.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// One option.ts2 record is 6624 bytes. Categories take 136 bytes each from 560 + 136, so category
// 1 starts at 696 and category 31 would start at 4776.
constexpr size_t kRecordBytes = 6624;
constexpr size_t kCategoryBase = 560;  // category c starts at 560 + 136 c
constexpr size_t kCategoryBytes = 136;

size_t CategoryOffset(int category, size_t field) {
  return kCategoryBase + kCategoryBytes * category + field;
}

// The bytes of the record the pay dialogs may write, from the layout table of option.ts2: the
// distribution options, per category its flags (0..8), members (13..42), code, names and colours
// (73..135), and the guidance and club options.
bool EditedByThisSystem(size_t offset) {
  if (offset >= 444 && offset <= 448) return true;
  if (offset >= CategoryOffset(1, 0) && offset < CategoryOffset(31, 0)) {
    // This is the position inside the category: offset 700 gives (700 - 560) % 136 = 4, a flag
    // byte.
    const size_t field = (offset - kCategoryBase) % kCategoryBytes;
    return field <= 8 || (field >= 13 && field <= 42) || field >= 73;
  }
  const size_t options[][2] = {{6552, 6552}, {6556, 6559}, {6564, 6573}, {6578, 6579},
                               {6592, 6595}, {6600, 6607}, {6615, 6615}};
  for (const auto& range : options) {
    if (offset >= range[0] && offset <= range[1]) return true;
  }
  return false;
}

// Offsets outside EditedByThisSystem where the two records differ, and any difference past them.
std::vector<size_t> ForeignDifferences(const std::string& before, const std::string& after) {
  std::vector<size_t> differences;
  // The loop runs to the longer length, so any byte that only one side has counts as foreign, and
  // the file may neither grow nor shrink.
  for (size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    const bool inside = i < before.size() && i < after.size();
    if (!inside || (!EditedByThisSystem(i) && before[i] != after[i])) differences.push_back(i);
  }
  return differences;
}

class PaySettingsRoundTripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.OpenSet();
    file_ = h_.data.PaySettingsFile();
    // The sibling's bytes are written before the settings are read, so the settings in memory come
    // from that file.
    original_ = SiblingFile();
    WriteFile(original_);
    h_.data.pay_settings = ReadOrCreatePaySettings(file_);
    TeacherType teacher{};
    FillDefaults(teacher);
    // Teacher 1 is there for THesapForm, which opens on a teacher number.
    teacher.No = 1;
    teacher.Name.SetText("AYŞE KAYA");
    h_.data.teachers.Append(teacher);
  }

  // The default record with every byte this system leaves alone set to a pattern no default
  // holds, followed by bytes of the sibling product's own.
  static std::string SiblingFile() {
    PaySettings defaults;
    FillDefaults(defaults);
    std::string bytes(reinterpret_cast<const char*>(&defaults), sizeof(defaults));
    for (size_t i = 0; i < bytes.size(); ++i) {
      // The pattern changes with the offset, so a byte that moves or is refilled from memory shows
      // up as a difference.
      if (!EditedByThisSystem(i)) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
    }
    return bytes + std::string(64, '\x5A');
  }

  void WriteFile(const std::string& bytes) const {
    std::ofstream(file_, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  std::string FileBytes() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Opens an option dialog, lets change fill it, presses "Tamam" and closes it.
  template <typename Dialog>
  void RunOptionDialog(const std::function<void(Dialog&)>& change) {
    Dialog dialog(h_.app);
    change(dialog);
    // On failure, ASSERT_TRUE ends only this helper; the calling test goes on and the failure is
    // still reported.
    dialog.OkBtnClick();
    ASSERT_TRUE(dialog.closed());
    dialog.FormClose();
  }

  AppHarness h_;
  fs::path file_;
  std::string original_;
};

TEST_F(PaySettingsRoundTripTest, EveryDialogKeepsTheBytesItDoesNotEdit) {
  {
    THesapForm hesap(h_.app, 1);
    // The block ends the form before the other dialogs run, and its export flag must reach offset
    // 444 as 1.
    hesap.FieldChange(THesapForm::kExport, "1");
  }
  RunOptionDialog<TGlbOptionForm>(
      [](TGlbOptionForm& d) { d.FieldChange(TGlbOptionForm::kGatherLast, "1"); });
  RunOptionDialog<TRehOptionForm>([](TRehOptionForm& d) {
    d.FieldChange(TRehOptionForm::kOnePlusOne, "1");
    d.FieldChange(TRehOptionForm::kDay2, "Cuma");
    // The guidance base weight is category 2's, stored at field 8 of that category.
    d.FieldChange(TRehOptionForm::kBaseWeight, "7");
  });
  RunOptionDialog<TSosOptionForm>([](TSosOptionForm& d) {
    d.FieldChange(TSosOptionForm::kOnePlusOne, "1");
    d.FieldChange(TSosOptionForm::kDay1, "Salı");
    d.FieldChange(TSosOptionForm::kDay2, "Perşembe");
  });
  // One handler answers both dialogs the view opens: the properties dialog sets category 7's
  // name3, and the sum dialog drops member 4 from category 10.
  h_.ui.OnEditDialog([](EditDialog& dialog) {
    if (dialog.form_name() == TPlDefEditForm::kFormName) {
      dialog.FieldChange(TPlDefEditForm::kName3, "Deneme");
      dialog.OkBtnClick();
    }
    if (auto* sum = dynamic_cast<TSumForm*>(&dialog)) sum->RemoveMember(4);
    return ScreenResult::kOk;
  });
  TPlPuanForm view(h_.app);
  view.ToggleFlag(11, TPlPuanForm::kProgramColumn);
  view.SelectCategory(7);
  view.PropertiesBtnClick();
  view.SelectCategory(10);
  view.SumBtnClick();
  view.CloseBtnClick();
  view.FormClose();

  const std::string written = FileBytes();
  // No byte outside the edited ranges may differ, and none of the 64 trailing bytes may either.
  EXPECT_EQ(ForeignDifferences(original_, written), std::vector<size_t>());
  EXPECT_EQ(ByteAt(written, 6578), 1);
  EXPECT_EQ(Int32At(written, 444), 1);
  EXPECT_EQ(Int32At(written, 6556), 1);
  EXPECT_EQ(Int32At(written, 6568), 4);
  EXPECT_EQ(ByteAt(written, CategoryOffset(2, 8)), 7);
  EXPECT_EQ(Int32At(written, 6592), 1);
  EXPECT_EQ(Int32At(written, 6600), 1);
  // The club days typed as "Salı" and "Perşembe" arrive as 1 and 3.
  EXPECT_EQ(Int32At(written, 6604), 3);
  EXPECT_EQ(ByteAt(written, CategoryOffset(11, 3)), 0);  // was 1
  EXPECT_EQ(StringAt(written, CategoryOffset(7, 121)), "Deneme");
  // Member m of a category sits at field 12 + m, so removing 4 clears field 16 while member 5 at
  // field 17 stays set.
  EXPECT_EQ(ByteAt(written, CategoryOffset(10, 12 + 4)), 0);
  EXPECT_EQ(ByteAt(written, CategoryOffset(10, 12 + 5)), 1);
}

TEST_F(PaySettingsRoundTripTest, DialogsThatChangeNothingWriteTheFileBackAsItWas) {
  RunOptionDialog<TGlbOptionForm>([](TGlbOptionForm&) {});
  RunOptionDialog<TRehOptionForm>([](TRehOptionForm&) {});
  RunOptionDialog<TSosOptionForm>([](TSosOptionForm&) {});
  TPlPuanForm view(h_.app);
  view.FormClose();
  // Dialogs that change nothing must give back the very same bytes, the trailing 64 included.
  EXPECT_EQ(FileBytes(), original_);
}

TEST_F(PaySettingsRoundTripTest, WhatTheSiblingWroteSinceOpeningIsKept) {
  // These changes come after SetUp read the file, as if the sibling had saved in the meantime.
  // Offsets 0 and 441, category 5 field 50 and a trailing byte all lie outside the edited ranges.
  std::string changed = original_;
  changed[0] = '\x11';
  changed[441] = '\x00';
  changed[CategoryOffset(5, 50)] = '\x22';
  changed[kRecordBytes + 3] = '\x33';
  WriteFile(changed);
  RunOptionDialog<TGlbOptionForm>(
      [](TGlbOptionForm& d) { d.FieldChange(TGlbOptionForm::kPreparationOnFriday, "1"); });
  const std::string written = FileBytes();
  // The store must keep what is on disk now, not what was read in SetUp.
  EXPECT_EQ(ForeignDifferences(changed, written), std::vector<size_t>());
  EXPECT_EQ(ByteAt(written, 6573), 1);
  EXPECT_EQ(h_.data.pay_settings.lesson_category_for_contract_teachers, 0);
}

TEST_F(PaySettingsRoundTripTest, AMissingFileIsCreatedFromTheSettingsInMemory) {
  // With no file, the whole record is written from memory: exactly 6624 bytes, no trailing bytes,
  // and club_day1 at offset 6600.
  fs::remove(file_);
  h_.data.pay_settings.club_day1 = 2;
  ASSERT_TRUE(StorePaySettings(h_.app));
  const std::string written = FileBytes();
  ASSERT_EQ(written.size(), kRecordBytes);
  EXPECT_EQ(Int32At(written, 6600), 2);
}

TEST_F(PaySettingsRoundTripTest, ReadOnlyDataWritesNothing) {
  // Read-only data refuses the store, leaves the sibling's bytes as they are and tells the user
  // once.
  h_.data.read_only = true;
  h_.data.pay_settings.club_day1 = 2;
  EXPECT_FALSE(StorePaySettings(h_.app));
  EXPECT_EQ(FileBytes(), original_);
  EXPECT_EQ(h_.ui.Messages().size(), 1u);
}

// A file that is there but cannot be read is the sibling product's, damaged or busy: it is never
// replaced, and the user is told that the settings were not saved.
struct UnreadableCase {
  // The make function builds the unreadable path in place of option.ts2, and untouched checks
  // afterwards that it is still as it was made.
  const char* name;
  std::function<void(const fs::path&)> make;
  std::function<bool(const fs::path&)> untouched;
};

class UnreadablePaySettingsTest : public PaySettingsRoundTripTest,
                                  public ::testing::WithParamInterface<UnreadableCase> {};

// This is a free function rather than the fixture's FileBytes because the capture-less lambdas of
// kUnreadableCases cannot reach fixture members.
std::string ContentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

// 100 bytes are fewer than one record, the empty file has no bytes at all, and a folder with a
// file inside cannot be opened as a file.
const UnreadableCase kUnreadableCases[] = {
    {"ShorterThanARecord", [](const fs::path& f) { WriteBytes(f, std::string(100, '\x7E')); },
     [](const fs::path& f) { return ContentOf(f) == std::string(100, '\x7E'); }},
    {"Empty", [](const fs::path& f) { WriteBytes(f, ""); },
     [](const fs::path& f) { return fs::is_regular_file(f) && fs::file_size(f) == 0; }},
    {"AFolderInItsPlace",
     [](const fs::path& f) {
       fs::create_directory(f);
       WriteBytes(f / "inside", "x");
     },
     [](const fs::path& f) { return fs::is_directory(f) && ContentOf(f / "inside") == "x"; }},
};

TEST_P(UnreadablePaySettingsTest, IsLeftUntouchedAndTheUserIsTold) {
  // The file from SetUp is removed first, so each case builds its own path from nothing.
  fs::remove(file_);
  GetParam().make(file_);
  RunOptionDialog<TSosOptionForm>(
      [](TSosOptionForm& d) { d.FieldChange(TSosOptionForm::kNoneOnFreeDay, "1"); });
  EXPECT_TRUE(GetParam().untouched(file_));
  ASSERT_EQ(h_.ui.Messages().size(), 1u);
  // starts_with lets the message carry more text after the fixed part.
  EXPECT_TRUE(h_.ui.Messages()[0].starts_with(kPaySettingsUnreadableMessage));
  EXPECT_EQ(h_.data.pay_settings.no_club_on_free_day, 1);  // kept in memory
}

// Each instance is named after its case, as in
// Files/UnreadablePaySettingsTest.IsLeftUntouchedAndTheUserIsTold/Empty.
INSTANTIATE_TEST_SUITE_P(Files, UnreadablePaySettingsTest, ::testing::ValuesIn(kUnreadableCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvanta::testing
