#include "cartellaprogramma.h"
#include "frame/forms/cls_liveupdate.h"
#include "frame/core/globals.h"
#include "platform/basic/shell.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace frame;

namespace {

// A small HTTP server on 127.0.0.1 that answers every request with `corpo`,
// or never answers when `muto` is set; with `senzaFine` it sends `corpo` and
// then filler without end (declaring a 4 GiB length, or none), until the
// client drops the connection; with `tagliata` it declares a longer body than
// it sends and closes. It records the request lines.
class ServerProva : public QObject {
public:
    std::string corpo;
    int stato = 200;
    bool muto = false;
    bool senzaFine = false;
    bool senzaLunghezza = false;
    bool tagliata = false;
    bool chiusaDalClient = false;
    qint64 inviati = 0;
    QStringList richieste;

    ServerProva()
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { rispondi(s); });
        });
    }
    quint16 porta() const { return server_.serverPort(); }
    void chiudi() { server_.close(); }

private:
    void rispondi(QTcpSocket* s)
    {
        const QByteArray richiesta = s->readAll();
        richieste << QString::fromLatin1(richiesta.left(richiesta.indexOf("\r\n")));
        if (muto)
            return;
        if (senzaFine) {
            s->write(QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n") +
                     (senzaLunghezza ? "Connection: close\r\n\r\n" : "Content-Length: 4294967296\r\n\r\n") +
                     QByteArray::fromStdString(corpo));
            auto* t = new QTimer(s);
            connect(s, &QTcpSocket::disconnected, this, [this, t] {
                chiusaDalClient = true;
                t->stop();
            });
            connect(t, &QTimer::timeout, this, [this, s] {
                if (s->bytesToWrite() < (1 << 20)) {
                    s->write(QByteArray(64 * 1024, 'x'));
                    inviati += 64 * 1024;
                }
            });
            t->start(0);
            return;
        }
        const QByteArray b = QByteArray::fromStdString(corpo);
        s->write("HTTP/1.1 " + QByteArray::number(stato) + " X\r\nContent-Type: text/html\r\nContent-Length: " +
                 QByteArray::number(b.size() + (tagliata ? 1000 : 0)) + "\r\nConnection: close\r\n\r\n" + b);
        s->disconnectFromHost();
    }
    QTcpServer server_;
};

struct LiveUpdate : ::testing::Test {
    CartellaProgramma cartella;
    ServerProva server;
    QWidget pannello;

    void SetUp() override
    {
        const std::string base = "http://127.0.0.1:" + std::to_string(server.porta());
        cartella.sql("testi.db", "INSERT INTO LiveUpdate (Brandt, URL1, URL2) VALUES ('Orvisel', '" + base +
                                     "/download/Aggiornamento.Asp?Nomefile=', '" + base + "/download/file/');");
        pannello.setVisible(false);
    }
    void rilasci(const std::string& righe)
    {
        cartella.sql("Download.db", "INSERT INTO Download (NomeDownload, NomeLeggimi, Scaricato, Versione, ordinamento) "
                                    "VALUES " + righe + ";");
    }
    // Runs one check and waits for its outcome.
    bool verifica(Cls_liveUpdate& lu)
    {
        lu.PicDownload = &pannello;
        pannello.setVisible(true);
        QSignalSpy spy(&lu, &Cls_liveUpdate::verificaConclusa);
        lu.VerificaAggiornamenti();
        if (spy.isEmpty()) {
            EXPECT_TRUE(spy.wait(5000));
        }
        EXPECT_TRUE(lu.Fine);
        EXPECT_EQ(pannello.isVisible(), spy.value(0).value(0).toBool());
        return spy.value(0).value(0).toBool();
    }
};

} // namespace

TEST_F(LiveUpdate, OnlyAnExplicitAnswerOfTheSiteCountsAsAnUpdate)
{
    rilasci("('setup_2.exe', 'leggimi2.txt', 0, '2.0', 2), ('setup_1.exe', 'leggimi1.txt', -1, '1.0', 1)");
    Cls_liveUpdate lu;
    EXPECT_EQ(lu.VersioneSW, "1.0");

    server.corpo = "<html><body>Aggiornamento setup_2.exe disponibile</body></html>";
    EXPECT_TRUE(verifica(lu));
    EXPECT_FALSE(lu.NotConnection);
    ASSERT_EQ(server.richieste.size(), 1);
    EXPECT_EQ(server.richieste[0].toStdString(), "GET /download/Aggiornamento.Asp?Nomefile=setup_2.exe HTTP/1.1");

    server.corpo = "<html><body>Il file setup_2.exe non esiste</body></html>";
    EXPECT_FALSE(verifica(lu));
    server.corpo = "<html><body>Proxy error: gateway unreachable</body></html>"; // lacks "non esiste"
    EXPECT_FALSE(verifica(lu));
    server.corpo = "setup_2.exe";
    server.stato = 404;
    EXPECT_FALSE(verifica(lu));
}

TEST_F(LiveUpdate, ServerDownOrSilentMeansNoUpdateWithoutConnection)
{
    rilasci("('setup_2.exe', '', 0, '2.0', 1)");
    Cls_liveUpdate lu;
    server.muto = true;
    lu.timeoutMs = 300;
    EXPECT_FALSE(verifica(lu));
    EXPECT_TRUE(lu.NotConnection);
    EXPECT_EQ(server.richieste.size(), 1);

    server.chiudi();
    server.muto = false;
    lu.timeoutMs = 3000;
    EXPECT_FALSE(verifica(lu));
    EXPECT_TRUE(lu.NotConnection);
}

