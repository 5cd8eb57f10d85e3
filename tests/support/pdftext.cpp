#include "pdftext.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

QByteArray inflate(const QByteArray& data)
{
    // qUncompress wants the expected size first (a hint, grown as needed).
    const quint32 hint = static_cast<quint32>(std::max<qsizetype>(data.size() * 16, 65536));
    QByteArray in;
    in.append(char(hint >> 24)).append(char(hint >> 16)).append(char(hint >> 8)).append(char(hint));
    in.append(data);
    return qUncompress(in);
}

struct Object {
    QByteArray dict, stream;
};

std::map<int, Object> objects(const QByteArray& pdf)
{
    std::map<int, Object> out;
    static const QRegularExpression start(R"((\d+) 0 obj)");
    auto it = start.globalMatch(QString::fromLatin1(pdf)); // one character a byte
    while (it.hasNext()) {
        const auto m = it.next();
        const qsizetype from = m.capturedEnd();
        const qsizetype end = pdf.indexOf("endobj", from);
        if (end < 0)
            break;
        Object o;
        const QByteArray body = pdf.mid(from, end - from);
        const qsizetype s = body.indexOf("stream");
        if (s >= 0 && body.indexOf("endstream") > s) {
            o.dict = body.left(s);
            qsizetype b = s + 6;
            if (body[b] == '\r')
                ++b;
            if (body[b] == '\n')
                ++b;
            QByteArray raw = body.mid(b, body.lastIndexOf("endstream") - b);
            o.stream = o.dict.contains("/FlateDecode") ? inflate(raw) : raw;
        } else {
            o.dict = body;
        }
        out[m.captured(1).toInt()] = o;
    }
    return out;
}

QString utf16(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    QString s;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        s.append(QChar(char16_t((uchar(bytes[i]) << 8) | uchar(bytes[i + 1]))));
    return s;
}

// Glyph code to text, from a ToUnicode CMap.
std::map<int, QString> cmap(const QByteArray& s)
{
    std::map<int, QString> m;
    static const QRegularExpression chr(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>)");
    static const QRegularExpression rng(R"(<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*(\[[^\]]*\]|<[0-9A-Fa-f]+>))");
    static const QRegularExpression hex(R"(<([0-9A-Fa-f]+)>)");
    for (qsizetype at = 0; (at = s.indexOf("beginbfchar", at)) >= 0;) {
        const qsizetype end = s.indexOf("endbfchar", at);
        auto it = chr.globalMatch(QString::fromLatin1(s.mid(at, end - at)));
        while (it.hasNext()) {
            const auto k = it.next();
            m[k.captured(1).toInt(nullptr, 16)] = utf16(k.captured(2).toLatin1());
        }
        at = end;
    }
    for (qsizetype at = 0; (at = s.indexOf("beginbfrange", at)) >= 0;) {
        const qsizetype end = s.indexOf("endbfrange", at);
        auto it = rng.globalMatch(QString::fromLatin1(s.mid(at, end - at)));
        while (it.hasNext()) {
            const auto k = it.next();
            const int lo = k.captured(1).toInt(nullptr, 16), hi = k.captured(2).toInt(nullptr, 16);
            const QString dst = k.captured(3);
            if (dst.startsWith('[')) {
                auto h = hex.globalMatch(dst);
                for (int g = lo; g <= hi && h.hasNext(); ++g)
                    m[g] = utf16(h.next().captured(1).toLatin1());
            } else {
                const QString first = utf16(dst.mid(1, dst.size() - 2).toLatin1());
                for (int g = lo; g <= hi && !first.isEmpty(); ++g) {
                    QString t = first;
                    t[t.size() - 1] = QChar(char16_t(first.back().unicode() + (g - lo)));
                    m[g] = t;
                }
            }
        }
        at = end;
    }
    return m;
}

} // namespace

