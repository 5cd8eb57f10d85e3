#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A run-time error of the kind the old runtime raised to the caller; the code
// keeps its classic number so that messages and tests can tell them apart.
class VbError : public std::runtime_error {
public:
    enum Code {
        Overflow = 6,
        SubscriptOutOfRange = 9,
        DivisionByZero = 11,
        TypeMismatch = 13,
        FileNotFound = 53,
        DeviceIOError = 57,
        DiskFull = 61,
        InputPastEnd = 62,
        InvalidProcedureCall = 5,
        PathFileAccess = 75, // a file of the program that is not what it must be (settings)
        NoCurrentRecord = 3021,
        RecordDeleted = 3167,
        ItemNotFound = 3265,
        DatabaseError = 3000,
        ReadOnlyDatabase = 3027,
        NoPermission = 3051, // the user may not read the file
        NotValidPassword = 3031,
        DamagedDatabase = 3049,
        PathTooLong = 3044, // longer than the database library takes
        DatabaseLocked = 3260,
        DatabaseReplaced = 3734, // another program put a new file in its place while it was in use
        DatabaseChanging = 3197, // it kept changing while it was read whole before a write
    };
    VbError(Code code, const std::string& what) : std::runtime_error(what), code_(code) {}
    Code code() const { return code_; }

private:
    Code code_;
};

} // namespace platform
