#include "savefolder.h"
#include "filenames.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <filesystem>

namespace platform {

namespace {
std::string& lastFolder()
{
    static std::string folder;
    return folder;
}
} // namespace

std::string saveFolder()
{
    std::error_code e;
    if (!lastFolder().empty() && std::filesystem::is_directory(lastFolder(), e))
        return lastFolder();
    // A desktop without a documents folder: the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFile::encodeName(QDir(documents).exists() ? documents : QDir::homePath()).toStdString();
}

std::string proposedSavePath(const std::string& name, const std::string& otherwise, const std::string& ending)
{
    std::string file = documentFileName({name});
    if (file.empty())
        file = documentFileName({otherwise});
    file += ending;
    const std::string folder = saveFolder();
    return folder.empty() ? file : (std::filesystem::path(folder) / file).string();
}

void rememberSaveFolder(const std::string& file)
{
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    if (!folder.empty())
        lastFolder() = folder.string();
}

} // namespace platform
