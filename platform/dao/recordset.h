#pragma once
#include "value.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::dao {

class DaoError;
struct RecordsetState;

// A recordset as the program uses it: a table with a current index and Seek,
// or the rows of a query; navigation, fields by name or position, writes.
// Field and index names compare without regard to letter case.
class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool isOpen() const;
    void close();

    // Current index by name; the recordset moves to its first row in that order.
    void setIndex(const std::string& name);
    std::string index() const;
    // Seek on the current index with "=", ">=", ">", "<=" or "<" and one value
    // per leading index field. "=", ">=" and ">" find the first matching row in
    // index order, "<" and "<=" the last one. Without a match NoMatch is set and
    // there is no current record (EOF is true).
    void seek(const std::string& comparison, const std::vector<Value>& keys);
    bool noMatch() const;

    bool eof() const;
    bool bof() const;
    bool hasCurrent() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();
    long recordCount() const;
    // Of a table recordset: a number that changes whenever the table's rows
    // may have changed (a row written, a fresh read after another program's
    // write), so that what was worked out from them may be kept while it
    // stays the same. In a data run the file is looked at for another
    // program's write first, as opening a table does.
    std::uint64_t tableStamp() const;

    int fieldCount() const;
    std::string fieldName(int i) const;
    FieldType fieldType(int i) const;
    // Position of a field by name, or -1.
    int fieldIndex(const std::string& name) const;

    // Values of the current record (or of the edit buffer while editing).
    // Throw DaoError without a current record or for an unknown field.
    Value value(const std::string& field) const;
    Value value(int i) const;
    // The field `name` of the current record (or of the edit buffer) read in
    // place, with its type: nullptr without a current record or for an
    // unknown field. Valid until the recordset is next used.
    const Value* field(const std::string& name, FieldType* type = nullptr) const;
    // The same by position, for readers that keep a field's position.
    const Value* field(int i) const;

    void addNew();
    void edit();
    void set(const std::string& field, const Value& v);
    void update();
    void cancelUpdate();
    void deleteRecord();

private:
    friend class Database;
    explicit Recordset(std::unique_ptr<RecordsetState> s);
    std::unique_ptr<RecordsetState> s_;
};

} // namespace platform::dao
