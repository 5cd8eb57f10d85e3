#pragma once
#include <QApplication>

#include <exception>
#include <functional>
#include <string>

namespace platform::forms {

// The program's application object. A failure that an event handler does not
// catch is shown to the user, the pointer is put back, and the program goes
// on with its windows as they are, instead of ending.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* e) override;

    // How such a failure is told: the program's own words for it, in place
    // of the failure's own text (which stays the text when none is set).
    using Descrizione = std::function<std::string(const std::exception&)>;
    static void setDescrizione(Descrizione d);
    static std::string descrivi(const std::exception& e);

    // From now on a request to end (SIGTERM of a desktop that logs out or of
    // a service manager, SIGHUP, SIGINT) ends the program as closing its
    // windows does: the windows open on top close first, as their close box
    // closes them (a question so closed is left without a choice), then the
    // others, whose closing writes what the program keeps; the program then
    // returns from its event loop and its exit handlers run. A request that
    // comes while a command runs is acted on once the command has returned.
    // A second request while the first waits for a command, or a second or
    // more after the first (whatever it closed: the command that opened the
    // window may go on and never return), ends the program at once with
    // status 128 + the signal's number; one that comes with the first is the
    // first one again.
    static void endOnTermination();

    // For its life, the events that run are let run by a command that has
    // not returned (its doEvents): a request to end waits for it. A window
    // or event loop opened meanwhile is a wait for the user, which a request
    // to end closes, whoever opened it.
    class EventiDiUnComando {
    public:
        EventiDiUnComando();
        ~EventiDiUnComando();
        EventiDiUnComando(const EventiDiUnComando&) = delete;
        EventiDiUnComando& operator=(const EventiDiUnComando&) = delete;
    };
};

} // namespace platform::forms
