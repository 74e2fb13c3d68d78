/*
 * Checks how ReadGuard refuses input that is too large, is not a regular file, is nested too
 * deeply or declares entities, and how it reads images and string lists from a QDataStream.
 * xmlRefusal runs every byte row against both the Tree and the Stream use, because the two are
 * expected to refuse different inputs: nesting counts only against the tree, while entity
 * declarations count against both. The file tests make temporary files, some sparse and some of
 * other kinds placed by TestFiles. They expect each refusal to leave the output empty and to give
 * an error naming the limit or the file's kind. The string-list rows feed damaged serialisations
 * and require the return value and the stream status to agree.
 */
#include "foundation/readguard.h"

#include "support/testfiles.h"

#include <QBuffer>
#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Builds `levels` start tags and then as many end tags, so nested(3) is "<a><a><a></a></a></a>"
// with a depth of exactly 3 and no root around it.
QByteArray nested(int levels)
{
    return QByteArray("<a>").repeated(levels) + QByteArray("</a>").repeated(levels);
}

// One entity expanded many times: small on disk, huge once read.
QByteArray entityExpansion()
{
    // The input is about 5000 + 3 × 20000 = 65000 bytes, but it names 20000 × 5000 = 100 million
    // characters once expanded, and both uses must refuse it.
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY e \"" + QByteArray("x").repeated(5000) + "\">]>\n<r>"
           + QByteArray("&e;").repeated(20000) + "</r>";
}

} // namespace

