#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>
#include <vector>

class QTextCodec;

// An XML file as another program wrote it, changed in place: a save replaces the texts of the
// values the user changed, removes and inserts whole elements, and leaves every other character
// as it was (elements and attributes this program does not know, namespaces, comments, white
// space, the order of everything, the encoding and its byte-order mark).
//
// Elements are found by where their start tag ends, which is what QXmlStreamReader's
// characterOffset() tells right after it read a start element: a reader notes it for the
// elements it maps, and a save finds them here again.
class KeptXml
{
public:
    // Reads the text of an XML file. False, with problem set, when its characters cannot be
    // told (an encoding Qt does not know) or its markup is not complete.
    bool parse(const QByteArray &bytes, QString *problem = nullptr);
    bool isEmpty() const { return m_elements.empty(); }

    // --- the elements, by index; -1 is none
    int root() const { return m_elements.empty() ? -1 : 0; }
    // The element whose start tag ends at offset; -1 when none does.
    int elementEndingAt(qint64 offset) const;
    int parent(int element) const { return m_elements.at(element).parent; }
    const QVector<int> &children(int element) const { return m_elements.at(element).children; }
    // The first child with that local name, -1 when there is none.
    int child(int element, const QString &localName) const;
    // The children with that local name, in order.
    QVector<int> childrenNamed(int element, const QString &localName) const;
    QString qualifiedName(int element) const;
    QString localName(int element) const;
    // The namespace prefix with its colon ("p:"), empty for none.
    QString prefix(int element) const;
    // The element's text as the stream reader reads it (references resolved, line ends made one,
    // CDATA taken, comments left out), trimmed; empty for an element with child elements.
    QString text(int element) const;
    // The attributes as the start tag writes them after the name, white space and the "/" of an
    // empty-element tag left out at the ends.
    QString attributes(int element) const;
    // Whether the element holds anything but text: child elements, comments, instructions.
    bool holdsMarkup(int element) const;

    // --- changes, made when result() is asked for; the indexes above stay those of the text
    // as read
    // Replaces the element's content by the text (escaped); its start tag stays as it is.
    void setText(int element, const QString &text);
    // Removes the element, with the white space that stood before it on its line.
    void remove(int element);
    // Inserts markup as a child of parent, after the child given, or first when after is -1.
    // The markup is indented as the parent's children are (its own lines relative to its first)
    // and its element names take the parent's namespace prefix.
    void insertMarkup(int parent, int after, const QString &markup);
    // Inserts an element of the text as read, with the changes made inside it, after the child
    // given (first when -1): the element is moved there when it is removed where it stood.
    void insertCopy(int parent, int after, int element);

    // The file with the changes, in its encoding (characters the encoding lacks are written as
    // character references).
    QByteArray result() const;

    // The indentation step of the file ("    ", "\t", ...), for markup that is to be inserted.
    QString indentStep() const;

private:
    struct Element
    {
        int tagBegin = 0;
        int tagEnd = 0;   // after the start tag's ">"
        int endBegin = 0; // the end tag; tagEnd for an empty-element tag
        int endEnd = 0;
        int nameLength = 0;
        int parent = -1;
        bool markup = false; // comments, instructions or CDATA sections among its content
        QVector<int> children;
    };
    struct Edit
    {
        int begin;
        int end;
        QString text;
        int order;
    };

    // The elements, found by scanning the text for its markup: as the stream reader finds them
    // in every file that declares no entities.
    bool index(QString *problem);
    // The elements as the stream reader reads them: of a file that declares entities, whose
    // replacement texts may hold elements the text has no tags for.
    bool indexAsRead(QString *problem);
    bool declaresEntities() const;
    int doctypeEnd() const;
    QString indentOf(int element) const;
    QString childIndent(int element) const;
    QString escaped(const QString &text) const;
    QString encodable(const QString &text) const;
    void addEdit(int begin, int end, const QString &text) const;
    QString edited(int begin, int end, bool whole) const;
    // The text from begin to end with the edits inside it, in order: the parts left as read
    // (by their place) and the texts the edits put in.
    void visitEdited(int begin, int end, bool whole, const std::function<void(int begin, int end)> &asRead,
                     const std::function<void(const QString &text)> &put) const;

    QByteArray m_bytes; // as read
    QString m_text;
    QTextCodec *m_codec = nullptr;
    // The text is the file's UTF-8 as it is, nothing left out or replaced: the parts of a result
    // the edits leave as read are the file's own bytes.
    bool m_plainUtf8 = false;
    QByteArray m_byteOrderMark;
    QString m_lineEnd = QStringLiteral("\n");
    std::vector<Element> m_elements; // moved, not copied, as it grows
    mutable QVector<Edit> m_edits;
};
