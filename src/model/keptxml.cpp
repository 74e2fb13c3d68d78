#include "model/keptxml.h"

#include "model/xmlbytereader.h"

#include "foundation/filetext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextCodec>

#include <algorithm>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("KeptXml", text);
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

bool isNameEnd(QChar c)
{
    return isSpace(c) || c == QLatin1Char('/') || c == QLatin1Char('>');
}

// The codec the stream reader starts with, from the first bytes (as Qt's own reader tells it),
// and the byte-order mark it skips.
QTextCodec *startCodec(const QByteArray &bytes, QByteArray &byteOrderMark)
{
    const auto at = [&bytes](int i) { return i < bytes.size() ? uchar(bytes.at(i)) : 0x100; };
    int mib = 106; // UTF-8
    if (at(0) == 0xef && at(1) == 0xbb && at(2) == 0xbf) {
        byteOrderMark = bytes.left(3);
    } else if ((at(0) == 0 && at(1) == 0 && at(2) == 0xfe && at(3) == 0xff)) {
        mib = 1018; // UTF-32BE
        byteOrderMark = bytes.left(4);
    } else if (at(0) == 0xff && at(1) == 0xfe && at(2) == 0 && at(3) == 0) {
        mib = 1019; // UTF-32LE
        byteOrderMark = bytes.left(4);
    } else if (at(0) == 0x3c && at(1) == 0 && at(2) == 0 && at(3) == 0) {
        mib = 1019;
    } else if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) == 0x3c) {
        mib = 1018;
    } else if (at(0) == 0xfe && at(1) == 0xff) {
        mib = 1013; // UTF-16BE
        byteOrderMark = bytes.left(2);
    } else if (at(0) == 0xff && at(1) == 0xfe) {
        mib = 1014; // UTF-16LE
        byteOrderMark = bytes.left(2);
    } else if (at(0) == 0x3c && at(1) == 0) {
        mib = 1014;
    } else if (at(0) == 0 && at(1) == 0x3c) {
        mib = 1013;
    }
    return QTextCodec::codecForMib(mib);
}

} // namespace

bool KeptXml::parse(const QByteArray &bytes, QString *problem)
{
    m_elements.clear();
    m_edits.clear();
    m_byteOrderMark.clear();
    m_bytes = bytes;
    m_codec = startCodec(bytes, m_byteOrderMark);
    // The bytes after the mark, without a copy of them.
    const QByteArray content = QByteArray::fromRawData(bytes.constData() + m_byteOrderMark.size(), bytes.size() - m_byteOrderMark.size());
    QTextCodec::ConverterState state;
    m_text = m_codec->toUnicode(content.constData(), content.size(), &state);
    // A second mark would be left out of the text.
    m_plainUtf8 = m_codec->mibEnum() == 106 && state.invalidChars == 0 && state.remainingChars == 0
                  && !content.startsWith("\xef\xbb\xbf");
    // A declared encoding takes over from the start, as the stream reader does; the declaration
    // itself reads the same in every encoding that declares one.
    if (m_codec->mibEnum() == 106 && m_text.startsWith(QLatin1String("<?xml"))) {
        static const QRegularExpression declared(QStringLiteral("^<\\?xml[^>]*encoding\\s*=\\s*[\"']([^\"']+)[\"']"));
        const QRegularExpressionMatch match = declared.match(m_text.left(m_text.indexOf(QLatin1String("?>")) + 2));
        if (match.hasMatch()) {
            QTextCodec *codec = QTextCodec::codecForName(match.captured(1).toLatin1());
            if (!codec) {
                if (problem)
                    *problem = tr("Die Kodierung \"%1\" ist unbekannt.").arg(match.captured(1));
                return false;
            }
            if (codec->mibEnum() != 106) {
                m_codec = codec;
                m_text = codec->toUnicode(content);
                m_plainUtf8 = false;
            }
        }
    }
    const int newline = m_text.indexOf(QLatin1Char('\n'));
    m_lineEnd = newline > 0 && m_text.at(newline - 1) == QLatin1Char('\r') ? QStringLiteral("\r\n") : QStringLiteral("\n");
    return declaresEntities() ? indexAsRead(problem) : index(problem);
}

