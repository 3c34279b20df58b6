/*
 * Checks saving in the .xls format. FormatOfName picks the format from the file name, and
 * SaveWorkbook writes the .xlsx and hands it to an XlsConverter. On success the result must end up
 * under the chosen name; on any failure the earlier file must remain. ScriptedConverter fixes the
 * outcome, a shell script named soffice drives OfficeXlsConverter, and the last test uses a real
 * LibreOffice when FindOffice finds one.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "output/workbook_file.h"
#include "output/xls_converter.h"
#include "support/temp_dir.h"

namespace orvanta::output {
namespace {

// A converter whose presence and outcome the test sets; it copies the .xlsx as the "converted"
// file so that the test sees which bytes arrived.
class ScriptedConverter : public XlsConverter {
 public:
  // Available() reports available. A non-empty failure is returned by Convert as its error, and
  // nothing is copied. calls counts the Convert calls.
  bool available = true;
  std::string failure;
  int calls = 0;

  bool Available() const override { return available; }
  std::string Convert(const std::filesystem::path& xlsx,
                      const std::filesystem::path& xls) override {
    ++calls;
    if (failure.empty()) std::filesystem::copy_file(xlsx, xls);
    return failure;
  }
};

class XlsSaveTest : public ::testing::Test {
 protected:
  // Each test saves the same one-sheet workbook. file_ has an upper-case extension, so the
  // case-blind format check is exercised.
  XlsSaveTest() { book_.AddSheet("YOKLAMA FİŞİ").SetText(1, 1, "Sınıf"); }

  std::vector<std::string> FolderContents() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      names.push_back(entry.path().filename().string());
    }
    // The names are sorted so comparisons do not depend on directory order.
    std::sort(names.begin(), names.end());
    return names;
  }

  testing::TempDir dir_;
  std::filesystem::path file_ = dir_.path() / "Yoklama.XLS";
  Workbook book_;
  ScriptedConverter converter_;
};

// Only a final .xls extension, in any case, picks the older format. "a.xls.xlsx" and a bare "xls"
// with no dot are both xlsx.
TEST(FormatOfNameTest, OnlyTheXlsExtensionAsksForTheOlderFormat) {
  EXPECT_EQ(FormatOfName("a.xls"), WorkbookFormat::kXls);
  EXPECT_EQ(FormatOfName("a.XLS"), WorkbookFormat::kXls);
  for (const char* name : {"a.xlsx", "a", "a.xls.xlsx", "xls"}) {
    EXPECT_EQ(FormatOfName(name), WorkbookFormat::kXlsx) << name;
  }
}

// Without a converter the error is exactly kXlsNeedsOfficeMessage, which names LibreOffice and
// *.xlsx. Convert is never called and nothing is written.
TEST_F(XlsSaveTest, WithoutAnOfficeSuiteTheMessageSuggestsXlsxAndNothingIsWritten) {
  converter_.available = false;
  try {
    SaveWorkbook(book_, file_, converter_);
    ADD_FAILURE() << "saved without a converter";
  } catch (const WorkbookError& error) {
    EXPECT_STREQ(error.what(), kXlsNeedsOfficeMessage);
    EXPECT_NE(std::string(error.what()).find("LibreOffice"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("*.xlsx"), std::string::npos);
  }
  EXPECT_EQ(converter_.calls, 0);
  EXPECT_TRUE(FolderContents().empty());
}

// A converter error becomes a WorkbookError. The earlier bytes stay and no temporary file remains.
TEST_F(XlsSaveTest, AFailedConversionKeepsTheEarlierFileAndLeavesNoTemporary) {
  testing::WriteBytes(file_, "earlier");
  converter_.failure = "exit code 1";
  EXPECT_THROW(SaveWorkbook(book_, file_, converter_), WorkbookError);
  EXPECT_EQ(testing::ReadBytes(file_), "earlier");
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"Yoklama.XLS"});
}

// The bytes begin with "PK", the zip signature of .xlsx, which shows the copied file arrived under
// the .XLS name.
TEST_F(XlsSaveTest, TheConvertedFileTakesTheChosenName) {
  SaveWorkbook(book_, file_, converter_);
  EXPECT_EQ(converter_.calls, 1);
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"Yoklama.XLS"});
  EXPECT_EQ(testing::ReadBytes(file_).substr(0, 2), "PK");
}

// A stand-in for the office suite that records its arguments and "converts" by copying.
class FakeOfficeTest : public XlsSaveTest {
 protected:
  FakeOfficeTest() {
    // The script writes its arguments to args and takes the value after --outdir. It then copies
    // its last argument to <outdir>/<base>.xls, where base is the name without .xlsx.
    testing::WriteBytes(program_,
                        "#!/bin/sh\n"
                        "echo \"$@\" > '" +
                            (dir_.path() / "args").string() +
                            "'\n"
                            "outdir=\n"
                            "while [ $# -gt 1 ]; do\n"
                            "  if [ \"$1\" = --outdir ]; then outdir=$2; fi\n"
                            "  shift\n"
                            "done\n"
                            "mkdir -p \"$outdir\"\n"
                            "base=$(basename \"$1\" .xlsx)\n"
                            "cp \"$1\" \"$outdir/$base.xls\"\n");
    // owner_all makes the script executable.
    std::filesystem::permissions(program_, std::filesystem::perms::owner_all);
  }

  std::filesystem::path program_ = dir_.path() / "soffice";
};

// The arguments must include a user profile given as a file URL, --headless and --convert-to xls.
// Once args and the script are removed, only the target remains, so whatever else the conversion
// made in the folder is gone.
TEST_F(FakeOfficeTest, RunsHeadlessWithAProfileOfItsOwn) {
  OfficeXlsConverter office(program_);
  SaveWorkbook(book_, file_, office);
  const std::string args = testing::ReadBytes(dir_.path() / "args");
  EXPECT_NE(args.find("-env:UserInstallation=file:///"), std::string::npos) << args;
  EXPECT_NE(args.find("--headless"), std::string::npos) << args;
  EXPECT_NE(args.find("--convert-to xls"), std::string::npos) << args;
  EXPECT_EQ(testing::ReadBytes(file_).substr(0, 2), "PK");
  std::filesystem::remove(dir_.path() / "args");
  std::filesystem::remove(program_);
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"Yoklama.XLS"});
}

// A script that exits 0 without writing anything still makes the save fail, and file_ never
// appears.
TEST_F(FakeOfficeTest, ASuiteThatWritesNothingIsAnError) {
  testing::WriteBytes(program_, "#!/bin/sh\nexit 0\n");
  OfficeXlsConverter office(program_);
  EXPECT_THROW(SaveWorkbook(book_, file_, office), WorkbookError);
  EXPECT_FALSE(std::filesystem::exists(file_));
}

// The test is skipped without an installed suite. Otherwise it compares the first eight bytes with
// the compound document signature.
TEST(RealOfficeTest, WritesACompoundDocument) {
  const std::optional<std::filesystem::path> office = FindOffice();
  if (!office) GTEST_SKIP() << "LibreOffice is not installed";
  testing::TempDir dir;
  Workbook book;
  book.AddSheet("SABAH").SetText(1, 1, "Nöbet\nYeri");
  OfficeXlsConverter converter(office);
  SaveWorkbook(book, dir.path() / "Nöbet.xls", converter);
  // Every .xls file is an OLE2 compound document with this signature.
  EXPECT_EQ(testing::ReadBytes(dir.path() / "Nöbet.xls").substr(0, 8),
            std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

}  // namespace
}  // namespace orvanta::output
