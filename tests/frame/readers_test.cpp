#include "frame/core/readers.h"
#include "platform/basic/regional.h"
#include "platform/dao/database.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace frame;
using platform::Regional;
using platform::dao::Database;

namespace {

struct TextControl : platform::ValueControl {
    std::string t;
    explicit TextControl(std::string s) : t(std::move(s)) {}
    std::string valueText() const override { return t; }
};

class Readers : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = Regional::current();
        Regional::setCurrent({',', '.'});
        db = platform::dao::createDatabase(dir.file("r.db"), "");
        db.executeScript(R"(
            CREATE TABLE R (Id LONG PRIMARY KEY, Zero LONG, Testo TEXT, Decimale DOUBLE, Singolo SINGLE);
            INSERT INTO R VALUES (1, 0, '12,5', 0.1, 1.5), (2, NULL, NULL, NULL, NULL),
                                 (3, 7, 'abc', 3e40, NULL), (4, 1, '12.5', 2.25, NULL);
        )");
        rs = db.openTable("R");
        rs.setIndex("PrimaryKey");
    }
    void TearDown() override { Regional::setCurrent(saved); }
    void at(int id) { rs.seek("=", {id}); }

    TempFolder dir;
    Regional saved;
    Database db;
    platform::dao::Recordset rs;
};

} // namespace

TEST_F(Readers, FieldsReadAsTextAndNumber)
{
    at(1);
    EXPECT_EQ(leggiCampoNumero(rs, "Zero"), 0.0f);
    EXPECT_EQ(leggiCampoTesto(rs, "Zero"), "0");
    EXPECT_EQ(leggiCampoNumero(rs, "Testo"), 12.5f);     // regional decimal comma
    EXPECT_EQ(leggiCampoNumero(rs, "Decimale"), 0.1f);   // nearest single
    EXPECT_EQ(leggiCampoTesto(rs, "Singolo"), "1,5");     // numbers shown regionally
    at(4);
    EXPECT_EQ(leggiCampoNumero(rs, "Testo"), 125.0f);    // the point is a grouping mark
    EXPECT_EQ(leggiCampoTesto(rs, "Decimale"), "2,25");
}

TEST_F(Readers, EveryFailureReadsAsEmptyOrZero)
{
    at(2);
    EXPECT_EQ(leggiCampoTesto(rs, "Testo"), "");
    EXPECT_EQ(leggiCampoNumero(rs, "Testo"), 0.0f);
    at(3);
    EXPECT_EQ(leggiCampoNumero(rs, "Testo"), 0.0f);      // letters
    EXPECT_EQ(leggiCampoTesto(rs, "Testo"), "abc");
    EXPECT_EQ(leggiCampoNumero(rs, "Decimale"), 0.0f);   // beyond single precision
    EXPECT_EQ(leggiCampoTesto(rs, "Manca"), "");
    EXPECT_EQ(leggiCampoNumero(rs, "Manca"), 0.0f);
    at(99);                                               // failed seek: no current record
    ASSERT_TRUE(rs.noMatch());
    EXPECT_EQ(leggiCampoTesto(rs, "Testo"), "");
    EXPECT_EQ(leggiCampoNumero(rs, "Zero"), 0.0f);
    rs.close();
    EXPECT_EQ(leggiCampoNumero(rs, "Zero"), 0.0f);
}

TEST_F(Readers, FieldNamesCompareExactlyForTheExistenceTest)
{
    EXPECT_TRUE(esisteCampoRecordset(rs, "Testo"));
    EXPECT_FALSE(esisteCampoRecordset(rs, "testo"));
    EXPECT_FALSE(esisteCampoRecordset(rs, "Manca"));
}

TEST_F(Readers, ControlValues)
{
    const std::pair<const char*, float> cases[] = {
        {"   ", 0.0f}, {" 7 ", 7.0f}, {"7a", 0.0f}, {"47,7", 47.7f}, {"-3", -3.0f}, {"1e39", 0.0f}, {"", 0.0f},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(valoreControllo(TextControl(text)), want) << '"' << text << '"';
}

// A catalogue figure stored as text: the regional rules, and the value the
// caller gives for an empty or unreadable one (a factor reads as 1).
TEST_F(Readers, NumbersWrittenAsText)
{
    const struct {
        const char* testo;
        double vuoto, atteso;
    } cases[] = {
        {"1,05", 0, 1.05}, {"", 0, 0}, {"", 1, 1}, {"x", 1, 1}, {"-3,5", 1, -3.5}, {"0", 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(frame::numeroDaTesto(c.testo, c.vuoto), c.atteso) << '"' << c.testo << '"';
}
