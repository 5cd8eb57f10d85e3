// The report layer: selection formula, layout text, records, pages, PDF and viewer.
#include "platform/basic/vbnum.h"
#include "platform/dao/database.h"
#include "platform/basic/regional.h"
#include "platform/basic/savefolder.h"
#include "platform/report/formula.h"
#include "platform/report/renderer.h"
#include "platform/report/report.h"
#include "platform/report/reportdata.h"
#include "platform/report/reportviewer.h"
#include "support/discopieno.h"
#include "support/syncfallito.h"
#include "support/tempfolder.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QScrollArea>
#include <QWheelEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

using namespace platform::report;
using platform::dao::Value;

namespace {

// Both the creation of the database and the "Database Password" property of the report tables use
// this one constant, so the two cannot drift apart.
const char* kKey = "r3p";

// Offers with awkward names in one database of a temporary folder.
std::string offerte(const TempFolder& dir)
{
    // Offer names compare without regard to case because of COLLATE NOCASE in the tables. Some
    // tests rely on it, looking up 'rossi' or 'p1' for rows stored in capitals.
    auto db = platform::dao::createDatabase(dir.file("Offerte.db"), kKey);
    db.executeScript(R"(
        CREATE TABLE Offerte (Offerta TEXT PRIMARY KEY COLLATE NOCASE, Lingua SHORT);
        CREATE TABLE Posizioni (Offerta TEXT COLLATE NOCASE, Posizione TEXT COLLATE NOCASE, Pf SINGLE,
                                Testo MEMO, PRIMARY KEY (Offerta, Posizione));
    )");
    // The names carry both kinds of quote, an SQL condition and a whole statement, so text that
    // leaked into a query unescaped would change its result or its tables.
    const char* names[] = {"ROSSI", "O'NEIL \"SUD\"", "X' OR '1'='1", "Y\"; DROP TABLE Offerte; --"};
    int i = 0;
    for (const char* n : names) {
        db.execute("INSERT INTO Offerte VALUES (?, 0)", {n});
        // Pf rises with the order of the names: 10.5 for ROSSI, 11.5 for O'NEIL, 12.5 and 13.5 for
        // the last two. Tests that filter on Pf count on these values.
        db.execute("INSERT INTO Posizioni VALUES (?, 'P1', ?, NULL)", {n, 10.5 + i++});
    }
    db.execute("INSERT INTO Posizioni VALUES ('ROSSI', 'P2', 7.1, NULL)");
    // The name returned ends in .mdb although the database was created as .db. Reports and
    // Database::open are given this name and must reach the same data.
    return dir.file("Offerte.mdb");
}

// The layout text names no database, so the file and its password are added to each table after
// parsing. Rows come sorted by offer and then position, which fixes the order the expected lists
// below are written in.
Report twoTables(const std::string& file)
{
    Report r = parseReport(R"(
report Prova
table Posizioni
table Offerte
join Offerte on {Offerte.Offerta} = {Posizioni.Offerta}
order {Posizioni.Offerta}
order {Posizioni.Posizione}
section Detail height 6
  text 0 0 100 6 "{Posizioni.Offerta}/{Posizioni.Posizione}: {Posizioni.Pf:0.0}"
)");
    for (auto& t : r.tables) {
        t.add("Database Name", file);
        t.add("Database Password", kKey);
    }
    return r;
}

// The formula is stored in the report passed in and replaces the one before it, so one report can
// serve several selections in turn. Each record comes back as "offer/position".
std::vector<std::string> selected(Report& r, const std::string& formula)
{
    r.setRecordSelectionFormula(formula);
    std::vector<std::string> out;
    for (const auto& rec : fetchRecords(r))
        out.push_back(recordValue(rec, {"Posizioni", "Offerta"}).toString() + "/" +
                      recordValue(rec, {"Posizioni", "Posizione"}).toString());
    return out;
}

} // namespace

TEST(Formula, StringLiteralKeepsEveryNameExactly)
{
    // Each name goes through stringLiteral and the parser, and must come back unchanged as the
    // right-hand operand, args[1]. The last one looks like a field reference but, inside quotes,
    // has to stay plain text.
    for (const std::string name : {"", "ROSSI", "O'NEIL", "A \"B\" C", "\"\"", "X' OR '1'='1", "{Offerte.Offerta}"}) {
        const auto e = parseFormula("{Offerte.Offerta} = " + stringLiteral(name));
        ASSERT_TRUE(e);
        ASSERT_EQ(e->kind, Expr::Kind::Compare);
        EXPECT_EQ(e->args[1]->value.text(), name);
    }
    // The other quote of the syntax, doubled inside.
    EXPECT_EQ(parseFormula("{T.F} = 'it''s'")->args[1]->value.text(), "it's");
}

TEST(Formula, SqlHasOnlyPlacesForLiteralsAndPrecedenceHolds)
{
    // The keywords are mixed in case on purpose. "and" binds tighter than "or", so the first
    // comparison stands alone on one side of the OR and everything after it is gathered on the
    // other.
    const auto e = parseFormula("{A.x} = 'a' or not ({A.y} >= 2.5 and {B.z} <> \"c\") AND {A.w} < -3");
    std::vector<Value> params;
    const auto sql = toSql(*e, [](const FieldRef& f) { return f.table + "." + f.field; }, params);
    EXPECT_EQ(sql, "((A.x = ?) OR ((NOT ((A.y >= ?) AND (B.z <> ?))) AND (A.w < ?)))");
    // Literals are collected from left to right, in step with the question marks: 'a', 2.5, "c"
    // and -3. An order that differed from the text would bind values to the wrong columns.
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[1].real(), 2.5);
    EXPECT_EQ(params[3].integer(), -3);
    // A blank formula is no error but gives a null pointer, so callers must check for it before
    // using the expression.
    EXPECT_EQ(parseFormula("   "), nullptr);
}

