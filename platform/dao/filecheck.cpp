#include "filecheck.h"

#include <QCryptographicHash>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace platform::dao {

namespace {

// Size, modification and change times to the nanosecond, device and inode:
// any write, a copy over the file or its replacement changes one of them.
std::string fingerprint(const std::string& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return {};
    return std::to_string(st.st_size) + " " + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_ctim.tv_sec) + "." +
           std::to_string(st.st_ctim.tv_nsec) + " " + std::to_string(st.st_dev) + " " + std::to_string(st.st_ino);
}

fs::path verdictFile(const std::string& file)
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {};
    const QByteArray name =
        QCryptographicHash::hash(QByteArray::fromStdString(file), QCryptographicHash::Sha1).toHex();
    return fs::path(cache.toStdString()) / "orvisel" / "sound-databases" / name.toStdString();
}

} // namespace

bool knownSound(const std::string& file)
{
    const fs::path verdict = verdictFile(file);
    if (verdict.empty())
        return false;
    std::ifstream in(verdict);
    std::string remembered;
    std::getline(in, remembered);
    const std::string now = fingerprint(file);
    return !now.empty() && remembered == now;
}

void rememberSound(const std::string& file)
{
    const fs::path verdict = verdictFile(file);
    const std::string now = fingerprint(file);
    if (verdict.empty() || now.empty())
        return;
    std::error_code ec;
    fs::create_directories(verdict.parent_path(), ec);
    const fs::path part = verdict.string() + "." + std::to_string(::getpid()); // one per writer
    {
        std::ofstream out(part, std::ios::trunc);
        out << now << "\n" << file << "\n";
        if (!out)
            return;
    }
    fs::rename(part, verdict, ec);
}

} // namespace platform::dao
