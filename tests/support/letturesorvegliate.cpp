#include "letturesorvegliate.h"

#include <sqlite3.h>

#include <utility>

namespace {

sqlite3_vfs* avvolto = nullptr; // the file layer wrapped
sqlite3_vfs sorvegliato{};
LettureSorvegliate::Passo passo;
std::int64_t soglia = 0;
bool fatto = false;

// A file of the wrapped layer, right after the fields of this one.
struct File {
    sqlite3_file base;
    sqlite3_file* vero;
    bool principale;
};

sqlite3_file* vero(sqlite3_file* f) { return reinterpret_cast<File*>(f)->vero; }

int leggi(sqlite3_file* f, void* buf, int n, sqlite3_int64 da)
{
    const int rc = vero(f)->pMethods->xRead(vero(f), buf, n, da);
    if (passo && reinterpret_cast<File*>(f)->principale && da >= soglia) {
        const auto p = std::exchange(passo, nullptr);
        fatto = true;
        p(da, n);
    }
    return rc;
}

int chiudi(sqlite3_file* f) { return vero(f)->pMethods->xClose(vero(f)); }
int scrivi(sqlite3_file* f, const void* b, int n, sqlite3_int64 da) { return vero(f)->pMethods->xWrite(vero(f), b, n, da); }
int tronca(sqlite3_file* f, sqlite3_int64 n) { return vero(f)->pMethods->xTruncate(vero(f), n); }
int sincronizza(sqlite3_file* f, int flags) { return vero(f)->pMethods->xSync(vero(f), flags); }
int dimensione(sqlite3_file* f, sqlite3_int64* n) { return vero(f)->pMethods->xFileSize(vero(f), n); }
int blocca(sqlite3_file* f, int l) { return vero(f)->pMethods->xLock(vero(f), l); }
int sblocca(sqlite3_file* f, int l) { return vero(f)->pMethods->xUnlock(vero(f), l); }
int riservato(sqlite3_file* f, int* r) { return vero(f)->pMethods->xCheckReservedLock(vero(f), r); }
int controlla(sqlite3_file* f, int op, void* a) { return vero(f)->pMethods->xFileControl(vero(f), op, a); }
int settore(sqlite3_file* f) { return vero(f)->pMethods->xSectorSize(vero(f)); }
int caratteristiche(sqlite3_file* f) { return vero(f)->pMethods->xDeviceCharacteristics(vero(f)); }
int mappaShm(sqlite3_file* f, int i, int n, int w, void volatile** p)
{
    return vero(f)->pMethods->xShmMap(vero(f), i, n, w, p);
}
int bloccaShm(sqlite3_file* f, int o, int n, int fl) { return vero(f)->pMethods->xShmLock(vero(f), o, n, fl); }
void barrieraShm(sqlite3_file* f) { vero(f)->pMethods->xShmBarrier(vero(f)); }
int lasciaShm(sqlite3_file* f, int d) { return vero(f)->pMethods->xShmUnmap(vero(f), d); }
int prendi(sqlite3_file* f, sqlite3_int64 da, int n, void** p) { return vero(f)->pMethods->xFetch(vero(f), da, n, p); }
int rendi(sqlite3_file* f, sqlite3_int64 da, void* p) { return vero(f)->pMethods->xUnfetch(vero(f), da, p); }

const sqlite3_io_methods metodi = {
    3, chiudi, leggi, scrivi, tronca, sincronizza, dimensione, blocca, sblocca, riservato, controlla, settore,
    caratteristiche, mappaShm, bloccaShm, barrieraShm, lasciaShm, prendi, rendi,
};

int apri(sqlite3_vfs*, const char* nome, sqlite3_file* f, int flags, int* fuori)
{
    auto* w = reinterpret_cast<File*>(f);
    w->vero = reinterpret_cast<sqlite3_file*>(w + 1);
    w->principale = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int rc = avvolto->xOpen(avvolto, nome, w->vero, flags, fuori);
    w->base.pMethods = w->vero->pMethods ? &metodi : nullptr; // a file that did not open is not closed
    return rc;
}

} // namespace

LettureSorvegliate::LettureSorvegliate()
{
    if (!avvolto) {
        avvolto = sqlite3_vfs_find(nullptr);
        sorvegliato = *avvolto;
        sorvegliato.zName = "sorvegliato";
        sorvegliato.pNext = nullptr;
        sorvegliato.szOsFile = static_cast<int>(sizeof(File)) + avvolto->szOsFile;
        sorvegliato.xOpen = apri;
    }
    sqlite3_vfs_register(&sorvegliato, 1);
    fatto = false;
}

LettureSorvegliate::~LettureSorvegliate()
{
    passo = nullptr;
    // The wrapped layer is the default again; the watch stays registered,
    // passing calls on, for any file still open through it.
    sqlite3_vfs_register(avvolto, 1);
}

void LettureSorvegliate::dopoLaLettura(std::int64_t da, Passo poi)
{
    soglia = da;
    fatto = false;
    passo = std::move(poi);
}

bool LettureSorvegliate::eseguito() const { return fatto; }