TEST(Formula, MalformedAndInjectedTextIsRejected)
{
    // The parser has to use up the whole text, so anything left after a complete comparison is an
    // error, be it a statement, a comment or a second literal. The others fail on a bare word, an
    // open quote, brace or parenthesis, a missing operand, a field without its table, an unknown
    // operator or a number with two points.
    for (const char* bad : {
             "{Offerte.Offerta} = 'x'; DROP TABLE Offerte",
             "{Offerte.Offerta} = 'x' -- comment",
             "{Offerte.Offerta} = x",
             "{Offerte.Offerta} = 'x",
             "{Offerte.Offerta} = 'x' or",
             "({Offerte.Offerta} = 'x'",
             "{Offerta} = 'x'",
             "{Offerte.Offerta = 'x'",
             "{Offerte.Offerta} == 'x'",
             "'a' 'b'",
             "{A.b} = 1.2.3",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(parseFormula(bad), FormulaError);
    }
}

TEST(Formula, EvaluatesOnARecord)
{
    // Record keys are "table.field" in lower case, while formulas may write {P.Tipo}: recordValue
    // has to bridge the difference.
    const Record rec{{"p.tipo", Value("EL")}, {"p.pf", Value(12.5)}, {"p.cod", Value("0012")}};
    auto f = [&](const FieldRef& r) { return recordValue(rec, r); };
    // Text compares without regard to case, so 'el' equals the stored EL, as it does in the
    // database.
    EXPECT_TRUE(evaluate(*parseFormula("{P.Tipo} = 'el' and {P.Pf} > 12"), f));
    EXPECT_TRUE(evaluate(*parseFormula("{P.Cod} = 12"), f)); // numeric text against a number
    // A field the record lacks counts as empty text and as zero at once, so a formula can be
    // evaluated without first checking that the field is there.
    EXPECT_TRUE(evaluate(*parseFormula("{P.Nessuno} = '' and {P.Nessuno} = 0"), f));
    EXPECT_FALSE(evaluate(*parseFormula("not ({P.Tipo} = 'EL' or {P.Pf} < 0)"), f));
}

TEST(ReportData, QuotedNamesSelectExactlyTheirOfferAndInjectionFindsNothing)
{
    TempFolder dir;
    const auto file = offerte(dir);
    Report r = twoTables(file);

    EXPECT_EQ(selected(r, "").size(), 5u);
    EXPECT_EQ(selected(r, "{Offerte.Offerta} = " + stringLiteral("O'NEIL \"SUD\"")),
              std::vector<std::string>{"O'NEIL \"SUD\"/P1"});
    // The field and the value are written in lower case here, and still find the column Posizione
    // and the position P1.
    EXPECT_EQ(selected(r, "{Offerte.Offerta} = " + stringLiteral("X' OR '1'='1") + " and {Posizioni.posizione} = 'p1'"),
              std::vector<std::string>{"X' OR '1'='1/P1"});
    EXPECT_EQ(selected(r, "{Posizioni.Offerta} = " + stringLiteral("Y\"; DROP TABLE Offerte; --")).size(), 1u);
    // The doubled quotes belong to a single literal, the text ROSSI' OR '1'='1. No offer has that
    // name, so nothing is found; had the literal ended early, the condition would have matched
    // rows.
    EXPECT_TRUE(selected(r, "{Offerte.Offerta} = 'ROSSI'' OR ''1''=''1'").empty());
    // The range takes the offers with 11.5 and 12.5 and leaves out the one with 13.5; the other
    // branch adds ROSSI's second position. The result follows the report's order, so ROSSI stands
    // between the two.
    EXPECT_EQ(selected(r, "({Posizioni.Pf} >= 11 and {Posizioni.Pf} < 13) or {Posizioni.Posizione} = 'P2'"),
              (std::vector<std::string>{"O'NEIL \"SUD\"/P1", "ROSSI/P2", "X' OR '1'='1/P1"}));

    // Names outside the report's tables and fields never reach the SQL.
    for (const char* bad : {"{Offerte.Offerta\" = '' OR 1=1 OR \"} = 'x'", "{sqlite_master.name} = 'x'",
                            "{Offerte.Nessuno} = 1"}) {
        SCOPED_TRACE(bad);
        // A field is looked up among the report's tables before a query is built, so an unknown
        // one ends in a ReportError and not in an SQL error.
        EXPECT_THROW(selected(r, bad), ReportError);
    }
    EXPECT_EQ(selected(r, "").size(), 5u); // the table is still there
}

TEST(ReportData, EmbeddedReportFollowsItsLinkAndTablesMustShareADatabase)
{
    TempFolder dir;
    const auto file = offerte(dir);
    Report r = parseReport(R"(
table Offerte
section Detail height 5
  subreport 0 0 100 5 Righe
begin subreport Righe
  table Posizioni
  link {Posizioni.Offerta} = {Offerte.Offerta}
  order {Posizioni.Posizione} desc
  section Detail height 5
    text 0 0 50 5 "{Posizioni.Posizione}"
end
)");
    // An embedded report is a Report with tables of its own, so it needs its own connection
    // properties. Its name is found here in lower case although the layout writes it with a
    // capital.
    for (Report* x : {&r, &r.openSubreport("righe")}) {
        x->tables.front().add("Database Name", file);
        x->tables.front().add("Database Password", kKey);
    }
    // Stands for the current row of the outer report. The link compares its value with
    // Posizioni.Offerta, and 'rossi' still finds the rows stored as ROSSI.
    Record parent{{"offerte.offerta", Value("rossi")}};
    const auto rows = fetchRecords(r.subreport("Righe"), &parent);
    ASSERT_EQ(rows.size(), 2u);
    // The layout sorts the positions "desc", so P2 comes before P1.
    EXPECT_EQ(recordValue(rows[0], {"Posizioni", "Posizione"}).text(), "P2");

    Report two = twoTables(file);
    // The old properties are cleared first, so the second table names nothing but the other file.
    // The two tables are joined in one query, which cannot span two databases.
    two.tables[1].deleteAll();
    two.tables[1].add("Database Name", dir.file("Altro.mdb"));
    EXPECT_THROW(fetchRecords(two), ReportError);
}

TEST(Layout, ReadsObjectsAndReportsFaultsWithTheirLine)
{
    const Report r = parseReport(R"(# comment
report Scheda
page A4 landscape margins 10 11 12 13
table Posizioni
  property "Database Name" "C:\Dati\Offerte.mdb"
  property "User ID" "admin"
section PageHeader height 20
  text 1 2 30 5 size 12 bold align right tr 1 "Data sheet" "Scheda ""tecnica"""
  picture 0 0 10 10 field {Posizioni.Foto} folder "Archivi/Image"
)");
    EXPECT_EQ(r.name, "Scheda");
    // Landscape turns A4 on its side, so the width is the long edge, 297. The four margins end
    // with the bottom one, hence 13 below.
    EXPECT_EQ(r.page.width, 297);
    EXPECT_EQ(r.page.bottom, 13);
    EXPECT_EQ(r.tables[0].property("database name"), "C:\\Dati\\Offerte.mdb");
    EXPECT_EQ(r.tables[0].properties().size(), 2u);
    // The text object has two strings: the one after "tr 1" is the translation for language 1, the
    // last is the default text. Doubled quotes inside it stand for one.
    const auto& t = r.sections[0].objects[0];
    EXPECT_EQ(t.text, "Scheda \"tecnica\"");
    EXPECT_EQ(t.translations.at(1), "Data sheet");
    EXPECT_TRUE(t.bold);
    // 2 is the code for right alignment.
    EXPECT_EQ(t.align, 2);
    EXPECT_EQ(r.sections[0].objects[1].field->field, "Foto");

    // Each layout is paired with a fragment its message must contain: a line number or the name at
    // fault where the place matters, otherwise the rule broken. Only the fragment is compared, so
    // the rest of the wording may change.
    const struct {
        const char* text;
        const char* message;
    } faults[] = {
        {"section Detail\n  text 0 0 x 5 \"a\"", "line 2"},
        {"text 0 0 5 5 \"a\"", "outside a section"},
        {"section Detail\n  subreport 0 0 5 5 Manca", "Manca"},
        {"begin subreport A\nsection Detail", "without end"},
        {"selection \"{A.b} = \"", "line 1"},
        {"section Detail\n  picture 0 0 5 5", "either a file or a field"},
    };
    for (const auto& f : faults) {
        SCOPED_TRACE(f.text);
        try {
            parseReport(f.text, "prova.rpt");
            // Reached only when the parser let the text through; without it a missing exception
            // would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const ReportError& e) {
            EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
        }
    }
}

TEST(Render, PathsStayInsideTheProgramFolder)
{
    // Backslashes are turned into slashes and a trailing slash on the folder is not doubled, so
    // layouts written with Windows paths find their pictures.
    EXPECT_EQ(pathInside("/app", "Archivi/Image/a.png"), "/app/Archivi/Image/a.png");
    EXPECT_EQ(pathInside("/app/", "Archivi\\Image\\a.png"), "/app/Archivi/Image/a.png");
    // An empty result means the path is refused. That covers climbing out with "..", even after
    // entering a folder, as well as absolute paths, drive letters, network shares and an empty
    // name.
    for (const char* bad : {"../a.png", "Archivi/../../a.png", "/etc/passwd", "C:\\x.png", "", "\\\\server\\x.png"})
        EXPECT_EQ(pathInside("/app", bad), "") << bad;
}

TEST(Render, GrowingTextsPushTheRestDownAndBreakPages)
{
    TempFolder dir;
    const auto file = offerte(dir);
    {
        auto db = platform::dao::Database::open(file, kKey);
        std::string lungo;
        // Numbered words let the test recognise the end of the text: only the last line holds
        // parola1499, wherever the wrapping falls.
        for (int i = 0; i < 1500; ++i)
            lungo += "parola" + std::to_string(i) + " ";
        db.execute("UPDATE Posizioni SET Testo = ? WHERE Offerta = 'ROSSI' AND Posizione = 'P1'", {lungo});
    }
    Report r = twoTables(file);
    r = parseReport(R"(
report Lungo
table Posizioni
section PageHeader height 10
  text 0 0 100 5 "Testata"
section PageFooter height 6
  text 0 0 100 5 "Pagina {PageNumber} di {TotalPages}"
section Detail height 20
  text 0 0 100 5 bold "{Posizioni.Offerta} {Posizioni.Posizione}"
  text 0 5 180 5 grow "{Posizioni.Testo}"
  text 0 10 100 5 "Fine {Posizioni.Posizione}"
  text 0 15 100 5 when "{Posizioni.Pf} > 100" "nascosto"
)");
    r.tables[0].add("Database Name", file);
    r.tables[0].add("Database Password", kKey);
    r.setRecordSelectionFormula("{Posizioni.Offerta} = 'ROSSI'");
    const auto doc = renderReport(r, dir.path().string());
    ASSERT_GE(doc.pages.size(), 2u);
    const auto all = doc.texts();
    // The page header is printed once on each page, so its count must equal the number of pages.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Testata"), static_cast<long>(doc.pages.size()));
    EXPECT_EQ(std::count(all.begin(), all.end(), "nascosto"), 0);
    // The total is known only when the last page has been laid out, so this footer shows that
    // {TotalPages} is filled in afterwards.
    const std::string last = "Pagina " + std::to_string(doc.pages.size()) + " di " + std::to_string(doc.pages.size());
    EXPECT_NE(std::find(all.begin(), all.end(), last), all.end());

    // "Fine P1" comes after the last line of the long text, on the page it ends on.
    double lastLine = -1, fine = -1;
    size_t lastPage = 0, finePage = 0;
    for (size_t p = 0; p < doc.pages.size(); ++p)
        for (const auto& it : doc.pages[p].items) {
            EXPECT_LE(it.y + it.h, doc.height + 1e-6);
            if (it.text.find("parola1499") != std::string::npos)
                lastLine = it.y, lastPage = p;
            if (it.text == "Fine P1")
                fine = it.y, finePage = p;
        }
    ASSERT_GE(fine, 0);
    // The vertical position starts again on each page, so pages are compared first and heights
    // only when both texts share one.
    EXPECT_TRUE(finePage > lastPage || (finePage == lastPage && fine > lastLine));
}

// Names of every kind as long as a store keeps them: beside each other in a
// box, each wraps within its own column, a word wider than its column broken
// between its letters, and the box grows round them and pushes what follows
// down; the page footer grows with them and keeps clear of the body. A no-break
// space keeps a figure whole on its line and prints as a blank.
TEST(Render, LongNamesWrapWholeInTheirBoxesAndTheFooterGrows)
{
    TempFolder dir;
    const auto file = offerte(dir);
    std::string parole, lettere, accenti;
    while (parole.size() < 255)
        parole += "CONDOMINIO VIA GARIBALDI 12 MILANO ";
    // The text is plain ASCII, so the cut to 255 bytes cannot split a character.
    parole.resize(255);
    // 255 wide letters without a blank leave no place to wrap, which forces a break inside the
    // word.
    for (int i = 0; i < 255; ++i)
        lettere += i % 2 ? 'M' : 'W';
    for (int i = 0; i < 60; ++i)
        accenti += "CITTÀ ";
    const std::vector<std::pair<std::string, std::string>> nomi{
        {parole, "P1"}, {lettere, "P2"}, {"CONDOMINIO VIA GARIBALDI 12 MILANO", lettere.substr(0, 100)},
        {accenti, "Q"}, {"A", "B"}};
    {
        auto db = platform::dao::Database::open(file, kKey);
        db.execute("DELETE FROM Posizioni");
        // Testo repeats the offer after a fixed beginning, so the sort on Testo decides the page
        // order, not the order of insertion.
        for (const auto& [o, pos] : nomi)
            db.execute("INSERT INTO Posizioni VALUES (?, ?, 1, ?)", {o, pos, std::string("lunga descrizione ") + o});
    }
    Report r = parseReport(R"(
report Nomi
table Posizioni
order {Posizioni.Testo}
section PageFooter height 9
  line 0 1 180 1 width 0.2
  text 0 3 120 5 size 8 grow "Offerta {Posizioni.Offerta} - posizione {Posizioni.Posizione}"
  text 120 3 60 5 size 8 align right "Pagina {PageNumber} di {TotalPages}"
section Detail height 30 newpage
  box 0 0 180 15 fill #e8eef5 grow
  text 3 6.5 85 6 size 11 bold grow "{Posizioni.Offerta}"
  text 93 6.5 85 6 size 11 bold grow "{Posizioni.Posizione}"
  text 0 19 112 8 size 15 bold "Sotto"
  text 112 24 66 5.2 size 9 bold grow align right "{Posizioni.Testo} -)" "\u00a0" "3,0" "\u00a0" R"([kW]"
)");
    r.tables[0].add("Database Name", file);
    r.tables[0].add("Database Password", kKey);
    const auto doc = renderReport(r, dir.path().string());
    // "newpage" puts each record on a page of its own, so one page can be checked against one pair
    // of names. A detail that spilled over would raise the count.
    ASSERT_EQ(doc.pages.size(), nomi.size());
    // Joins the lines of a wrapped text again. Blanks are dropped because wrapping may swallow
    // those at a line's end, so both sides are compared without any.
    auto unite = [](const std::vector<const PageItem*>& righe) {
        std::string s;
        for (const PageItem* t : righe)
            for (const char c : t->text)
                s += c == ' ' ? std::string() : std::string(1, c);
        return s;
    };
    auto senzaSpazi = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
        return s;
    };
    // Measures a line in the document's font and the item's own size and style, to compare it with
    // the width of the box it was laid out for.
    auto larghezza = [&](const PageItem& t) { return textWidth(doc.fontFamily, t.size, t.bold, t.italic, t.text); };
    std::map<std::string, std::string> letti;
    for (const auto& pagina : doc.pages) {
        std::vector<const PageItem*> offerta, posizione, piede, figura;
        const PageItem *box = nullptr, *sotto = nullptr, *riga = nullptr;
        // Items carry no name from the layout, so they are told apart by kind, band, size and
        // place. Size 11 means the two names, split at x 50 into left and right column, and size 9
        // the figure. The page number in the footer lies beyond x 20 and has size 8, so it falls
        // into no group.
        for (const PageItem& it : pagina.items) {
            if (it.kind == PageItem::Kind::Box)
                box = &it;
            else if (it.kind == PageItem::Kind::Line)
                riga = &it;
            else if (it.band == PageItem::Band::PageFooter && it.x < 20)
                piede.push_back(&it);
            else if (it.text == "Sotto")
                sotto = &it;
            else if (it.size == 11)
                (it.x < 50 ? offerta : posizione).push_back(&it);
            else if (it.size == 9)
                figura.push_back(&it);
            if (it.kind == PageItem::Kind::Text && it.text.find("\u00a0") != std::string::npos)
                ADD_FAILURE() << "a no-break space printed: " << it.text;
        }
        // The checks below dereference the three pointers and take the first or last of the lists,
        // so nothing may be missing.
        ASSERT_TRUE(box && sotto && riga && !offerta.empty() && !posizione.empty() && !piede.empty() && !figura.empty());
        const std::string o = unite(offerta), pos = unite(posizione);
        letti[o] = pos;
        // The footer repeats both names and has to hold them whole too, however many lines it
        // takes.
        EXPECT_EQ(unite(piede), senzaSpazi("Offerta " + o + " - posizione " + pos));
        for (const auto* colonna : {&offerta, &posizione})
            for (const PageItem* t : *colonna) {
                EXPECT_LE(larghezza(*t), t->w + 0.01) << t->text;
                EXPECT_LE(t->y + t->h, box->y + box->h + 0.01) << t->text; // on the box
            }
        // In the layout the box ends at 15 and this text starts at 19, so it must move down as the
        // box grows round long names.
        EXPECT_GE(sotto->y, box->y + box->h - 0.01);
        for (const PageItem* t : piede) {
            EXPECT_LE(larghezza(*t), t->w + 0.01) << t->text;
            EXPECT_LE(t->y + t->h, doc.height + 0.01);
        }
        // The rule stays above the footer's text after growing. It then serves as the upper edge
        // of the footer, which no item of the body may cross.
        EXPECT_LT(riga->y, piede.front()->y);
        for (const PageItem& it : pagina.items) {
            if (it.band == PageItem::Band::Body) {
                EXPECT_LE(it.y + it.h, riga->y + 0.01) << it.text; // the body above the footer
            }
        }
        // The figure whole on the last line, right-aligned in its box.
        EXPECT_TRUE(figura.back()->text.ends_with("- 3,0 [kW]")) << figura.back()->text;
        for (const PageItem* t : figura)
            EXPECT_LE(larghezza(*t), t->w + 0.01) << t->text;
    }
    std::map<std::string, std::string> attesi;
    for (const auto& [o, pos] : nomi)
        attesi[senzaSpazi(o)] = senzaSpazi(pos);
    // Comparing maps leaves the order of the pages out of it, and shows that each offer was
    // printed with its own position.
    EXPECT_EQ(letti, attesi);
}

