/*
 * Checks "placement-settings" on a newly initialised school by reading the four-byte elements it
 * stores in option.prg. The fixture runs init in its constructor, OptionBytes reads the file at
 * its fixed place in the set, and StoredElement turns an element number into its offset. One test
 * checks the questions shown and that changing four settings alters only those four integers. The
 * other checks each refusal message and that a refused run leaves the file as it was.
 */
#include <gtest/gtest.h>

#include "cli/command_runner.h"
#include "support/byte_fixture.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

constexpr size_t kPlacementSettingsOffset = 656;  // element N at 656 + 4 (N - 1)

class PlacementSettingsCommandTest : public ::testing::Test {
 protected:
  PlacementSettingsCommandTest() { EXPECT_EQ(Run({"init"}).exit_code, 0); }

  CommandResult Run(const std::vector<std::string>& args) { return RunCommand(root_.path(), args); }
  std::string OptionBytes() const {
    return ReadBytes(root_.path() / "Quillen" / "Orvanta" / "01" / "option.prg");
  }
  // E.g. element 6 is read at 656 + 4 * 5 = 676.
  int32_t StoredElement(int element) const {
    return Int32At(OptionBytes(), kPlacementSettingsOffset + 4 * (element - 1));
  }

  TempDir root_;
};

TEST_F(PlacementSettingsCommandTest, ShowsTheQuestionsAndStoresChangesAtTheirOffsets) {
  const CommandResult shown = Run({"placement-settings"});
  ASSERT_EQ(shown.exit_code, 0) << shown.err;
  EXPECT_NE(shown.out.find("5 = H    Bir ders 2 biçiminde dagitiliyorsa bu dersin (1 + 1) "
                           "biçiminde bölünmesine izin verilsin mi?\n"),
            std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("8 = H    Bir ders birden fazla güne"), std::string::npos);

  const std::string before = OptionBytes();
  // E/H answers accept either case: "5=e" stores 1 and "1=H" stores 0, while element 6 stores the
  // number itself.
  const CommandResult set = Run({"placement-settings", "--set", "5=e", "--set", "6=12",
                                 "--set", "8=E", "--set", "1=H"});
  ASSERT_EQ(set.exit_code, 0) << set.err;
  EXPECT_NE(set.out.find("5 = E"), std::string::npos);
  EXPECT_EQ(StoredElement(1), 0);
  EXPECT_EQ(StoredElement(5), 1);
  EXPECT_EQ(StoredElement(6), 12);
  EXPECT_EQ(StoredElement(8), 1);
  std::string after = OptionBytes();
  // Copies the old four bytes of each changed element back into after, so the whole-file
  // comparison catches any other byte the command changed.
  for (const int element : {1, 5, 6, 8}) {
    const size_t at = kPlacementSettingsOffset + 4 * (element - 1);
    after.replace(at, 4, before, at, 4);
  }
  EXPECT_EQ(after, before) << "only the four settings change";
}

TEST_F(PlacementSettingsCommandTest, RefusesBadSettingsAndWritesNothing) {
  const std::string before = OptionBytes();
  // The cases cover an unknown element, an E/H element given another letter, too many digits, a
  // negative number and a missing value.
  const struct {
    const char* assignment;
    const char* message;
  } cases[] = {
      {"9=1", "Bilinmeyen ayar: 9"}, {"5=X", "E ya da H olmalı"},
      {"2=10", "en çok 1 rakam"},    {"6=123", "en çok 2 rakam"},
      {"6=-1", "en çok 2 rakam"},    {"5", "Değer yok"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.assignment);
    // A good change before the bad one is not stored either.
    const CommandResult run = Run({"placement-settings", "--set", "6=9", "--set", c.assignment});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    // The file stays byte-identical after every refused run.
    EXPECT_EQ(OptionBytes(), before);
  }
}

}  // namespace
}  // namespace orvanta::testing
