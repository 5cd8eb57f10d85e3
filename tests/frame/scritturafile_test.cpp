// A document that could not be written is told in the interface language
// alone: its cause in the program's words and the file, with no words of the
// system's after them.
#include "cartellaprogramma.h"
#include "frame/core/avvio.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/scritturafile.h"
#include "support/syncfallito.h"
#include "testui.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace frame;
namespace fs = std::filesystem;

// The messages of a file that could not be used or written, added with this
// release, are shipped in Italian and in English.
TEST(ScritturaFile, TheNewMessagesExistInItalianAndEnglish)
{
    CartellaProgramma cartella;
    const auto testi = apriDatabase("testi.mdb");
    for (const int numero : {6423, 6424, 6425, 6426, 6427, 6428, 6429, 6435}) {
        std::string italiano;
        for (const int lingua : {0, 1}) {
            auto rs = testi.openQuery("SELECT Messaggio FROM Messaggi WHERE Codice = ? AND Lingua = ?",
                                      {std::to_string(numero), lingua});
            ASSERT_EQ(rs.recordCount(), 1) << numero << " in " << lingua;
            const std::string testo = rs.value("Messaggio").toString();
            EXPECT_FALSE(testo.empty()) << numero;
            if (lingua == 0)
                italiano = testo;
            else
                EXPECT_NE(testo, italiano) << numero;
        }
    }
}

// A name longer than its folder takes, a link to a file that is not there, a
// folder where the file should be, a link that leads round in a loop: each
// is told by its own cause, in either language, with no words of the system.
TEST(ScritturaFile, AWriteThatFailedIsToldInTheInterfaceLanguageAlone)
{
    CartellaProgramma cartella;
    apriTesti();
    struct Caso {
        const char* nome;
        std::string (*prepara)(const CartellaProgramma& c);
        std::int16_t messaggio;
    };
    const Caso casi[] = {
        {"a name too long", [](const CartellaProgramma& c) { return c.file(std::string(300, 'n') + ".pdf"); },
         msgNomeTroppoLungo},
        {"a link to nothing",
         [](const CartellaProgramma& c) {
             fs::create_symlink(c.file("spostato.pdf"), c.file("scheda.pdf"));
             return c.file("scheda.pdf");
         },
         msgCollegamentoSenzaFile},
        {"a folder in place of the file",
         [](const CartellaProgramma& c) {
             fs::create_directory(c.file("cartella.pdf"));
             return c.file("cartella.pdf");
         },
         msgCartellaAlPostoDelDocumento},
        {"a link to itself",
         [](const CartellaProgramma& c) {
             fs::create_symlink(c.file("giro.pdf"), c.file("giro.pdf"));
             return c.file("giro.pdf");
         },
         msgCollegamentoCircolare},
    };
    for (const Caso& caso : casi) {
        const std::string file = caso.prepara(cartella);
        for (const int lingua : {0, 1}) {
            SCOPED_TRACE(std::string(caso.nome) + (lingua ? " in English" : " in Italian"));
            linguaCorrente = lingua;
            platform::WriteFailure why;
            ASSERT_FALSE(platform::writeWholeFile(file, "documento", &why));
            EXPECT_EQ(descriviScrittura(why), testoMessaggio(caso.messaggio) + " " + file);
            EXPECT_EQ(descriviScrittura(why).find(why.reason), std::string::npos) << why.reason;
        }
        EXPECT_FALSE(fs::exists(cartella.file("spostato.pdf")));
    }
    chiudiTesti();
}

// A document written whose folder's sync failed is told as written, with
// what may still be lost, in either language; a document not written keeps
// the message that says so, followed by its cause.
TEST(ScritturaFile, ADocumentWrittenWhoseFolderDidNotSyncIsToldAsWritten)
{
    CartellaProgramma cartella;
    apriTesti();
    TestUiScope ui;
    constexpr std::int16_t documentoNonSalvato = 2403;
    const std::string file = cartella.file("scheda.pdf");
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE(lingua ? "in English" : "in Italian");
        linguaCorrente = lingua;
        ui->messaggi.clear();
        platform::WriteFailure why;
        {
            const SyncCartellaFallito sync;
            ASSERT_FALSE(platform::writeWholeFile(file, "documento", &why));
        }
        mostraScritturaFallita(documentoNonSalvato, why);
        ASSERT_FALSE(platform::writeWholeFile(cartella.file("manca/scheda.pdf"), "documento", &why));
        mostraScritturaFallita(documentoNonSalvato, why);
        ASSERT_EQ(ui->messaggi.size(), 2u);
        EXPECT_EQ(ui->messaggi[0].prompt, testoMessaggio(msgCartellaNonConfermata) + " " + file);
        EXPECT_EQ(ui->messaggi[0].prompt.find(testoMessaggio(documentoNonSalvato)), std::string::npos);
        EXPECT_EQ(ui->messaggi[1].prompt.rfind(testoMessaggio(documentoNonSalvato), 0), 0u) << ui->messaggi[1].prompt;
    }
    chiudiTesti();
}