// Rows that stand in for each other at one height: a hidden one moves what
// follows once, by its own height, and not at all while its alternative
// shows; a value beside a shown row keeps the row.
// Only a text that starts with a number field's value is a figure: names
// that read as numbers ("12 POSTI", "1,5") are texts, as is a wrapped line.
TEST(Render, FiguresAreTheTextsOfNumberFields)
{
    // The first character is the decimal separator, as the expected "21.5" shows. Fixing it here
    // keeps the printed numbers independent of the machine's locale, which is put back at the end.
    platform::Regional::setCurrent({'.', ','});
    TempFolder dir;
    const auto file = offerte(dir);
    {
        auto db = platform::dao::Database::open(file, kKey);
        db.execute("DELETE FROM Posizioni");
        // Only Pf is a number column. The other three hold texts that begin with digits, so a
        // check on the characters alone would take them for figures.
        db.execute("INSERT INTO Posizioni VALUES (?, ?, ?, ?)",
                   {std::string("12 POSTI"), std::string("1,5"), 21.5, std::string("3,0 [kW]")});
    }
    Report r = parseReport(R"(
report Cifre
table Posizioni
section Detail height 30
  text 0 0 60 5 "{Posizioni.Offerta}"
  text 60 0 60 5 grow "{Posizioni.Posizione}"
  text 0 6 60 5 "{Posizioni.Pf:0.0} kW"
  text 60 6 60 5 "Pf {Posizioni.Pf:0.0}"
  text 0 12 60 5 "{Posizioni.Testo}"
  text 60 12 60 5 "12"
  text 0 18 4 5 grow "{Posizioni.Pf:0.00000}"
)");
    r.tables[0].add("Database Name", file);
    r.tables[0].add("Database Password", kKey);
    const auto doc = renderReport(r, dir.path().string());
    ASSERT_EQ(doc.pages.size(), 1u);
    std::map<std::string, bool> cifre;
    for (const PageItem& it : doc.pages[0].items)
        cifre[it.text] = it.figure;
    // Of the six only "21.5 kW" starts with the value of a number field. "Pf 21.5" has a word
    // before the value, and "12" is fixed text of the layout, not a field.
    const std::map<std::string, bool> attese{{"12 POSTI", false}, {"1,5", false},    {"21.5 kW", true},
                                             {"Pf 21.5", false},  {"3,0 [kW]", false}, {"12", false}};
    for (const auto& [testo, cifra] : attese) {
        ASSERT_TRUE(cifre.count(testo)) << testo;
        EXPECT_EQ(cifre[testo], cifra) << testo;
    }
    int parti = 0; // the figure wrapped in a box too narrow for it: its lines are no figures
    for (const PageItem& it : doc.pages[0].items)
        if (it.w == 4) {
            ++parti;
            EXPECT_FALSE(it.figure) << it.text;
        }
    EXPECT_GT(parti, 1);
    platform::Regional::useSystemLocale();
}

