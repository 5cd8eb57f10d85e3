#pragma once
#include <QByteArray>

#include <string>

namespace platform {

// Writes `data` as the file `path`: into a temporary file beside it, renamed
// over the target only once complete, so that a failure (a full disk, a
// folder that cannot be written) leaves an earlier file of that name as it
// was and no cut file. Unbuffered, so that a short write shows here. False,
// with the reason in `why` when given, when the file was not written.
bool writeWholeFile(const std::string& path, const QByteArray& data, std::string* why = nullptr);

} // namespace platform
