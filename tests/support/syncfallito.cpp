#include "syncfallito.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <atomic>
#include <cerrno>

namespace {

std::atomic<int> attivi{0};

} // namespace

SyncCartellaFallito::SyncCartellaFallito() { ++attivi; }
SyncCartellaFallito::~SyncCartellaFallito() { --attivi; }

// Found before the C library's by every call in the test program.
extern "C" int fsync(int fd)
{
    struct stat st {};
    if (attivi > 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        errno = EIO;
        return -1;
    }
    static const auto sistema = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return sistema(fd);
}
