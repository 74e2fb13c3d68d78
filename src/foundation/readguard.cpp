#include "foundation/readguard.h"

#include "foundation/filestamp.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtXml/QXmlDefaultHandler>
#include <QtXml/QXmlSimpleReader>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ReadGuard {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("ReadGuard", text);
}

// Megabytes, rounded up, so that a file just over the limit does not read as being at it.
qint64 megabytes(qint64 bytes)
{
    return (bytes + 1024 * 1024 - 1) / (1024 * 1024);
}

QString tooLarge(qint64 size, qint64 limit)
{
    return tr("Die Datei ist %1 MB groß; Dateien dieser Art werden nur bis %2 MB gelesen.")
        .arg(megabytes(size))
        .arg(megabytes(limit));
}

// Counts the nesting as the document tree's parser meets it, and stops that parser one level past
// the limit, before its recursion goes deeper. QDomDocument::setContent() hands its bytes to
// QXmlSimpleReader, which takes much that Qt's stream reader refuses (a character reference to
// NUL, which older files hold, among it) and tells markup apart its own way (processing
// instructions, comments, CDATA, declarations, quoted values holding '>'): only that parser knows
// the depth the tree will have. Entity expansions count as a level, as the tree keeps them as
// nodes of their own.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
class DepthCounter : public QXmlDefaultHandler
{
public:
    bool tooDeep() const { return m_tooDeep; }

    bool startElement(const QString &, const QString &, const QString &, const QXmlAttributes &) override
    {
        return enter();
    }
    bool endElement(const QString &, const QString &, const QString &) override
    {
        --m_depth;
        return true;
    }
    bool startEntity(const QString &) override { return enter(); }
    bool endEntity(const QString &) override
    {
        --m_depth;
        return true;
    }

private:
    bool enter()
    {
        m_tooDeep = ++m_depth > MaxTreeDepth;
        return !m_tooDeep;
    }

    int m_depth = 0;
    bool m_tooDeep = false;
};

// Whether the tree's parser, set up as QDomDocument::setContent() sets it up for the readers
// (no namespace processing), would nest the bytes' elements deeper than the limit.
bool tooDeepForTree(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QXmlInputSource source(&buffer);
    QXmlSimpleReader reader;
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    reader.setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    reader.setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), false);
    DepthCounter counter;
    reader.setContentHandler(&counter);
    reader.setErrorHandler(&counter);
    reader.setLexicalHandler(&counter);
    reader.setDeclHandler(&counter);
    reader.setDTDHandler(&counter);
    reader.parse(&source);
    return counter.tooDeep();
}
QT_WARNING_POP

QString notRegular()
{
    return tr("Es ist keine gewöhnliche Datei (sondern etwa ein Ordner, ein Gerät oder eine Pipe); sie wird nicht gelesen.");
}

#ifdef Q_OS_UNIX
// The descriptor of a regular file of at most limit bytes, or -1 with the reason in error. Never
// waits: a pipe at the path would hold open() until a writer came, and a device or a folder has
// no end worth reading to. The opened descriptor is measured, not the path, so that nothing
// swapped in between is read.
int openRegular(const QString &path, qint64 limit, struct stat &status, QString &error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = qt_error_string(errno);
        return -1;
    }
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = notRegular();
        ::close(fd);
        return -1;
    }
    if (status.st_size > limit) {
        error = tooLarge(status.st_size, limit);
        ::close(fd);
        return -1;
    }
    return fd;
}
#endif

} // namespace

QString sizeRefusal(const QString &path, qint64 limit)
{
    const qint64 size = QFileInfo(path).size();
    return size > limit ? tooLarge(size, limit) : QString();
}

bool openFile(QFile &file, const QString &path, qint64 limit, QString &error, QIODevice::OpenMode mode)
{
    file.close();
#ifdef Q_OS_UNIX
    struct stat status;
    const int fd = openRegular(path, limit, status, error);
    if (fd < 0)
        return false;
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, mode | QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        error = file.errorString();
        ::close(fd);
        return false;
    }
#else
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = notRegular();
        return false;
    }
    file.setFileName(path);
    if (!file.open(mode | QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.size() > limit) {
        error = tooLarge(file.size(), limit);
        file.close();
        return false;
    }
#endif
    return true;
}

