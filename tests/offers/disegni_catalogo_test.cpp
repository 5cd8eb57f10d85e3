// The drawings and pictures of the shipped catalogue: every unit's drawing
// code and every picture code lead to a file of the program folder, and a
// drawing has the row whose print language the print command sets.
#include "engine/immaginireport.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "offers/listini.h"
#include "support/programma.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(DisegniCatalogo, EveryShippedUnitHasItsDrawingAndPicture)
{
    ProgrammaAperto programma(ORVISEL_APP_DIR);
    auto disegni = frame::dbDisegni.openTable("Disegni");
    disegni.setIndex("PrimaryKey");
    // Air conditioners carry their picture code; a chiller's picture is its series'.
    struct Tabella {
        const char* nome;
        const char* immagine;
        int minimo;
    } tabelle[] = {{"Condizionatori", "CodImage", 40}, {"Refrigeratori", "Serie", 65}};
    for (const auto& t : tabelle) {
        int unita = 0;
        for (auto rs = frame::dbRefrigeratori.openQuery(std::string("SELECT * FROM ") + t.nome); !rs.eof();
             rs.moveNext(), ++unita) {
            const std::string cod = frame::leggiCampoTesto(rs, "Cod");
            const std::string disegno = frame::leggiCampoTesto(rs, "Disegno");
            SCOPED_TRACE(cod + " " + disegno);
            if (disegno.empty())
                continue; // units drawn with another series' drawings name none
            const std::string file = offers::getPathDisegno(disegno, "STD");
            EXPECT_TRUE(fs::is_regular_file(file)) << file;
            disegni.seek("=", {disegno});
            EXPECT_FALSE(disegni.noMatch());
            const std::string immagine =
                engine::getImmagineReport(frame::dbRefrigeratori, frame::leggiCampoTesto(rs, t.immagine));
            EXPECT_TRUE(fs::is_regular_file(immagine)) << immagine;
        }
        EXPECT_GE(unita, t.minimo) << t.nome;
    }
    // The second sheet of a chiller's drawing: its plan.
    EXPECT_TRUE(fs::is_regular_file(offers::getPathDisegno("D-ORF34", "OPZ")));
}
