#pragma once
#include "platform/dao/quietfile.h"

#include <string>

// The fingerprint that a run with `file` open gives it, as the verdicts on
// the file name it.
inline platform::dao::OpenFilePrint improntaDi(const std::string& file)
{
    const auto stamp = platform::dao::stampAtPath(file);
    return *platform::dao::OpenFilePrint::of(stamp, *stamp);
}
