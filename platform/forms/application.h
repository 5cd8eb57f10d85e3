#pragma once
#include <QApplication>

namespace platform::forms {

// The program's application object. A failure that an event handler does not
// catch is shown to the user, the pointer is put back, and the program goes
// on with its windows as they are, instead of ending.
class Application : public QApplication {
public:
    Application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* e) override;
};

} // namespace platform::forms
