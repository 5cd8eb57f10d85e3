// Saving a selected air conditioner as a position of an offer, and the
// position record it writes.
#include "cartellaofferte.h"

#include "offers/listeofferte.h"
#include "offers/scriviposizionecondizionatore.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace testofferte;
using platform::dao::Value;

namespace {

using Attesi = std::vector<std::pair<std::string, Value>>;

void confronta(const std::map<std::string, Value>& riga, const Attesi& attesi)
{
    for (const auto& [campo, atteso] : attesi) {
        SCOPED_TRACE(campo);
        ASSERT_TRUE(riga.count(campo));
        const Value& v = riga.at(campo);
        if (atteso.isNull())
            EXPECT_TRUE(v.isNull()) << v.toString();
        else if (atteso.isText())
            EXPECT_EQ(v.toString(), atteso.text());
        else
            EXPECT_NEAR(v.toDouble(), atteso.toDouble(), 1e-5 * std::max(1.0, std::abs(atteso.toDouble())));
    }
}

class Salvataggio : public CartellaOfferte {};

TEST_F(Salvataggio, NewOfferAndPositionReadBackFieldByField)
{
    const std::string app = frame::percorsoApp;
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF 1", "POS 1 ", form));

    confronta(posizioneSalvata("OFF 1", "POS 1 "), {
        {"Offerta", "OFF 1"}, {"Posizione", "POS 1 "}, {"Lingua", nullptr},
        {"codDescr", "VKB-STD"}, {"Tipo", "Cdz"},
        {"PathDisegno", app + "Archivi/Disegni/VKB_unita.png"},
        {"PathDisegnoCond", app + "Archivi/Disegni/VKB_condensatore.png"},
        {"PathDisegno2", app + "Archivi/Disegni/VKB_condensatore_pianta.png"},
        {"PathImageUnita", app + "Archivi/Image/VKB.png"}, {"PathImage", app + "Archivi/Image/"},
        {"CodImage", "VKB"}, {"LogoSW", "Orvisel"}, {"FlussoAria", "V"}, {"Cod", "VKB40"},
        {"codSerie", "00461000"}, {"CorrUM", "0,0"}, {"Umidificazione", ""}, {"Serie", "VKB"}, {"Modello", "40"},
        {"TipoCompr", "SCROLL"}, {"codFluido1", 0}, {"Fluido1", "Acqua"}, {"codFluido2", 1},
        {"Fluido2", "Glicole etilenico 10%"}, {"SerieMod", "VKB 40 R410A + VKT40"},
        {"Pf", 22.5}, {"Ps", 17.25}, {"PaTotale", 10.75}, {"Pa", 12.25}, {"battAcqua", 5.5}, {"battEl", 6.0},
        {"Corrassorbita", "9"}, {"dpwEvap", 1.5}, {"qwEvapPDC", 0.75}, {"dpwEvapPDC", 2.25},
        {"qwCond", 3.0}, {"dpwCond", 12.5}, {"qwCondPDC", 0.2}, {"dpwCondPDC", 4.5}, {"Pt", 32.0}, {"Pat", 11.0},
        {"Quant", 1.0}, {"TEvap", "7,2"},
        {"TEstEvapIn", 1.5}, {"TEstEvapOut", 2.5}, {"TCond", 19.5}, {"TEstCondIn", 15.5}, {"TEstCondOut", 16.5},
        {"TInvCondIn", 17.5}, {"TInvCondOut", 18.5}, {"TEstAriaEst", 9.5}, {"TInvAriaEst", 10.5},
        {"TEstAriaInt", 11.5}, {"TInvAriaInt", 12.5}, {"TInvEvapIn", 7.5}, {"TInvEvapOut", 8.5},
        {"RcIn", 13.5}, {"RcOut", 14.5},
        {"Refr", "R410A"}, {"TipoBattAcc", "-"}, {"TbsOutBatt", 13.5}, {"UrOutBatt", 91.0},
        {"PathDiagrammaPS", app + "Archivi/"}, {"przAccessori", 0}, {"Accessori", ""},
        {"Listino", 23910.0}, {"Netto", 23910.0},
        {"UsoBattFCdual", "NO"}, {"PfBattFCdual", nullptr}, {"TwinBattAggFCdual", nullptr},
        {"battaggiuntiva", 0},
        {"FLI", 12.0}, {"FLA", 26.0}, {"SA", 66.0},
        {"DescrqaUM", "[m³/h]"}, {"DescrcapUM", "[kW]"}, {"DescrqwUM", "[l/s]"}, {"DescrdpaUM", "[Pa]"},
        {"DescrdpwUM", "[kPa]"}, {"DescrTempUM", "[°C]"},
    });
    confronta(offertaSalvata("OFF 1"), {{"Moltiplicatore", 1}, {"Arrot", 1}, {"Report", "Condizionatori"},
                                        {"Lingua", 0}, {"Valuta", "EUR"}, {"ReportRiepilogo", nullptr}});
    // The grid: the row filed is RowSel, now also the current row; a blank
    // quantity became 1 on the form too.
    EXPECT_EQ(form.griglia.rowSel(), 2);
    EXPECT_EQ(form.griglia.row(), 2);
    EXPECT_EQ(form.griglia.mergeCells(), 0);
    EXPECT_EQ(form.quant, "1");
    EXPECT_TRUE(ui->mostrati.empty());
    EXPECT_EQ(ui->clessidre, 0);
    EXPECT_FALSE(offers::dbOfferte.isOpen());
}

TEST_F(Salvataggio, SecondPositionKeepsOneOfferRowAndRewritesItsHeader)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "1", form));
    esegui("UPDATE Offerte SET Moltiplicatore = 5, Arrot = 3, Report = 'SchedaTecnica'");
    form.quant = "2";
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "2", form));
    EXPECT_EQ(righe("Offerte"), 1);
    EXPECT_EQ(righe("Posizioni"), 2);
    confronta(offertaSalvata("OFF"), {{"Moltiplicatore", 1}, {"Arrot", 1}, {"Report", "Condizionatori"}});
    // The price is of one unit whatever the quantity.
    confronta(posizioneSalvata("OFF", "2"), {{"Quant", 2}, {"Listino", 23910.0}, {"Netto", 23910.0}});
}

