#pragma once

// While one lives, the sync of a folder fails as on a disk that fails to
// write (EIO); the sync of a file goes on as ever. The process's own fsync
// stands in for the system's, so the code under test is the program's own.
class SyncCartellaFallito {
public:
    SyncCartellaFallito();
    ~SyncCartellaFallito();
    SyncCartellaFallito(const SyncCartellaFallito&) = delete;
    SyncCartellaFallito& operator=(const SyncCartellaFallito&) = delete;
};
