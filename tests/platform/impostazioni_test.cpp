// The settings file is read only when it is a regular file of bounded size:
// anything else is told at once, never waited on nor read whole.
#include "platform/basic/appenv.h"
#include "platform/basic/settings.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using platform::SettingsError;

TEST(Impostazioni, OnlyARegularFileOfBoundedSizeIsRead)
{
    struct Caso {
        const char* nome;
        std::function<void(const std::string&)> prepara;
        // The child's exit codes 1 to 3 are kept for other outcomes: 1 a wrong value, 2 a user
        // that could not be changed, 3 an error naming another file. Adding 10 keeps the reasons
        // apart from them.
        int atteso; // 0: the value is read; else 10 + the reason told
        bool altroUtente = false; // read by an ordinary user
    };
    const auto motivo = [](SettingsError::Why w) { return 10 + static_cast<int>(w); };
    const Caso casi[] = {
        {"a plain file", [](const std::string& f) { std::ofstream(f) << "Altro=1\r\nChiave=valore\r\n"; }, 0},
        {"a link to a plain file",
         [](const std::string& f) {
             std::ofstream(f + ".vero") << "Chiave=valore\n";
             fs::create_symlink(f + ".vero", f);
         },
         0},
        {"a pipe", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         motivo(SettingsError::Why::NotAFile)},
        {"a link to the zero device", [](const std::string& f) { fs::create_symlink("/dev/zero", f); },
         motivo(SettingsError::Why::NotAFile)},
        {"a folder", [](const std::string& f) { fs::create_directory(f); }, motivo(SettingsError::Why::NotAFile)},
        {"a file larger than the settings may be",
         [](const std::string& f) {
             // The key stands in the first 14 bytes and the filler alone is as long as the cap, so
             // the file exceeds it by 14. A reader that merely stopped at the cap would still find
             // the value and fail the case.
             std::ofstream(f) << "Chiave=valore\n" << std::string(static_cast<std::size_t>(platform::settingsCap), '#');
         },
         motivo(SettingsError::Why::TooLarge)},
        {"a file the user may not read",
         [](const std::string& f) {
             std::ofstream(f) << "Chiave=valore\n";
             // Root reads a file whatever its permissions, so this case also asks for an ordinary
             // user.
             fs::permissions(f, fs::perms::none);
         },
         motivo(SettingsError::Why::NoPermission), true},
    };
    const std::string prima = platform::programFolder();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        TempFolder dir;
        caso.prepara(dir.file("settings.ini"));
        platform::setProgramFolder(dir.path().string());
        // In a process of its own, which a wait or a growing memory would end.
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            ::alarm(10);
            // One gibibyte of address space: reading the zero device without end fails here
            // instead of exhausting the machine.
            const rlimit memoria{rlim_t{1} << 30, rlim_t{1} << 30};
            ::setrlimit(RLIMIT_AS, &memoria);
            // The group goes first, since after setuid the process no longer has the right to
            // change it.
            if (caso.altroUtente && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(2);
            // The child leaves through _exit, so it runs no destructors and the folder the parent
            // still needs is not removed.
            try {
                ::_exit(platform::setting("Chiave") == "valore" ? 0 : 1);
            } catch (const SettingsError& e) {
                ::_exit(e.file() == dir.file("settings.ini") ? 10 + static_cast<int>(e.why()) : 3);
            }
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        // Put back before the assertions, which may leave the test early.
        platform::setProgramFolder(prima);
        ASSERT_TRUE(WIFEXITED(stato)) << "ended by signal " << WTERMSIG(stato);
        EXPECT_EQ(WEXITSTATUS(stato), caso.atteso);
    }
}
