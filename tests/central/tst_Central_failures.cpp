// SPDX-License-Identifier: MIT
#include "launcher/BookStatus.h"
#include "tests/central/BookServer.h"
#include "tests/central/SoldTill.h"
#include "tests/support/TestProgram.h"

#include <QFile>
#include <QProcess>

namespace {
constexpr int statusOf(BookStatus status) { return static_cast<int>(status); }

BookServer& server() { return BookServer::get(); }

void refusedWith(const Said& said, BookStatus status, const char* sentence)
{
    QCOMPARE(said.errors, QString(sentence) + '\n');
    QCOMPARE(said.status, statusOf(status));
    QCOMPARE(said.output, QString());
}
} // namespace

/// What goes wrong is said in one sentence, and the till is what it was.
class TestCentralFailures : public QObject
{
    Q_OBJECT

private:
    std::optional<SoldTill> till_;
    QByteArray before_;

    QByteArray bytes() const
    {
        QFile file(till_->file());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        till_.emplace();
        till_->sell("2026-03-05 10:00:00.000");
        before_ = bytes();
    }
    void cleanup() { QCOMPARE(bytes(), before_); }

    void whatIsNoUri()
    {
        refusedWith(till_->sendTo("http://machine/base"), BookStatus::BadUsage,
            "« http://machine/base » n'est pas l'adresse d'une base PostgreSQL "
            "(postgresql://MACHINE/BASE).");
        refusedWith(till_->command({"--preparer", "base"}), BookStatus::BadUsage,
            "« base » n'est pas l'adresse d'une base PostgreSQL (postgresql://MACHINE/BASE).");
        refusedWith(till_->sendTo("postgresql://machine:port/base"), BookStatus::BadUsage,
            "« postgresql://machine:port/base » n'est pas l'adresse d'une base PostgreSQL "
            "(postgresql://MACHINE/BASE).");
    }

    void aPasswordInTheUri()
    {
        for (const char* uri :
            {"postgresql://u:sesame@machine/base", "postgresql://u:se/sesame@machine/base",
                "postgresql://u:se?sesame@machine/base"}) {
            const Said said = till_->sendTo(uri);
            refusedWith(said, BookStatus::BadUsage,
                "L'adresse contient un mot de passe : sa place est dans le fichier ~/.pgpass.");
            QVERIFY(!said.errors.contains("sesame"));
        }
        refusedWith(till_->sendTo("postgres:/u:sesame@machine/base"), BookStatus::BadUsage,
            "« …@machine/base » n'est pas l'adresse d'une base PostgreSQL "
            "(postgresql://MACHINE/BASE).");
    }

    void noUriAtAll()
    {
        refusedWith(till_->command({"--envoyer"}), BookStatus::BadUsage,
            "Aucun livre central n'est retenu : « vendel --central URI » le fait.");
    }

    void noServer()
    {
        refusedWith(till_->sendTo("postgresql://u@localhost:1/base"), BookStatus::Unreachable,
            "Le livre central ne répond pas (pas de serveur ou pas de réseau).");
        refusedWith(till_->sendTo("postgresql://u@nulle-part.invalid/base"),
            BookStatus::Unreachable,
            "Le livre central ne répond pas (pas de serveur ou pas de réseau).");
    }

    void aServerThatHangs()
    {
        server().freeze(true);
        const Said said = till_->sendTo(server().uri("postgres") + "?connect_timeout=2");
        server().freeze(false);
        refusedWith(said, BookStatus::Unreachable,
            "Le livre central ne répond pas (pas de réponse à temps).");
    }

    void noSuchDatabase()
    {
        refusedWith(till_->sendTo(server().uri("absente")), BookStatus::Refused,
            "Le serveur du livre central n'a pas la base de cette adresse.");
    }

    void noSuchUser()
    {
        refusedWith(till_->sendTo(server().uri("postgres", "inconnu")), BookStatus::Refused,
            "Le serveur du livre central refuse la liaison "
            "(role \"inconnu\" does not exist).");
    }

    void anEmptyDatabase()
    {
        refusedWith(till_->sendTo(server().uri(server().newDatabase())), BookStatus::NotPrepared,
            "La base de données n'est pas prête : « vendel-central --preparer URI » la prépare.");
    }

    void aLaterBook()
    {
        const std::string book = server().newBook();
        server().rows(book, "update vendel.version set version = 99");
        const char* sentence = "Le livre central est d'une version plus récente : Vendel est à "
                               "mettre à jour sur cette machine.";
        refusedWith(till_->sendTo(server().uri(book)), BookStatus::Later, sentence);
        refusedWith(till_->command({"--preparer", QString::fromStdString(server().uri(book))}),
            BookStatus::Later, sentence);
        QCOMPARE(server().cell(book, "select version from vendel.version"), "99");
        QCOMPARE(server().cell(book, "select count(*) from vendel.till"), "0");
    }

