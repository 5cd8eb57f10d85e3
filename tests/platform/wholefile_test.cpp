// Files written whole: names in any encoding and as long as the folder
// allows, replaced again and again; each failure told by its fault, with the
// earlier file kept and nothing left beside it.
#include "platform/basic/wholefile.h"
#include "support/discopieno.h"
#include "support/syncfallito.h"
#include "support/tempfolder.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using platform::WriteFailure;
using platform::WriteFault;
using platform::writeWholeFile;

namespace {

std::string contenuto(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int fileIn(const fs::path& folder)
{
    return static_cast<int>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

} // namespace

// A folder whose name is not UTF-8 (a Latin-1 "é"), and names of 249 to 255
// bytes: the file is written, and written over again.
TEST(WholeFile, NamesOfAnyEncodingAndFullLengthAreReplaced)
{
    TempFolder dir;
    const fs::path latino = dir.path() / "Programmi Orvis\xe9l";
    fs::create_directories(latino);
    std::vector<std::string> file{(latino / "Reportpdf_report.pdf").string(), (latino / "scheda \xe0.doc").string()};
    for (const size_t lunghezza : {249, 255})
        file.push_back((dir.path() / (std::string(lunghezza - 4, 'n') + ".pdf")).string());
    for (const std::string& f : file) {
        for (const char* testo : {"prima", "seconda, più lunga"}) {
            WriteFailure why;
            ASSERT_TRUE(writeWholeFile(f, testo, &why)) << f.size() << ": " << why.reason;
            EXPECT_EQ(contenuto(f), testo) << f;
        }
    }
    EXPECT_EQ(fileIn(latino), 2);
    EXPECT_EQ(fileIn(dir.path()), 3); // the folder and the two long names
}

// The file an earlier document's name links to is replaced; its rights stay,
// and so do its owner and group (given to another user, which only an
// administrator may do, or to a group of the user's).
TEST(WholeFile, ALinkIsFollowedAndTheRightsAndOwnerKept)
{
    TempFolder dir;
    const std::string vero = dir.file("vero.pdf");
    ASSERT_TRUE(writeWholeFile(vero, "prima"));
    fs::permissions(vero, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const bool amministratore = ::geteuid() == 0;
    const uid_t utente = amministratore ? 65534 : ::geteuid();
    const gid_t gruppo = amministratore ? 65534 : ::getegid();
    ASSERT_EQ(::chown(vero.c_str(), utente, gruppo), 0);
    fs::create_symlink(vero, dir.file("link.pdf"));
    ASSERT_TRUE(writeWholeFile(dir.file("link.pdf"), "seconda"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.pdf")));
    EXPECT_EQ(contenuto(vero), "seconda");
    EXPECT_EQ(fs::status(vero).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat st {};
    ASSERT_EQ(::stat(vero.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, utente);
    EXPECT_EQ(st.st_gid, gruppo);
    if (!amministratore)
        GTEST_SKIP() << "a file of another user needs an administrator to be made: only the user's own was kept";
}

// A link to a file that is not there is told as that: the link stays, and
// nothing is written where it points.
TEST(WholeFile, ALinkToNothingIsToldAndLeftAsItIs)
{
    TempFolder dir;
    const std::string link = dir.file("scheda.pdf");
    fs::create_symlink(dir.file("spostata/scheda.pdf"), link);
    WriteFailure why;
    EXPECT_FALSE(writeWholeFile(link, "documento", &why));
    EXPECT_EQ(why.fault, WriteFault::DanglingLink) << why.reason;
    EXPECT_EQ(why.file, link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fileIn(dir.path()), 1);
}

// Each way a write fails, tried by an ordinary user in a process of its own
// (an administrator may write anywhere): the fault told, the file named, an
// earlier file as it was, no temporary file left.
TEST(WholeFile, EachFailureIsToldByItsFault)
{
    struct Caso {
        const char* nome;
        // Makes the place in `cartella` and returns the file to write.
        std::function<std::string(const fs::path& cartella)> prepara;
        WriteFault atteso;
    };
    const auto perms = [](const fs::path& p, int modo) { ::chmod(p.c_str(), static_cast<mode_t>(modo)); };
    const auto prima = [](const fs::path& p) {
        std::ofstream(p, std::ios::binary) << "prima";
        return p.string();
    };
    const std::vector<Caso> casi{
        {"a full disk",
         [&](const fs::path& c) {
             perms(c, 0777);
             const std::string f = prima(c / "x.pdf");
             perms(f, 0666);
             return f;
         },
         WriteFault::DiskFull},
        {"a read-only file",
         [&](const fs::path& c) {
             perms(c, 0777);
             const std::string f = prima(c / "x.pdf");
             perms(f, 0444);
             return f;
         },
         WriteFault::FileReadOnly},
        {"another user's file",
         [&](const fs::path& c) {
             perms(c, 0777);
             const std::string f = prima(c / "x.pdf");
             perms(f, 0644);
             return f;
         },
         WriteFault::NoPermission},
        {"a read-only folder", [&](const fs::path& c) { perms(c, 0555); return (c / "x.pdf").string(); },
         WriteFault::FolderReadOnly},
        {"a writable file in a read-only folder",
         [&](const fs::path& c) {
             const std::string f = prima(c / "x.pdf");
             perms(f, 0666);
             perms(c, 0555);
             return f;
         },
         WriteFault::FolderClosed},
        {"a writable file in another user's folder",
         [&](const fs::path& c) {
             const std::string f = prima(c / "x.pdf");
             perms(f, 0666);
             perms(c, 0755);
             return f;
         },
         WriteFault::FolderClosed},
        {"a name longer than the folder takes",
         [&](const fs::path& c) {
             perms(c, 0777);
             return (c / (std::string(300, 'n') + ".pdf")).string();
         },
         WriteFault::NameTooLong},
        {"another user's folder", [&](const fs::path& c) { perms(c, 0755); return (c / "x.pdf").string(); },
         WriteFault::NoPermission},
        {"a folder that may not be entered", [&](const fs::path& c) { perms(c, 0700); return (c / "x.pdf").string(); },
         WriteFault::NoPermission},
        {"a missing folder", [&](const fs::path& c) { perms(c, 0777); return (c / "manca" / "x.pdf").string(); },
         WriteFault::FolderMissing},
    };
    for (const Caso& caso : casi) {
        TempFolder dir;
        perms(dir.path(), 0755);
        const fs::path cartella = dir.path() / "documenti";
        fs::create_directory(cartella);
        const std::string file = caso.prepara(cartella);
        std::error_code ec;
        const bool cera = fs::exists(file, ec);
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(100);
            const DiscoPieno pieno(caso.atteso == WriteFault::DiskFull ? 4 : RLIM_INFINITY);
            WriteFailure why;
            if (writeWholeFile(file, "un documento più lungo di prima", &why))
                ::_exit(101);
            ::_exit(why.file != file ? 102 : static_cast<int>(why.fault));
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        perms(cartella, 0755);
        ASSERT_TRUE(WIFEXITED(stato)) << caso.nome;
        EXPECT_EQ(WEXITSTATUS(stato), static_cast<int>(caso.atteso)) << caso.nome;
        if (cera) {
            EXPECT_EQ(contenuto(file), "prima") << caso.nome;
        }
        if (fs::exists(cartella)) {
            EXPECT_EQ(fileIn(cartella), cera ? 1 : 0) << caso.nome;
        }
    }
}

// A folder where the file should be (by its name, or at the end of a link)
// and a link that leads round in a loop (to itself, or two to each other):
// each told by its own fault, the file named, the folder and the links left
// as they were, nothing written beside them.
TEST(WholeFile, AFolderOrALinkLoopInPlaceOfTheFileIsToldAsSuch)
{
    struct Caso {
        const char* nome;
        std::function<void(const fs::path& file)> prepara;
        WriteFault atteso;
    };
    const Caso casi[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, WriteFault::IsFolder},
        {"a link to a folder",
         [](const fs::path& f) {
             fs::create_directory(f.parent_path() / "cartella");
             fs::create_directory_symlink(f.parent_path() / "cartella", f);
         },
         WriteFault::IsFolder},
        {"a link to itself", [](const fs::path& f) { fs::create_symlink(f, f); }, WriteFault::LinkLoop},
        {"two links to each other",
         [](const fs::path& f) {
             fs::create_symlink(f.parent_path() / "altro.pdf", f);
             fs::create_symlink(f, f.parent_path() / "altro.pdf");
         },
         WriteFault::LinkLoop},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TempFolder dir;
        const fs::path file = dir.path() / "scheda.pdf";
        caso.prepara(file);
        const int prima = fileIn(dir.path());
        WriteFailure why;
        EXPECT_FALSE(writeWholeFile(file.string(), "documento", &why));
        EXPECT_EQ(why.fault, caso.atteso) << why.reason;
        EXPECT_EQ(why.file, file.string());
        EXPECT_EQ(fileIn(dir.path()), prima);
        EXPECT_TRUE(fs::is_symlink(file) || fs::is_empty(file));
    }
}

// The folder's sync after the rename fails: the new content is at its name
// already, so the write is told as written with its folder's entry not
// confirmed, never as not written; nothing is left beside it.
TEST(WholeFile, AFolderThatDoesNotSyncIsToldWithTheFileWritten)
{
    TempFolder dir;
    const std::string file = dir.file("scheda.pdf");
    std::ofstream(file, std::ios::binary) << "prima";
    {
        const SyncCartellaFallito sync;
        WriteFailure why;
        EXPECT_FALSE(writeWholeFile(file, "documento nuovo", &why));
        EXPECT_EQ(why.fault, WriteFault::FolderNotSynced) << why.reason;
        EXPECT_EQ(why.file, file);
        EXPECT_EQ(contenuto(file), "documento nuovo");
        EXPECT_EQ(fileIn(dir.path()), 1);
    }
    WriteFailure why;
    EXPECT_TRUE(writeWholeFile(file, "documento ancora", &why)) << why.reason;
    EXPECT_EQ(contenuto(file), "documento ancora");
}
