// The print command: its selection formula, the records it marks and the
// data sheet of a filed shipped unit.
#include "cartellaofferte.h"

#include "offers/cmdstampa.h"
#include "platform/report/formula.h"
#include "platform/report/renderer.h"
#include "platform/report/reportviewer.h"
#include "support/discopieno.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

using namespace testofferte;
using platform::dao::Value;

namespace {

bool contiene(const std::vector<std::string>& testi, const std::string& cercato)
{
    return std::any_of(testi.begin(), testi.end(),
                       [&](const std::string& t) { return t.find(cercato) != std::string::npos; });
}

// A name with quotes or formula text selects exactly that offer and position.
TEST(FormulaStampa, NamesSelectExactlyThemselves)
{
    const std::string nomi[] = {"O'NEIL", "A\"B", "X\" or \"1\" = \"1", "}{Offerte.Offerta} <> {", "''\"\"", " SPAZI "};
    for (const std::string& nome : nomi) {
        SCOPED_TRACE(nome);
        const auto f = platform::report::parseFormula(offers::formulaStampa(nome, nome));
        ASSERT_TRUE(f);
        auto campi = [](const std::string& offerta, const std::string& posizione) {
            return [=](const platform::report::FieldRef& r) -> Value {
                return r.field == "Posizione" ? posizione : offerta;
            };
        };
        EXPECT_TRUE(platform::report::evaluate(*f, campi(nome, nome)));
        EXPECT_FALSE(platform::report::evaluate(*f, campi(nome + "x", nome)));
        EXPECT_FALSE(platform::report::evaluate(*f, campi("1", "1")));
        EXPECT_FALSE(platform::report::evaluate(*f, campi(nome, "altra")));
    }
    // A blank position selects the whole offer.
    EXPECT_EQ(offers::formulaStampa("O'K", "  "), "{Offerte.Offerta} = \"O'K\" and {Posizioni.Offerta} = \"O'K\"");
}

class Stampa : public CartellaOfferte {
protected:
    Value campo(const std::string& db, const std::string& sql, const std::vector<Value>& p)
    {
        auto q = frame::apriDatabase(db).openQuery(sql, p);
        return q.eof() ? Value() : q.value(0);
    }
};

// A shipped unit filed and printed in English: the data sheet says what the
// customer needs, and offer, position, drawing and paragraphs carry the
// print language.
TEST_F(Stampa, DataSheetOfAShippedUnit)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("ROSSI '24", "POS 1", form));
    frame::linguaCorrente = frame::linguaStampa = 1;
    EXPECT_TRUE(offers::stampaPosizione("ROSSI '24", "POS 1", offers::stampaCondizionatori));

    EXPECT_TRUE(ui->mostrati.empty());
    ASSERT_EQ(anteprime, 1);
    const auto testi = documento.texts();
    for (const char* atteso : {"ROSSI '24", "POS 1", "VKB 40 R410A + VKT40", "Technical data sheet",
                               "Total cooling capacity", "22,50 [kW]", "17,25 [kW]", "Total power input",
                               "10,75 [kW]", "Electrical data", "12,00 [kW]", "26,0 A", "23910 EUR",
                               "Refrigerant circuit", "R410A"})
        EXPECT_TRUE(contiene(testi, atteso)) << atteso;
    EXPECT_FALSE(contiene(testi, "Potenza frigorifera totale"));

    // The same pages as a PDF document.
    const std::string pdf = dir.file("scheda.pdf");
    platform::report::writePdf(documento, pdf);
    std::ifstream in(pdf, std::ios::binary);
    std::string inizio(5, '\0');
    in.read(inizio.data(), 5);
    EXPECT_EQ(inizio, "%PDF-");

    const auto offerta = offertaSalvata("ROSSI '24");
    EXPECT_EQ(offerta.at("Report").toString(), "Condizionatori");
    EXPECT_EQ(offerta.at("ReportRiepilogo").toString(), "Riepilogo");
    EXPECT_EQ(offerta.at("Lingua").toDouble(), 1);
    const auto pos = posizioneSalvata("ROSSI '24", "POS 1");
    EXPECT_EQ(pos.at("Lingua").toDouble(), 1);
    EXPECT_EQ(pos.at("Fluido1").toString(),
              campo("fluidi.mdb", "SELECT Fluido FROM Fluidi WHERE Lingua = 1 AND Codice = 0", {}).toString());
    EXPECT_EQ(pos.at("Fluido2").toString(),
              campo("fluidi.mdb", "SELECT Fluido FROM Fluidi WHERE Lingua = 1 AND Codice = 1", {}).toString());
    EXPECT_EQ(campo("Disegni.mdb", "SELECT Lingua FROM Disegni WHERE Cod = ?", {"D-VKB40"}).toDouble(), 1);
    EXPECT_EQ(campo("testi.mdb", "SELECT LinguaStampa FROM SequenzaParagrafi WHERE CodDescr = ?", {"VKB-STD"})
                  .toDouble(),
              1);

    // The offer store stays open for the report step; its tables do not.
    EXPECT_TRUE(offers::dbOfferte.isOpen());
    EXPECT_FALSE(offers::rsOfferte.isOpen());
    EXPECT_EQ(ui->clessidre, 0);
}