    void aUserWithoutRights()
    {
        const std::string book = server().newBook();
        server().rows("postgres", "create role spectateur login");
        const char* sentence = "Cet utilisateur n'a pas le droit d'écrire dans le livre central.";
        refusedWith(till_->sendTo(server().uri(book, "spectateur")), BookStatus::NoRight, sentence);
        server().rows(book,
            "grant usage on schema vendel to spectateur;"
            "grant select on all tables in schema vendel to spectateur");
        refusedWith(till_->sendTo(server().uri(book, "spectateur")), BookStatus::NoRight, sentence);
        refusedWith(
            till_->command({"--preparer",
                QString::fromStdString(server().uri(server().newDatabase(), "spectateur"))}),
            BookStatus::NoRight, sentence);
    }

    void aReadOnlyServer()
    {
        const std::string book = server().newBook();
        server().rows(
            "postgres", "alter database " + book + " set default_transaction_read_only = on");
        refusedWith(till_->sendTo(server().uri(book)), BookStatus::NoRight,
            "Cet utilisateur n'a pas le droit d'écrire dans le livre central.");
    }

    void aServerWithTooManyConnections()
    {
        const std::string book = server().newBook();
        server().rows("postgres", "create role presse login");
        server().rows("postgres", "alter role presse connection limit 0");
        refusedWith(till_->sendTo(server().uri(book, "presse")), BookStatus::Unreachable,
            "Le livre central ne répond pas (le serveur a trop de liaisons).");
    }

    void aTillWithoutDatabase()
    {
        const std::string book = server().newBook();
        QVERIFY(QFile::rename(till_->file(), till_->path() + "/ailleurs"));
        const Said said = till_->sendTo(server().uri(book));
        QVERIFY(QFile::rename(till_->path() + "/ailleurs", till_->file()));
        QCOMPARE(said.status, statusOf(BookStatus::Till));
        QCOMPARE(said.errors.count('\n'), 1);
        QVERIFY2(said.errors.contains("ne contient pas de base"), qPrintable(said.errors));
    }

    void aDamagedTill()
    {
        const std::string book = server().newBook();
        QFile file(till_->file());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'x'));
        file.close();
        before_ = bytes();
        const Said said = till_->sendTo(server().uri(book));
        QCOMPARE(said.status, statusOf(BookStatus::Till));
        QVERIFY2(said.errors.contains("endommagée"), qPrintable(said.errors));
    }

    void aForeignDatabase()
    {
        const std::string book = server().newBook();
        till_->sql("create view Autre as select 1");
        before_ = bytes();
        const Said said = till_->sendTo(server().uri(book));
        QCOMPARE(said.status, statusOf(BookStatus::Till));
        QCOMPARE(server().cell(book, "select count(*) from vendel.line"), "0");
    }

    void aFolderThatIsNotThere()
    {
        const QString folder = till_->path() + "/rien";
        QProcess process;
        process.start(
            VENDEL_CENTRAL, {"--envoyer", "postgresql://u@localhost:1/base", "--dossier", folder});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), statusOf(BookStatus::Folder));
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
            "Le dossier « " + folder + " » n'existe pas ou ne peut pas être écrit.\n");
    }

    void aDamagedIdentity_data()
    {
        QTest::addColumn<QByteArray>("secret");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("short") << QByteArray(63, 'a') + '\n';
        QTest::newRow("letters") << QByteArray(64, 'z') + '\n';
        QTest::newRow("long") << QByteArray(9000, 'a');
    }
    void aDamagedIdentity()
    {
        QFETCH(QByteArray, secret);
        QFile file(till_->path() + "/.identite");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(secret);
        file.close();
        const Said said = till_->sendTo(server().uri("postgres"));
        QCOMPARE(said.status, statusOf(BookStatus::Folder));
        QVERIFY2(said.errors.startsWith(
                     "Le fichier « " + till_->path() + "/.identite » est endommagé : "),
            qPrintable(said.errors));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), secret);
    }

    void theSentencesHaveTheirEnglish()
    {
        const Said said
            = till_->command({"--langue", "en", "--envoyer", "postgresql://u@localhost:1/base"});
        QCOMPARE(
            said.errors, QString("The central book does not answer (no server or no network).\n"));
    }

    void aMistypedCommandIsAnsweredWithTheUsage()
    {
        const Said said = till_->command({"--envoie"});
        QCOMPARE(said.status, statusOf(BookStatus::BadUsage));
        QVERIFY2(said.errors.startsWith("Usage : vendel-central --preparer URI\n"),
            qPrintable(said.errors));
    }
};

VENDEL_TEST(TestCentralFailures)
#include "tst_Central_failures.moc"
