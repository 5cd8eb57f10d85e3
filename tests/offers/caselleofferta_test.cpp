// The offer and position boxes of every selection form, air conditioners
// and chillers alike: going back into the offer box keeps the position
// typed, also where the offer changes; the names are taken without the
// blanks around them, for the save, the print and the position list, and
// find the offers and positions that earlier builds stored with blanks; a
// save shows in both lists at once.
#include "aircond/frmcondizionatori.h"
#include "aircond/frmcondizionatori_lumidar.h"
#include "aircond/frmcondizionatori_m.h"
#include "chillers/frmmotocond.h"
#include "chillers/frmrefrigeratoriage.h"

#include "frame/core/messaggi.h"
#include "offers/frmprint.h"
#include "offers/modofferte.h"
#include "platform/basic/regional.h"
#include "platform/basic/ui.h"
#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "support/messaggiregistrati.h"
#include "support/primariga.h"
#include "support/programma.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using platform::forms::ComboBox;
using platform::forms::ss;

namespace {

// A selection form as these tests work it: its boxes, a selection that
// picks a rated row, its save and print commands.
struct Modulo {
    std::unique_ptr<platform::forms::Form> form;
    ComboBox* offerte = nullptr;
    ComboBox* posizioni = nullptr;
    QWidget* cmdSalva = nullptr;
    std::function<bool()> seleziona;
    std::function<void()> salva, stampa;
};

template <class F>
Modulo modulo(std::unique_ptr<F> f)
{
    F& r = *f;
    r.load();
    r.show();
    QApplication::setActiveWindow(&r);
    Modulo m;
    m.offerte = r.cmbOfferte;
    m.posizioni = r.cmbPosizioni;
    m.cmdSalva = r.cmdSalvaOfferta;
    m.seleziona = [&r] { return selezionaPrimaRiga(r); };
    m.salva = [&r] { r.cmdSalvaOfferta_Click(); };
    m.stampa = [&r] { r.cmdStampa_Click(); };
    m.form = std::move(f);
    return m;
}

const struct {
    const char* nome;
    std::function<Modulo()> apri;
} forme[] = {
    {"air-cooled",
     [] {
         auto f = std::make_unique<aircond::frmCondizionatori>();
         f->BelvantaAria = true;
         return modulo(std::move(f));
     }},
    {"monoblock", [] { return modulo(std::make_unique<aircond::frmCondizionatori_M>()); }},
    {"Dual Fluid",
     [] {
         auto f = std::make_unique<aircond::frmCondizionatori_Lumidar>();
         f->DualFluid = true;
         return modulo(std::move(f));
     }},
    {"chillers", [] { return modulo(std::make_unique<chillers::frmRefrigeratoriAGE>()); }},
    {"condensing units", [] { return modulo(std::make_unique<chillers::frmMotocond>()); }},
};

std::vector<std::string> voci(const ComboBox& c)
{
    std::vector<std::string> v;
    for (int i = 0; i < c.listCount(); ++i)
        v.push_back(c.listText(i));
    return v;
}

class CaselleOfferta : public ::testing::Test {
protected:
    void SetUp() override
    {
        copiaProgramma(dir.path());
        regionale = platform::Regional::current();
        platform::Regional::setCurrent({'.', ','});
        ui = std::make_shared<MessaggiRegistrati>();
        platform::setUi(ui);
        offers::frmPrint::setModalRunner([this](offers::frmPrint&) { ++anteprime; });
        programma.emplace(dir.path().string());
    }
    void TearDown() override
    {
        offers::frmPrint::setModalRunner(nullptr);
        offers::chiudiOfferte(true);
        programma.reset();
        platform::setUi(nullptr);
        platform::Regional::setCurrent(regionale);
    }
    platform::dao::Database offerte() const
    {
        return platform::dao::Database::open(dir.file("Offerte.db"),
                                             platform::password(platform::PasswordSetting::Database));
    }
    // The first column of the rows of `sql` whose offer is like `offerta`
    // with anything around it, as stored.
    std::vector<std::string> nomi(const std::string& sql, const std::string& offerta) const
    {
        std::vector<std::string> v;
        for (auto rs = offerte().openQuery(sql + " WHERE Offerta LIKE ?", {"%" + offerta + "%"}); !rs.eof();
             rs.moveNext())
            v.push_back(rs.value(0).toString());
        return v;
    }
    int mostrati(std::int16_t messaggio) const
    {
        return static_cast<int>(std::count(ui->messaggi.begin(), ui->messaggi.end(), frame::testoMessaggio(messaggio)));
    }

    TempFolder dir;
    platform::Regional regionale;
    std::shared_ptr<MessaggiRegistrati> ui;
    std::optional<ProgrammaAperto> programma;
    int anteprime = 0;
};

} // namespace

