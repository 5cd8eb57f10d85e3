#include "application.h"
#include "platform/basic/ui.h"

#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>

namespace platform::forms {

namespace {
Application::Descrizione& descrizione()
{
    static Application::Descrizione d;
    return d;
}

// The write end takes a byte in the signal handler; the event loop reads it.
int finePipe[2] = {-1, -1};

void richiestaFine(int)
{
    const int salvato = errno;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(finePipe[1], &c, 1);
    errno = salvato;
}

// A window on top first, as its close box would: the code that waits for it
// goes on, and the rest closes once that code has returned to the loop.
void chiudiComeLUtente()
{
    if (QWidget* modale = QApplication::activeModalWidget()) {
        if (modale->close()) {
            QTimer::singleShot(0, &chiudiComeLUtente);
            return;
        }
    }
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}

} // namespace

void Application::endOnTermination()
{
    if (finePipe[0] >= 0 || ::pipe2(finePipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* avviso = new QSocketNotifier(finePipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(avviso, &QSocketNotifier::activated, qApp, [avviso] {
        char c[16];
        while (::read(finePipe[0], c, sizeof c) > 0) {
        }
        avviso->setEnabled(false); // once is enough
        chiudiComeLUtente();
    });
    struct sigaction sa {};
    sa.sa_handler = richiestaFine;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int segnale : {SIGTERM, SIGHUP, SIGINT})
        ::sigaction(segnale, &sa, nullptr);
}

void Application::setDescrizione(Descrizione d) { descrizione() = std::move(d); }

std::string Application::descrivi(const std::exception& e)
{
    if (descrizione()) {
        try {
            return descrizione()(e);
        } catch (const std::exception&) {
            // Its own words cannot be read (the texts themselves fail): the failure's text.
        }
    }
    return e.what();
}

bool Application::notify(QObject* receiver, QEvent* e)
{
    try {
        return QApplication::notify(receiver, e);
    } catch (const std::exception& ex) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        platform::MsgBox(descrivi(ex), platform::vbCritical, applicationName().toStdString());
    }
    return false;
}

} // namespace platform::forms
