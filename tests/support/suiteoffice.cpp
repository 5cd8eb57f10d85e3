#include "suiteoffice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace {

QString programma(const char* nome) { return QStandardPaths::findExecutable(QString::fromLatin1(nome)); }

// Runs a program to its end; its standard output. Throws when it fails.
QByteArray esegui(const QString& prog, const QStringList& argomenti, int secondi)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(prog, argomenti);
    if (!p.waitForStarted(10000))
        throw std::runtime_error(prog.toStdString() + " does not start");
    if (!p.waitForFinished(secondi * 1000)) {
        p.kill();
        p.waitForFinished();
        throw std::runtime_error(prog.toStdString() + " took longer than " + std::to_string(secondi) + " s");
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(prog.toStdString() + " failed: " + p.readAllStandardError().toStdString());
    return p.readAllStandardOutput();
}

} // namespace

std::string suiteOfficeMancante()
{
    for (const char* p : {"soffice", "pdfinfo", "pdftotext", "pdftoppm"})
        if (programma(p).isEmpty())
            return std::string("no ") + p + " installed (LibreOffice and poppler-utils read the exports)";
    return {};
}

std::vector<std::string> stampaInPdf(const std::vector<std::string>& files, const std::string& cartella)
{
    QDir().mkpath(QString::fromStdString(cartella));
    const QTemporaryDir profilo;
    QStringList argomenti{"-env:UserInstallation=" + QUrl::fromLocalFile(profilo.path()).toString(), "--headless",
                          "--norestore", "--convert-to", "pdf", "--outdir", QString::fromStdString(cartella)};
    std::vector<std::string> pdf;
    for (const auto& f : files) {
        argomenti << QString::fromStdString(f);
        if (std::any_of(pdf.begin(), pdf.end(), [&](const std::string& p) {
                return QFileInfo(QString::fromStdString(p)).completeBaseName() ==
                       QFileInfo(QString::fromStdString(f)).completeBaseName();
            }))
            throw std::runtime_error("two files print to one PDF name: " + f);
        pdf.push_back(QDir(QString::fromStdString(cartella)).filePath(QFileInfo(QString::fromStdString(f)).completeBaseName() + ".pdf").toStdString());
    }
    esegui(programma("soffice"), argomenti, 300);
    for (const auto& p : pdf)
        if (!QFile::exists(QString::fromStdString(p)))
            throw std::runtime_error("the office suite did not print " + p);
    return pdf;
}

int paginePdf(const std::string& pdf)
{
    const QString info = QString::fromUtf8(esegui(programma("pdfinfo"), {QString::fromStdString(pdf)}, 60));
    for (const QString& riga : info.split('\n'))
        if (riga.startsWith("Pages:"))
            return riga.mid(6).trimmed().toInt();
    throw std::runtime_error("pdfinfo tells no page count of " + pdf);
}

std::string titoloPdf(const std::string& pdf)
{
    const QString info =
        QString::fromUtf8(esegui(programma("pdfinfo"), {"-enc", "UTF-8", QString::fromStdString(pdf)}, 60));
    for (const QString& riga : info.split('\n'))
        if (riga.startsWith("Title:"))
            return riga.mid(6).trimmed().toStdString();
    return {};
}

std::vector<ParolaPdf> parolePdf(const std::string& pdf)
{
    QXmlStreamReader x(esegui(programma("pdftotext"), {"-bbox", QString::fromStdString(pdf), "-"}, 60));
    std::vector<ParolaPdf> out;
    int pagina = 0;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("page"))
            ++pagina;
        else if (x.name() == QLatin1String("word")) {
            ParolaPdf p;
            p.pagina = pagina;
            const auto a = x.attributes();
            p.x0 = a.value("xMin").toDouble();
            p.y0 = a.value("yMin").toDouble();
            p.x1 = a.value("xMax").toDouble();
            p.y1 = a.value("yMax").toDouble();
            p.testo = x.readElementText().toStdString();
            out.push_back(p);
        }
    }
    return out;
}