TEST_F(Salvataggio, OverwriteRefusedLeavesThePositionAndRewritesTheHeader)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    const auto prima = posizioneSalvata("OFF", "P1");
    esegui("UPDATE Offerte SET Moltiplicatore = 5");

    form.griglia.setRow(0);
    form.griglia.setRowSel(0);
    ui->risposta18 = platform::vbNo;
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));

    EXPECT_EQ(messaggiMostrati(), std::vector<int>{18});
    const auto dopo = posizioneSalvata("OFF", "P1");
    for (const auto& [campo, v] : prima)
        EXPECT_EQ(dopo.at(campo), v) << campo;
    confronta(offertaSalvata("OFF"), {{"Moltiplicatore", 1}});
    EXPECT_EQ(form.griglia.rowSel(), 0);
    EXPECT_EQ(ui->clessidre, 0);
}

// Only an explicit Yes replaces a stored position: a question closed with
// Cancel, or with no answer at all (the box closed, a program ended under
// it), keeps the position as No does.
TEST_F(Salvataggio, AnAnswerOtherThanYesKeepsTheStoredPosition)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    const auto prima = posizioneSalvata("OFF", "P1");
    form.griglia.setRow(0);
    form.griglia.setRowSel(0);
    for (const int risposta : {static_cast<int>(platform::vbCancel), 0, static_cast<int>(platform::vbAbort)}) {
        SCOPED_TRACE(risposta);
        ui->mostrati.clear();
        ui->risposta18 = risposta;
        EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
        EXPECT_EQ(messaggiMostrati(), std::vector<int>{18});
        const auto dopo = posizioneSalvata("OFF", "P1");
        for (const auto& [campo, v] : prima)
            EXPECT_EQ(dopo.at(campo), v) << campo;
        EXPECT_EQ(righe("Posizioni"), 1);
    }
}

