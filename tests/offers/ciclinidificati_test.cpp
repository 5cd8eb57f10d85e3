// The system asks the program to end while a window that waits for the user
// is open inside a running command's events: whatever opened it, and
// however it waits (the print form's own loop, the file and print dialogs,
// a message box, a form, a bare event loop), the request closes it, the
// command returns and the program ends with status 0. Each case is the
// program in a process of its own, with its real handling of the signal.
#include "offers/frmprint.h"
#include "platform/basic/ui.h"
#include "platform/forms/application.h"
#include "platform/forms/desktopui.h"
#include "platform/forms/form.h"
#include "platform/report/reportviewer.h"
#include "support/contenutofile.h"
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <QApplication>
#include <QEventLoop>
#include <QPrinter>
#include <QTimer>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <ostream>

namespace {

struct Attesa {
    const char* nome;
    std::function<void()> apri;
};
void PrintTo(const Attesa& a, std::ostream* os) { *os << a.nome; }

const Attesa attese[] = {
    {"PrintForm", [] { offers::frmPrint().showModal(); }},
    {"PdfFileDialog", [] { platform::report::reportDialogs().pdfFileName(nullptr, "scheda.pdf"); }},
    {"PrintDialog",
     [] {
         QPrinter stampante;
         platform::report::reportDialogs().setupPrinter(nullptr, stampante);
     }},
    {"ErrorBoxOfTheViewer", [] { platform::report::reportDialogs().showError(nullptr, "guasto"); }},
    {"MessageBox", [] { platform::MsgBox("domanda", platform::vbYesNo, "Orvisel"); }},
    {"Form", [] { platform::forms::Form("frmProva").showModal(); }},
    {"EventLoop", [] { QEventLoop().exec(); }},
};

struct FineInUnaAttesa : ::testing::TestWithParam<Attesa> {};

} // namespace

TEST_P(FineInUnaAttesa, OpenedByARunningCommandIsClosedByTheRequest)
{
    const Attesa& attesa = GetParam();
    if (eseguitoDaSolo()) {
        TempFolder cartella;
        offers::frmPrint::setModalRunner(nullptr);
        platform::report::setReportDialogs(nullptr);
        platform::forms::Form::setModalRunner(nullptr);
        platform::setUi(std::make_shared<platform::forms::DesktopUi>());
        platform::forms::Application::endOnTermination();
        QTimer::singleShot(0, [&cartella, &attesa] {
            // A command that lets events run; what it runs meanwhile waits for the user.
            bool chiusa = false;
            QTimer::singleShot(0, [&chiusa, &attesa] {
                ::kill(::getpid(), SIGTERM);
                attesa.apri();
                chiusa = true;
            });
            while (!chiusa)
                platform::ui().doEvents();
            std::ofstream(cartella.file("comando.txt")) << "ritornato";
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path(), std::chrono::seconds(30))));
    EXPECT_EQ(leggiFile((cartellaDelProcesso(esterna.path()) / "comando.txt").string()), "ritornato");
}

INSTANTIATE_TEST_SUITE_P(Attese, FineInUnaAttesa, ::testing::ValuesIn(attese),
                         [](const auto& info) { return std::string(info.param.nome); });
