#pragma once
#include "platform/basic/vberror.h"

namespace platform::dao {

// An error of the data-access layer: missing file, wrong password, missing
// table, index or field, no current record, or an SQL failure.
class DaoError : public VbError {
public:
    using VbError::VbError;
};

} // namespace platform::dao
