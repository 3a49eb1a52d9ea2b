// SPDX-License-Identifier: MIT
#include "backoffice/sales/BookSource.h"
#include "backoffice/sales/BookUri.h"
#include "tests/central/BookServer.h"
#include "tests/central/SoldTill.h"
#include "tests/support/TestProgram.h"

namespace {
BookServer& server() { return BookServer::get(); }

/// What reading the book at \a uri is refused with.
QString refusal(const std::string& uri)
{
    try {
        BookSource source(QString::fromStdString(uri));
        source.hours({QDate(2026, 1, 1), QDate(2026, 1, 1)}, {});
    } catch (const SalesError& error) {
        return QString(error.sentence()).replace(QChar(0xa0), ' ');
    }
    return "no refusal";
}

std::string soldBook()
{
    const std::string book = server().newBook();
    SoldTill().send(book);
    return book;
}
} // namespace

/// One sentence for each thing that keeps a book from being read.
class TestCentralBookSourceFailures : public QObject
{
    Q_OBJECT

private slots:
    void aUriIsTakenApart()
    {
        const auto parts = BookUri::of(
            "postgresql://l%C3%A9a@one:5433,[::1],two/the%20book?sslmode=require&connect_timeout=3");
        QVERIFY(parts);
        QCOMPARE(parts->host, QString("one,::1,two"));
        QCOMPARE(parts->user, QString("léa"));
        QCOMPARE(parts->database, QString("the book"));
        QVERIFY(parts->options.contains("connect_timeout='3' "));
        QVERIFY(parts->options.contains("port='5433,,'"));
        QVERIFY(parts->options.contains("sslmode='require'"));
        QVERIFY(
            BookUri::of("postgresql://one/book?ssl=true")->options.contains("sslmode='require'"));
        QVERIFY(!BookUri::of("postgresql://one/book?sslmode=a;b"));
        QVERIFY(!BookUri::of("postgresql://[::1/book"));
        QCOMPARE(BookUri::of("postgresql:///book?host=/run/it's")->host, QString("/run/it's"));
    }

    void anAddressIsRefusedWithAReason()
    {
        QCOMPARE(refusal("nowhere"),
            QString("« nowhere » n'est pas l'adresse d'un livre central, qui s'écrit comme "
                    "postgresql://utilisateur@serveur/base."));
        QCOMPARE(refusal("postgresql://lea:secret@serveur/base"),
            QString("L'adresse du livre central contient un mot de passe, que d'autres pourraient "
                    "lire : il se met dans le fichier ~/.pgpass."));
        const QString unknown = refusal(server().uri("postgres") + "?nonsense=1");
        QVERIFY2(unknown.startsWith("L'adresse du livre central ne peut pas être lue : "),
            qPrintable(unknown));
    }

    void noServer()
    {
        const QString said = refusal(server().uri("postgres", "owner", "/nowhere"));
        QVERIFY2(said.startsWith("Le livre central est injoignable : "), qPrintable(said));
        QVERIFY(!said.contains('\n'));
    }

    void theNextServerIsTried()
    {
        QCOMPARE(
            refusal("postgresql://owner@/" + soldBook() + "?host=/nowhere," + server().folder()),
            QString("no refusal"));
    }

    void noDatabaseOrUser()
    {
        const QString said = refusal(server().uri("none"));
        QVERIFY2(said.startsWith(
                     "Le serveur du livre central refuse la connexion : FATAL:  database \"none\""),
            qPrintable(said));
        QVERIFY(refusal(server().uri("postgres", "nobody")).contains("role \"nobody\""));
        // One server is away, the other one answers.
        const QString second
            = refusal("postgresql://owner@/none?host=/nowhere," + server().folder());
        QVERIFY2(second.startsWith(
                     "Le serveur du livre central refuse la connexion : FATAL:  database \"none\""),
            qPrintable(second));
    }

    void noBook()
    {
        QCOMPARE(refusal(server().uri(server().newDatabase())),
            QString("Cette base de données ne contient pas de livre central préparé : la commande "
                    "« vendel-central --preparer » le prépare."));
        QCOMPARE(refusal(server().uri(server().newBook())),
            QString("Aucune caisse n'a encore envoyé de ventes au livre central."));
    }

    void aBookOfAnotherVersion()
    {
        const std::string book = soldBook();
        server().rows(book, "update vendel.version set version = 99");
        QCOMPARE(refusal(server().uri(book)),
            QString("Le livre central est d'une version plus récente que ce programme, qu'il faut "
                    "mettre à jour."));
        server().rows(book, "update vendel.version set version = 1");
        QCOMPARE(refusal(server().uri(book)),
            QString("Le livre central n'est pas préparé pour cette version : la commande "
                    "« vendel-central --preparer » le prépare."));
    }

    void noRight()
    {
        const std::string book = soldBook();
        server().rows(book, "create role reader login");
        const QString said("Cet utilisateur n'a pas le droit de lire le livre central.");
        QCOMPARE(refusal(server().uri(book, "reader")), said);
        server().rows(book,
            "grant usage on schema vendel to reader;"
            "grant select on vendel.version, vendel.till to reader");
        QCOMPARE(refusal(server().uri(book, "reader")), said);
        server().rows(book, "grant select on all tables in schema vendel to reader");
        QCOMPARE(refusal(server().uri(book, "reader")), QString("no refusal"));
    }

    void aBookIsNeverWritten()
    {
        const std::string book = soldBook();
        BookDatabase database(QString::fromStdString(server().uri(book)));
        QVERIFY_EXCEPTION_THROWN(
            database.read("delete from vendel.menu", {}, [](const QSqlQuery&) {}), SalesError);
    }

    void anAnswerThatIsNoneHasAReason_data()
    {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("cancelled") << "select pg_cancel_backend(pg_backend_pid()), pg_sleep(60)"
                                   << "Le serveur du livre central ne répond pas assez vite.";
        QTest::newRow("cut") << "select pg_terminate_backend(pg_backend_pid()), pg_sleep(60)"
                             << "La connexion au livre central a été coupée.";
        QTest::newRow("nonsense")
            << "select 1 / 0"
            << "Le livre central ne peut pas être lu : ERROR:  division by zero";
    }
    void anAnswerThatIsNoneHasAReason()
    {
        QFETCH(QString, statement);
        QFETCH(QString, sentence);
        BookDatabase database(QString::fromStdString(server().uri(soldBook())));
        try {
            database.read(statement, {}, [](const QSqlQuery&) {});
            QFAIL("no refusal");
        } catch (const SalesError& error) {
            QCOMPARE(QString(error.sentence()).replace(QChar(0xa0), ' '), sentence);
        }
    }

    void aServerThatEnds()
    {
        const std::string book = soldBook();
        BookSource source(QString::fromStdString(server().uri(book)));
        QVERIFY(source.isChanged());
        server().crash();
        QVERIFY_EXCEPTION_THROWN(source.isChanged(), SalesError);
        server().start();
        QCOMPARE(refusal(server().uri(book)), QString("no refusal"));
    }

    void aStoppedReadingEnds()
    {
        const std::string book = soldBook();
        BookSource source(QString::fromStdString(server().uri(book)));
        const std::atomic<bool> isStopped = true;
        Reading reading;
        reading.isStopped = &isStopped;
        QVERIFY_EXCEPTION_THROWN(
            source.hours({QDate(2026, 1, 1), QDate(2026, 1, 1)}, reading), ReadingStopped);
    }
};

VENDEL_TEST(TestCentralBookSourceFailures)
#include "tst_CentralBookSource_failures.moc"
