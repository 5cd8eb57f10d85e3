#include "frmprint.h"
#include "modreport.h"

#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/scritturafile.h"
#include "frame/core/readers.h"

#include <QApplication>
#include <QVBoxLayout>

namespace offers {

namespace {
frmPrint::Runner& runner()
{
    static frmPrint::Runner r;
    return r;
}
} // namespace

frmPrint::frmPrint(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmPrint");
    setWindowTitle(QStringLiteral("PreView"));
    setWindowIcon(QApplication::windowIcon());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    resize(792, 573); // its designed size, before it is maximised
    crViewer1 = new platform::report::ReportViewer(this);
    crViewer1->setObjectName("crViewer1");
    auto* box = new QVBoxLayout(this); // keeps the viewer filling the window at every size
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(crViewer1);
    // The toolbar in the interface language.
    if (frame::dbTesti.isOpen()) {
        auto rs = frame::dbTesti.openTable("TestiVideo");
        rs.setIndex("PrimaryKey");
        rs.seek("=", {frame::linguaCorrente, std::string("frmPrint")});
        if (!rs.noMatch()) {
            std::vector<QString> parole;
            for (int i = 0; i <= 8; ++i)
                parole.push_back(QString::fromStdString(frame::leggiCampoTesto(rs, "d" + std::to_string(i))));
            crViewer1->setWords(parole);
        }
    }
    // A document not saved, a printer that cannot be used: in the program's words.
    crViewer1->setFailureTeller([](const std::exception& e) {
        if (const auto* d = dynamic_cast<const platform::report::DocumentNotWritten*>(&e))
            frame::mostraScritturaFallita(msgDocumentoNonSalvato, d->failure);
        else
            frame::mostraMessaggio(2402, descriviErroreStampa(e));
    });
}

void frmPrint::showModal()
{
    if (runner()) {
        runner()(*this);
        return;
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    crViewer1->setFocus();
    exec();
}

void frmPrint::setModalRunner(Runner r) { runner() = std::move(r); }

} // namespace offers
