#pragma once
// The rows of the model queries of earlier selection runs, by their text,
// kept while the models' table stays as they read it (its stamp): a run asks
// the same query as the run before, and reading it again cost as much as
// rating its models.
#include "platform/dao/database.h"
#include "platform/dao/keptbystamp.h"

#include <memory>
#include <string>

namespace engine {

class ModelliTenuti {
public:
    // `tabella`: the table the queries read, whose writes drop what is kept.
    explicit ModelliTenuti(std::string tabella) : tabella_(std::move(tabella)) {}

    // The rows of `sql` as the file now holds them, on the first one.
    std::shared_ptr<platform::dao::Recordset> righe(const platform::dao::Database& db, const std::string& sql);

private:
    // Queries kept at most; past that it starts over.
    static constexpr std::size_t massimo = 256;
    std::string tabella_;
    platform::dao::Recordset aperta_; // the table, kept open for its stamp
    std::string file_;                // of the database it was opened on
    platform::dao::KeptByStamp<std::shared_ptr<platform::dao::Recordset>> tenute_;
};

} // namespace engine
