// Another program holds the texts file locked while the program runs (a
// second Orvisel writing it, a backup tool): the messages of the save, of
// its overwrite question and of the print are told in the words built into
// the program, after one wait for the lock in all, and the question is
// asked with its own buttons.
#include "cartellaofferte.h"

#include "frame/core/guastifile.h"
#include "frame/core/scritturafile.h"
#include "frame/core/testiavvio.h"
#include "offers/cmdstampa.h"
#include "offers/modreport.h"
#include "platform/basic/settings.h"
#include "platform/dao/lockwait.h"
#include "support/bloccoaltroprogramma.h"

#include <sys/stat.h>

#include <chrono>

using namespace testofferte;

namespace {

class TestiBloccati : public CartellaOfferte {};

std::string incorporato(std::int16_t numero)
{
    return frame::testoIncorporato(numero, frame::linguaCorrente).value_or("[" + std::to_string(numero) + "]");
}

} // namespace

// Every message that the save, its question and the print can show, and
// every cause of a failure they tell, has words of its own in the program.
TEST(MessaggiIncorporati, EveryMessageOfTheSaveAndThePrintHasBuiltInWords)
{
    using namespace frame;
    const std::int16_t messaggi[] = {
        // the save and its question
        18, 19, 204, offers::msgQuantitaNonValida, offers::msgOffertaTroppoLunga, offers::msgPosizioneTroppoLunga,
        offers::msgOfferteSolaLettura, offers::msgOfferteDanneggiate, 2401,
        // the print, the preview's saving and printing
        16, 206, 207, 2402, offers::msgDocumentoNonSalvato, offers::msgStampanteNonUsabile,
        // the causes of a data file's failure
        msgFileMancante, msgFilePasswordErrata, msgFileNonDatabase, msgFileDanneggiato, msgFileSolaLettura,
        msgCartellaSolaLettura, msgDiscoPieno, msgErroreDisco, msgErroreFile, msgFileBloccato,
        msgFileStrutturaDiversa, msgCartellaAlPostoDelFile, msgFileSenzaPermesso, msgFileSostituito,
        msgPercorsoTroppoLungo, msgCartellaSenzaPermesso, msgImpostazioniIlleggibili, msgFileInCambiamento,
        // the causes of a document that is not written
        msgCartellaMancante, msgCollegamentoSenzaFile, msgCartellaChiusa, msgNomeTroppoLungo,
        msgCartellaAlPostoDelDocumento, msgCollegamentoCircolare, msgCartellaNonConfermata,
    };
    for (const std::int16_t numero : messaggi)
        for (const int lingua : {0, 1})
            EXPECT_TRUE(testoIncorporato(numero, lingua)) << numero << " in " << lingua;
}

// Position P1 is stored; the texts file is then held locked by another
// program. In both languages: the position saved again asks its question in
// its words with Yes and No, and the user's Yes overwrites it; a save with
// no position name, a print of a position that is not there and one with
// no offer name are refused in their words; the store marked read-only is
// told with its file. One wait for the lock in all.
TEST_F(TestiBloccati, TheSaveAndThePrintTellTheirMessagesInBuiltInWordsAfterOneWait)
{
    ASSERT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
    ASSERT_EQ(posizioneSalvata("OFF", "P1").at("Cod").toString(), "VKB40");
    form.griglia.setRow(0);
    form.griglia.setRowSel(0); // the VKA 06

    BloccoAltroProgramma blocco(dir.file("testi.db"), platform::password(platform::PasswordSetting::Database));
    ASSERT_TRUE(blocco.preso());
    const auto inizio = std::chrono::steady_clock::now();
    for (const int lingua : {0, 1}) {
        SCOPED_TRACE(lingua ? "in English" : "in Italian");
        frame::linguaCorrente = frame::linguaStampa = lingua;
        ui->mostrati.clear();
        EXPECT_TRUE(offers::salvaPosizioneCondizionatore("OFF", "P1", form));
        EXPECT_EQ(posizioneSalvata("OFF", "P1").at("Cod").toString(), "VKA06");
        EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "", form));
        EXPECT_FALSE(offers::stampaPosizione("OFF", "P9", offers::stampaCondizionatori));
        EXPECT_FALSE(offers::stampaPosizione("", "P1", offers::stampaCondizionatori));
        EXPECT_EQ(ui->mostrati, (std::vector<std::string>{incorporato(18), incorporato(19), incorporato(207),
                                                          incorporato(16)}));
    }

    ui->mostrati.clear();
    offers::chiudiOfferte(true);
    platform::dao::releaseIdleConnections();
    const std::string offerte = dir.file("Offerte.db");
    ASSERT_EQ(::chmod(offerte.c_str(), 0444), 0);
    EXPECT_FALSE(offers::salvaPosizioneCondizionatore("OFF", "P2", form));
    EXPECT_EQ(ui->mostrati, std::vector<std::string>{incorporato(offers::msgOfferteSolaLettura) + " " + offerte});
    const auto durata = std::chrono::steady_clock::now() - inizio;
    EXPECT_LT(durata, std::chrono::milliseconds(platform::dao::busyTimeoutMs * 3 / 2));
    ::chmod(offerte.c_str(), 0644);
}