bool KeptXml::index(QString *problem)
{
    const auto fail = [&](int at) {
        if (problem)
            *problem = tr("Das Markup ist an Zeichen %1 unvollständig.").arg(at);
        m_elements.clear();
        return false;
    };
    QVector<int> open;
    const int size = m_text.size();
    const QChar *const characters = m_text.constData();
    // What follows a "<" tells the markup; the text ends in a null character.
    const auto after = [&](int at) { return characters[at + 1].unicode(); };
    // Room for an element at every "<" that begins no end tag.
    std::size_t tags = 0;
    for (int i = 0; i < size; ++i) {
        if (characters[i] == QLatin1Char('<') && after(i) != '/')
            ++tags;
    }
    m_elements.reserve(tags);
    int at = 0;
    while ((at = m_text.indexOf(QLatin1Char('<'), at)) >= 0) {
        const auto skipTo = [&](const char *end, int from) {
            const int found = m_text.indexOf(QLatin1String(end), from);
            return found < 0 ? -1 : found + int(qstrlen(end));
        };
        const ushort kind = after(at);
        const auto begins = [&](const char *markup) { return kind == '!' && m_text.midRef(at).startsWith(QLatin1String(markup)); };
        int next = -1;
        if (kind == '?' || begins("<!--")) {
            next = kind == '?' ? skipTo("?>", at + 2) : skipTo("-->", at + 4);
            if (!open.isEmpty())
                m_elements[open.last()].markup = true;
        } else if (begins("<![CDATA[")) {
            next = skipTo("]]>", at + 9);
            at = next;
            if (next < 0)
                return fail(size);
            continue; // text
        } else if (kind == '!') {
            // A document type declaration: nothing but it begins so after the start.
            next = doctypeEnd();
            if (next <= at)
                return fail(at);
        } else if (kind == '/') {
            const int end = m_text.indexOf(QLatin1Char('>'), at);
            if (end < 0 || open.isEmpty())
                return fail(at);
            Element &element = m_elements[open.takeLast()];
            element.endBegin = at;
            element.endEnd = end + 1;
            next = end + 1;
        } else {
            // A start tag: attribute values may hold ">", never "<".
            QChar quote;
            int end = -1;
            for (int i = at + 1; i < size; ++i) {
                const QChar c = m_text.at(i);
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('>')) {
                    end = i;
                    break;
                }
            }
            if (end < 0)
                return fail(at);
            Element element;
            element.tagBegin = at;
            element.tagEnd = end + 1;
            int name = at + 1;
            while (name < end && !isNameEnd(m_text.at(name)))
                ++name;
            element.nameLength = name - at - 1;
            element.parent = open.isEmpty() ? -1 : open.last();
            if (element.parent < 0 && !m_elements.empty())
                return fail(at); // a second root
            const int index = int(m_elements.size());
            if (element.parent >= 0)
                m_elements[element.parent].children.append(index);
            const bool empty = m_text.at(end - 1) == QLatin1Char('/');
            if (empty) {
                element.endBegin = element.tagEnd;
                element.endEnd = element.tagEnd;
            }
            m_elements.push_back(std::move(element));
            if (!empty)
                open.append(index);
            next = end + 1;
        }
        if (next < 0)
            return fail(size);
        at = next;
    }
    if (!open.isEmpty() || m_elements.empty())
        return fail(size);
    return true;
}

// Where the stream reader ends the document type declaration: its internal subset may hold
// brackets and ">" in quoted text and comments. The reader stops there, before it decodes the
// rest of the file.
int KeptXml::doctypeEnd() const
{
    XmlByteReader reader(m_bytes);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return int(reader.characterOffset());
        if (token == QXmlStreamReader::StartElement)
            break;
    }
    return -1;
}