TEST_F(CaselleOfferta, GoingBackIntoTheOfferBoxKeepsThePositionUnlessTheOfferChanges)
{
    offerte().executeScript("INSERT INTO Offerte (Offerta) VALUES ('ROSSI'), ('BIANCHI');"
                            "INSERT INTO Posizioni (Offerta, Posizione) VALUES ('ROSSI', 'P1'), ('ROSSI', 'P2'),"
                            " ('BIANCHI', 'B1');");
    for (const auto& c : forme) {
        SCOPED_TRACE(c.nome);
        Modulo m = c.apri();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.form.get()));
        auto lascia = [&] { // from the offer box to the position box
            m.offerte->setFocus();
            m.posizioni->setFocus();
            QApplication::processEvents();
        };
        m.offerte->setFocus();
        m.offerte->setEditText("ROSSI");
        lascia();
        EXPECT_EQ(voci(*m.posizioni), (std::vector<std::string>{"P1", "P2"}));
        EXPECT_EQ(ss(m.posizioni->currentText()), "");

        m.posizioni->setEditText("P3");
        lascia();
        EXPECT_EQ(ss(m.posizioni->currentText()), "P3") << "the offer unchanged";
        m.offerte->setEditText("ROSSI ");
        lascia();
        EXPECT_EQ(ss(m.posizioni->currentText()), "P3") << "a blank typed after the offer";
        EXPECT_EQ(voci(*m.posizioni), (std::vector<std::string>{"P1", "P2"}));
        const int rossi = m.offerte->findText("ROSSI");
        if (rossi >= 0) { // picked again from the list
            m.offerte->setCurrentIndex(rossi);
            EXPECT_EQ(ss(m.posizioni->currentText()), "P3") << "the same offer picked";
        }

        // Another offer: the position typed stays, one picked from the old
        // offer's list goes.
        m.offerte->setEditText("BIANCHI");
        lascia();
        EXPECT_EQ(voci(*m.posizioni), std::vector<std::string>{"B1"});
        EXPECT_EQ(ss(m.posizioni->currentText()), "P3") << "typed";
        m.posizioni->setCurrentIndex(0);
        m.offerte->setEditText("ROSSI");
        lascia();
        EXPECT_EQ(voci(*m.posizioni), (std::vector<std::string>{"P1", "P2"}));
        EXPECT_EQ(ss(m.posizioni->currentText()), "") << "picked from the old list";
        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0];
    }
}

// The offer's name typed wrong, the position typed, the offer corrected by
// keys: the save files the position under the corrected offer.
TEST_F(CaselleOfferta, CorrectingTheOfferKeepsThePositionTyped)
{
    int n = 0;
    for (const auto& c : forme) {
        SCOPED_TRACE(c.nome);
        const std::string numero = std::to_string(++n);
        Modulo m = c.apri();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m.form.get()));
        ASSERT_TRUE(m.seleziona());
        ui->messaggi.clear();
        m.offerte->setFocus();
        QTest::keyClicks(m.offerte->lineEdit(), QString::fromStdString(numero + " uffici rosi"));
        m.posizioni->setFocus();
        QTest::keyClicks(m.posizioni->lineEdit(), QString::fromStdString("p1" + numero));
        m.offerte->setFocus();
        QTest::keyClick(m.offerte->lineEdit(), Qt::Key_End);
        QTest::keyClick(m.offerte->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(m.offerte->lineEdit(), "si");
        ASSERT_EQ(ss(m.offerte->currentText()), numero + " UFFICI ROSSI");
        m.cmdSalva->setFocus();
        QApplication::processEvents();
        QTest::mouseClick(m.cmdSalva, Qt::LeftButton);

        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0];
        EXPECT_EQ(ss(m.posizioni->currentText()), "P1" + numero);
        EXPECT_EQ(nomi("SELECT Offerta || '/' || Posizione FROM Posizioni", numero + " UFFICI"),
                  std::vector<std::string>{numero + " UFFICI ROSSI/P1" + numero});
    }
}

// Filed positions are in the position list, and a new offer in the offer
// list, as soon as the save ends; the boxes keep the names saved.
TEST_F(CaselleOfferta, ASavedPositionIsInBothListsAtOnce)
{
    int n = 0;
    for (const auto& c : forme) {
        SCOPED_TRACE(c.nome);
        const std::string offerta = "ROSSI " + std::to_string(++n);
        Modulo m = c.apri();
        ASSERT_TRUE(m.seleziona());
        ui->messaggi.clear();
        m.offerte->setEditText(QString::fromStdString(offerta));
        m.posizioni->setEditText("P1");
        m.salva();
        EXPECT_EQ(voci(*m.posizioni), std::vector<std::string>{"P1"}) << "a new offer";
        const auto offerteElencate = voci(*m.offerte);
        EXPECT_EQ(std::count(offerteElencate.begin(), offerteElencate.end(), offerta), 1);
        m.posizioni->setEditText("P3");
        m.salva();
        EXPECT_EQ(voci(*m.posizioni), (std::vector<std::string>{"P1", "P3"}));
        EXPECT_EQ(ss(m.offerte->currentText()), offerta);
        EXPECT_EQ(ss(m.posizioni->currentText()), "P3");
        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0];
    }
}

