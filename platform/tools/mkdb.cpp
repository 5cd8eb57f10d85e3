// Builds one database file of the program folder from its readable SQL
// sources: mkdb OUT.db database|second|printer FILE.sql...
#include "platform/basic/settings.h"
#include "platform/dao/database.h"
#include "platform/dao/daoerror.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: mkdb OUT.db database|second|printer FILE.sql...\n";
        return 2;
    }
    const std::string out = argv[1];
    const std::string which = argv[2];
    const auto setting = which == "second"    ? platform::PasswordSetting::Second
                         : which == "printer" ? platform::PasswordSetting::Printer
                                              : platform::PasswordSetting::Database;
    const std::string tmp = out + ".tmp";
    std::filesystem::remove(tmp);
    try {
        auto db = platform::dao::createDatabase(tmp, platform::password(setting));
        db.beginTrans();
        for (int i = 3; i < argc; ++i) {
            std::ifstream in(argv[i]);
            if (!in) {
                std::cerr << "mkdb: cannot read " << argv[i] << "\n";
                return 1;
            }
            std::stringstream sql;
            sql << in.rdbuf();
            try {
                db.executeScript(sql.str());
            } catch (const platform::dao::DaoError& e) {
                std::cerr << "mkdb: " << argv[i] << ": " << e.what() << "\n";
                return 1;
            }
        }
        db.commitTrans();
        db.close();
        platform::dao::releaseIdleConnections();
    } catch (const std::exception& e) {
        std::cerr << "mkdb: " << e.what() << "\n";
        return 1;
    }
    std::filesystem::rename(tmp, out);
    return 0;
}
