/*
 * Reads the readable layout format into the Report model and serves look-ups on it. openReport
 * loads the file and hands its text to parseReport, which works line by line: LineParser cuts a
 * line into tokens, the first token picks the branch, and lines that are no setting go to
 * parseObject for the current section. A stack of reports tracks nesting, so a line applies to the
 * innermost report between begin and end. Texts are stored as raw templates; parseTemplate splits
 * them later, so a field place without its table does not show while the layout is read.
 */
#include "report.h"

#include "platform/basic/asciinames.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::report {

namespace {

// One token, with the way it was written, because the same characters mean different things: 12
// can be a number while "12" in quotes cannot, and braces are stripped from text but remembered in
// field.
struct Tok {
    std::string text;
    bool quoted = false;
    bool field = false; // written in braces
};

// Splits one line and converts its tokens. A fresh parser is made for each line, so that an error
// from a conversion carries the right source and line number.
class LineParser {
public:
    LineParser(const std::string& source, int line) : source_(source), line_(line) {}

    // Returns no tokens for a blank or comment line, which parseReport skips. A plain word runs to
    // the next blank, so braces or quotes inside it stay part of it: {A.f} = {B.f} gives three
    // tokens, but {A.f}={B.f} gives two, the second being ={B.f}.
    std::vector<Tok> split(const std::string& s) const
    {
        std::vector<Tok> out;
        size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++i;
            } else if (c == '#' && out.empty()) { // a comment line (colours begin with # too)
                break;
            } else if (c == '"') {
                Tok t;
                t.quoted = true;
                ++i;
                for (;;) {
                    if (i >= s.size())
                        fail("text without closing quote");
                    if (s[i] == '"') {
                        // A doubled quote stands for one quote inside the text: "a ""b""" is read
                        // as a "b". Both characters are skipped, or the second would end the text.
                        if (i + 1 < s.size() && s[i + 1] == '"') {
                            t.text += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    t.text += s[i++];
                }
                out.push_back(t);
            } else if (c == '{') {
                const auto close = s.find('}', i);
                if (close == std::string::npos)
                    fail("field without closing brace");
                Tok t;
                t.field = true;
                t.text = s.substr(i + 1, close - i - 1);
                out.push_back(t);
                i = close + 1;
            } else {
                Tok t;
                while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r')
                    t.text += s[i++];
                out.push_back(t);
            }
        }
        return out;
    }

    // Being noreturn, it can end a function that returns a value, as in sectionKind and formula,
    // without a dummy return.
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ReportError(source_ + ", line " + std::to_string(line_) + ": " + what);
    }

    // The whole token must be consumed, so 12mm is refused rather than read as 12. from_chars
    // ignores the locale, so the decimal sign is a point on every machine.
    double number(const Tok& t) const
    {
        double v = 0;
        const char* b = t.text.data();
        const auto r = std::from_chars(b, b + t.text.size(), v);
        if (t.quoted || r.ec != std::errc() || r.ptr != b + t.text.size())
            fail("number expected, found \"" + t.text + "\"");
        return v;
    }

    // Splits at the first dot, with something required on both sides: {A.b.c} is table A, field
    // b.c, while {A.} and {.b} are refused.
    FieldRef field(const Tok& t) const
    {
        const auto dot = t.text.find('.');
        if (!t.field || dot == std::string::npos || dot == 0 || dot + 1 == t.text.size())
            fail("field {Table.Field} expected, found \"" + t.text + "\"");
        return {t.text.substr(0, dot), t.text.substr(dot + 1)};
    }

    std::shared_ptr<Expr> formula(const Tok& t) const
    {
        try {
            // A FormulaError knows nothing of the file, so it is turned into a ReportError with
            // source and line.
            return std::shared_ptr<Expr>(parseFormula(t.text).release());
        } catch (const FormulaError& e) {
            fail(e.what());
        }
    }

private:
    // A reference, not a copy: the string given to the constructor must outlive the parser.
    const std::string& source_;
    int line_;
};

