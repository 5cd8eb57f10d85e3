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
};

} // namespace platform::forms