bool KeptXml::declaresEntities() const
{
    // Only the document type declaration declares entities; it stands before the root element.
    const int doctype = m_text.indexOf(QLatin1String("<!DOCTYPE"));
    if (doctype < 0)
        return false;
    const int end = doctypeEnd();
    return end > doctype && m_text.midRef(doctype, end - doctype).contains(QLatin1String("<!ENTITY"));
}

bool KeptXml::indexAsRead(QString *problem)
{
    // The elements as the readers of the formats see them: read by the same stream reader, each
    // found in the text by the offsets it reports. A tag ends where the reader stands after it;
    // it begins at the last "<" before that (no attribute value holds one), which the reader may
    // have taken already with the token before.
    const auto fail = [&](qint64 at) {
        if (problem)
            *problem = tr("Das Markup ist an Zeichen %1 unvollständig.").arg(at);
        m_elements.clear();
        return false;
    };
    // Where a tag named name begins at (after "<" or "</"), as the reader reported it.
    const auto named = [this](int at, const QStringRef &name) {
        return at >= 0 && m_text.midRef(at).startsWith(name)
               && (at + name.size() >= m_text.size() || isNameEnd(m_text.at(at + name.size())));
    };
    QVector<int> open;
    // Elements an entity's replacement text put into the content: they have no tags of their own
    // in the file, and stand for markup of the element holding the reference.
    int replaced = 0;
    int lastTagEnd = 0;
    XmlByteReader reader(m_bytes);
    m_elements.reserve(std::size_t(m_text.count(QLatin1Char('<'))) / 2 + 1);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        const int tokenEnd = int(reader.characterOffset());
        if (tokenEnd > m_text.size())
            return fail(tokenEnd); // not the text the reader reads
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const int tagBegin = replaced > 0 || tokenEnd < 2 ? -1 : m_text.lastIndexOf(QLatin1Char('<'), tokenEnd - 1);
            if (tagBegin < lastTagEnd || m_text.at(tokenEnd - 1) != QLatin1Char('>')
                || !named(tagBegin + 1, reader.qualifiedName())) {
                if (open.isEmpty())
                    return fail(tokenEnd);
                m_elements[std::size_t(open.last())].markup = true;
                ++replaced;
                break;
            }
            Element element;
            element.tagBegin = tagBegin;
            element.tagEnd = tokenEnd;
            element.nameLength = reader.qualifiedName().size();
            element.parent = open.isEmpty() ? -1 : open.last();
            const int index = int(m_elements.size());
            if (element.parent >= 0)
                m_elements[std::size_t(element.parent)].children.append(index);
            if (m_text.at(tokenEnd - 2) == QLatin1Char('/')) {
                element.endBegin = element.tagEnd;
                element.endEnd = element.tagEnd;
            }
            m_elements.push_back(std::move(element));
            open.append(index);
            lastTagEnd = tokenEnd;
            break;
        }
        case QXmlStreamReader::EndElement: {
            if (replaced > 0) {
                --replaced;
                break;
            }
            if (open.isEmpty())
                return fail(tokenEnd);
            Element &element = m_elements[std::size_t(open.takeLast())];
            if (element.endEnd == element.tagEnd && element.endBegin == element.tagEnd && tokenEnd == element.tagEnd)
                break; // an empty-element tag
            const int endBegin = tokenEnd < 3 ? -1 : m_text.lastIndexOf(QLatin1String("</"), tokenEnd - 1);
            if (endBegin < lastTagEnd || m_text.at(tokenEnd - 1) != QLatin1Char('>')
                || !named(endBegin + 2, reader.qualifiedName()))
                return fail(tokenEnd);
            element.endBegin = endBegin;
            element.endEnd = tokenEnd;
            lastTagEnd = tokenEnd;
            break;
        }
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
            if (!open.isEmpty())
                m_elements[std::size_t(open.last())].markup = true;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return fail(reader.characterOffset());
    if (!open.isEmpty() || m_elements.empty())
        return fail(m_text.size());
    return true;
}