std::vector<std::string> paroleSovrapposte(const std::string& pdf, int pagina)
{
    std::vector<ParolaPdf> parole;
    for (const ParolaPdf& p : parolePdf(pdf))
        if (p.pagina == pagina)
            parole.push_back(p);
    std::vector<std::string> coppie;
    for (const ParolaPdf& a : parole)
        for (const ParolaPdf& b : parole) {
            const bool sotto = b.y0 > a.y0 + 0.5; // texts of one line share their top, near enough
            if (sotto && std::min(a.x1, b.x1) > std::max(a.x0, b.x0) && b.y0 - a.y0 < 0.8 * (a.y1 - a.y0))
                coppie.push_back(a.testo + " / " + b.testo);
        }
    return coppie;
}

std::vector<std::string> paroleAccavallate(const std::string& pdf, int pagina)
{
    std::vector<ParolaPdf> parole;
    for (const ParolaPdf& p : parolePdf(pdf))
        if (p.pagina == pagina)
            parole.push_back(p);
    std::vector<std::string> coppie;
    for (size_t i = 0; i < parole.size(); ++i)
        for (size_t j = i + 1; j < parole.size(); ++j) {
            const ParolaPdf &a = parole[i], &b = parole[j];
            const double across = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
            const double down = std::min(a.y1, b.y1) - std::max(a.y0, b.y0);
            if (across > 0.5 && down > 0.5 * std::min(a.y1 - a.y0, b.y1 - b.y0))
                coppie.push_back(a.x0 <= b.x0 ? a.testo + " / " + b.testo : b.testo + " / " + a.testo);
        }
    return coppie;
}

namespace {

// A page printed in grey: pdftoppm's binary grey map.
struct PaginaGrigia {
    int larghezza = 0, altezza = 0;
    double scala = 1; // pixels a point
    QByteArray pixel;
    int grigio(int x, int y) const { return static_cast<unsigned char>(pixel[static_cast<qsizetype>(y) * larghezza + x]); }
};

PaginaGrigia stampaInGrigio(const std::string& pdf, int pagina, int dpi)
{
    const QTemporaryDir cartella;
    const QString base = cartella.filePath("pagina");
    const QString n = QString::number(pagina);
    esegui(programma("pdftoppm"),
           {"-r", QString::number(dpi), "-gray", "-f", n, "-l", n, "-singlefile", QString::fromStdString(pdf), base}, 60);
    // "P5", width, height, the largest value, then the pixels.
    QFile f(base + ".pgm");
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("pdftoppm wrote no page of " + pdf);
    const QByteArray dati = f.readAll();
    QList<QByteArray> campi;
    qsizetype i = 0;
    while (campi.size() < 4 && i < dati.size()) {
        while (i < dati.size() && std::isspace(static_cast<unsigned char>(dati[i])))
            ++i;
        const qsizetype inizio = i;
        while (i < dati.size() && !std::isspace(static_cast<unsigned char>(dati[i])))
            ++i;
        campi << dati.mid(inizio, i - inizio);
    }
    ++i;
    if (campi.size() < 4 || campi[0] != "P5")
        throw std::runtime_error("not a grey map");
    PaginaGrigia g;
    g.larghezza = campi[1].toInt();
    g.altezza = campi[2].toInt();
    g.scala = dpi / 72.0;
    g.pixel = dati.mid(i);
    if (g.pixel.size() < static_cast<qsizetype>(g.larghezza) * g.altezza)
        throw std::runtime_error("a cut grey map");
    return g;
}

// The pixels of a word's box, row by row.
std::vector<std::vector<int>> righeParola(const PaginaGrigia& g, const ParolaPdf& p, double daAlto)
{
    std::vector<std::vector<int>> righe;
    const int y0 = std::max(0, static_cast<int>((p.y0 + daAlto * (p.y1 - p.y0)) * g.scala));
    const int y1 = std::min(g.altezza, static_cast<int>(std::ceil(p.y1 * g.scala)));
    for (int y = y0; y < y1; ++y) {
        righe.emplace_back();
        for (int x = std::max(0, static_cast<int>(p.x0 * g.scala));
             x < std::min(g.larghezza, static_cast<int>(std::ceil(p.x1 * g.scala))); ++x)
            righe.back().push_back(g.grigio(x, y));
    }
    return righe;
}

// The top of a word's letters (points from the page's top), where its box
// first shows ink against the box's ground. The box's top lies above the
// letters by a tenth of its height or more: the scan starts there, below
// any line above.
double cimaInchiostro(const PaginaGrigia& g, const ParolaPdf& p)
{
    constexpr double margine = 0.12;
    const auto righe = righeParola(g, p, margine);
    std::vector<int> tutti;
    for (const auto& r : righe)
        tutti.insert(tutti.end(), r.begin(), r.end());
    if (tutti.empty())
        return p.y0;
    std::nth_element(tutti.begin(), tutti.begin() + static_cast<std::ptrdiff_t>(tutti.size() / 2), tutti.end());
    const int fondo = tutti[tutti.size() / 2];
    const double inizio = p.y0 + margine * (p.y1 - p.y0);
    for (size_t r = 0; r < righe.size(); ++r)
        if (std::any_of(righe[r].begin(), righe[r].end(), [&](int v) { return std::abs(v - fondo) > 100; }))
            return std::floor(inizio * g.scala + static_cast<double>(r)) / g.scala;
    return p.y1;
}

} // namespace

