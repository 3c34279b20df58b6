/*
 * Implements the shared context. Data builds the program set on first use, ClaimDataRoot takes the
 * data root's lock, and ActivateProgramSet runs the opening steps in order. When the lock is held
 * elsewhere, read-only commands go on with the data marked read-only, and every other command is
 * refused.
 */
#include "cli/cli_context.h"

#include <string>

#include "data/hour_rows.h"
#include "data/paths.h"
#include "data/program_set_io.h"
#include "data/recount.h"
#include "engine/fixed_positions.h"
#include "log/log.h"
#include "workflows/pay_initialisation.h"

namespace orvanta::cli {
namespace {

// The commands allowed to run while someone else holds the data root; any name not in this list
// counts as a writer.
bool OnlyReads(const std::string& command) {
  for (const char* reader : {"info", "check", "show", "board", "pay", "json-export", "print",
                             "export-xlsx", "attendance", "duty-xlsx"}) {
    if (command == reader) return true;
  }
  return false;
}

}  // namespace

void ActivateProgramSet(SchoolData& data, const Clock& clock) {
  OpenProgramSet(data, clock);
  InitialiseTeacherPay(data, clock);
  RecountAll(data);
  // A fixed position that cannot be placed is only logged, not raised, so activation still
  // succeeds.
  for (const SkippedHour& skipped : PlaceFixedPositions(data)) {
    log::Write("orvanta-cli", "ActivateProgramSet",
               "Fixed position not placed: class lesson " + std::to_string(skipped.common_no) +
                   ", day " + std::to_string(skipped.day) + ", hour " +
                   std::to_string(skipped.hour));
  }
  // Computed last so the hour rows reflect the fixed positions placed just above.
  data.hour_rows = ComputeHourRows(data);
}

std::filesystem::path CliContext::DriveRoot() const {
  if (root_option.empty()) return DefaultDriveRoot();
  return std::filesystem::absolute(std::filesystem::u8path(root_option));
}

void CliContext::ClaimDataRoot(const std::string& command) {
  DataRootLockAttempt attempt = TryLockDataRoot(DataPaths(DriveRoot()).data_root);
  lock_ = std::move(attempt.lock);
  if (lock_) return;
  if (OnlyReads(command)) {
    read_only_ = true;
    return;
  }
  throw DataRootBusyError("Orvanta bu veriler üzerinde zaten açık (" + HolderText(attempt.holder) +
                          "). \"" + command +
                          "\" komutu veri yazdığı için çalıştırılmadı; önce Orvanta'yı kapatın.");
}

SchoolData& CliContext::Data() {
  if (!data_) {
    auto data = std::make_unique<SchoolData>(DriveRoot());
    // The read-only flag is set before activation so the opening steps already see it.
    data->read_only = read_only_;
    ActivateProgramSet(*data, clock_);
    data_ = std::move(data);
  }
  return *data_;
}

}  // namespace orvanta::cli
