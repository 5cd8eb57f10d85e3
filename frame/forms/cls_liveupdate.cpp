#include "frame/forms/cls_liveupdate.h"
#include "frame/core/campifile.h"
#include "frame/core/globals.h"
#include "frame/core/readers.h"
#include "platform/basic/settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <memory>

namespace frame {

std::unique_ptr<Cls_liveUpdate> liveUpdate;

namespace {
const char* const verificaPredefinita = "https://download.orvisel.com/download/Quorba_CTA/Aggiornamento.Asp?Nomefile=";
const char* const downloadPredefinito = "https://download.orvisel.com/download/Quorba_CTA/Aggiornamenti/";
// The largest reply that counts as the site's answer (a short page).
constexpr qint64 limiteRisposta = 16 * 1024;

// The release name as it goes into an address: every character that is not
// plain is percent-escaped.
std::string escapato(const std::string& nome)
{
    return QUrl::toPercentEncoding(QString::fromStdString(nome)).toStdString();
}

bool installato(const platform::dao::Recordset& rs) { return leggiCampoNumero(rs, "Scaricato") != 0; }
} // namespace

Cls_liveUpdate::Cls_liveUpdate()
{
    dbDownload = platform::dao::Database::open(percorsoApp + "Download.mdb",
                                               platform::password(platform::PasswordSetting::Second));
    auto rs = dbDownload.openQuery("SELECT * FROM Download ORDER BY ordinamento");
    for (; !rs.eof() && installato(rs); rs.moveNext())
        VersioneSW = leggiCampoTesto(rs, "Versione");

    scadenza_.setSingleShot(true);
    connect(&scadenza_, &QTimer::timeout, this, [this] {
        if (risposta_)
            risposta_->abort(); // the reply then ends as without connection
    });
}

Cls_liveUpdate::~Cls_liveUpdate()
{
    if (risposta_) {
        risposta_->disconnect(this);
        risposta_->abort();
    }
    dbDownload.close();
}

void Cls_liveUpdate::leggiIndirizzi()
{
    const auto db = apriDatabase("testi.mdb");
    auto rs = db.openQuery("SELECT * FROM LiveUpdate WHERE Brandt = ?", {marchio});
    if (!rs.eof()) {
        urlVerifica = leggiCampoTesto(rs, "URL1");
        urlDownload = leggiCampoTesto(rs, "URL2");
    } else {
        urlVerifica = verificaPredefinita;
        urlDownload = downloadPredefinito;
    }
}

void Cls_liveUpdate::registraInstallato()
{
    const std::string marcatore = percorsoApp + "Info.nlu";
    if (!utilita_.EsisteFile(marcatore))
        return;
    const auto campi = leggiCampiFile(marcatore);
    if (!campi || campi->empty() || campi->front().empty())
        return;
    auto rs = dbDownload.openDynaset("Download", "NomeDownload = ?", {campi->front()});
    if (rs.eof())
        return;
    rs.edit();
    rs.set("Scaricato", true);
    rs.update();
    rs.close();
    std::error_code ec;
    std::filesystem::remove(marcatore, ec);
}

void Cls_liveUpdate::prossimoRilascioDaInstallare()
{
    auto rs = dbDownload.openQuery("SELECT * FROM Download ORDER BY ordinamento");
    for (; !rs.eof(); rs.moveNext())
        if (!installato(rs)) {
            prossimoDownload = leggiCampoTesto(rs, "NomeDownload");
            prossimoLeggimi = leggiCampoTesto(rs, "NomeLeggimi");
            return;
        }
}

void Cls_liveUpdate::VerificaAggiornamenti()
{
    if (risposta_) { // a check already under way
        risposta_->disconnect(this);
        risposta_->abort();
    }
    leggiIndirizzi();
    NotConnection = false;
    Fine = false;
    registraInstallato();
    prossimoDownload.clear();
    prossimoLeggimi.clear();
    prossimoRilascioDaInstallare();

    // Nothing to ask about, or an address that is not a web address.
    const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(urlVerifica + escapato(prossimoDownload)),
                                       QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (prossimoDownload.empty() || !url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https")) {
        concludi(false);
        return;
    }
    if (!rete_)
        rete_ = new QNetworkAccessManager(this);
    QNetworkRequest req(url);
    // A redirect (a proxy's or a portal's page) is no answer of the update site.
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    req.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = rete_->get(req);
    risposta_ = reply;
    // The page is read as it comes, and at most up to the limit: the answer
    // is a short page, and a reply without end must neither fill the memory
    // nor hold the interface. A reply larger than the limit, or cut before
    // its end, is no answer: the check ends as without connection.
    reply->setReadBufferSize(limiteRisposta + 1);
    scadenza_.start(timeoutMs);
    struct Lettura {
        QByteArray pagina;
        bool troppoGrande = false; // more than the limit: dropped on purpose
    };
    auto lettura = std::make_shared<Lettura>();
    auto troppo = [reply, lettura] {
        if (!lettura->troppoGrande) {
            lettura->troppoGrande = true;
            reply->abort(); // finished follows at once
        }
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, [reply, troppo] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > limiteRisposta)
            troppo();
    });
    auto leggi = [reply, lettura, troppo] {
        if (lettura->troppoGrande || !reply->isOpen())
            return;
        lettura->pagina += reply->read(limiteRisposta + 1 - lettura->pagina.size());
        if (lettura->pagina.size() > limiteRisposta)
            troppo();
    };
    connect(reply, &QNetworkReply::readyRead, this, leggi);
    const std::string atteso = prossimoDownload;
    connect(reply, &QNetworkReply::finished, this, [this, reply, lettura, leggi, atteso] {
        scadenza_.stop();
        reply->deleteLater();
        leggi();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const bool nessunaRisposta = reply->error() != QNetworkReply::NoError || lettura->troppoGrande;
        if (nessunaRisposta || status != 200) {
            NotConnection = nessunaRisposta;
            concludi(false);
            return;
        }
        // Only an explicit answer counts: the page names the release asked
        // for and does not say that it does not exist.
        const QString pagina = QString::fromUtf8(lettura->pagina);
        concludi(!pagina.contains("non esiste") && pagina.contains(QString::fromStdString(atteso)));
    });
}

void Cls_liveUpdate::concludi(bool disponibile)
{
    Fine = true;
    if (PicDownload)
        PicDownload->setVisible(disponibile);
    emit verificaConclusa(disponibile);
}

void Cls_liveUpdate::ScaricaAggiornamento()
{
    utilita_.Browser(urlDownload + escapato(prossimoDownload), false);
}

} // namespace frame
