#include "model/keptxml.h"

#include <QRandomGenerator>
#include <QTextCodec>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A document with everything a file of another program may hold around its values.
const char kDocument[] =
    "<?xml version=\"1.0\" encoding=\"%1\" standalone=\"yes\"?>\r\n"
    "<!-- written elsewhere -->\r\n"
    "<p:Root xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" q:id=\"7\">\r\n"
    "  <p:Head kind=\"a > b\">\r\n"
    "    <p:Name>S\xc3\xbc" "d &amp; Nord</p:Name>\r\n"
    "    <p:Empty/>\r\n"
    "    <p:Lines>a\r\nb\rc&#13;d</p:Lines>\r\n"
    "    <p:Note><!-- keep --><![CDATA[x<y]]></p:Note>\r\n"
    "  </p:Head>\r\n"
    "  <p:Item n=\"1\"><p:V>1</p:V></p:Item>\r\n"
    "</p:Root>\r\n";

QByteArray document(const char *encoding)
{
    return QString::fromUtf8(kDocument).arg(QLatin1String(encoding)).toUtf8();
}

// The text in the encoding, without a byte-order mark.
QByteArray encoded(const QString &text, const char *codec)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
}

struct StartTag
{
    qint64 end;
    QString name;
    QString text; // trimmed, of an element without child elements
    bool leaf;
};

// Each start element the stream reader reads, by where its tag ends, with the text it reads.
QVector<StartTag> startTags(const QByteArray &bytes)
{
    QVector<StartTag> tags;
    QVector<int> open;
    QXmlStreamReader reader(bytes);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (!open.isEmpty())
                tags[open.last()].leaf = false;
            open << tags.size();
            tags.append({reader.characterOffset(), reader.qualifiedName().toString(), QString(), true});
            break;
        case QXmlStreamReader::Characters:
            tags[open.last()].text += reader.text();
            break;
        case QXmlStreamReader::EndElement: {
            StartTag &tag = tags[open.takeLast()];
            tag.text = tag.leaf ? tag.text.trimmed() : QString();
            break;
        }
        default:
            break;
        }
    }
    return tags;
}

// Every element of the document, the root first.
QVector<int> allElements(const KeptXml &kept)
{
    QVector<int> elements{kept.root()};
    for (int i = 0; i < elements.size(); ++i)
        elements += kept.children(elements.at(i));
    return elements;
}

} // namespace