int KeptXml::elementEndingAt(qint64 offset) const
{
    const auto found = std::lower_bound(m_elements.cbegin(), m_elements.cend(), offset,
                                        [](const Element &element, qint64 end) { return element.tagEnd < end; });
    if (found == m_elements.cend() || found->tagEnd != offset)
        return -1;
    return int(found - m_elements.cbegin());
}

int KeptXml::child(int element, const QString &localName) const
{
    for (const int c : m_elements.at(element).children) {
        if (this->localName(c) == localName)
            return c;
    }
    return -1;
}

QVector<int> KeptXml::childrenNamed(int element, const QString &localName) const
{
    QVector<int> found;
    for (const int c : m_elements.at(element).children) {
        if (this->localName(c) == localName)
            found << c;
    }
    return found;
}

QString KeptXml::qualifiedName(int element) const
{
    const Element &e = m_elements.at(element);
    return m_text.mid(e.tagBegin + 1, e.nameLength);
}

QString KeptXml::localName(int element) const
{
    const QString name = qualifiedName(element);
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

QString KeptXml::prefix(int element) const
{
    const QString name = qualifiedName(element);
    return name.left(name.indexOf(QLatin1Char(':')) + 1);
}

QString KeptXml::attributes(int element) const
{
    const Element &e = m_elements.at(element);
    QString text = m_text.mid(e.tagBegin + 1 + e.nameLength, e.tagEnd - e.tagBegin - 2 - e.nameLength);
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text.trimmed();
}

bool KeptXml::holdsMarkup(int element) const
{
    return m_elements.at(element).markup || !m_elements.at(element).children.isEmpty();
}

QString KeptXml::text(int element) const
{
    const Element &e = m_elements.at(element);
    if (!e.children.isEmpty())
        return QString();
    // The element alone read as a document by the same reader: references resolved, line ends
    // made one, CDATA taken, comments left out. Its prefix needs no declaration to be read.
    QXmlStreamReader reader(m_text.midRef(e.tagBegin, e.endEnd - e.tagBegin).toString());
    reader.setNamespaceProcessing(false);
    QString value;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::Characters)
            value += reader.text();
    }
    return value.trimmed();
}

QString KeptXml::encodable(const QString &text) const
{
    if (m_codec->mibEnum() == 106 || m_codec->mibEnum() == 1013 || m_codec->mibEnum() == 1014 || m_codec->mibEnum() == 1018
        || m_codec->mibEnum() == 1019)
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const int length = c.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (c.unicode() < 0x80 || m_codec->canEncode(character))
            result += character;
        else
            result += QStringLiteral("&#x%1;").arg(character.toUcs4().value(0), 0, 16);
        i += length - 1;
    }
    return result;
}

QString KeptXml::escaped(const QString &text) const
{
    QString result;
    const QString clean = FileText::forXml(text);
    result.reserve(clean.size());
    for (const QChar c : clean) {
        if (c == QLatin1Char('&'))
            result += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            result += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            result += QLatin1String("&gt;");
        else if (c == QLatin1Char('\r'))
            result += QLatin1String("&#13;");
        else
            result += c;
    }
    return encodable(result);
}

void KeptXml::addEdit(int begin, int end, const QString &text) const
{
    m_edits.append(Edit{begin, end, text, m_edits.size()});
}

void KeptXml::setText(int element, const QString &text)
{
    const Element &e = m_elements.at(element);
    if (e.endBegin == e.tagEnd && e.endEnd == e.tagEnd) {
        // An empty-element tag becomes a start tag, the text and an end tag.
        QString start = m_text.mid(e.tagBegin, e.tagEnd - e.tagBegin);
        start.chop(2);
        while (!start.isEmpty() && isSpace(start.at(start.size() - 1)))
            start.chop(1);
        addEdit(e.tagBegin, e.tagEnd, start + QLatin1Char('>') + escaped(text) + QLatin1String("</") + qualifiedName(element) + QLatin1Char('>'));
        return;
    }
    addEdit(e.tagEnd, e.endBegin, escaped(text));
}

