#pragma once
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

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