bool readFile(const QString &path, qint64 limit, QByteArray &bytes, QString &error, FileStamp *stamp)
{
    bytes.clear();
#ifdef Q_OS_UNIX
    // Straight from the descriptor: opening a project reads two files per inspection, and a
    // QFile over the descriptor asked the system for its size and position again and read
    // through a buffer of its own. A regular file reads the same with O_NONBLOCK set.
    struct stat status;
    const int fd = openRegular(path, limit, status, error);
    if (fd < 0)
        return false;
    if (stamp)
        *stamp = FileStamp::ofStatus(status, path);
    // In pieces, never past the limit: the file may grow while it is read. Room for its size
    // and one byte more, so that the first read sees the end of a file that did not grow.
    qint64 capacity = std::min<qint64>(qint64(status.st_size) + 1, limit + 1);
    bytes.resize(int(capacity));
    qint64 filled = 0;
    for (;;) {
        if (filled == capacity) {
            if (capacity > limit) {
                error = tooLarge(filled, limit);
                bytes.clear();
                ::close(fd);
                return false;
            }
            capacity = std::min<qint64>(capacity + 1024 * 1024, limit + 1);
            bytes.resize(int(capacity));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, size_t(capacity - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = qt_error_string(errno);
            bytes.clear();
            ::close(fd);
            return false;
        }
        if (got == 0)
            break;
        filled += got;
    }
    ::close(fd);
    bytes.resize(int(filled));
    return true;
#else
    QFile file;
    if (!openFile(file, path, limit, error))
        return false;
    if (stamp)
        *stamp = FileStamp::of(path);
    // In pieces, never past the limit: the file may grow while it is read. Each piece no larger
    // than what remains (and one byte to see the end), as a read takes memory for all it asks.
    const qint64 size = file.size();
    bytes.reserve(int(size));
    for (;;) {
        const QByteArray piece = file.read(qBound<qint64>(1, size - bytes.size() + 1, 1024 * 1024));
        if (piece.isEmpty())
            break;
        bytes += piece;
        if (bytes.size() > limit) {
            error = tooLarge(bytes.size(), limit);
            bytes.clear();
            return false;
        }
    }
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        error = file.errorString();
        return false;
    }
    return true;
#endif
}

QImage readImage(const QString &path, qint64 limit)
{
    QFile file;
    QString error;
    if (!openFile(file, path, limit, error))
        return QImage();
    // The suffix is the first guess at the format, as for a path; where it is wrong, the content
    // tells (a reader given a format on a device keeps to it).
    QImageReader bySuffix(&file, QFileInfo(path).suffix().toLower().toLatin1());
    const QImage image = bySuffix.read();
    if (!image.isNull() || !file.seek(0))
        return image;
    QImageReader byContent(&file);
    return byContent.read();
}

QString xmlRefusal(const QByteArray &bytes, XmlUse use)
{
    // Fed in pieces, as from the file: handed the bytes whole, the reader would decode them all
    // before the first token, also where only the declarations before the first element matter.
    QBuffer device;
    device.setData(bytes);
    device.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&device);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Parameter entities are not listed among the declarations; the text shows them.
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY")))
                return tr("Die Datei deklariert eigene Entitäten; solche Dateien werden nicht gelesen.");
        } else if (token == QXmlStreamReader::StartElement) {
            // The declarations come before the first element; a stream reader needs no more.
            if (use == XmlUse::Stream)
                return QString();
            if (++depth > MaxTreeDepth)
                return tr("Die Elemente sind tiefer als %1 Ebenen verschachtelt.").arg(MaxTreeDepth);
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (use == XmlUse::Tree) {
        // The tree's own parser reports what is really broken, and it reads on where the stream
        // reader gave up; here only what it must not see.
        if (reader.hasError() && bytes.contains("<!ENTITY"))
            return tr("Die Datei deklariert eigene Entitäten; solche Dateien werden nicht gelesen.");
        if (tooDeepForTree(bytes))
            return tr("Die Elemente sind tiefer als %1 Ebenen verschachtelt.").arg(MaxTreeDepth);
    }
    return QString();
}

bool readXml(const QString &path, qint64 limit, XmlUse use, QByteArray &bytes, QString &error, FileStamp *stamp)
{
    if (!readFile(path, limit, bytes, error, stamp))
        return false;
    error = xmlRefusal(bytes, use);
    if (error.isEmpty())
        return true;
    bytes.clear();
    return false;
}

namespace {

// Whether the text that comes next in the stream declares no more bytes than the stream holds
// (a null text declares 0xffffffff and holds none).
bool textFits(QDataStream &stream)
{
    QIODevice *device = stream.device();
    if (!device)
        return false;
    char head[4];
    if (device->peek(head, 4) != 4)
        return false;
    const quint32 size = stream.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(head)
                                                                      : qFromLittleEndian<quint32>(head);
    return size == 0xffffffffu || qint64(size) <= device->bytesAvailable() - 4;
}

} // namespace

bool readStringList(QDataStream &stream, QStringList &list)
{
    list.clear();
    quint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok)
        return false;
    const qint64 remaining = stream.device() ? stream.device()->bytesAvailable() : 0;
    if (qint64(count) * 4 > remaining) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    list.reserve(int(count));
    for (quint32 i = 0; i < count; ++i) {
        // QDataStream grows a text a megabyte at a time up to its declared size before it
        // finds the bytes missing: a damaged size is refused here, before that.
        if (!textFits(stream)) {
            stream.setStatus(QDataStream::ReadCorruptData);
            list.clear();
            return false;
        }
        QString text;
        stream >> text;
        if (stream.status() != QDataStream::Ok) {
            list.clear();
            return false;
        }
        list << text;
    }
    return true;
}

} // namespace ReadGuard
