#include "modellitenuti.h"

#include <algorithm>

namespace engine {

std::shared_ptr<platform::dao::Recordset> ModelliTenuti::righe(const platform::dao::Database& db,
                                                              const std::string& sql)
{
    // Any write to the table, this program's or another's (looked for at
    // the run's first use of the file), gives it a new stamp and drops all.
    if (!aperta_.isOpen() || db.fileName() != file_) {
        aperta_ = db.openTable(tabella_);
        file_ = db.fileName();
    }
    if (const std::uint64_t stamp = aperta_.tableStamp(); stamp != stamp_) {
        tenute_.clear();
        pesoTenuto_ = 0;
        stamp_ = stamp;
    }
    if (const auto it = tenute_.find(sql); it != tenute_.end()) {
        it->second.uso = ++usi_;
        it->second.righe->moveFirst();
        return it->second.righe;
    }
    auto righe = std::make_shared<platform::dao::Recordset>(db.openQuery(sql));
    ++letture_;
    const long peso = std::max(righe->recordCount(), 1L);
    // Twice the table's rows at most: the queries of a whole catalogue, each
    // model once, fit whatever its size, with room for queries that pick
    // series of a code; past that the query asked for longest ago goes.
    const long massimo = 2 * std::max(aperta_.recordCount(), 1L);
    while (!tenute_.empty() && pesoTenuto_ + peso > massimo) {
        const auto vecchia = std::min_element(tenute_.begin(), tenute_.end(),
                                              [](const auto& a, const auto& b) { return a.second.uso < b.second.uso; });
        pesoTenuto_ -= vecchia->second.peso;
        tenute_.erase(vecchia);
    }
    pesoTenuto_ += peso;
    return tenute_.insert_or_assign(sql, Tenuta{std::move(righe), peso, ++usi_}).first->second.righe;
}

} // namespace engine