// A place may sum number fields (a unit's total from its parts): the sum is
// a figure in the place's format; a text or missing operand leaves it empty.
TEST(Render, APlaceSumsItsNumberFields)
{
    platform::Regional::setCurrent({'.', ','});
    TempFolder dir;
    const auto file = offerte(dir);
    {
        auto db = platform::dao::Database::open(file, kKey);
        db.execute("DELETE FROM Posizioni");
        // With Pf 21.5 the first place gives 21.5 + 21.5 = 43.00. The second place adds Testo,
        // whose '3,0' reads as a number but is text, so that sum stays empty.
        db.execute("INSERT INTO Posizioni VALUES ('A', '1', 21.5, '3,0')");
        db.execute("INSERT INTO Posizioni VALUES ('B', '2', NULL, NULL)");
    }
    Report r = parseReport(R"(
report Somme
table Posizioni
order {Posizioni.Offerta}
section Detail height 12
  text 0 0 60 5 "{Posizioni.Pf+Posizioni.Pf:0.00} kW"
  text 60 0 60 5 "[{Posizioni.Pf+Posizioni.Testo:0.0}]"
)");
    const auto campi = fieldsOf(r);
    // Testo appears only as the second operand of a sum, so finding it proves that fieldsOf looks
    // inside sums. A field missed there would not be known as one the report needs.
    EXPECT_EQ(std::count_if(campi.begin(), campi.end(), [](const FieldRef& f) { return f.field == "Testo"; }), 1);
    r.tables[0].add("Database Name", file);
    r.tables[0].add("Database Password", kKey);
    const auto doc = renderReport(r, dir.path().string());
    ASSERT_EQ(doc.pages.size(), 1u);
    std::vector<std::pair<std::string, bool>> testi;
    for (const PageItem& it : doc.pages[0].items)
        testi.emplace_back(it.text, it.figure);
    // Record A gives the first two entries and record B, with its null values, the last two. Where
    // the sum is empty the fixed text remains, without its leading blank, and is no figure.
    const std::vector<std::pair<std::string, bool>> attesi{
        {"43.00 kW", true}, {"[]", false}, {"kW", false}, {"[]", false}};
    EXPECT_EQ(testi, attesi);
    platform::Regional::useSystemLocale();
}

