#include "avvioprogramma.h"
#include "platform/forms/desktopui.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Orvisel");
    platform::forms::installDesktopUi();
    // A failure that nothing catches stops the program with its message.
    try {
        frame::Main();
        return app.exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, "Orvisel", QString::fromStdString(e.what()));
        return 1;
    }
}