// Section names are compared with sameName, whereas the other keywords of the format must match
// exactly.
SectionKind sectionKind(const LineParser& p, const std::string& s)
{
    static const std::pair<const char*, SectionKind> kinds[] = {
        {"ReportHeader", SectionKind::ReportHeader}, {"PageHeader", SectionKind::PageHeader},
        {"Detail", SectionKind::Detail},             {"ReportFooter", SectionKind::ReportFooter},
        {"PageFooter", SectionKind::PageFooter},
    };
    for (const auto& k : kinds)
        if (sameName(s, k.first))
            return k.second;
    p.fail("unknown section \"" + s + "\"");
}

// Reads the keyword, four numbers, then for a subreport or drawing its name, then attributes in
// free order. The index i is the next unread token throughout; need and value both work from it.
ReportObject parseObject(const LineParser& p, const std::vector<Tok>& t)
{
    ReportObject o;
    const std::string& kw = t[0].text;
    size_t i = 1;
    // Checks that n tokens remain from i on. The first call has i at 1, so it asks for at least
    // five tokens, keyword included, before t[1] to t[4] are read.
    auto need = [&](size_t n) {
        if (t.size() < i + n)
            p.fail("\"" + kw + "\" needs more values");
    };
    need(4);
    o.x = p.number(t[1]);
    o.y = p.number(t[2]);
    o.w = p.number(t[3]);
    o.h = p.number(t[4]);
    i = 5;
    if (kw == "text")
        o.kind = ObjectKind::Text;
    else if (kw == "picture")
        o.kind = ObjectKind::Picture;
    else if (kw == "line")
        o.kind = ObjectKind::Line;
    else if (kw == "box")
        o.kind = ObjectKind::Box;
    else if (kw == "subreport") {
        o.kind = ObjectKind::Subreport;
        need(1);
        o.subreport = t[i++].text;
    } else if (kw == "drawing") {
        o.kind = ObjectKind::Drawing;
        need(1);
        o.drawing = t[i++].text;
    } else
        p.fail("unknown object \"" + kw + "\"");

    // Notes that a text was given rather than testing o.text, so that an empty "" counts as a text
    // and a second one is refused.
    bool haveText = false;
    while (i < t.size()) {
        const Tok& a = t[i++];
        // Must come before the next test, which refuses a braced token on an object that is not a
        // text. The fields keep their written order, which is the order the painter gets their
        // values in.
        if (a.field && o.kind == ObjectKind::Drawing) {
            o.fields.push_back(p.field(a));
            continue;
        }
        if (a.quoted || a.field) {
            if (o.kind != ObjectKind::Text || haveText)
                p.fail("unexpected \"" + a.text + "\"");
            o.text = a.text;
            haveText = true;
            continue;
        }
        const std::string& k = a.text;
        // Takes the next token as the attribute's value and moves past it. Because it is consumed
        // here, a quoted value such as a file name with spaces never reaches the test for object
        // texts above.
        auto value = [&]() -> const Tok& {
            if (i >= t.size())
                p.fail("\"" + k + "\" needs a value");
            return t[i++];
        };
        if (k == "bold")
            o.bold = true;
        else if (k == "italic")
            o.italic = true;
        else if (k == "grow")
            o.grow = true;
        else if (k == "size")
            o.size = p.number(value());
        else if (k == "align") {
            const std::string v = value().text;
            // An unknown word becomes -1, which the next line refuses, so the stored align is 0, 1
            // or 2.
            o.align = v == "center" || v == "centre" ? 1 : v == "right" ? 2 : v == "left" ? 0 : -1;
            if (o.align < 0)
                p.fail("align is left, centre or right");
        } else if (k == "colour" || k == "color")
            o.colour = value().text;
        else if (k == "fill")
            o.fill = value().text;
        else if (k == "width")
            o.lineWidth = p.number(value());
        else if (k == "when")
            o.when = p.formula(value());
        else if (k == "file")
            o.file = value().text;
        else if (k == "field")
            o.field = p.field(value());
        else if (k == "folder")
            o.folder = value().text;
        else if (k == "tr") {
            // The language number must be taken before the text, since each call to value moves on
            // by one token. A second tr for the same language replaces the first.
            const int lang = static_cast<int>(p.number(value()));
            o.translations[lang] = value().text;
        } else
            p.fail("unknown attribute \"" + k + "\"");
    }
    if (o.kind == ObjectKind::Text && !haveText)
        p.fail("text without its quoted text");
    // True when both are missing (true == true) or both are given (false == false); with exactly
    // one the sides differ and the picture is accepted.
    if (o.kind == ObjectKind::Picture && o.file.empty() == !o.field.has_value())
        p.fail("a picture names either a file or a field");
    return o;
}

} // namespace