TEST(Render, AlternativeRowsAtOneHeightMoveWhatFollowsOnce)
{
    TempFolder dir;
    const auto file = offerte(dir);
    Report r = parseReport(R"(
report Righe
table Posizioni
order {Posizioni.Posizione}
section Detail height 30
  text 0 0 100 5 grow "Inizio {Posizioni.Posizione}"
  text 0 5 100 5 grow when "{Posizioni.Pf} > 10" "Acqua"
  text 0 5 100 5 grow when "{Posizioni.Pf} > 100" "Condensazione"
  text 110 5 60 5 when "{Posizioni.Pf} > 10" "valore acqua"
  text 0 10 100 5 grow when "{Posizioni.Pf} > 200" "Altro"
  text 0 10 100 5 grow when "{Posizioni.Pf} > 300" "Altro ancora"
  text 0 15 100 5 grow "Fluido {Posizioni.Posizione}"
  text 0 20 100 5 grow "Fine {Posizioni.Posizione}"
)");
    r.tables[0].add("Database Name", file);
    r.tables[0].add("Database Password", kKey);
    // ROSSI's P1 has Pf 10.5 ("Acqua" shows), its P2 7.1 (nothing shows).
    r.setRecordSelectionFormula("{Posizioni.Offerta} = 'ROSSI'");
    const auto doc = renderReport(r, dir.path().string());
    ASSERT_EQ(doc.pages.size(), 1u);
    std::map<std::string, double> y;
    for (const auto& it : doc.pages[0].items) {
        // Most texts carry their position, so the rows of the two records have separate keys.
        // "Acqua" and "valore acqua" do not need it, as they show for P1 alone.
        y[it.text] = it.y;
        // No two texts of the page overlap.
        if (it.kind == PageItem::Kind::Text) {
            // Two texts overlap when both their horizontal and vertical ranges meet. The small
            // tolerance lets rows touch edge to edge despite rounding.
            for (const auto& altro : doc.pages[0].items)
                if (&altro != &it && altro.kind == PageItem::Kind::Text && altro.x < it.x + it.w && it.x < altro.x + altro.w)
                    EXPECT_FALSE(altro.y < it.y + it.h - 1e-6 && it.y < altro.y + altro.h - 1e-6)
                        << it.text << " over " << altro.text;
        }
    }
    ASSERT_TRUE(y.count("Acqua") && y.count("Fluido P1") && y.count("Fluido P2"));
    // P1: "Acqua" shows, its alternative is hidden: the row stays; the pair
    // below is hidden: one row goes.
    EXPECT_NEAR(y["Acqua"] - y["Inizio P1"], 5, 1e-6);
    EXPECT_NEAR(y["valore acqua"], y["Acqua"], 1e-6);
    // The layout has "Fluido" 10 below "Acqua", at 15 against 5. One hidden row between them
    // brings it to 5.
    EXPECT_NEAR(y["Fluido P1"] - y["Acqua"], 5, 1e-6);
    EXPECT_NEAR(y["Fine P1"] - y["Fluido P1"], 5, 1e-6);
    // P2: both pairs hidden, two rows go, one for each pair.
    EXPECT_NEAR(y["Fluido P2"] - y["Inizio P2"], 5, 1e-6);
    EXPECT_NEAR(y["Fine P2"] - y["Fluido P2"], 5, 1e-6);
}

