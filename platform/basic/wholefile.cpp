#include "wholefile.h"

#include <QSaveFile>

#include <algorithm>

namespace platform {

bool writeWholeFile(const std::string& path, const QByteArray& data, std::string* why)
{
    QSaveFile file(QString::fromStdString(path));
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    for (qint64 done = 0; written && done < data.size();) {
        const qint64 n = file.write(data.constData() + done, data.size() - done);
        written = n > 0;
        done += std::max<qint64>(n, 0);
    }
    written = written && file.commit();
    if (!written && why)
        *why = file.errorString().toStdString();
    return written;
}

} // namespace platform
