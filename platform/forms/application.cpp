#include "application.h"
#include "form.h"
#include "platform/basic/ui.h"

#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <vector>

namespace platform::forms {

namespace {
Application::Descrizione& descrizione()
{
    static Application::Descrizione d;
    return d;
}

// The write end takes a byte in the signal handler; the event loop reads it.
int finePipe[2] = {-1, -1};

// No request yet; a request the program acts on (it has not come to it yet,
// it closes the windows on top, or the windows close); one waiting for a
// running command to return. The signal handler moves from the first to the
// second; chiudiComeLUtente, on the program's thread, between the other two.
enum : int { nessunaRichiesta, richiestaInCorso, richiestaInAttesa };
volatile std::sig_atomic_t statoFine = nessunaRichiesta;
timespec arrivoRichiesta{};

// How long after the first a second request is one of its own: far longer
// than a service manager's SIGTERM and SIGHUP sent together lie apart.
constexpr long attesaMassimaMs = 1000;

// A second request while the first waits for a command, or a second or more
// after the first whatever the program did with it (it has not come to it:
// a command that lets no events run; it closed a window and the command
// that opened it goes on and never returns), ends a program that does not
// come back: at once, without the exit handlers, whose closing of the
// databases a run cut off needs not (their journals undo what it left
// unfinished) and which could wait on that run. One that comes with the
// first changes nothing: the first ends the program.
void richiestaFine(int segnale)
{
    timespec ora{};
    ::clock_gettime(CLOCK_MONOTONIC, &ora);
    const long attesaMs =
        (ora.tv_sec - arrivoRichiesta.tv_sec) * 1000 + (ora.tv_nsec - arrivoRichiesta.tv_nsec) / 1000000;
    if (statoFine == richiestaInAttesa || (statoFine != nessunaRichiesta && attesaMs >= attesaMassimaMs))
        ::_exit(128 + segnale);
    if (statoFine != nessunaRichiesta)
        return;
    statoFine = richiestaInCorso;
    arrivoRichiesta = ora;
    const int salvato = errno;
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(finePipe[1], &c, 1);
    errno = salvato;
}

// The event-loop depth of each command's doEvents running, innermost last.
std::vector<int>& eventiDiComandi()
{
    static std::vector<int> livelli;
    return livelli;
}

// Whether the events that run now are a command's: its doEvents is the
// innermost wait, no event loop (a modal window, a message box, a dialog of
// the system's) opened inside it.
bool eventiDiUnComando()
{
    const auto& livelli = eventiDiComandi();
    return !livelli.empty() && livelli.back() == QThread::currentThread()->loopLevel();
}

// Acted on only where the program waits for the user: in its loop, in a
// modal window's or a message box's. Inside a running command it waits for
// the command to return, so that nothing the command works on is closed
// under it. A window on top closes first, as its close box would: the code
// that waits for it goes on, and the rest closes once that code has returned.
void chiudiComeLUtente()
{
    if (eventiDiUnComando()) {
        statoFine = richiestaInAttesa;
        QTimer::singleShot(20, &chiudiComeLUtente);
        return;
    }
    statoFine = richiestaInCorso;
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
    constexpr int segnali[] = {SIGTERM, SIGHUP, SIGINT};
    for (const int segnale : segnali)
        sigaddset(&sa.sa_mask, segnale); // one request at a time through the handler
    sa.sa_flags = SA_RESTART;
    for (const int segnale : segnali)
        ::sigaction(segnale, &sa, nullptr);
}

Application::EventiDiUnComando::EventiDiUnComando()
{
    eventiDiComandi().push_back(QThread::currentThread()->loopLevel());
}
Application::EventiDiUnComando::~EventiDiUnComando() { eventiDiComandi().pop_back(); }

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

namespace {
// Runs an event handler; a failure it does not catch is told to the user.
template <class Gestore>
bool senzaFallimenti(const Gestore& gestore)
{
    try {
        return gestore();
    } catch (const std::exception& ex) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        platform::MsgBox(Application::descrivi(ex), platform::vbCritical,
                         QCoreApplication::applicationName().toStdString());
    }
    return false;
}
} // namespace

bool Application::notify(QObject* receiver, QEvent* e)
{
    if (QThread::currentThread() != thread())
        return QApplication::notify(receiver, e);
    Form::Gestore gestore(receiver);
    const bool gestito = senzaFallimenti([&] { return QApplication::notify(receiver, e); });
    if (Form* f = gestore.fine())
        senzaFallimenti([f] {
            f->unload();
            return true;
        });
    return gestito;
}

} // namespace platform::forms
