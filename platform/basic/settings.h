#pragma once
#include "vberror.h"

#include <string>

namespace platform {

// The three database passwords. Each is read, in this order, from its
// environment variable, from "settings.ini" in the program folder
// (key=value lines), or falls back to its default. Never logged or shown.
enum class PasswordSetting {
    Database, // ORVISEL_DB_PASSWORD / DatabasePassword
    Second,   // ORVISEL_SECOND_PASSWORD / SecondPassword: update list, refrigerant tables
    Printer,  // LASTRIVO_DB_PASSWORD / PrinterPassword: the report printer's database
};

std::string password(PasswordSetting which);

// The value of `key` in "settings.ini" of the program folder, or "" (also
// when there is no such file). Throws SettingsError when the file is there
// but cannot be taken as settings.
std::string setting(const std::string& key);

// Settings are read only from a regular file of at most this size: a pipe
// would hang the program, a device or a huge file would fill its memory.
constexpr long long settingsCap = 64 * 1024;

// "settings.ini" is there but cannot be read as settings.
class SettingsError : public VbError {
public:
    enum class Why {
        NotAFile, // a pipe, a device, a folder, a socket
        TooLarge, // larger than settingsCap
        NoPermission,
        ReadFailed, // the disk failed to read it
    };
    SettingsError(Why why, const std::string& file);
    Why why() const { return why_; }
    const std::string& file() const { return file_; }

private:
    Why why_;
    std::string file_;
};

} // namespace platform
