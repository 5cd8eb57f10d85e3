// A document that could not be written is told in the interface language
// alone: its cause in the program's words and the file, with no words of the
// system's after them.
#include "cartellaprogramma.h"
#include "frame/core/avvio.h"
#include "frame/core/globals.h"
#include "frame/core/messaggi.h"
#include "frame/core/scritturafile.h"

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
    for (const int numero : {6423, 6424, 6425, 6426}) {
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

// A name longer than its folder takes, a link to a file that is not there:
// each is told by its own cause, in either language.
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
    };
    for (const Caso& caso : casi) {
        const std::string file = caso.prepara(cartella);
        for (const int lingua : {0, 1}) {
            SCOPED_TRACE(std::string(caso.nome) + (lingua ? " in English" : " in Italian"));
            linguaCorrente = lingua;
            platform::WriteFailure why;
            ASSERT_FALSE(platform::writeWholeFile(file, "documento", &why));
            EXPECT_EQ(descriviScrittura(why), testoMessaggio(caso.messaggio) + " " + file);
        }
        EXPECT_FALSE(fs::exists(cartella.file("spostato.pdf")));
    }
    chiudiTesti();
}
