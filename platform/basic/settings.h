#pragma once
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

// The value of `key` in "settings.ini" of the program folder, or "".
std::string setting(const std::string& key);

} // namespace platform