class TestReadGuard : public QObject
{
    Q_OBJECT

private slots:
    void xmlRefusal_data()
    {
        // A refusal is a non-empty string; an empty one means the bytes may be read.
        QTest::addColumn<QByteArray>("bytes");
        // Whether ReadGuard::XmlUse::Tree must refuse the row.
        QTest::addColumn<bool>("refusedForTree");
        // Whether ReadGuard::XmlUse::Stream must refuse the row; only the tree's refusal text is
        // checked against `reason`.
        QTest::addColumn<bool>("refusedForStream");
        QTest::addColumn<QString>("reason");

        QTest::newRow("plain") << QByteArray("<?xml version=\"1.0\"?><r a=\"&amp;\"><b>t</b></r>") << false << false << QString();
        // The depth limit itself passes and one level more is refused, so a depth equal to
        // MaxTreeDepth is still allowed.
        QTest::newRow("at the nesting limit") << nested(ReadGuard::MaxTreeDepth) << false << false << QString();
        QTest::newRow("one level deeper") << nested(ReadGuard::MaxTreeDepth + 1) << true << false << QStringLiteral("verschachtelt");
        // Any depth is left to the stream use, which never refuses for nesting in these rows.
        QTest::newRow("50000 levels") << nested(50000) << true << false << QStringLiteral("verschachtelt");
        QTest::newRow("entity expansion") << entityExpansion() << true << true << QStringLiteral("Entitäten");
        // A single tiny parameter entity is refused, so the refusal rests on the declaration being
        // there, not on how far it expands.
        QTest::newRow("parameter entity") << QByteArray("<!DOCTYPE r [<!ENTITY % p \"x\">]><r/>") << true << true
                                          << QStringLiteral("Entitäten");
        // A DOCTYPE that only names an external DTD declares no entity and passes both uses.
        QTest::newRow("doctype without entities") << QByteArray("<!DOCTYPE r SYSTEM \"r.dtd\"><r/>") << false << false << QString();
        // Every reader reports broken XML its own way and keeps what it read before it; the tree's
        // parser takes what the stream reader gives up on (a reference to NUL, which older project
        // files hold), so its nesting is measured all the same.
        QTest::newRow("not well-formed") << QByteArray("<r><b></r>") << false << false << QString();
        QTest::newRow("reference to NUL") << QByteArray("<r a=\"x&#0;\"><b/></r>") << false << false << QString();
        // The comment's "<c>" must add no level and the quoted '>' must not end the tag early,
        // while the 50000 levels after them are still counted for the tree.
        QTest::newRow("deep behind a reference to NUL")
            << QByteArray("<r a=\"x&#0;\"><!-- <c> --><b q='>'/>" + nested(50000) + "</r>") << true << false
            << QStringLiteral("verschachtelt");
        // Each markup the tree's parser tells apart its own way, holding what would close or
        // open elements were it read as elements; the stream reader has stopped before the
        // nesting at a reference to NUL.
        const QByteArray closing = QByteArray("</b>").repeated(100);
        // One level past the limit, after a NUL reference. Each row below first puts 100 end tags
        // inside another construct, so a count that took them as real would come out 100 levels
        // short and let the document pass.
        const QByteArray deep = "&#0;" + nested(ReadGuard::MaxTreeDepth + 1);
        QTest::newRow("end tags in an instruction") << "<r><?pi " + closing + "?>" + deep + "</r>" << true << false
                                                    << QStringLiteral("verschachtelt");
        QTest::newRow("end tags in a comment") << "<r><!-- " + closing + " -->" + deep + "</r>" << true << false
                                               << QStringLiteral("verschachtelt");
        QTest::newRow("end tags in CDATA") << "<r><![CDATA[ " + closing + " ]]>" + deep + "</r>" << true << false
                                           << QStringLiteral("verschachtelt");
        QTest::newRow("end tags in a document type")
            << "<!DOCTYPE r [<!ELEMENT r ANY><?pi " + closing + "?><!-- " + closing + " --><!ATTLIST r a CDATA \"x>\">]><r>"
                   + deep + "</r>"
            << true << false << QStringLiteral("verschachtelt");
        // Every attribute holds "/>" or ">", so a scan that took them for the tag's end or for an
        // empty element would count none of these MaxTreeDepth + 1 levels.
        QTest::newRow("'>' and '/>' in attribute values")
            << "<r>&#0;" + QByteArray("<a b=\"/>\" c='>'>").repeated(ReadGuard::MaxTreeDepth + 1)
                   + QByteArray("</a>").repeated(ReadGuard::MaxTreeDepth + 1) + "</r>"
            << true << false << QStringLiteral("verschachtelt");
        // With <r> the depth is 41, so this row is refused only while MaxTreeDepth is below 41;
        // &#x3c; and &lt; stand for '<' but must open nothing.
        QTest::newRow("references in the text") << "<r>" + QByteArray("<a>&#0;&#x3c;&lt;&amp;&#65;").repeated(40)
                                                       + QByteArray("</a>").repeated(40) + "</r>"
                                                << true << false << QStringLiteral("verschachtelt");
        // What only looks like nesting is none: start tags in an instruction, many empty elements.
        QTest::newRow("start tags in an instruction")
            << "<r><?pi " + QByteArray("<b>").repeated(100) + "?>&#0;" + nested(ReadGuard::MaxTreeDepth - 1) + "</r>" << false
            << false << QString();
        // 2000 self-closing elements, one kind with "/" inside an attribute, keep the depth at
        // that of <r>.
        QTest::newRow("empty elements") << "<r>&#0;" + QByteArray("<a/><b c=\"/\" />").repeated(1000) + "</r>" << false
                                        << false << QString();
        // Made to beat a count of the markup: only the tree's parser sees these levels.
        QTest::newRow("100000 levels behind 100010 end tags in an instruction")
            << TestFiles::deepPastTheStreamReader("<r>", 100010, "a", 100000, "</r>") << true << false
            << QStringLiteral("verschachtelt");
        // The same with 40000 levels, far fewer than the hidden end tags, which is still refused
        // for the tree.
        QTest::newRow("40000 levels behind 100010 end tags in an instruction")
            << TestFiles::deepPastTheStreamReader("<r>", 100010, "a", 40000, "</r>") << true << false
            << QStringLiteral("verschachtelt");
        // The DOCTYPE comes after the root and after a NUL reference; the tree still finds the
        // entity, while the stream use is expected to pass it.
        QTest::newRow("entity behind a reference to NUL")
            << QByteArray("<r a=\"&#0;\"/><!DOCTYPE r [<!ENTITY e \"x\">]>") << true << false << QStringLiteral("Entitäten");
    }
    void xmlRefusal()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, refusedForTree);
        QFETCH(bool, refusedForStream);
        QFETCH(QString, reason);
        const QString tree = ReadGuard::xmlRefusal(bytes, ReadGuard::XmlUse::Tree);
        // The expected result is a refusal exactly when the string is non-empty.
        QCOMPARE(!tree.isEmpty(), refusedForTree);
        if (refusedForTree)
            QVERIFY2(tree.contains(reason), qPrintable(tree));
        const QString stream = ReadGuard::xmlRefusal(bytes, ReadGuard::XmlUse::Stream);
        QCOMPARE(!stream.isEmpty(), refusedForStream);
    }

    // Sparse files: the size counts, not what is on the disk.
    void sizeLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gross.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // resize makes a sparse file of exactly SmallFileLimit bytes, which is accepted because
        // the limit includes that size.
        QVERIFY(file.resize(ReadGuard::SmallFileLimit));
        file.close();

        QByteArray bytes;
        QString error;
        QVERIFY(ReadGuard::sizeRefusal(path, ReadGuard::SmallFileLimit).isEmpty());
        QVERIFY(ReadGuard::readFile(path, ReadGuard::SmallFileLimit, bytes, error));
        // A file at the limit is read in full, and the zero-filled bytes are returned.
        QCOMPARE(bytes.size(), int(ReadGuard::SmallFileLimit));

        // The file is closed, so QFile resizes it by its name; at LargeFileLimit + 1 bytes it is
        // over both limits.
        QVERIFY(file.resize(ReadGuard::LargeFileLimit + 1));
        const QString refusal = ReadGuard::sizeRefusal(path, ReadGuard::SmallFileLimit);
        // Sizes appear in whole MB, the file's size first and then the limit it broke.
        QVERIFY2(refusal.contains(QStringLiteral("201 MB")) && refusal.contains(QStringLiteral("20 MB")), qPrintable(refusal));
        QVERIFY(!ReadGuard::readFile(path, ReadGuard::LargeFileLimit, bytes, error));
        // The failed read empties `bytes`, which still held the earlier read.
        QVERIFY(bytes.isEmpty());
        QVERIFY2(error.contains(QStringLiteral("200 MB")), qPrintable(error));
        // readXml refuses on size before any XML check.
        QVERIFY(!ReadGuard::readXml(path, ReadGuard::LargeFileLimit, ReadGuard::XmlUse::Stream, bytes, error));

        QVERIFY(!ReadGuard::readFile(dir.filePath(QStringLiteral("fehlt.xml")), ReadGuard::LargeFileLimit, bytes, error));
        QVERIFY(!error.isEmpty());

        // A device has no size to measure, and no end: it is no file to read.
        error.clear();
        // error is cleared so the check below sees only this call's message. A 3 MB limit would be
        // reached by reading, but the device must be refused for its kind before any byte is read.
        QVERIFY(!ReadGuard::readFile(QStringLiteral("/dev/zero"), 3 * 1024 * 1024, bytes, error));
        QVERIFY(bytes.isEmpty());
        QVERIFY2(error.contains(QStringLiteral("keine gewöhnliche Datei")), qPrintable(error));
    }

    // What stands in a file's place and is none is refused at once, never waited for or read.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        // Each row supplies the name of a kind of entry that TestFiles::placeNoReadableFile puts
        // at a path.
        TestFiles::addNoReadableFileRows();
    }
    void onlyRegularFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("H1.dat"));
        TestFiles::placeNoReadableFile(path, kind);
        QElapsedTimer timer;
        timer.start();
        // Starts non-empty so the test can see readFile clear it on refusal.
        QByteArray bytes("vorher");
        QString error;
        QVERIFY(!ReadGuard::readFile(path, ReadGuard::LargeFileLimit, bytes, error));
        QVERIFY(bytes.isEmpty());
        // The sparse kind is a regular file that is refused for its size, here 1536 MB; every
        // other kind is refused for not being a regular file.
        QVERIFY2(error.contains(kind == QLatin1String("sparse") ? QStringLiteral("1536 MB") : QStringLiteral("keine gewöhnliche")),
                 qPrintable(error));
        QFile file;
        // Even with no size limit openFile must fail, except for the sparse kind, which is a
        // regular file and may open.
        QVERIFY(!ReadGuard::openFile(file, path, std::numeric_limits<qint64>::max(), error) || kind == QLatin1String("sparse"));
        QVERIFY(!ReadGuard::readXml(path, ReadGuard::SmallFileLimit, ReadGuard::XmlUse::Tree, bytes, error));
        QVERIFY(ReadGuard::readImage(path).isNull());
        // The whole case must finish within 10 seconds, so no call may block on an entry that
        // never delivers data or ends.
        QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    }

    // Pictures read as QImage reads a path: by the suffix first, by the content where it is wrong.
    void images()
    {
        QTemporaryDir dir;
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // Every file holds PNG data, so "foto.jpg" has a wrong suffix and "foto" has none; each
        // must still read like QImage(path).
        for (const QString &name : {QStringLiteral("foto.png"), QStringLiteral("foto.jpg"), QStringLiteral("foto")}) {
            const QString path = dir.filePath(name);
            QVERIFY(picture.save(path, "PNG"));
            const QImage read = ReadGuard::readImage(path);
            QVERIFY2(read == QImage(path), qPrintable(name));
            QCOMPARE(read.size(), QSize(4, 3));
        }
        // A missing file gives a null image, not an error.
        QVERIFY(ReadGuard::readImage(dir.filePath(QStringLiteral("fehlt.png"))).isNull());
    }

    void stringLists_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QStringList>("expected");

        // A real serialisation at version Qt_5_15 of three strings, one of them a null QString.
        QByteArray written;
        {
            QDataStream out(&written, QIODevice::WriteOnly);
            out.setVersion(QDataStream::Qt_5_15);
            out << QStringList({QStringLiteral("H1.xml"), QString(), QStringLiteral("Kanal Süd.h")});
        }
        QTest::newRow("as written") << written << true
                                    << QStringList({QStringLiteral("H1.xml"), QString(), QStringLiteral("Kanal Süd.h")});
        QTest::newRow("empty list") << QByteArray::fromHex("00000000") << true << QStringList();
        // Each damaged row is named for its damage; stringLists requires all of them to fail,
        // leave the list empty and take the stream out of Ok.
        QTest::newRow("damaged count alone") << QByteArray::fromHex("7fffffff") << false << QStringList();
        QTest::newRow("count beyond the texts") << QByteArray::fromHex("00000003ffffffffffffffff") << false << QStringList();
        QTest::newRow("text cut short") << QByteArray::fromHex("0000000100000010004100") << false << QStringList();
        QTest::newRow("text declaring gigabytes") << QByteArray::fromHex("000000017ffffffe0041") << false << QStringList();
        QTest::newRow("empty text") << QByteArray::fromHex("0000000100000000") << true << QStringList({QStringLiteral("")});
        QTest::newRow("no count") << QByteArray::fromHex("0000") << false << QStringList();
    }
    void stringLists()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, read);
        QFETCH(QStringList, expected);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QDataStream stream(&buffer);
        stream.setVersion(QDataStream::Qt_5_15);
        // Starts with an entry so the test sees that even a failed read leaves the list at the
        // expected value, empty on failure.
        QStringList list{QStringLiteral("vorher")};
        QCOMPARE(ReadGuard::readStringList(stream, list), read);
        QCOMPARE(list, expected);
        // The stream status must agree with the return value, so a failure is also flagged on the
        // stream for callers that read on.
        QCOMPARE(stream.status() == QDataStream::Ok, read);
    }
};

QTEST_GUILESS_MAIN(TestReadGuard)
#include "tst_readguard.moc"