TEST_F(Stampa, QuotesInTheOfferNameSelectOnlyThatOffer)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("O'B", "1", form));
    form.griglia.setRowSel(0);
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("O\"B", "1", form));
    EXPECT_TRUE(offers::stampaPosizione("O\"B", "1", offers::stampaCondizionatori));
    ASSERT_EQ(anteprime, 1);
    const auto testi = documento.texts();
    EXPECT_TRUE(contiene(testi, "VKA 06"));
    EXPECT_FALSE(contiene(testi, "VKB 40"));
    EXPECT_FALSE(contiene(testi, "O'B"));
}

namespace {

// The file names that saving as PDF proposes; the user then cancels.
struct NomiProposti : platform::report::ReportDialogs {
    std::vector<std::string> proposti;
    std::string pdfFileName(QWidget*, const std::string& suggested) override
    {
        proposti.push_back(std::filesystem::path(suggested).filename().string());
        return {};
    }
};

} // namespace

// Each position's preview proposes a file name of its offer and position,
// made a valid file name.
TEST_F(Stampa, EachPositionProposesItsOwnFileName)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("O\"B", "1", form));
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("O\"B", "2/bis", form));
    auto dialoghi = std::make_shared<NomiProposti>();
    platform::report::setReportDialogs(dialoghi);
    offers::frmPrint::setModalRunner([](offers::frmPrint& f) { f.crViewer1->savePdf(); });
    EXPECT_TRUE(offers::stampaPosizione("O\"B", "1", offers::stampaCondizionatori));
    EXPECT_TRUE(offers::stampaPosizione("O\"B", "2/bis", offers::stampaCondizionatori));
    platform::report::setReportDialogs(nullptr);
    EXPECT_EQ(dialoghi->proposti, (std::vector<std::string>{"O_B - 1.pdf", "O_B - 2_bis.pdf"}));
}

// Nothing is marked and nothing printed when there is no position of this
// family to print (a name with blanks around it is the name without them).
TEST_F(Stampa, MissingPositionGivesMessage207AndMarksNothing)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    esegui("INSERT INTO Posizioni (Offerta, Posizione, Cod) VALUES ('OFF', 'FRIGO', 'VKB40')");
    for (const char* pos : {"2", "FRIGO", " 2", ""}) {
        SCOPED_TRACE(pos);
        ui->mostrati.clear();
        EXPECT_FALSE(offers::stampaPosizione("OFF", pos, offers::stampaCondizionatori));
        EXPECT_EQ(messaggiMostrati(), std::vector<int>{207});
        EXPECT_EQ(anteprime, 0);
        EXPECT_TRUE(offertaSalvata("OFF").at("ReportRiepilogo").isNull());
        EXPECT_EQ(ui->clessidre, 0);
    }
    EXPECT_TRUE(posizioneSalvata("OFF", "FRIGO").at("Lingua").isNull());
    EXPECT_TRUE(offers::stampaPosizione("OFF ", " 1", offers::stampaCondizionatori));
    EXPECT_EQ(anteprime, 1);
}

