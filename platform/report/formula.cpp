#include "formula.h"

#include "platform/basic/quoting.h"

#include <cctype>

namespace platform::report {

using platform::dao::Value;

namespace {

struct Token {
    enum class Kind { End, Field, String, Number, Op, LParen, RParen, Word } kind = Kind::End;
    std::string text;
    size_t pos = 0;
};

std::string trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

class Lexer {
public:
    explicit Lexer(const std::string& s) : s_(s) {}

    Token next()
    {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_])))
            ++i_;
        Token t;
        t.pos = i_;
        if (i_ >= s_.size())
            return t;
        const char c = s_[i_];
        if (c == '{') {
            const auto close = s_.find('}', i_);
            if (close == std::string::npos)
                fail("field without closing brace");
            t.kind = Token::Kind::Field;
            t.text = s_.substr(i_ + 1, close - i_ - 1);
            i_ = close + 1;
        } else if (c == '"' || c == '\'') {
            t.kind = Token::Kind::String;
            ++i_;
            for (;;) {
                if (i_ >= s_.size())
                    fail("text without closing quote");
                if (s_[i_] == c) {
                    if (i_ + 1 < s_.size() && s_[i_ + 1] == c) { // doubled quote
                        t.text += c;
                        i_ += 2;
                        continue;
                    }
                    ++i_;
                    break;
                }
                t.text += s_[i_++];
            }
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' ||
                   (c == '-' && i_ + 1 < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_ + 1])) || s_[i_ + 1] == '.'))) {
            t.kind = Token::Kind::Number;
            t.text += s_[i_++];
            while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.'))
                t.text += s_[i_++];
        } else if (c == '=' || c == '<' || c == '>') {
            t.kind = Token::Kind::Op;
            t.text = c;
            ++i_;
            if (i_ < s_.size() && ((c == '<' && (s_[i_] == '>' || s_[i_] == '=')) || (c == '>' && s_[i_] == '=')))
                t.text += s_[i_++];
        } else if (c == '(' || c == ')') {
            t.kind = c == '(' ? Token::Kind::LParen : Token::Kind::RParen;
            t.text = c;
            ++i_;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            t.kind = Token::Kind::Word;
            while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])))
                t.text += s_[i_++];
            t.text = lowerAscii(t.text);
        } else {
            fail(std::string("unexpected character '") + c + "'");
        }
        return t;
    }

    [[noreturn]] void fail(const std::string& what) const
    {
        throw FormulaError("formula, position " + std::to_string(i_ + 1) + ": " + what);
    }

private:
    const std::string& s_;
    size_t i_ = 0;
};

class Parser {
public:
    explicit Parser(const std::string& s) : lex_(s) { advance(); }

    std::unique_ptr<Expr> parse()
    {
        auto e = parseOr();
        if (tok_.kind != Token::Kind::End)
            fail("unexpected \"" + tok_.text + "\"");
        return e;
    }

private:
    void advance() { tok_ = lex_.next(); }
    bool isWord(const char* w) const { return tok_.kind == Token::Kind::Word && tok_.text == w; }
    [[noreturn]] void fail(const std::string& what) const
    {
        throw FormulaError("formula, position " + std::to_string(tok_.pos + 1) + ": " + what);
    }

    static std::unique_ptr<Expr> join(Expr::Kind k, std::unique_ptr<Expr> a, std::unique_ptr<Expr> b)
    {
        auto e = std::make_unique<Expr>();
        e->kind = k;
        e->args.push_back(std::move(a));
        e->args.push_back(std::move(b));
        return e;
    }

    std::unique_ptr<Expr> parseOr()
    {
        auto e = parseAnd();
        while (isWord("or")) {
            advance();
            e = join(Expr::Kind::Or, std::move(e), parseAnd());
        }
        return e;
    }

    std::unique_ptr<Expr> parseAnd()
    {
        auto e = parseUnary();
        while (isWord("and")) {
            advance();
            e = join(Expr::Kind::And, std::move(e), parseUnary());
        }
        return e;
    }

    std::unique_ptr<Expr> parseUnary()
    {
        if (isWord("not")) {
            advance();
            auto e = std::make_unique<Expr>();
            e->kind = Expr::Kind::Not;
            e->args.push_back(parseUnary());
            return e;
        }
        if (tok_.kind == Token::Kind::LParen) {
            advance();
            auto e = parseOr();
            if (tok_.kind != Token::Kind::RParen)
                fail("missing closing parenthesis");
            advance();
            return e;
        }
        auto lhs = parseOperand();
        if (tok_.kind != Token::Kind::Op)
            fail("comparison expected");
        auto e = std::make_unique<Expr>();
        e->kind = Expr::Kind::Compare;
        e->op = tok_.text;
        advance();
        e->args.push_back(std::move(lhs));
        e->args.push_back(parseOperand());
        return e;
    }

