// A window is closed while a command of its own runs and lets events run:
// the catalogue calibration, started from the user-level form that the
// menu's handler opened. Neither form is unloaded or deleted under the
// command; the one asked to close closes once the command has returned.
// Each case is the program itself in a process of its own, so that a form
// used after its deletion ends that process, not the tests.
#include "frame/app/frmprincipaleage.h"
#include "frame/core/globals.h"
#include "frame/forms/frmpassword.h"
#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "platform/forms/desktopui.h"
#include "programmaavviato.h"
#include "support/contenutofile.h"
#include "support/tempfolder.h"
#include "support/terminazione.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using platform::forms::Form;
using platform::forms::SharedForm;

namespace {

bool formeCaricate()
{
    return SharedForm<frame::frmPassword>::exists() && SharedForm<frame::frmPrincipaleAGE>::exists();
}

// The desktop without its boxes: each message's text is written to a file,
// marked when the forms of the command were already unloaded when it came.
struct MessaggiAnnotati : platform::forms::DesktopUi {
    explicit MessaggiAnnotati(std::string file) : file_(std::move(file)) {}
    int msgBox(const platform::MessageRequest& m) override
    {
        std::ofstream(file_, std::ios::app) << m.prompt << (formeCaricate() ? "" : " [form unloaded]") << "\n";
        return platform::rispostaSenzaScelta(m.code);
    }

private:
    std::string file_;
};

// One way to close one of the two windows, and whether the user-level form
// is closed once the command has returned.
struct Chiusura {
    const char* nome;
    std::function<Form&()> finestra;
    std::function<void(Form&)> chiudi;
    bool passwordChiusa;
};

void PrintTo(const Chiusura& c, std::ostream* os) { *os << c.nome; }

Form& password() { return frame::frmPassword::instance(); }
Form& menu() { return frame::frmPrincipaleAGE::instance(); }

// The request of the window system's close box, through the platform window.
void richiestaDelSistema(Form& f) { f.windowHandle()->close(); }
// A close event sent to its window as the window system sends it.
void eventoDiChiusura(Form& f)
{
    QCloseEvent e;
    QCoreApplication::sendEvent(f.windowHandle(), &e);
}
void unloadDalCodice(Form& f) { f.unload(); }
void escape(Form& f) { QTest::keyClick(&f, Qt::Key_Escape); }

const Chiusura chiusure[] = {
    {"PasswordFormWindowSystemClose", password, richiestaDelSistema, true},
    {"PasswordFormCloseEvent", password, eventoDiChiusura, true},
    {"PasswordFormUnloadFromCode", password, unloadDalCodice, true},
    // The form takes no input during the calibration.
    {"PasswordFormEscape", password, escape, false},
    {"MenuWindowSystemClose", menu, richiestaDelSistema, false},
    {"MenuCloseEvent", menu, eventoDiChiusura, false},
    {"MenuUnloadFromCode", menu, unloadDalCodice, false},
    {"MenuEscape", menu, escape, false},
};

struct ChiusuraDuranteLaTaratura : ::testing::TestWithParam<Chiusura> {};

} // namespace

TEST_P(ChiusuraDuranteLaTaratura, WaitsForTheCommandAndDeletesNothingUnderIt)
{
    const Chiusura& c = GetParam();
    if (eseguitoDaSolo()) {
        TempFolder cartella;
        avviaIlProgramma(cartella, std::make_shared<MessaggiAnnotati>(cartella.file("messaggi.txt")));
        QTimer::singleShot(0, [] {
            QTest::mousePress(frame::frmPrincipaleAGE::instance().Image1, Qt::LeftButton,
                              Qt::ControlModifier | Qt::AltModifier);
        });
        QTimer::singleShot(50, [&c] {
            auto& f = frame::frmPassword::instance();
            QTest::keyClicks(f.txtChiave, "orvtaratura");
            // The first events the calibration lets run close the window.
            QTimer::singleShot(0, [&c] { c.chiudi(c.finestra()); });
            QTest::mouseClick(f.cmdAllinea, Qt::LeftButton);
            std::ofstream(frame::percorsoApp + "password.txt")
                << (SharedForm<frame::frmPassword>::exists() ? "aperta" : "chiusa");
            ::kill(::getpid(), SIGTERM);
        });
        std::exit(QApplication::exec());
    }
    TempFolder esterna;
    ASSERT_TRUE(finitoDaSe(rieseguiDaSolo(esterna.path())));
    const fs::path programma = cartellaDelProcesso(esterna.path());
    EXPECT_EQ(leggiFile((programma / "messaggi.txt").string()),
              "CHILLER: Dati aggiornati.\nCONDIZIONATORI: Dati aggiornati.\n");
    EXPECT_EQ(leggiFile((programma / "password.txt").string()), c.passwordChiusa ? "chiusa" : "aperta");
    const auto db = platform::dao::Database::open((programma / "Refrigeratori.db").string(),
                                                  platform::password(platform::PasswordSetting::Database));
    EXPECT_EQ(db.openQuery("PRAGMA integrity_check").value(0).toString(), "ok");
}

INSTANTIATE_TEST_SUITE_P(Finestre, ChiusuraDuranteLaTaratura, ::testing::ValuesIn(chiusure),
                         [](const auto& info) { return std::string(info.param.nome); });
