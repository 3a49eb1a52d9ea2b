// SPDX-License-Identifier: MIT
#include "launcher/BookAddress.h"
#include "tests/launcher/ShopFolder.h"
#include "tests/support/TestProgram.h"

class TestLauncherBookAddress : public QObject
{
    Q_OBJECT

private slots:
    void aUriIsOneOfPostgresql()
    {
        for (const char* uri :
            {"postgresql://machine/base", "postgres://u@machine:5432/base?sslmode=verify-full",
                "postgresql:///base", "postgresql://u@%2Fvar%2Frun/base"}) {
            QVERIFY2(BookAddress::isUri(uri), uri);
        }
        for (const char* text : {"", "-", "base", "host=machine dbname=base", "http://machine",
                 "postgresql:", "postgresql://", "postgresql://machine/ba se",
                 "postgresql://machine/\n", "Postgresql://machine/base"}) {
            QVERIFY2(!BookAddress::isUri(text), text);
        }
    }

    void aPasswordIsFoundWhereverItIs()
    {
        for (const char* uri : {"postgresql://u:p@machine/base", "postgresql://u:@machine/base",
                 "postgresql://machine/base?password=p", "postgresql://machine?a=b&password=p",
                 "postgresql://machine/base?pass%77ord=p", "postgresql:///?sslpassword=p",
                 "postgresql://u:p/q@machine/base", "postgresql://u:p?q@machine/base"}) {
            QVERIFY2(BookAddress::hasPassword(uri), uri);
        }
        for (const char* uri : {"postgresql://u@machine:5432/base", "postgresql://machine:5432",
                 "postgresql://[::1]:5432/base?user=u", "postgresql://u@[::1]/a:b@c"}) {
            QVERIFY2(!BookAddress::hasPassword(uri), uri);
        }
    }

    void whatIsNoUriIsShownWithoutAPassword()
    {
        QCOMPARE(BookAddress::shown("serveur"), std::string("serveur"));
        QCOMPARE(BookAddress::shown("http://u:p@machine/base?password=p"),
            std::string("http://…@machine/base"));
        QCOMPARE(BookAddress::shown("u:p@q@machine"), std::string("…@machine"));
        QCOMPARE(BookAddress::shown("http://u:p?q@machine"), std::string("http://…@machine"));
    }

    void itIsRememberedAndForgotten()
    {
        const ShopFolder shop;
        const BookAddress address(shop.get());
        QCOMPARE(address.uri(), std::string());
        address.remember("postgresql://machine/base");
        QCOMPARE(BookAddress(shop.get()).uri(), std::string("postgresql://machine/base"));
        QCOMPARE(ShopFolder::mode("central"), mode_t{0600});
        address.noteReached({"2026-03-05", "140731"});
        QCOMPARE(address.lastReached(), std::string("2026-03-05 14:07:31"));
        address.forget();
        QCOMPARE(address.uri(), std::string());
        QCOMPARE(address.lastReached(), std::string());
    }

    void anotherBookHasNotBeenReached()
    {
        const ShopFolder shop;
        const BookAddress address(shop.get());
        address.remember("postgresql://machine/base");
        address.noteReached({"2026-03-05", "140731"});
        address.remember("postgresql://machine/base");
        QCOMPARE(address.lastReached(), std::string("2026-03-05 14:07:31"));
        address.remember("postgresql://machine/autre");
        QCOMPARE(address.lastReached(), std::string());
    }

    void aWeekIsLong()
    {
        const ShopFolder shop;
        const BookAddress address(shop.get());
        address.remember("postgresql://machine/base");
        QVERIFY(address.isLongAway({"2026-03-05", "140731"}));
        address.noteReached({"2026-03-05", "140731"});
        QVERIFY(!address.isLongAway({"2026-03-11", "140731"}));
        QVERIFY(address.isLongAway({"2026-03-12", "000000"}));
    }

    void whatIsNoAddressIsNotRead()
    {
        const ShopFolder shop;
        shop.write("central", "--preparer\n");
        QCOMPARE(BookAddress(shop.get()).uri(), std::string());
        QFile::remove("central");
        QVERIFY(QFile::link("/etc/hostname", "central"));
        QCOMPARE(BookAddress(shop.get()).uri(), std::string());
    }
};

VENDEL_TEST(TestLauncherBookAddress)
#include "tst_LauncherBookAddress.moc"
