/*
 * Checks how a unit code is turned into a picture path and a Eurovent flag, with a small
 * ImageReport table in a temporary database. The result depends on three things: the table, the
 * global brand and the global program folder, so the fixture sets all three and restores the
 * globals. The last test compares ImmaginiCorsa, which remembers its answers, with the direct
 * look-ups.
 */
#include "engine/immaginireport.h"
#include "frame/core/globals.h"
#include "platform/dao/database.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class ImmaginiReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The globals are saved before being replaced, as other tests in the same process share
        // them.
        savedMarchio = frame::marchio;
        savedPercorso = frame::percorsoApp;
        frame::marchio = "Orvisel";
        frame::percorsoApp = "/prog/";
        db = platform::dao::createDatabase(dir.file("c.db"), "");
        // Row order matters for VKA: the first row is not a default picture, the second is the
        // first default and must win over the third. The other rows each cover one case: another
        // brand, a quote in the code, Null fields, paths out of the folder and an empty code.
        db.executeScript(R"(
            CREATE TABLE ImageReport (brandt TEXT, CodImage TEXT, DefaultImageGrande BOOLEAN,
                                      ImageGrande TEXT, Eurovent BOOLEAN);
            INSERT INTO ImageReport VALUES
              ('Orvisel', 'VKA', 0, 'piccola.png', 0),
              ('Orvisel', 'VKA', -1, 'VKA.png', -1),
              ('Orvisel', 'VKA', -1, 'seconda.png', 0),
              ('Altro', 'VKB', -1, 'altro.png', -1),
              ('Orvisel', 'O''K', -1, 'ok.png', 0),
              ('Orvisel', 'NUL', -1, NULL, NULL),
              ('Orvisel', 'SU', -1, '..\\..\\segreto.png', 0),
              ('Orvisel', 'ABS', -1, '/etc/passwd', 0),
              ('Orvisel', '', -1, 'vuoto.png', -1);
        )");
    }
    void TearDown() override
    {
        frame::marchio = savedMarchio;
        frame::percorsoApp = savedPercorso;
    }
    // Declared before db, so the database object is destroyed before the folder that holds its
    // file.
    TempFolder dir;
    platform::dao::Database db;
    std::string savedMarchio, savedPercorso;
};

} // namespace

TEST_F(ImmaginiReport, FirstDefaultPictureOfThisBrand)
{
    EXPECT_EQ(getImmagineReport(db, "VKA"), "/prog/Archivi/Image/VKA.png");
    EXPECT_EQ(getEurovent(db, "VKA"), "True");
    // The code contains a quote, so the look-up works only if the quote does not end the SQL text
    // early.
    EXPECT_EQ(getImmagineReport(db, "O'K"), "/prog/Archivi/Image/ok.png");
    EXPECT_EQ(getEurovent(db, "O'K"), "False");
    EXPECT_EQ(cartellaImmagini(), "/prog/Archivi/Image/");
}

TEST_F(ImmaginiReport, MissingPicturesAndNullFields)
{
    EXPECT_EQ(getImmagineReport(db, "VKB"), "-"); // only another brand has it
    EXPECT_EQ(getEurovent(db, "VKB"), "False");
    EXPECT_EQ(getImmagineReport(db, "ZZZ"), "-");
    EXPECT_EQ(getImmagineReport(db, "NUL"), "-"); // a Null name names no picture
    // Names that would leave the picture folder are refused.
    EXPECT_EQ(getImmagineReport(db, "SU"), "-");
    EXPECT_EQ(getImmagineReport(db, "ABS"), "-");
    EXPECT_EQ(getEurovent(db, "NUL"), "False");
    // An empty code is an ordinary key here and finds its own row.
    EXPECT_EQ(getImmagineReport(db, ""), "/prog/Archivi/Image/vuoto.png");
    // The brand is read at each call, so changing the global is enough to reach the other brand's
    // row.
    frame::marchio = "Altro";
    EXPECT_EQ(getImmagineReport(db, "VKB"), "/prog/Archivi/Image/altro.png");
}

// A selection's memo gives every code what the two look-ups give, and reads
// each code once: a later change of the table waits for the next run.
TEST_F(ImmaginiReport, ARunReadsEachCodeOnceAsTheLookUpsGiveIt)
{
    // The first pass covers found, missing, refused and empty codes, and leaves VKA remembered for
    // the checks after the update.
    ImmaginiCorsa corsa;
    for (const char* codice : {"VKA", "O'K", "VKB", "ZZZ", "NUL", "SU", "ABS", ""}) {
        const auto& voce = corsa.di(db, codice);
        EXPECT_EQ(voce.immagine, getImmagineReport(db, codice)) << codice;
        EXPECT_EQ(voce.eurovent, getEurovent(db, codice)) << codice;
    }
    db.execute("UPDATE ImageReport SET ImageGrande = 'nuova.png', Eurovent = 0 WHERE CodImage = 'VKA'");
    EXPECT_EQ(corsa.di(db, "VKA").immagine, "/prog/Archivi/Image/VKA.png");
    EXPECT_EQ(corsa.di(db, "VKA").eurovent, "True");
    // Each temporary starts with an empty memory and so sees the updated row, while corsa above
    // still gives the old one.
    EXPECT_EQ(ImmaginiCorsa().di(db, "VKA").immagine, "/prog/Archivi/Image/nuova.png");
    EXPECT_EQ(ImmaginiCorsa().di(db, "VKA").eurovent, "False");
    // A later run of another brand or program folder reads its own pictures.
    EXPECT_EQ(ImmaginiCorsa().di(db, "VKB").immagine, "-");
    frame::marchio = "Altro";
    EXPECT_EQ(ImmaginiCorsa().di(db, "VKB").immagine, "/prog/Archivi/Image/altro.png");
    frame::percorsoApp = "/altro/";
    EXPECT_EQ(ImmaginiCorsa().di(db, "VKB").immagine, "/altro/Archivi/Image/altro.png");
}
