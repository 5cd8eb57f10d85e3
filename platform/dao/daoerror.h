#pragma once
#include "platform/basic/vberror.h"

#include <string>

namespace platform::dao {

// An error of the data-access layer: missing file, wrong password, missing
// table, index or field, no current record, or an SQL failure.
class DaoError : public VbError {
public:
    using VbError::VbError;
    DaoError(Code code, const std::string& what, std::string file) : VbError(code, what), file_(std::move(file)) {}

    // The database file that failed, when the layer knows it: a failure met
    // while a command uses several files is told by the file it concerns.
    const std::string& file() const { return file_; }

private:
    std::string file_;
};

} // namespace platform::dao
