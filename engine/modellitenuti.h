#pragma once
// The rows of the model queries of earlier selection runs, by their text,
// kept while the models' table stays as they read it (its stamp): a run asks
// the same query as the run before, and reading it again cost as much as
// rating its models.
#include "platform/dao/database.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class ModelliTenuti {
public:
    // `tabella`: the table the queries read, whose writes drop what is kept.
    explicit ModelliTenuti(std::string tabella) : tabella_(std::move(tabella)) {}

    // The rows of `sql` as the file now holds them, on the first one.
    std::shared_ptr<platform::dao::Recordset> righe(const platform::dao::Database& db, const std::string& sql);

    // Queries read from the file so far (the others were kept).
    long letture() const { return letture_; }

private:
    struct Tenuta {
        std::shared_ptr<platform::dao::Recordset> righe;
        long peso = 0;         // its rows, at least 1
        std::uint64_t uso = 0; // when last asked for
    };
    std::string tabella_;
    platform::dao::Recordset aperta_; // the table, kept open for its stamp
    std::string file_;                // of the database it was opened on
    std::uint64_t stamp_ = 0;         // of the table, as the kept rows read it
    std::unordered_map<std::string, Tenuta> tenute_;
    long pesoTenuto_ = 0;
    std::uint64_t usi_ = 0;
    long letture_ = 0;
};

} // namespace engine