    std::unique_ptr<Expr> parseOperand()
    {
        auto e = std::make_unique<Expr>();
        switch (tok_.kind) {
        case Token::Kind::Field: {
            const auto dot = tok_.text.find('.');
            if (dot == std::string::npos)
                fail("field {" + tok_.text + "} lacks its table");
            e->kind = Expr::Kind::Field;
            e->ref = {trim(tok_.text.substr(0, dot)), trim(tok_.text.substr(dot + 1))};
            if (e->ref.table.empty() || e->ref.field.empty())
                fail("field {" + tok_.text + "} incomplete");
            break;
        }
        case Token::Kind::String:
            e->kind = Expr::Kind::Literal;
            e->value = Value(tok_.text);
            break;
        case Token::Kind::Number: {
            e->kind = Expr::Kind::Literal;
            const std::string& n = tok_.text;
            if (n.find('.') != n.rfind('.') || n == "." || n == "-" || n == "-.")
                fail("bad number " + n);
            if (n.find('.') == std::string::npos)
                e->value = Value(std::stoll(n));
            else
                e->value = Value(std::stod(n));
            break;
        }
        default:
            fail(tok_.kind == Token::Kind::End ? "value expected at the end" : "value expected before \"" + tok_.text + "\"");
        }
        advance();
        return e;
    }

    Lexer lex_;
    Token tok_;
};

Value operandValue(const Expr& e, const std::function<Value(const FieldRef&)>& field)
{
    return e.kind == Expr::Kind::Field ? field(e.ref) : e.value;
}

} // namespace

std::unique_ptr<Expr> parseFormula(const std::string& text)
{
    if (trim(text).empty())
        return nullptr;
    return Parser(text).parse();
}

std::string stringLiteral(const std::string& text) { return quotedText(text, '"'); }

void collectFields(const Expr& e, std::vector<FieldRef>& out)
{
    if (e.kind == Expr::Kind::Field)
        out.push_back(e.ref);
    for (const auto& a : e.args)
        collectFields(*a, out);
}

std::string toSql(const Expr& e, const std::function<std::string(const FieldRef&)>& column, std::vector<Value>& params)
{
    switch (e.kind) {
    case Expr::Kind::Field:
        return column(e.ref);
    case Expr::Kind::Literal:
        params.push_back(e.value);
        return "?";
    case Expr::Kind::Compare: {
        const std::string a = toSql(*e.args[0], column, params);
        return "(" + a + " " + e.op + " " + toSql(*e.args[1], column, params) + ")";
    }
    case Expr::Kind::And:
    case Expr::Kind::Or: {
        const std::string a = toSql(*e.args[0], column, params);
        return "(" + a + (e.kind == Expr::Kind::And ? " AND " : " OR ") + toSql(*e.args[1], column, params) + ")";
    }
    case Expr::Kind::Not:
        return "(NOT " + toSql(*e.args[0], column, params) + ")";
    }
    return {};
}

bool evaluate(const Expr& e, const std::function<Value(const FieldRef&)>& field)
{
    switch (e.kind) {
    case Expr::Kind::And:
        return evaluate(*e.args[0], field) && evaluate(*e.args[1], field);
    case Expr::Kind::Or:
        return evaluate(*e.args[0], field) || evaluate(*e.args[1], field);
    case Expr::Kind::Not:
        return !evaluate(*e.args[0], field);
    case Expr::Kind::Compare: {
        Value a = operandValue(*e.args[0], field);
        Value b = operandValue(*e.args[1], field);
        // A missing value reads as the empty text or 0, as the other side needs.
        if (a.isNull())
            a = b.isNumber() ? Value(0) : Value("");
        if (b.isNull())
            b = a.isNumber() ? Value(0) : Value("");
        const int c = platform::dao::compareKeys(a, b);
        if (e.op == "=") return c == 0;
        if (e.op == "<>") return c != 0;
        if (e.op == "<") return c < 0;
        if (e.op == "<=") return c <= 0;
        if (e.op == ">") return c > 0;
        return c >= 0;
    }
    default:
        throw FormulaError("formula: a comparison is needed where a value stands");
    }
}

} // namespace platform::report
