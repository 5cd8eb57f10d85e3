#include "savebox.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

namespace platform::report {

std::string saveFileName(QWidget* parent, const QString& title, const std::string& proposed, const QString& filter,
                         const QString& ending)
{
    QFileDialog box(parent, title);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setNameFilter(filter);
    // The box adds the ending to a name without a dot before it asks
    // whether to write over a file of that name; a name with a dot gets it
    // below.
    box.setDefaultSuffix(ending.mid(1));
    box.selectFile(QFile::decodeName(QByteArray::fromStdString(proposed)));
    for (;;) {
        if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
            return {};
        const QString chosen = box.selectedFiles().constFirst();
        const QString file = chosen.endsWith(ending, Qt::CaseInsensitive) ? chosen : chosen + ending;
        // A file of that name with the ending is there: the box comes back
        // on it, so that it asks before writing over it.
        if (file == chosen || !QFileInfo::exists(file))
            return QFile::encodeName(file).toStdString();
        box.selectFile(file);
    }
}

} // namespace platform::report