// A save that keeps the stored position writes no price, so it does not open
// the price list for the currency: with the list gone, the header is
// rewritten with the currency it had and nothing but the question is shown.
// A position written reads the list for its prices, and fails without it.
TEST_F(Salvataggio, ASaveThatKeepsThePositionOpensNoPriceList)
{
    frame::apriDatabase("Listino.mdb").execute("UPDATE Valuta SET Valuta = 'CHF'");
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    confronta(offertaSalvata("OFF"), {{"Valuta", "CHF"}});
    esegui("UPDATE Offerte SET Moltiplicatore = 5");
    platform::dao::releaseIdleConnections();
    std::filesystem::remove(dir.file("Listino.db"));

    ui->risposta18 = platform::vbNo;
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    EXPECT_EQ(messaggiMostrati(), std::vector<int>{18});
    confronta(offertaSalvata("OFF"), {{"Moltiplicatore", 1}, {"Valuta", "CHF"}});

    ui->mostrati.clear();
    ui->risposta18 = platform::vbYes;
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    EXPECT_EQ(messaggiMostrati(), (std::vector<int>{18, 2401}));
}

TEST_F(Salvataggio, OverwriteAcceptedFindsTheRowInAnyCaseAndKeepsItsKeys)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    frame::linguaCorrente = frame::linguaStampa = 1;
    form.griglia.setRow(0);
    form.griglia.setRowSel(0);
    ui->risposta18 = platform::vbYes;
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("off", "p1", form));

    EXPECT_EQ(messaggiMostrati(), std::vector<int>{18});
    EXPECT_EQ(righe("Posizioni"), 1);
    confronta(posizioneSalvata("OFF", "P1"),
              {{"Offerta", "OFF"}, {"Posizione", "P1"}, {"Lingua", 1}, {"Cod", "VKA06"}, {"Serie", "VKA"}});
    confronta(offertaSalvata("OFF"), {{"Offerta", "OFF"}, {"Lingua", 1}});
}

TEST_F(Salvataggio, HeaderOfAPositionWhoseOfferWentMissingIsRestored)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    esegui("DELETE FROM Offerte");
    ui->risposta18 = platform::vbNo;
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    confronta(offertaSalvata("OFF"), {{"Offerta", "OFF"}, {"Moltiplicatore", 1}, {"Report", "Condizionatori"}});
}

// A store in which earlier builds filed names as typed, blanks included, and
// the last one filed "X" beside "X " by the name without them: both are the
// one offer "X". A stored position is found by its name under either
// header, the one stored without blanks first; a new one goes under the
// header "X" (under "Z " where only its positions are left); the lists
// hold each name once, without blanks.
TEST_F(Salvataggio, NamesStoredWithBlanksAroundThemAreTheNamesWithout)
{
    esegui("INSERT INTO Offerte (Offerta) VALUES ('X '), ('X'), ('  Y')");
    esegui("INSERT INTO Posizioni (Offerta, Posizione) VALUES ('X ', 'P1'), ('X ', 'P2 '), ('X', 'P2'),"
           " ('  Y', ' P7 '), ('Z ', 'P8')");
    const auto db = frame::apriDatabase("Offerte.mdb");
    const struct {
        const char* offerta;
        const char* posizione;
        offers::ChiaviPosizione chiavi;
    } casi[] = {
        {"X", "P1", {"X ", "P1", true}},
        {"x", "p2", {"X", "P2", true}},
        {"X", "P3", {"X", "P3", false}},
        {"Y", "P7", {"  Y", " P7 ", true}},
        {"Y", "P6", {"  Y", "P6", false}},
        {"Z", "P8", {"Z ", "P8", true}},
        {"Z", "P9", {"Z ", "P9", false}},
        {"W", "P1", {"W", "P1", false}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.offerta) + "/" + c.posizione);
        const auto k = offers::chiaviPosizione(db, c.offerta, c.posizione);
        EXPECT_EQ(k.offerta, c.chiavi.offerta);
        EXPECT_EQ(k.posizione, c.chiavi.posizione);
        EXPECT_EQ(k.trovata, c.chiavi.trovata);
    }

    ListaProva lista;
    offers::caricaOfferte(lista);
    EXPECT_EQ(lista.voci, (std::vector<std::string>{"X", "Y"}));
    offers::caricaPosizioni(lista, "X");
    EXPECT_EQ(lista.voci, (std::vector<std::string>{"P1", "P2"}));
    offers::caricaPosizioni(lista, "Y ");
    EXPECT_EQ(lista.voci, std::vector<std::string>{"P7"});

    // Saved: no header is added, the stored keys stay.
    ui->risposta18 = platform::vbYes;
    for (const char* p : {"P1", "P3"})
        ASSERT_TRUE(offers::salvaPosizioneCondizionatore("X", p, form));
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("Y", "P7", form));
    EXPECT_EQ(messaggiMostrati(), (std::vector<int>{18, 18}));
    EXPECT_EQ(righe("Offerte"), 3);
    EXPECT_EQ(righe("Posizioni"), 6);
    EXPECT_EQ(posizioneSalvata("X", "P3").at("Cod").toString(), "VKB40");
    EXPECT_EQ(posizioneSalvata("  Y", " P7 ").at("Cod").toString(), "VKB40");
}

