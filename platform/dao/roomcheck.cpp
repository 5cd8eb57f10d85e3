// The room a write needs: refused before it begins when it could neither be
// made nor undone.
#include "connection.h"
#include "daoerror.h"

#include <sys/resource.h>
#include <sys/stat.h>

namespace platform::dao {

// Under a file-size limit (ulimit -f) below the file's size, a write of a
// page past the limit fails, and so does the rollback that would put the
// page back: the journal would stay beside the file, and every reader after
// would find it unfinished. A file within the limit may grow past it: that
// write fails, and its rollback only shortens the file again.
void refuseWithoutRoom(const std::string& file)
{
    rlimit limit{};
    struct stat st {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || ::stat(file.c_str(), &st) != 0)
        return;
    if (static_cast<rlim_t>(st.st_size) > limit.rlim_cur)
        throw DaoError(VbError::DiskFull,
                       "There is no room to write the database " + file + ": it is larger than the " +
                           std::to_string(limit.rlim_cur) + " bytes that this program may write into a file",
                       file);
}

} // namespace platform::dao
