#include "settings.h"
#include "appenv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace platform {

namespace {

std::string whyText(SettingsError::Why why)
{
    switch (why) {
    case SettingsError::Why::NotAFile: return "is not a plain file";
    case SettingsError::Why::TooLarge: return "is larger than " + std::to_string(settingsCap / 1024) + " KB";
    case SettingsError::Why::NoPermission: return "may not be read by this user";
    case SettingsError::Why::ReadFailed: break;
    }
    return "could not be read from the disk";
}

// The text of "settings.ini", "" when there is none. Opened without waiting
// (a pipe with no writer) and without taking a terminal; the size is looked
// at on the file opened, and no more than the cap is ever read.
std::string settingsText()
{
    const std::string file = programFolder() + "/settings.ini";
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return {};
        throw SettingsError(errno == EACCES ? SettingsError::Why::NoPermission : SettingsError::Why::ReadFailed, file);
    }
    struct stat st {};
    SettingsError::Why why = SettingsError::Why::ReadFailed;
    std::string text;
    bool read = false;
    if (::fstat(fd, &st) != 0) {
        why = SettingsError::Why::ReadFailed;
    } else if (!S_ISREG(st.st_mode)) {
        why = SettingsError::Why::NotAFile;
    } else if (st.st_size > settingsCap) {
        why = SettingsError::Why::TooLarge;
    } else {
        text.resize(static_cast<std::size_t>(settingsCap) + 1);
        std::size_t got = 0;
        read = true;
        while (got < text.size()) {
            const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                read = false;
                break;
            }
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (read && got > static_cast<std::size_t>(settingsCap)) {
            read = false; // it grew while being read
            why = SettingsError::Why::TooLarge;
        }
        text.resize(got);
    }
    ::close(fd);
    if (!read)
        throw SettingsError(why, file);
    return text;
}

} // namespace

SettingsError::SettingsError(Why why, const std::string& file)
    : VbError(PathFileAccess, "The settings cannot be read: " + file + " " + whyText(why)), why_(why), file_(file)
{
}

std::string setting(const std::string& key)
{
    std::istringstream in(settingsText());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto eq = line.find('=');
        if (eq != std::string::npos && line.compare(0, eq, key) == 0 && eq == key.size())
            return line.substr(eq + 1);
    }
    return {};
}

std::string password(PasswordSetting which)
{
    struct Source {
        const char* env;
        const char* key;
        const char* fallback;
    };
    static const Source sources[] = {
        {"ORVISEL_DB_PASSWORD", "DatabasePassword", "58vqm42"},
        {"ORVISEL_SECOND_PASSWORD", "SecondPassword", "zebrosat"},
        {"LASTRIVO_DB_PASSWORD", "PrinterPassword", "vel8263"},
    };
    const Source& s = sources[static_cast<int>(which)];
    if (const char* v = std::getenv(s.env); v && *v)
        return v;
    if (std::string v = setting(s.key); !v.empty())
        return v;
    return s.fallback;
}

} // namespace platform
