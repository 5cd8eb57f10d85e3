#include "modofferte.h"

#include "listini.h"
#include "scriviposizionecondizionatore.h"
#include "scriviposizionerefrigeratore.h"

#include "frame/core/globals.h"
#include "frame/core/guastifile.h"
#include "frame/core/messaggi.h"
#include "frame/core/readers.h"
#include "platform/basic/ui.h"
#include "platform/dao/guasto.h"

#include <QList>
#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

namespace offers {

using platform::dao::Database;
using platform::dao::Recordset;

Database dbOfferte;
Recordset rsOfferte;
Recordset rsPosizioni;

namespace {

// The grid's current cell and selection as the user had them, put back
// however the save ends: the writer reads cells by moving the current
// column, which would leave one cell highlighted instead of the row.
class SelezioneGriglia {
public:
    explicit SelezioneGriglia(platform::GridModel& g)
        : g_(g), col_(g.col()), rowSel_(g.rowSel()), colSel_(g.colSel())
    {
    }
    ~SelezioneGriglia()
    {
        g_.setMergeCells(0);
        if (col_ >= 0 && col_ < g_.cols())
            g_.setCol(col_);
        g_.setRowSel(rowSel_);
        g_.setColSel(colSel_);
    }
    SelezioneGriglia(const SelezioneGriglia&) = delete;
    SelezioneGriglia& operator=(const SelezioneGriglia&) = delete;

private:
    platform::GridModel& g_;
    int col_, rowSel_, colSel_;
};

// The offer header of `offerta`, added when the offers table lacks it;
// true when added.
bool rigaOfferta(const std::string& offerta)
{
    rsOfferte.seek("=", {offerta});
    if (!rsOfferte.noMatch()) {
        rsOfferte.edit();
        return false;
    }
    rsOfferte.addNew();
    rsOfferte.set("Offerta", offerta);
    return true;
}

} // namespace

namespace {

// Whether `c` leaves a mark on the screen by itself: white space, format and
// control characters, combining marks without a letter to sit on, and the
// fillers that fonts draw as nothing (Hangul fillers, the blank Braille cell)
// do not.
bool visibile(char32_t c)
{
    switch (c) {
    case U'\u115F': // Hangul choseong filler
    case U'\u1160': // Hangul jungseong filler
    case U'\u3164': // Hangul filler
    case U'\uFFA0': // halfwidth Hangul filler
    case U'\u2800': // Braille pattern blank
        return false;
    default:
        break;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return false;
    default:
        return !QChar::isSpace(c);
    }
}

// The characters of `nome` as the user sees them: a letter with its
// combining accents, an emoji sequence or a surrogate pair is one.
qsizetype caratteriMostrati(const std::string& nome)
{
    const QString testo = QString::fromStdString(nome);
    QTextBoundaryFinder confini(QTextBoundaryFinder::Grapheme, testo);
    qsizetype n = 0;
    while (confini.toNextBoundary() != -1)
        ++n;
    return n;
}

} // namespace

bool nomeInBianco(const std::string& nome)
{
    const auto codici = QString::fromStdString(nome).toUcs4();
    return std::none_of(codici.begin(), codici.end(), visibile);
}

bool nomiEntroLimite(const std::string& offerta, const std::string& posizione)
{
    if (caratteriMostrati(offerta) > lunghezzaMassimaNome) {
        frame::mostraMessaggio(msgOffertaTroppoLunga);
        return false;
    }
    if (caratteriMostrati(posizione) > lunghezzaMassimaNome) {
        frame::mostraMessaggio(msgPosizioneTroppoLunga);
        return false;
    }
    return true;
}

std::optional<int> quantitaDigitata(const std::string& testo)
{
    const QString t = QString::fromStdString(testo).trimmed();
    if (t.isEmpty())
        return 1;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 1 || n > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return n;
}

const std::string& bianchiAttorno()
{
    static const std::string bianchi = [] {
        QString s;
        for (char32_t c = 0; c <= 0x3000; ++c)
            if (QChar::isSpace(c))
                s += QString::fromUcs4(&c, 1);
        return s.toStdString();
    }();
    return bianchi;
}

ChiaviPosizione chiaviPosizione(const Database& db, const std::string& offerta, const std::string& posizione)
{
    const std::string o = QString::fromStdString(offerta).trimmed().toStdString();
    const std::string p = QString::fromStdString(posizione).trimmed().toStdString();
    // ?1 the blanks, ?2 the offer, ?3 the position; a name stored without
    // blanks sorts first.
    const std::string stessaOfferta = "trim(Offerta, ?1) = ?2 COLLATE NOCASE";
    auto offerte = [&](const char* tabella) {
        return db.openQuery(std::string("SELECT Offerta FROM ") + tabella + " WHERE " + stessaOfferta +
                                " ORDER BY Offerta = ?2 DESC, Offerta LIMIT 1",
                            {bianchiAttorno(), o});
    };
    auto rs = offerte("Offerte");
    const std::string testata = rs.eof() ? std::string() : frame::leggiCampoTesto(rs, "Offerta");
    // The positions of an offer with a header are found through the key's
    // index, under every header so named; those of an offer without one
    // (it went missing) by reading every position's names.
    const std::string dove =
        testata.empty() ? stessaOfferta
                        : "Offerta IN (SELECT Offerta FROM Offerte WHERE " + stessaOfferta + " UNION SELECT ?2)";
    rs = db.openQuery("SELECT Offerta, Posizione FROM Posizioni WHERE " + dove +
                          " AND trim(Posizione, ?1) = ?3 COLLATE NOCASE"
                          " ORDER BY Offerta = ?2 DESC, Posizione = ?3 DESC, Offerta, Posizione LIMIT 1",
                      {bianchiAttorno(), o, p});
    if (!rs.eof())
        return {frame::leggiCampoTesto(rs, "Offerta"), frame::leggiCampoTesto(rs, "Posizione"), true};
    if (!testata.empty())
        return {testata, posizione, false};
    rs = offerte("Posizioni");
    return {rs.eof() ? offerta : frame::leggiCampoTesto(rs, "Offerta"), posizione, false};
}

void apriOfferte()
{
    chiudiOfferte(true);
    dbOfferte = frame::apriDatabase("Offerte.mdb");
    rsPosizioni = dbOfferte.openTable("Posizioni");
    rsPosizioni.setIndex("PrimaryKey");
    rsOfferte = dbOfferte.openTable("Offerte");
    rsOfferte.setIndex("PrimaryKey");
}

void chiudiOfferte(bool tutto)
{
    rsPosizioni.close();
    rsOfferte.close();
    if (tutto)
        dbOfferte.close();
}

namespace {

// The message of a save that failed. The offer store's own refusals (it is
// read-only or damaged) have messages of their own; any other failure, of
// the store or of a file the save reads (price list, catalogue, drawings),
// is told with 2401 by its cause and the file that failed, so that the advice
// to restore a file concerns that file alone.
void segnalaErrore(const std::exception& e)
{
    const std::string offerte = frame::percorsoApp + "Offerte.mdb";
    const std::string file = frame::fileDelGuasto(e, offerte);
    std::error_code ec;
    const std::string fileOfferte = platform::dao::fileDatabase(offerte);
    const bool store = !file.empty() && (file == fileOfferte || std::filesystem::equivalent(file, fileOfferte, ec));
    const auto causa = store ? frame::causaDelGuasto(e, offerte) : platform::dao::CausaGuasto::Altro;
    if (store && causa == platform::dao::CausaGuasto::SolaLettura)
        frame::mostraMessaggio(msgOfferteSolaLettura, " " + file);
    else if (store && causa == platform::dao::CausaGuasto::Danneggiato)
        frame::mostraMessaggio(msgOfferteDanneggiate, " " + file);
    else
        frame::mostraMessaggio(2401, frame::descriviGuasto(e, offerte));
}

// The stored name `memorizzato` with its text as `digitato` gives it (the
// same name, maybe in another letter case); the blanks stored around it stay.
std::string comeDigitato(const std::string& memorizzato, const std::string& digitato)
{
    const QString m = QString::fromStdString(memorizzato);
    qsizetype inizio = 0, fine = m.size();
    while (inizio < fine && m.at(inizio).isSpace())
        ++inizio;
    while (fine > inizio && m.at(fine - 1).isSpace())
        --fine;
    return (m.left(inizio) + QString::fromStdString(digitato).trimmed() + m.mid(fine)).toStdString();
}

} // namespace

bool salvaPosizione(const std::string& offerta, const std::string& posizione, FormOfferta& frm,
                    const SalvataggioFamiglia& famiglia)
{
    if (nomeInBianco(offerta) || nomeInBianco(posizione)) {
        famiglia.nomeMancante();
        return false;
    }
    if (!nomiEntroLimite(offerta, posizione))
        return false;
    if (famiglia.testoQuantita) {
        const std::string quantita = famiglia.testoQuantita();
        if (!quantitaDigitata(quantita)) {
            frame::mostraMessaggio(msgQuantitaNonValida, " " + quantita);
            return false;
        }
    }
    std::optional<platform::Hourglass> clessidra(std::in_place);

    bool scritta = false;
    bool inTransazione = false;
    try {
        apriOfferte();
        SelezioneGriglia selezione(frm.flxResa());

        // Whether the position is new or is overwritten is decided inside the
        // write transaction, on the store as it is then (another program may
        // save into it too). The question is asked outside any transaction,
        // so no lock waits on the user, and with the normal pointer.
        std::optional<bool> sovrascrivi;
        ChiaviPosizione chiavi;
        for (;;) {
            dbOfferte.beginTrans();
            inTransazione = true;
            chiavi = chiaviPosizione(dbOfferte, offerta, posizione);
            rsPosizioni.seek("=", {chiavi.offerta, chiavi.posizione});
            const bool esiste = !rsPosizioni.noMatch();
            if (!esiste || sovrascrivi)
                break;
            dbOfferte.commitTrans(); // nothing written yet
            inTransazione = false;
            clessidra.reset();
            sovrascrivi = frame::mostraMessaggio(18) == platform::vbYes; // only an explicit Yes replaces it
            clessidra.emplace();
        }

        if (rsPosizioni.noMatch()) {
            rsPosizioni.addNew();
            rsPosizioni.set("Offerta", chiavi.offerta);
            rsPosizioni.set("Posizione", chiavi.posizione);
            famiglia.scriviPosizione(rsPosizioni);
            rsPosizioni.update();
            scritta = true;
        } else if (*sovrascrivi) {
            rsPosizioni.edit();
            if (famiglia.chiaviInSovrascrittura) {
                rsPosizioni.set("Offerta", comeDigitato(chiavi.offerta, offerta));
                rsPosizioni.set("Posizione", comeDigitato(chiavi.posizione, posizione));
            }
            if (famiglia.linguaInSovrascrittura)
                rsPosizioni.set("Lingua", frame::linguaStampa);
            famiglia.scriviPosizione(rsPosizioni);
            rsPosizioni.update();
            scritta = true;
        }

        // The header of a new offer, or of a position whose header went
        // missing, is added here.
        const bool nuova = rigaOfferta(chiavi.offerta);
        rsOfferte.set("Moltiplicatore", 1);
        rsOfferte.set("Arrot", 1);
        // The currency of the prices just written, from the price list the
        // writer read them from (open for the run since); a header kept with
        // its position keeps its own, so a save that writes no price opens no
        // price list.
        if (scritta || nuova)
            rsOfferte.set("Valuta", getValutaListino());
        rsOfferte.set("Report", famiglia.report);
        rsOfferte.set("Lingua", frame::linguaStampa);
        rsOfferte.update();
        dbOfferte.commitTrans();
        inTransazione = false;
    } catch (const std::exception& e) {
        if (inTransazione) {
            try {
                dbOfferte.rollback();
            } catch (const std::exception&) {
                // The connection is gone; SQLite drops the open transaction with it.
            }
        }
        clessidra.reset();
        segnalaErrore(e);
        chiudiOfferte(true);
        return false;
    }
    chiudiOfferte(true);
    return scritta;
}

bool salvaPosizioneCondizionatore(const std::string& offerta, const std::string& posizione,
                                  FormCondizionatoreOfferta& frm)
{
    SalvataggioFamiglia cdz;
    cdz.nomeMancante = [] { frame::mostraMessaggio(19); };
    cdz.scriviPosizione = [&frm](Recordset& rs) { scriviPosizioneCondizionatore(rs, frm); };
    cdz.linguaInSovrascrittura = true;
    cdz.report = "Condizionatori";
    cdz.testoQuantita = [&frm] { return frm.txtQuant(); };
    return salvaPosizione(offerta, posizione, frm, cdz);
}

bool salvaPosizioneRefrigeratore(const std::string& offerta, const std::string& posizione,
                                 FormRefrigeratoreOfferta& frm)
{
    // A grid without a result row has nothing to file.
    if (frm.flxResa().rows() == 0) {
        platform::Beep();
        return false;
    }
    SalvataggioFamiglia chiller;
    chiller.nomeMancante = [] {
        platform::Beep();
        frame::mostraMessaggio(204);
    };
    chiller.scriviPosizione = [&frm](Recordset& rs) {
        std::string suffisso;
        scriviPosizioneRefrigeratore(rs, frm, suffisso);
    };
    chiller.chiaviInSovrascrittura = true;
    chiller.report = "SchedaTecnica";
    chiller.testoQuantita = [&frm] { return frm.txtQuant(); };
    return salvaPosizione(offerta, posizione, frm, chiller);
}

} // namespace offers
