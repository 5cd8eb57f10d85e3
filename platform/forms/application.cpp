#include "application.h"
#include "platform/basic/ui.h"

#include <exception>

namespace platform::forms {

namespace {
Application::Descrizione& descrizione()
{
    static Application::Descrizione d;
    return d;
}
} // namespace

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