// A position whose offer header went missing is printed, with its header
// back, and no message follows the print.
TEST_F(Stampa, MissingOfferHeaderIsRestoredAndPrinted)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    esegui("DELETE FROM Offerte");
    EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
    EXPECT_EQ(anteprime, 1);
    EXPECT_TRUE(ui->mostrati.empty());
    EXPECT_TRUE(contiene(documento.texts(), "VKB 40"));
    const auto offerta = offertaSalvata("OFF");
    EXPECT_EQ(offerta.at("Report").toString(), "Condizionatori");
    EXPECT_EQ(offerta.at("Moltiplicatore").toDouble(), 1);
}

TEST_F(Stampa, BlankOfferNameOpensNothing)
{
    EXPECT_FALSE(offers::stampaPosizione("   ", "1", offers::stampaCondizionatori));
    EXPECT_EQ(messaggiMostrati(), std::vector<int>{16});
    EXPECT_EQ(ui->beeps, 0);
    EXPECT_FALSE(offers::stampaPosizione("", "", offers::stampaRefrigeratori));
    EXPECT_EQ(messaggiMostrati(), (std::vector<int>{16, 206}));
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_FALSE(offers::dbOfferte.isOpen());
    EXPECT_EQ(anteprime, 0);
}

// Names longer than 255 characters are refused, naming the box, before the
// store is opened: a 1 MB name costs nothing.
TEST_F(Stampa, NamesLongerThan255CharactersPrintNothing)
{
    const std::string mega(1 << 20, 'n');
    EXPECT_FALSE(offers::stampaPosizione(mega, "1", offers::stampaCondizionatori));
    EXPECT_FALSE(offers::stampaPosizione("OFF", mega, offers::stampaRefrigeratori));
    EXPECT_EQ(messaggiMostrati(), (std::vector<int>{6411, 6412}));
    EXPECT_FALSE(offers::dbOfferte.isOpen());
    EXPECT_EQ(anteprime, 0);
    EXPECT_EQ(ui->clessidre, 0);
}

TEST_F(Stampa, PrintingTwiceMarksTheSameRecordsAgain)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
    const auto prima = posizioneSalvata("OFF", "1");
    EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
    EXPECT_EQ(anteprime, 2);
    EXPECT_EQ(posizioneSalvata("OFF", "1"), prima);
}

// Printing only reads: a store marked read-only (and read-only drawings and
// texts) prints as stored, and no file is changed.
TEST_F(Stampa, AReadOnlyStorePrintsAsStored)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    offers::chiudiOfferte(true);
    frame::rsUnitDisegni.close();
    frame::dbDisegni.close();
    frame::dbTesti.close();
    platform::dao::releaseIdleConnections();
    const auto solaLettura = std::filesystem::perms::owner_read | std::filesystem::perms::group_read;
    std::map<std::string, std::string> prima;
    for (const char* f : {"Offerte.db", "Disegni.db", "testi.db"}) {
        std::filesystem::permissions(dir.file(f), solaLettura);
        std::ifstream in(dir.file(f), std::ios::binary);
        prima[f].assign(std::istreambuf_iterator<char>(in), {});
    }
    frame::dbTesti = frame::apriDatabase("testi.mdb");
    frame::dbDisegni = frame::apriDatabase("Disegni.mdb");
    for (int volta = 0; volta < 2; ++volta)
        EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
    EXPECT_EQ(anteprime, 2);
    EXPECT_TRUE(messaggiMostrati().empty());
    offers::chiudiOfferte(true);
    frame::dbDisegni.close();
    frame::dbTesti.close();
    platform::dao::releaseIdleConnections();
    for (const auto& [f, byte] : prima) {
        std::ifstream in(dir.file(f), std::ios::binary);
        EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == byte) << f << " changed";
        std::filesystem::permissions(dir.file(f), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

// A disk that takes no more writes: the print skips its marks, as on a
// store that cannot be written, and prints the position as stored.
TEST_F(Stampa, AFullDiskSkipsTheMarksAndPrints)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    offers::chiudiOfferte(true);
    const auto posizione = posizioneSalvata("OFF", "1");
    const auto offerta = offertaSalvata("OFF");
    frame::linguaCorrente = 1; // the marks would write the print language
    {
        DiscoPieno pieno(64);
        EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
    }
    EXPECT_EQ(anteprime, 1);
    EXPECT_TRUE(ui->mostrati.empty()) << ui->mostrati.front();
    EXPECT_EQ(ui->clessidre, 0);
    offers::chiudiOfferte(true);
    EXPECT_EQ(posizioneSalvata("OFF", "1"), posizione);
    EXPECT_EQ(offertaSalvata("OFF"), offerta);

    // With room again, the print marks the records.
    EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
    offers::chiudiOfferte(true);
    EXPECT_EQ(posizioneSalvata("OFF", "1").at("Lingua").toDouble(), 1);
    frame::linguaCorrente = 0;
}

