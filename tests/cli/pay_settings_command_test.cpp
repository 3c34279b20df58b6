/*
 * Runs "pay-settings" on a newly initialised school and checks the bytes of option.ts2 directly.
 * SetUp finds that file anywhere under the root, FileBytes reads it whole and Int32In decodes
 * integers at given offsets. Accepted --set assignments must land at their offsets and be shown
 * back through --json. A run with any refused assignment must write nothing, even when a valid one
 * comes first, and an unreadable file must be reported and left unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "cli/command_runner.h"
#include "support/temp_dir.h"

namespace orvanta::testing {
namespace {

namespace fs = std::filesystem;

// A new school: "init" opens it, which creates option.ts2 with its defaults.
class PaySettingsCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(RunCommand(root_.path(), {"init"}).exit_code, 0);
    for (const auto& entry : fs::recursive_directory_iterator(root_.path())) {
      if (entry.path().filename() == "option.ts2") file_ = entry.path();
    }
    // Fails the test when init created no option.ts2.
    ASSERT_FALSE(file_.empty());
  }

  std::string FileBytes() const {
    std::ifstream in(file_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Assembles four bytes with the low byte first; e.g. bytes 02 00 00 00 give 2, and FF FF FF FF
  // give -1 after the signed cast.
  static int32_t Int32In(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= uint32_t(uint8_t(bytes[offset + i])) << (8 * i);
    return static_cast<int32_t>(value);
  }

  TempDir root_;
  fs::path file_;
};

TEST_F(PaySettingsCommandTest, SetWritesTheOptionBytesAndShowsThem) {
  const CommandResult set = RunCommand(
      root_.path(), {"pay-settings", "--json", "--set", "kulup-gun1=3", "--set", "kulup-bicim=1",
                     "--set", "hazirlik-matrahi=4", "--set", "rehberlik-bos-gune-verme=0"});
  ASSERT_EQ(set.exit_code, 0) << set.err;
  const std::string bytes = FileBytes();
  EXPECT_EQ(Int32In(bytes, 6600), 2);  // Wednesday is stored as 2
  EXPECT_EQ(Int32In(bytes, 6592), 1);
  // Single bytes are read here, not four-byte integers.
  EXPECT_EQ(uint8_t(bytes[560 + 136 * 2 + 8]), 4);
  EXPECT_EQ(uint8_t(bytes[6579]), 0);
  const auto shown = nlohmann::json::parse(
      RunCommand(root_.path(), {"pay-settings", "--json"}).out);
  // The file holds the club day one lower, but the JSON shows the value as it was set.
  EXPECT_EQ(shown["options"]["kulup-gun1"], 3);
  EXPECT_EQ(shown["categories"][9]["members"], nlohmann::json({4, 5, 6, 7, 8, 9}));
}

TEST_F(PaySettingsCommandTest, RefusedAssignmentsWriteNothing) {
  const std::string before = FileBytes();
  // Covers out-of-range values, a non-number, an unknown key, a value over 255 and an assignment
  // with no "=".
  for (const char* assignment : {"kulup-gun1=0", "kulup-gun1=6", "dagilim=2", "dagilim=x",
                                 "bilinmeyen=1", "hazirlik-matrahi=256", "kulup-gun1"}) {
    // The valid kulup-bicim=1 comes first, to show that a refused later assignment also cancels
    // earlier ones.
    const CommandResult result =
        RunCommand(root_.path(), {"pay-settings", "--set", "kulup-bicim=1", "--set", assignment});
    EXPECT_EQ(result.exit_code, 1) << assignment;
    EXPECT_FALSE(result.err.empty()) << assignment;
  }
  // A single comparison after all runs, so a partial write in any one of them shows.
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(PaySettingsCommandTest, AnUnreadableFileIsLeftAsItIs) {
  // 300 identical bytes that the command cannot read as option data.
  const std::string damaged(300, '\x42');
  std::ofstream(file_, std::ios::binary | std::ios::trunc).write(damaged.data(), 300);
  const CommandResult result = RunCommand(root_.path(), {"pay-settings", "--set", "dagilim=1"});
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.err.find("okunamadı"), std::string::npos) << result.err;
  EXPECT_EQ(FileBytes(), damaged);
}

}  // namespace
}  // namespace orvanta::testing
