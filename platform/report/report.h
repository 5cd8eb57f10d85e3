#pragma once
#include "formula.h"

#include "platform/basic/wholefile.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// A report layout of our own readable text format (see layoutparser.h) and the
// object model that the program works on: tables with their connection
// properties, sections with their objects, embedded reports, the page, the
// record selection formula.
namespace platform::report {

class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A layout file that is not there, so that the caller can tell it in its own words.
class ReportFileMissing : public ReportError {
public:
    explicit ReportFileMissing(const std::string& file) : ReportError("report file not found: " + file), path(file) {}
    std::string path;
};

// A document (PDF, Word, workbook) that could not be written, with the
// fault, so that the caller can tell it in its own words; or one written
// whose folder's entry the disk did not confirm (platform::fileWritten).
class DocumentNotWritten : public ReportError {
public:
    explicit DocumentNotWritten(platform::WriteFailure f)
        : ReportError("cannot write the document " + f.file + ": " + f.reason), failure(std::move(f))
    {
    }
    platform::WriteFailure failure;
};

// A printer that cannot be used (none chosen, or one that refuses the job).
class PrinterUnavailable : public ReportError {
public:
    PrinterUnavailable() : ReportError("the printer cannot be opened") {}
};

// The named connection properties of one table ("Database Name", ...).
class ReportTable {
public:
    std::string name;

    // Value of a property by name (letter case ignored), "" when absent.
    std::string property(const std::string& key) const;
    void deleteAll() { props_.clear(); }
    void add(const std::string& key, const std::string& value) { props_.emplace_back(key, value); }
    // Sets the value of a property by name, adding the property when absent.
    void setProperty(const std::string& key, const std::string& value);
    const std::vector<std::pair<std::string, std::string>>& properties() const { return props_; }

private:
    std::vector<std::pair<std::string, std::string>> props_;
};

// A table joined to the ones before it on equal fields.
struct Join {
    std::string table;
    std::vector<std::pair<FieldRef, FieldRef>> on;
};

// Object kinds; an embedded report is kind 5. A drawing is painted by the
// program's painter of that name from the record's values of its fields.
enum class ObjectKind { Field = 1, Text = 2, Line = 3, Box = 4, Subreport = 5, Picture = 6, Drawing = 7 };

struct ReportObject {
    ObjectKind kind = ObjectKind::Text;
    double x = 0, y = 0, w = 0, h = 0;     // millimetres within the section (line: x,y to w,h)
    std::string text;                       // template: "{T.F}", "{T.F:0.0}", "{PageNumber}", "{TotalPages}"
    std::map<int, std::string> translations; // template by print language
    double size = 9;                        // font points
    bool bold = false, italic = false, grow = false;
    int align = 0;                          // 0 left, 1 centre, 2 right
    std::string colour = "#000000";
    std::string fill;                       // box fill, "" none
    double lineWidth = 0.2;                 // mm
    std::string file;                       // picture: path within the program folder
    std::optional<FieldRef> field;          // picture named by a field
    std::string folder;                     // folder of a picture named by a field
    std::string subreport;                  // embedded report name
    std::string drawing;                    // painter name of a drawing
    std::vector<FieldRef> fields;           // the fields a drawing is painted from
    std::shared_ptr<Expr> when;             // shown only when true
};

enum class SectionKind { ReportHeader, PageHeader, Detail, ReportFooter, PageFooter };

struct Section {
    SectionKind kind = SectionKind::Detail;
    double height = 0;
    std::vector<ReportObject> objects;
    std::shared_ptr<Expr> when;
    bool newPage = false; // starts on a new page (not before the first)
};

struct PageSetup {
    double width = 210, height = 297; // A4, millimetres
    bool landscape = false;
    double left = 15, top = 12, right = 15, bottom = 12;
};

class Report {
public:
    std::string name;
    PageSetup page;
    std::string fontFamily = "DejaVu Sans";
    std::vector<ReportTable> tables;                       // the first drives, the rest are joined
    std::vector<Join> joins;
    std::vector<std::pair<FieldRef, FieldRef>> links;      // embedded: own field = parent field
    std::vector<std::pair<FieldRef, bool>> order;          // field, descending
    std::shared_ptr<Expr> language;                        // field giving the print language
    std::vector<Section> sections;
    int formulaSyntax = 0;
    // Values the program gives fields of the report's own tables in every
    // record, in place of the stored ones: what it knows better than a
    // database it could not update. The selection still reads the stored ones.
    std::vector<std::pair<FieldRef, platform::dao::Value>> givenValues;

    // The record selection formula (parsed when set: FormulaError on bad text).
    void setRecordSelectionFormula(const std::string& formula);
    const std::string& recordSelectionFormula() const { return formula_; }
    const Expr* selection() const { return selection_.get(); }

    // An embedded report by name, the live object that rendering uses.
    Report& openSubreport(const std::string& name);
    const Report& subreport(const std::string& name) const;
    const std::map<std::string, std::shared_ptr<Report>>& subreports() const { return subreports_; }
    void addSubreport(std::shared_ptr<Report> r) { subreports_[r->name] = std::move(r); }

    ReportTable* table(const std::string& name);

private:
    std::string formula_;
    std::shared_ptr<Expr> selection_;
    std::map<std::string, std::shared_ptr<Report>> subreports_;
};

// One piece of a text template: literal text, a field place
// {Table.Field[:format]}, a sum of number fields {T.A+T.B[:format]} or a page
// place {PageNumber} / {TotalPages}; "{{" and "}}" are literal braces. A field
// place without its table throws ReportError.
struct TemplatePart {
    std::string literal;
    std::optional<FieldRef> field;
    std::vector<FieldRef> addenda; // fields added to `field`'s value
    std::string format;
    std::string pagePlace;
};
std::vector<TemplatePart> parseTemplate(const std::string& tpl);

// Every field that the report's own sections name: in texts and their
// translations, pictures and conditions (not those of embedded reports).
std::vector<FieldRef> fieldsOf(const Report& r);

// Reads a layout file. Throws ReportFileMissing when there is no such file,
// else ReportError naming the file and line.
Report openReport(const std::string& path);
Report parseReport(const std::string& text, const std::string& source = "layout");

} // namespace platform::report