// A drawing object is painted by the painter registered under its name,
// from the record's values of its fields; without a painter, nothing.
TEST(Render, DrawingsArePaintedByTheirPainterFromTheRecord)
{
    TempFolder dir;
    const auto file = offerte(dir);
    Report r = parseReport(R"(
report Disegni
table Posizioni
section Detail height 40
  drawing 10 5 80 30 Prova {Posizioni.Posizione} {Posizioni.Pf} when "{Posizioni.Pf} < 10"
  drawing 10 5 80 30 Nessuno {Posizioni.Pf}
)");
    r.tables[0].add("Database Name", file);
    r.tables[0].add("Database Password", kKey);
    r.setRecordSelectionFormula("{Posizioni.Offerta} = 'ROSSI'");
    std::vector<std::string> dipinti;
    QRectF area;
    // The painter gets the values in the order the layout names the fields, here position and then
    // Pf, and the rectangle to draw in.
    registerDrawing("Prova", [&](QPainter& p, const QRectF& a, const std::vector<platform::dao::Value>& v, double) {
        ASSERT_EQ(v.size(), 2u);
        dipinti.push_back(v[0].toString() + " " + platform::vb::formatFixed(v[1].toDouble(), 1, '.'));
        area = a;
        p.fillRect(a, Qt::red);
    });
    const auto doc = renderReport(r, dir.path().string());
    ASSERT_EQ(doc.pages.size(), 1u);
    // One pixel for each millimetre of an A4 page: with a scale of 1.0 below, positions in the
    // document can be used directly as pixels.
    QImage img(210, 297, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    paintPage(p, doc, 0, 1.0);
    p.end();
    EXPECT_EQ(dipinti, std::vector<std::string>{"P2 7.1"}); // P1 (10.5) fails its condition
    const auto prova = std::find_if(doc.pages[0].items.begin(), doc.pages[0].items.end(),
                                    [](const PageItem& it) { return it.drawing == "Prova"; });
    ASSERT_NE(prova, doc.pages[0].items.end());
    // The layout's 10 and 5 are counted from the section, while the item holds its final place on
    // the page. The painter must be given that place, with the size left as written.
    EXPECT_EQ(area, QRectF(prova->x, prova->y, 80, 30));
    // The second drawing covers the same place but has no painter under its name, so the red of
    // the first must still be there.
    EXPECT_EQ(img.pixelColor(static_cast<int>(area.center().x()), static_cast<int>(area.center().y())), QColor(Qt::red));

    // A drawing without a painter's name is refused when the layout is read, whereas a name nobody
    // registered is accepted and draws nothing.
    EXPECT_THROW(parseReport("report X\ntable T\nsection Detail height 5\n  drawing 0 0 1 1\n"), ReportError);
}

// A heading stays with the first row of the report it embeds, and each
// embedded row stays whole, rather than being split by the page's end.
TEST(Render, EmbeddedRowsAndTheirHeadingAreNotSplitAcrossPages)
{
    TempFolder dir;
    const auto file = offerte(dir);
    // The filler of 258 takes up most of the page, so the heading and the two rows of 10 below it
    // cannot all follow on the first one. Each row has two texts, which makes a split between them
    // visible.
    Report r = parseReport(R"(
report Paragrafi
table Offerte
section Detail height 258
  text 0 0 100 5 "Riempitivo"
section Detail height 12
  text 0 0 100 6 "Descrizione"
  subreport 0 8 180 2 Righe
begin subreport Righe
  table Posizioni
  link {Posizioni.Offerta} = {Offerte.Offerta}
  order {Posizioni.Posizione}
  section Detail height 10
    text 0 0 100 5 "{Posizioni.Posizione}"
    text 0 5 100 5 "Testo {Posizioni.Posizione}"
end
)");
    for (Report* x : {&r, &r.openSubreport("Righe")}) {
        x->tables.front().add("Database Name", file);
        x->tables.front().add("Database Password", kKey);
    }
    r.setRecordSelectionFormula("{Offerte.Offerta} = 'ROSSI'");
    const auto doc = renderReport(r, dir.path().string());
    // Gives the first page, counted from 0, that holds exactly this text, or -1 when there is
    // none.
    auto pagina = [&](const std::string& testo) {
        for (size_t p = 0; p < doc.pages.size(); ++p)
            for (const auto& it : doc.pages[p].items)
                if (it.text == testo)
                    return static_cast<int>(p);
        return -1;
    };
    EXPECT_EQ(pagina("Riempitivo"), 0);
    EXPECT_EQ(pagina("P1"), pagina("Testo P1"));
    // Heading and first row are compared with each other, not with a fixed page, so the pair may
    // stand on either page as long as it stays together.
    EXPECT_EQ(pagina("Descrizione"), pagina("P1"));
    EXPECT_EQ(pagina("Testo P2"), 1);
}

namespace {

// Answers the viewer's dialogs: a PDF name, or a printer printing to a file.
struct FakeDialogs : ReportDialogs {
    // While a name is empty its dialog acts as if cancelled. Tests fill in pdf or printed to let
    // the command go ahead, and read back the last message in error.
    std::string pdf, printed, error;
    int asked = 0;
    std::string pdfFileName(QWidget*, const std::string&) override
    {
        ++asked;
        return pdf;
    }
    bool setupPrinter(QWidget*, QPrinter& p) override
    {
        ++asked;
        if (printed.empty())
            return false;
        // The printer is switched to writing a PDF file, so printing needs no device and its
        // result can be read like a saved document.
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(printed));
        return true;
    }
    void showError(QWidget*, const std::string& e) override { error = e; }
};

std::string head(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    // Four zero characters to begin with: a missing or shorter file then gives a text that cannot
    // equal "%PDF".
    std::string s(4, '\0');
    in.read(s.data(), 4);
    return s;
}

// Builds a rendered document by hand, so the viewer is tested without a layout or a database. The
// number of pages also sets how large the written file becomes.
RenderedDocument pages(int n)
{
    RenderedDocument d;
    d.title = "Prova";
    d.fontFamily = "DejaVu Sans";
    for (int i = 0; i < n; ++i) {
        PageItem it;
        it.x = 20, it.y = 20, it.w = 100, it.h = 6;
        it.text = "Pagina " + std::to_string(i + 1);
        d.pages.push_back({{it}});
    }
    return d;
}

} // namespace