// The first match wins, and an absent property cannot be told from one whose value is empty.
std::string ReportTable::property(const std::string& key) const
{
    for (const auto& [k, v] : props_)
        if (sameName(k, key))
            return v;
    return {};
}

// Changes the first match, the same one that property returns; add itself does not look for
// duplicates, so later ones keep their values.
void ReportTable::setProperty(const std::string& key, const std::string& value)
{
    for (auto& [k, v] : props_)
        if (sameName(k, key)) {
            v = value;
            return;
        }
    add(key, value);
}

void Report::setRecordSelectionFormula(const std::string& formula)
{
    // Parsed before the text is stored: when parseFormula throws, the old formula and its text
    // both stay and still agree.
    selection_ = std::shared_ptr<Expr>(parseFormula(formula).release());
    formula_ = formula;
}

Report& Report::openSubreport(const std::string& n)
{
    // The const overload does the search. Casting const away is sound because the embedded reports
    // are held as non-const objects.
    return const_cast<Report&>(static_cast<const Report*>(this)->subreport(n));
}

const Report& Report::subreport(const std::string& n) const
{
    // Searched one by one because the map's own look-up needs the exact key, while names are
    // matched with sameName here. An unknown name throws instead of giving null.
    for (const auto& [k, r] : subreports_)
        if (sameName(k, n))
            return *r;
    throw ReportError("report " + name + ": no embedded report \"" + n + "\"");
}

// The pointer leads into the tables vector, so adding or removing tables can make it dangle. Null
// when there is no such table.
ReportTable* Report::table(const std::string& n)
{
    for (auto& t : tables)
        if (sameName(t.name, n))
            return &t;
    return nullptr;
}

