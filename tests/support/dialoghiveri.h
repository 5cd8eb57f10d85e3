#pragma once
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// The desktop's own boxes (a save box, a print dialog) driven headless.

// Runs `comando` and hands each modal box of type Box that it opens to
// `risposta`, which reads it and closes it; how many opened. A command that
// opens none returns as it would.
template <class Box>
int rispondiA(const std::function<void()>& comando, const std::function<void(Box&)>& risposta)
{
    int aperti = 0;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<Box*>(QApplication::activeModalWidget())) {
            ++aperti;
            risposta(*box);
        }
    });
    guarda.start(10);
    comando();
    return aperti;
}

// What a save box proposes: the folder it shows and the name in its box.
inline std::string propostaDi(const QFileDialog& box)
{
    return box.selectedFiles().join(" | ").toStdString();
}

// A user who types `nome` into a save box shown on `cartella` and saves.
inline void salvaCome(QFileDialog& box, const QString& cartella, const QString& nome)
{
    box.setDirectory(cartella);
    if (auto* campo = box.findChild<QLineEdit*>("fileNameEdit"))
        campo->setText(nome);
    static_cast<QDialog&>(box).accept(); // as its Save button does
}

// The folder a save box proposes until the user saves elsewhere: the user's
// documents folder, or the home folder on a desktop without one; with a
// closing '/'.
inline std::string cartellaDocumenti()
{
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return (QDir(documenti).exists() ? documenti : QDir::homePath()).toStdString() + "/";
}

// Whether `proposta` is a file right in `cartella` (which ends in '/'), not
// in a folder under it.
inline ::testing::AssertionResult unFileDi(const std::string& proposta, const std::string& cartella)
{
    if (proposta.rfind(cartella, 0) != 0)
        return ::testing::AssertionFailure() << proposta << " is not in " << cartella;
    if (proposta.find('/', cartella.size()) != std::string::npos)
        return ::testing::AssertionFailure() << proposta << " is in a folder under " << cartella;
    return ::testing::AssertionSuccess();
}
