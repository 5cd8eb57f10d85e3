#include "modellitenuti.h"

namespace engine {

std::shared_ptr<platform::dao::Recordset> ModelliTenuti::righe(const platform::dao::Database& db,
                                                              const std::string& sql)
{
    // Any write to the table, this program's or another's (looked for at
    // the run's first use of the file), gives it a new stamp.
    if (!aperta_.isOpen() || db.fileName() != file_) {
        aperta_ = db.openTable(tabella_);
        file_ = db.fileName();
    }
    const std::uint64_t stamp = aperta_.tableStamp();
    if (stamp != da_ || tenute_.size() >= massimo) {
        tenute_.clear();
        da_ = stamp;
    }
    auto& tenute = tenute_[sql];
    if (tenute) {
        tenute->moveFirst();
        return tenute;
    }
    tenute = std::make_shared<platform::dao::Recordset>(db.openQuery(sql));
    return tenute;
}

} // namespace engine