Report parseReport(const std::string& text, const std::string& source)
{
    Report top;
    // The last entry is the report being filled; the first is the top one. The stack holds plain
    // pointers, and the embedded reports on it are kept alive by open, which has one entry fewer.
    std::vector<Report*> stack{&top};
    std::vector<std::shared_ptr<Report>> open; // embedded reports being read
    // The section that takes object lines, null when none is open. It points into the sections of
    // the current report, so it is cleared whenever that report changes.
    Section* section = nullptr;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        LineParser p(source, lineNo);
        const auto t = p.split(raw);
        if (t.empty())
            continue;
        Report& r = *stack.back();
        const std::string& kw = t[0].text;
        auto arg = [&](size_t n) -> const Tok& {
            if (t.size() <= n)
                p.fail("\"" + kw + "\" needs more values");
            return t[n];
        };
        if (kw == "report") {
            r.name = arg(1).text;
        } else if (kw == "page") {
            if (arg(1).text != "A4")
                p.fail("only the A4 page is supported");
            for (size_t i = 2; i < t.size(); ++i) {
                if (t[i].text == "portrait")
                    r.page.landscape = false;
                else if (t[i].text == "landscape")
                    r.page.landscape = true;
                else if (t[i].text == "margins") {
                    r.page.left = p.number(arg(i + 1));
                    r.page.top = p.number(arg(i + 2));
                    r.page.right = p.number(arg(i + 3));
                    r.page.bottom = p.number(arg(i + 4));
                    // Skips the four margin values; the loop's own step then passes the word
                    // margins.
                    i += 4;
                } else
                    p.fail("unknown page setting \"" + t[i].text + "\"");
            }
            // Done after the loop, so the sides are swapped once for the line however its words
            // are ordered: 210 x 297 becomes 297 x 210.
            if (r.page.landscape)
                std::swap(r.page.width, r.page.height);
        } else if (kw == "font") {
            r.fontFamily = arg(1).text;
        } else if (kw == "table") {
            ReportTable tab;
            tab.name = arg(1).text;
            r.tables.push_back(tab);
        } else if (kw == "property") {
            // A property belongs to the table named last in the same report, so its line must
            // follow that table's line.
            if (r.tables.empty())
                p.fail("property before any table");
            r.tables.back().add(arg(1).text, arg(2).text);
        } else if (kw == "join") {
            Join j;
            j.table = arg(1).text;
            if (arg(2).text != "on")
                p.fail("join <table> on {A.f} = {B.f}");
            // Each condition takes four tokens: field, =, field, and. In join T on {A.f} = {B.f}
            // and {A.g} = {B.g} the fields stand at 3, 5, 7 and 9.
            for (size_t i = 3; i < t.size(); i += 4) {
                if (arg(i + 1).text != "=")
                    p.fail("join conditions are equalities");
                j.on.emplace_back(p.field(arg(i)), p.field(arg(i + 2)));
                if (i + 3 < t.size() && t[i + 3].text != "and")
                    p.fail("join conditions are joined by and");
            }
            // Reached when the line ends right after on, since the loop then does not run.
            if (j.on.empty())
                p.fail("join without a condition");
            r.joins.push_back(j);
        } else if (kw == "link") {
            if (arg(2).text != "=")
                p.fail("link {Own.field} = {Parent.field}");
            r.links.emplace_back(p.field(arg(1)), p.field(arg(3)));
        } else if (kw == "order") {
            const bool desc = t.size() > 2 && t[2].text == "desc";
            r.order.emplace_back(p.field(arg(1)), desc);
        } else if (kw == "selection") {
            try {
                r.setRecordSelectionFormula(arg(1).text);
            } catch (const FormulaError& e) {
                p.fail(e.what());
            }
        } else if (kw == "language") {
            // The field node is built by hand, as the language is a single field and needs no
            // formula parsing.
            auto e = std::make_shared<Expr>();
            e->kind = Expr::Kind::Field;
            e->ref = p.field(arg(1));
            r.language = e;
        } else if (kw == "section") {
            Section s;
            s.kind = sectionKind(p, arg(1).text);
            for (size_t i = 2; i < t.size(); i += 2) {
                if (t[i].text == "height")
                    s.height = p.number(arg(i + 1));
                else if (t[i].text == "when")
                    s.when = p.formula(arg(i + 1));
                else if (t[i].text == "newpage")
                    s.newPage = true, --i;
                else
                    p.fail("unknown section setting \"" + t[i].text + "\"");
            }
            r.sections.push_back(s);
            // The pointer is taken after the push, which may move the earlier sections; the next
            // section line sets it anew.
            section = &r.sections.back();
        } else if (kw == "begin") {
            if (arg(1).text != "subreport")
                p.fail("begin subreport <name>");
            auto sub = std::make_shared<Report>();
            sub->name = arg(2).text;
            // The font is inherited as it stands at this line, so a font line of the parent that
            // comes later does not reach this report. The embedded report may still set its own.
            sub->fontFamily = r.fontFamily;
            open.push_back(sub);
            stack.push_back(sub.get());
            section = nullptr;
        } else if (kw == "end") {
            if (stack.size() < 2)
                p.fail("end without begin");
            // The child is popped first so that back() is its parent. It is filed under the name
            // it has now, so a report line inside it changes the name by which objects must place
            // it, and an equal name replaces the earlier report.
            stack.pop_back();
            stack.back()->addSubreport(open.back());
            open.pop_back();
            section = nullptr;
        } else {
            if (!section)
                p.fail("\"" + kw + "\" outside a section");
            section->objects.push_back(parseObject(p, t));
        }
    }
    if (stack.size() != 1)
        throw ReportError(source + ": embedded report \"" + stack.back()->name + "\" without end");
    // Every embedded report placed in a section must be defined.
    std::vector<const Report*> all{&top};
    // The list grows while it is walked, hence the index instead of iterators. subreport throws
    // for an undefined name and looks only in the report that places it, not in its parents. The
    // walk ends because each step goes one level deeper into the nesting.
    for (size_t k = 0; k < all.size(); ++k) {
        for (const auto& s : all[k]->sections)
            for (const auto& o : s.objects)
                if (o.kind == ObjectKind::Subreport)
                    all.push_back(&all[k]->subreport(o.subreport));
    }
    return top;
}

