/*
 * Provides file helpers for tests: XML read into leaf paths and texts, folder trees listed with
 * hashes, files written and back-dated, stale save files left under chosen names, deeply nested
 * XML built, and files placed that are not regular. Helpers using QVERIFY or QCOMPARE return from
 * themselves on a failure, not from the calling test.
 */
#include "testfiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace TestFiles {

Elements parse(const QString &path, QString *declaration)
{
    Elements elements;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return elements;
    QXmlStreamReader reader(&file);
    QStringList stack;
    QString text;
    // leaf is set by each start and cleared by each end, so only an element with no child element
    // is recorded: <a><b>x</b></a> gives the single pair a/b, x.
    bool leaf = false;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            if (declaration)
                *declaration = QStringLiteral("%1 %2 %3").arg(reader.documentVersion().toString(), reader.documentEncoding().toString(),
                                                              reader.isStandaloneDocument() ? QStringLiteral("standalone") : QString());
            break;
        case QXmlStreamReader::StartElement:
            stack << reader.name().toString();
            text.clear();
            leaf = true;
            break;
        case QXmlStreamReader::Characters:
            text += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            if (leaf)
                elements << qMakePair(stack.join(QLatin1Char('/')), text);
            leaf = false;
            stack.removeLast();
            break;
        default:
            break;
        }
    }
    // A parse error adds an ERROR pair after the pairs read before it.
    if (reader.hasError())
        elements << qMakePair(QStringLiteral("ERROR"), reader.errorString());
    return elements;
}

QStringList describeTree(const QString &root)
{
    QStringList result;
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = QDir(root).relativeFilePath(path);
        // The link test comes first, since isDir follows the link and would list a link to a
        // folder as d.
        if (it.fileInfo().isSymLink()) {
            char buffer[4096];
            const ssize_t length = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
            result << QStringLiteral("l %1 -> %2").arg(name, length > 0 ? QFile::decodeName(QByteArray(buffer, int(length))) : QString());
        } else if (it.fileInfo().isDir()) {
            result << QStringLiteral("d ") + name;
        } else {
            // An unreadable file hashes as empty, as readAll then gives an empty array.
            result << QStringLiteral("f %1 %2").arg(
                name, QString::fromLatin1(QCryptographicHash::hash(readAll(path), QCryptographicHash::Md5).toHex()));
        }
    }
    result.sort();
    return result;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QDomElement xmlRoot(const QString &path)
{
    QDomDocument document;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return QDomElement();
    return document.documentElement();
}

void writeOldFile(const QString &path, const QByteArray &bytes)
{
    writeFile(path, bytes);
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
}

namespace {

// A file named by QTemporaryFile after the template. The program leaves names that look like a
// word (all lower case, all upper case, capitalised: one random name in twenty) alone, so such
// names are drawn again.
QString temporaryName(const QString &templateName)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        QTemporaryFile temp(templateName);
        if (!temp.open())
            return QString();
        const QString part = temp.fileName().right(6);
        // part is the six characters replacing XXXXXX. A name is kept only if it has an upper-case
        // letter after the first and is not all upper case: aBcdef is kept, while abcdef, Abcdef
        // and ABCDEF are drawn again.
        if (part.mid(1) != part.mid(1).toLower() && part != part.toUpper()) {
            temp.setAutoRemove(false);
            return temp.fileName();
        }
    }
    return QString();
}

} // namespace

QStringList leaveStaleSaveFiles(const QString &target)
{
    const QString temp = temporaryName(target + QStringLiteral(".XXXXXX"));
    const QString inner = temporaryName(temp + QStringLiteral(".XXXXXX"));
    if (temp.isEmpty() || inner.isEmpty())
        return QStringList();
    // The files are the temporary one, its lock file and the one named after it, each holding
    // half-written text and dated an hour back.
    const QStringList made{temp, temp + QStringLiteral(".lock"), inner};
    for (const QString &path : made)
        writeOldFile(path, "halb geschrieben");
    return made;
}

QByteArray deepPastTheStreamReader(const QByteArray &start, int endTags, const QByteArray &element, int levels,
                                   const QByteArray &end)
{
    // With element a, two end tags and three levels this gives start, <?pi </a></a>?>&#0;,
    // <a><a><a></a></a></a>, then end.
    return start + "<?pi " + QByteArray("</" + element + ">").repeated(endTags) + "?>&#0;"
           + QByteArray("<" + element + ">").repeated(levels) + QByteArray("</" + element + ">").repeated(levels) + end;
}

void placeNoReadableFile(const QString &path, const QString &kind)
{
    // Removing first lets mkfifo and the link be made where a file stood.
    QFile::remove(path);
    const QByteArray native = QFile::encodeName(path);
    if (kind == QLatin1String("pipe")) {
        QVERIFY2(::mkfifo(native.constData(), 0600) == 0, native.constData());
    } else if (kind == QLatin1String("device")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // 1536 * 1024 * 1024 bytes, 1.5 GiB, reached by resize with no data written.
        QVERIFY(file.resize(1536LL * 1024 * 1024));
    } else {
        QCOMPARE(kind, QStringLiteral("folder"));
        QVERIFY(QDir().mkpath(path));
    }
}

void addNoReadableFileRows()
{
    // Each row's name is the kind it passes on.
    for (const char *kind : {"pipe", "device", "sparse", "folder"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

} // namespace TestFiles