TEST_F(LiveUpdate, TheReleaseNameIsEscapedIntoBothAddresses)
{
    rilasci("('setup 2&x=1#.exe', '', 0, '2.0', 1)");
    Cls_liveUpdate lu;
    server.corpo = "setup 2&x=1#.exe";
    EXPECT_TRUE(verifica(lu));
    ASSERT_EQ(server.richieste.size(), 1);
    EXPECT_TRUE(server.richieste[0].contains("Nomefile=setup%202%26x%3D1%23.exe HTTP")) << server.richieste[0].toStdString();

    std::string aperto;
    platform::setUrlOpener([&](const std::string& a) { aperto = a; });
    lu.ScaricaAggiornamento();
    platform::setUrlOpener(nullptr);
    EXPECT_EQ(QUrl(QString::fromStdString(aperto)).toEncoded().toStdString(),
              "http://127.0.0.1:" + std::to_string(server.porta()) + "/download/file/setup%202%26x%3D1%23.exe");
}

TEST_F(LiveUpdate, MarkerOfAListedReleaseIsRecordedAndTheNextOneIsAsked)
{
    rilasci("('r1.exe', '', -1, '1.0', 1), ('r2.exe', '', -1, '2.0', 2), ('r3.exe', '', 0, '3.0', 3), "
            "('r4.exe', '', -1, '4.0', 4), ('r5.exe', '', 0, '5.0', 5)");
    const std::string marcatore = cartella.write("Info.nlu", "\"r3.exe\",3.0\r\n");
    Cls_liveUpdate lu;
    EXPECT_EQ(lu.VersioneSW, "2.0"); // read at creation, before the marker counts
    server.corpo = "non esiste";
    verifica(lu);
    EXPECT_FALSE(std::filesystem::exists(marcatore));
    EXPECT_EQ(lu.prossimoRilascio(), "r5.exe");
    EXPECT_TRUE(server.richieste.value(0).contains("Nomefile=r5.exe"));
}

TEST_F(LiveUpdate, MarkerOfAnUnknownReleaseStaysAndChangesNothing)
{
    rilasci("('r1.exe', '', 0, '1.0', 1)");
    const std::string marcatore = cartella.write("Info.nlu", "altro.exe\r\n");
    Cls_liveUpdate lu;
    EXPECT_EQ(lu.VersioneSW, "");
    server.corpo = "non esiste";
    verifica(lu);
    EXPECT_TRUE(std::filesystem::exists(marcatore));
    EXPECT_EQ(lu.prossimoRilascio(), "r1.exe");
}

TEST_F(LiveUpdate, NothingToAskOrNoWebAddressAsksNothing)
{
    rilasci("('r1.exe', '', -1, '1.0', 1)");
    {
        Cls_liveUpdate lu; // every release installed
        EXPECT_FALSE(verifica(lu));
    }
    rilasci("('r2.exe', '', 0, '2.0', 2)");
    cartella.sql("testi.db", "UPDATE LiveUpdate SET URL1 = '';");
    Cls_liveUpdate lu; // the check address is the release name alone
    EXPECT_FALSE(verifica(lu));
    EXPECT_TRUE(server.richieste.isEmpty());
}

// A reply larger than the limit is no answer, whatever its head says: the
// transfer is dropped at the limit, no update is offered, as without a
// connection, and neither the memory nor the interface waits for the rest.
TEST_F(LiveUpdate, AReplyLargerThanTheLimitIsNoAnswer)
{
    rilasci("('setup_2.exe', '', 0, '2.0', 1)");
    const std::string disponibile = "<html><body>Aggiornamento setup_2.exe disponibile";
    for (const bool senzaLunghezza : {false, true}) {
        SCOPED_TRACE(senzaLunghezza ? "endless, no length" : "4 GiB declared");
        server.senzaFine = true;
        server.senzaLunghezza = senzaLunghezza;
        server.corpo = disponibile;
        server.chiusaDalClient = false;
        server.inviati = 0;
        Cls_liveUpdate lu;
        const auto t0 = std::chrono::steady_clock::now();
        EXPECT_FALSE(verifica(lu));
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3));
        EXPECT_TRUE(lu.NotConnection);
        for (int i = 0; i < 300 && !server.chiusaDalClient; ++i)
            QTest::qWait(10);
        EXPECT_TRUE(server.chiusaDalClient);
        EXPECT_LT(server.inviati, 64 << 20);
    }
    // A whole page of exactly the limit is an answer; one byte more is not.
    server.senzaFine = false;
    for (const std::size_t lunghezza : {std::size_t{16 * 1024}, std::size_t{16 * 1024 + 1}}) {
        SCOPED_TRACE(lunghezza);
        server.corpo = disponibile + std::string(lunghezza - disponibile.size(), ' ');
        Cls_liveUpdate lu;
        EXPECT_EQ(verifica(lu), lunghezza == 16 * 1024);
        EXPECT_EQ(lu.NotConnection, lunghezza != 16 * 1024);
    }
}

// A reply cut before the length it declared never counts as a whole page.
TEST_F(LiveUpdate, ACutReplyIsNoAnswer)
{
    rilasci("('setup_2.exe', '', 0, '2.0', 1)");
    server.corpo = "<html><body>Aggiornamento setup_2.exe disponibile";
    server.tagliata = true;
    Cls_liveUpdate lu;
    EXPECT_FALSE(verifica(lu));
    EXPECT_TRUE(lu.NotConnection);
}
