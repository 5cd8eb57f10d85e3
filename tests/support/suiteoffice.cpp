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

int contrastoParola(const std::string& pdf, const ParolaPdf& parola)
{
    constexpr int dpi = 100;
    const QTemporaryDir cartella;
    const QString base = cartella.filePath("pagina");
    const QString n = QString::number(parola.pagina);
    esegui(programma("pdftoppm"),
           {"-r", QString::number(dpi), "-gray", "-f", n, "-l", n, "-singlefile", QString::fromStdString(pdf), base}, 60);
    // A binary grey map: "P5", width, height, the largest value, then the pixels.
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
    const int w = campi[1].toInt(), h = campi[2].toInt();
    const double scala = dpi / 72.0;
    std::vector<int> grigi;
    for (int y = std::max(0, static_cast<int>(parola.y0 * scala)); y < std::min(h, static_cast<int>(std::ceil(parola.y1 * scala))); ++y)
        for (int x = std::max(0, static_cast<int>(parola.x0 * scala)); x < std::min(w, static_cast<int>(std::ceil(parola.x1 * scala))); ++x)
            grigi.push_back(static_cast<unsigned char>(dati[i + static_cast<qsizetype>(y) * w + x]));
    if (grigi.empty())
        return 0;
    std::vector<int> ordinati = grigi;
    std::nth_element(ordinati.begin(), ordinati.begin() + static_cast<std::ptrdiff_t>(ordinati.size() / 2), ordinati.end());
    const int mediano = ordinati[ordinati.size() / 2];
    const auto [min, max] = std::minmax_element(grigi.begin(), grigi.end());
    return std::max(*max - mediano, mediano - *min);
}
