#include "frame/core/linguaqt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>
#include <memory>

namespace frame {

namespace {

// The language codes of the numbers of table Lingue, in the order of the
// main menu's language labels.
constexpr std::array<const char*, 6> codici{"it", "en", "de", "fr", "es", "ru"};

struct TraduzioneQt {
    int lingua = 1; // Qt speaks English until told otherwise
    std::unique_ptr<QTranslator> traduttore;
};

TraduzioneQt& attuale()
{
    static TraduzioneQt t;
    return t;
}

} // namespace

bool usaLinguaQt(int lingua)
{
    TraduzioneQt& t = attuale();
    if (lingua == t.lingua && (t.traduttore || lingua == 1))
        return true;
    if (t.traduttore) {
        QCoreApplication::removeTranslator(t.traduttore.get());
        t.traduttore.reset();
    }
    t.lingua = lingua;
    if (lingua == 1)
        return true;
    if (lingua < 0 || lingua >= static_cast<int>(codici.size()))
        return false;
    auto traduttore = std::make_unique<QTranslator>();
    if (!traduttore->load(QStringLiteral("qtbase_") + QLatin1String(codici[static_cast<size_t>(lingua)]),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traduttore.get()))
        return false;
    t.traduttore = std::move(traduttore);
    return true;
}

} // namespace frame
