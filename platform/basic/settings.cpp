#include "settings.h"
#include "appenv.h"

#include <cstdlib>
#include <fstream>

namespace platform {

std::string setting(const std::string& key)
{
    std::ifstream in(programFolder() + "/settings.ini");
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