TEST_F(Salvataggio, BlankNamesWriteNothing)
{
    for (const auto& [offerta, posizione] : std::vector<std::pair<std::string, std::string>>{
             {"   ", "P"}, {"O", ""}, {"", ""}, {"O", "  "}, {"\t", "P"}, {"O", "\xC2\xA0"},
             {"\xE3\x80\x80 ", "P"}, {"O", " \t\r\n\xE2\x80\xAF"},
             // zero-width space, word joiner, byte-order mark, left-to-right mark, soft hyphen
             {"\xE2\x80\x8B\xE2\x80\x8B", "P"}, {"O", "\xE2\x81\xA0 \xEF\xBB\xBF"}, {"\xE2\x80\x8E", "P"},
             {"O", "\xC2\xAD\xE2\x80\x8B"},
             // Hangul fillers, the blank Braille cell, accents with no letter, control characters and NUL
             {"\xE3\x85\xA4", "P"}, {"O", "\xE1\x85\x9F\xE1\x85\xA0"}, {"\xEF\xBE\xA0 ", "P"},
             {"O", "\xE2\xA0\x80\xE2\xA0\x80"}, {"\xCC\x81\xCC\x88", "P"}, {"O", "\x01\x1B\x1F"},
             {std::string(3, '\0'), "P"}, {"O", std::string("\0 \xE3\x85\xA4", 5)}}) {
        SCOPED_TRACE("'" + offerta + "' '" + posizione + "'");
        ui->mostrati.clear();
        EXPECT_FALSE(offers::salvaPosizioneCondizionatore(offerta, posizione, form));
        EXPECT_EQ(messaggiMostrati(), std::vector<int>{19});
        EXPECT_EQ(righe("Offerte"), 0);
        EXPECT_EQ(righe("Posizioni"), 0);
        EXPECT_EQ(ui->clessidre, 0);
    }
}

// A name of up to 255 characters is stored whole; a longer one is refused,
// naming its box, before anything is written.
TEST_F(Salvataggio, NamesLongerThan255CharactersAreRefusedNamingTheBox)
{
    const std::string lungo(255, 'x');
    const std::string accentato = std::string(254, 'x') + "\xC3\xA8"; // 255 characters, 256 bytes
    EXPECT_TRUE(offers::salvaPosizioneCondizionatore(lungo, accentato, form));
    EXPECT_EQ(righe("Posizioni"), 1);
    struct Caso {
        std::string offerta, posizione;
        int messaggio;
    };
    // Characters as shown: a letter with a combining accent is one, an
    // emoji outside the basic plane is one.
    std::string composti, emoji;
    for (int i = 0; i < 255; ++i) {
        composti += "e\xCC\x81";
        emoji += "\xF0\x9F\x98\x80";
    }
    EXPECT_TRUE(offers::salvaPosizioneCondizionatore(composti, emoji, form));
    EXPECT_EQ(righe("Posizioni"), 2);
    const Caso casi[] = {{lungo + "y", "P", 6411},
                         {"O", accentato + "y", 6412},
                         {std::string(1 << 20, 'n'), "P", 6411},
                         {composti + "e\xCC\x81", "P", 6411},
                         {"O", emoji + "\xF0\x9F\x98\x80", 6412}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.messaggio);
        ui->mostrati.clear();
        EXPECT_FALSE(offers::salvaPosizioneCondizionatore(c.offerta, c.posizione, form));
        EXPECT_EQ(messaggiMostrati(), std::vector<int>{c.messaggio});
        EXPECT_EQ(righe("Posizioni"), 2);
    }
}

