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

// No request yet; a request waiting for the program to come back to a wait
// for the user; the windows closing.
enum : int { nessunaRichiesta, richiestaInAttesa, chiusuraInCorso };
volatile std::sig_atomic_t statoFine = nessunaRichiesta;

// A second request while the first still waits ends a program that does
// not come back (a run that never returns): at once, without the exit
// handlers, whose closing of the databases a run cut off needs not (their
// journals undo what it left unfinished) and which could wait on that run.
void richiestaFine(int segnale)
{
    if (statoFine == richiestaInAttesa)
        ::_exit(128 + segnale);
    if (statoFine == chiusuraInCorso)
        return;
    statoFine = richiestaInAttesa;
    const int salvato = errno;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(finePipe[1], &c, 1);
    errno = salvato;
}

// How deep the program is in the events let run by commands that have not
// returned (their doEvents).
int eventiDiComandi = 0;

// Acted on only where the program waits for the user: in its loop, in a
// modal window's or a message box's. Inside a running command it waits for
// the command to return, so that nothing the command works on is closed
// under it. A window on top closes first, as its close box would: the code
// that waits for it goes on, and the rest closes once that code has returned.
void chiudiComeLUtente()
{
    if (eventiDiComandi > 0) {
        QTimer::singleShot(20, &chiudiComeLUtente);
        return;
    }
    if (QWidget* modale = QApplication::activeModalWidget()) {
        if (modale->close()) {
            QTimer::singleShot(0, &chiudiComeLUtente);
            return;
        }
    }
    statoFine = chiusuraInCorso;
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
    constexpr int segnali[] = {SIGTERM, SIGHUP, SIGINT};
    for (const int segnale : segnali)
        sigaddset(&sa.sa_mask, segnale); // one request at a time through the handler
    sa.sa_flags = SA_RESTART;
    for (const int segnale : segnali)
        ::sigaction(segnale, &sa, nullptr);
}

Application::EventiDiUnComando::EventiDiUnComando() { ++eventiDiComandi; }
Application::EventiDiUnComando::~EventiDiUnComando() { --eventiDiComandi; }

Application::AttesaDellUtente::AttesaDellUtente() : eventiDiComandi_(eventiDiComandi) { eventiDiComandi = 0; }
Application::AttesaDellUtente::~AttesaDellUtente() { eventiDiComandi = eventiDiComandi_; }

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