void KeptXml::remove(int element)
{
    const Element &e = m_elements.at(element);
    int begin = e.tagBegin;
    while (begin > 0 && (m_text.at(begin - 1) == QLatin1Char(' ') || m_text.at(begin - 1) == QLatin1Char('\t')))
        --begin;
    if (begin > 0 && m_text.at(begin - 1) == QLatin1Char('\n')) {
        --begin;
        if (begin > 0 && m_text.at(begin - 1) == QLatin1Char('\r'))
            --begin;
    } else {
        begin = e.tagBegin;
    }
    addEdit(begin, e.endEnd, QString());
}

QString KeptXml::indentOf(int element) const
{
    const int begin = m_elements.at(element).tagBegin;
    int at = begin;
    while (at > 0 && (m_text.at(at - 1) == QLatin1Char(' ') || m_text.at(at - 1) == QLatin1Char('\t')))
        --at;
    if (at > 0 && m_text.at(at - 1) != QLatin1Char('\n'))
        return QString();
    return m_text.mid(at, begin - at);
}

QString KeptXml::indentStep() const
{
    for (const Element &e : m_elements) {
        if (e.children.isEmpty())
            continue;
        const int index = int(&e - m_elements.data());
        const QString outer = indentOf(index);
        const QString inner = indentOf(e.children.first());
        if (inner.size() > outer.size() && inner.startsWith(outer))
            return inner.mid(outer.size());
    }
    return QStringLiteral("    ");
}

// What stands before a new child of the element: a line end and the indentation of its
// children, or nothing where the file puts its elements on one line.
QString KeptXml::childIndent(int element) const
{
    const Element &e = m_elements.at(element);
    const bool lines = m_text.indexOf(QLatin1Char('\n')) >= 0;
    if (!e.children.isEmpty()) {
        const int first = e.children.first();
        const QString indent = indentOf(first);
        const bool onItsLine = m_text.midRef(e.tagEnd, m_elements.at(first).tagBegin - e.tagEnd).contains(QLatin1Char('\n'));
        return onItsLine ? m_lineEnd + indent : QString();
    }
    if (!lines)
        return QString();
    return m_lineEnd + indentOf(element) + indentStep();
}

void KeptXml::insertMarkup(int parent, int after, const QString &markup)
{
    const Element &p = m_elements.at(parent);
    const QString before = childIndent(parent);
    const QString namePrefix = prefix(parent);
    // The markup's line breaks between elements take the indentation of the place; its names
    // the parent's prefix.
    QString text = before;
    for (int i = 0; i < markup.size(); ++i) {
        const QChar c = markup.at(i);
        if (c == QLatin1Char('\n') && i > 0 && markup.at(i - 1) == QLatin1Char('>')) {
            text += before.isEmpty() ? QString() : before;
            if (before.isEmpty()) {
                while (i + 1 < markup.size() && isSpace(markup.at(i + 1)))
                    ++i;
            }
            continue;
        }
        text += c;
        if (c == QLatin1Char('<') && !namePrefix.isEmpty() && i + 1 < markup.size()) {
            const QChar next = markup.at(i + 1);
            if (next == QLatin1Char('/')) {
                text += next;
                ++i;
                text += namePrefix;
            } else if (next != QLatin1Char('!') && next != QLatin1Char('?')) {
                text += namePrefix;
            }
        }
    }
    text = encodable(text);
    const bool closes = p.children.isEmpty() && !before.isEmpty();
    if (p.endBegin == p.tagEnd && p.endEnd == p.tagEnd) {
        QString start = m_text.mid(p.tagBegin, p.tagEnd - p.tagBegin);
        start.chop(2);
        while (!start.isEmpty() && isSpace(start.at(start.size() - 1)))
            start.chop(1);
        addEdit(p.tagBegin, p.tagEnd,
                start + QLatin1Char('>') + text + (closes ? m_lineEnd + indentOf(parent) : QString()) + QLatin1String("</")
                    + qualifiedName(parent) + QLatin1Char('>'));
        return;
    }
    const int at = after >= 0 ? m_elements.at(after).endEnd : p.tagEnd;
    // Into an element that held no child: its end tag moves to a line of its own.
    if (closes && !m_text.midRef(p.tagEnd, p.endBegin - p.tagEnd).contains(QLatin1Char('\n')))
        text += m_lineEnd + indentOf(parent);
    addEdit(at, at, text);
}