// A quantity is a whole number of units; a blank box is one unit, anything
// else is refused, naming the box, before anything is written.
TEST_F(Salvataggio, QuantityIsAWholeNumberOfUnits)
{
    const std::pair<std::string, int> buone[] = {{"", 1}, {"3", 3}, {" 12 ", 12}};
    for (const auto& [testo, quante] : buone) {
        SCOPED_TRACE("'" + testo + "'");
        form.quant = testo;
        ASSERT_TRUE(offers::salvaPosizioneCondizionatore("Q", "P" + testo, form));
        confronta(posizioneSalvata("Q", "P" + testo), {{"Quant", quante}});
    }
    ui->mostrati.clear();
    for (const char* testo : {"-5", "abc", "2,5", "0", "40000", "1e3"}) {
        SCOPED_TRACE(testo);
        form.quant = testo;
        ui->mostrati.clear();
        EXPECT_FALSE(offers::salvaPosizioneCondizionatore("Q", "X", form));
        EXPECT_EQ(messaggiMostrati(), std::vector<int>{6203});
        EXPECT_NE(ui->mostrati.back().find(testo), std::string::npos);
        EXPECT_EQ(form.quant, testo);
    }
    EXPECT_EQ(righe("Posizioni"), 3);
    EXPECT_EQ(ui->clessidre, 0);
}

// A store that cannot take a save says so before the overwrite question,
// naming its file, and is left as it was.
TEST_F(Salvataggio, AReadOnlyOrDamagedStoreIsToldBeforeAnyQuestion)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    platform::dao::releaseIdleConnections();
    const std::string file = (dir.path() / "Offerte.db").string();

    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ui->mostrati.clear();
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    EXPECT_EQ(messaggiMostrati(), std::vector<int>{6201});
    EXPECT_NE(ui->mostrati.back().find(file), std::string::npos) << ui->mostrati.back();
    EXPECT_EQ(ui->clessidre, 0);
    platform::dao::releaseIdleConnections();
    fs::permissions(file, fs::perms::owner_write, std::filesystem::perm_options::add);

    // A page of the store overwritten (a disk fault): nothing more is written.
    std::string byte;
    {
        std::ifstream in(file, std::ios::binary);
        byte.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(byte.size(), 4096u);
    for (size_t i = byte.size() - 2048; i < byte.size() - 1024; ++i)
        byte[i] = static_cast<char>(i * 7);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << byte;
    ui->mostrati.clear();
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P2", form));
    EXPECT_EQ(messaggiMostrati(), std::vector<int>{6202}) << ui->mostrati.back();
    EXPECT_NE(ui->mostrati.back().find(file), std::string::npos) << ui->mostrati.back();
    platform::dao::releaseIdleConnections();
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), byte);
}

// The store replaced on disk while the program runs (a restore): the next
// save writes into the new file.
TEST_F(Salvataggio, AStoreReplacedOnDiskTakesTheNextSave)
{
    namespace fs = std::filesystem;
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    auto tenuto = frame::apriDatabase("Offerte.mdb"); // a handle still open, as the print leaves it
    const fs::path file = dir.path() / "Offerte.db";
    fs::copy_file(fs::path(ORVISEL_APP_DIR) / "Offerte.db", dir.path() / "ripristino.db");
    fs::rename(dir.path() / "ripristino.db", file);

    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P2", form));
    EXPECT_TRUE(ui->mostrati.empty());
    EXPECT_EQ(righe("Posizioni"), 1);
    EXPECT_FALSE(posizioneSalvata("OFF", "P2").empty());
}

