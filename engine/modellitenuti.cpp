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
    if (tenute_.size() >= massimo)
        tenute_ = {};
    if (const auto* tenute = tenute_.find(aperta_.tableStamp(), sql)) {
        (*tenute)->moveFirst();
        return *tenute;
    }
    return tenute_.keep(sql, std::make_shared<platform::dao::Recordset>(db.openQuery(sql)));
}

} // namespace engine
