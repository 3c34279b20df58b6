#pragma once

// Full file maintenance of a program set that does not open (a record number 0 or repeated, a
// count out of range, a file cut short). Nothing is lost: the damaged files are first kept as an
// archive in the set's "yedekler" folder (prog.prg, which no archive holds, is copied beside it),
// then the set is read with the tolerant reader, repaired by full file maintenance and saved.

#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/worker_wait.h"
#include "data/program_set_io.h"
#include "data/school_data.h"

namespace orvanta {

struct SetRepairReport {
  std::filesystem::path archive;   // the damaged files as they were
  std::vector<std::string> notes;  // Turkish, one line per repair made
};

// The steps above; data then holds the repaired, saved set. Throws WriteRefusedError while data is
// read-only and IoError when a file cannot be read or written (the damaged files are then as
// they were, or kept in the archive). REQUIRES: !SetIsOpen(data).
SetRepairReport RepairUnopenedSet(SchoolData& data, const Clock& clock,
                                  const SaveStep& backup_step = {},
                                  const ProcessEvents& process_events = {});

// The report as one Turkish message: where the damaged files were kept and every repair.
std::string RepairMessage(const SetRepairReport& report);

}  // namespace orvanta