// A save that fails half-way keeps nothing of itself: no offer row without
// its position, no half-written position, the pointer and handles released.
TEST_F(Salvataggio, FailureUndoesTheWholeSave)
{
    form.griglia.setRows(120);
    form.griglia.setRow(110);
    form.griglia.setRowSel(110);
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("NUOVA", "P1", form));
    EXPECT_EQ(messaggiMostrati(), std::vector<int>{2401});
    EXPECT_EQ(righe("Offerte"), 0);
    EXPECT_EQ(righe("Posizioni"), 0);
    EXPECT_EQ(ui->clessidre, 0);
    EXPECT_FALSE(offers::dbOfferte.isOpen());
    EXPECT_FALSE(offers::rsPosizioni.isOpen());
    EXPECT_EQ(form.griglia.rowSel(), 110);

    // An overwrite whose writer fails leaves the stored position and header.
    form.griglia.setRows(4);
    form.griglia.setRowSel(2);
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    const auto prima = posizioneSalvata("OFF", "P1");
    esegui("UPDATE Offerte SET Moltiplicatore = 5");
    frame::dbRefrigeratori.close();
    ui->mostrati.clear();
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    EXPECT_EQ(messaggiMostrati(), (std::vector<int>{18, 2401}));
    EXPECT_EQ(posizioneSalvata("OFF", "P1"), prima);
    confronta(offertaSalvata("OFF"), {{"Moltiplicatore", 5}});
    EXPECT_EQ(ui->clessidre, 0);

    // The store is usable again at once.
    frame::dbRefrigeratori = frame::apriDatabase("Refrigeratori.mdb");
    EXPECT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P2", form));
}

// Full-load power (kW, as the capacity unit shows it), full-load current and
// starting current by unit family and version: each load that the version
// runs is counted in all three. The catalogue: 2 compressors of 5 kW, 10 A,
// 50 A starting; indoor fans 1 kW, 3 A; 2 condensers whose fans take 1 kW
// together, 1.5 A each. The row: heater 6 kW (9 A; 8 kW 12 A), humidifier
// 3 kW (5 A).
TEST_F(Salvataggio, ElectricalDataByFamilyAndVersion)
{
    struct Caso {
        char famiglia; // first digit of the catalogue series code
        bool risc, umid;
        float batteria; // heater picked on the row, kW (its own is 6 kW)
        double fli, fla, sa;
        const char* corrente; // of the heater picked
    };
    const Caso casi[] = {
        {'0', false, false, 6, 12, 26, 66, "9"},
        {'0', true, false, 6, 18, 35, 75, "9"},
        {'0', false, true, 6, 15, 31, 71, "9"},
        {'0', true, true, 6, 21, 40, 80, "9"},
        {'0', true, false, 8, 20, 38, 78, "12"},
        {'0', true, false, 4.5f, 18, 35, 75, "7"},
        {'3', false, false, 6, 11, 23, 63, "9"},
        {'3', true, false, 6, 17, 32, 72, "9"},
        {'4', false, true, 6, 14, 28, 68, "9"},
        {'3', true, true, 6, 20, 37, 77, "9"},
    };
    auto& r = engine::vRisultati[2];
    r.Umidificatore = "3";
    r.CodUmidificatore = "U1";
    r.Umidificazione = "3";
    r.UmidifScelto = 2.25f;
    int n = 0;
    for (const auto& c : casi) {
        const std::string pos = "E" + std::to_string(++n);
        SCOPED_TRACE(pos);
        frame::dbRefrigeratori.execute("UPDATE Condizionatori SET CodSerie = ? WHERE Cod = 'VKB40'",
                                       {std::string(1, c.famiglia) + "0461000"});
        form.riscaldamento = c.risc;
        form.umidificazione = c.umid;
        r.PotBattElScelta = c.batteria;
        form.deltaBatt[2] = c.batteria - r.PotbatteltKW;
        form.griglia.setRowSel(2);
        ASSERT_TRUE(offers::salvaPosizioneCondizionatore("EL", pos, form));
        confronta(posizioneSalvata("EL", pos),
                  {{"FLI", c.fli}, {"FLA", c.fla}, {"SA", c.sa}, {"Corrassorbita", c.corrente}});
    }
    // The humidifier power on the position, in the capacity unit.
    confronta(posizioneSalvata("EL", "E1"), {{"CorrUM", "3,0"}, {"Umidificazione", "3"}});
}