// The kept text of a file, its elements found where the stream reader reads them, and the
// changes of a save with everything around them left as it was.
class TestKeptXml : public QObject
{
    Q_OBJECT

private slots:
    // In every encoding the reader knows, every element is found where the reader reads it, with
    // the text the reader reads, and a file without changes comes back byte for byte.
    void elementsAreFoundWhereTheReaderReadsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray utf8 = document("UTF-8");
        QTest::newRow("UTF-8") << utf8;
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbf") + utf8;
        const QString latin = QString::fromUtf8(document("ISO-8859-1"));
        QTest::newRow("ISO-8859-1") << latin.toLatin1();
        const QString utf16 = QString::fromUtf8(document("UTF-16"));
        QTest::newRow("UTF-16LE") << encoded(utf16, "UTF-16LE");
        QTest::newRow("UTF-16BE") << encoded(QString::fromUtf8(document("UTF-16BE")), "UTF-16BE");
        QTest::newRow("UTF-16BE with byte-order mark") << QByteArray("\xfe\xff", 2) + encoded(utf16, "UTF-16BE");
        QTest::newRow("one line, no declaration") << QByteArray("<a><b x='1'>2</b><c/></a>");
        QByteArray declaring = utf8;
        declaring.insert(declaring.indexOf('\n') + 1, "<!DOCTYPE p:Root [<!ENTITY t \"<x/>\">]>\r\n");
        QTest::newRow("declaring entities") << declaring;
    }
    void elementsAreFoundWhereTheReaderReadsThem()
    {
        QFETCH(QByteArray, bytes);
        KeptXml kept;
        QString problem;
        QVERIFY2(kept.parse(bytes, &problem), qPrintable(problem));
        const auto tags = startTags(bytes);
        QVERIFY(!tags.isEmpty());
        for (const StartTag &tag : tags) {
            const int element = kept.elementEndingAt(tag.end);
            QVERIFY2(element >= 0, qPrintable(tag.name));
            QCOMPARE(kept.qualifiedName(element), tag.name);
            QCOMPARE(kept.text(element), tag.text);
        }
        QCOMPARE(kept.elementEndingAt(tags.first().end + 1), -1);
        QCOMPARE(kept.result(), bytes);
    }

    void textsAsTheReaderTakesThem()
    {
        KeptXml kept;
        QVERIFY(kept.parse(document("UTF-8")));
        const int head = kept.child(kept.root(), QStringLiteral("Head"));
        QVERIFY(head >= 0);
        QCOMPARE(kept.prefix(head), QStringLiteral("p:"));
        QCOMPARE(kept.attributes(head), QStringLiteral("kind=\"a > b\""));
        QCOMPARE(kept.text(kept.child(head, QStringLiteral("Name"))), QString::fromUtf8("Süd & Nord"));
        QCOMPARE(kept.text(kept.child(head, QStringLiteral("Empty"))), QString());
        const int note = kept.child(head, QStringLiteral("Note"));
        QCOMPARE(kept.text(note), QStringLiteral("x<y"));
        QVERIFY(kept.holdsMarkup(note));
        QVERIFY(!kept.holdsMarkup(kept.child(head, QStringLiteral("Name"))));
        QCOMPARE(kept.indentStep(), QStringLiteral("  "));
    }

    // A changed text replaces the content only; an empty-element tag gets an end tag; a removed
    // element takes its line with it; new markup takes the place's indentation, line ends and
    // namespace prefix; characters the encoding lacks become references.
    void changesLeaveTheRestAsItWas()
    {
        const QString latin = QString::fromUtf8(document("ISO-8859-1"));
        KeptXml kept;
        QVERIFY(kept.parse(latin.toLatin1()));
        const int root = kept.root();
        const int head = kept.child(root, QStringLiteral("Head"));
        kept.setText(kept.child(head, QStringLiteral("Name")), QString::fromUtf8("Łódź <1> & ä"));
        kept.setText(kept.child(head, QStringLiteral("Empty")), QStringLiteral("jetzt"));
        kept.remove(kept.child(head, QStringLiteral("Note")));
        kept.insertMarkup(head, kept.child(head, QStringLiteral("Empty")), QStringLiteral("<New>\n  <Deep>1</Deep>\n</New>"));
        const int item = kept.child(root, QStringLiteral("Item"));
        kept.insertMarkup(item, -1, QStringLiteral("<First>0</First>"));
        const QString expected = QString(latin)
                                     .replace(QString::fromUtf8("Süd &amp; Nord"), QString::fromUtf8("&#x141;ód&#x17a; &lt;1&gt; &amp; ä"))
                                     .replace(QStringLiteral("<p:Empty/>"), QStringLiteral("<p:Empty>jetzt</p:Empty>\r\n"
                                                                                           "    <p:New>\r\n"
                                                                                           "      <p:Deep>1</p:Deep>\r\n"
                                                                                           "    </p:New>"))
                                     .replace(QStringLiteral("\r\n    <p:Note><!-- keep --><![CDATA[x<y]]></p:Note>"), QString())
                                     .replace(QStringLiteral("<p:Item n=\"1\">"), QStringLiteral("<p:Item n=\"1\"><p:First>0</p:First>"));
        QCOMPARE(QString::fromLatin1(kept.result()), expected);
    }

    // An element moved behind another keeps its changes; an element the file had as an empty
    // tag takes children on lines of their own.
    void movedAndFilledElements()
    {
        const QByteArray bytes = "<a>\n  <b>1</b>\n  <c>2</c>\n  <d/>\n</a>\n";
        KeptXml kept;
        QVERIFY(kept.parse(bytes));
        const int a = kept.root();
        const int b = kept.child(a, QStringLiteral("b"));
        const int c = kept.child(a, QStringLiteral("c"));
        const int d = kept.child(a, QStringLiteral("d"));
        kept.setText(b, QStringLiteral("11"));
        kept.insertCopy(a, c, b);
        kept.remove(b);
        kept.insertMarkup(d, -1, QStringLiteral("<e>3</e>"));
        QCOMPARE(kept.result(), QByteArray("<a>\n  <c>2</c>\n  <b>11</b>\n  <d>\n    <e>3</e>\n  </d>\n</a>\n"));
    }

    // A UTF-8 file's changes are put between the file's own bytes: the result is, byte for byte,
    // what the same changes make of the same text kept as UTF-16 (which is changed as text), with
    // characters of one to four bytes around and inside them; random changes, fixed seed.
    void utf8ChangesAreTheTextsChanges()
    {
        const QString text = QString::fromUtf8("<a x=\"\xc3\xa4\xf0\x9f\x98\x80\">\n  <!-- \xe2\x82\xac -->\n  <b>S\xc3\xbc" "d</b>\n"
                                               "  <c>\xf0\x9d\x84\x9e x</c>\n  <d/>\n  <e><f>\xc3\x9f</f><g>1</g></e>\n</a>\n");
        const QStringList texts{QString(), QStringLiteral("1"), QString::fromUtf8("\xc3\xa4"), QString::fromUtf8("\xf0\x9f\x98\x80 x"),
                                QStringLiteral("<&>")};
        QTextCodec *utf16 = QTextCodec::codecForName("UTF-16LE");
        QRandomGenerator random(20261214);
        for (int round = 0; round < 300; ++round) {
            const bool mark = round % 2 == 1;
            KeptXml asUtf8;
            KeptXml asUtf16;
            QVERIFY(asUtf8.parse((mark ? QByteArray("\xef\xbb\xbf") : QByteArray()) + text.toUtf8()));
            QVERIFY(asUtf16.parse((mark ? QByteArray("\xff\xfe") : QByteArray()) + encoded(text, "UTF-16LE")));
            const QVector<int> elements = allElements(asUtf8);
            QString changes;
            for (int n = 1 + random.bounded(4); n > 0; --n) {
                const int kind = random.bounded(4);
                const int element = elements.at(1 + random.bounded(elements.size() - 1));
                const int parent = asUtf8.parent(element);
                const QString value = texts.at(random.bounded(texts.size()));
                for (KeptXml *kept : {&asUtf8, &asUtf16}) {
                    if (kind == 0 && !kept->holdsMarkup(element))
                        kept->setText(element, value);
                    else if (kind == 1)
                        kept->remove(element);
                    else if (kind == 2)
                        kept->insertMarkup(parent, element, QStringLiteral("<n>") + QString(value).replace(QLatin1Char('<'), QString()) + QStringLiteral("</n>"));
                    else if (kind == 3)
                        kept->insertCopy(parent, -1, element);
                }
                changes += QStringLiteral(" %1:%2").arg(kind).arg(element);
            }
            const QByteArray changed = asUtf16.result();
            const QString expected = utf16->toUnicode(changed.constData() + (mark ? 2 : 0), changed.size() - (mark ? 2 : 0));
            const QByteArray wanted = (mark ? QByteArray("\xef\xbb\xbf") : QByteArray()) + expected.toUtf8();
            const QByteArray result = asUtf8.result();
            QVERIFY2(result == wanted, qPrintable(QStringLiteral("changes%1:\n%2\ninstead of\n%3")
                                                       .arg(changes, QString::fromUtf8(result), QString::fromUtf8(wanted))));
        }
    }

    // An entity whose replacement text holds elements: they have no tags in the file. The
    // element holding the reference holds markup (its value cannot be replaced without losing
    // them), and every element with tags of its own is found where the reader reads it.
    void entityHoldingElements()
    {
        const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE DATA [<!ENTITY e \"<x><y>1</y></x>\">]>\n"
                                 "<DATA>\n  <A>&e;</A>\n  <B>2</B>\n  <C>&e;<D/></C>\n</DATA>\n";
        KeptXml kept;
        QString problem;
        QVERIFY2(kept.parse(bytes, &problem), qPrintable(problem));
        const int a = kept.child(kept.root(), QStringLiteral("A"));
        const int b = kept.child(kept.root(), QStringLiteral("B"));
        const int c = kept.child(kept.root(), QStringLiteral("C"));
        QVERIFY(a >= 0 && b >= 0 && c >= 0);
        QVERIFY(kept.holdsMarkup(a));
        QVERIFY(kept.children(a).isEmpty());
        QCOMPARE(kept.children(c).size(), 1);
        int found = 0;
        for (const StartTag &tag : startTags(bytes)) {
            if (tag.name == QLatin1String("x") || tag.name == QLatin1String("y"))
                continue;
            const int element = kept.elementEndingAt(tag.end);
            QVERIFY2(element >= 0, qPrintable(tag.name));
            QCOMPARE(kept.qualifiedName(element), tag.name);
            ++found;
        }
        QCOMPARE(found, 5);
        kept.setText(b, QStringLiteral("3"));
        QCOMPARE(kept.result(), QByteArray(bytes).replace("<B>2</B>", "<B>3</B>"));
    }

    void brokenMarkupIsNoKeptFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("cut off") << QByteArray("<a><b>1</b>");
        QTest::newRow("open comment") << QByteArray("<a><!-- </a>");
        QTest::newRow("two roots") << QByteArray("<a/><b/>");
        QTest::newRow("unknown encoding") << QByteArray("<?xml version=\"1.0\" encoding=\"x-none\"?><a/>");
        QTest::newRow("empty") << QByteArray();
    }
    void brokenMarkupIsNoKeptFile()
    {
        QFETCH(QByteArray, bytes);
        KeptXml kept;
        QString problem;
        QVERIFY(!kept.parse(bytes, &problem));
        QVERIFY(!problem.isEmpty());
        QVERIFY(kept.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestKeptXml)
#include "tst_keptxml.moc"