// A store as earlier builds wrote it, names as typed with blanks around
// them: the offer and its positions are listed, printed and saved into
// under their names without the blanks; the stored names stay.
TEST_F(CaselleOfferta, OffersAndPositionsStoredWithBlanksAreReached)
{
    int n = 0;
    for (const auto& c : forme) {
        SCOPED_TRACE(c.nome);
        const std::string offerta = "VECCHIO " + std::to_string(++n);
        {
            Modulo m = c.apri();
            ASSERT_TRUE(m.seleziona());
            m.offerte->setEditText(QString::fromStdString(offerta));
            for (const char* p : {"P1", "P9"}) {
                m.posizioni->setEditText(p);
                m.salva();
            }
        }
        offers::chiudiOfferte(true);
        const auto db = offerte();
        db.execute("UPDATE Offerte SET Offerta = Offerta || ' ' WHERE Offerta = ?", {offerta});
        db.execute("UPDATE Posizioni SET Offerta = Offerta || ' ' WHERE Offerta = ?", {offerta});
        db.execute("UPDATE Posizioni SET Posizione = ' P9 ' WHERE Posizione = 'P9' AND Offerta = ?", {offerta + " "});

        Modulo m = c.apri();
        ASSERT_TRUE(m.seleziona());
        ui->messaggi.clear();
        m.offerte->setFocus();
        m.offerte->setEditText(QString::fromStdString(offerta));
        m.posizioni->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(voci(*m.posizioni), (std::vector<std::string>{"P1", "P9"}));

        for (const char* p : {"P1", "P9"}) {
            SCOPED_TRACE(p);
            m.posizioni->setEditText(p);
            const int prima = anteprime;
            m.stampa();
            EXPECT_EQ(anteprime, prima + 1);
        }
        EXPECT_EQ(mostrati(207), 0);

        // A new position goes under the offer's one header; a stored one is
        // the one asked about.
        m.posizioni->setEditText("P2");
        m.salva();
        m.posizioni->setEditText("P9");
        m.salva();
        EXPECT_EQ(mostrati(18), 1);
        EXPECT_EQ(ui->messaggi.size(), 1u) << ui->messaggi[0];
        EXPECT_EQ(nomi("SELECT Offerta FROM Offerte", offerta), std::vector<std::string>{offerta + " "});
        auto posizioni = nomi("SELECT Offerta || '/' || Posizione FROM Posizioni", offerta);
        std::sort(posizioni.begin(), posizioni.end());
        EXPECT_EQ(posizioni, (std::vector<std::string>{offerta + " / P9 ", offerta + " /P1", offerta + " /P2"}));
        const auto offerteElencate = voci(*m.offerte);
        EXPECT_EQ(std::count(offerteElencate.begin(), offerteElencate.end(), offerta), 1);
        EXPECT_EQ(voci(*m.posizioni), (std::vector<std::string>{"P1", "P2", "P9"}));
    }
}

TEST_F(CaselleOfferta, NamesAreTakenWithoutTheBlanksAroundThem)
{
    int n = 0;
    for (const auto& c : forme) {
        SCOPED_TRACE(c.nome);
        const std::string offerta = "IMPIANTO " + std::to_string(++n);
        Modulo m = c.apri();
        ASSERT_TRUE(m.seleziona());
        ui->messaggi.clear();
        m.offerte->setEditText(QString::fromStdString(" " + offerta + " "));
        m.posizioni->setEditText("UTA 1 ");
        m.salva();
        EXPECT_TRUE(ui->messaggi.empty()) << ui->messaggi[0];
        // Typed again without the blanks: the same position, which the save
        // asks before replacing.
        m.offerte->setEditText(QString::fromStdString(offerta));
        m.posizioni->setEditText("UTA 1");
        m.salva();
        EXPECT_EQ(mostrati(18), 1);
        EXPECT_EQ(nomi("SELECT Offerta FROM Offerte", offerta), std::vector<std::string>{offerta});
        EXPECT_EQ(nomi("SELECT Offerta || '/' || Posizione FROM Posizioni", offerta),
                  std::vector<std::string>{offerta + "/UTA 1"});

        // The positions of the offer typed with a blank after it.
        m.offerte->setEditText(QString::fromStdString(offerta + " "));
        m.offerte->setFocus();
        m.posizioni->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(voci(*m.posizioni), std::vector<std::string>{"UTA 1"});

        // Printed under the names typed with blanks around them.
        m.offerte->setEditText(QString::fromStdString(offerta + " "));
        m.posizioni->setEditText(" UTA 1");
        const int prima = anteprime;
        ui->messaggi.clear();
        m.stampa();
        EXPECT_EQ(anteprime, prima + 1);
        EXPECT_EQ(mostrati(207), 0);
    }
}
