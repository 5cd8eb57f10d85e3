#pragma once
// Internal to the data-access layer: what the full check of a database file
// found, remembered across runs, so that a file is read whole only when it
// changed since it was last known sound.
#include <string>

namespace platform::dao {

// The file is, to the byte count, modification and change times and
// identity, the file that was last known sound.
bool knownSound(const std::string& file);

// Remembers the file as it now stands as sound: after a full check found no
// damage, or after this program wrote into a file known sound. Nothing is
// remembered where the user's cache folder cannot be written.
void rememberSound(const std::string& file);

} // namespace platform::dao
