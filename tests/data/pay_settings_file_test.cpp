/*
 * Checks how the pay settings record is read, created, probed and written as a raw byte image in a
 * file. Bytes copies a PaySettings object's memory into a string, and DefaultBytes gives that
 * image after FillDefaults, so every check compares whole byte strings. Each test gets its own
 * temporary folder with one target path, and WriteFile and FileBytes set up and inspect the file.
 * The file is created only when it is missing or empty; a shorter file or a folder in its place
 * gives the defaults in memory and stays as it was.
 */
#include "data/pay_settings_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "base/io_error.h"

namespace orvanta {
namespace {

namespace fs = std::filesystem;


std::string Bytes(const PaySettings& settings) {
  // The whole object, sizeof(PaySettings) bytes, as a string that can be compared directly with
  // file contents.
  return std::string(reinterpret_cast<const char*>(&settings), sizeof(settings));
}

std::string DefaultBytes() {
  PaySettings settings;
  FillDefaults(settings);
  return Bytes(settings);
}

// Bytes that no default record could hold, length bytes above their capacity included.
std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  // Byte 0 is 0xFF and byte 1 is 0xFE; the values repeat every 251 bytes, so i = 251 gives 0xFF
  // again.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(0xFF - i % 251);
  return bytes;
}

class PaySettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("orvanta_pay_settings_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder_);
    file_ = folder_ / "option.ts2";
  }
  // This also removes a folder that a test created in place of the file.
  void TearDown() override { fs::remove_all(folder_); }

  void WriteFile(const std::string& bytes) {
    std::ofstream(file_, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  std::string FileBytes() const {
    std::ifstream in(file_, std::ios::binary);
    // Reads to end of file; a file that cannot be opened gives an empty string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder_;
  fs::path file_;
};

TEST_F(PaySettingsFileTest, MissingFileIsCreatedWithTheDefaults) {
  const PaySettings settings = ReadOrCreatePaySettings(file_);
  EXPECT_EQ(Bytes(settings), DefaultBytes());
  EXPECT_EQ(FileBytes(), DefaultBytes());
}

TEST_F(PaySettingsFileTest, EmptyFileIsReplacedByTheDefaults) {
  WriteFile("");
  EXPECT_EQ(Bytes(ReadOrCreatePaySettings(file_)), DefaultBytes());
  EXPECT_EQ(FileBytes(), DefaultBytes());
}

// The sibling product's file, damaged or not yet complete, is never overwritten: the defaults
// serve in memory only.
TEST_F(PaySettingsFileTest, FileShorterThanOneRecordGivesTheDefaultsAndIsLeftAlone) {
  // The sizes run from one byte up to one byte short of a full record, and each must fall back to
  // the defaults.
  for (size_t size : {size_t{1}, size_t{100}, sizeof(PaySettings) - 1}) {
    SCOPED_TRACE("size " + std::to_string(size));
    WriteFile(Pattern(size));
    EXPECT_EQ(Bytes(ReadOrCreatePaySettings(file_)), DefaultBytes());
    EXPECT_EQ(FileBytes(), Pattern(size));
  }
}

TEST_F(PaySettingsFileTest, FolderInPlaceOfTheFileGivesTheDefaultsAndIsLeftAlone) {
  fs::create_directory(file_);
  EXPECT_EQ(Bytes(ReadOrCreatePaySettings(file_)), DefaultBytes());
  EXPECT_TRUE(fs::is_directory(file_));
  PaySettings probed;
  EXPECT_FALSE(ProbePaySettings(file_, probed));
}

TEST_F(PaySettingsFileTest, ExistingFileIsReadAndLeftUnchanged) {
  // A full record followed by 300 more bytes: only the first sizeof(PaySettings) bytes form the
  // settings, and the tail must survive the read.
  const std::string content = Pattern(sizeof(PaySettings) + 300);
  WriteFile(content);
  EXPECT_EQ(Bytes(ReadOrCreatePaySettings(file_)), content.substr(0, sizeof(PaySettings)));
  EXPECT_EQ(FileBytes(), content);
}

TEST_F(PaySettingsFileTest, CreatingInAMissingFolderThrowsIoError) {
  // The parent folder does not exist, so creation fails and is reported as IoError instead of
  // returning defaults.
  file_ = folder_ / "missing" / "option.ts2";
  EXPECT_THROW(ReadOrCreatePaySettings(file_), IoError);
}

TEST_F(PaySettingsFileTest, WriteReplacesTheFirstRecordAndKeepsWhatFollows) {
  const std::string content = Pattern(sizeof(PaySettings) + 300);
  WriteFile(content);
  PaySettings settings;
  FillDefaults(settings);
  WritePaySettings(file_, settings);
  // Only the leading record is replaced; the 300 trailing pattern bytes stay in place.
  EXPECT_EQ(FileBytes(), DefaultBytes() + content.substr(sizeof(PaySettings)));
}

TEST_F(PaySettingsFileTest, WriteCreatesAMissingFile) {
  PaySettings settings;
  FillDefaults(settings);
  WritePaySettings(file_, settings);
  EXPECT_EQ(FileBytes(), DefaultBytes());
}

// The pattern puts length bytes above their capacity, so the read must keep them as stored or the
// rewritten file would differ.
TEST_F(PaySettingsFileTest, ReadThenWriteIsByteIdenticalEvenForDamagedLengths) {
  const std::string content = Pattern(sizeof(PaySettings));
  WriteFile(content);
  WritePaySettings(file_, ReadOrCreatePaySettings(file_));
  EXPECT_EQ(FileBytes(), content);
}

TEST_F(PaySettingsFileTest, ProbeReadsAnExistingRecord) {
  const std::string content = Pattern(sizeof(PaySettings) + 10);
  WriteFile(content);
  PaySettings out;
  ASSERT_TRUE(ProbePaySettings(file_, out));
  EXPECT_EQ(Bytes(out), content.substr(0, sizeof(PaySettings)));
}

TEST_F(PaySettingsFileTest, ProbeOfAMissingFileFailsAndCreatesNothing) {
  PaySettings out;
  FillDefaults(out);
  // A failed probe leaves the output untouched, which shows because it still holds the defaults.
  EXPECT_FALSE(ProbePaySettings(file_, out));
  EXPECT_EQ(Bytes(out), DefaultBytes());
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(PaySettingsFileTest, ProbeOfAShortFileFailsAndLeavesItAlone) {
  const std::string content = Pattern(100);
  WriteFile(content);
  PaySettings out;
  FillDefaults(out);
  EXPECT_FALSE(ProbePaySettings(file_, out));
  EXPECT_EQ(Bytes(out), DefaultBytes());
  EXPECT_EQ(FileBytes(), content);
}

}  // namespace
}  // namespace orvanta
