#include "desktopui.h"
#include "application.h"
#include "platform/basic/shell.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace platform::forms {

int DesktopUi::msgBox(const platform::MessageRequest& m)
{
    QMessageBox box;
    box.setText(QString::fromStdString(m.prompt));
    box.setWindowTitle(QString::fromStdString(m.title.empty() ? "Orvisel" : m.title));
    switch (m.code & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton b; int answer; };
    std::vector<B> buttons;
    switch (m.code & 7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore:
        buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
        break;
    case vbYesNoCancel:
        buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
        break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const B& b : buttons)
        set |= b.b;
    box.setStandardButtons(set);
    box.setDefaultButton(buttons.front().b);
    // Escape, the close box and the end of the program leave the box without
    // a choice: the answer that does nothing, never Yes.
    const int senzaScelta = rispostaSenzaScelta(m.code);
    for (const B& b : buttons)
        if (b.answer == senzaScelta)
            box.setEscapeButton(b.b);
    // The box waits for the user: the ordinary pointer over it, the hourglass
    // back afterwards if a long run is still going on.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int pressed = box.exec();
    QApplication::restoreOverrideCursor();
    for (const B& b : buttons)
        if (b.b == pressed)
            return b.answer;
    return senzaScelta;
}

void DesktopUi::doEvents()
{
    const Application::EventiDiUnComando comando;
    QCoreApplication::processEvents();
}

// Only what draws the windows and the pointer runs: a click or a key waits
// for the command, and so does a request to end the program.
void DesktopUi::waitEvents()
{
    const Application::EventiDiUnComando comando;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void DesktopUi::beep() { QApplication::beep(); }

void DesktopUi::setBusy(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void DesktopUi::endProgram()
{
    QApplication::closeAllWindows();
    QApplication::exit(0);
}

void installDesktopUi()
{
    platform::setUi(std::make_shared<DesktopUi>());
    platform::setUrlOpener([](const std::string& a) { QDesktopServices::openUrl(QUrl(QString::fromStdString(a))); });
}

} // namespace platform::forms
