// Lastrivo, the report printer: lists the positions of its selections
// database and shows the data sheet of the chosen one.
#include "printer/frmstart.h"

#include "platform/forms/application.h"
#include "platform/forms/desktopui.h"

#include <csignal>

int main(int argc, char** argv)
{
    // A write past a file-size limit fails (EFBIG) and is told as a write
    // without room, instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    platform::forms::Application app(argc, argv);
    QApplication::setApplicationName("Lastrivo");
    platform::forms::installDesktopUi();
    platform::forms::Application::endOnTermination();
    auto* start = new printer::frmStart;
    start->showModeless(); // the program ends when it is closed
    return app.exec();
}
