#include "frame/app/avvioprogramma.h"
#include "frame/core/guastifile.h"
#include "platform/forms/application.h"
#include "platform/forms/desktopui.h"

#include <QApplication>
#include <QMessageBox>

#include <csignal>
#include <exception>

int main(int argc, char** argv)
{
    // A write past a file-size limit fails (EFBIG) and is told as a write
    // without room, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    platform::forms::Application app(argc, argv);
    QApplication::setApplicationName("Orvisel");
    platform::forms::installDesktopUi();
    platform::forms::Application::endOnTermination();
    platform::forms::Application::setDescrizione(
        [](const std::exception& e) { return frame::testoFallimento(frame::msgComandoNonEseguito, e); });
    // A failure at start-up stops the program with its message; later ones
    // are shown by the application object and the program goes on. Both are
    // told in the program's words when the texts can be read.
    try {
        frame::Main();
        return app.exec();
    } catch (const std::exception& e) {
        std::string testo = e.what();
        try {
            testo = frame::testoFallimento(frame::msgAvvioNonRiuscito, e);
        } catch (const std::exception&) {
            // The texts themselves cannot be read: the failure's own text.
        }
        QMessageBox::critical(nullptr, "Orvisel", QString::fromStdString(testo));
        return 1;
    }
}