std::string pdfText(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const QByteArray pdf = QByteArray::fromStdString(ss.str());
    const auto objs = objects(pdf);

    // Font resource names to the Unicode maps of their fonts.
    static const QRegularExpression toUnicode(R"(/ToUnicode\s+(\d+)\s+0\s+R)");
    static const QRegularExpression fontRef(R"(/(\w+)\s+(\d+)\s+0\s+R)");
    std::map<int, std::map<int, QString>> byObject;
    for (const auto& [n, o] : objs)
        if (const auto m = toUnicode.match(QString::fromLatin1(o.dict)); m.hasMatch() && objs.count(m.captured(1).toInt()))
            byObject[n] = cmap(objs.at(m.captured(1).toInt()).stream);
    std::map<QString, const std::map<int, QString>*> fonts;
    for (const auto& [n, o] : objs) {
        auto it = fontRef.globalMatch(QString::fromLatin1(o.dict));
        while (it.hasNext()) {
            const auto m = it.next();
            if (const auto f = byObject.find(m.captured(2).toInt()); f != byObject.end())
                fonts[m.captured(1)] = &f->second;
        }
    }

    // The text operators of every content stream.
    static const QRegularExpression token(R"(/(\w+)\s+[\d.]+\s+Tf|<([0-9A-Fa-f]*)>)");
    QString text;
    for (const auto& [n, o] : objs) {
        if (!o.stream.contains(" Tf"))
            continue;
        const std::map<int, QString>* font = nullptr;
        auto it = token.globalMatch(QString::fromLatin1(o.stream));
        while (it.hasNext()) {
            const auto m = it.next();
            if (!m.captured(1).isEmpty()) {
                const auto f = fonts.find(m.captured(1));
                font = f == fonts.end() ? nullptr : f->second;
            } else if (font) {
                const QString hex = m.captured(2);
                for (qsizetype i = 0; i + 3 < hex.size(); i += 4)
                    if (const auto g = font->find(hex.mid(i, 4).toInt(nullptr, 16)); g != font->end())
                        text += g->second;
            }
        }
    }
    return noBlanks(text.normalized(QString::NormalizationForm_KC).toStdString());
}

std::string noBlanks(const std::string& s)
{
    std::string out;
    for (const char c : s)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            out += c;
    return out;
}

std::vector<double> pdfLineWidths(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::vector<double> out;
    for (const auto& [n, o] : objects(QByteArray::fromStdString(ss.str()))) {
        if (o.stream.isEmpty() || o.dict.contains("/Subtype") || o.dict.contains("/Length1"))
            continue; // pictures, fonts
        // The graphics state: the transformation's scale and the line width.
        struct Stato {
            double a = 1, b = 0, c = 0, d = 1, larghezza = 1;
        };
        std::vector<Stato> pila{Stato{}};
        std::vector<double> numeri;
        bool testo = false; // inside BT ... ET, whose operands are no numbers
        for (const QByteArray& t : o.stream.simplified().split(' ')) {
            bool ok = false;
            const double v = t.toDouble(&ok);
            if (ok) {
                numeri.push_back(v);
                continue;
            }
            Stato& s = pila.back();
            if (t == "BT")
                testo = true;
            else if (t == "ET")
                testo = false;
            else if (testo) {
            } else if (t == "q")
                pila.push_back(s);
            else if (t == "Q" && pila.size() > 1)
                pila.pop_back();
            else if (t == "cm" && numeri.size() >= 6) {
                const double* m = numeri.data() + numeri.size() - 6;
                s = {m[0] * s.a + m[1] * s.c, m[0] * s.b + m[1] * s.d, m[2] * s.a + m[3] * s.c,
                     m[2] * s.b + m[3] * s.d, s.larghezza};
            } else if (t == "w" && !numeri.empty())
                s.larghezza = numeri.back();
            else if (t == "S" || t == "s" || t == "B" || t == "b" || t == "B*" || t == "b*")
                out.push_back(s.larghezza * std::sqrt(std::abs(s.a * s.d - s.b * s.c)));
            numeri.clear();
        }
    }
    return out;
}