// The special-variants form files its second coil; the standard form does not.
TEST_F(Salvataggio, SecondCoilOfTheSpecialVariants)
{
    auto& r = engine::vRisultati[2];
    r.PfDF = 4.5, r.PsDF = 3.5, r.qwDF = 0.5, r.dpwDF = 11;
    r.Pfc = 6.5, r.PsFC = 5.5, r.qwFC = 0.7, r.dpwFC = 13;
    r.PfDC = 8.5, r.PsDC = 7.5, r.qwDC = 0.9, r.dpwDC = 15;
    r.TwOutBattAgg = 12.5; // the water out of the coil as rated, not box 20
    form.battAgg = offers::SceltaFluido{2, "Glicole etilenico 20%"};
    frame::filtroCondAria1 = false;
    struct Caso {
        std::string nome;
        int tipo;
        Attesi attesi;
    };
    const Caso casi[] = {
        {"frmCondizionatori_Lumidar", 0,
         {{"UsoBattFCdual", "DF"}, {"PfBattFCdual", 4.5}, {"PsBattFCdual", 3.5}, {"qwBattFCdual", 0.5},
          {"dpwBattFCdual", 11.0}, {"TwinBattAggFCdual", 20.5}, {"TwOutBattAggFCdual", 12.5}, {"codFluido1", 0}}},
        {"frmCondizionatori_Lumidar", 1,
         {{"UsoBattFCdual", "FC"}, {"PfBattFCdual", 6.5}, {"PsBattFCdual", 5.5}, {"qwBattFCdual", 0.7},
          {"dpwBattFCdual", 13.0}, {"TwinBattAggFCdual", 22.5}, {"TwOutBattAggFCdual", 12.5}, {"codFluido1", 2}}},
        {"frmCondizionatori_Lumidar", 3,
         {{"UsoBattFCdual", "DC"}, {"PfBattFCdual", 8.5}, {"qwBattFCdual", 0.9}, {"TwinBattAggFCdual", 20.5},
          {"TwOutBattAggFCdual", 12.5}, {"codFluido1", 2}}},
        {"frmCondizionatori", 1, {{"UsoBattFCdual", "NO"}, {"PfBattFCdual", nullptr}, {"codFluido1", 2}}},
    };
    int n = 0;
    for (const auto& c : casi) {
        const std::string pos = "V" + std::to_string(++n);
        SCOPED_TRACE(pos);
        form.nome = c.nome;
        form.tip = {{c.tipo, true}};
        form.griglia.setTextMatrix(2, 4, "4,5");
        form.griglia.setRowSel(2);
        ASSERT_TRUE(offers::salvaPosizioneCondizionatore("VAR", pos, form));
        auto attesi = c.attesi;
        attesi.emplace_back("battEl", 4.5); // the heater column of the special-variants form
        confronta(posizioneSalvata("VAR", pos), attesi);
    }
}

TEST_F(Salvataggio, ChilledWaterUnitTakesTheCoilWaterAsCondenserWater)
{
    form.tip = {{3, true}};
    form.accessorio = 0;
    form.battAggiuntiva = true;
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("AR", "1", form));
    confronta(posizioneSalvata("AR", "1"), {{"TEstCondIn", 1.5}, {"TEstCondOut", 2.5}, {"TInvCondIn", 3.5},
                                            {"TInvCondOut", 4.5}, {"TipoBattAcc", "EL"}, {"battaggiuntiva", -1}});
}

TEST(PercorsoInArchivi, OnlyPathsInsideArchiviPass)
{
    frame::percorsoApp = "/prog/Orvisel/";
    const std::pair<std::string, std::string> casi[] = {
        {"/prog/Orvisel/Archivi/Image/VKA.png", "/prog/Orvisel/Archivi/Image/VKA.png"},
        {"/prog/Orvisel/Archivi/Image/", "/prog/Orvisel/Archivi/Image/"},
        {"-", "-"},
        {"", ""},
        {"/prog/Orvisel/Archivi/Image/../../../etc/passwd", "-"},
        {"/prog/Orvisel/Archivi/Image/C:\\Windows\\win.ini", "-"},
        {"/etc/passwd", "-"},
        {"/prog/Orvisel/Archivi", "-"},
        {"/prog/Orvisel/ArchiviX/a.png", "-"},
    };
    for (const auto& [percorso, atteso] : casi)
        EXPECT_EQ(offers::percorsoInArchivi(percorso), atteso) << percorso;
}

} // namespace