std::map<std::string, double> scartiVerticali(const std::string& primo, const std::string& secondo, int pagina)
{
    constexpr int dpi = 288;
    const auto parole = [pagina](const std::string& pdf) {
        std::map<std::string, std::vector<ParolaPdf>> dove; // each word's places, top to bottom
        for (const ParolaPdf& p : parolePdf(pdf))
            if (p.pagina == pagina)
                dove[p.testo].push_back(p);
        return dove;
    };
    const auto a = parole(primo);
    const PaginaGrigia ga = stampaInGrigio(primo, pagina, dpi), gb = stampaInGrigio(secondo, pagina, dpi);
    std::map<std::string, double> scarti;
    for (const auto& [testo, posti] : parole(secondo)) {
        const auto trovata = a.find(testo);
        if (trovata == a.end() || trovata->second.size() != posti.size())
            continue;
        for (size_t k = 0; k < posti.size(); ++k)
            scarti[k == 0 ? testo : testo + " (" + std::to_string(k + 1) + ")"] =
                cimaInchiostro(gb, posti[k]) - cimaInchiostro(ga, trovata->second[k]);
    }
    return scarti;
}

int contrastoParola(const std::string& pdf, const ParolaPdf& parola)
{
    constexpr int dpi = 100;
    const PaginaGrigia g = stampaInGrigio(pdf, parola.pagina, dpi);
    std::vector<int> grigi;
    for (const auto& r : righeParola(g, parola, 0))
        grigi.insert(grigi.end(), r.begin(), r.end());
    if (grigi.empty())
        return 0;
    std::vector<int> ordinati = grigi;
    std::nth_element(ordinati.begin(), ordinati.begin() + static_cast<std::ptrdiff_t>(ordinati.size() / 2), ordinati.end());
    const int mediano = ordinati[ordinati.size() / 2];
    const auto [min, max] = std::minmax_element(grigi.begin(), grigi.end());
    return std::max(*max - mediano, mediano - *min);
}

std::vector<double> righeOrizzontali(const std::string& pdf, int pagina)
{
    constexpr int dpi = 144;
    constexpr int buco = 2; // pixels of a gap that a rule drawn in pieces may show
    const PaginaGrigia g = stampaInGrigio(pdf, pagina, dpi);
    auto scuro = [&](int x, int y) { return g.grigio(x, y) < 200; };
    auto piena = [&](int y) {
        int lunga = 0, inizio = -1, ultimo = -1;
        for (int x = 0; x < g.larghezza; ++x)
            if (scuro(x, y)) {
                if (inizio < 0 || x - ultimo > buco + 1)
                    inizio = x;
                ultimo = x;
                lunga = std::max(lunga, x - inizio + 1);
            }
        return lunga >= 0.8 * g.larghezza;
    };
    // Light on both sides: a rule, not the edge of a bar or of a picture.
    auto chiara = [&](int y) {
        if (y < 0 || y >= g.altezza)
            return true;
        int n = 0;
        for (int x = 0; x < g.larghezza; ++x)
            n += scuro(x, y);
        return n < 0.2 * g.larghezza;
    };
    std::vector<double> righe;
    int da = -1;
    for (int y = 0; y <= g.altezza; ++y) {
        const bool p = y < g.altezza && piena(y);
        if (p && da < 0)
            da = y;
        else if (!p && da >= 0) {
            if ((y - da) / g.scala <= 3 && chiara(da - 2) && chiara(y + 1))
                righe.push_back((da + y) / 2.0 / g.scala);
            da = -1;
        }
    }
    return righe;
}
