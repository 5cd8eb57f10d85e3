#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace platform::dao {

// Field type codes of the data-access engine, as callers test them.
enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

// One field value: Null, a whole number, a real number or text (UTF-8).
// Booleans are whole numbers, True being -1.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(int v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : v_(static_cast<std::int64_t>(v)) {}
    Value(bool v) : v_(static_cast<std::int64_t>(v ? -1 : 0)) {}
    Value(float v) : v_(static_cast<double>(v)) {}
    Value(double v) : v_(v) {}
    Value(std::string v) : v_(std::move(v)) {}
    Value(const char* v) : v_(std::string(v)) {}

    bool isNull() const { return v_.index() == 0; }
    bool isInteger() const { return v_.index() == 1; }
    bool isReal() const { return v_.index() == 2; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isText() const { return v_.index() == 3; }

    std::int64_t integer() const { return std::get<1>(v_); }
    double real() const { return std::get<2>(v_); }
    const std::string& text() const { return std::get<3>(v_); }

    // The number held, text read by the "C" rules; Null and non-numeric text give 0.
    double toDouble() const;
    // Text of the value: text unchanged, numbers in "C" form, Null empty.
    std::string toString() const;

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, std::int64_t, double, std::string> v_;
};

// Key order of the engine: Null first, then numbers, then text compared
// without regard to letter case; a number and a numeric text compare as numbers.
int compareKeys(const Value& a, const Value& b);

} // namespace platform::dao
