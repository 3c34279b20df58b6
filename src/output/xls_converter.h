#pragma once

// The older workbook format (.xls) has no writer of our own: a finished .xlsx is converted by an
// office suite installed on the computer. Behind an interface so that tests decide whether one is
// installed and what it does.

#include <filesystem>
#include <optional>
#include <string>

namespace orvanta::output {

class XlsConverter {
 public:
  virtual ~XlsConverter() = default;
  // False when this computer has nothing that converts.
  virtual bool Available() const = 0;
  // Writes xls, the workbook of xlsx in the older format. Returns an empty string on success,
  // else the reason (in English, for the message's detail and the log); xls may then be missing.
  // REQUIRES: Available().
  virtual std::string Convert(const std::filesystem::path& xlsx,
                              const std::filesystem::path& xls) = 0;
};

// LibreOffice's soffice, run headless with a profile folder of its own in the system's temporary
// folder, so that it neither disturbs nor waits for a LibreOffice the user has open.
class OfficeXlsConverter : public XlsConverter {
 public:
  // program: the soffice to run, or nullopt when there is none (see FindOffice).
  explicit OfficeXlsConverter(std::optional<std::filesystem::path> program);

  bool Available() const override { return program_.has_value(); }
  std::string Convert(const std::filesystem::path& xlsx, const std::filesystem::path& xls) override;

 private:
  std::optional<std::filesystem::path> program_;
};

// soffice on the PATH, else in LibreOffice's usual installation folder; nullopt when neither.
std::optional<std::filesystem::path> FindOffice();

// The converter of this computer.
XlsConverter& SystemXlsConverter();

}  // namespace orvanta::output
