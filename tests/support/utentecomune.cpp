/*
 * Forks a child that gives up root if it has it, runs the work and sends its text back through a
 * pipe.
 */
#include "utentecomune.h"

#include <sys/wait.h>
#include <unistd.h>

std::string comeUtenteComune(const std::function<std::string()>& lavoro)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return "no pipe";
    const pid_t figlio = ::fork();
    if (figlio < 0)
        return "no process";
    if (figlio == 0) {
        ::close(tubo[0]);
        // The group goes first: after setuid the process may no longer change it.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const std::string testo = lavoro();
        const bool scritto = ::write(tubo[1], testo.data(), testo.size()) == static_cast<ssize_t>(testo.size());
        ::_exit(scritto ? 0 : 3);
    }
    ::close(tubo[1]);
    std::string testo;
    char buf[512];
    // Read to the end before waiting, or a text larger than the pipe holds would block both
    // processes.
    for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) > 0;)
        testo.append(buf, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    int stato = 0;
    if (::waitpid(figlio, &stato, 0) != figlio)
        return "process lost";
    if (!WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return "process ended with status " + std::to_string(stato);
    return testo;
}
