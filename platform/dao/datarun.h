#pragma once

namespace platform::dao {

// A run of work on the data (a selection, a calibration) during which each
// file is looked at once for another program's write or a replacement: at
// its first use in the run, and again at the start of each transaction and
// before each write outside one. Without a run every table opened looks.
// Runs nest; the outermost one counts.
class DataRun {
public:
    DataRun();
    ~DataRun();
    DataRun(const DataRun&) = delete;
    DataRun& operator=(const DataRun&) = delete;
};

} // namespace platform::dao