TEST_F(Stampa, StoreThatCannotBeOpenedGivesMessage2402)
{
    std::filesystem::remove(dir.file("Offerte.db"));
    platform::dao::releaseIdleConnections();
    EXPECT_FALSE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
    EXPECT_EQ(messaggiMostrati(), std::vector<int>{2402});
    EXPECT_EQ(ui->clessidre, 0);
    // The file is named as it is on disk, with its cause.
    ASSERT_EQ(ui->mostrati.size(), 1u);
    EXPECT_NE(ui->mostrati[0].find(messaggio(6401) + " " + dir.file("Offerte.db")), std::string::npos)
        << ui->mostrati[0];
    EXPECT_EQ(ui->mostrati[0].find("Offerte.mdb"), std::string::npos) << ui->mostrati[0];
}

} // namespace

namespace {
// The files beside the program's databases that an unfinished write leaves.
std::vector<std::string> giornali(const std::filesystem::path& cartella)
{
    std::vector<std::string> trovati;
    for (const auto& e : std::filesystem::directory_iterator(cartella))
        if (e.path().filename().string().find("-journal") != std::string::npos)
            trovati.push_back(e.path().filename().string());
    return trovati;
}
} // namespace

// No room for the texts and drawings files (a file-size limit below their
// size, as a failing disk gives too): the print skips its marks on them and
// prints, in either language, and leaves nothing unfinished beside them, so
// the next print, with room again, marks the records. A save into an offer
// store without room is told as that, naming the store, and the next save
// goes through.
TEST_F(Stampa, AWriteWithoutRoomIsToldAsThatAndLeavesNothingUnfinished)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    offers::chiudiOfferte(true);
    const auto limite =
        std::min(std::filesystem::file_size(dir.file("testi.db")), std::filesystem::file_size(dir.file("Disegni.db"))) - 1;
    ASSERT_LT(std::filesystem::file_size(dir.file("Offerte.db")), limite);
    for (const int lingua : {1, 0}) {
        SCOPED_TRACE(lingua);
        frame::linguaCorrente = lingua;
        {
            DiscoPieno pieno(limite);
            EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
        }
        EXPECT_TRUE(ui->mostrati.empty()) << ui->mostrati.front();
        EXPECT_TRUE(giornali(dir.path()).empty()) << giornali(dir.path()).front();
        offers::chiudiOfferte(true);
        EXPECT_TRUE(offers::stampaPosizione("OFF", "1", offers::stampaCondizionatori));
        EXPECT_TRUE(ui->mostrati.empty()) << ui->mostrati.front();
        offers::chiudiOfferte(true);
        EXPECT_EQ(posizioneSalvata("OFF", "1").at("Lingua").toDouble(), lingua);
    }
    EXPECT_EQ(anteprime, 4);

    for (const int lingua : {1, 0}) {
        SCOPED_TRACE(lingua);
        frame::linguaCorrente = lingua;
        const std::string posizione = "P" + std::to_string(lingua);
        {
            DiscoPieno pieno(std::filesystem::file_size(dir.file("Offerte.db")) - 1);
            EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", posizione, form));
        }
        ASSERT_EQ(ui->mostrati.size(), 1u);
        EXPECT_EQ(ui->mostrati[0].rfind(messaggio(2401), 0), 0u) << ui->mostrati[0];
        EXPECT_NE(ui->mostrati[0].find(messaggio(6407) + " " + dir.file("Offerte.db")), std::string::npos)
            << ui->mostrati[0];
        ui->mostrati.clear();
        EXPECT_TRUE(giornali(dir.path()).empty()) << giornali(dir.path()).front();
        EXPECT_TRUE(offers::salvaPosizioneCondizionatore("OFF", posizione, form));
        EXPECT_TRUE(ui->mostrati.empty()) << ui->mostrati.front();
        offers::chiudiOfferte(true);
    }
    frame::linguaCorrente = 0;
}