void KeptXml::insertCopy(int parent, int after, int element)
{
    const Element &e = m_elements.at(element);
    const QString copy = edited(e.tagBegin, e.endEnd, false);
    const int at = after >= 0 ? m_elements.at(after).endEnd : m_elements.at(parent).tagEnd;
    addEdit(at, at, childIndent(parent) + copy);
}

QString KeptXml::edited(int begin, int end, bool whole) const
{
    QString text;
    text.reserve(end - begin);
    visitEdited(
        begin, end, whole, [&](int from, int to) { text += m_text.midRef(from, to - from); },
        [&](const QString &put) { text += put; });
    return text;
}

void KeptXml::visitEdited(int begin, int end, bool whole, const std::function<void(int, int)> &asRead,
                          const std::function<void(const QString &)> &put) const
{
    // Insertions at a place go before what replaces the text there, in the order made; an
    // insertion at the very edge of a part belongs to it only when the part is the whole text.
    QVector<const Edit *> edits;
    for (const Edit &edit : m_edits) {
        const bool atEdge = edit.begin == edit.end && (edit.begin == begin || edit.begin == end);
        if (edit.begin >= begin && edit.end <= end && (whole || !atEdge))
            edits << &edit;
    }
    std::stable_sort(edits.begin(), edits.end(), [](const Edit *a, const Edit *b) {
        if (a->begin != b->begin)
            return a->begin < b->begin;
        const bool aInserts = a->begin == a->end;
        const bool bInserts = b->begin == b->end;
        if (aInserts != bInserts)
            return aInserts;
        return a->order < b->order;
    });
    int at = begin;
    for (const Edit *edit : qAsConst(edits)) {
        if (edit->begin < at)
            continue; // inside what an edit before it replaced or removed
        asRead(at, edit->begin);
        put(edit->text);
        at = edit->end;
    }
    asRead(at, end);
}

QByteArray KeptXml::result() const
{
    if (m_plainUtf8) {
        if (m_edits.isEmpty())
            return m_bytes;
        // The bytes of the parts left as read are found by walking the file's UTF-8 once, from
        // part to part: a character of four bytes is two in the text.
        QByteArray bytes = m_byteOrderMark;
        bytes.reserve(m_bytes.size() + 4096);
        int character = 0;
        int byte = m_byteOrderMark.size();
        const auto byteOf = [&](int target) {
            while (character < target) {
                const uchar lead = uchar(m_bytes.at(byte));
                const int length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
                byte += length;
                character += length == 4 ? 2 : 1;
            }
            return byte;
        };
        visitEdited(
            0, m_text.size(), true,
            [&](int from, int to) {
                const int first = byteOf(from);
                bytes.append(m_bytes.constData() + first, byteOf(to) - first);
            },
            [&](const QString &put) { bytes += put.toUtf8(); });
        return bytes;
    }
    // The mark the file had, and no other: some codecs put one in front of what they encode.
    const QString text = edited(0, m_text.size(), true);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return m_byteOrderMark + m_codec->fromUnicode(text.constData(), text.size(), &state);
}