Report openReport(const std::string& path)
{
    // Binary mode leaves line ends as they are; split treats a carriage return outside quotes as a
    // blank, so files with either line ending can be read.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec;
        // The form with an error code does not throw a filesystem error, so the caller sees a
        // ReportError or its subclass for a missing file.
        if (!std::filesystem::exists(path, ec))
            throw ReportFileMissing(path);
        throw ReportError("report file cannot be read: " + path);
    }
    std::stringstream s;
    s << in.rdbuf();
    return parseReport(s.str(), path);
}

// Text gathers in literal until a place interrupts it. "Sum {T.A+T.B:0.00}!" gives the literal
// "Sum ", a part with field T.A, addendum T.B and format 0.00, then the literal "!". An empty
// template gives no parts.
std::vector<TemplatePart> parseTemplate(const std::string& tpl)
{
    std::vector<TemplatePart> parts;
    std::string literal;
    const auto flush = [&] {
        if (!literal.empty())
            parts.push_back({literal, std::nullopt, {}, {}, {}});
        literal.clear();
    };
    for (size_t i = 0; i < tpl.size(); ++i) {
        const char c = tpl[i];
        // Tested before a place is looked for, or the first brace of a pair would open one: {{x}}
        // becomes the literal {x}.
        if ((c == '{' || c == '}') && i + 1 < tpl.size() && tpl[i + 1] == c) {
            literal += c;
            ++i;
            continue;
        }
        // A brace that opens nothing, either a lone } or a { with no } after it, is kept as
        // literal text and is no error.
        const auto close = c == '{' ? tpl.find('}', i) : std::string::npos;
        if (close == std::string::npos) {
            literal += c;
            continue;
        }
        std::string name = tpl.substr(i + 1, close - i - 1);
        i = close;
        // The text before the place must be stored first, to keep the parts in reading order.
        flush();
        // The names must match exactly and take no format: {PageNumber:0} falls through to the
        // field branch and throws for lack of a table.
        if (name == "PageNumber" || name == "TotalPages") {
            parts.push_back({{}, std::nullopt, {}, {}, name});
            continue;
        }
        std::string format;
        // The format is cut off before the name is split, so a dot or plus sign in it is not taken
        // for a separator: {T.F:0.0} is field T.F with format 0.0.
        if (const auto colon = name.find(':'); colon != std::string::npos) {
            format = name.substr(colon + 1);
            name.resize(colon);
        }
        std::vector<FieldRef> campi;
        // Takes one field per round and stops after the piece with no + behind it, so the list has
        // at least one entry and front() below is valid.
        for (size_t da = 0;;) {
            const auto piu = name.find('+', da);
            const std::string campo = name.substr(da, piu == std::string::npos ? std::string::npos : piu - da);
            const auto dot = campo.find('.');
            if (dot == std::string::npos)
                throw ReportError("text \"" + tpl + "\": field {" + campo + "} lacks its table");
            campi.push_back({campo.substr(0, dot), campo.substr(dot + 1)});
            if (piu == std::string::npos)
                break;
            da = piu + 1;
        }
        TemplatePart part{{}, campi.front(), {}, format, {}};
        part.addenda.assign(campi.begin() + 1, campi.end());
        parts.push_back(std::move(part));
    }
    flush();
    return parts;
}

// Fields come in layout order and a field named twice appears twice. Those in joins, links, order,
// language and selection are not included. Parsing the templates here can throw ReportError.
std::vector<FieldRef> fieldsOf(const Report& r)
{
    std::vector<FieldRef> out;
    const auto ofText = [&](const std::string& tpl) {
        for (const auto& part : parseTemplate(tpl))
            if (part.field) {
                out.push_back(*part.field);
                out.insert(out.end(), part.addenda.begin(), part.addenda.end());
            }
    };
    for (const auto& s : r.sections) {
        if (s.when)
            collectFields(*s.when, out);
        for (const auto& o : s.objects) {
            ofText(o.text);
            // Every translation is read, whatever the print language, since a translated text may
            // name fields that the main text does not.
            for (const auto& [lingua, t] : o.translations)
                ofText(t);
            if (o.field)
                out.push_back(*o.field);
            out.insert(out.end(), o.fields.begin(), o.fields.end());
            if (o.when)
                collectFields(*o.when, out);
        }
    }
    return out;
}

} // namespace platform::report
