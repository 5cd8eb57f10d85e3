#pragma once
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <string>

// The desktop's own boxes (a save box, a print dialog) driven headless.

// Runs `comando` and hands the first modal box of type Box that it opens to
// `risposta`, which reads it and closes it; true when one opened. A command
// that opens none returns as it would.
template <class Box>
bool rispondiA(const std::function<void()>& comando, const std::function<void(Box&)>& risposta)
{
    bool aperto = false;
    QTimer guarda;
    QObject::connect(&guarda, &QTimer::timeout, [&] {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (!box || aperto)
            return;
        aperto = true;
        risposta(*box);
    });
    guarda.start(10);
    comando();
    return aperto;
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
