#pragma once
#include "platform/dao/value.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The record selection formula of a report, in the engine's own small syntax:
//   {Table.Field} = "text"   {Table.Field} <> 'it''s'   {T.F} >= 12.5
//   joined by and, or, not and parentheses. An empty formula selects every record.
// A formula is parsed into a tree; it reaches the database only as SQL whose
// literals are bound parameters, so no text in a formula can change the query.
namespace platform::report {

class FormulaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FieldRef {
    std::string table;
    std::string field;
};

struct Expr {
    enum class Kind { Field, Literal, Compare, And, Or, Not };
    Kind kind = Kind::Literal;
    FieldRef ref;              // Field
    platform::dao::Value value; // Literal
    std::string op;            // Compare: = <> < <= > >=
    std::vector<std::unique_ptr<Expr>> args;
};

// Parses `text`; an empty or blank text gives nullptr. Throws FormulaError.
std::unique_ptr<Expr> parseFormula(const std::string& text);

// A string literal of the formula syntax holding `text` exactly: in double
// quotes, each double quote doubled.
std::string stringLiteral(const std::string& text);

// Every field the formula names, in order of appearance.
void collectFields(const Expr& e, std::vector<FieldRef>& out);

// SQL condition of the formula: `column` gives the SQL column of a field (it
// validates the name and throws for an unknown one); literals go to `params`.
std::string toSql(const Expr& e, const std::function<std::string(const FieldRef&)>& column,
                  std::vector<platform::dao::Value>& params);

// Evaluates the formula on one record; `field` gives a field's value.
bool evaluate(const Expr& e, const std::function<platform::dao::Value(const FieldRef&)>& field);

} // namespace platform::report
