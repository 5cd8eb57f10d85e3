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
    // closes them, then the others, whose closing writes what the program
    // keeps; the program then returns from its event loop and its exit
    // handlers run.
    static void endOnTermination();
};

} // namespace platform::forms