TEST(Viewer, PagesAndZoomByKeyboardAndWheel)
{
    ReportViewer v;
    v.resize(900, 700);
    v.show();
    QApplication::setActiveWindow(&v);
    // Key presses are meant for the active window, and activation arrives some time after show(),
    // so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    v.setDocument(pages(3));
    EXPECT_EQ(v.currentPage(), 0);
    QTest::keyClick(&v, Qt::Key_PageDown);
    QTest::keyClick(&v, Qt::Key_PageDown);
    // The third press finds the last page already shown: pages run from 0 to 2 and the viewer
    // stays at 2.
    QTest::keyClick(&v, Qt::Key_PageDown);
    EXPECT_EQ(v.currentPage(), 2);
    QTest::keyClick(&v, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(v.currentPage(), 0);
    QTest::keyClick(&v, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(v.currentPage(), 2);

    const QSize at100 = v.pageSizePixels();
    // A page is 210 mm wide and an inch is 25.4 mm, so at zoom 1 its width in pixels follows from
    // the screen's resolution. One pixel is allowed for rounding.
    EXPECT_NEAR(at100.width(), 210.0 * v.logicalDpiX() / 25.4, 1);
    v.setZoom(2.0);
    EXPECT_NEAR(v.pageSizePixels().width(), 2 * at100.width(), 2);
    QTest::keyClick(&v, Qt::Key_Minus, Qt::ControlModifier);
    // Zoom moves through fixed steps: one down from 2.0 is 1.5, and zoomIn() returns to exactly
    // 2.0.
    EXPECT_DOUBLE_EQ(v.zoom(), 1.5);
    v.zoomIn();
    EXPECT_DOUBLE_EQ(v.zoom(), 2.0);
    v.fitWidth();
    EXPECT_LT(v.pageSizePixels().width(), v.width());

    auto* page = v.findChild<QScrollArea*>()->widget();
    // The event is built by hand to carry the Control key, and goes to the widget inside the
    // scroll area. An angle of -120 is one notch towards the user, which must zoom out.
    QWheelEvent wheel(QPointF(50, 50), page->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    const double before = v.zoom();
    QApplication::sendEvent(page, &wheel);
    EXPECT_LT(v.zoom(), before);

    // The page is drawn at the screen's scaling without trouble.
    QImage shot(v.size() * 2, QImage::Format_ARGB32);
    // With a ratio of 2 the image, twice the viewer's size in pixels, covers exactly its size in
    // logical units, as on a high-density screen.
    shot.setDevicePixelRatio(2.0);
    v.render(&shot);
    EXPECT_FALSE(shot.isNull());
}

TEST(Viewer, PrintsAndSavesThroughTheDialogService)
{
    TempFolder dir;
    // The test keeps its own pointer to the fake, so it can change the answers between commands
    // after handing it over.
    auto fake = std::make_shared<FakeDialogs>();
    setReportDialogs(fake);
    ReportViewer v;
    v.setDocument(pages(2));
    v.show();
    QApplication::setActiveWindow(&v);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));

    EXPECT_FALSE(v.savePdf()); // cancelled
    EXPECT_FALSE(v.printReport());
    fake->pdf = dir.file("salvato.pdf");
    fake->printed = dir.file("stampato.pdf");
    QTest::keyClick(&v, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(head(fake->pdf), "%PDF");
    EXPECT_TRUE(v.printReport());
    EXPECT_EQ(head(fake->printed), "%PDF");
    // Two cancelled dialogs, one save by Ctrl+S and one print make four: each command asks exactly
    // once.
    EXPECT_EQ(fake->asked, 4);

    fake->pdf = dir.file("manca/cartella/x.pdf");
    EXPECT_FALSE(v.savePdf());
    EXPECT_FALSE(fake->error.empty());

    // On a full disk the PDF saved before stays whole and the failure names it.
    std::ifstream in(dir.file("salvato.pdf"), std::ios::binary);
    const std::string prima{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    fake->pdf = dir.file("salvato.pdf");
    v.setDocument(pages(40));
    {
        // Room is limited to the size of the two-page file already saved. The document now has 40
        // pages and needs more, so writing fails partway and not at the start.
        const DiscoPieno pieno(prima.size());
        EXPECT_FALSE(v.savePdf());
    }
    EXPECT_NE(fake->error.find(fake->pdf), std::string::npos) << fake->error;
    std::ifstream dopo(fake->pdf, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(dopo), std::istreambuf_iterator<char>()), prima);
    setReportDialogs(nullptr);
}

namespace {

// Returns the file's bytes as they are, or an empty text if it cannot be opened.
std::string contenuto(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The viewer's two ways of writing a document: save, print to a file.
struct Comando {
    const char* nome;
    // Pointers to members let one loop run both commands: this one names the viewer's method, the
    // next the field of the fake that holds the file name for it.
    bool (ReportViewer::*esegui)();
    std::string FakeDialogs::*file;
};
const Comando comandi[] = {{"save", &ReportViewer::savePdf, &FakeDialogs::pdf},
                           {"print", &ReportViewer::printReport, &FakeDialogs::printed}};

} // namespace

// On a full disk, saved or printed to a file, a document is written whole
// or not at all: the earlier file kept as it was, a new one not left behind
// empty, the failure told with the file and its cause.
TEST(Viewer, ADocumentOnAFullDiskKeepsTheEarlierFile)
{
    TempFolder dir;
    auto fake = std::make_shared<FakeDialogs>();
    setReportDialogs(fake);
    ReportViewer v;
    std::vector<platform::WriteFailure> detti;
    v.setFailureTeller([&](const std::exception& e) {
        const auto* d = dynamic_cast<const DocumentNotWritten*>(&e);
        // Any other exception is recorded as well, with its text as the reason. The check for
        // DiskFull below then fails and shows it, instead of the failure going missing.
        detti.push_back(d ? d->failure : platform::WriteFailure{"", platform::WriteFault::Other, e.what()});
    });
    for (const Comando& c : comandi) {
        SCOPED_TRACE(c.nome);
        detti.clear();
        (*fake).*c.file = dir.file(std::string(c.nome) + ".pdf");
        v.setDocument(pages(1));
        ASSERT_TRUE((v.*c.esegui)());
        // The one-page file serves twice: its size sets the room left on the disk, and its content
        // is what must survive the failed attempt.
        const std::string prima = contenuto((*fake).*c.file);
        ASSERT_EQ(prima.substr(0, 4), "%PDF");
        v.setDocument(pages(40));
        {
            const DiscoPieno pieno(prima.size());
            EXPECT_FALSE((v.*c.esegui)());
        }
        EXPECT_EQ(contenuto((*fake).*c.file), prima);
        (*fake).*c.file = dir.file(std::string(c.nome) + "-nuovo.pdf");
        {
            const DiscoPieno pieno(prima.size());
            EXPECT_FALSE((v.*c.esegui)());
        }
        EXPECT_FALSE(std::filesystem::exists((*fake).*c.file));
        ASSERT_EQ(detti.size(), 2u);
        // Entry 0 is the failed attempt to replace the earlier file, entry 1 the one to write a
        // new file, in the order the commands ran.
        for (const auto& [i, file] : {std::pair{0, c.nome + std::string(".pdf")}, std::pair{1, c.nome + std::string("-nuovo.pdf")}}) {
            EXPECT_EQ(detti[i].fault, platform::WriteFault::DiskFull) << detti[i].reason;
            EXPECT_EQ(detti[i].file, dir.file(file));
        }
    }
    std::size_t file = 0;
    for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir.path()))
        ++file;
    // Only save.pdf and print.pdf may remain. A temporary file left by one of the four failed
    // attempts would raise the count.
    EXPECT_EQ(file, 2u); // no cut file beside the documents
    setReportDialogs(nullptr);
}

// A document written whose folder's entry the disk did not confirm is told
// so, and is then a document written like any other: the command succeeds and
// the next save box proposes its folder.
TEST(Viewer, ADocumentWhoseFolderIsNotConfirmedCountsAsWritten)
{
    auto fake = std::make_shared<FakeDialogs>();
    setReportDialogs(fake);
    ReportViewer v;
    v.setDocument(pages(2));
    for (const Comando& c : comandi) {
        SCOPED_TRACE(c.nome);
        TempFolder prima, dopo;
        (*fake).*c.file = prima.file("a.pdf");
        ASSERT_TRUE((v.*c.esegui)());
        // The first write sets the proposed folder to a known one, so the change to the second
        // folder at the end can only come from the write made while the sync fails.
        ASSERT_EQ(platform::saveFolder(), prima.path().string());
        fake->error.clear();
        (*fake).*c.file = dopo.file("b.pdf");
        {
            const SyncCartellaFallito sync;
            EXPECT_TRUE((v.*c.esegui)());
        }
        // The message has to name the file even though the command reports success: a warning was
        // given, not a failed write.
        EXPECT_NE(fake->error.find(dopo.file("b.pdf")), std::string::npos) << fake->error;
        EXPECT_EQ(contenuto(dopo.file("b.pdf")).substr(0, 4), "%PDF");
        EXPECT_EQ(platform::saveFolder(), dopo.path().string());
    }
    setReportDialogs(nullptr);
}
