#include "savebox.h"

#include <QFile>
#include <QFileDialog>

namespace platform::report {

std::string saveFileName(QWidget* parent, const QString& title, const std::string& proposed, const QString& filter,
                         const QString& ending)
{
    QFileDialog box(parent, title);
    box.setAcceptMode(QFileDialog::AcceptSave);
    box.setNameFilter(filter);
    // The box adds it to a name without a dot before it asks whether to
    // write over a file of that name; a name with a dot gets it below.
    box.setDefaultSuffix(ending.mid(1));
    box.selectFile(QFile::decodeName(QByteArray::fromStdString(proposed)));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return {};
    const QString file = box.selectedFiles().constFirst();
    return QFile::encodeName(file.endsWith(ending, Qt::CaseInsensitive) ? file : file + ending).toStdString();
}

} // namespace platform::report
